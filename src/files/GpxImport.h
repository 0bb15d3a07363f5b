#pragma once
// A recorded GPX track made into a raid, with the meaning of the altimeter-
// watch entry: the places kept are the first and the last point, each night
// (the last point of a local calendar day, or before a stop of 6 hours or
// more, left at the first point after it), each pause (the recording stays
// within 25 m of one spot, or stops, for at least the chosen minimum; a
// route, which is a plan and no recording, has no stops), the
// point nearest to each waypoint within 50 m, and the points a Douglas-Peucker
// simplification of altitude against cumulative distance keeps. Distances are
// geodesics on the WGS84 ellipsoid summed over every recorded point, except
// the wandering inside a pause. A waypoint whose symbol or type says lodging
// (Lodging, Hotel, Campground, Shelter, Hut) gives the place it names its
// lodging ("Hotel", "Tente", "Refuge").
#include "files/FuseauHoraire.h"
#include "files/GpxLecture.h"
#include "model/Lieu.h"
#include "model/Temps.h"

#include <cstdint>
#include <string>
#include <vector>

class CSentolyDoc;

inline constexpr int32_t GPX_TOLERANCE_MIN = 1; // m
inline constexpr int32_t GPX_TOLERANCE_MAX = 500;
inline constexpr int32_t GPX_TOLERANCE_DEFAUT = 10;
inline constexpr int32_t GPX_PAUSE_MIN = 1; // minutes
inline constexpr int32_t GPX_PAUSE_MAX = 600;
inline constexpr int32_t GPX_PAUSE_DEFAUT = 10;
inline constexpr double GPX_RAYON_PAUSE = 25;       // m
inline constexpr double GPX_RAYON_REPERE = 50;      // m
inline constexpr int64_t GPX_ARRET_NUIT = 6 * 3600; // s
// The means of travel offered, the default second.
inline constexpr const char* GPX_DEPLACEMENTS[] = {"Ski", "Marche", "Velo"};

// UTF-8.
inline constexpr const char* MSG_GPX_SANS_ALTITUDE =
    "La trace ne donne aucune altitude : toutes les altitudes sont à 0 m.";

struct SParametresGpx {
    int32_t m_nTolerance = GPX_TOLERANCE_DEFAUT; // m of altitude
    int32_t m_nPause = GPX_PAUSE_DEFAUT;         // minutes
    std::string m_strDeplacement = "Marche";     // Windows-1252
    CFuseauHoraire m_fuseau; // the zone of the recording's local days and times
};

struct SRaidGpx {
    std::vector<CLieu> m_tabLieux;
    bool m_bTemps = false; // the track has time stamps
    int64_t m_nDebut = 0;  // the first one, seconds since 1970 UTC
    bool m_bAltitudes = false;
};

struct SResultatGpx {
    bool m_bSucces = false;
    std::string m_strMessage;     // UTF-8: why the file was refused
    bool m_bSansAltitude = false; // no point has an altitude: all are 0
    std::string m_strNomTrace;    // UTF-8: the track's name, empty when it has none
};

class CGpxImport
{
  public:
    // The places of the track, each at the position of its arrival point
    // (or of the waypoint that names it). Times are local times of day in the
    // chosen zone, 0:00 everywhere when the track has none.
    static SRaidGpx Lieux(STraceGpx trace, const SParametresGpx& parametres);

    // Reads the file and appends its places to doc (an empty raid), sets
    // m_tDebut to the first time stamp and marks doc modified; notifies
    // nothing. A refused file leaves doc untouched.
    static SResultatGpx Importe(const std::string& strChemin, const SParametresGpx& parametres,
                                CSentolyDoc& doc);
    static void Ajoute(const SRaidGpx& raid, CSentolyDoc& doc);
};
