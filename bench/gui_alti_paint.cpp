// One paint of the altigraph (the whole profile drawn into a 1200 x 800
// image, data labels shown) on raids of 100 to 1,000,000 places.
//   BM_DessineAltigraph        labels read from the document's derived values,
//                              per device column only what can show
//   BM_DessineAltigraphChaquePoint  the same paint drawing every place (the
//                              layout not reduced per column), for the ratio
//   BM_MiseEnPageAltigraph     the layout alone, as after a change of the raid
//                              (a paint at the same size and settings keeps it)
//   BM_DessineAltigraphLent    the same paint, each label value computed by
//                              walking back over the legs (the plain evaluation)
//   BM_DessineAltigraphTemps   against time instead of distance
//   ...JoursLongs              the same with a stage every 500 places only, so
//                              that the day labels walk back far
//   BM_DessineAltigraphSimple  the plain drawing (every label rendered in full
//                              through the painter), for what the shortcuts save
#include "../tests/support/EvaluationLitterale.h"
#include "RaidBanc.h"
#include "model/SentolyDoc.h"
#include "model/Texte.h"
#include "platform/Plateforme.h"
#include "document/RaidOuvert.h"
#include "views/MiseEnPageAlti.h"
#include "views/SentolyViewAlti.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace
{
// The label texts read the plain way: every value walks back over the legs.
class CLectureLitterale : public CLectureDonneesAlti
{
  public:
    explicit CLectureLitterale(const CSentolyDoc& doc) : m_lit(doc) {}
    std::string TexteTroncon(CSentolyDoc&, int i, int k) const override
    {
        return Formate("%skm  %dm %dm  %s", m_lit.GetDistanceCumuleeTexte(i, k).c_str(),
                       m_lit.SommeDenivele(i, k, true), m_lit.SommeDenivele(i, k, false),
                       m_lit.GetDureeTotaleTexte(i, k).c_str());
    }
    std::string TexteJour(CSentolyDoc&, int i) const override
    {
        return Formate("%skm  %sm %sm  %s", m_lit.GetChampTexte(10, i, false).c_str(),
                       m_lit.GetChampTexte(6, i, false).c_str(), m_lit.GetChampTexte(7, i, false).c_str(),
                       m_lit.GetDureeTotaleTexte(i, ARRET_JOUR).c_str());
    }

  private:
    mutable CEvaluationLitterale m_lit;
};

void Dessine(benchmark::State& state, bool bLent, bool bDistance, int nJour, bool bRaccourcis = true,
             bool bReduit = true)
{
    auto* pDocument = new CRaidOuvert;
    CSentolyDoc& doc = pDocument->GetDoc();
    RemplitRaid(doc, static_cast<int>(state.range(0)), nJour);
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        doc.ModifieLieu(i)->m_strCouchage = i % 16 == 0 ? "Refuge" : "Tente";
    auto pVue = std::make_unique<CSentolyViewAlti>();
    pDocument->AddView(pVue.get());
    pVue->m_bEnDistance = bDistance;
    QImage image(1200, 800, QImage::Format_RGB32);
    {
        QPainter dc(&image); // the first paint makes the document's first writes
        pVue->Dessine(dc, image.size(), doc);
    }
    const CLectureLitterale lente(doc);
    for (auto _ : state) {
        QPainter dc(&image);
        pVue->Dessine(dc, image.size(), doc, bLent ? &lente : nullptr, bRaccourcis, bReduit);
    }
    state.counters["places"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    pVue.reset(); // the document goes with its last view
}

void BM_DessineAltigraph(benchmark::State& state)
{
    Dessine(state, false, true, 8);
}
void BM_DessineAltigraphLent(benchmark::State& state)
{
    Dessine(state, true, true, 8);
}
void BM_DessineAltigraphTemps(benchmark::State& state)
{
    Dessine(state, false, false, 8);
}
void BM_DessineAltigraphJoursLongs(benchmark::State& state)
{
    Dessine(state, false, true, 500);
}
void BM_DessineAltigraphJoursLongsLent(benchmark::State& state)
{
    Dessine(state, true, true, 500);
}
void BM_DessineAltigraphSimple(benchmark::State& state)
{
    Dessine(state, false, true, 8, false);
}
void BM_DessineAltigraphChaquePoint(benchmark::State& state)
{
    Dessine(state, false, true, 8, true, false);
}
void BM_MiseEnPageAltigraph(benchmark::State& state)
{
    CSentolyDoc doc;
    RemplitRaid(doc, static_cast<int>(state.range(0)), 8);
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        doc.ModifieLieu(i)->m_strCouchage = i % 16 == 0 ? "Refuge" : "Tente";
    const SReglagesAlti reglages;
    benchmark::DoNotOptimize(MiseEnPageAlti(doc, QSize(1200, 800), reglages)); // derived values built
    for (auto _ : state)
        benchmark::DoNotOptimize(MiseEnPageAlti(doc, QSize(1200, 800), reglages));
}
// The sizes of the paint and layout benchmarks.
void JusquAuMillion(benchmark::internal::Benchmark* pBanc)
{
    for (const int n : {100, 1000, 10000, 100000, 1000000})
        pBanc->Arg(n);
    pBanc->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(BM_DessineAltigraph)->Apply(JusquAuMillion);
BENCHMARK(BM_DessineAltigraphChaquePoint)->Apply(JusquAuMillion);
BENCHMARK(BM_MiseEnPageAltigraph)->Apply(JusquAuMillion);
BENCHMARK(BM_DessineAltigraphLent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineAltigraphTemps)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineAltigraphJoursLongs)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineAltigraphJoursLongsLent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DessineAltigraphSimple)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InitPlateforme(); // the font substitutions of the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
