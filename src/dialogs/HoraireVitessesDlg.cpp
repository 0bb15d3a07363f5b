/*
 * Asks for the pause, the three speeds and the departure time of a climb-and-descent timetable.
 * The constructor replaces the default pause and speeds with those of CVitessesHoraire::Lit, and
 * DoDataExchange hands the members to EchangeHoraireVitesses. That exchange is a free function,
 * which CRepartitionEtapesDlg calls too, so a limit changed there changes in both dialogs.
 */
#include "dialogs/HoraireVitessesDlg.h"

#include "dialogs/VitessesHoraire.h"
#include "platform/EchangeDonnees.h"

CHoraireVitessesDlg::CHoraireVitessesDlg(QWidget* pParent) : CDialogue(pParent)
{
    const SVitesses vitesses = CVitessesHoraire::Lit();
    m_nPause = vitesses.m_nPause;
    m_fVitesseLineaire = vitesses.m_fLineaire;
    m_fVitesseMontee = vitesses.m_fMontee;
    m_fVitesseDescente = vitesses.m_fDescente;

    SetTitre(QStringLiteral("Calcul d'horaires"));
    SetTailleDU(183, 183);
    // In tab order.
    AjouteBouton(IDOK, QStringLiteral("Calculer"), 57, 147, 50, 14, true);
    AjouteBouton(IDCANCEL, QStringLiteral("Annuler"), 131, 146, 50, 14);
    AjouteTexte(-1, QStringLiteral(u"Vitesse lin\u00e9aire"), 19, 84, 64, 8);
    AjouteEdition(IDC_VITESSE_LINEAIRE, 87, 82, 38, 14);
    AjouteTexte(-1, QStringLiteral(u"Vitesse mont\u00e9e"), 19, 42, 64, 8);
    AjouteTexte(-1, QStringLiteral("km/h"), 130, 86, 30, 8);
    AjouteEdition(IDC_VITESSE_MONTEE, 87, 39, 38, 14);
    AjouteTexte(-1, QStringLiteral("Vitesse descente"), 19, 64, 64, 8);
    AjouteEdition(IDC_VITESSE_DESCENTE, 87, 61, 38, 14);
    AjouteTexte(-1, QStringLiteral("Temps pause"), 19, 123, 64, 8);
    AjouteTexte(-1, QStringLiteral("m/h"), 130, 42, 30, 8);
    AjouteTexte(-1, QStringLiteral("m/h"), 130, 63, 30, 8);
    AjouteEdition(IDC_PAUSE, 87, 119, 38, 14);
    AjouteTexte(-1, QStringLiteral("min / h"), 129, 122, 30, 8);
    AjouteTexte(-1, QStringLiteral("(pour les parties horizontales)"), 18, 98, 110, 8);
    AjouteTexte(-1, QStringLiteral(u"Heure de d\u00e9part"), 19, 15, 64, 8);
    AjouteEdition(IDC_DEPART, 87, 12, 38, 14);
    CVitessesHoraire::AjouteBoutonOrigine(*this, 57, 165, IDC_VITESSE_LINEAIRE, IDC_VITESSE_MONTEE,
                                          IDC_VITESSE_DESCENTE, IDC_PAUSE);
}

// Works with the control ids of CHoraireVitessesDlg, so a dialog that calls it must create its
// edits under the same numbers. The three float references follow each other as descent, linear,
// climb; swapping two of them compiles without a warning. As in MFC, each DDV check comes right
// after the DDX call of its own control, so that a refusal points at the right edit.
void EchangeHoraireVitesses(CDataExchange* pDX, int32_t& nPause, float& fDescente, float& fLineaire,
                            float& fMontee, std::string& strDepart)
{
    DDX_Text(pDX, CHoraireVitessesDlg::IDC_PAUSE, nPause);
    DDV_MinMaxInt(pDX, nPause, PAUSE_MIN, PAUSE_MAX);
    DDX_Text(pDX, CHoraireVitessesDlg::IDC_VITESSE_DESCENTE, fDescente);
    DDV_MinMaxFloat(pDX, fDescente, VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    DDX_Text(pDX, CHoraireVitessesDlg::IDC_VITESSE_LINEAIRE, fLineaire);
    // The upper limit differs from that of CHoraireLineaireDlg, which uses
    // VITESSE_LINEAIRE_MAX_LINEAIRE; the lower limit is common to both.
    DDV_MinMaxFloat(pDX, fLineaire, VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_VITESSES);
    DDX_Text(pDX, CHoraireVitessesDlg::IDC_VITESSE_MONTEE, fMontee);
    DDV_MinMaxFloat(pDX, fMontee, VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    DDX_Text(pDX, CHoraireVitessesDlg::IDC_DEPART, strDepart);
    DDV_MaxChars(pDX, strDepart, DEPART_MAX_CARACTERES);
}

void CHoraireVitessesDlg::DoDataExchange(CDataExchange* pDX)
{
    EchangeHoraireVitesses(pDX, m_nPause, m_fVitesseDescente, m_fVitesseLineaire, m_fVitesseMontee,
                           m_strDepart);
}
