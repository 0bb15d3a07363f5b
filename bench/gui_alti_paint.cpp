// One paint of the altigraph (the whole profile drawn into a 1200 x 800
// image, data labels shown) on raids of 100, 1,000 and 10,000 places.
//   BM_DessineAltigraph        labels read from the raid's derived values
//   BM_DessineAltigraphLent    the same paint, each label value computed by
//                              walking back over the places as the literal
//                              definition does (one walk per value)
//   BM_DessineAltigraphTemps   against time instead of distance
#include "model/SentolyDoc.h"
#include "model/Temps.h"
#include "model/Texte.h"
#include "platform/Plateforme.h"
#include "views/SentolyDocument.h"
#include "views/SentolyViewAlti.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace
{
// A raid of n places: a stage every 8 places, every fourth place a secondary
// point, a coach now and then, climbs and descents, times on every place.
void RemplitRaid(CSentolyDoc& doc, int n)
{
    for (int i = 0; i < n; ++i) {
        CLieu* p = doc.AjouteLieu();
        p->m_strNom = "Lieu " + std::to_string(i + 1);
        p->m_nAltitude = 1000 + (i % 8) * 150 - (i % 3) * 40;
        p->m_bEtape = i % 8 == 0;
        p->m_nProfondeur = i % 4 == 3 ? 1 : 0;
        p->m_strCouchage = i % 16 == 0 ? "Refuge" : "Tente";
        p->m_strDeplacement = i % 11 == 5 ? "Car" : "Ski";
        p->m_fDistance = 2.5f;
        p->m_tsArrivee = CTimeSpan(8 * 3600 + (i % 8) * 3600);
        p->m_tsDepart = CTimeSpan(8 * 3600 + (i % 8) * 3600 + 600);
    }
}

// The legs of the span ending at b, latest first, as the stop code defines it.
template <class Fn> void Parcourt(const CSentolyDoc& doc, int b, int nArret, Fn fn)
{
    for (int i = b - 1; i >= 0; --i) {
        fn(i);
        if (i == nArret || nArret == ARRET_TRONCON || (nArret == ARRET_JOUR && doc.GetLieu(i)->m_bEtape))
            break;
    }
}

int32_t Denivele(const CSentolyDoc& doc, int i)
{
    const CLieu& a = *doc.GetLieu(i);
    return a.EstHorsTransport() ? doc.GetLieu(i + 1)->m_nAltitude - a.m_nAltitude : 0;
}

float Distance(const CSentolyDoc& doc, int b, int nArret)
{
    float f = 0.0f;
    Parcourt(doc, b, nArret, [&](int i) {
        if (doc.GetLieu(i)->EstHorsTransport())
            f += doc.GetLieu(i)->m_fDistance;
    });
    return f;
}

int32_t Somme(const CSentolyDoc& doc, int b, int nArret, bool bMontee)
{
    int32_t n = 0;
    Parcourt(doc, b, nArret, [&](int i) {
        const int32_t d = Denivele(doc, i);
        if (bMontee ? d > 0 : d < 0)
            n += d;
    });
    return n;
}

std::string Duree(const CSentolyDoc& doc, int b, int nArret)
{
    CTimeSpan ts;
    Parcourt(doc, b, nArret,
             [&](int j) { ts += doc.GetLieu(j + 1)->m_tsArrivee - doc.GetLieu(j)->m_tsDepart; });
    for (int i = b - 1; i >= 0 && i != nArret; --i) {
        const CLieu& l = *doc.GetLieu(i);
        if (l.m_bEtape) {
            if (nArret == ARRET_JOUR)
                break;
            continue;
        }
        ts += l.m_tsDepart - l.m_tsArrivee;
    }
    return TempsVersTexte(ts);
}

class CLectureLitterale : public CLectureDonneesAlti
{
  public:
    std::string TexteTroncon(CSentolyDoc& doc, int i, int k) const override
    {
        return Formate("%-5.1fkm  %dm %dm  %s", double(Distance(doc, i, k)), Somme(doc, i, k, true),
                       Somme(doc, i, k, false), Duree(doc, i, k).c_str());
    }
    std::string TexteJour(CSentolyDoc& doc, int i) const override
    {
        return Formate("%-5.1fkm  %dm %dm  %s", double(Distance(doc, i, ARRET_JOUR)),
                       Somme(doc, i, ARRET_JOUR, true), Somme(doc, i, ARRET_JOUR, false),
                       Duree(doc, i, ARRET_JOUR).c_str());
    }
};

void Dessine(benchmark::State& state, bool bLent, bool bDistance)
{
    auto* pDocument = new CSentolyDocument;
    CSentolyDoc& doc = pDocument->GetDoc();
    RemplitRaid(doc, static_cast<int>(state.range(0)));
    auto pVue = std::make_unique<CSentolyViewAlti>();
    pDocument->AddView(pVue.get());
    pVue->m_bEnDistance = bDistance;
    const CLectureLitterale lente;
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter dc(&image);
        pVue->Dessine(dc, image.size(), doc, bLent ? &lente : nullptr);
    }
    state.counters["places"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    pVue.reset(); // the document goes with its last view
}

void BM_DessineAltigraph(benchmark::State& state)
{
    Dessine(state, false, true);
}
void BM_DessineAltigraphLent(benchmark::State& state)
{
    Dessine(state, true, true);
}
void BM_DessineAltigraphTemps(benchmark::State& state)
{
    Dessine(state, false, false);
}
} // namespace

BENCHMARK(BM_DessineAltigraph)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineAltigraphLent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DessineAltigraphTemps)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
