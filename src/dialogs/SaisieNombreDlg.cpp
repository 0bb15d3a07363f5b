/*
 * Builds the dialog in code and exchanges its number and prompt with the members, selecting the
 * number on opening so that typing replaces it.
 */
#include "dialogs/SaisieNombreDlg.h"

#include "platform/EchangeDonnees.h"

#include <QLineEdit>

CSaisieNombreDlg::CSaisieNombreDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(QStringLiteral("Saisie de nombre"));
    SetTailleDU(139, 73);
    // In tab order.
    AjouteBouton(IDOK, QStringLiteral("OK"), 7, 54, 50, 14, true);
    AjouteBouton(IDCANCEL, QStringLiteral("Cancel"), 73, 55, 50, 14);
    AjouteTexte(IDC_INVITE, QString(), 7, 10, 124, 8);
    AjouteEdition(IDC_NOMBRE, 35, 29, 51, 14);
}

bool CSaisieNombreDlg::OnInitDialog()
{
    CDialogue::OnInitDialog();
    if (auto* pChamp = Controle<QLineEdit>(IDC_NOMBRE)) {
        pChamp->setFocus();
        pChamp->selectAll();
    }
    // False, as in MFC, says that the focus has been set here; true would let the framework choose
    // the control.
    return false;
}

void CSaisieNombreDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOMBRE, m_nNombre);
    DDX_Text(pDX, IDC_INVITE, m_strInvite);
}
