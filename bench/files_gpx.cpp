// Import of a GPS recording (sentoly-cli import-gpx without the save): a
// week at one point a second is 600,000 points and about 60 MB of GPX
// (position, altitude, time: some 100 bytes a point). The *Extensions
// benchmarks read the same points with a heart rate in each point's
// <extensions>, as some watches write (twice the bytes).
// Sizes: 10,000, 100,000 and 600,000 points. The counters give the file size
// and the process's peak resident memory after the run (a high-water mark:
// run one size alone, --benchmark_filter=.../600000, to read its own peak).
// BM_PausesGeodesiques is the literal way of finding the pauses (every point
// tested against the pause's first with a geodesic), for comparison with the
// whole import. BM_ImporteGpx and BM_LitGpx read files of 4 MB or more in
// slices on every core; the *Flux benchmarks read the same file in one
// stream. The *Dom benchmarks run the reader this one replaced (a DOM
// of the whole file), BM_ExpatVide expat alone with empty handlers on the
// same blocks; BM_*Blancs read a file of 2 GB of white space. 10,000,000
// points make a file of some 1.5 GB: run that size alone.
#include "GpxLectureDom.h"
#include "files/GpxImport.h"
#include "files/GpxLecture.h"
#include "model/SentolyDoc.h"

#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <expat.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// Days from 08:00 to 17:00 on the move (lunch from 12:00 to 13:00 in place),
// nights in place; the recording never stops. Points wander a few metres.
std::map<std::pair<int, bool>, std::string> s_tabFichiers; // removed at the end

std::string Enregistrement(int nPoints, bool bExtensions = false)
{
    std::string& strChemin = s_tabFichiers[{nPoints, bExtensions}];
    if (!strChemin.empty())
        return strChemin;
    strChemin = (std::filesystem::temp_directory_path() /
                 ("bench-gpx-" + std::to_string(::getpid()) + "-" + std::to_string(nPoints) +
                  (bExtensions ? "-ext" : "") + ".gpx"))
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
            "  <trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%.1f</ele><time>%04d-%02d-%02dT%02d:%02d:%02dZ</time>",
            lat + alea() * 4 / 111195.0, lon + alea() * 4 / 77000.0, ele, tm.tm_year + 1900, tm.tm_mon + 1,
            tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
        if (bExtensions)
            std::fprintf(f,
                         "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>%d</gpxtpx:hr>"
                         "</gpxtpx:TrackPointExtension></extensions>",
                         bMarche ? 120 : 70);
        std::fputs("</trkpt>\n", f);
    }
    std::fputs(" </trkseg></trk>\n</gpx>\n", f);
    std::fclose(f);
    return strChemin;
}

