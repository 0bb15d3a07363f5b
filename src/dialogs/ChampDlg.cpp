/*
 * Moves a column's title and width between two members and two edit fields; nothing reaches the
 * members until the exchange runs in its saving direction.
 */
#include "ChampDlg.h"
#include "SaisieLimitee.h"
#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

namespace
{
constexpr int MAX_TITRE = 50;
}

CChampDlg::CChampDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Dialog"));
    SetTailleDU(193, 57);
    AjouteEdition(IDC_TITRE, 87, 4, 96, 14);
    AjouteEdition(IDC_LARGEUR, 87, 20, 27, 14);
    AjouteBouton(IDOK, CTr::tr("OK"), 27, 41, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Cancel"), 111, 41, 50, 14);
    AjouteTexte(-1, CTr::tr("Nombre de caractères :"), 5, 22, 80, 8);
    AjouteTexte(-1, CTr::tr("Titre du champ : "), 5, 6, 80, 8);
}

bool CChampDlg::OnInitDialog()
{
    // Comes before MontreTexteEntier, which then sets the title field a second time and must have
    // the last word.
    UpdateData(false);
    MontreTexteEntier(this, IDC_TITRE, m_strTitre, MAX_TITRE);
    return true;
}

void CChampDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LARGEUR, m_nLargeur);
    // Each check directly follows its own field's exchange, the MFC order that ties a refusal to
    // the right field; 0 and 51 are refused.
    DDV_MinMaxInt(pDX, m_nLargeur, 1, 50);
    DDX_Text(pDX, IDC_TITRE, m_strTitre);
    DDV_MaxChars(pDX, m_strTitre, MAX_TITRE);
}
