/*
 * Checks the timetable calculations, the reset of times and the inversion of a raid. A test builds
 * a small document with Construit, runs one function on it and reads the result back as text
 * through Horaires or Troncons, so times are compared as they are displayed, leading space
 * included. A CCompteVues attached after the building counts the notifications of the operation
 * alone. The expected times rest on legs and pauses being cut to whole minutes and on the day
 * starting again at the start time after a stage.
 */
#include "schedule/HoraireTheorique.h"
#include "schedule/Invite.h"
#include "schedule/ResetInversion.h"

#include "HoraireFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace horaire_test;

TEST(PauseApres, TruncatesAndLosesAMinuteOnExactProducts)
{
    struct Cas {
        int32_t nSecondes;
        int32_t nParHeure;
        int32_t nMinutesAttendues;
    };
    // Not every whole product loses a minute: 60 minutes at 5 per hour stays 5, while 62 at 30
    // drops from 31 to 30. 85 minutes at 5 is 7.08, cut to 7. Rounding to nearest or using an
    // exact 1/60 would break this table.
    const Cas tabCas[] = {
        {59 * 60, 5, 4},      // 4.9 truncated
        {59 * 60 + 59, 5, 4}, // seconds of the leg are dropped
        {62 * 60, 30, 30},    // 31 in exact arithmetic: the constant is just below 1/60
        {60 * 60, 5, 5},      {85 * 60, 5, 7}, {120 * 60, 0, 0}, {0, 30, 0},
    };
    for (const Cas& cas : tabCas)
        EXPECT_EQ(PauseApres(CTimeSpan(cas.nSecondes), cas.nParHeure), CTimeSpan(cas.nMinutesAttendues * 60))
            << cas.nSecondes << " s at " << cas.nParHeure << " min/h";
}

