// The pace calibration on a dozen week-long recordings of the synthetic
// walker (tests/schedule/marcheur.py, one point every 10 s, about 2,500
// points an hour of walking): BM_CalibrationComplete reads, imports and fits
// them as sentoly-cli calibrate does; BM_CalibrationRecherche is the search
// alone on the imported days. There is no literal way to compare with: the
// full grid of the figures is about 3e14 timetables.
#include "schedule/Calibration.h"

#include "files/GpxImport.h"
#include "files/GpxLecture.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace
{

std::string s_strDossier; // removed at the end

const std::string& Dossier()
{
    if (s_strDossier.empty()) {
        setenv("TZ", "UTC", 1);
        tzset();
        s_strDossier =
            (std::filesystem::temp_directory_path() / ("bench-calibration-" + std::to_string(::getpid())))
                .string();
        const std::string strCommande = "python3 '" SENTOLY_SOURCE_DIR "/tests/schedule/marcheur.py' '" +
                                        s_strDossier + "' --treks 12 --days 7 --seed 7 --speed-factor 1.2";
        if (std::system(strCommande.c_str()) != 0)
            s_strDossier = "-";
    }
    return s_strDossier;
}

std::vector<std::string> Fichiers()
{
    std::vector<std::string> tab;
    for (int k = 1; k <= 12; ++k)
        tab.push_back(Dossier() + "/trek" + std::to_string(k) + ".gpx");
    return tab;
}

void BM_CalibrationComplete(benchmark::State& state)
{
    const std::vector<std::string> tab = Fichiers();
    for (auto _ : state) {
        SResultatCalibration res = Calibre(tab, tab, "Marche");
        if (!res.m_bSucces) {
            state.SkipWithError(res.m_strMessage.c_str());
            return;
        }
        state.counters["jours"] = double(res.m_tabJours.size());
        benchmark::DoNotOptimize(res);
    }
}

void BM_CalibrationRecherche(benchmark::State& state)
{
    CCalibration calibration;
    std::vector<int> tabEcartes;
    int f = 0;
    for (const std::string& str : Fichiers()) {
        STraceGpx trace;
        std::string strMessage;
        if (!CGpxLecture::LitFichier(str, trace, strMessage)) {
            state.SkipWithError(strMessage.c_str());
            return;
        }
        calibration.AjouteRaid(CGpxImport::Lieux(std::move(trace), SParametresGpx{}).m_tabLieux, f++,
                               tabEcartes);
    }
    for (auto _ : state) {
        SVitesses v = calibration.Ajuste();
        benchmark::DoNotOptimize(v);
    }
    state.counters["jours"] = double(calibration.GetNbJours());
}

} // namespace

BENCHMARK(BM_CalibrationComplete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalibrationRecherche)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!s_strDossier.empty() && s_strDossier != "-")
        std::filesystem::remove_all(s_strDossier);
    return 0;
}
