/*
 * Checks how the missing times of a raid are filled in between the known ones, shared out by
 * distance or by height difference. The tests build a document from a table of places, run one
 * function with a scripted prompt that records the texts shown, then compare texts and times. A
 * fill by distance shows the same day messages and confirmation as PeutExtrapoler called alone.
 * The fill by height difference can then offer a second pass, with a prompt of its own, for
 * stretches that mix climbs and descents.
 */
#include "schedule/Extrapolation.h"

#include "HoraireFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace horaire_test;

// Prompt texts are compared byte for byte with accents as single Windows-1252 bytes, so é is \xE9
// and a UTF-8 literal would not match.
const std::string strTous = "Tous vos horaires sont renseign\xE9s.\n Extrapolation inutile.\n";
const std::string strAucune = "Aucune extrapolation possible sur ce raid.\nIl faut rajouter des horaires.\n";
const std::string strJour1 = "Le jour 1 ne pourra pas etre extrapol\xE9.\n\n";
const std::string strJour2 = "Le jour 2 ne pourra pas etre extrapol\xE9.\n\n";
const std::string strMatin = "Il manque l'heure de d\xE9part le matin.\n";
// The literal is cut after \xE9 because a hex escape swallows every hex digit that follows, and
// the next letter, e, is one.
const std::string strSoir = "Il manque l'heure d'arriv\xE9"
                            "e le soir.\n";

// nComplets is the number of days with both a morning departure and an evening arrival, nJours the
// number of days in the raid.
std::string Confirmation(int nComplets, int nJours)
{
    return "Il est possible d'extrapoler " + std::to_string(nComplets) + " jours sur les " +
           std::to_string(nJours) + " jours du raid.\n\n Confirmer l'extrapolation ?\n";
}

TEST(PeutExtrapoler, MessagesAndRefusals)
{
    using R = EReponseInvite;
    // tabReponses holds the answers given in turn, tabTextes the whole sequence of texts expected,
    // so one prompt too many fails the case as well.
    struct Cas {
        const char* szNom;
        std::vector<SLieuTest> tabLieux;
        std::vector<R> tabReponses;
        bool bAttendu;
        std::vector<std::string> tabTextes;
    };
    // A stage ends one day and starts the next. With A, B (stage) and C, where only C's arrival is
    // known, day 1 lacks A's departure and B's arrival, while day 2 lacks only B's departure:
    // strMatin + strSoir, then strMatin alone.
    const std::vector<Cas> tabCas = {
        {"empty raid", {}, {}, false, {strTous}},
        {"every time known",
         {{"A", 0, 1, "8:00", "8:00"}, {"B", 0, 1, "9:00", "9:05"}, {"C", 0, 1, "10:00", "10:00"}},
         {},
         false,
         {strTous}},
        {"last place has only its arrival: not all filled",
         {{"A", 0, 1, "", "8:00"}, {"B", 0, 1, "9:00", "9:05"}, {"C", 0, 1, "10:00", ""}},
         {R::Ok},
         true,
         {Confirmation(1, 1)}},
        {"one day without evening arrival: that message only",
         {{"A", 0, 1, "", "8:00"}, {"B", 0, 1}, {"C", 0, 1}},
         {R::Ok},
         false,
         {strJour1 + strSoir}},
        {"two days, nothing possible",
         {{"A", 0, 1}, {"B", 0, 1, "", "", true}, {"C", 0, 1, "17:00", ""}},
         {R::Ok, R::Ok},
         false,
         {strJour1 + strMatin + strSoir, strJour2 + strMatin, strAucune}},
        {"cancel on a day message stops at once",
         {{"A", 0, 1}, {"B", 0, 1, "", "", true}, {"C", 0, 1, "17:00", ""}},
         {R::Annuler},
         false,
         {strJour1 + strMatin + strSoir}},
        {"one complete day out of two, then cancel",
         {{"A", 0, 1, "", "8:00"}, {"B", 0, 1}, {"C", 0, 1, "12:00", "", true}, {"D", 0, 1}, {"E", 0, 1}},
         {R::Ok, R::Annuler},
         false,
         {strJour2 + strMatin + strSoir, Confirmation(1, 2)}},
    };
    for (const Cas& cas : tabCas) {
        CSentolyDoc doc;
        Construit(doc, cas.tabLieux);
        CCompteVues vues(doc);
        CInviteScriptee invite(cas.tabReponses);
        EXPECT_EQ(PeutExtrapoler(doc, invite), cas.bAttendu) << cas.szNom;
        EXPECT_EQ(invite.m_tabTextes, cas.tabTextes) << cas.szNom;
        EXPECT_EQ(vues.m_nMisesAJour, 0) << cas.szNom;
        EXPECT_FALSE(doc.IsModified()) << cas.szNom;
    }
}

