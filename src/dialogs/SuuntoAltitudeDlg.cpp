/*
 * Lays out the controls in code and exchanges one altitude, with its title and time stamp, between
 * them and the members.
 */
#include "dialogs/SuuntoAltitudeDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

CSuuntoAltitudeDlg::CSuuntoAltitudeDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("SUUNTO : saisie des altitudes"));
    SetTailleDU(186, 95);
    // In tab order.
    AjouteEdition(IDC_ALTITUDE, 80, 47, 40, 14);
    AjouteBouton(IDOK, CTr::tr("Suivante"), 23, 74, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Terminer"), 115, 74, 50, 14);
    AjouteTexte(IDC_HORODATE, QString(), 14, 27, 158, 8);
    AjouteTexte(IDC_TITRE, QString(), 13, 13, 159, 8);
    AjouteTexte(-1, CTr::tr("Altitude"), 46, 50, 30, 8);
    AjouteTexte(-1, CTr::tr("m"), 124, 50, 10, 8);
}

void CSuuntoAltitudeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ALTITUDE, m_nAltitude);
    // The check follows its own DDX_Text, since in MFC a DDV refusal goes to the control exchanged
    // last; 0 and 9000 pass, -1 and 9001 are refused.
    DDV_MinMaxInt(pDX, m_nAltitude, 0, 9000);
    DDX_Text(pDX, IDC_HORODATE, m_strHorodate);
    DDX_Text(pDX, IDC_TITRE, m_strTitre);
}