TEST(HoraireLineaire, ExampleRaidWithAStageAndPauses)
{
    CSentolyDoc doc;
    // 5 km at 3.5 km/h is 85.7 minutes, cut to 1:25, so P2 is reached at 9:25. P2 is a stage, so
    // it is left at 8:00 the next day and gets no pause. P3 follows at 9:00, with a pause of 5.
    // The next 2 km take 34 minutes, whose pause of 2.8 is cut to 2: 9:39, then 9:41. P4's own
    // distance counts for nothing, as no place follows it.
    Construit(doc, {{"P1", 0, 5.0f}, {"P2", 0, 3.5f, "", "", true}, {"P3", 0, 2.0f}, {"P4", 0, 1.0f}});
    CCompteVues vues(doc);

    CalculeHoraireLineaire(doc, "08:00", 3.5f, 5);

    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", " 9:25", " 8:00", " 9:00", " 9:05",
                                                       " 9:39", " 9:41"}));
    EXPECT_EQ(vues.m_nMisesAJour, 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST(HoraireLineaire, DepartureTextAndZeroPause)
{
    struct Cas {
        const char* szDepart;
        int32_t nPause;
        std::vector<std::string> tabAttendus;
    };
    // Legs are 4 km at 4 km/h, so exactly 1:00, and only the start text and the pause vary. A time
    // of zero is written "0:00" without the leading space that other times before ten o'clock get.
    const Cas tabCas[] = {
        {"8h30", 0, {" 8:00", " 8:00", " 9:00", " 9:00", "10:00", "10:00"}}, // no colon: 8:00
        {"8:30", 0, {" 8:30", " 8:30", " 9:30", " 9:30", "10:30", "10:30"}},
        {"abc", 0, {"0:00", "0:00", " 1:00", " 1:00", " 2:00", " 2:00"}}, // unparsable: midnight
        {"8:30", 30, {" 8:30", " 8:30", " 9:30", "10:00", "11:00", "11:30"}},
    };
    for (const Cas& cas : tabCas) {
        CSentolyDoc doc;
        Construit(doc, {{"A", 0, 4.0f}, {"B", 0, 4.0f}, {"C", 0, 4.0f}});
        CalculeHoraireLineaire(doc, cas.szDepart, 4.0f, cas.nPause);
        EXPECT_EQ(Horaires(doc), cas.tabAttendus) << cas.szDepart << " pause " << cas.nPause;
    }
}

TEST(HoraireVitesses, EachLegTakesTheLongerOfVerticalAndHorizontal)
{
    // Start 8:00, 3.5 km/h, 500 m/h up, 900 m/h down, no pause.
    CSentolyDoc doc;
    // The longer time is taken, not the sum: the first leg gives 10:51, where 2:00 plus 2:51 would
    // give 12:51. P4 is reached at 13:51, but as a stage it is left at 8:00, which puts P5 at
    // 9:00.
    Construit(doc, {{"P1", 1000, 10.0f}, // 1000 m up = 2:00, 10 km = 2:51
                    {"P2", 2000, 2.0f},  // 900 m down = 1:00, 2 km = 0:34
                    {"P3", 1100, 7.0f},  // level, 7 km = 2:00
                    {"P4", 1100, 1.0f, "", "", true},
                    {"P5", 1600, 1.0f}}); // 500 m up = 1:00 after the stage
    CCompteVues vues(doc);

    CalculeHoraireVitesses(doc, "08:00", 3.5f, 500.0f, 900.0f, 0);

    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", "10:51", "10:51", "11:51", "11:51",
                                                       "13:51", " 8:00", " 9:00", " 9:00"}));
    EXPECT_EQ(vues.m_nMisesAJour, 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST(HoraireVitesses, PauseFollowsTheLegTime)
{
    CSentolyDoc doc;
    Construit(doc, {{"P1", 1000, 1.0f}, {"P2", 1500, 1.0f}, {"P3", 1500, 1.0f}});
    // 500 m at 500 m/h = 60 min, pause 10; then 1 km at 4 km/h = 15 min, pause 2.
    CalculeHoraireVitesses(doc, "7:00", 4.0f, 500.0f, 900.0f, 10);
    EXPECT_EQ(Horaires(doc),
              (std::vector<std::string>{" 7:00", " 7:00", " 8:00", " 8:10", " 8:25", " 8:27"}));
}

TEST(HoraireVitesses, HeightDifferencesWrapLike32BitValues)
{
    // Typed altitudes can reach the ends of the 32-bit range; their difference
    // then wraps (-4e9 becomes +294967296) instead of overflowing.
    const int32_t nEnroule = 294967296;
    // A case is checked against a second raid whose altitudes give the wrapped difference
    // directly, so no timetable has to be spelled out for such heights.
    struct Cas {
        std::vector<int32_t> tabAltitudes;
        std::vector<int32_t> tabEquivalentes;
    };
    const Cas tabCas[] = {
        {{2000000000, -2000000000}, {0, nEnroule}},
        // -INT32_MIN wraps to itself: a negative descent time, so the horizontal time wins.
        {{0, INT32_MIN, 0}, {0, 0, 0}},
    };
    for (const Cas& cas : tabCas) {
        CSentolyDoc doc, equivalent;
        for (size_t i = 0; i < cas.tabAltitudes.size(); ++i) {
            // Construit appends to the document, so calls with one place build the raid up step by
            // step.
            Construit(doc, {{"X", cas.tabAltitudes[i], 1.0f}});
            Construit(equivalent, {{"X", cas.tabEquivalentes[i], 1.0f}});
        }
        CalculeHoraireVitesses(doc, "08:00", 3.5f, 50000.0f, 50000.0f, 5);
        CalculeHoraireVitesses(equivalent, "08:00", 3.5f, 50000.0f, 50000.0f, 5);
        EXPECT_EQ(Horaires(doc), Horaires(equivalent)) << cas.tabAltitudes[1];
    }
}

TEST(ResetAndInversion, ClearTimesOnOkOnlyAndNeverMarkModified)
{
    for (bool bInversion : {false, true})
        for (EReponseInvite eReponse : {EReponseInvite::Ok, EReponseInvite::Annuler}) {
            CSentolyDoc doc;
            Construit(doc, {{"P1", 1000, 5.0f, "8:00", "8:00"}, {"P2", 1500, 3.0f, "9:00", "9:10"}});
            CCompteVues vues(doc);
            CInviteScriptee invite({eReponse});

            const bool bFait =
                bInversion ? CommandeInverseRaid(doc, invite) : CommandeResetHeures(doc, invite);

            // Exactly one question is expected, and the assertion also guards the two accesses at
            // index 0 below.
            ASSERT_EQ(invite.m_tabTextes.size(), 1u);
            EXPECT_EQ(invite.m_tabTextes[0],
                      bInversion ? "Inversion du raid ?\n(avec reset des temps)\n" : "Reset des temps\n");
            EXPECT_EQ(invite.m_tabBoutons[0], EBoutonsInvite::OkAnnuler);
            const bool bOk = eReponse == EReponseInvite::Ok;
            EXPECT_EQ(bFait, bOk);
            EXPECT_EQ(vues.m_nMisesAJour, bOk ? 1 : 0);
            EXPECT_FALSE(doc.IsModified());
            if (bOk)
                EXPECT_EQ(Horaires(doc), (std::vector<std::string>(4, "0:00")));
            else
                EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", " 9:00", " 9:10"}));
            // Both commands leave the same cleared times, so the order of the places is what tells
            // an inversion from a reset.
            EXPECT_EQ(doc.GetLieu(0)->m_strNom, bOk && bInversion ? "P2" : "P1");
        }
}

TEST(Inversion, LegsMoveToTheirNewStartAndTwiceLosesTheLastLeg)
{
    CSentolyDoc doc;
    // A leg's distance, means and leader are stored on the place it starts from. Reversed, the leg
    // P2 to P3 (3.0, Marche, L2) must move to P3, and P1 to P2 (5.0, Ski, L1) to P2. The stage
    // mark belongs to the place and stays with P1.
    Construit(doc, {{"P1", 1000, 5.0f, "8:00", "8:00", true},
                    {"P2", 1500, 3.0f, "9:00", "9:30"},
                    {"P3", 1200, 2.0f, "11:00", ""}});
    doc.ModifieLieu(0)->m_strDeplacement = "Ski";
    doc.ModifieLieu(0)->m_strLeader = "L1";
    doc.ModifieLieu(0)->m_strCouchage = "Refuge";
    doc.ModifieLieu(1)->m_strDeplacement = "Marche";
    doc.ModifieLieu(1)->m_strLeader = "L2";
    doc.ModifieLieu(2)->m_strDeplacement = "Benne";
    doc.ModifieLieu(2)->m_strLeader = "L3";
    doc.ModifieLieu(0)->SetPosition(45.5, 6.25);
    const CLieu* pP1 = doc.GetLieu(0);

    InverseRaid(doc);
    // P1 is now last: its distance becomes 0, but it keeps its old means and leader, as no leg is
    // there to replace them.
    EXPECT_EQ(Troncons(doc), "P3 1200 3.0 Marche L2 | P2 1500 5.0 Ski L1 | P1* 1000 0.0 Ski L1");
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>(6, "0:00")));
    // The same place objects, only reordered; place members travel with them.
    EXPECT_EQ(doc.GetLieu(2), pP1);
    EXPECT_EQ(doc.GetLieu(2)->m_strCouchage, "Refuge");
    EXPECT_EQ(doc.GetLieu(2)->m_dLatitude, 45.5);
    EXPECT_EQ(doc.GetLieu(2)->m_dLongitude, 6.25);
    EXPECT_FALSE(doc.GetLieu(0)->APosition());

    InverseRaid(doc);
    // The second inversion restores the two real legs. What P3 held at first for a leg beyond the
    // end (2.0, Benne, L3) was overwritten by the first one and does not come back.
    EXPECT_EQ(Troncons(doc), "P1* 1000 5.0 Ski L1 | P2 1500 3.0 Marche L2 | P3 1200 0.0 Marche L2");
    EXPECT_FALSE(doc.IsModified());
}
} // namespace