// The recording of a benchmark's arguments: points, with extensions or not.
std::string Fichier(const benchmark::State& state)
{
    return Enregistrement(int(state.range(0)), state.range(1) != 0);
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
    const std::string strChemin = Fichier(state);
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

using LitFichierFn = bool (*)(const std::string&, STraceGpx&, std::string&);

// The import through a given reader.
template <LitFichierFn Lit> void ImporteAvec(benchmark::State& state)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const std::string strChemin = Fichier(state);
    int nLieux = 0;
    for (auto _ : state) {
        STraceGpx trace;
        std::string strMessage;
        if (!Lit(strChemin, trace, strMessage))
            state.SkipWithError(strMessage.c_str());
        CSentolyDoc doc;
        CGpxImport::Ajoute(CGpxImport::Lieux(std::move(trace), SParametresGpx()), doc);
        nLieux = doc.GetNbLieux();
    }
    state.counters["peak_rss_MB"] = PicMemoireMo();
    state.counters["places"] = nLieux;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The reader in one stream (the import's reader cuts large files in slices).
void BM_ImporteGpxFlux(benchmark::State& state)
{
    ImporteAvec<&CGpxLecture::LitFichierFlux>(state);
}
// The former reader.
void BM_ImporteGpxDom(benchmark::State& state)
{
    ImporteAvec<&dom::LitFichier>(state);
}

// A reader alone: the file parsed into points.
template <LitFichierFn Lit> void LitAvec(benchmark::State& state)
{
    const std::string strChemin = Fichier(state);
    for (auto _ : state) {
        STraceGpx trace;
        std::string strMessage;
        benchmark::DoNotOptimize(Lit(strChemin, trace, strMessage));
    }
    state.counters["peak_rss_MB"] = PicMemoireMo();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_LitGpx(benchmark::State& state)
{
    LitAvec<&CGpxLecture::LitFichier>(state);
}
void BM_LitGpxFlux(benchmark::State& state)
{
    LitAvec<&CGpxLecture::LitFichierFlux>(state);
}
void BM_LitGpxDom(benchmark::State& state)
{
    LitAvec<&dom::LitFichier>(state);
}

// expat alone on the same file, in blocks of the same size, handlers empty.
void XMLCALL DebutVide(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL FinVide(void*, const XML_Char*) {}
void XMLCALL TexteVide(void*, const XML_Char*, int) {}

bool ParseExpat(const std::string& strChemin)
{
    XML_Parser analyseur = XML_ParserCreate(nullptr);
    XML_SetElementHandler(analyseur, DebutVide, FinVide);
    XML_SetCharacterDataHandler(analyseur, TexteVide);
    const int fd = ::open(strChemin.c_str(), O_RDONLY);
    bool bOk = fd >= 0;
    while (bOk) {
        void* p = XML_GetBuffer(analyseur, 1 << 16);
        const ssize_t n = ::read(fd, p, 1 << 16);
        bOk = n >= 0 && XML_ParseBuffer(analyseur, int(n), n == 0) == XML_STATUS_OK;
        if (n == 0)
            break;
    }
    if (fd >= 0)
        ::close(fd);
    XML_ParserFree(analyseur);
    return bOk;
}

void BM_ExpatVide(benchmark::State& state)
{
    const std::string strChemin = Fichier(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseExpat(strChemin));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// "<gpx>", 2 GB of blanks and line breaks, "</gpx>".
std::string s_strBlancs;
const std::string& FichierBlancs()
{
    if (!s_strBlancs.empty())
        return s_strBlancs;
    s_strBlancs =
        (std::filesystem::temp_directory_path() / ("bench-gpx-blancs-" + std::to_string(::getpid()) + ".gpx"))
            .string();
    FILE* f = std::fopen(s_strBlancs.c_str(), "w");
    std::fputs("<?xml version=\"1.0\"?>\n<gpx>", f);
    std::string strBloc(1 << 20, ' ');
    for (size_t i = 0; i < strBloc.size(); i += 80)
        strBloc[i] = '\n';
    for (int i = 0; i < 2048; ++i)
        std::fwrite(strBloc.data(), 1, strBloc.size(), f);
    std::fputs("</gpx>\n", f);
    std::fclose(f);
    return s_strBlancs;
}

template <bool (*Lit)(const std::string&, STraceGpx&, std::string&)> void BM_Blancs(benchmark::State& state)
{
    const std::string& strChemin = FichierBlancs();
    for (auto _ : state) {
        STraceGpx trace;
        std::string strMessage;
        benchmark::DoNotOptimize(Lit(strChemin, trace, strMessage));
    }
    state.counters["peak_rss_MB"] = PicMemoireMo();
}
void BM_LitBlancs(benchmark::State& state)
{
    BM_Blancs<&CGpxLecture::LitFichier>(state);
}
void BM_LitBlancsDom(benchmark::State& state)
{
    BM_Blancs<&dom::LitFichier>(state);
}

// The pauses found the literal way: from each point, every following point
// tested with a geodesic until one is farther than 25 m.
void BM_PausesGeodesiques(benchmark::State& state)
{
    const std::string strChemin = Fichier(state);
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

// Every size plain, and the week with extensions.
void Tailles(benchmark::internal::Benchmark* b, bool bDixMillions)
{
    b->ArgNames({"points", "ext"});
    for (int n : {10000, 100000, 600000})
        b->Args({n, 0});
    b->Args({600000, 1});
    if (bDixMillions)
        b->Args({10000000, 0});
    b->Unit(benchmark::kMillisecond);
}
void AvecDixMillions(benchmark::internal::Benchmark* b)
{
    Tailles(b, true);
}
void SansDixMillions(benchmark::internal::Benchmark* b)
{
    Tailles(b, false);
}

BENCHMARK(BM_ImporteGpx)->Apply(AvecDixMillions);
BENCHMARK(BM_ImporteGpxFlux)->Apply(AvecDixMillions);
BENCHMARK(BM_ImporteGpxDom)->Apply(AvecDixMillions);
BENCHMARK(BM_LitGpx)->Apply(SansDixMillions);
BENCHMARK(BM_LitGpxFlux)->Apply(SansDixMillions);
BENCHMARK(BM_LitGpxDom)->Apply(SansDixMillions);
BENCHMARK(BM_ExpatVide)->Apply(SansDixMillions);
BENCHMARK(BM_LitBlancs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitBlancsDom)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PausesGeodesiques)->Apply(SansDixMillions);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [n, strChemin] : s_tabFichiers)
        std::filesystem::remove(strChemin);
    if (!s_strBlancs.empty())
        std::filesystem::remove(s_strBlancs);
    return 0;
}
