// The stage planner on long raids: 10,000 places with a hut every 20th place
// (500 allowed nights) and 100,000 places with 5,000, cut into a given number
// of days (one day per 400 places: 25 and 250 days) or under a maximum day of
// 16:00 (the longest hut-to-hut stretch is about 12 hours). BM_EtapesPartout
// lets every place be a night: 10,000 places in 10 or 100 days;
// BM_EtapesLongTroncon the same on a raid whose one long leg fixes the
// longest day.
// BM_EtapesLitteral is the plain dynamic programme over every allowed place
// for every day count, comparing the sorted day lengths of every split it
// meets (what the planner does after bounding the longest day), run at the
// first size in the same program for the ratio.
#include "schedule/RepartitionEtapes.h"

#include "model/SentolyDoc.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>

namespace
{

const SVitesses VITESSES{4.0f, 450.0f, 800.0f, 5};

// Rolling ground: legs of 0.4 to 1.9 km, climbs and descents up to 300 m.
const CSentolyDoc& Raid(int n)
{
    static std::map<int, std::unique_ptr<CSentolyDoc>> tab;
    std::unique_ptr<CSentolyDoc>& p = tab[n];
    if (!p) {
        p = std::make_unique<CSentolyDoc>();
        uint32_t x = 12345;
        for (int i = 0; i < n; ++i) {
            x = x * 1664525u + 1013904223u;
            CLieu* pLieu = p->AjouteLieuLu();
            pLieu->m_strNom = "Lieu " + std::to_string(i + 1);
            pLieu->m_nAltitude = 1500 + int((x >> 8) % 600) - 300;
            pLieu->m_fDistance = 0.4f + float((x >> 20) % 16) * 0.1f;
            pLieu->m_strCouchage = i % 20 == 10 ? "Refuge" : "Tente";
        }
    }
    return *p;
}

SDemandeEtapes Demande(int n, bool bParJours)
{
    SDemandeEtapes demande;
    demande.m_vitesses = VITESSES;
    demande.m_bTousLieux = false;
    demande.m_tabCouchages = {"Refuge"};
    demande.m_bParJours = bParJours;
    demande.m_nJours = n / 400;
    demande.m_nDureeMax = 16 * 3600;
    return demande;
}

// Times the planner on doc; the days found as a counter.
void Mesure(benchmark::State& state, const CSentolyDoc& doc, const SDemandeEtapes& demande)
{
    size_t nJours = 0;
    for (auto _ : state) {
        SPlanEtapes plan = PlanifieEtapes(doc, demande);
        if (!plan.Reussi()) {
            state.SkipWithError(plan.m_strMessage.c_str());
            return;
        }
        nJours = plan.m_tabJours.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["jours"] = double(nJours);
}

void BM_EtapesJours(benchmark::State& state)
{
    const int n = int(state.range(0));
    Mesure(state, Raid(n), Demande(n, true));
}

void BM_EtapesMaximum(benchmark::State& state)
{
    const int n = int(state.range(0));
    Mesure(state, Raid(n), Demande(n, false));
}

SDemandeEtapes PartoutEn(int nJours)
{
    SDemandeEtapes demande = Demande(10000, true);
    demande.m_bTousLieux = true;
    demande.m_nJours = nJours;
    return demande;
}

void BM_EtapesPartout(benchmark::State& state)
{
    Mesure(state, Raid(10000), PartoutEn(int(state.range(0))));
}

// Level legs of one minute and, halfway, one of 12 hours (a long transfer):
// that day fixes the longest day and leaves every other day free up to it,
// so the sorted lengths decide between very many splits.
void BM_EtapesLongTroncon(benchmark::State& state)
{
    static CSentolyDoc doc;
    if (doc.GetNbLieux() == 0)
        for (int i = 0; i < 10000; ++i) {
            CLieu* pLieu = doc.AjouteLieuLu();
            pLieu->m_nAltitude = 1000;
            pLieu->m_fDistance = i == 5000 ? 48.0f : 0.07f;
        }
    Mesure(state, doc, PartoutEn(int(state.range(0))));
}

// The plain programme: best[t][j] over every allowed place j and every
// earlier one, the sorted day lengths compared whole.
std::vector<int> Litteral(const CSentolyDoc& doc, const SDemandeEtapes& demande)
{
    const int n = doc.GetNbLieux();
    CDureesJour durees;
    for (int i = 0; i < n; ++i)
        durees.Ajoute(*doc.GetLieu(i));
    durees.Calcule(demande.m_vitesses);
    std::vector<int> tabPoints{0};
    for (int i = 1; i + 1 < n; ++i)
        if (doc.GetLieu(i)->m_strCouchage == "Refuge")
            tabPoints.push_back(i);
    tabPoints.push_back(n - 1);
    const int m = int(tabPoints.size()), k = demande.m_nJours;
    using Jours = std::vector<int64_t>;
    std::vector<std::vector<Jours>> best(size_t(k) + 1, std::vector<Jours>(size_t(m)));
    std::vector<std::vector<int>> parent(size_t(k) + 1, std::vector<int>(size_t(m), -1));
    std::vector<std::vector<char>> ok(size_t(k) + 1, std::vector<char>(size_t(m), 0));
    ok[0][0] = 1;
    for (int t = 1; t <= k; ++t)
        for (int j = 1; j < m; ++j)
            for (int i = 0; i < j; ++i) {
                if (!ok[size_t(t) - 1][size_t(i)])
                    continue;
                Jours c = best[size_t(t) - 1][size_t(i)];
                c.push_back(durees.Duree(tabPoints[size_t(i)], tabPoints[size_t(j)]));
                std::sort(c.begin(), c.end(), std::greater<int64_t>());
                if (!ok[size_t(t)][size_t(j)] || c < best[size_t(t)][size_t(j)]) {
                    best[size_t(t)][size_t(j)] = std::move(c);
                    parent[size_t(t)][size_t(j)] = i;
                    ok[size_t(t)][size_t(j)] = 1;
                }
            }
    std::vector<int> tabNuits;
    for (int t = k, j = parent[size_t(k)][size_t(m) - 1]; t > 1; --t, j = parent[size_t(t)][size_t(j)])
        tabNuits.insert(tabNuits.begin(), tabPoints[size_t(j)]);
    return tabNuits;
}

void BM_EtapesLitteral(benchmark::State& state)
{
    const int n = int(state.range(0));
    const CSentolyDoc& doc = Raid(n);
    const SDemandeEtapes demande = Demande(n, true);
    // Same longest day and same sorted lengths (the plain programme breaks
    // ties its own way).
    const auto trie = [&](const std::vector<int>& tabNuits) {
        CDureesJour durees;
        for (int i = 0; i < n; ++i)
            durees.Ajoute(*doc.GetLieu(i));
        durees.Calcule(VITESSES);
        std::vector<int64_t> tab;
        int s = 0;
        for (int e : tabNuits) {
            tab.push_back(durees.Duree(s, e));
            s = e;
        }
        tab.push_back(durees.Duree(s, n - 1));
        std::sort(tab.begin(), tab.end());
        return tab;
    };
    if (trie(Litteral(doc, demande)) != trie(PlanifieEtapes(doc, demande).m_tabNuits)) {
        state.SkipWithError("the plain programme found another optimum");
        return;
    }
    for (auto _ : state) {
        std::vector<int> tabNuits = Litteral(doc, demande);
        benchmark::DoNotOptimize(tabNuits);
    }
}

} // namespace

BENCHMARK(BM_EtapesJours)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtapesMaximum)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtapesPartout)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtapesLongTroncon)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtapesLitteral)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
