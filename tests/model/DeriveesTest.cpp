/*
 * Checks the values a raid document derives from its places: heights, distances, times by kind,
 * speeds, slopes and stage counts. The five-place raid, filled afresh for each fixture test, has
 * stages at A, D and E and a leg by transport from C to D; the other tests fill documents of their
 * own. The sums take an end place b and a stop, and walk back from b to the departure, to the
 * previous stage, over a single leg or to a given place number.
 */
#include "RaidExemple.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
class FivePlaceRaid : public ::testing::Test
{
  protected:
    void SetUp() override { RemplitRaidCinqLieux(m_doc); }
    int Secondes(int b, int nArret, int nType)
    {
        return m_doc.SommeTemps(b, nArret, nType).GetTotalSeconds();
    }
    CSentolyDoc m_doc;
};

constexpr int H = 3600;
constexpr int MIN = 60;
} // namespace

TEST_F(FivePlaceRaid, HeightDifferencesAndSums)
{
    // Each value is the climb from place i to the next, and the last place has none. C stands at
    // 1200 m and D at 800 m, yet their difference reads 0: a leg by transport counts for no
    // height.
    const int32_t attendus[] = {500, -300, 0, 500, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m_doc.GetDenivele(i), attendus[i]) << i;
    EXPECT_EQ(m_doc.GetDenivele(-1), 0);

    // Rows give the end place b and the stop, then the climb, descent and distance of the legs
    // between. For {4, 1} the walk takes the legs leaving D, C and B: 500 up, 300 down and 4 + 3
    // km, the transport leg from C left out.
    const struct {
        int b, nArret;
        int32_t nMontee, nDescente;
        float fDistance;
        const char* szDistance;
    } cas[] = {
        {3, ARRET_JOUR, 500, -300, 8.0f, "8.0  "},     {4, ARRET_JOUR, 500, 0, 4.0f, "4.0  "},
        {4, ARRET_DEPART, 1000, -300, 12.0f, "12.0 "}, {4, 1, 500, -300, 7.0f, "7.0  "},
        {2, ARRET_TRONCON, 0, -300, 3.0f, "3.0  "},    {3, ARRET_TRONCON, 0, 0, 0.0f, "0.0  "},
        {0, ARRET_DEPART, 0, 0, 0.0f, "0.0  "},        {3, 3, 0, 0, 0.0f, "0.0  "}, // stop not before b
        {6, ARRET_DEPART, 0, 0, 0.0f, "0.0  "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "b=" << c.b << " stop=" << c.nArret);
        EXPECT_EQ(m_doc.SommeDenivele(c.b, c.nArret, true), c.nMontee);
        EXPECT_EQ(m_doc.SommeDenivele(c.b, c.nArret, false), c.nDescente);
        EXPECT_EQ(m_doc.SommeDistance(c.b, c.nArret, true), c.fDistance);
        EXPECT_EQ(m_doc.GetDistanceCumuleeTexte(c.b, c.nArret), c.szDistance);
    }
    EXPECT_EQ(m_doc.GetDistanceTotale(true), 12.0f);
    EXPECT_EQ(m_doc.GetDistanceTotale(false), 22.0f);
    EXPECT_EQ(m_doc.GetAltitudeMax(), 1500);
}

