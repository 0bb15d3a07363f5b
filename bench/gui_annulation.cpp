// Undo on raids of 1,000 to 100,000 places, in the data grid view.
//   BM_SaisieSansAnnulation     one typed altitude and the grid's repaint, the
//                               change recorded nowhere (the former way)
//   BM_SaisieAnnulable          the same recorded as an undo step
//   BM_SaisieInstantaneComplete the same with a copy of every place taken
//                               first (the literal way of keeping states)
//   BM_AnnuleSaisie             undoing one typed altitude and the repaint
//   BM_MilleSaisies             1,000 typed altitudes on different places:
//                               bytes the stack counts and heap the process
//                               grew by, against one copy of the raid per step
//   BM_LimiteTimetables         whole-raid time changes (a timetable) pushed
//                               past the 64 MB limit: time per step with the
//                               oldest dropped, bytes kept
//   BM_LimiteSaisies            typed values past a 1 MB limit, against no limit
//                               and against typing recorded nowhere (no view)
#include "MainQt.h"
#include "RaidBanc.h"
#include "document/RaidOuvert.h"
#include "platform/GridWidget.h"
#include "views/SentolyViewGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <memory>

namespace
{
// The index is a position among the document's current columns, found by scanning for field code
// 3, and the first match wins. With no such column the result is -1. Callers hand it straight to
// SetChampTexte, so the raid's layout must hold that field.
int ColonneAlti(CSentolyDoc& doc)
{
    for (int j = 0; j < doc.GetNbChamps(); ++j)
        if (doc.GetChamp(j)->m_nCode == 3)
            return j;
    return -1;
}

// A raid of n places in a shown grid view (the document goes with its view).
struct SRaidAffiche {
    explicit SRaidAffiche(int n) : m_pDocument(new CRaidOuvert)
    {
        // The places go in before the view is attached, so OnInitialUpdate already finds the whole
        // raid.
        RemplitRaid(m_pDocument->GetDoc(), n);
        m_pVue = std::make_unique<CSentolyViewGrid>();
        m_pDocument->AddView(m_pVue.get());
        m_pVue->resize(1200, 800);
        m_pVue->show();
        m_pVue->OnInitialUpdate();
        // show() leaves events pending in Qt's queue. Handling them here, then painting once,
        // keeps the first showing out of the measured loops.
        QApplication::processEvents();
        Repeint();
        m_nColonne = ColonneAlti(Doc());
    }
    CSentolyDoc& Doc() { return m_pDocument->GetDoc(); }
    // repaint() paints before it returns, whereas update() would only queue a paint that the timed
    // loop might never reach.
    void Repeint() { m_pVue->GetGrid()->viewport()->repaint(); }
    void Tape(int nLieu, int nAltitude)
    {
        // The range is half-open: nLieu to nLieu + 1 covers one place. The edit runs inside the
        // callback, so whatever it changes must lie within that range.
        m_pDocument->Modifie(QStringLiteral("la saisie de ALTI"), nLieu, nLieu + 1,
                             [&] { Doc().SetChampTexte(nLieu, m_nColonne, std::to_string(nAltitude)); });
    }

