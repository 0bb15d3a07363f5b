// Import of a GPS recording (sentoly-cli import-gpx without the save): a
// week at one point a second is 600,000 points and about 100 MB of GPX.
// Sizes: 10,000, 100,000 and 600,000 points. The counters give the file size
// and the process's peak resident memory after the run (a high-water mark:
// run one size alone, --benchmark_filter=.../600000, to read its own peak).
// BM_PausesGeodesiques is the literal way of finding the pauses (every point
// tested against the pause's first with a geodesic), for comparison with the
// whole import.
#include "files/GpxImport.h"
#include "files/GpxLecture.h"
#include "model/SentolyDoc.h"

#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// Days from 08:00 to 17:00 on the move (lunch from 12:00 to 13:00 in place),
// nights in place; the recording never stops. Points wander a few metres.
std::map<int, std::string> s_tabFichiers; // removed at the end

std::string Enregistrement(int nPoints)
{
    std::string& strChemin = s_tabFichiers[nPoints];
    if (!strChemin.empty())
        return strChemin;
    strChemin = (std::filesystem::temp_directory_path() /
                 ("bench-gpx-" + std::to_string(::getpid()) + "-" + std::to_string(nPoints) + ".gpx"))
                    .string();
    FILE* f = std::fopen(strChemin.c_str(), "w");
    std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
               "xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:gpxtpx=\"urn:x\">\n"
               " <trk><name>Semaine</name><trkseg>\n",
               f);
    const int64_t nDebut = 1784008800; // 2026-07-14 06:00 UTC
    double lat = 45.9, lon = 6.87, cap = 0;
    unsigned nAlea = 12345;
    const auto alea = [&nAlea] {
        nAlea = nAlea * 1103515245u + 12345u;
        return double((nAlea >> 8) & 0xFFFF) / 65535.0 - 0.5;
    };
    for (int i = 0; i < nPoints; ++i) {
        const int64_t t = nDebut + i;
        const int nHeure = int((t + 2 * 3600) / 3600 % 24);
        const bool bMarche = nHeure >= 8 && nHeure < 17 && nHeure != 12;
        if (bMarche) {
            cap += alea() * 0.2;
            lat += 1.1 * std::cos(cap) / 111195.0;
            lon += 1.1 * std::sin(cap) / 77000.0;
        }
        const double ele = 1800 + 600 * std::sin(double(i) / 9000.0) + alea() * 2;
        time_t tt = static_cast<time_t>(t);
        std::tm tm{};
        gmtime_r(&tt, &tm);
        std::fprintf(
            f,
            "  <trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%.1f</ele><time>%04d-%02d-%02dT%02d:%02d:%02dZ</time>"
            "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>%d</gpxtpx:hr>"
            "</gpxtpx:TrackPointExtension></extensions></trkpt>\n",
            lat + alea() * 4 / 111195.0, lon + alea() * 4 / 77000.0, ele, tm.tm_year + 1900, tm.tm_mon + 1,
            tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, bMarche ? 120 : 70);
    }
    std::fputs(" </trkseg></trk>\n</gpx>\n", f);
    std::fclose(f);
    return strChemin;
}

double PicMemoireMo()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0; // kB on Linux
}

void BM_ImporteGpx(benchmark::State& state)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const std::string strChemin = Enregistrement(int(state.range(0)));
    int nLieux = 0;
    for (auto _ : state) {
        CSentolyDoc doc;
        const SResultatGpx res = CGpxImport::Importe(strChemin, SParametresGpx(), doc);
        if (!res.m_bSucces)
            state.SkipWithError(res.m_strMessage.c_str());
        nLieux = doc.GetNbLieux();
    }
    const double fMo = double(std::filesystem::file_size(strChemin)) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fMo;
    state.counters["peak_rss_MB"] = PicMemoireMo();
    state.counters["places"] = nLieux;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reader alone: the file parsed into points.
void BM_LitGpx(benchmark::State& state)
{
    const std::string strChemin = Enregistrement(int(state.range(0)));
    for (auto _ : state) {
        STraceGpx trace;
        std::string strMessage;
        benchmark::DoNotOptimize(CGpxLecture::LitFichier(strChemin, trace, strMessage));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The pauses found the literal way: from each point, every following point
// tested with a geodesic until one is farther than 25 m.
void BM_PausesGeodesiques(benchmark::State& state)
{
    const std::string strChemin = Enregistrement(int(state.range(0)));
    STraceGpx trace;
    std::string strMessage;
    CGpxLecture::LitFichier(strChemin, trace, strMessage);
    const std::vector<SPointGpx>& p = trace.m_tabPoints;
    const GeographicLib::Geodesic& geodesique = GeographicLib::Geodesic::WGS84();
    for (auto _ : state) {
        int nPauses = 0;
        for (size_t i = 0; i + 1 < p.size();) {
            size_t j = i + 1;
            double s = 0;
            while (j < p.size()) {
                geodesique.Inverse(p[i].m_fLatitude, p[i].m_fLongitude, p[j].m_fLatitude, p[j].m_fLongitude,
                                   s);
                if (s > GPX_RAYON_PAUSE)
                    break;
                ++j;
            }
            if (p[j - 1].m_nTemps - p[i].m_nTemps >= GPX_PAUSE_DEFAUT * 60) {
                ++nPauses;
                i = j;
            } else {
                ++i;
            }
        }
        benchmark::DoNotOptimize(nPauses);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ImporteGpx)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitGpx)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PausesGeodesiques)->Arg(10000)->Arg(100000)->Arg(600000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [n, strChemin] : s_tabFichiers)
        std::filesystem::remove(strChemin);
    return 0;
}
