// One refresh of the data grid view (every cell rebuilt from the document,
// one repaint request) on raids of 100, 1,000 and 10,000 places.
//   bench_gui_grid_refresh                 Randonnée layout (its "since the
//                                          start" columns walk back over the raid)
//   .../typed columns only                 the grid's own cost, derived values aside
#include "model/SentolyDoc.h"
#include "views/SentolyDocument.h"
#include "views/SentolyViewGrid.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace
{
// A raid of n places: a stage every 8 places, climbs and descents, times on every place.
void RemplitRaid(CSentolyDoc& doc, int n)
{
    for (int i = 0; i < n; ++i) {
        CLieu* p = doc.AjouteLieu();
        p->m_strNom = "Lieu " + std::to_string(i + 1);
        p->m_nAltitude = 1000 + (i % 8) * 150 - (i % 3) * 40;
        p->m_bEtape = i % 8 == 0;
        p->m_nProfondeur = i % 4 == 3 ? 1 : 0;
        p->m_strDeplacement = i % 11 == 5 ? "Car" : "Ski";
        p->m_fDistance = 2.5f;
        p->m_tsArrivee = CTimeSpan(8 * 3600 + (i % 8) * 3600);
        p->m_tsDepart = CTimeSpan(8 * 3600 + (i % 8) * 3600 + 600);
    }
}

void Rafraichit(benchmark::State& state, bool bSaisiesSeules)
{
    auto* pDocument = new CSentolyDocument;
    CSentolyDoc& doc = pDocument->GetDoc();
    RemplitRaid(doc, static_cast<int>(state.range(0)));
    if (bSaisiesSeules) {
        doc.m_tabChamps.Vide();
        for (int nCode : {2, 1, 17, 3, 4, 18, 12, 13, 15, 30})
            doc.m_tabChamps.AjouteCopie(*doc.m_tabCatalogue.TrouveCode(nCode));
    }
    auto pVue = std::make_unique<CSentolyViewGrid>();
    pDocument->AddView(pVue.get());
    pVue->resize(1200, 800);
    pVue->OnInitialUpdate();
    for (auto _ : state)
        pVue->OnUpdate(nullptr, 0);
    state.counters["cells"] = benchmark::Counter(double(state.range(0)) * doc.GetNbChamps(),
                                                 benchmark::Counter::kIsIterationInvariantRate);
    pVue.reset(); // the document goes with its last view
}

void BM_RafraichitGrille(benchmark::State& state)
{
    Rafraichit(state, false);
}
void BM_RafraichitGrilleSaisies(benchmark::State& state)
{
    Rafraichit(state, true);
}
} // namespace

BENCHMARK(BM_RafraichitGrille)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RafraichitGrilleSaisies)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
