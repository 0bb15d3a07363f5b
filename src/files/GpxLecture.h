#pragma once
// Reader of GPX files (1.0 and 1.1, any namespace or prefix): the points of
// every track segment in file order, or of every route when the file has no
// track point, and the waypoints. Extensions are skipped. Texts are UTF-8.
// The file is parsed as a stream, a block at a time: memory follows the
// points kept, not the file. A point whose position is invalid, or whose
// altitude is not finite or beyond what a raid holds (16 bits), is skipped.
// Entities are never expanded: a file declaring one is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SPointGpx {
    double m_fLatitude = 0;  // degrees
    double m_fLongitude = 0; // degrees
    double m_fAltitude = 0;  // m; 0 when the file gives none
    int64_t m_nTemps = 0;    // seconds since 1970-01-01 UTC
    bool m_bAltitude = false;
    bool m_bTemps = false;
};

// A waypoint, or a named route or track point.
struct SRepereGpx {
    std::string m_strNom;
    double m_fLatitude = 0;
    double m_fLongitude = 0;
    std::string m_strSymbole; // a waypoint's <sym>
    std::string m_strType;    // a waypoint's <type>
};

struct STraceGpx {
    std::string m_strNom; // name of the first track (or route) that has one
    std::vector<SPointGpx> m_tabPoints;
    std::vector<SRepereGpx> m_tabReperes;
    bool m_bRoute = false; // the points come from routes
};

class CGpxLecture
{
  public:
    // Parses the bytes of a GPX file. strNom names the file in the messages.
    // On failure the message says why (UTF-8) and trace is left empty.
    static bool LitTampon(std::string tampon, const std::string& strNom, STraceGpx& trace,
                          std::string& strMessage);
    // Files of a few MB or more are parsed in slices on every core; what the
    // slices give together is exactly what one stream gives, and anything
    // unusual is read as one stream.
    static bool LitFichier(const std::string& strChemin, STraceGpx& trace, std::string& strMessage);
    // The file read as one stream.
    static bool LitFichierFlux(const std::string& strChemin, STraceGpx& trace, std::string& strMessage);
    // The file cut into at most nMorceaux slices whatever its size (1 or
    // less: as many as the machine has cores). *pbParallele tells whether the
    // slices were kept or the file was read again as one stream.
    static bool LitFichierParallele(const std::string& strChemin, int nMorceaux, STraceGpx& trace,
                                    std::string& strMessage, bool* pbParallele = nullptr);

    // "YYYY-MM-DDThh:mm:ss[.s...][Z|+hh:mm|-hh:mm|+hhmm]" (a blank may stand
    // for the T; no zone means UTC) to seconds since 1970 UTC, fractions
    // dropped. False for anything else.
    static bool LitDate(const char* sz, int64_t& nTemps);
};
