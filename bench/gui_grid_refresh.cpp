// The data grid view on raids of 100 to 1,000,000 places.
//   BM_RafraichitGrille           one typed edit (an altitude through the
//                                 document, which updates its views) followed
//                                 by a synchronous repaint of the grid's
//                                 visible cells; Randonnée layout
//   BM_RafraichitGrilleSaisies    the same with typed columns only
//   BM_RafraichitGrillePremierLieu  the same typing on the first place, whose
//                                 edit reaches every sum since the start
//   BM_OuvreRaid                  opening a raid file until the grid has painted
//   BM_TextesLitteraux            every cell text of the Randonnée layout by the
//                                 plain walk-back evaluation: what a refresh
//                                 computing every cell cost at least, for the ratio
//                                 (100,000 places take a quarter of an hour: only
//                                 when SENTOLY_BENCH_LENT is set)
#include "../tests/support/EvaluationLitterale.h"
#include "RaidBanc.h"
#include "VueGrilleBanc.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"
#include "platform/GridWidget.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewGrid.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
void SaisiesSeules(CSentolyDoc& doc)
{
    doc.m_tabChamps.Vide();
    for (int nCode : {2, 1, 17, 3, 4, 18, 12, 13, 15, 30})
        doc.m_tabChamps.AjouteCopie(*doc.m_tabCatalogue.TrouveCode(nCode));
}

int ColonneDe(CSentolyDoc& doc, int32_t nCode)
{
    for (int j = 0; j < doc.GetNbChamps(); ++j)
        if (doc.GetChamp(j)->m_nCode == nCode)
            return j;
    return -1;
}

void Rafraichit(benchmark::State& state, bool bSaisiesSeules, bool bPremierLieu = false)
{
    auto* pDocument = new CRaidOuvert;
    CSentolyDoc& doc = pDocument->GetDoc();
    const int n = static_cast<int>(state.range(0));
    RemplitRaid(doc, n);
    if (bSaisiesSeules)
        SaisiesSeules(doc);
    auto pVue = MontreVue(pDocument);
    QWidget* pViewport = pVue->GetGrid()->viewport();
    if (!pViewport->isVisible())
        state.SkipWithError("the grid is not shown");
    // The place typed on: in the middle, so that the sums of the visible rows change.
    const int nLieu = bPremierLieu ? 0 : n / 2;
    const int nColonne = ColonneDe(doc, 3);
    int nAltitude = 1000;
    for (auto _ : state) {
        nAltitude = nAltitude == 1000 ? 1200 : 1000;
        doc.SetChampTexte(nLieu, nColonne, std::to_string(nAltitude));
        pViewport->repaint();
    }
    state.counters["cells"] =
        benchmark::Counter(double(n) * doc.GetNbChamps(), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RafraichitGrille(benchmark::State& state)
{
    Rafraichit(state, false);
}
void BM_RafraichitGrilleSaisies(benchmark::State& state)
{
    Rafraichit(state, true);
}
void BM_RafraichitGrillePremierLieu(benchmark::State& state)
{
    Rafraichit(state, false, true);
}

void BM_OuvreRaid(benchmark::State& state)
{
    CSentolyDoc modele;
    RemplitRaid(modele, static_cast<int>(state.range(0)));
    const std::string strChemin =
        (std::filesystem::temp_directory_path() / ("bench-ouvre-" + std::to_string(::getpid()) + ".sen"))
            .string();
    CFichierRaid::Sauve(strChemin, modele);
    for (auto _ : state) {
        auto* pDocument = new CRaidOuvert;
        if (!pDocument->OnOpenDocument(QString::fromStdString(strChemin)))
            state.SkipWithError("open failed");
        auto pVue = MontreVue(pDocument);
        state.PauseTiming();
        pVue.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(strChemin);
}

void BM_TextesLitteraux(benchmark::State& state)
{
    CSentolyDoc doc;
    RemplitRaid(doc, static_cast<int>(state.range(0)));
    std::vector<int32_t> tabCodes;
    for (int j = 0; j < doc.GetNbChamps(); ++j)
        tabCodes.push_back(doc.GetChamp(j)->m_nCode);
    for (auto _ : state) {
        CEvaluationLitterale ref(doc);
        size_t nOctets = 0;
        for (int i = 0; i < ref.GetNbLieux(); ++i)
            for (int32_t nCode : tabCodes)
                nOctets += ref.GetChampTexte(nCode, i, false).size();
        benchmark::DoNotOptimize(nOctets);
    }
}
} // namespace

BENCHMARK(BM_RafraichitGrille)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RafraichitGrilleSaisies)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RafraichitGrillePremierLieu)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OuvreRaid)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMillisecond);
// Seconds from 10,000 places, minutes at 100,000: measured up to 10,000.
BENCHMARK(BM_TextesLitteraux)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextesLitteraux)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (std::getenv("SENTOLY_BENCH_LENT"))
        benchmark::RegisterBenchmark("BM_TextesLitteraux", BM_TextesLitteraux)
            ->Arg(100000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
