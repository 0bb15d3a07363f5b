/*
 * Edits the tile address and the attribution as plain text, with no check on either, so empty text
 * is accepted.
 */
#include "dialogs/FondCarteDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

#include <QLineEdit>
#include <QPushButton>

CFondCarteDlg::CFondCarteDlg(const QString& strModeleDefaut, const QString& strAttributionDefaut,
                             QWidget* pParent)
    : CDialogue(pParent)
{
    SetTitre(CTr::tr("Fond de carte"));
    SetTailleDU(260, 96);
    AjouteTexte(-1, CTr::tr("Adresse des tuiles ({z}, {x}, {y}) :"), 7, 7, 246, 8);
    AjouteEdition(IDC_MODELE, 7, 18, 246, 14);
    AjouteTexte(-1, CTr::tr("Attribution :"), 7, 39, 246, 8);
    AjouteEdition(IDC_ATTRIBUTION, 7, 50, 246, 14);
    QPushButton* pDefaut = AjouteBouton(IDC_DEFAUT, CTr::tr("Par défaut"), 7, 75, 60, 14);
    AjouteBouton(IDOK, CTr::tr("OK"), 137, 75, 55, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 198, 75, 55, 14);
    // The defaults are captured by copy, because the constructor's reference parameters may be
    // gone by the time of a click. The click fills the two fields only; the members change when
    // the exchange saves, so "Annuler" still drops the defaults.
    connect(pDefaut, &QPushButton::clicked, this, [this, strModeleDefaut, strAttributionDefaut] {
        Controle<QLineEdit>(IDC_MODELE)->setText(strModeleDefaut);
        Controle<QLineEdit>(IDC_ATTRIBUTION)->setText(strAttributionDefaut);
    });
}

void CFondCarteDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MODELE, m_strModele);
    DDX_Text(pDX, IDC_ATTRIBUTION, m_strAttribution);
}
