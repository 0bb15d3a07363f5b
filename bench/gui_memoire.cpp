// Resident memory of the program with a raid open and its grid painted.
//   BM_MemoireOuvreRaid   the raid file is written by a child process, so that
//                         only what opening and showing keep is counted; the
//                         counter VmRSS_MB is read from /proc/self/status once
//                         the grid has painted
#include "MainQt.h"
#include "RaidBanc.h"
#include "VueGrilleBanc.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
double VmRssMo()
{
    std::ifstream f("/proc/self/status");
    std::string strLigne;
    while (std::getline(f, strLigne))
        if (strLigne.starts_with("VmRSS:"))
            return std::stod(strLigne.substr(6)) / 1024.0;
    return 0;
}

void BM_MemoireOuvreRaid(benchmark::State& state)
{
    const std::string strChemin =
        (std::filesystem::temp_directory_path() / ("bench-memoire-" + std::to_string(::getpid()) + ".sen"))
            .string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        CSentolyDoc modele;
        RemplitRaid(modele, static_cast<int>(state.range(0)));
        ::_exit(CFichierRaid::Sauve(strChemin, modele).m_bSucces ? 0 : 1);
    }
    int nStatut = 0;
    if (pid < 0 || ::waitpid(pid, &nStatut, 0) != pid || nStatut != 0) {
        state.SkipWithError("the raid file could not be written");
        return;
    }
    double dMo = 0;
    double dMoOuvert = 0;
    const double dMoAvant = VmRssMo();
    for (auto _ : state) {
        auto* pDocument = new CRaidOuvert;
        if (!pDocument->OnOpenDocument(QString::fromStdString(strChemin)))
            state.SkipWithError("open failed");
        dMoOuvert = VmRssMo();
        auto pVue = MontreVue(pDocument);
        dMo = VmRssMo();
    }
    state.counters["VmRSS_MB"] = dMo;
    state.counters["before_MB"] = dMoAvant;
    state.counters["opened_MB"] = dMoOuvert;
    std::filesystem::remove(strChemin);
}
} // namespace

BENCHMARK(BM_MemoireOuvreRaid)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return LanceBancsQt(argc, argv);
}