TEST(PeutExtrapoler, ItsChangesStayEvenWhenCancelled)
{
    CSentolyDoc doc;
    Construit(doc, {{"A", 0, 1, "", "8:00"}, {"B", 0, 1}, {"C", 0, 1, "10:00", ""}});
    CInviteScriptee invite({EReponseInvite::Annuler});
    EXPECT_FALSE(PeutExtrapoler(doc, invite));
    EXPECT_EQ(invite.m_tabTextes, std::vector<std::string>{Confirmation(1, 1)});
    // Annuler does not undo what was prepared before the question: A and C come out starred though
    // neither was built as a stage, and A's arrival has taken its 8:00 departure.
    EXPECT_EQ(Troncons(doc), "A* 0 1.0 Ski leader ? | B 0 1.0 Ski leader ? | C* 0 1.0 Ski leader ?");
    // Two entries a place, arrival then departure; a missing time reads 0:00, without the blank
    // that pads 8:00 to five characters.
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", "0:00", "0:00", "10:00", "0:00"}));
}

TEST(ExtrapoleDistance, SharesTimeByDistanceWithAFloatSpeed)
{
    CSentolyDoc doc;
    // A place's distance is that of the leg leaving it, so P5's plays no part. The second stretch
    // starts from P3's departure, not its arrival: 8 km from 10:45 to 12:45 is 4 km/h, and the 2
    // km to P4 take 30 minutes.
    Construit(doc, {{"P1", 0, 4.0f, "", "8:00"},
                    {"P2", 0, 2.0f},
                    {"P3", 0, 2.0f, "10:30", "10:45"},
                    {"P4", 0, 6.0f},
                    {"P5", 0, 1.0f, "12:45", "", true}});
    CCompteVues vues(doc);
    CInviteScriptee invite;

    EXPECT_TRUE(ExtrapoleDistance(doc, invite));

    EXPECT_EQ(invite.m_tabTextes, std::vector<std::string>{Confirmation(1, 1)});
    // 6 km in 2:30 is 2.4 km/h held just above 2.4: 4 km take 1:39, not 1:40.
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", " 9:39", " 9:39", "10:30", "10:45",
                                                       "11:15", "11:15", "12:45", "0:00"}));
    EXPECT_EQ(vues.m_nMisesAJour, 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST(ExtrapoleDistance, CompletesNonStageTimesAndStopsAtStagesWithoutTime)
{
    CSentolyDoc doc;
    // Three days: P1 to P3, P3 to P5, P5 to P6. Only the last has both ends timed, and no place
    // lies between them, so the only times gained are the arrivals of P1 and P2, copied from their
    // departures.
    Construit(doc, {{"P1", 0, 1.0f, "", "8:00"},
                    {"P2", 0, 1.0f, "", "9:00"},   // departure only: arrival follows
                    {"P3", 0, 1.0f, "", "", true}, // stage without time: no anchor after it
                    {"P4", 0, 1.0f},
                    {"P5", 0, 1.0f, "12:00", "12:00", true},
                    {"P6", 0, 1.0f, "14:00", ""}});
    CInviteScriptee invite;
    EXPECT_TRUE(ExtrapoleDistance(doc, invite));
    EXPECT_EQ(invite.m_tabTextes,
              (std::vector<std::string>{strJour1 + strSoir, strJour2 + strMatin, Confirmation(1, 3)}));
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", " 9:00", " 9:00", "0:00", "0:00",
                                                       "0:00", "0:00", "12:00", "12:00", "14:00", "0:00"}));
}