TEST_F(FivePlaceRaid, TimesByKind)
{
    // The day from A to D runs 2:00 up, 0:20 of pause at B, 0:40 down, 0:30 of pause at C, then
    // 0:30 by transport. Effective time is 2:00 + 0:40. Time outside transport adds the pause at
    // B, which lies between two such legs, giving 3:00. All legs together make 3:10, without
    // pauses.
    const struct {
        int b, nArret, nType, nSecondes;
    } cas[] = {
        {3, ARRET_JOUR, TEMPS_HORS_TRANSPORT, 3 * H},
        {3, ARRET_JOUR, TEMPS_EFFECTIF, 2 * H + 40 * MIN},
        {3, ARRET_JOUR, TEMPS_TRANSPORT, 30 * MIN},
        {3, ARRET_JOUR, TEMPS_MONTEE, 2 * H},
        {3, ARRET_JOUR, TEMPS_DESCENTE, 40 * MIN},
        {3, ARRET_JOUR, TEMPS_PAUSE, 20 * MIN},
        {3, ARRET_JOUR, TEMPS_TOUS, 3 * H + 10 * MIN},
        {3, ARRET_JOUR, 7, 3 * H + 10 * MIN}, // unknown kind: all legs
        {4, ARRET_JOUR, TEMPS_HORS_TRANSPORT, 2 * H},
        {4, ARRET_DEPART, TEMPS_HORS_TRANSPORT, 5 * H},
        {4, ARRET_DEPART, TEMPS_EFFECTIF, 4 * H + 40 * MIN},
        {4, ARRET_DEPART, TEMPS_TRANSPORT, 30 * MIN},
        {4, ARRET_DEPART, TEMPS_PAUSE, 20 * MIN},
        {4, ARRET_DEPART, TEMPS_MONTEE, 4 * H},
        {2, ARRET_TRONCON, TEMPS_PAUSE, 30 * MIN}, // the pause at C counts for a single leg
        {3, ARRET_TRONCON, TEMPS_PAUSE, 0},        // D is a stage
        {4, ARRET_TRONCON, TEMPS_TOUS, 2 * H},
        {4, 2, TEMPS_TOUS, 2 * H + 30 * MIN},
        {5, ARRET_DEPART, TEMPS_TOUS, 0}, // b must have a leg after it
        {0, ARRET_DEPART, TEMPS_TOUS, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Secondes(c.b, c.nArret, c.nType), c.nSecondes)
            << "b=" << c.b << " stop=" << c.nArret << " kind=" << c.nType;
}

TEST_F(FivePlaceRaid, DurationsAndPauses)
{
    // Both pauses count here, 0:20 at B and 0:30 at C, where TEMPS_PAUSE gives only the 0:20
    // between two legs outside transport.
    EXPECT_EQ(m_doc.SommePauses(3, ARRET_JOUR).GetTotalSeconds(), 50 * MIN);
    EXPECT_EQ(m_doc.GetDureeTotaleTexte(3, ARRET_JOUR), " 4:00");
    // 4:00 for the first day and 2:00 for the second; the stay at D from 12:00 to 9:00 is the
    // night left out.
    EXPECT_EQ(m_doc.GetDureeTotaleTexte(4, ARRET_DEPART), " 6:00"); // nights excluded
    EXPECT_EQ(m_doc.SommePauses(4, ARRET_DEPART).GetTotalSeconds(), 50 * MIN);
    EXPECT_EQ(m_doc.SommePauses(3, 1).GetTotalSeconds(), 30 * MIN); // the start place of the span is left out
    EXPECT_EQ(m_doc.SommePauses(3, ARRET_TRONCON).GetTotalSeconds(), 0);
    EXPECT_EQ(m_doc.GetTempsSuivantTexte(1), " 0:40");
    EXPECT_EQ(m_doc.GetTempsSuivantTexte(4), "0:00");
    EXPECT_EQ(m_doc.GetTempsTexte(3, ARRET_JOUR, TEMPS_PAUSE), " 0:20");
}

TEST_F(FivePlaceRaid, SpeedsAndSlopes)
{
    // The speed belongs to the leg arriving at the place: 500 m in 2 h to reach B, then -300 m in
    // 40 min to reach C. Place 0 has no such leg.
    EXPECT_EQ(m_doc.VitesseDeniveleTroncon(1), 250);
    EXPECT_EQ(m_doc.VitesseDeniveleTroncon(2), -450);
    EXPECT_EQ(m_doc.VitesseDeniveleTroncon(0), 0);
    EXPECT_EQ(m_doc.VitesseDenivele(3, ARRET_JOUR, true), 250);
    EXPECT_EQ(m_doc.VitesseDenivele(3, ARRET_JOUR, false), -450);
    EXPECT_EQ(m_doc.VitesseDenivele(4, ARRET_JOUR, false), 0); // no descent, no time
    EXPECT_EQ(m_doc.VitesseLineaire(1, ARRET_TRONCON), 2.5f);
    EXPECT_EQ(m_doc.VitesseLineaire(3, ARRET_TRONCON), 0.0f);
    // The 12 km leave out the transport leg, but the 310 minutes are the time of all legs, its 30
    // included.
    EXPECT_EQ(m_doc.VitesseLineaire(4, ARRET_DEPART), float(12.0 * 60 / 310));
    EXPECT_EQ(m_doc.VitesseLineaireTexte(4, ARRET_DEPART), " 2.3");
    EXPECT_EQ(m_doc.VitesseLineaireTexte(3, ARRET_TRONCON), " 0.0");

    // Slopes belong to the leg leaving the place. 500 m over 5 km is 10.0 %, or 5.7 degrees cut to
    // 5; the transport leg, the last place and an index out of range give 0.
    const struct {
        int i;
        int32_t nDegres;
        const char* szPourcent;
    } pentes[] = {{0, 5, "10.0"}, {1, -5, "-10.0"}, {2, 0, "0.0"},
                  {3, 7, "12.5"}, {4, 0, "0.0"},    {9, 0, "0.0"}};
    for (const auto& p : pentes) {
        EXPECT_EQ(m_doc.PenteDegres(p.i), p.nDegres) << p.i;
        EXPECT_EQ(m_doc.PenteTexte(p.i), p.szPourcent) << p.i;
    }
}

// Reading never writes; the explicit steps write without a mark or a notification.
TEST_F(FivePlaceRaid, SideEffectsWithoutModifiedMarkOrNotification)
{
    CCompteurVues vues;
    m_doc.AjouteObservateur(&vues);
    m_doc.SommeTemps(99, ARRET_DEPART, TEMPS_TOUS);
    EXPECT_EQ(m_doc.GetLieu(0)->m_tsArrivee.GetTotalSeconds(), 0);
    m_doc.AligneDepart();
    EXPECT_EQ(m_doc.GetLieu(0)->m_tsArrivee.GetTotalSeconds(), 8 * H);

    // Counts the stages among the first n places: A and D within four, E added with five. An n
    // above the number of places, or below 0, gives 0.
    EXPECT_EQ(m_doc.CompteEtapes(4), 2);
    EXPECT_EQ(m_doc.CompteEtapes(5), 3);
    EXPECT_EQ(m_doc.CompteEtapes(6), 0);
    EXPECT_EQ(m_doc.CompteEtapes(-1), 0);
    m_doc.ModifieLieu(0)->m_bEtape = 0;
    m_doc.ModifieLieu(4)->m_bEtape = 0;
    // The first and the last place count as stages without being written.
    EXPECT_EQ(m_doc.CompteEtapes(0), 0);
    EXPECT_EQ(m_doc.CompteEtapes(1), 1);
    EXPECT_EQ(m_doc.CompteEtapes(4), 2);
    EXPECT_EQ(m_doc.CompteEtapes(5), 3);
    EXPECT_EQ(m_doc.GetLieu(0)->m_bEtape, 0);
    EXPECT_EQ(m_doc.GetLieu(4)->m_bEtape, 0);
    m_doc.MarqueEtapesExtremes();
    EXPECT_NE(m_doc.GetLieu(0)->m_bEtape, 0);
    EXPECT_NE(m_doc.GetLieu(4)->m_bEtape, 0);
    EXPECT_EQ(m_doc.CompteEtapes(5), 3);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(vues.m_nMisesAJour, 0);
}

TEST(DerivedValues, OnePlaceRaidAndEmptyRaid)
{
    CSentolyDoc doc;
    EXPECT_EQ(doc.CompteEtapes(0), 0);
    EXPECT_EQ(doc.GetAltitudeMax(), 0);
    EXPECT_EQ(doc.SommeTemps(0, ARRET_DEPART, TEMPS_TOUS).GetTotalSeconds(), 0);
    EXPECT_EQ(doc.GetDistanceTotale(false), 0.0f);
    // The 2 km belong to a leg that would leave this place; with no next place they enter no sum.
    RemplitRaid(doc, {{"seul", -50, 2.0f, "Ski", "9:00", "10:00", false}});
    EXPECT_EQ(doc.GetAltitudeMax(), 0); // never below 0
    EXPECT_EQ(doc.SommeTemps(0, ARRET_DEPART, TEMPS_TOUS).GetTotalSeconds(), 0);
    EXPECT_EQ(doc.GetDureeTotale(0, ARRET_DEPART).GetTotalSeconds(), 0);
    EXPECT_EQ(doc.GetDistanceTotale(false), 0.0f);
    EXPECT_EQ(doc.SommeDenivele(0, ARRET_DEPART, true), 0);
    EXPECT_EQ(doc.CompteEtapes(1), 1);
}

TEST(DerivedValues, DayByTrain)
{
    CSentolyDoc doc;
    // The 80 km and the 600 m of climb are made by train, so the distance outside transport, its
    // speed and the climb are 0, while the transport time is 9:30 - 7:00.
    RemplitRaid(doc, {
                         {"Gare", 500, 80.0f, "Train", "0:00", "7:00", true},
                         {"Terminus", 1100, 1.0f, "Ski", "9:30", "0:00", true},
                     });
    EXPECT_EQ(doc.SommeDistance(1, ARRET_JOUR, true), 0.0f);
    EXPECT_EQ(doc.VitesseLineaireTexte(1, ARRET_JOUR), " 0.0");
    EXPECT_EQ(doc.GetTempsTexte(1, ARRET_JOUR, TEMPS_TRANSPORT), " 2:30");
    EXPECT_EQ(doc.SommeDenivele(1, ARRET_JOUR, true), 0);
}

TEST(DerivedValues, PauseBetweenTwoSelfPropelledLegsCountsAsMovingTime)
{
    // Moving time counts the pause at a place between two self-propelled legs;
    // effective time does not.
    CSentolyDoc doc;
    RemplitRaid(doc, {
                         {"a", 1000, 2.0f, "Ski", "0:00", "8:00", true},
                         {"b", 1200, 2.0f, "Ski", "9:00", "9:15", false},
                         {"c", 1000, 2.0f, "Ski", "10:00", "0:00", true},
                     });
    // 8:00 to 10:00 is 2:00 of moving time; taking out the 0:15 at b leaves 1:00 up and 0:45 down.
    EXPECT_EQ(doc.GetTempsTexte(2, ARRET_JOUR, TEMPS_HORS_TRANSPORT), " 2:00");
    EXPECT_EQ(doc.GetTempsTexte(2, ARRET_JOUR, TEMPS_EFFECTIF), " 1:45");
    EXPECT_EQ(doc.GetTempsTexte(2, ARRET_JOUR, TEMPS_PAUSE), " 0:15");
    EXPECT_EQ(doc.GetTempsTexte(2, ARRET_JOUR, TEMPS_MONTEE), " 1:00");
    EXPECT_EQ(doc.GetTempsTexte(2, ARRET_JOUR, TEMPS_DESCENTE), " 0:45");
    EXPECT_EQ(doc.VitesseDenivele(2, ARRET_JOUR, false), -266); // -200 m in 45 min, truncated
}

TEST(DerivedValues, DistanceSummedInSinglePrecisionFromTheLastLegToTheFirst)
{
    CSentolyDoc doc;
    // Floats near 1e8 are 8 apart, so adding 3 rounds back to 1e8. The distance of e leads to no
    // place and is not counted.
    RemplitRaid(doc, {
                         {"a", 0, 3.0f, "Ski", "", "", true},
                         {"b", 0, 3.0f, "Ski", "", "", false},
                         {"c", 0, 3.0f, "Ski", "", "", false},
                         {"d", 0, 1.0e8f, "Ski", "", "", false},
                         {"e", 0, 1.0f, "Ski", "", "", true},
                     });
    // Latest leg first in float: each 3 is lost against 1e8. First leg first,
    // or in double, the three 3s would add up to 100000008.
    EXPECT_EQ(doc.SommeDistance(4, ARRET_DEPART, true), 1.0e8f);
}

TEST(DerivedValues, DayStopsAtThePreviousStage)
{
    // The day ending at a stage b is the day before it: b itself is not tested.
    CSentolyDoc doc;
    RemplitRaid(doc, {
                         {"a", 1000, 1.0f, "Ski", "0:00", "8:00", true},
                         {"b", 1100, 1.0f, "Ski", "9:00", "9:00", true},
                         {"c", 1300, 1.0f, "Ski", "10:00", "10:00", true},
                         {"d", 1400, 1.0f, "Ski", "11:00", "11:00", false},
                     });
    // From c the walk takes only the leg from b, a stage: 200 m. From d it stops at c, giving 100
    // m; since the departure it adds 100 + 200 + 100.
    EXPECT_EQ(doc.SommeDenivele(2, ARRET_JOUR, true), 200);
    EXPECT_EQ(doc.SommeDenivele(3, ARRET_JOUR, true), 100);
    EXPECT_EQ(doc.SommeDenivele(3, ARRET_DEPART, true), 400);
    EXPECT_EQ(doc.SommeDistance(3, 1, false), 2.0f);
}

// A file may carry any float as a distance: slopes and speeds of a NaN or
// infinite distance stay defined.
TEST(DerivedValues, NonFiniteDistance)
{
    for (float fDistance : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        CSentolyDoc doc;
        RemplitRaid(doc, {{"bas", 1000, fDistance, "Ski", "9:00", "9:00", false},
                          {"haut", 1500, 1.0f, "Ski", "10:00", "10:00", false}});
        EXPECT_EQ(doc.PenteDegres(0), 0);
        EXPECT_EQ(doc.VitesseDeniveleTroncon(1), 500);
        // No text is compared: the loop only requires that each field can be written for such a
        // distance.
        for (int nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode)
            for (int i = 0; i < 2; ++i)
                doc.GetChampTexte(nCode, i, true);
    }
}
