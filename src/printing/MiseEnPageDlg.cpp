/*
 * Builds the page setup dialog and exchanges its three settings with the member variables.
 */
#include "printing/MiseEnPageDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

CMiseEnPageDlg::CMiseEnPageDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Mise en page"));
    SetTailleDU(186, 95);
    AjouteTexte(-1, CTr::tr("Marge "), 10, 12, 62, 8);
    AjouteEdition(IDC_MARGE, 76, 10, 30, 12);
    AjouteTexte(-1, CTr::tr("% largeur page"), 110, 12, 70, 8);
    AjouteTexte(-1, CTr::tr("Taille caractère  "), 10, 32, 62, 8);
    AjouteEdition(IDC_TAILLE_CARACTERE, 76, 30, 30, 12);
    AjouteCase(IDC_GRAS, CTr::tr("Gras"), 10, 52, 50, 10);
    AjouteBouton(IDOK, CTr::tr("OK"), 36, 72, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Cancel"), 100, 72, 50, 14);
}

void CMiseEnPageDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MARGE, m_nMarge);
    // Each range check directly follows the exchange of its own field, as in MFC, so that a
    // refusal concerns that field. These ranges exclude the -1 that CImpressionTexte reads as a
    // default.
    DDV_MinMaxInt(pDX, m_nMarge, 0, 20);
    DDX_Text(pDX, IDC_TAILLE_CARACTERE, m_nTailleCaractere);
    DDV_MinMaxInt(pDX, m_nTailleCaractere, 1, 300);
    DDX_Check(pDX, IDC_GRAS, m_bGras);
}
