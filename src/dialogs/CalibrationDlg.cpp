/*
 * Lets the user choose GPX recordings, learns speeds and a pause from them, and shows how well
 * these predict each recorded day. Choisit passes the chosen paths to Calibre, which keeps the
 * outcome in m_resultat and has Affiche redraw the figures, the table of days and the messages.
 * Utilise then stores the speeds and closes the dialog. The button that calls it is enabled only
 * after a successful calibration, and each new calibration replaces the previous result.
 */
#include "dialogs/CalibrationDlg.h"

#include "base/Cp1252.h"
#include "dialogs/VitessesHoraire.h"
#include "files/GpxImport.h"
#include "platform/Codec.h"
#include "platform/DialoguesFichier.h"
#include "platform/Langue.h"
#include "platform/MessagesTraduits.h"
#include "schedule/DureesJour.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>

CCalibrationDlg::CCalibrationDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Calibrer d'après mes traces"));
    SetTailleDU(280, 250);
    AjouteBouton(IDC_CHOISIR, CTr::tr("Choisir les traces..."), 7, 7, 90, 14, true);
    AjouteTexte(-1, CTr::tr("Déplacement"), 110, 10, 50, 8);
    QComboBox* pDeplacement = AjouteCombo(IDC_DEPLACEMENT, 165, 7, 60, 60);
    for (const char* sz : GPX_DEPLACEMENTS)
        pDeplacement->addItem(QString::fromLatin1(sz));
    // The initial choice is a position in GPX_DEPLACEMENTS, so reordering that array changes it.
    pDeplacement->setCurrentIndex(1);
    AjouteTexte(IDC_TRACES, QString(), 7, 26, 266, 8);
    const QString tabTitres[] = {CTr::tr("Vitesse linéaire"), CTr::tr("Vitesse montée"),
                                 CTr::tr("Vitesse descente"), CTr::tr("Temps pause"),
                                 CTr::tr("Erreur moyenne")};
    // The value labels take the ids from IDC_LINEAIRE on, so the five ids must be consecutive and
    // in the order of tabTitres. Affiche fills them by name. The last row starts at 40 + 11 * 4 =
    // 84 and ends at 92, just above the table at 98.
    for (int k = 0; k < 5; ++k) {
        AjouteTexte(-1, tabTitres[k], 7, 40 + 11 * k, 70, 8);
        AjouteTexte(IDC_LINEAIRE + k, QString(), 80, 40 + 11 * k, 80, 8);
    }
    m_pJours = new QTableWidget(0, 5);
    m_pJours->setHorizontalHeaderLabels(
        {CTr::tr("Trace"), CTr::tr("Jour"), CTr::tr("Enregistré"), CTr::tr("Prévu"), CTr::tr("Erreur")});
    m_pJours->verticalHeader()->hide();
    m_pJours->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pJours->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pJours->horizontalHeader()->setStretchLastSection(true);
    AjouteControle(IDC_JOURS, m_pJours, 7, 98, 266, 110);
    AjouteTexte(IDC_ECARTES, QString(), 7, 211, 266, 16)->setWordWrap(true);
    QPushButton* pUtiliser = AjouteBouton(IDC_UTILISER, CTr::tr("Utiliser ces vitesses"), 100, 230, 90, 14);
    pUtiliser->setEnabled(false);
    AjouteBouton(IDCANCEL, CTr::tr("Fermer"), 223, 230, 50, 14);
    connect(Controle<QPushButton>(IDC_CHOISIR), &QPushButton::clicked, this, &CCalibrationDlg::Choisit);
    connect(pUtiliser, &QPushButton::clicked, this, &CCalibrationDlg::Utilise);
}

void CCalibrationDlg::Choisit()
{
    QStringList tabChemins;
    // When the file choice is cancelled, the earlier result and its display stay as they are.
    if (DialoguesFichier().OuvrirPlusieurs(this, CTr::tr("Traces GPX (*.gpx)"), tabChemins))
        Calibre(tabChemins);
}

