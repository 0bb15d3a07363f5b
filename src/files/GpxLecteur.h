#pragma once
// The streaming GPX reader's parser state (one expat parser and what it has
// gathered), shared by the single-stream and the parallel reading.
#include "files/GpxLecture.h"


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

namespace gpx_lecture
{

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
// every point.
enum class ENombre { Absent, Valide, HorsLimites };
inline ENombre LitNombre(std::string_view str, double& f)
{
    str = SansBlancs(str);
    if (!str.empty() && str.front() == '+')
        str.remove_prefix(1);
    const auto res = std::from_chars(str.data(), str.data() + str.size(), f);
    if (res.ptr != str.data() + str.size() || str.empty())
        return ENombre::Absent;
    if (res.ec == std::errc::result_out_of_range)
        return ENombre::HorsLimites;
    if (res.ec != std::errc())
        return ENombre::Absent;
    return std::isfinite(f) ? ENombre::Valide : ENombre::HorsLimites;
}

inline bool LitReel(std::string_view str, double& f)
{
    return LitNombre(str, f) == ENombre::Valide;
}

// Blanks around a name dropped, line breaks and tabs inside made blanks.
inline std::string Nom(std::string_view strTexte)
{
    std::string str(SansBlancs(strTexte));
    std::replace_if(
        str.begin(), str.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return str;
}

// An element's name without its namespace prefix.
inline std::string_view Local(const XML_Char* szNom)
{
    std::string_view str = szNom;
    const size_t n = str.rfind(':');
    if (n != std::string_view::npos)
        str.remove_prefix(n + 1);
    return str;
}

inline const XML_Char* Attribut(const XML_Char** tabAttributs, std::string_view strNom)
{
    for (const XML_Char** p = tabAttributs; *p; p += 2)
        if (strNom == p[0])
            return p[1];
    return "";
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
inline int64_t JoursDepuis1970(int64_t a, int64_t m, int64_t j)
{
    a -= m <= 2;
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const int64_t aa = a - ere * 400;
    const int64_t jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const int64_t jde = aa * 365 + aa / 4 - aa / 100 + jda;
    return ere * 146097 + jde - 719468;
}

// n digits at p into nValeur; advances p. The text ends at pFin.
inline bool Chiffres(const char*& p, const char* pFin, int n, int& nValeur)
{
    nValeur = 0;
    for (int i = 0; i < n; ++i, ++p) {
        if (p == pFin || *p < '0' || *p > '9')
            return false;
        nValeur = nValeur * 10 + (*p - '0');
    }
    return true;
}

// The next character is c (and is consumed).
inline bool Lit(const char*& p, const char* pFin, char c)
{
    if (p == pFin || *p != c)
        return false;
    ++p;
    return true;
}

// The lat and lon attributes of a point, in range.
inline bool LitPosition(const XML_Char** tabAttributs, double& fLatitude, double& fLongitude)
{
    return LitReel(Attribut(tabAttributs, "lat"), fLatitude) &&
           LitReel(Attribut(tabAttributs, "lon"), fLongitude) && std::fabs(fLatitude) <= 90 &&
           std::fabs(fLongitude) <= 180;
}

// Windows-1252 for files that declare it (expat knows UTF-8, UTF-16,
// ISO-8859-1 and US-ASCII of its own).
inline int EncodageInconnu(void*, const XML_Char* szNom, XML_Encoding* pInfo)
{
    std::string str(szNom);
    std::transform(str.begin(), str.end(), str.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (str != "windows-1252" && str != "cp1252")
        return XML_STATUS_ERROR;
    static constexpr int tab80[32] = {0x20AC, -1,     0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, -1,     0x017D, -1,
                                      -1,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, -1,     0x017E, 0x0178};
    for (int i = 0; i < 256; ++i)
        pInfo->map[i] = i >= 0x80 && i < 0xA0 ? tab80[i - 0x80] : i;
    pInfo->data = nullptr;
    pInfo->convert = nullptr;
    pInfo->release = nullptr;
    return XML_STATUS_OK;
}

inline bool DateVersTemps(std::string_view strTexte, int64_t& nTemps);

// What the reader is inside of, level by level from the root.
enum class EElement : uint8_t {
    Autre, // anything the import does not read
    Racine,
    Trk,
    Rte,
    Wpt,
    Trkseg,
    Point, // a trkpt or a rtept
    Nom,   // the name of a trk, rte, wpt or point
    Ele,
    Temps,
    Symbole,
    Type,
};

// Reads a GPX file in blocks through expat: only the points and names the
// import needs are kept, never the document.
class CLecteur
{
  public:
    // A text longer than a raid file can hold is cut there; a number or a
    // date longer than this is no number.
    static constexpr size_t MAX_TEXTE = 65535;
    static constexpr size_t MAX_VALEUR = 256;
    // Nesting deeper than this is no GPX a program writes.
    static constexpr int MAX_PROFONDEUR = 256;
    // A single piece of markup (a start tag with its attributes, a comment)
    // longer than this is refused: expat holds a piece whole.
    static constexpr size_t MAX_JETON = size_t(8) << 20;
    static constexpr int TAILLE_BLOC = 1 << 16;
    static constexpr size_t POINTS_PAR_BLOC = 16384;

    explicit CLecteur(const std::string& strNom) : m_strFichier("Le fichier \"" + strNom + "\"")
    {
        m_pAnalyseur = XML_ParserCreate(nullptr);
        if (!m_pAnalyseur)
            return;
        XML_SetUserData(m_pAnalyseur, this);
        XML_SetElementHandler(m_pAnalyseur, &CLecteur::Debut, &CLecteur::Fin);
        XML_SetCdataSectionHandler(m_pAnalyseur, &CLecteur::DebutCdata, &CLecteur::FinCdata);
        XML_SetCommentHandler(m_pAnalyseur, &CLecteur::Commentaire);
        XML_SetProcessingInstructionHandler(m_pAnalyseur, &CLecteur::Instruction);
        // No entity is ever expanded: a file that declares one is refused,
        // and no external entity or DTD is read.
        XML_SetEntityDeclHandler(m_pAnalyseur, &CLecteur::Entite);
        XML_SetParamEntityParsing(m_pAnalyseur, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetUnknownEncodingHandler(m_pAnalyseur, &EncodageInconnu, nullptr);
    }
    ~CLecteur()
    {
        if (m_pAnalyseur)
            XML_ParserFree(m_pAnalyseur);
    }
    CLecteur(const CLecteur&) = delete;
    CLecteur& operator=(const CLecteur&) = delete;

    bool Pret() const { return m_pAnalyseur != nullptr; }

    // Bytes [nDebut, nFin) of the file as a slice: strAvant opens the
    // elements the slice starts inside of, strApres closes those the next
    // slice starts inside of (empty: the slice ends the file). False when
    // the slice does not parse on its own, or does not end where the next
    // begins: the file is then read as one stream.
    bool AnalyseMorceau(int fd, uint64_t nDebut, uint64_t nFin, const std::string& strAvant,
                        const std::string& strApres)
    {
        // Only the first slice sees the prolog: a DTD, or an encoding the
        // other slices would not read alike, keeps the file in one stream.
        XML_SetXmlDeclHandler(m_pAnalyseur, &CLecteur::Declaration);
        XML_SetStartDoctypeDeclHandler(m_pAnalyseur, &CLecteur::Doctype);
        if (!strAvant.empty() && XML_Parse(m_pAnalyseur, strAvant.data(), static_cast<int>(strAvant.size()),
                                           XML_FALSE) != XML_STATUS_OK)
            return false;
        m_nFourni += strAvant.size();
        while (nDebut < nFin) {
            void* pTampon = Tampon();
            if (!pTampon)
                return false;
            const ssize_t n = ::pread(fd, pTampon, std::min<uint64_t>(nFin - nDebut, TAILLE_BLOC),
                                      static_cast<off_t>(nDebut));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 || !Analyse(static_cast<int>(n), false))
                return false;
            nDebut += static_cast<uint64_t>(n);
        }
        if (strApres.empty())
            return Analyse(0, true) && m_strMessage.empty();

        return XML_Parse(m_pAnalyseur, strApres.data(), static_cast<int>(strApres.size()), XML_TRUE) ==
                   XML_STATUS_OK &&
               m_strMessage.empty();
    }

    // What the next slice read is added after what this one read.
    void Absorbe(CLecteur& suivant)
    {
        Joint(m_trk, suivant.m_trk);
        Joint(m_rte, suivant.m_rte);
        m_tabReperes.insert(m_tabReperes.end(), std::make_move_iterator(suivant.m_tabReperes.begin()),
                            std::make_move_iterator(suivant.m_tabReperes.end()));
    }

    // The next block: bytes read into a buffer of expat's (nLu of them).
    void* Tampon() { return XML_GetBuffer(m_pAnalyseur, TAILLE_BLOC); }
    // false once the file is refused (the message is set).
    bool Analyse(int nLu, bool bFin)
    {
        if (!m_strMessage.empty())
            return false;
        m_nFourni += static_cast<uint64_t>(nLu);
        if (XML_ParseBuffer(m_pAnalyseur, nLu, bFin) != XML_STATUS_OK)
            return Erreur(bFin);
        const XML_Index nPosition = XML_GetCurrentByteIndex(m_pAnalyseur);
        if (nPosition >= 0 && m_nFourni - static_cast<uint64_t>(nPosition) > MAX_JETON)
            return Refuse(" contient un \xC3\xA9l\xC3\xA9ment trop long pour \xC3\xAAtre lu (ligne " +
                          std::to_string(XML_GetCurrentLineNumber(m_pAnalyseur)) + ").");
        return true;
    }
    bool AnalyseTexte(const char* p, size_t n)
    {
        while (n > 0) {
            const size_t nBloc = std::min<size_t>(n, TAILLE_BLOC);
            void* pTampon = Tampon();
            if (!pTampon)
                return Refuse(" est trop gros pour la m\xC3\xA9moire disponible.");
            std::memcpy(pTampon, p, nBloc);
            if (!Analyse(static_cast<int>(nBloc), false))
                return false;
            p += nBloc;
            n -= nBloc;
        }
        return Analyse(0, true);
    }

    bool Termine(STraceGpx& trace, std::string& strMessage)
    {
        if (!m_strMessage.empty()) {
            strMessage = m_strMessage;
            return false;
        }
        SLecture& lecture = m_trk.m_nPoints == 0 ? m_rte : m_trk;
        if (lecture.m_nPoints == 0) {
            strMessage = m_strFichier + " ne contient aucun point de trace ni de route.";
            return false;
        }
        trace.m_bRoute = &lecture == &m_rte;
        trace.m_strNom = std::move(lecture.m_strNom);
        try {
            // Block after block into one array, each let go once copied: the
            // points are never held twice.
            trace.m_tabPoints.reserve(lecture.m_nPoints);
            for (std::vector<SPointGpx>& bloc : lecture.m_tabBlocs) {
                trace.m_tabPoints.insert(trace.m_tabPoints.end(), bloc.begin(), bloc.end());
                std::vector<SPointGpx>().swap(bloc);
            }
        } catch (const std::bad_alloc&) {
            trace = STraceGpx();
            strMessage = m_strFichier + " est trop gros pour la m\xC3\xA9moire disponible.";
            return false;
        }
        trace.m_tabReperes = std::move(m_tabReperes);
        trace.m_tabReperes.insert(trace.m_tabReperes.end(),
                                  std::make_move_iterator(lecture.m_tabNommes.begin()),
                                  std::make_move_iterator(lecture.m_tabNommes.end()));
        return true;
    }

    bool Refuse(const std::string& strSuite)
    {
        if (m_strMessage.empty())
            m_strMessage = m_strFichier + strSuite;
        if (m_pAnalyseur)
            XML_StopParser(m_pAnalyseur, XML_FALSE);
        return false;
    }

  private:
    static void XMLCALL Declaration(void* p, const XML_Char*, const XML_Char* szEncodage, int)
    {
        if (!szEncodage)
            return;
        std::string str(szEncodage);
        std::transform(str.begin(), str.end(), str.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (str != "utf-8" && str != "us-ascii")
            static_cast<CLecteur*>(p)->Refuse(" ");
    }
    static void XMLCALL Doctype(void* p, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        static_cast<CLecteur*>(p)->Refuse(" ");
    }

    struct SLecture;
    static void Joint(SLecture& lecture, SLecture& suite)
    {
        for (std::vector<SPointGpx>& bloc : suite.m_tabBlocs)
            lecture.m_tabBlocs.push_back(std::move(bloc));
        lecture.m_nPoints += suite.m_nPoints;
        lecture.m_tabNommes.insert(lecture.m_tabNommes.end(),
                                   std::make_move_iterator(suite.m_tabNommes.begin()),
                                   std::make_move_iterator(suite.m_tabNommes.end()));
        if (lecture.m_strNom.empty())
            lecture.m_strNom = std::move(suite.m_strNom);
    }

    struct SLecture {
        // The points in blocks of fixed size: no array is ever copied to grow.
        std::vector<std::vector<SPointGpx>> m_tabBlocs;
        size_t m_nPoints = 0;
        std::vector<SRepereGpx> m_tabNommes; // named points among them
        std::string m_strNom;
    };

    bool Erreur(bool bFin)
    {
        if (!m_strMessage.empty())
            return false;
        const XML_Error nErreur = XML_GetErrorCode(m_pAnalyseur);
        if (nErreur == XML_ERROR_NO_MEMORY)
            return Refuse(" est trop gros pour la m\xC3\xA9moire disponible.");
        // The end came with the document still open: the file stops early.
        if (bFin && m_bRacine &&
            (nErreur == XML_ERROR_NO_ELEMENTS || nErreur == XML_ERROR_UNCLOSED_TOKEN ||
             nErreur == XML_ERROR_PARTIAL_CHAR || nErreur == XML_ERROR_UNCLOSED_CDATA_SECTION))
            return Refuse(" est incomplet : il s'arr\xC3\xAAte avant la fin du document.");
        return Refuse(" n'est pas un document XML lisible (ligne " +
                      std::to_string(XML_GetCurrentLineNumber(m_pAnalyseur)) + ").");
    }

    EElement Courant() const
    {
        return m_nProfondeur > 0 && m_nProfondeur <= MAX_PROFONDEUR ? m_tabPile[size_t(m_nProfondeur - 1)]
                                                                    : EElement::Autre;
    }

    // The element a child of parent named szNom stands for.
    static EElement Genre(EElement parent, const XML_Char* szNom)
    {
        struct SEnfant {
            EElement m_parent;
            std::string_view m_strNom;
            EElement m_genre;
        };
        static constexpr SEnfant tab[] = {
            {EElement::Racine, "trk", EElement::Trk},    {EElement::Racine, "rte", EElement::Rte},
            {EElement::Racine, "wpt", EElement::Wpt},    {EElement::Trk, "name", EElement::Nom},
            {EElement::Trk, "trkseg", EElement::Trkseg}, {EElement::Rte, "name", EElement::Nom},
            {EElement::Rte, "rtept", EElement::Point},   {EElement::Trkseg, "trkpt", EElement::Point},
            {EElement::Wpt, "name", EElement::Nom},      {EElement::Wpt, "sym", EElement::Symbole},
            {EElement::Wpt, "type", EElement::Type},     {EElement::Point, "ele", EElement::Ele},
            {EElement::Point, "time", EElement::Temps},  {EElement::Point, "name", EElement::Nom},
        };
        if (parent == EElement::Autre)
            return EElement::Autre;
        const std::string_view strLocal = Local(szNom);
        for (const SEnfant& e : tab)
            if (e.m_parent == parent && strLocal == e.m_strNom)
                return e.m_genre;
        return EElement::Autre;
    }

    // The first text node directly inside the element read (as a DOM gives
    // it): a run of characters between two pieces of markup that is not all
    // white space, or a CDATA section.
    void FinDeRun()
    {
        if (m_bValeur || !m_bCollecte)
            return;
        if (m_bCdata || !SansBlancs(m_strRun).empty()) {
            m_bValeur = true;
        } else {
            m_strRun.clear();
            m_bTropLong = false;
        }
    }

    static void XMLCALL Debut(void* p, const XML_Char* szNom, const XML_Char** tabAttributs)
    {
        auto& l = *static_cast<CLecteur*>(p);
        l.FinDeRun();
        const EElement parent = l.m_nProfondeur == 0 ? EElement::Autre : l.Courant();
        EElement genre = EElement::Autre;
        if (l.m_nProfondeur == 0) {
            if (Local(szNom) != "gpx") {
                l.Refuse(" n'est pas un fichier GPX (\xC3\xA9l\xC3\xA9ment racine <" + std::string(szNom) +
                         ">).");
                return;
            }
            l.m_bRacine = true;
            genre = EElement::Racine;
        } else if (l.m_nProfondeur <= MAX_PROFONDEUR) {
            genre = Genre(parent, szNom);
        }
        if (++l.m_nProfondeur > MAX_PROFONDEUR * 64) {
            l.Refuse(" n'est pas un document XML lisible (ligne " +
                     std::to_string(XML_GetCurrentLineNumber(l.m_pAnalyseur)) + ").");
            return;
        }
        if (l.m_nProfondeur <= MAX_PROFONDEUR)
            l.m_tabPile[size_t(l.m_nProfondeur - 1)] = genre;
        switch (genre) {
        case EElement::Trk:
        case EElement::Rte:
            l.m_pParcours = genre == EElement::Trk ? &l.m_trk : &l.m_rte;
            break;
        case EElement::Point:
            l.m_point = SPointGpx();
            l.m_tabNomsPoint.clear();
            l.m_bPointValide = LitPosition(tabAttributs, l.m_point.m_fLatitude, l.m_point.m_fLongitude);
            break;
        case EElement::Wpt:
            l.m_repere = SRepereGpx();
            l.m_bRepereValide = LitPosition(tabAttributs, l.m_repere.m_fLatitude, l.m_repere.m_fLongitude);
            break;
        case EElement::Nom:
        case EElement::Ele:
        case EElement::Temps:
        case EElement::Symbole:
        case EElement::Type:
            l.m_bCollecte = true;
            l.m_bValeur = l.m_bCdata = l.m_bTropLong = false;
            l.m_nProfondeurTexte = l.m_nProfondeur;
            l.m_strRun.clear();
            // Character data is only reported inside the elements read.
            XML_SetCharacterDataHandler(l.m_pAnalyseur, &CLecteur::Texte);
            return;
        default:
            break;
        }
    }

    static void XMLCALL Fin(void* p, const XML_Char*)
    {
        auto& l = *static_cast<CLecteur*>(p);
        if (l.m_bCollecte && l.m_nProfondeur == l.m_nProfondeurTexte) {
            l.FinDeRun();
            l.m_bCollecte = false;
            XML_SetCharacterDataHandler(l.m_pAnalyseur, nullptr);
            l.FinTexte(l.Courant(), l.m_bValeur ? std::string_view(l.m_strRun) : std::string_view());
        } else {
            l.FinDeRun();
            const EElement genre = l.Courant();
            if (genre == EElement::Point)
                l.FinPoint();
            else if (genre == EElement::Wpt && l.m_bRepereValide && !l.m_repere.m_strNom.empty())
                l.m_tabReperes.push_back(std::move(l.m_repere));
        }
        --l.m_nProfondeur;
    }

    void FinTexte(EElement genre, std::string_view strTexte)
    {
        const EElement parent = m_nProfondeur >= 2 && m_nProfondeur - 1 <= MAX_PROFONDEUR
                                    ? m_tabPile[size_t(m_nProfondeur - 2)]
                                    : EElement::Autre;
        if (m_bTropLong && genre != EElement::Nom && genre != EElement::Symbole && genre != EElement::Type)
            strTexte = {};
        switch (genre) {
        case EElement::Nom:
            if (parent == EElement::Wpt) {
                m_repere.m_strNom = Nom(strTexte);
            } else if (parent == EElement::Point) {
                if (std::string str = Nom(strTexte); !str.empty())
                    m_tabNomsPoint.push_back(std::move(str));
            } else if (m_pParcours && m_pParcours->m_strNom.empty()) {
                m_pParcours->m_strNom = Nom(strTexte);
            }
            break;
        case EElement::Symbole:
            m_repere.m_strSymbole = Nom(strTexte);
            break;
        case EElement::Type:
            m_repere.m_strType = Nom(strTexte);
            break;
        case EElement::Ele: {
            const ENombre e = LitNombre(strTexte, m_point.m_fAltitude);
            m_point.m_bAltitude = e == ENombre::Valide;
            // Beyond what a raid can store (16 bits), the point is refused.
            if (e == ENombre::HorsLimites ||
                (e == ENombre::Valide && !(m_point.m_fAltitude > -32768.5 && m_point.m_fAltitude < 32767.5)))
                m_bPointValide = false;
            break;
        }
        case EElement::Temps:
            m_point.m_bTemps = DateVersTemps(strTexte, m_point.m_nTemps);
            break;
        default:
            break;
        }
    }

    void FinPoint()
    {
        if (!m_bPointValide || !m_pParcours)
            return;
        if (!m_point.m_bAltitude)
            m_point.m_fAltitude = 0;
        try {
            auto& tabBlocs = m_pParcours->m_tabBlocs;
            if (tabBlocs.empty() || tabBlocs.back().size() == POINTS_PAR_BLOC) {
                tabBlocs.emplace_back();
                tabBlocs.back().reserve(POINTS_PAR_BLOC);
            }
            tabBlocs.back().push_back(m_point);
            ++m_pParcours->m_nPoints;
            for (std::string& str : m_tabNomsPoint)
                m_pParcours->m_tabNommes.push_back(
                    {std::move(str), m_point.m_fLatitude, m_point.m_fLongitude, {}, {}});
        } catch (const std::bad_alloc&) {
            Refuse(" est trop gros pour la m\xC3\xA9moire disponible.");
        }
    }

    static void XMLCALL Texte(void* p, const XML_Char* s, int n)
    {
        auto& l = *static_cast<CLecteur*>(p);
        if (!l.m_bCollecte || l.m_bValeur || l.m_nProfondeur != l.m_nProfondeurTexte)
            return;
        const size_t nMax =
            l.Courant() == EElement::Ele || l.Courant() == EElement::Temps ? MAX_VALEUR : MAX_TEXTE;
        const size_t nPlace = nMax - std::min(nMax, l.m_strRun.size());
        if (static_cast<size_t>(n) > nPlace)
            l.m_bTropLong = true;
        l.m_strRun.append(s, std::min(static_cast<size_t>(n), nPlace));
    }
    static void XMLCALL DebutCdata(void* p)
    {
        auto& l = *static_cast<CLecteur*>(p);
        l.FinDeRun();
        l.m_bCdata = true;
    }
    static void XMLCALL FinCdata(void* p)
    {
        auto& l = *static_cast<CLecteur*>(p);
        if (l.m_bCollecte && !l.m_bValeur && l.m_nProfondeur == l.m_nProfondeurTexte)
            l.m_bValeur = true; // a CDATA section is a text node, white or not
        l.m_bCdata = false;
    }
    static void XMLCALL Commentaire(void* p, const XML_Char*) { static_cast<CLecteur*>(p)->FinDeRun(); }
    static void XMLCALL Instruction(void* p, const XML_Char*, const XML_Char*)
    {
        static_cast<CLecteur*>(p)->FinDeRun();
    }
    static void XMLCALL Entite(void* p, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                               const XML_Char*, const XML_Char*, const XML_Char*)
    {
        auto& l = *static_cast<CLecteur*>(p);
        l.Refuse(" d\xC3\xA9"
                 "clare des entit\xC3\xA9s XML, refus\xC3\xA9"
                 "es (ligne " +
                 std::to_string(XML_GetCurrentLineNumber(l.m_pAnalyseur)) + ").");
    }

    XML_Parser m_pAnalyseur = nullptr;
    std::string m_strFichier, m_strMessage;
    uint64_t m_nFourni = 0;
    int m_nProfondeur = 0;
    EElement m_tabPile[MAX_PROFONDEUR] = {};
    bool m_bRacine = false;

    SLecture m_trk, m_rte;
    SLecture* m_pParcours = nullptr;
    std::vector<SRepereGpx> m_tabReperes;
    SPointGpx m_point;
    bool m_bPointValide = false;
    std::vector<std::string> m_tabNomsPoint;
    SRepereGpx m_repere;
    bool m_bRepereValide = false;

    // The text of the element being read.
    bool m_bCollecte = false, m_bValeur = false, m_bCdata = false, m_bTropLong = false;
    int m_nProfondeurTexte = 0;
    std::string m_strRun;
};

inline bool DateVersTemps(std::string_view strTexte, int64_t& nTemps)
{
    const std::string_view str = SansBlancs(strTexte);
    const char* p = str.data();
    const char* const pFin = p + str.size();
    int a, m, j, h, mi, s;
    if (!Chiffres(p, pFin, 4, a) || !Lit(p, pFin, '-') || !Chiffres(p, pFin, 2, m) || !Lit(p, pFin, '-') ||
        !Chiffres(p, pFin, 2, j))
        return false;
    if (!Lit(p, pFin, 'T') && !Lit(p, pFin, 't') && !Lit(p, pFin, ' '))
        return false;
    if (!Chiffres(p, pFin, 2, h) || !Lit(p, pFin, ':') || !Chiffres(p, pFin, 2, mi) || !Lit(p, pFin, ':') ||
        !Chiffres(p, pFin, 2, s))
        return false;
    if (Lit(p, pFin, '.') || Lit(p, pFin, ',')) {
        if (p == pFin || *p < '0' || *p > '9')
            return false;
        while (p != pFin && *p >= '0' && *p <= '9')
            ++p;
    }
    int nDecalage = 0; // seconds east of UTC
    if (Lit(p, pFin, 'Z') || Lit(p, pFin, 'z')) {
    } else if (p != pFin && (*p == '+' || *p == '-')) {
        const int nSigne = *p++ == '-' ? -1 : 1;
        int hz, mz = 0;
        if (!Chiffres(p, pFin, 2, hz))
            return false;
        Lit(p, pFin, ':');
        if (p != pFin && !Chiffres(p, pFin, 2, mz))
            return false;
        if (hz > 23 || mz > 59)
            return false;
        nDecalage = nSigne * (hz * 3600 + mz * 60);
    }
    if (p != pFin || m < 1 || m > 12 || j < 1 || j > 31 || h > 24 || mi > 59 || s > 60 ||
        (h == 24 && (mi || s)))
        return false;
    nTemps = JoursDepuis1970(a, m, j) * 86400 + h * 3600 + mi * 60 + s - nDecalage;
    return true;
}
} // namespace gpx_lecture
