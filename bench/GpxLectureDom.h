#pragma once
// The GPX reader as it was before the streaming one, kept for the benchmarks
// only: a pugixml DOM of the whole file in a huge-page arena, with pugixml's
// allocation hooks pointed at it.
#include "files/GpxLecture.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <pugixml.hpp>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dom
{

// Element names are compared without their namespace prefix.
inline std::string_view NomLocal(const pugi::xml_node& noeud)
{
    const std::string_view str = noeud.name();
    const size_t n = str.rfind(':');
    return n == std::string_view::npos ? str : str.substr(n + 1);
}

inline std::string_view SansBlancs(std::string_view str)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!str.empty() && blanc(str.front()))
        str.remove_prefix(1);
    while (!str.empty() && blanc(str.back()))
        str.remove_suffix(1);
    return str;
}

// A decimal of the file, XML white space (line breaks too) around it. Kept
// apart from Validation::LitNombre (typed values): it reads three numbers of
// every point, in 70 % of that one's time.
inline bool LitReel(const char* sz, double& f)
{
    std::string_view str = SansBlancs(sz);
    if (!str.empty() && str.front() == '+')
        str.remove_prefix(1);
    const auto res = std::from_chars(str.data(), str.data() + str.size(), f);
    return res.ec == std::errc() && res.ptr == str.data() + str.size() && std::isfinite(f);
}

