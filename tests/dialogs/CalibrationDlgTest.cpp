/*
 * Writes a GPX recording whose speed is known by arithmetic, runs the calibration dialog on it and
 * follows the figure into the timetable dialogs. Accepted speeds outlive the click and become the
 * defaults of timetable dialogs built later, until the button for the original values takes them
 * back. That state is shared by the whole process, so the first test begins by forgetting it, and
 * its order matters: fixed defaults before the click, calibrated ones after it, fixed ones again
 * at the end. The second test checks that a refused recording wipes the figures of a good one.
 */
#include "dialogs/CalibrationDlg.h"
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/HoraireVitessesDlg.h"
#include "dialogs/VitessesHoraire.h"
#include "platform/BoiteMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

// Two mornings of level walking due north at exactly 4 km/h, 8:00 to 11:50
// UTC, the second from where the first ended: one leg a day, so the pause
// and the vertical speeds change nothing and keep their defaults.
QString DeuxMatinees(const QTemporaryDir& rep)
{
    const QString strChemin = rep.filePath(QStringLiteral("matinees.gpx"));
    // The stream closes when the function returns, so the recording is complete on disk before the
    // caller reads it.
    std::ofstream f(strChemin.toStdString());
    f << "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" "
         "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>\n";
    for (int nJour = 14; nJour <= 15; ++nJour)
        for (int k = 0; k <= 46; ++k) {
            char sz[200];
            std::snprintf(
                sz, sizeof sz,
                "<trkpt lat=\"%.6f\" lon=\"6.0\"><ele>1000</ele><time>2026-07-%dT%02d:%02d:00Z</time>"
                "</trkpt>\n",
                45.0 + (nJour - 14) * 0.138 + 0.003 * k, nJour, 8 + 5 * k / 60, 5 * k % 60);
            f << sz;
        }
    f << "</trkseg></trk></gpx>\n";
    return strChemin;
}

QString Texte(CDialogue& dlg, int nId)
{
    // The kind of control is found by trying: a line edit first, otherwise a label. The number
    // must belong to one of the two, since the second result is used unchecked.
    if (auto* pEdition = dlg.Controle<QLineEdit>(nId))
        return pEdition->text();
    return dlg.Controle<QLabel>(nId)->text();
}

