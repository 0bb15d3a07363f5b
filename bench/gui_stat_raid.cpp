// The statistics page and the raid view on raids of 100 to 1,000,000
// places (a stage every 8 places, Randonnée layout):
//   BM_StatistiquesPage        the page lines built from the raid's derived
//                              values (model only)
//   BM_StatistiquesLitterale   the same page from the plain walk-back
//                              evaluation, for the ratio
//   BM_StatistiquesVue         one notification of the statistics view: the page
//                              rebuilt into its list, then the list painted
//   BM_PeintRaid/N/0           one paint of a 1200 x 800 raid view at the top of
//                              the table, /N/1 at its end (only the rows in sight
//                              are drawn)
//   BM_PeintRaidTout           the same paint drawing every row of the table,
//                              the literal way, for comparison
#include "../tests/support/EvaluationLitterale.h"
#include "MainQt.h"
#include "model/SentolyDoc.h"
#include "model/Statistiques.h"
#include "platform/ListeTabulee.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewRaid.h"
#include "views/SentolyViewStat.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace
{
void RemplitRaid(CSentolyDoc& doc, int n)
{
    for (int i = 0; i < n; ++i) {
        CLieu* p = doc.AjouteLieuLu();
        p->m_strNom = "Lieu " + std::to_string(i + 1);
        p->m_nAltitude = 1000 + (i % 8) * 150 - (i % 3) * 40;
        p->m_bEtape = i % 8 == 0;
        p->m_strDeplacement = i % 11 == 5 ? "Car" : "Ski";
        p->m_strCouchage = i % 16 == 8 ? "Refuge" : "Tente";
        p->m_fDistance = 2.5f;
        p->m_tsArrivee = CTimeSpan(8 * 3600 + (i % 8) * 3600);
        p->m_tsDepart = CTimeSpan(8 * 3600 + (i % 8) * 3600 + 600);
    }
    // As counting the days left the raid the first time the page was shown.
    doc.AligneDepart();
    doc.MarqueEtapesExtremes();
}

void BM_StatistiquesPage(benchmark::State& state)
{
    CSentolyDoc doc;
    RemplitRaid(doc, int(state.range(0)));
    CStatistiques stats;
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.Construit(doc));
}

void BM_StatistiquesLitterale(benchmark::State& state)
{
    CSentolyDoc doc;
    RemplitRaid(doc, int(state.range(0)));
    CEvaluationLitterale ref(doc);
    CStatistiques stats;
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.ConstruitDepuis(ref));
}

void BM_StatistiquesVue(benchmark::State& state)
{
    auto* pDocument = new CRaidOuvert;
    RemplitRaid(pDocument->GetDoc(), int(state.range(0)));
    auto pVue = std::make_unique<CSentolyViewStat>();
    pDocument->AddView(pVue.get());
    pVue->resize(1200, 800);
    pVue->show();
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        pVue->OnUpdate(nullptr, 0);
        pVue->GetListe()->render(&image);
    }
    pVue.reset(); // the document goes with its last view
}

// A raid view of 1200 x 800 pixels scrolled to the top or to the end of the
// table; bTout draws every row.
void PeintRaid(benchmark::State& state, bool bTout)
{
    auto* pDocument = new CRaidOuvert;
    RemplitRaid(pDocument->GetDoc(), int(state.range(0)));
    auto pVue = std::make_unique<CSentolyViewRaid>();
    pDocument->AddView(pVue.get());
    QImage image(1200, 800, QImage::Format_RGB32);
    pVue->m_nEchelle = 1;
    pVue->m_nDecalageX = pVue->m_nDecalageY = 0;
    QSize etendue;
    {
        QPainter p(&image);
        etendue = pVue->DessineRaid(p, QRect(), false);
    }
    pVue->m_nDecalageY = state.range(1) ? std::max(0, etendue.height() + 20 - 800) : 0;
    const QRect visible = bTout ? QRect(0, -pVue->m_nDecalageY, 1200, etendue.height() + 20) : image.rect();
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        benchmark::DoNotOptimize(pVue->DessineRaid(p, visible, false));
    }
    state.counters["rows"] = double(etendue.height()) / 20;
    pVue.reset();
}

void BM_PeintRaid(benchmark::State& state)
{
    PeintRaid(state, false);
}
void BM_PeintRaidTout(benchmark::State& state)
{
    PeintRaid(state, true);
}
} // namespace

BENCHMARK(BM_StatistiquesPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatistiquesLitterale)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatistiquesVue)->RangeMultiplier(10)->Range(100, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeintRaid)
    ->ArgsProduct({{100, 1000, 10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeintRaidTout)->ArgsProduct({{100, 1000, 10000}, {1}})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return LanceBancsQt(argc, argv);
}