bool CCalibrationDlg::Calibre(const QStringList& tabChemins)
{
    // Both lists follow the order of tabChemins, so one index designates the same recording in
    // each: the native path to open and the short name to show.
    std::vector<std::string> tabNatifs, tabNoms;
    QStringList tabAffiches;
    for (const QString& str : tabChemins) {
        tabNatifs.push_back(VersCheminNatif(str));
        tabNoms.push_back(QFileInfo(str).fileName().toStdString());
        tabAffiches.append(QFileInfo(str).fileName());
    }
    std::string strDeplacement;
    Utf8VersCp1252(Controle<QComboBox>(IDC_DEPLACEMENT)->currentText().toStdString(), strDeplacement);
    // The leading :: is needed: inside the class, the plain name would find this method and hide
    // the free function.
    m_resultat = ::Calibre(tabNatifs, tabNoms, strDeplacement);
    // This label has to be set before Affiche runs, since Affiche takes the names for its first
    // column from it.
    Controle<QLabel>(IDC_TRACES)->setText(tabAffiches.join(QStringLiteral(", ")));
    // The display is refreshed before any error is reported, so the figures of an earlier success
    // are already gone when the message appears.
    Affiche();
    if (!m_resultat.m_bSucces) {
        std::string strMessage;
        Utf8VersCp1252(m_resultat.m_strMessage, strMessage);
        // The message goes through "%s" so that a percent sign in it is not read as a format.
        AfficheErreur("%s", TraduitMessageCp1252(strMessage).c_str());
    }
    return m_resultat.m_bSucces;
}

void CCalibrationDlg::Affiche()
{
    const bool bSucces = m_resultat.m_bSucces;
    const SVitesses& v = m_resultat.m_vitesses;
    char sz[64];
    // After a failure this blanks the label whatever text it is given, so the formatting below can
    // run without testing for success each time.
    const auto texte = [this, bSucces](int nId, const char* szTexte) {
        Controle<QLabel>(nId)->setText(bSucces ? QString::fromUtf8(szTexte) : QString());
    };
    std::snprintf(sz, sizeof sz, "%.1f km/h", double(v.m_fLineaire));
    texte(IDC_LINEAIRE, sz);
    std::snprintf(sz, sizeof sz, "%d m/h", int(v.m_fMontee));
    texte(IDC_MONTEE, sz);
    std::snprintf(sz, sizeof sz, "%d m/h", int(v.m_fDescente));
    texte(IDC_DESCENTE, sz);
    std::snprintf(sz, sizeof sz, "%d min / h", v.m_nPause);
    texte(IDC_PAUSE, sz);
    // The error is held as a fraction: 0.125 shows as "12.5 %".
    std::snprintf(sz, sizeof sz, "%.1f %%", m_resultat.m_fErreur * 100);
    texte(IDC_ERREUR, sz);

    const QStringList tabTraces = Controle<QLabel>(IDC_TRACES)->text().split(QStringLiteral(", "));
    // Zero rows after a failure also removes the days of an earlier calibration.
    m_pJours->setRowCount(bSucces ? int(m_resultat.m_tabJours.size()) : 0);
    for (int r = 0; r < m_pJours->rowCount(); ++r) {
        const SJourCalibration& jour = m_resultat.m_tabJours[size_t(r)];
        // The gap is relative to the recorded time and keeps its sign: 330 planned against 300
        // recorded gives "+10.0 %", and a plan that is too short shows a minus.
        std::snprintf(sz, sizeof sz, "%+.1f %%",
                      double(jour.m_nPrevu - jour.m_nEnregistre) * 100 / double(jour.m_nEnregistre));
        const QString tabTextes[] = {tabTraces.value(jour.m_nFichier), QString::number(jour.m_nJour),
                                     QString::fromStdString(TexteDuree(jour.m_nEnregistre)),
                                     QString::fromStdString(TexteDuree(jour.m_nPrevu)),
                                     QString::fromUtf8(sz)};
        for (int c = 0; c < 5; ++c) {
            auto* pCase = new QTableWidgetItem(tabTextes[c]);
            if (c > 0)
                pCase->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            m_pJours->setItem(r, c, pCase);
        }
    }
    // Shown after a success as well as a failure, since some recordings can be set aside while the
    // others still give a result.
    QStringList tabEcartes;
    for (const std::string& str : m_resultat.m_tabEcartes)
        tabEcartes.append(TraduitMessage(QString::fromStdString(str)));
    Controle<QLabel>(IDC_ECARTES)->setText(tabEcartes.join(u' '));
    Controle<QPushButton>(IDC_UTILISER)->setEnabled(bSucces);
}

void CCalibrationDlg::Utilise()
{
    // Keeps the speeds of a failed or absent calibration from being stored, whatever the state of
    // the button.
    if (!m_resultat.m_bSucces)
        return;
    CVitessesHoraire::Enregistre(m_resultat.m_vitesses);
    EndDialog(IDOK);
}
