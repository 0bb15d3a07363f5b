/*
 * Checks the planner that chooses the night stops of a raid and the function that writes such a
 * choice into the document. On random raids the plan is compared with an independent solver: every
 * subset of nights for up to 12 places, a dynamic programme for 20 to 69. These solvers and the
 * planner must share one order, the sorted day lengths from the longest and then the earliest
 * nights, because equal legs make ties frequent. Small hand-made raids then fix the ties, the
 * failure messages and the effects on the document.
 */
#include "schedule/RepartitionEtapes.h"

#include "HoraireFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <tuple>

namespace
{
using namespace horaire_test;

// In order: km/h on the level, metres per hour up, metres per hour down, pause in minutes per
// hour. The pause is not zero, so the cutting to whole minutes also takes part in the comparisons.
const SVitesses VITESSES{3.5f, 500.0f, 900.0f, 5};

// Day lengths of a split read off the real timetable: arrival at each day's
// last place minus the start time.
std::vector<int64_t> JoursParHoraire(const CSentolyDoc& source, const std::vector<int>& tabNuits)
{
    // The timetable is computed on a copy, so the source keeps its stages for the next split.
    CSentolyDoc doc;
    for (int i = 0; i < source.GetNbLieux(); ++i)
        doc.AjouteLieuLu()->Copie(*source.GetLieu(i));
    // Stage marks left by the random raid are replaced on the inner places, otherwise they would
    // cut days that the split does not have. The first and last places are left alone, since
    // neither can be a night.
    for (int i = 1; i + 1 < doc.GetNbLieux(); ++i)
        doc.ModifieLieu(i)->m_bEtape = std::count(tabNuits.begin(), tabNuits.end(), i) ? 1 : 0;
    CalculeHoraireVitesses(doc, "07:00", VITESSES.m_fLineaire, VITESSES.m_fMontee, VITESSES.m_fDescente,
                           VITESSES.m_nPause);
    std::vector<int64_t> tab;
    std::vector<int> tabFins = tabNuits;
    tabFins.push_back(doc.GetNbLieux() - 1);
    // A stage is left at the start time again, so arrival minus 7:00 is the length of that day
    // alone: an arrival at 11:30 means 4:30. Pauses on the way count, the one after the arrival
    // does not.
    for (int e : tabFins)
        tab.push_back(doc.GetLieu(e)->m_tsArrivee.GetTotalSeconds() - 7 * 3600);
    return tab;
}

// Best split found so far. tabJours keeps the days in travel order, while their sorted copy stays
// local to ForceBrute.
struct SMeilleur {
    bool bTrouve = false;
    std::vector<int> tabNuits;
    std::vector<int64_t> tabJours;
};

// Every subset of the allowed places tried; the order: fewer days first when
// bFewest, then the sorted lengths from the longest, then the earliest nights.
SMeilleur ForceBrute(const CSentolyDoc& doc, const std::vector<int>& tabPermises, int nJours, int64_t nMax,
                     bool bParJours)
{
    SMeilleur best;
    std::vector<int64_t> bestTrie;
    const size_t m = tabPermises.size();
    // Bit k of the mask selects tabPermises[k]. The allowed places are in rising order, so the
    // nights come out sorted too. The callers' raids have at most 10 inner places, hence at most
    // 1024 subsets; the shift needs fewer than 32.
    for (uint32_t masque = 0; masque < (1u << m); ++masque) {
        std::vector<int> tabNuits;
        for (size_t k = 0; k < m; ++k)
            if (masque & (1u << k))
                tabNuits.push_back(tabPermises[k]);
        // N days need exactly N - 1 nights.
        if (bParJours && int(tabNuits.size()) + 1 != nJours)
            continue;
        const std::vector<int64_t> tabJours = JoursParHoraire(doc, tabNuits);
        std::vector<int64_t> trie = tabJours;
        std::sort(trie.begin(), trie.end(), std::greater<int64_t>());
        // A day exactly as long as the maximum is still accepted.
        if (!bParJours && trie.front() > nMax)
            continue;
        bool bMieux = !best.bTrouve;
        // With a maximum length, a different number of days decides alone. In the other mode the
        // number is the same for all candidates, so the lengths and then the nights decide.
        if (!bMieux && !bParJours && tabJours.size() != best.tabJours.size())
            bMieux = tabJours.size() < best.tabJours.size();
        else if (!bMieux)
            bMieux = trie < bestTrie || (trie == bestTrie && tabNuits < best.tabNuits);
        if (bMieux) {
            best = {true, tabNuits, tabJours};
            bestTrie = trie;
        }
    }
    return best;
}

// Coarse random raids: many equal legs, so many ties between splits.
void RaidAleatoire(CSentolyDoc& doc, std::mt19937& alea, int n)
{
    // Heights run from 1000 to 1700 by hundreds and distances from 0 to 5.5 by halves. The stage
    // marks and depths are random as well, and the plan must not depend on them. The order of the
    // draws is part of the test data: moving one changes all the raids that follow.
    const char* tabCouchages[] = {"Refuge", "Tente", "Hotel", "Sac"};
    for (int i = 0; i < n; ++i) {
        CLieu* pLieu = doc.AjouteLieuLu();
        pLieu->m_strNom = "L" + std::to_string(i);
        pLieu->m_nAltitude = 1000 + 100 * int(alea() % 8);
        pLieu->m_fDistance = 0.5f * float(alea() % 12);
        pLieu->m_strCouchage = tabCouchages[alea() % 4];
        pLieu->m_bEtape = alea() % 3 == 0;
        pLieu->m_nProfondeur = int(alea() % 2);
    }
}

TEST(PlanifieEtapes, MatchesBruteForceOnSmallRaids)
{
    // The fixed seed makes a failing trial come back at the same number.
    std::mt19937 alea(20261225);
    for (int nEssai = 0; nEssai < 300; ++nEssai) {
        CSentolyDoc doc;
        // From 2 to 12 places. With 2 there is no inner place, so a single day is the one possible
        // split.
        const int n = 2 + int(alea() % 11);
        RaidAleatoire(doc, alea, n);
        SDemandeEtapes demande;
        demande.m_vitesses = VITESSES;
        demande.m_bTousLieux = alea() % 2 == 0;
        demande.m_tabCouchages = {"Refuge", "Hotel"};
        // The allowed places are worked out here a second time, apart from the planner: inner
        // places only, filtered by kind of lodging unless all are permitted.
        std::vector<int> tabPermises;
        for (int i = 1; i + 1 < n; ++i)
            if (demande.m_bTousLieux || doc.GetLieu(i)->m_strCouchage == "Refuge" ||
                doc.GetLieu(i)->m_strCouchage == "Hotel")
                tabPermises.push_back(i);
        const int m = int(tabPermises.size());
        demande.m_bParJours = nEssai % 2 == 0;
        // N from 1 to one more than possible; maxima from impossible to generous.
        demande.m_nJours = 1 + int(alea() % unsigned(m + 2));
        demande.m_nDureeMax = int64_t(60 + alea() % 600) * 60;
        const SMeilleur attendu =
            ForceBrute(doc, tabPermises, demande.m_nJours, demande.m_nDureeMax, demande.m_bParJours);

        const SPlanEtapes plan = PlanifieEtapes(doc, demande);
        SCOPED_TRACE(testing::Message() << "trial " << nEssai << ", " << n << " places, " << m << " allowed, "
                                        << (demande.m_bParJours ? "days " : "max ")
                                        << (demande.m_bParJours ? demande.m_nJours : demande.m_nDureeMax));
        ASSERT_EQ(plan.Reussi(), attendu.bTrouve) << plan.m_strMessage;
        if (!attendu.bTrouve) {
            // These are the two ways a request on two or more places can fail: too few places for
            // the days asked, or a stretch between neighbouring allowed places that exceeds the
            // maximum.
            EXPECT_EQ(plan.m_eEchec,
                      demande.m_bParJours ? EEchecEtapes::TropPeuDeNuits : EEchecEtapes::TronconTropLong);
            EXPECT_FALSE(plan.m_strMessage.empty());
            continue;
        }
        EXPECT_EQ(plan.m_tabNuits, attendu.tabNuits);
        std::vector<int64_t> tabJours;
        for (const SJourEtapes& jour : plan.m_tabJours)
            tabJours.push_back(jour.m_nDuree);
        EXPECT_EQ(tabJours, attendu.tabJours);
    }
}

// Every allowed place against every earlier one for every day count, each
// state keeping the whole sorted lengths and nights: too slow for real raids,
// exact on any.
std::vector<int> ProgrammeComplet(const CDureesJour& durees, const std::vector<int>& tabPermises, int nJours)
{
    // Candidate ends of a day: the start, the allowed places, the finish. After round t, state j
    // holds the best way to reach point j in exactly t days.
    std::vector<int> tabPoints{0};
    tabPoints.insert(tabPoints.end(), tabPermises.begin(), tabPermises.end());
    tabPoints.push_back(durees.GetNbLieux() - 1);
    const size_t m = tabPoints.size();
    struct SEtat {
        bool bAtteint = false;
        std::vector<int64_t> tabTrie; // from the longest
        std::vector<int> tabNuits;
    };
    std::vector<SEtat> prec(m), cour(m);
    // Zero days reach the start and nothing else.
    prec[0].bAtteint = true;
    for (int t = 1; t <= nJours; ++t) {
        cour.assign(m, SEtat{});
        for (size_t j = 1; j < m; ++j)
            for (size_t i = 0; i < j; ++i) {
                if (!prec[i].bAtteint)
                    continue;
                // One more day from point i to point j. The start is not a night, so only i > 0 is
                // added to the list.
                SEtat e = prec[i];
                if (i > 0)
                    e.tabNuits.push_back(tabPoints[i]);
                e.tabTrie.push_back(durees.Duree(tabPoints[i], tabPoints[j]));
                std::sort(e.tabTrie.begin(), e.tabTrie.end(), std::greater<int64_t>());
                // One best state per point is enough: adding the same day and the same night to
                // two candidates with equal day counts does not change which of them comes first.
                if (!cour[j].bAtteint ||
                    std::tie(e.tabTrie, e.tabNuits) < std::tie(cour[j].tabTrie, cour[j].tabNuits))
                    cour[j] = std::move(e);
            }
        std::swap(prec, cour);
    }
    // The finish is reached only if nJours is at most the number of allowed places plus one.
    // Beyond that the result would be an empty list, not an error.
    return prec[m - 1].tabNuits;
}

TEST(PlanifieEtapes, MatchesTheFullProgrammeOnLongerRaids)
{
    std::mt19937 alea(4242);
    for (int nEssai = 0; nEssai < 300; ++nEssai) {
        CSentolyDoc doc;
        const int n = 20 + int(alea() % 50);
        RaidAleatoire(doc, alea, n);
        // Now and then one long leg that fixes the longest day.
        if (nEssai % 3 == 0)
            doc.ModifieLieu(int(alea() % unsigned(n - 1)))->m_fDistance = 30.0f;
        CDureesJour durees;
        for (int i = 0; i < n; ++i)
            durees.Ajoute(*doc.GetLieu(i));
        durees.Calcule(VITESSES);
        std::vector<int> tabPermises;
        for (int i = 1; i + 1 < n; ++i)
            if (alea() % 3 != 0)
                tabPermises.push_back(i);
        // Between 1 and the largest possible number of days, so a plan must exist and the
        // programme reaches the finish. The maximum of 0 passed below must play no part when days
        // are counted.
        const int nJours = 1 + int(alea() % (tabPermises.size() + 1));
        const SPlanEtapes plan = PlanifieEtapes(durees, tabPermises, true, nJours, 0);
        ASSERT_TRUE(plan.Reussi());
        EXPECT_EQ(plan.m_tabNuits, ProgrammeComplet(durees, tabPermises, nJours))
            << "trial " << nEssai << ", " << n << " places, " << nJours << " days";
    }
}

TEST(PlanifieEtapes, EqualDaysTieToTheEarliestNights)
{
    // Four equal level legs of 1:00 and no pause: two days of 2:00 split at
    // place 2; three days must have one of 2:00 and the earliest nights win.
    CSentolyDoc doc;
    Construit(doc, {{"A", 0, 3.5f}, {"B", 0, 3.5f}, {"C", 0, 3.5f}, {"D", 0, 3.5f}, {"E", 0, 0}});
    SDemandeEtapes demande;
    demande.m_vitesses = {3.5f, 500.0f, 900.0f, 0};
    demande.m_nJours = 2;
    EXPECT_EQ(PlanifieEtapes(doc, demande).m_tabNuits, (std::vector<int>{2}));
    // Nights {1,2}, {1,3} and {2,3} all give sorted lengths of 2:00, 1:00, 1:00, so the earliest
    // nights decide.
    demande.m_nJours = 3;
    EXPECT_EQ(PlanifieEtapes(doc, demande).m_tabNuits, (std::vector<int>{1, 2}));
    demande.m_bParJours = false;
    // Four hours do not fit in one day of three, so two days are the fewest. Splits at 1, 2 and 3
    // all respect the limit, but the one at 2 has a longest day of 2:00 instead of 3:00.
    demande.m_nDureeMax = 3 * 3600;
    EXPECT_EQ(PlanifieEtapes(doc, demande).m_tabNuits, (std::vector<int>{2}));
}

TEST(PlanifieEtapes, ImpossiblePlansSayWhy)
{
    CSentolyDoc doc;
    Construit(doc, {{"Gare", 0, 7.0f}, {"Col", 0, 7.0f}, {"Refuge du lac", 0, 7.0f}, {"Village", 0, 0}});
    doc.ModifieLieu(2)->m_strCouchage = "Refuge";
    SDemandeEtapes demande;
    demande.m_vitesses = {3.5f, 500.0f, 900.0f, 0};
    demande.m_bTousLieux = false;
    demande.m_tabCouchages = {"Refuge"};
    // Three days need two nights, and the single refuge allows one.
    demande.m_nJours = 3;
    SPlanEtapes plan = PlanifieEtapes(doc, demande);
    EXPECT_EQ(plan.m_eEchec, EEchecEtapes::TropPeuDeNuits);
    EXPECT_NE(plan.m_strMessage.find("au plus 2 jours"), std::string::npos) << plan.m_strMessage;

    demande.m_bParJours = false;
    // The two legs before the refuge take 2:00 each, one minute over the limit together. The
    // message numbers places from 1, so indexes 0 and 2 read as 1 and 3.
    demande.m_nDureeMax = 3 * 3600 + 59 * 60; // Gare to the hut is 4:00
    plan = PlanifieEtapes(doc, demande);
    EXPECT_EQ(plan.m_eEchec, EEchecEtapes::TronconTropLong);
    EXPECT_EQ(plan.m_strMessage,
              "Aucune nuit possible entre « Gare » (lieu 1) et « Refuge du lac » (lieu 3) : "
              "ce trajet dure 4:00, plus que la journée maximale de 3:59.");

    CSentolyDoc seul;
    Construit(seul, {{"A", 0, 1.0f}});
    EXPECT_EQ(PlanifieEtapes(seul, demande).m_eEchec, EEchecEtapes::TropPeuDeLieux);
}

TEST(AppliqueEtapes, ReplacesStagesSetsDepthAndTimetableAndMarksModified)
{
    CSentolyDoc doc;
    // The old stage at B must go and C must become one, while the marks on the first and last
    // places stay as they were.
    Construit(doc, {{"A", 0, 3.5f, "", "", true},
                    {"B", 0, 3.5f, "", "", true},
                    {"C", 0, 3.5f},
                    {"D", 0, 0, "", "", true}});
    doc.ModifieLieu(2)->m_nProfondeur = 1;
    CCompteVues vues(doc);

    AppliqueEtapes(doc, {2}, "08:00", {3.5f, 500.0f, 900.0f, 0});

    EXPECT_EQ(Troncons(doc),
              "A* 0 3.5 Ski leader ? | B 0 3.5 Ski leader ? | C* 0 3.5 Ski leader ? | D* 0 0.0 Ski leader ?");
    EXPECT_EQ(doc.GetLieu(2)->m_nProfondeur, 0);
    // C is reached at 10:00 and left at 8:00 as the new night. D also shows a departure at 8:00,
    // because it is still marked as a stage.
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>{" 8:00", " 8:00", " 9:00", " 9:00", "10:00", " 8:00",
                                                       " 9:00", " 8:00"}));
    EXPECT_TRUE(doc.IsModified());
    // Stages, depth and timetable all change, yet the views are told once, when everything is in
    // place.
    EXPECT_EQ(vues.m_nMisesAJour, 1);
}

} // namespace
