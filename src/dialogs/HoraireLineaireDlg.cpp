/*
 * Asks for the three figures of a timetable at one horizontal speed. The constructor takes pause
 * and speed from CVitessesHoraire::Lit and lays out the controls; DoDataExchange then carries the
 * members to and from the edits and checks them. The departure time starts from its member
 * initializer, and only its length is checked here, not its form.
 */
#include "dialogs/HoraireLineaireDlg.h"

#include "dialogs/VitessesHoraire.h"
#include "platform/EchangeDonnees.h"

CHoraireLineaireDlg::CHoraireLineaireDlg(QWidget* pParent) : CDialogue(pParent)
{
    const SVitesses vitesses = CVitessesHoraire::Lit();
    m_nPause = vitesses.m_nPause;
    m_fVitesseLineaire = vitesses.m_fLineaire;

    SetTitre(QStringLiteral("Calcul d'horaires"));
    SetTailleDU(183, 105);
    // In tab order.
    AjouteBouton(IDOK, QStringLiteral("Calculer"), 58, 70, 50, 14, true);
    AjouteBouton(IDCANCEL, QStringLiteral("Annuler"), 132, 69, 50, 14);
    AjouteTexte(-1, QStringLiteral(u"Vitesse lin\u00e9aire"), 19, 29, 64, 8);
    AjouteEdition(IDC_VITESSE_LINEAIRE, 87, 27, 38, 14);
    AjouteTexte(-1, QStringLiteral("km/h"), 130, 30, 30, 8);
    AjouteTexte(-1, QStringLiteral("Temps pause"), 19, 51, 64, 8);
    AjouteEdition(IDC_PAUSE, 87, 47, 38, 14);
    AjouteTexte(-1, QStringLiteral("min / h"), 129, 50, 30, 8);
    AjouteTexte(-1, QStringLiteral(u"Heure de d\u00e9part"), 19, 10, 64, 8);
    AjouteEdition(IDC_DEPART, 87, 7, 38, 14);
    // The two -1 stand where CHoraireVitessesDlg passes its climb and descent edits, which this
    // dialog does not have.
    CVitessesHoraire::AjouteBoutonOrigine(*this, 58, 88, IDC_VITESSE_LINEAIRE, -1, -1, IDC_PAUSE);
}

void CHoraireLineaireDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PAUSE, m_nPause);
    DDV_MinMaxInt(pDX, m_nPause, PAUSE_MIN, PAUSE_MAX);
    DDX_Text(pDX, IDC_VITESSE_LINEAIRE, m_fVitesseLineaire);
    DDV_MinMaxFloat(pDX, m_fVitesseLineaire, VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_LINEAIRE);
    DDX_Text(pDX, IDC_DEPART, m_strDepart);
    DDV_MaxChars(pDX, m_strDepart, DEPART_MAX_CARACTERES);
}
