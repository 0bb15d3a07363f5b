#include "dialogs/HoraireVitessesDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

CHoraireVitessesDlg::CHoraireVitessesDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Calcul d'horaires"));
    SetTailleDU(183, 165);
    // In tab order.
    AjouteBouton(IDOK, CTr::tr("Calculer"), 57, 147, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 131, 146, 50, 14);
    AjouteTexte(-1, CTr::tr("Vitesse linéaire"), 19, 84, 64, 8);
    AjouteEdition(IDC_VITESSE_LINEAIRE, 87, 82, 38, 14);
    AjouteTexte(-1, CTr::tr("Vitesse montée"), 19, 42, 64, 8);
    AjouteTexte(-1, CTr::tr("km/h"), 130, 86, 30, 8);
    AjouteEdition(IDC_VITESSE_MONTEE, 87, 39, 38, 14);
    AjouteTexte(-1, CTr::tr("Vitesse descente"), 19, 64, 64, 8);
    AjouteEdition(IDC_VITESSE_DESCENTE, 87, 61, 38, 14);
    AjouteTexte(-1, CTr::tr("Temps pause"), 19, 123, 64, 8);
    AjouteTexte(-1, CTr::tr("m/h"), 130, 42, 30, 8);
    AjouteTexte(-1, CTr::tr("m/h"), 130, 63, 30, 8);
    AjouteEdition(IDC_PAUSE, 87, 119, 38, 14);
    AjouteTexte(-1, CTr::tr("min / h"), 129, 122, 30, 8);
    AjouteTexte(-1, CTr::tr("(pour les parties horizontales)"), 18, 98, 110, 8);
    AjouteTexte(-1, CTr::tr("Heure de départ"), 19, 15, 64, 8);
    AjouteEdition(IDC_DEPART, 87, 12, 38, 14);
}

void CHoraireVitessesDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PAUSE, m_nPause);
    DDV_MinMaxInt(pDX, m_nPause, PAUSE_MIN, PAUSE_MAX);
    DDX_Text(pDX, IDC_VITESSE_DESCENTE, m_fVitesseDescente);
    DDV_MinMaxFloat(pDX, m_fVitesseDescente, VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    DDX_Text(pDX, IDC_VITESSE_LINEAIRE, m_fVitesseLineaire);
    DDV_MinMaxFloat(pDX, m_fVitesseLineaire, VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_VITESSES);
    DDX_Text(pDX, IDC_VITESSE_MONTEE, m_fVitesseMontee);
    DDV_MinMaxFloat(pDX, m_fVitesseMontee, VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    DDX_Text(pDX, IDC_DEPART, m_strDepart);
    DDV_MaxChars(pDX, m_strDepart, DEPART_MAX_CARACTERES);
}