// Blanks around a name dropped, line breaks and tabs inside made blanks.
inline std::string Nom(const pugi::xml_node& noeud)
{
    std::string str(SansBlancs(noeud.child_value()));
    std::replace_if(
        str.begin(), str.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return str;
}

struct SLecture {
    std::vector<SPointGpx> m_tabPoints;
    std::vector<SRepereGpx> m_tabNommes; // named points among them
    std::string m_strNom;
};

// A trkpt or rtept; one without a valid position is skipped.
inline void LitPoint(const pugi::xml_node& noeud, SLecture& lecture)
{
    SPointGpx point;
    if (!LitReel(noeud.attribute("lat").value(), point.m_fLatitude) ||
        !LitReel(noeud.attribute("lon").value(), point.m_fLongitude) || std::fabs(point.m_fLatitude) > 90 ||
        std::fabs(point.m_fLongitude) > 180)
        return;
    for (const pugi::xml_node& enfant : noeud.children()) {
        const std::string_view strNom = NomLocal(enfant);
        if (strNom == "ele")
            point.m_bAltitude = LitReel(enfant.child_value(), point.m_fAltitude);
        else if (strNom == "time")
            point.m_bTemps = CGpxLecture::LitDate(enfant.child_value(), point.m_nTemps);
        else if (strNom == "name")
            if (std::string str = Nom(enfant); !str.empty())
                lecture.m_tabNommes.push_back({std::move(str), point.m_fLatitude, point.m_fLongitude, {}, {}});
    }
    if (!point.m_bAltitude)
        point.m_fAltitude = 0;
    lecture.m_tabPoints.push_back(point);
}

// A trk (bRoute false: its trkseg/trkpt) or a rte (its rtept).
inline void LitParcours(const pugi::xml_node& noeud, bool bRoute, SLecture& lecture)
{
    for (const pugi::xml_node& enfant : noeud.children()) {
        const std::string_view strNom = NomLocal(enfant);
        if (strNom == "name") {
            if (lecture.m_strNom.empty())
                lecture.m_strNom = Nom(enfant);
        } else if (bRoute && strNom == "rtept") {
            LitPoint(enfant, lecture);
        } else if (!bRoute && strNom == "trkseg") {
            for (const pugi::xml_node& point : enfant.children())
                if (NomLocal(point) == "trkpt")
                    LitPoint(point, lecture);
        }
    }
}

inline int Ligne(const char* p, size_t nPosition)
{
    return 1 + static_cast<int>(std::count(p, p + nPosition, '\n'));
}

inline bool Refuse(std::string& strMessage, std::string str)
{
    strMessage = std::move(str);
    return false;
}

// The parser's memory while it reads a file: one span of address space taken
// at once and given to the kernel's huge pages, handed out in order and let go
// as a whole after the document. A week at one point a second makes some
// 300 MB of nodes in pugixml's 32 KB pages; on 4 KB pages the page faults cost
// about as much as the parse. What does not fit goes to malloc.
class CArene
{
  public:
    explicit CArene(size_t nTaille)
    {
        void* p = ::mmap(nullptr, nTaille, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED)
            return;
        ::madvise(p, nTaille, MADV_HUGEPAGE);
        m_pDebut = static_cast<char*>(p);
        m_nTaille = nTaille;
    }
    ~CArene()
    {
        if (m_pDebut)
            ::munmap(m_pDebut, m_nTaille);
    }
    CArene(const CArene&) = delete;
    CArene& operator=(const CArene&) = delete;

    void* Alloue(size_t n)
    {
        n = (n + 15) & ~size_t(15);
        if (!m_pDebut || n > m_nTaille - m_nPris)
            return nullptr;
        void* p = m_pDebut + m_nPris;
        m_nPris += n;
        return p;
    }
    bool Contient(const void* p) const
    {
        const auto n = reinterpret_cast<uintptr_t>(p), nDebut = reinterpret_cast<uintptr_t>(m_pDebut);
        return m_pDebut && n >= nDebut && n < nDebut + m_nTaille;
    }

  private:
    char* m_pDebut = nullptr;
    size_t m_nTaille = 0, m_nPris = 0;
};

inline thread_local CArene* s_pArene = nullptr; // while LitFichier reads

inline void* AlloueAnalyse(size_t n)
{
    if (s_pArene)
        if (void* p = s_pArene->Alloue(n))
            return p;
    return std::malloc(n);
}

inline void LibereAnalyse(void* p)
{
    if (!s_pArene || !s_pArene->Contient(p))
        std::free(p);
}

// pugixml's memory goes through the arena while there is one.
inline void BrancheArene()
{
    static const bool s_bBranche = [] {
        pugi::set_memory_management_functions(AlloueAnalyse, LibereAnalyse);
        return true;
    }();
    (void)s_bBranche;
}


inline bool LitEnPlace(char* pTampon, size_t nTaille, const std::string& strNom, STraceGpx& trace,
                       std::string& strMessage);

inline bool LitTampon(std::string tampon, const std::string& strNom, STraceGpx& trace,
                            std::string& strMessage)
{
    return LitEnPlace(tampon.data(), tampon.size(), strNom, trace, strMessage);
}

inline bool LitEnPlace(char* pTampon, size_t nTaille, const std::string& strNom, STraceGpx& trace,
                             std::string& strMessage)
{
    trace = STraceGpx();
    const std::string strFichier = "Le fichier \"" + strNom + "\"";
    pugi::xml_document document;
    const pugi::xml_parse_result res = document.load_buffer_inplace(
        pTampon, nTaille, pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_auto);
    if (!res) {
        // No tag ends after the error: the file stops in the middle of one,
        // or with elements left open. (The parser leaves the rest untouched.)
        const size_t nErreur = std::min(size_t(std::max<ptrdiff_t>(res.offset, 0)), nTaille);
        if (res.status != pugi::status_no_document_element &&
            std::find(pTampon + nErreur, pTampon + nTaille, '>') == pTampon + nTaille)
            return Refuse(strMessage, strFichier + " est incomplet : il s'arrête avant la fin du document.");
        return Refuse(strMessage, strFichier + " n'est pas un document XML lisible (ligne " +
                                      std::to_string(Ligne(pTampon, nErreur)) + ").");
    }
    const pugi::xml_node racine = document.document_element();
    if (NomLocal(racine) != "gpx")
        return Refuse(strMessage, strFichier + " n'est pas un fichier GPX (élément racine <" +
                                      std::string(racine.name()) + ">).");

    SLecture trk, rte;
    {
        // One allocation for the track points.
        size_t n = 0;
        for (const pugi::xml_node& noeud : racine.children())
            if (NomLocal(noeud) == "trk")
                for (const pugi::xml_node& segment : noeud.children())
                    for (pugi::xml_node point = segment.first_child(); point; point = point.next_sibling())
                        ++n;
        trk.m_tabPoints.reserve(n);
    }
    for (const pugi::xml_node& noeud : racine.children()) {
        const std::string_view strElement = NomLocal(noeud);
        if (strElement == "trk") {
            LitParcours(noeud, false, trk);
        } else if (strElement == "rte") {
            LitParcours(noeud, true, rte);
        } else if (strElement == "wpt") {
            SRepereGpx repere;
            if (!LitReel(noeud.attribute("lat").value(), repere.m_fLatitude) ||
                !LitReel(noeud.attribute("lon").value(), repere.m_fLongitude) ||
                std::fabs(repere.m_fLatitude) > 90 || std::fabs(repere.m_fLongitude) > 180)
                continue;
            for (const pugi::xml_node& enfant : noeud.children())
                if (NomLocal(enfant) == "name")
                    repere.m_strNom = Nom(enfant);
            if (!repere.m_strNom.empty())
                trace.m_tabReperes.push_back(std::move(repere));
        }
    }
    SLecture& lecture = trk.m_tabPoints.empty() ? rte : trk;
    if (lecture.m_tabPoints.empty())
        return Refuse(strMessage, strFichier + " ne contient aucun point de trace ni de route.");
    trace.m_bRoute = &lecture == &rte;
    trace.m_strNom = std::move(lecture.m_strNom);
    trace.m_tabPoints = std::move(lecture.m_tabPoints);
    trace.m_tabReperes.insert(trace.m_tabReperes.end(), std::make_move_iterator(lecture.m_tabNommes.begin()),
                              std::make_move_iterator(lecture.m_tabNommes.end()));
    return true;
}

inline bool LitFichier(const std::string& strChemin, STraceGpx& trace, std::string& strMessage)
{
    trace = STraceGpx();
    // O_NONBLOCK: a pipe must not wait for a writer; only regular files are read.
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    // The parser works in a buffer of the file's size taken from the arena;
    // the span reserved leaves room for the nodes (a GPX file's take some 2 to
    // 3 times its size). Only what is touched is memory.
    std::unique_ptr<CArene> pArene;
    std::unique_ptr<char[]> pSecours;
    char* pTampon = nullptr;
    size_t nLu = 0;
    bool bOk = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (bOk) {
        const size_t nTaille = static_cast<size_t>(st.st_size);
        pArene = std::make_unique<CArene>(nTaille / 16 * 128 + (size_t(8) << 20));
        pTampon = static_cast<char*>(pArene->Alloue(std::max<size_t>(nTaille, 1)));
        if (!pTampon) {
            pSecours.reset(new (std::nothrow) char[std::max<size_t>(nTaille, 1)]);
            pTampon = pSecours.get();
            bOk = pTampon != nullptr;
        }
        while (bOk && nLu < nTaille) {
            const ssize_t n = ::read(fd, pTampon + nLu, nTaille - nLu);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                bOk = n == 0;
                break;
            }
            nLu += static_cast<size_t>(n);
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (!bOk)
        return Refuse(strMessage, "Impossible de lire le fichier \"" + strChemin + "\".");
    BrancheArene();
    // Unset when the document is gone (also on an exception).
    struct SArene {
        explicit SArene(CArene* p) { s_pArene = p; }
        ~SArene() { s_pArene = nullptr; }
    } arene(pArene.get());
    return LitEnPlace(pTampon, nLu, strChemin, trace, strMessage);
}

} // namespace dom
