// Large GPX files read in slices on every core, giving what one stream gives.
#include "files/GpxLecture.h"
#include "files/GpxLecteur.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <expat.h>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace gpx_lecture;

namespace
{

// Where a slice starts: a <trkpt> (inside gpx/trk/trkseg) or a <rtept>
// (inside gpx/rte) element, its names with the point's prefix.
struct SCoupure {
    // Offset of the element's '<' in the file. The default 0 serves the first slice, which starts
    // with the file itself.
    uint64_t m_nPosition = 0;
    // Keeps its colon: "gpx:" for <gpx:trkpt>, empty for a plain <trkpt>.
    std::string m_strPrefixe;
    bool m_bRoute = false;

    // Tags fed before a slice that starts in mid-file, so that its points have their parents.
    // Prefix "g:" on a track gives <g:gpx><g:trk><g:trkseg>.
    std::string Ouverture() const
    {
        const std::string& p = m_strPrefixe;
        return m_bRoute ? "<" + p + "gpx><" + p + "rte>" : "<" + p + "gpx><" + p + "trk><" + p + "trkseg>";
    }
    // Tags that close what is open just before this cut, innermost first. They end the preceding
    // slice, not the one starting here.
    std::string Fermeture() const
    {
        const std::string& p = m_strPrefixe;
        return m_bRoute ? "</" + p + "rte></" + p + "gpx>"
                        : "</" + p + "trkseg></" + p + "trk></" + p + "gpx>";
    }
};

bool CaractereNom(unsigned char c)
{
    // Bytes from 0x80 up count as name characters, so a multi-byte UTF-8 name is crossed whole
    // without being decoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':' || c >= 0x80;
}

// The first point element starting in [nDebut, nLimite) of the file.
bool CherchePoint(int fd, uint64_t nDebut, uint64_t nLimite, SCoupure& coupure)
{
    constexpr size_t TAILLE = 1 << 16;
    std::string tampon(TAILLE, '\0');
    uint64_t nPosition = nDebut;
    while (nPosition < nLimite) {
        // pread takes its own offset and leaves the descriptor's alone.
        const ssize_t nLu = ::pread(fd, tampon.data(), TAILLE, static_cast<off_t>(nPosition));
        if (nLu < 0 && errno == EINTR)
            continue;
        // An error or the end of the file only means no cut in this range, hence one slice fewer.
        if (nLu <= 0)
            return false;
        const char* const p = tampon.data();
        const size_t n = static_cast<size_t>(nLu);
        uint64_t nSuivant = nPosition + n;
        for (size_t j = 0; j < n; ++j) {
            const void* pChevron = std::memchr(p + j, '<', n - j);
            if (!pChevron)
                break;
            j = static_cast<size_t>(static_cast<const char*>(pChevron) - p);
            // A '<' at the limit belongs to the next range; taking it here could give two slices
            // the same start.
            if (nPosition + j >= nLimite)
                return false;
            size_t k = j + 1;
            while (k < n && CaractereNom(static_cast<unsigned char>(p[k])))
                ++k;
            // With "<trkpt" in the last 6 bytes of a full block, j is 65530 and the next read
            // starts there. When j is 0 the name fills the whole block, and going back would loop
            // forever, so the search moves on.
            if (k == n) {
                // The name runs past the block: read again from the '<'.
                if (j > 0 && nLu == static_cast<ssize_t>(TAILLE))
                    nSuivant = nPosition + j;
                break;
            }
            // In a closing tag the name is empty and c is '/', so it passes this test and is
            // turned down by the comparison of names below.
            const char c = p[k];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '/' && c != '>')
                continue;
            const std::string_view strNom(p + j + 1, k - j - 1);
            // For "gpx:trkpt" the local name is "trkpt", and the prefix kept is the first 9 - 5 =
            // 4 characters, "gpx:".
            const size_t nDeuxPoints = strNom.rfind(':');
            const std::string_view strLocal =
                nDeuxPoints == std::string_view::npos ? strNom : strNom.substr(nDeuxPoints + 1);
            if (strLocal != "trkpt" && strLocal != "rtept")
                continue;
            coupure.m_nPosition = nPosition + j;
            coupure.m_strPrefixe = std::string(strNom.substr(0, strNom.size() - strLocal.size()));
            coupure.m_bRoute = strLocal == "rtept";
            return true;
        }
        nPosition = nSuivant;
    }
    return false;
}

} // namespace

