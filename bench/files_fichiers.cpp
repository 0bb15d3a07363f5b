// Cost of the work of `sentoly-cli fields` (all 42 fields of every place), of
// the real `sentoly-cli fields` and `dump`, and of loading and saving .sen
// files, for raids of 100 to 100,000 places (`fields` up to 1,000,000).
//   BM_Fields / BM_FieldsLitteral    the document's snapshot against the plain
//                                    walk-back evaluation, same raids, same run
//   BM_CliFields / BM_CliDump        the program on a file, output to /dev/null
//   BM_CliFieldsReference / ...Dump  the same with the program named by
//                                    SENTOLY_CLI_REFERENCE (an earlier build), if set
// The plain evaluation and the reference program at 100,000 places take half
// an hour: they run only when SENTOLY_BENCH_LENT is set.
#include "../tests/support/EvaluationLitterale.h"
#include "base/Cp1252.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace
{

// A raid of n places: days of eight places, a transport leg now and then,
// times on every place.
void Remplit(CSentolyDoc& doc, int n)
{
    for (int i = 0; i < n; ++i) {
        CLieu& l = *doc.AjouteLieuLu();
        l.m_strNom = "Lieu n\xB0" + std::to_string(i + 1);
        l.m_bEtape = i % 8 == 0 ? 1 : 0;
        l.m_nProfondeur = i % 5 == 3 ? 1 : 0;
        l.m_strDeplacement = i % 13 == 7 ? "Benne" : "Ski";
        l.m_strCouchage = "Ref Gard\xE9";
        l.m_nAltitude = 1500 + (i * 137) % 1900;
        l.m_fDistance = 0.5f + static_cast<float>(i % 7) * 0.7f;
        const int nHeure = 8 + i % 8;
        l.m_tsArrivee = CTimeSpan(nHeure * 3600);
        l.m_tsDepart = CTimeSpan(l.m_bEtape ? 7 * 3600 : nHeure * 3600 + 600);
        l.m_strLeader = "Martine";
        l.m_strCommentaire = i % 3 == 0 ? "Vue sur le glacier" : "";
    }
}

// Every field of every place, as `fields` writes them, from a fresh copy of the
// places each time (what a load gives the command).
template <class Evaluation> void Fields(benchmark::State& state)
{
    CSentolyDoc doc;
    Remplit(doc, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        doc.ModifieTabLieux();
        Evaluation eval(doc);
        state.ResumeTiming();
        size_t nOctets = 0;
        std::string strLigne;
        for (int i = 0; i < doc.GetNbLieux(); ++i) {
            strLigne.clear();
            for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode) {
                strLigne += eval.Get().GetChampTexte(nCode, i, false);
                strLigne += '\t';
            }
            nOctets += Cp1252VersUtf8(strLigne).size();
        }
        benchmark::DoNotOptimize(nOctets);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct SDocument {
    explicit SDocument(CSentolyDoc& doc) : m_doc(doc) {}
    CSentolyDoc& Get() { return m_doc; }
    CSentolyDoc& m_doc;
};
struct SLitterale {
    explicit SLitterale(CSentolyDoc& doc) : m_eval(doc) {}
    CEvaluationLitterale& Get() { return m_eval; }
    CEvaluationLitterale m_eval;
};

void BM_Fields(benchmark::State& state)
{
    Fields<SDocument>(state);
}
void BM_FieldsLitteral(benchmark::State& state)
{
    Fields<SLitterale>(state);
}

// The program itself on a saved raid, output thrown away.
void Commande(benchmark::State& state, const char* szCommande, const char* szProgramme = SENTOLY_CLI)
{
    CSentolyDoc doc;
    Remplit(doc, static_cast<int>(state.range(0)));
    const std::string strChemin =
        (std::filesystem::temp_directory_path() / ("bench-cli-" + std::to_string(::getpid()) + ".sen"))
            .string();
    CFichierRaid::Sauve(strChemin, doc);
    const std::string strLigne =
        std::string("'") + szProgramme + "' " + szCommande + " '" + strChemin + "' >/dev/null";
    for (auto _ : state)
        if (std::system(strLigne.c_str()) != 0)
            state.SkipWithError("sentoly-cli failed");
    std::filesystem::remove(strChemin);
}

void BM_CliFields(benchmark::State& state)
{
    Commande(state, "fields");
}
void BM_CliDump(benchmark::State& state)
{
    Commande(state, "dump");
}
void Reference(benchmark::State& state, const char* szCommande)
{
    if (const char* szReference = std::getenv("SENTOLY_CLI_REFERENCE"))
        Commande(state, szCommande, szReference);
    else
        state.SkipWithError("SENTOLY_CLI_REFERENCE is not set");
}
void BM_CliFieldsReference(benchmark::State& state)
{
    Reference(state, "fields");
}
void BM_CliDumpReference(benchmark::State& state)
{
    Reference(state, "dump");
}

void BM_Charge(benchmark::State& state)
{
    CSentolyDoc doc;
    Remplit(doc, static_cast<int>(state.range(0)));
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    for (auto _ : state) {
        CSentolyDoc lu;
        benchmark::DoNotOptimize(CFichierRaid::ChargeMemoire(octets.data(), octets.size(), lu).m_bSucces);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(octets.size()));
}

// Loading from disk; second argument 1: the file read whole into memory
// first, as the reader once did, which the bounded-buffer reader must not
// cost more than.
void BM_ChargeFichier(benchmark::State& state)
{
    CSentolyDoc doc;
    Remplit(doc, static_cast<int>(state.range(0)));
    const bool bEntier = state.range(1) != 0;
    const std::string strChemin =
        (std::filesystem::temp_directory_path() / ("bench-charge-" + std::to_string(::getpid()) + ".sen"))
            .string();
    CFichierRaid::Sauve(strChemin, doc);
    for (auto _ : state) {
        CSentolyDoc lu;
        if (bEntier) {
            const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC);
            std::vector<unsigned char> octets;
            unsigned char tampon[65536];
            ssize_t n;
            while ((n = ::read(fd, tampon, sizeof tampon)) > 0)
                octets.insert(octets.end(), tampon, tampon + n);
            ::close(fd);
            benchmark::DoNotOptimize(CFichierRaid::ChargeMemoire(octets.data(), octets.size(), lu).m_bSucces);
        } else {
            benchmark::DoNotOptimize(CFichierRaid::Charge(strChemin, lu).m_bSucces);
        }
    }
    std::filesystem::remove(strChemin);
}

void BM_Sauve(benchmark::State& state)
{
    CSentolyDoc doc;
    Remplit(doc, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CFichierRaid::SauveOctets(doc));
}

// The atomic save to disk: temporary file, fsync, rename.
void BM_SauveFichier(benchmark::State& state)
{
    CSentolyDoc doc;
    Remplit(doc, static_cast<int>(state.range(0)));
    const std::string strChemin =
        (std::filesystem::temp_directory_path() / ("bench-sauve-" + std::to_string(::getpid()) + ".sen"))
            .string();
    for (auto _ : state)
        benchmark::DoNotOptimize(CFichierRaid::Sauve(strChemin, doc).m_bSucces);
    std::filesystem::remove(strChemin);
}

} // namespace

BENCHMARK(BM_Fields)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The plain evaluation takes seconds from 10,000 places and half an hour at 100,000.
BENCHMARK(BM_FieldsLitteral)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldsLitteral)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliFields)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliFields)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliFieldsReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliFieldsReference)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliDump)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliDumpReference)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliDumpReference)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Charge)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChargeFichier)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->ArgNames({"", "entier"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sauve)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SauveFichier)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (std::getenv("SENTOLY_BENCH_LENT")) {
        benchmark::RegisterBenchmark("BM_FieldsLitteral", BM_FieldsLitteral)
            ->Arg(100000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_CliFieldsReference", BM_CliFieldsReference)
            ->Arg(100000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
