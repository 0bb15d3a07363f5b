// One paint of the map window (1200 x 800, every tile in view already in
// memory) on raids of 10,000 and 1,000,000 places spread over the same
// 60 x 40 km, a stage every 50 places, a coach now and then.
//   BM_DessineCarteTout         the whole raid fitted in view
//   BM_DessineCarteZoom         zoomed in (zoom 15) on a part of it
//   BM_DessineCarteNotifiee     fitted, each paint after a notification (the
//                               raid projected again, its thinned levels remade)
//   BM_DessineCarte...Simple    the plain drawing of the same: every place
//                               projected again, every leg drawn through the
//                               painter one by one, in view or not
#include "RaidBanc.h"
#include "document/RaidOuvert.h"
#include "model/SentolyDoc.h"
#include "platform/Plateforme.h"
#include "views/SentolyViewCarte.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
const QSize TAILLE(1200, 800);

void Dessine(benchmark::State& state, bool bZoom, bool bRaccourcis, bool bNotifie = false)
{
    auto* pDocument = new CRaidOuvert;
    CSentolyDoc& doc = pDocument->GetDoc();
    const int n = static_cast<int>(state.range(0));
    RemplitRaid(doc, n, 50);
    for (int i = 0; i < n; ++i) {
        // A closed figure-of-eight path, the same for every size.
        const double t = 2 * M_PI * i / n;
        CLieu* p = doc.ModifieLieu(i);
        p->SetPosition(45.95 + 0.18 * std::sin(2 * t), 7.3 + 0.38 * std::sin(t));
        p->m_strCouchage = i % 100 == 0 ? "Refuge" : "Tente";
    }
    auto pVue = std::make_unique<CSentolyViewCarte>();
    pVue->resize(TAILLE);
    pDocument->AddView(pVue.get());
    pVue->SetFond({QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"), QStringLiteral("Tuiles de banc")});
    pVue->VoirTout();
    if (bZoom) {
        pVue->m_nZoom = 15;
        const CLieu& l = *doc.GetLieu(n / 3);
        const SMercator m = VersMercator(l.m_dLatitude, l.m_dLongitude);
        pVue->m_ptCentre = QPointF(m.x, m.y);
    }
    // The tiles of the view, in memory as after a first showing.
    const int z = pVue->m_nZoom;
    const double W = 256.0 * (1 << z);
    const int x0 = int(std::floor((pVue->m_ptCentre.x() - TAILLE.width() / 2.0 / W) * (1 << z)));
    const int x1 = int(std::floor((pVue->m_ptCentre.x() + TAILLE.width() / 2.0 / W) * (1 << z)));
    const int y0 = int(std::floor((pVue->m_ptCentre.y() - TAILLE.height() / 2.0 / W) * (1 << z)));
    const int y1 = int(std::floor((pVue->m_ptCentre.y() + TAILLE.height() / 2.0 / W) * (1 << z)));
    QImage tuile(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            tuile.fill(QColor(200 + (x * 7) % 50, 220 - (y * 5) % 40, 190));
            pVue->GetTuiles().Insere(z, x, y, tuile);
        }
    QImage image(TAILLE, QImage::Format_RGB32);
    {
        QPainter dc(&image); // the first paint projects the raid
        pVue->Dessine(dc, image.size(), doc);
    }
    for (auto _ : state) {
        if (bNotifie)
            pVue->OnUpdate(nullptr, 0);
        QPainter dc(&image);
        pVue->Dessine(dc, image.size(), doc, bRaccourcis);
    }
    if (pVue->GetTuiles().NbEnAttente() != 0)
        state.SkipWithError("a tile of the view was missing");
    state.counters["places"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
    pVue.reset(); // the document goes with its last view
}

void BM_DessineCarteTout(benchmark::State& state)
{
    Dessine(state, false, true);
}
void BM_DessineCarteToutSimple(benchmark::State& state)
{
    Dessine(state, false, false);
}
void BM_DessineCarteNotifiee(benchmark::State& state)
{
    Dessine(state, false, true, true);
}
void BM_DessineCarteZoom(benchmark::State& state)
{
    Dessine(state, true, true);
}
void BM_DessineCarteZoomSimple(benchmark::State& state)
{
    Dessine(state, true, false);
}
} // namespace

BENCHMARK(BM_DessineCarteTout)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineCarteToutSimple)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineCarteNotifiee)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineCarteZoom)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineCarteZoomSimple)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InitPlateforme();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
