// The schedule commands chosen from the data window's menus of a running
// application, on a raid opened from a file.
#include "shell/SentolyApp.h"

#include "ApplicationSurRaid.h"
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/RepartitionEtapesDlg.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/FrameEnfant.h"
#include "platform/FramePrincipal.h"
#include "views/SentolyViewGrid.h"
#include "views/SentolyViewStat.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace horaire_test;

// Adds nothing to its base; TEST_F takes the suite name from the fixture class, so the tests need
// a class of this name.
class HoraireMenu : public ApplicationSurRaid
{
};

TEST_F(HoraireMenu, EnabledFromTwoPlacesAndTheShiftNever)
{
    // With a single place there is no leg to compute, and Choisit is expected to return false for
    // all seven commands.
    Demarre({{"Seul", 1000, 1.0f}});
    for (int nId : {ID_CALCUL_LINEAIRE, ID_CALCUL_ASCENSIONNELLE, ID_HORAIRE_RESET, ID_EDITION_INVERSER,
                    ID_EXTRAPOLER_DISTANCE, ID_EXTRAPOLER_DENIVELEES, ID_HORAIRE_DECALER})
        EXPECT_FALSE(Choisit(nId)) << nId;
    // Two places make one leg, which is enough for six of the commands. The shift command is left
    // out of this list and checked on its own, as it stays disabled.
    Document()->GetDoc().AjouteLieu();
    for (int nId : {ID_CALCUL_LINEAIRE, ID_CALCUL_ASCENSIONNELLE, ID_HORAIRE_RESET, ID_EDITION_INVERSER,
                    ID_EXTRAPOLER_DISTANCE, ID_EXTRAPOLER_DENIVELEES})
        EXPECT_TRUE(Item(nId)->isEnabled()) << nId;
    EXPECT_FALSE(Item(ID_HORAIRE_DECALER)->isEnabled());
    EXPECT_EQ(Item(ID_HORAIRE_DECALER)->text(), QStringLiteral(u"&D\u00e9caler l'heure de d\u00e9part"));
    // A night needs a place between the first and the last; calibrating needs no raid.
    EXPECT_TRUE(Item(ID_CALCUL_CALIBRER)->isEnabled());
    EXPECT_FALSE(Item(ID_CALCUL_ETAPES)->isEnabled());
    // The third place puts one between the ends, the least the stage planner needs.
    Document()->GetDoc().AjouteLieu();
    EXPECT_TRUE(Item(ID_CALCUL_ETAPES)->isEnabled());
}

TEST_F(HoraireMenu, LinearTimetableFromTheDialogRefreshesTheGridAndMarksModified)
{
    Demarre({{"P1", 1000, 5.0f}, {"P2", 1000, 3.5f, "", "", true}, {"P3", 1000, 2.0f}, {"P4", 1000, 1.0f}});
    const QString strAvant = Grille();
    bool bDialogue = false;
    // The lambda captures locals by reference, which holds because Choisit returns only after the
    // modal dialog has closed. bDialogue shows that the lambda ran and found the dialog, since a
    // failed ASSERT inside it would not stop the test.
    QTimer::singleShot(0, [&] {
        auto* pDlg = qobject_cast<CHoraireLineaireDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pDlg, nullptr);
        bDialogue = true;
        // A refused pause first: the dialog stays open.
        pDlg->Controle<QLineEdit>(CHoraireLineaireDlg::IDC_PAUSE)->setText(QStringLiteral("60"));
        pDlg->Controle<QPushButton>(IDOK)->click();
        EXPECT_TRUE(pDlg->isVisible());
        pDlg->Controle<QLineEdit>(CHoraireLineaireDlg::IDC_PAUSE)->setText(QStringLiteral("5"));
        pDlg->Controle<QPushButton>(IDOK)->click();
    });
    ASSERT_TRUE(Choisit(ID_CALCUL_LINEAIRE));
    EXPECT_TRUE(bDialogue);
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte,
              QStringLiteral("Please enter an integer between 0 and 59."));
    // The times come in pairs, arrival then departure, for each place. At 3.5 km/h the first 5 km
    // take about 85 minutes, giving 9:25. P2 ends a day, so it is left at 8:00; 3.5 km later P3 is
    // reached at 9:00 and left at 9:05 after the pause, and 2 km more take 34 minutes, giving
    // 9:39.
    EXPECT_EQ(Horaires(Document()->GetDoc()), (std::vector<std::string>{" 8:00", " 8:00", " 9:25", " 8:00",
                                                                        " 9:00", " 9:05", " 9:39", " 9:41"}));
    EXPECT_NE(Grille(), strAvant);
    EXPECT_TRUE(Grille().contains(QStringLiteral("P4\t\t\t1000\t\t0\t0\t0\t\t 9:39")))
        << Grille().toStdString();
    EXPECT_TRUE(Document()->IsModified());

    // Cancel leaves the raid as it is.
    QTimer::singleShot(0, [] {
        // The cast is to the base dialog class, so this works without naming the dialog that the
        // next command opens.
        if (auto* pDlg = qobject_cast<CDialogue*>(QApplication::activeModalWidget()))
            pDlg->Controle<QPushButton>(IDCANCEL)->click();
    });
    const QString strCalcule = Grille();
    // Choisit returns true although the dialog is cancelled: the result tells that the command
    // could be chosen, not that it changed the raid.
    ASSERT_TRUE(Choisit(ID_CALCUL_ASCENSIONNELLE));
    EXPECT_EQ(Grille(), strCalcule);
}

