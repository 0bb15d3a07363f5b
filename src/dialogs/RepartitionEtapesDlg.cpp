/*
 * Cuts a raid into daily stages and previews the result in a table. Apercu calls Planifie, which
 * reads the controls, builds an SDemandeEtapes and leaves the answer in m_plan; a successful plan
 * then becomes one table row per day. OnOK takes the same path and closes only when a plan came
 * out, so m_plan matches the values on screen at that moment. The document is only read here;
 * carrying out the plan is left to the caller.
 */
#include "dialogs/RepartitionEtapesDlg.h"

#include "dialogs/HoraireVitessesDlg.h"
#include "dialogs/VitessesHoraire.h"
#include "model/SentolyDoc.h"
#include "platform/Codec.h"
#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"
#include "platform/MessagesTraduits.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>

CRepartitionEtapesDlg::CRepartitionEtapesDlg(const CSentolyDoc& doc, QWidget* pParent)
    : CDialogue(pParent), m_doc(doc)
{
    const SVitesses vitesses = CVitessesHoraire::Lit();
    m_nPause = vitesses.m_nPause;
    m_fVitesseLineaire = vitesses.m_fLineaire;
    m_fVitesseMontee = vitesses.m_fMontee;
    m_fVitesseDescente = vitesses.m_fDescente;

    SetTitre(CTr::tr("Répartir en étapes"));
    SetTailleDU(300, 262);
    AjouteTexte(-1, CTr::tr("Heure de départ"), 7, 9, 64, 8);
    AjouteEdition(IDC_DEPART, 75, 7, 38, 14);
    AjouteTexte(-1, CTr::tr("Vitesse montée"), 7, 27, 64, 8);
    AjouteEdition(IDC_VITESSE_MONTEE, 75, 25, 38, 14);
    AjouteTexte(-1, CTr::tr("m/h"), 117, 27, 30, 8);
    AjouteTexte(-1, CTr::tr("Vitesse descente"), 7, 45, 64, 8);
    AjouteEdition(IDC_VITESSE_DESCENTE, 75, 43, 38, 14);
    AjouteTexte(-1, CTr::tr("m/h"), 117, 45, 30, 8);
    AjouteTexte(-1, CTr::tr("Vitesse linéaire"), 7, 63, 64, 8);
    AjouteEdition(IDC_VITESSE_LINEAIRE, 75, 61, 38, 14);
    AjouteTexte(-1, CTr::tr("km/h"), 117, 63, 30, 8);
    AjouteTexte(-1, CTr::tr("Temps pause"), 7, 81, 64, 8);
    AjouteEdition(IDC_PAUSE, 75, 79, 38, 14);
    AjouteTexte(-1, CTr::tr("min / h"), 117, 81, 30, 8);

    // The final true starts a radio group, as it does for IDC_TOUS_LIEUX below. DDX_Radio counts
    // buttons from the start of their group, which gives m_nMode 0 for a number of days and 1 for
    // a longest day.
    AjouteRadio(IDC_PAR_JOURS, CTr::tr("Nombre de jours"), 155, 9, 80, 10, true);
    AjouteEdition(IDC_JOURS, 245, 7, 40, 14);
    AjouteRadio(IDC_PAR_MAXIMUM, CTr::tr("Journée maximale"), 155, 27, 80, 10);
    AjouteEdition(IDC_MAXIMUM, 245, 25, 40, 14);
    AjouteRadio(IDC_TOUS_LIEUX, CTr::tr("Nuit en tout lieu"), 155, 47, 130, 10, true);
    AjouteRadio(IDC_COUCHAGES, CTr::tr("Nuit seulement en :"), 155, 60, 130, 10);
    // Two boxes per row: k = 3 lands at x = 165 + 65 = 230 and y = 73 + 12 = 85. The same k links
    // the box id, the entry of ETAPES_COUCHAGES and m_tabCoches, so all three must keep one order.
    for (size_t k = 0; k < std::size(ETAPES_COUCHAGES); ++k)
        AjouteCase(IDC_COUCHAGE_PREMIER + int(k), DepuisCp1252(ETAPES_COUCHAGES[k]), 165 + 65 * int(k % 2),
                   73 + 12 * int(k / 2), 60, 10);

    AjouteBouton(IDC_APERCU, CTr::tr("Aperçu"), 7, 100, 50, 14);
    // The six columns are matched by position with the headers, and with tabTextes and the inner
    // loop in Apercu.
    m_pTable = new QTableWidget(0, 6);
    // The day's first and last places.
    m_pTable->setHorizontalHeaderLabels({CTr::tr("Jour"), CTr::tr("Départ", "place"),
                                         CTr::tr("Arrivée", "place"), CTr::tr("Durée"), CTr::tr("Distance"),
                                         CTr::tr("Montée")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AjouteControle(IDC_TABLE, m_pTable, 7, 118, 286, 108);
    AjouteTexte(IDC_MESSAGE, QString(), 7, 228, 286, 16)->setWordWrap(true);
    AjouteBouton(IDOK, CTr::tr("Appliquer"), 187, 244, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 243, 244, 50, 14);
    connect(Controle<QPushButton>(IDC_APERCU), &QPushButton::clicked, this, [this] { Apercu(); });
}

void CRepartitionEtapesDlg::DoDataExchange(CDataExchange* pDX)
{
    // The figures as the climb-and-descent timetable dialog reads them.
    EchangeHoraireVitesses(pDX, m_nPause, m_fVitesseDescente, m_fVitesseLineaire, m_fVitesseMontee,
                           m_strDepart);
    DDX_Radio(pDX, IDC_PAR_JOURS, m_nMode);
    DDX_Text(pDX, IDC_JOURS, m_nJours);
    // The number of days is checked in both modes. The longest day is taken as plain text, and
    // Planifie interprets it only when that mode is chosen.
    DDV_MinMaxInt(pDX, m_nJours, 1, 9999);
    DDX_Text(pDX, IDC_MAXIMUM, m_strMaximum);
    DDX_Radio(pDX, IDC_TOUS_LIEUX, m_nLieux);
    for (size_t k = 0; k < std::size(ETAPES_COUCHAGES); ++k)
        DDX_Check(pDX, IDC_COUCHAGE_PREMIER + int(k), m_tabCoches[k]);
}

bool CRepartitionEtapesDlg::Planifie()
{
    // After a refused control, m_plan and the message keep their earlier content; the false result
    // is what makes Apercu empty the table.
    if (!UpdateData(true))
        return false;
    SDemandeEtapes demande;
    demande.m_vitesses = Vitesses();
    demande.m_bParJours = m_nMode == 0;
    demande.m_nJours = m_nJours;
    QLabel* pMessage = Controle<QLabel>(IDC_MESSAGE);
    if (!demande.m_bParJours && !LitDureeMax(m_strMaximum, demande.m_nDureeMax)) {
        // An empty plan with a failure code replaces the earlier one, so that no older success
        // remains beside the error message.
        m_plan = SPlanEtapes{};
        m_plan.m_eEchec = EEchecEtapes::TronconTropLong;
        // The typed text is in Windows-1252 while QString::fromStdString expects UTF-8, hence the
        // conversion before it goes into the message.
        pMessage->setText(TraduitMessage(
            QString::fromStdString(MessageDureeMax(DepuisCp1252(m_strMaximum).toStdString()))));
        return false;
    }
    demande.m_bTousLieux = m_nLieux == 0;
    for (size_t k = 0; k < std::size(ETAPES_COUCHAGES); ++k)
        if (m_tabCoches[k])
            demande.m_tabCouchages.push_back(ETAPES_COUCHAGES[k]);
    m_plan = PlanifieEtapes(m_doc, demande);
    // Done on success too, so that the error of an earlier attempt does not stay on screen.
    pMessage->setText(TraduitMessage(QString::fromStdString(m_plan.m_strMessage)));
    return m_plan.Reussi();
}

bool CRepartitionEtapesDlg::Apercu()
{
    const bool bPlan = Planifie();
    std::vector<SBilanJour> tabJours;
    if (bPlan)
        tabJours = BilanJours(m_doc, m_plan, m_strDepart, Vitesses());
    // Without a plan tabJours is empty and the table drops to no rows, which removes an earlier
    // preview that no longer applies.
    m_pTable->setRowCount(int(tabJours.size()));
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        const SBilanJour& jour = tabJours[size_t(r)];
        char szDistance[32];
        std::snprintf(szDistance, sizeof szDistance, "%.1f km", double(jour.m_fDistance));
        const QString tabTextes[] = {QString::number(r + 1),
                                     DepuisCp1252(m_doc.GetLieu(jour.m_nPremier)->m_strNom),
                                     DepuisCp1252(m_doc.GetLieu(jour.m_nDernier)->m_strNom),
                                     QString::fromStdString(TexteDuree(jour.m_nDuree)),
                                     QString::fromLatin1(szDistance),
                                     QStringLiteral("%1 m").arg(jour.m_nMontee)};
        for (int c = 0; c < 6; ++c) {
            auto* pCase = new QTableWidgetItem(tabTextes[c]);
            // Day number, duration, distance and climb (columns 0 and 3 to 5) are set to the
            // right; the two place names keep the default alignment.
            if (c == 0 || c > 2)
                pCase->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell and deletes the one it replaces, so repeated
            // previews need no clean-up here.
            m_pTable->setItem(r, c, pCase);
        }
    }
    m_pTable->resizeColumnsToContents();
    return bPlan;
}

// Plans again even when a preview is already shown, since a value may have been edited after it.
void CRepartitionEtapesDlg::OnOK()
{
    // Applied as previewed: the table shows what the raid will get.
    if (Apercu())
        EndDialog(IDOK);
}