TEST(ExtrapoleDenivele, MonotonicStretchesInTheFirstPass)
{
    CSentolyDoc doc;
    // Each stretch goes one way only: 600 m up in 2:00 puts P2 at 9:00, and 600 m down in 1:00
    // from P3's departure puts P4 at 10:45.
    Construit(doc, {{"P1", 1000, 1, "", "8:00"},
                    {"P2", 1300, 1},
                    {"P3", 1600, 1, "10:00", "10:15"},
                    {"P4", 1300, 1},
                    {"P5", 1000, 1, "11:15", "", true}});
    CCompteVues vues(doc);
    CInviteScriptee invite;

    EXPECT_TRUE(ExtrapoleDenivele(doc, invite));

    const std::vector<std::string> tabAttendus{" 8:00", " 8:00", " 9:00", " 9:00", "10:00",
                                               "10:15", "10:45", "10:45", "11:15", "0:00"};
    EXPECT_EQ(Horaires(doc), tabAttendus);
    // The last place still lacks its departure, so the second pass is offered.
    ASSERT_EQ(invite.m_tabTextes.size(), 2u);
    EXPECT_EQ(invite.m_tabTextes[1], "2i\xE8me passe d'extrapolation avec les vitesses moyennes suivantes :\n"
                                     " montee :  300 m/h\ndescente : -600 m/h\n");
    EXPECT_EQ(invite.m_tabBoutons[1], EBoutonsInvite::OkAnnuler);
    EXPECT_EQ(vues.m_nMisesAJour, 2); // behind the message, and at the end
    EXPECT_FALSE(doc.IsModified());
}

TEST(ExtrapoleDenivele, SecondPassFitsTheClimbingSpeedPerStretch)
{
    // P3 to P6 goes up, down and up again, so only the second pass can fill it. The descending
    // average is the mean of two leg speeds, -600 (300 m in 0:30) and -533 (800 m in 1:30); 1100 m
    // over 2:00 would give -550.
    const std::vector<SLieuTest> tabRaid = {{"P1", 1000, 1, "", "8:00"},
                                            {"P2", 1500, 1, "9:40", "9:50"},
                                            {"P3", 1200, 1, "10:20", "10:20"},
                                            {"P4", 1600, 1},
                                            {"P5", 1400, 1},
                                            {"P6", 1800, 1, "13:00", "13:00"},
                                            {"P7", 1000, 1, "14:30", "", true}};
    // The first Ok answers the confirmation, the second answer decides on the second pass. Annuler
    // there still returns true, but P4 and P5 stay without times.
    for (EReponseInvite eSeconde : {EReponseInvite::Ok, EReponseInvite::Annuler}) {
        CSentolyDoc doc;
        Construit(doc, tabRaid);
        CInviteScriptee invite({EReponseInvite::Ok, eSeconde});

        EXPECT_TRUE(ExtrapoleDenivele(doc, invite));

        ASSERT_EQ(invite.m_tabTextes.size(), 2u);
        EXPECT_EQ(invite.m_tabTextes[1],
                  "2i\xE8me passe d'extrapolation avec les vitesses moyennes suivantes :\n"
                  " montee :  300 m/h\ndescente : -567 m/h\n");
        // 200 m down at -566.7 m/h take 21 min, leaving 139 min for 800 m up.
        const bool bSeconde = eSeconde == EReponseInvite::Ok;
        // The two 400 m climbs share the 139 minutes equally, about 69 each: from 10:20 that gives
        // 11:29 at P4, then 11:50 at P5 after the descent, and the last climb ends at the known
        // 13:00.
        EXPECT_EQ(TempsVersTexte(doc.GetLieu(3)->m_tsArrivee), bSeconde ? "11:29" : "0:00");
        EXPECT_EQ(TempsVersTexte(doc.GetLieu(3)->m_tsDepart), bSeconde ? "11:29" : "0:00");
        EXPECT_EQ(TempsVersTexte(doc.GetLieu(4)->m_tsArrivee), bSeconde ? "11:50" : "0:00");
        EXPECT_EQ(TempsVersTexte(doc.GetLieu(4)->m_tsDepart), bSeconde ? "11:50" : "0:00");
        EXPECT_EQ(TempsVersTexte(doc.GetLieu(5)->m_tsArrivee), "13:00");
    }
}