TEST_F(HoraireMenu, ResetInversionAndExtrapolationAskThroughTheApplicationBox)
{
    Demarre({{"P1", 0, 4.0f, "", "8:00"},
             {"P2", 0, 2.0f},
             {"P3", 0, 2.0f, "10:30", "10:45"},
             {"P4", 0, 6.0f},
             {"P5", 0, 1.0f, "12:45", "", true}});
    const CSentolyDoc& doc = Document()->GetDoc();

    // Replies are queued before the command, because the box is answered while Choisit is still
    // running.
    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_EXTRAPOLER_DISTANCE));
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    // Refers into the growing message list, so all its checks come before the next command adds a
    // message.
    const SMessage& message = m_boites.m_tabMessages[0];
    EXPECT_EQ(message.m_strTexte,
              QStringLiteral("Il est possible d'extrapoler 1 jours sur les 1 jours du raid.\n\n"
                             " Confirmer l'extrapolation ?\n"));
    EXPECT_EQ(message.m_strTitre, GetTitreApplication());
    EXPECT_EQ(message.m_nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION));
    // Index 2 is the arrival at P2, which had no time. P1 to P3 is 6 km between 8:00 and 10:30, so
    // the first 4 km take about two thirds of 150 minutes.
    EXPECT_EQ(Horaires(doc)[2], " 9:39");
    EXPECT_TRUE(Grille().contains(QStringLiteral("9:39")));

    // Cancelled inversion: nothing moves.
    m_boites.m_tabReponses = {IDCANCEL};
    const QString strAvant = Grille();
    ASSERT_TRUE(Choisit(ID_EDITION_INVERSER));
    EXPECT_EQ(m_boites.m_tabMessages.last().m_strTexte,
              QStringLiteral("Inversion du raid ?\n(avec reset des temps)\n"));
    EXPECT_EQ(Grille(), strAvant);

    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_EDITION_INVERSER));
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "P5");
    // Inverting also resets the times, so the extrapolated arrival must vanish from the grid along
    // with the old order.
    EXPECT_FALSE(Grille().contains(QStringLiteral("9:39")));

    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_HORAIRE_RESET));
    EXPECT_EQ(m_boites.m_tabMessages.last().m_strTexte, QStringLiteral("Reset des temps\n"));
    // Five places with an arrival and a departure each give ten times.
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>(10, "0:00")));
    EXPECT_TRUE(Document()->IsModified());
}
// Five level legs of 7 km (2:00 each at 3.5 km/h, no pause) and a hut after
// the second and the third: two days, split at the third place.
TEST_F(HoraireMenu, StagePlannerPreviewsAppliesAndTheViewsShowTheNewDays)
{
    Demarre({{"Gare", 1000, 7.0f},
             {"Col", 1000, 7.0f, "", "", true},
             {"Refuge A", 1000, 7.0f},
             {"Refuge B", 1000, 7.0f},
             {"Lac", 1000, 7.0f},
             {"Village", 1000, 0}});
    CSentolyDoc& doc = Document()->GetDoc();
    doc.ModifieLieu(2)->m_strCouchage = "Refuge";
    doc.ModifieLieu(3)->m_strCouchage = "Refuge";
    // Set to a value other than 0 so that the check after planning can see the planner put it
    // back.
    doc.ModifieLieu(2)->m_nProfondeur = 1;
    doc.UpdateAllViews();
    EXPECT_TRUE(Item(ID_CALCUL_ETAPES)->isEnabled());
    ASSERT_TRUE(Choisit(ID_PRESENTATION_STATISTIQUES));
    auto* pStats = qobject_cast<CSentolyViewStat*>(Document()->GetVue(CRaidOuvert::GENRE_STATS));
    ASSERT_NE(pStats, nullptr);
    // The night set by hand at the col already makes two days. The same count after planning
    // therefore proves little by itself, and the later checks on the flags and on the col tell the
    // two splits apart.
    EXPECT_TRUE(pStats->Texte().contains(QStringLiteral("\tNb Jour\t2 jours")))
        << pStats->Texte().toStdString();
    // Switches back to the data window's menus. pStats is still read at the end of the test, so
    // the statistics view has to outlive this change of presentation.
    ASSERT_TRUE(Choisit(ID_PRESENTATION_DONNEES));

    QStringList tabApercu;
    QTimer::singleShot(0, [&] {
        auto* pDlg = qobject_cast<CRepartitionEtapesDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pDlg, nullptr);
        pDlg->Controle<QLineEdit>(CRepartitionEtapesDlg::IDC_PAUSE)->setText(QStringLiteral("0"));
        pDlg->Controle<QLineEdit>(CRepartitionEtapesDlg::IDC_JOURS)->setText(QStringLiteral("2"));
        // Fills the table without closing the dialog. Each row is then joined with bars into one
        // string, which needs an item in every cell.
        pDlg->Controle<QPushButton>(CRepartitionEtapesDlg::IDC_APERCU)->click();
        auto* pTable = pDlg->Controle<QTableWidget>(CRepartitionEtapesDlg::IDC_TABLE);
        for (int r = 0; r < pTable->rowCount(); ++r) {
            QStringList tab;
            for (int c = 0; c < pTable->columnCount(); ++c)
                tab.append(pTable->item(r, c)->text());
            tabApercu.append(tab.join(u'|'));
        }
        // Previewing changes nothing yet.
        EXPECT_FALSE(Document()->GetDoc().GetLieu(2)->m_bEtape);
        pDlg->Controle<QPushButton>(IDOK)->click();
    });
    ASSERT_TRUE(Choisit(ID_CALCUL_ETAPES));
    // Day one is two legs, 14 km or 4:00 at 3.5 km/h; day two is three legs, 21 km or 6:00.
    // Stopping at Refuge B would balance just as well, with 21 and 14 km, so this also fixes the
    // choice of the earlier hut.
    EXPECT_EQ(tabApercu, (QStringList{QStringLiteral(u"1|Gare|Refuge A|4:00|14.0 km|0 m"),
                                      QStringLiteral(u"2|Refuge A|Village|6:00|21.0 km|0 m")}));
    // One character per place, a star where a day ends, so a failure shows the whole split at
    // once.
    std::string strEtapes;
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        strEtapes += doc.GetLieu(i)->m_bEtape ? '*' : '.';
    // The hand-set night at the col is gone; the ends keep their flags (reading
    // the raid, as the statistics page does, never writes them).
    EXPECT_EQ(strEtapes, "..*...");
    EXPECT_EQ(doc.GetLieu(2)->m_nProfondeur, 0);
    EXPECT_TRUE(Document()->IsModified());
    // The grid shows the new timetable (the hut reached at 12:00, the village
    // at 14:00), the statistics the new days.
    EXPECT_TRUE(Grille().contains(QStringLiteral("12:00"))) << Grille().toStdString();
    EXPECT_TRUE(Grille().contains(QStringLiteral("14:00"))) << Grille().toStdString();
    EXPECT_TRUE(pStats->Texte().contains(QStringLiteral("\tNb Jour\t2 jours")));
    EXPECT_TRUE(pStats->Texte().contains(QStringLiteral("Etape 1"))) << pStats->Texte().toStdString();
    // The col was a day's end before planning; its absence shows that the page was rebuilt from
    // the new split.
    EXPECT_FALSE(pStats->Texte().contains(QStringLiteral("Col\t"))) << pStats->Texte().toStdString();
}

} // namespace