    // Not owned through this pointer: it must not be deleted here, and it dangles once m_pVue is
    // gone.
    CRaidOuvert* m_pDocument;
    std::unique_ptr<CSentolyViewGrid> m_pVue;
    int m_nColonne = -1;
};

// Allocated bytes as glibc counts them, so the difference of two readings gives a net growth.
// mallinfo2 has size_t fields where the older mallinfo has int ones, which wrap on large heaps.
size_t Tas()
{
    return mallinfo2().uordblks;
}

// Calls SetChampTexte directly instead of going through Tape, so Modifie never sees the edit. This
// is the base the two benchmarks below compare with.
void BM_SaisieSansAnnulation(benchmark::State& state)
{
    SRaidAffiche raid(int(state.range(0)));
    const int nLieu = int(state.range(0)) / 2;
    int nAltitude = 1000;
    for (auto _ : state) {
        // Alternates 1200, 1000, 1200 and so on, so that no iteration types the value the previous
        // one left.
        nAltitude = nAltitude == 1000 ? 1200 : 1000;
        raid.Doc().SetChampTexte(nLieu, raid.m_nColonne, std::to_string(nAltitude));
        raid.Repeint();
    }
}

void BM_SaisieAnnulable(benchmark::State& state)
{
    SRaidAffiche raid(int(state.range(0)));
    const int nLieu = int(state.range(0)) / 2;
    int nAltitude = 1000;
    for (auto _ : state) {
        nAltitude = nAltitude == 1000 ? 1200 : 1000;
        raid.Tape(nLieu, nAltitude);
        raid.Repeint();
    }
    // Mean over the steps still on the stack when the loop ends. The floor of 1 avoids dividing by
    // zero.
    state.counters["bytes_per_step"] = double(raid.m_pDocument->GetAnnulation().Octets()) /
                                       std::max(1, raid.m_pDocument->GetAnnulation().NbEtapes());
}

void BM_SaisieInstantaneComplete(benchmark::State& state)
{
    SRaidAffiche raid(int(state.range(0)));
    const int nLieu = int(state.range(0)) / 2;
    int nAltitude = 1000;
    for (auto _ : state) {
        nAltitude = nAltitude == 1000 ? 1200 : 1000;
        // The copy lives for one iteration, so its allocation, filling and release are all timed,
        // but copies do not pile up in memory.
        std::vector<CLieu> tabCopie;
        tabCopie.reserve(size_t(raid.Doc().GetNbLieux()));
        for (int i = 0; i < raid.Doc().GetNbLieux(); ++i)
            tabCopie.push_back(*raid.Doc().GetLieu(i));
        benchmark::DoNotOptimize(tabCopie.data());
        raid.Doc().SetChampTexte(nLieu, raid.m_nColonne, std::to_string(nAltitude));
        raid.Repeint();
    }
}

void BM_AnnuleSaisie(benchmark::State& state)
{
    SRaidAffiche raid(int(state.range(0)));
    const int nLieu = int(state.range(0)) / 2;
    CPileAnnulation& pile = raid.m_pDocument->GetAnnulation();
    int nAltitude = 1000;
    for (auto _ : state) {
        // The step to undo is typed and painted with the clock stopped. Only Annule and the
        // repaint that follows are measured, and each undo has a fresh step to take back.
        state.PauseTiming();
        nAltitude = nAltitude == 1000 ? 1200 : 1000;
        raid.Tape(nLieu, nAltitude);
        raid.Repeint();
        state.ResumeTiming();
        pile.Annule();
        raid.Repeint();
    }
}

// No view is attached, so there is no painting here and the document is deleted by hand. Only the
// 1,000 recorded edits are timed; filling, copying and counting happen with the clock stopped.
void BM_MilleSaisies(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* pDocument = new CRaidOuvert;
        RemplitRaid(pDocument->GetDoc(), n);
        CSentolyDoc& doc = pDocument->GetDoc();
        const int nColonne = ColonneAlti(doc);
        malloc_trim(0);
        const size_t nTasCopie = Tas();
        {
            std::vector<CLieu> tabCopie;
            tabCopie.reserve(size_t(n));
            for (int i = 0; i < n; ++i)
                tabCopie.push_back(*doc.GetLieu(i));
            // Must be read inside this block, while the copy is alive. The closing brace frees it,
            // so that nTasAvant starts without it.
            state.counters["literal_bytes_per_step"] = double(Tas() - nTasCopie);
        }
        malloc_trim(0);
        const size_t nTasAvant = Tas();
        state.ResumeTiming();
        for (int k = 0; k < 1000; ++k) {
            // Scatters the edits: with n = 100,000, k = 1 gives place 7919 and k = 13 gives
            // 102,947 % 100,000 = 2947. As 7919 shares no factor with that n, the 1,000 places are
            // all different.
            const int i = int((int64_t(k) * 7919) % n);
            pDocument->Modifie(QStringLiteral("la saisie de ALTI"), i, i + 1,
                               [&] { doc.SetChampTexte(i, nColonne, std::to_string(1234 + k)); });
        }
        state.PauseTiming();
        CPileAnnulation& pile = pDocument->GetAnnulation();
        state.counters["steps"] = pile.NbEtapes();
        state.counters["stack_bytes"] = double(pile.Octets());
        state.counters["heap_growth"] = double(Tas() - nTasAvant);
        // One full copy per step for 1,000 steps, over the real growth. For example, a copy of
        // 20,000,000 bytes against a growth of 2,000,000 gives 10,000.
        state.counters["ratio_literal"] =
            state.counters["literal_bytes_per_step"] * 1000.0 / std::max(1.0, double(Tas() - nTasAvant));
        delete pDocument;
        state.ResumeTiming();
    }
}

