#include "RepertoireDlg.h"

#include "platform/EchangeDonnees.h"

CRepertoireDlg::CRepertoireDlg(QWidget* pParent) : CDialogue(pParent)
{
    setObjectName(QStringLiteral("RepertoireDlg"));
    SetTitre(QStringLiteral("Installation"));
    SetTailleDU(186, 95);
    AjouteTexte(-1, QStringLiteral("Indiquer votre répertoire d'installation"), 7, 14, 172, 8);
    AjouteEdition(IDC_REPERTOIRE, 7, 32, 172, 12);
    AjouteBouton(IDOK, QStringLiteral("Suivant "), 30, 70, 50, 14, true);
    AjouteBouton(IDCANCEL, QStringLiteral("Annuler"), 106, 70, 50, 14);
}

void CRepertoireDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_REPERTOIRE, m_strRepertoire);
}