TEST(ExtrapoleDenivele, LevelStretchAndMissingSamples)
{
    // Level: no height difference, so the speed is 0 and every leg takes 0.
    CSentolyDoc doc;
    // B takes A's 8:00 instead of a share of the two hours, which all fall on the leg from B to C.
    Construit(doc, {{"A", 1000, 1, "", "8:00"}, {"B", 1000, 1}, {"C", 1000, 1, "10:00", "", true}});
    CInviteScriptee invite;
    EXPECT_TRUE(ExtrapoleDenivele(doc, invite));
    EXPECT_EQ(TempsVersTexte(doc.GetLieu(1)->m_tsArrivee), " 8:00");
    EXPECT_EQ(TempsVersTexte(doc.GetLieu(1)->m_tsDepart), " 8:00");
    // No leg with a height difference and two times: both averages show 0.
    ASSERT_EQ(invite.m_tabTextes.size(), 2u);
    EXPECT_EQ(invite.m_tabTextes[1], "2i\xE8me passe d'extrapolation avec les vitesses moyennes suivantes :\n"
                                     " montee :    0 m/h\ndescente :    0 m/h\n");
}

TEST(ExtrapoleDenivele, NoDescendingSampleMakesDescentsTakeNoTime)
{
    // Up 300 then down 100 then up 300 between anchors: the first pass skips it
    // (direction changes); with no descending sample the whole time goes to the climbs.
    CSentolyDoc doc;
    // A to B is the only leg timed at both ends, 300 m in 1:00, so it alone makes the climbing
    // average.
    Construit(doc, {{"A", 1000, 1, "", "8:00"},
                    {"B", 1300, 1, "9:00", "9:00"},
                    {"C", 1600, 1},
                    {"D", 1500, 1},
                    {"E", 1800, 1, "11:00", "", true}});
    CInviteScriptee invite;
    EXPECT_TRUE(ExtrapoleDenivele(doc, invite));
    ASSERT_EQ(invite.m_tabTextes.size(), 2u);
    EXPECT_EQ(invite.m_tabTextes[1], "2i\xE8me passe d'extrapolation avec les vitesses moyennes suivantes :\n"
                                     " montee :  300 m/h\ndescente :    0 m/h\n");
    // 600 m of climbing in 2:00: 300 m/h, so C at 10:00 and D at once after it.
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", " 9:00", " 9:00", "10:00", "10:00",
                                                       "10:00", "10:00", "11:00", "0:00"}));
}

TEST(ExtrapoleDenivele, HeightDifferencesWrapLike32BitValues)
{
    // Altitudes at the ends of the 32-bit range: every difference and sum
    // wraps, so the raid behaves as the one with the wrapped differences.
    const int32_t nEnroule = 294967296; // -4e9 wrapped
    // Going from a = 2000000000 to b = -2000000000 gives -4e9, which wraps to +294967296 and so
    // counts as a climb, just as 0 to nEnroule does. Both stretches between known times change
    // direction, which leaves the inner places to the second pass.
    auto raid = [](int32_t a, int32_t b, int32_t c) {
        return std::vector<SLieuTest>{
            {"A", a, 1, "", "8:00"},       {"B", b, 1}, {"C", c, 1, "9:00", "9:00"}, {"D", b, 1}, {"E", c, 1},
            {"F", b, 1, "11:00", "", true}};
    };
    CSentolyDoc doc, equivalent;
    Construit(doc, raid(2000000000, -2000000000, 2000000000));
    Construit(equivalent, raid(0, nEnroule, 0));
    CInviteScriptee invite, inviteEquivalent;
    EXPECT_TRUE(ExtrapoleDenivele(doc, invite));
    EXPECT_TRUE(ExtrapoleDenivele(equivalent, inviteEquivalent));
    // The texts carry the average speeds, so comparing them checks the averages as well as the
    // times.
    EXPECT_EQ(invite.m_tabTextes, inviteEquivalent.m_tabTextes);
    EXPECT_EQ(Horaires(doc), Horaires(equivalent));
    EXPECT_EQ(invite.m_tabTextes.size(), 2u); // the second pass ran
}
} // namespace
