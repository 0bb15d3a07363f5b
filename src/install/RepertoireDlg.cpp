/*
 * Lays out a small form with one directory field and exchanges its text with m_strRepertoire,
 * without checking the path.
 */
#include "RepertoireDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

CRepertoireDlg::CRepertoireDlg(QWidget* pParent) : CDialogue(pParent)
{
    setObjectName(QStringLiteral("RepertoireDlg"));
    SetTitre(CTr::tr("Installation"));
    SetTailleDU(186, 95);
    AjouteTexte(-1, CTr::tr("Indiquer votre répertoire d'installation"), 7, 14, 172, 8);
    AjouteEdition(IDC_REPERTOIRE, 7, 32, 172, 12);
    AjouteBouton(IDOK, CTr::tr("Suivant "), 30, 70, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 106, 70, 50, 14);
}

void CRepertoireDlg::DoDataExchange(CDataExchange* pDX)
{
    // Serves both directions: pDX decides whether the edit is filled or read.
    DDX_Text(pDX, IDC_REPERTOIRE, m_strRepertoire);
}
