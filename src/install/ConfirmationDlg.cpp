/*
 * Asks for the final go-ahead before an installation; installing and going back both end with
 * IDOK, so the caller has to read m_bInstall to tell them apart.
 */
#include "ConfirmationDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

#include <QPushButton>

CConfirmationDlg::CConfirmationDlg(QWidget* pParent) : CDialogue(pParent)
{
    setObjectName(QStringLiteral("ConfirmationDlg"));
    SetTitre(CTr::tr("Installation"));
    SetTailleDU(186, 95);
    AjouteTexte(IDC_TEXTE, QString(), 17, 7, 152, 52);
    AjouteBouton(IDOK, CTr::tr("Installer"), 7, 70, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 68, 70, 50, 14);
    QPushButton* pPrecedent = AjouteBouton(IDC_PRECEDENT, CTr::tr("Précédent"), 129, 70, 50, 14);
    connect(pPrecedent, &QPushButton::clicked, this, [this] {
        // Ends through EndDialog and not OnOK, which would set m_bInstall to true again.
        m_bInstall = false;
        EndDialog(IDOK);
    });
}

void CConfirmationDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TEXTE, m_strTexte);
}

void CConfirmationDlg::OnOK()
{
    m_bInstall = true;
    CDialogue::OnOK();
}