// Finds the cuts, parses each slice in a CLecteur of its own, then merges them into the first. The
// result is kept only when every slice succeeded; otherwise the whole file is read again by
// LitFichierFlux.
bool CGpxLecture::LitFichierParallele(const std::string& strChemin, int nMorceaux, STraceGpx& trace,
                                      std::string& strMessage, bool* pbParallele)
{
    if (pbParallele)
        *pbParallele = false;
    trace = STraceGpx();
    // hardware_concurrency may return 0 when the count is unknown. The maximum makes that 1, which
    // leads to the single stream below.
    if (nMorceaux <= 1)
        nMorceaux = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || nMorceaux == 1) {
        if (fd >= 0)
            ::close(fd);
        return LitFichierFlux(strChemin, trace, strMessage);
    }
    const auto nTaille = static_cast<uint64_t>(st.st_size);
    try {
        // Slice i starts at the first point element past i/n of the file.
        std::vector<SCoupure> tabCoupures(1);
        // For 1000 bytes and 4 slices the searches cover 250-500, 500-750 and 750-1000. A range
        // without a point adds no cut, and the slice before it simply grows. The last range ends
        // at nTaille, which takes in the remainder of the division.
        for (int i = 1; i < nMorceaux; ++i) {
            const uint64_t nCible =
                std::max(nTaille / uint64_t(nMorceaux) * uint64_t(i), tabCoupures.back().m_nPosition + 1);
            const uint64_t nLimite =
                i + 1 < nMorceaux ? nTaille / uint64_t(nMorceaux) * uint64_t(i + 1) : nTaille;
            SCoupure coupure;
            if (nCible < nLimite && CherchePoint(fd, nCible, nLimite, coupure))
                tabCoupures.push_back(std::move(coupure));
        }
        const size_t n = tabCoupures.size();
        // With no cut found there is only the first slice, and nothing to share out.
        if (n > 1) {
            // All readers exist before the first thread starts, so this vector does not change
            // while the threads use it.
            std::vector<std::unique_ptr<CLecteur>> tabLecteurs;
            for (size_t i = 0; i < n; ++i)
                tabLecteurs.push_back(std::make_unique<CLecteur>(strChemin));
            // One char per slice lets the threads write without a lock. A vector<bool> packs its
            // flags into shared words, and those writes would race.
            std::vector<char> tabReussi(n, 0);
            // A slice short of memory fails like any other: one stream then
            // says so.
            const auto morceau = [&](size_t i) noexcept {
                // An exception leaving this noexcept function would end the program, so a lack of
                // memory is turned into a failed slice.
                try {
                    // Slice i runs from its own cut to the next one. The first needs no opening
                    // tags and the last no closing tags, as the file supplies them.
                    CLecteur& l = *tabLecteurs[i];
                    tabReussi[i] =
                        l.Pret() &&
                        l.AnalyseMorceau(fd, tabCoupures[i].m_nPosition,
                                         i + 1 < n ? tabCoupures[i + 1].m_nPosition : nTaille,
                                         i == 0 ? std::string() : tabCoupures[i].Ouverture(),
                                         i + 1 < n ? tabCoupures[i + 1].Fermeture() : std::string());
                } catch (const std::bad_alloc&) {
                    tabReussi[i] = 0;
                }
            };
            std::vector<std::thread> tabFils;
            // Reserved before any thread runs: a growth failing later would leave the loop with
            // threads still to be joined.
            tabFils.reserve(n);
            // Slice 0 is for the calling thread. If 4 slices are wanted and the creation of thread
            // 2 fails, nLances stays at 2 and this thread does 0, 2 and 3.
            size_t nLances = 1;
            try {
                for (; nLances < n; ++nLances)
                    tabFils.emplace_back(morceau, nLances);
            } catch (const std::exception&) {
                // No thread to be had: what is not started is done here.
            }
            morceau(0);

            for (size_t i = nLances; i < n; ++i)
                morceau(i);
            // The joins must come before tabReussi is read and before fd is closed, since the
            // slices use both.
            for (std::thread& fil : tabFils)
                fil.join();
            if (std::all_of(tabReussi.begin(), tabReussi.end(), [](char c) { return c != 0; })) {
                // Ascending order keeps the points in file order. Each reader is freed as soon as
                // it is absorbed, which limits the peak of memory.
                for (size_t i = 1; i < n; ++i) {
                    tabLecteurs[0]->Absorbe(*tabLecteurs[i]);
                    tabLecteurs[i].reset();
                }
                ::close(fd);
                if (pbParallele)
                    *pbParallele = true;
                return tabLecteurs[0]->Termine(trace, strMessage);
            }
        }
    } catch (const std::bad_alloc&) {
        trace = STraceGpx();
    }
    ::close(fd);
    // Anything unusual, or a fault anywhere: one stream gives the message.
    return LitFichierFlux(strChemin, trace, strMessage);
}