void BM_LimiteTimetables(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto* pDocument = new CRaidOuvert;
    CSentolyDoc& doc = pDocument->GetDoc();
    RemplitRaid(doc, n);
    int nDecalage = 0;
    for (auto _ : state) {
        ++nDecalage;
        pDocument->Modifie(QStringLiteral("le calcul de l'horaire"), 0, n, [&] {
            for (int i = 0; i < n; ++i) {
                CLieu* p = doc.ModifieLieu(i);
                // The offset grows by a minute per iteration, so each step changes both times of
                // every place. In the first step place 0 arrives at 28,860 s (08:01) and leaves
                // 300 s later.
                p->m_tsArrivee = CTimeSpan(8 * 3600 + nDecalage * 60 + i);
                p->m_tsDepart = CTimeSpan(8 * 3600 + nDecalage * 60 + i + 300);
            }
        });
    }
    CPileAnnulation& pile = pDocument->GetAnnulation();
    // Fewer steps than iterations run means that the oldest were dropped.
    state.counters["steps_kept"] = pile.NbEtapes();
    state.counters["stack_MB"] = double(pile.Octets()) / (1 << 20);
    state.counters["limit_MB"] = double(pile.Limite()) / (1 << 20);
    delete pDocument;
}

// range(1): 0 no limit, 1 a 1 MB limit, 2 not recorded.
void BM_LimiteSaisies(benchmark::State& state)
{
    const bool bLimite = state.range(1) == 1;
    const bool bNue = state.range(1) == 2;
    auto* pDocument = new CRaidOuvert;
    CSentolyDoc& doc = pDocument->GetDoc();
    const int n = int(state.range(0));
    RemplitRaid(doc, n);
    // Only the value 1 sets a limit here. With 0 the stack keeps the one it was built with.
    if (bLimite)
        pDocument->GetAnnulation().SetLimite(size_t(1) << 20);
    const int nColonne = ColonneAlti(doc);
    int k = 0;
    for (auto _ : state) {
        // k is raised first, so the first place is 7919. The 64-bit product stays exact beyond k =
        // 271,181, where an int would overflow.
        const int i = int((int64_t(++k) * 7919) % n);
        if (bNue) {
            doc.SetChampTexte(i, nColonne, std::to_string(1000 + k % 500));
            continue;
        }
        pDocument->Modifie(QStringLiteral("la saisie de ALTI"), i, i + 1,
                           [&] { doc.SetChampTexte(i, nColonne, std::to_string(1000 + k % 500)); });
    }
    state.counters["steps_kept"] = pDocument->GetAnnulation().NbEtapes();
    state.counters["stack_KB"] = double(pDocument->GetAnnulation().Octets()) / 1024;
    delete pDocument;
}
} // namespace

BENCHMARK(BM_SaisieSansAnnulation)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaisieAnnulable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaisieInstantaneComplete)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnuleSaisie)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MilleSaisies)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
// A fixed count makes steps_kept comparable with a known number of pushed steps, here 40.
BENCHMARK(BM_LimiteTimetables)->Arg(100000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimiteSaisies)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Iterations(50000)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return LanceBancsQt(argc, argv);
}