TEST(CalibrationDlg, ShowsTheFiguresUsesThemAsDefaultsAndOriginalValuesRestore)
{
    // The recorded times are in UTC; setting the local zone to UTC gives the same days and hours
    // on every machine. tzset() makes the C library read the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    CVitessesHoraire::Oublie();
    QTemporaryDir rep;
    ASSERT_TRUE(rep.isValid());

    CCalibrationDlg dlg;
    dlg.show();
    EXPECT_FALSE(dlg.Controle<QPushButton>(CCalibrationDlg::IDC_UTILISER)->isEnabled());
    ASSERT_TRUE(dlg.Calibre({DeuxMatinees(rep)}));
    EXPECT_EQ(Texte(dlg, CCalibrationDlg::IDC_LINEAIRE), QStringLiteral("4.0 km/h"));
    EXPECT_EQ(Texte(dlg, CCalibrationDlg::IDC_MONTEE), QStringLiteral("500 m/h"));
    EXPECT_EQ(Texte(dlg, CCalibrationDlg::IDC_DESCENTE), QStringLiteral("900 m/h"));
    EXPECT_EQ(Texte(dlg, CCalibrationDlg::IDC_PAUSE), QStringLiteral("5 min / h"));
    EXPECT_EQ(Texte(dlg, CCalibrationDlg::IDC_ERREUR), QStringLiteral("0.0 %"));
    auto* pJours = dlg.Controle<QTableWidget>(CCalibrationDlg::IDC_JOURS);
    ASSERT_EQ(pJours->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        QStringList tab;
        for (int c = 0; c < 5; ++c)
            tab.append(pJours->item(r, c)->text());
        EXPECT_EQ(tab,
                  (QStringList{QStringLiteral("matinees.gpx"), QString::number(r + 1), QStringLiteral("3:50"),
                               QStringLiteral("3:50"), QStringLiteral("+0.0 %")}));
    }

    // Until used, the timetable dialogs keep the fixed defaults.
    {
        // The speed is read from the member without showing the dialog, so it is the value set on
        // construction.
        CHoraireLineaireDlg lineaire;
        EXPECT_EQ(lineaire.m_fVitesseLineaire, 3.5f);
    }
    dlg.Controle<QPushButton>(CCalibrationDlg::IDC_UTILISER)->click();
    EXPECT_EQ(dlg.result(), IDOK);

    CHoraireVitessesDlg vitesses;
    vitesses.show();
    EXPECT_EQ(Texte(vitesses, CHoraireVitessesDlg::IDC_VITESSE_LINEAIRE), QStringLiteral("4"));
    EXPECT_EQ(Texte(vitesses, CHoraireVitessesDlg::IDC_VITESSE_MONTEE), QStringLiteral("500"));
    EXPECT_EQ(Texte(vitesses, CHoraireVitessesDlg::IDC_PAUSE), QStringLiteral("5"));
    CHoraireLineaireDlg lineaire;
    lineaire.show();
    EXPECT_EQ(Texte(lineaire, CHoraireLineaireDlg::IDC_VITESSE_LINEAIRE), QStringLiteral("4"));

    // "Valeurs d'origine": the fields and every later opening.
    lineaire.Controle<QLineEdit>(CHoraireLineaireDlg::IDC_DEPART)->setText(QStringLiteral("07:15"));
    lineaire.Controle<QPushButton>(IDC_VALEURS_ORIGINE)->click();
    EXPECT_EQ(Texte(lineaire, CHoraireLineaireDlg::IDC_VITESSE_LINEAIRE), QStringLiteral("3.5"));
    EXPECT_EQ(Texte(lineaire, CHoraireLineaireDlg::IDC_PAUSE), QStringLiteral("5"));
    EXPECT_EQ(Texte(lineaire, CHoraireLineaireDlg::IDC_DEPART), QStringLiteral("07:15"));
    // A new dialog proves that the defaults themselves were reset and not just the fields of the
    // open one.
    CHoraireVitessesDlg apres;
    EXPECT_EQ(apres.m_fVitesseLineaire, 3.5f);
    EXPECT_EQ(apres.m_fVitesseMontee, 500.0f);
    EXPECT_EQ(apres.m_fVitesseDescente, 900.0f);
    EXPECT_EQ(apres.m_nPause, 5);
}

TEST(CalibrationDlg, RefusedRecordingShowsTheErrorAndNoFigures)
{
    QTemporaryDir rep;
    ASSERT_TRUE(rep.isValid());
    CCalibrationDlg dlg;
    dlg.show();
    // A good calibration comes first so that there are figures, rows and an enabled button for the
    // refused file to clear.
    ASSERT_TRUE(dlg.Calibre({DeuxMatinees(rep)}));
    CPresentateurTest boites;
    EXPECT_FALSE(dlg.Calibre({rep.filePath(QStringLiteral("absente.gpx"))}));
    ASSERT_EQ(boites.m_tabMessages.size(), 1);
    EXPECT_TRUE(boites.m_tabMessages[0].m_strTexte.contains(QStringLiteral("absente.gpx")))
        << boites.m_tabMessages[0].m_strTexte.toStdString();
    EXPECT_EQ(Texte(dlg, CCalibrationDlg::IDC_LINEAIRE), QString());
    EXPECT_EQ(dlg.Controle<QTableWidget>(CCalibrationDlg::IDC_JOURS)->rowCount(), 0);
    EXPECT_FALSE(dlg.Controle<QPushButton>(CCalibrationDlg::IDC_UTILISER)->isEnabled());
}

} // namespace
