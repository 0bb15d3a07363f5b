#include "files/GpxImport.h"

#include "base/Cp1252.h"
#include "model/SentolyDoc.h"

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <system_error>
#include <thread>

namespace
{

constexpr double RAYON_TERRE = 6371008.8; // m, mean radius: for the short-range tests only
constexpr double DEG = 3.14159265358979323846 / 180;

// Squared distance in m^2 of two nearby points (equirectangular), with the
// cosine of the first point's latitude given.
// Longitude difference b - a in -180 ... 180.
double EcartLongitude(double a, double b)
{
    double f = b - a;
    if (f > 180)
        f -= 360;
    else if (f < -180)
        f += 360;
    return f;
}

double Distance2(const SPointGpx& a, double fLatitude, double fLongitude, double fCosLat)
{
    const double x = EcartLongitude(a.m_fLongitude, fLongitude) * DEG * fCosLat * RAYON_TERRE;
    const double y = (fLatitude - a.m_fLatitude) * DEG * RAYON_TERRE;
    return x * x + y * y;
}

// Local calendar of the chosen time zone, one local day at a time cached for
// the machine's.
class CCalendrierLocal
{
  public:
    explicit CCalendrierLocal(const CFuseauHoraire& fuseau) : m_fuseau(fuseau) { tzset(); }

    // A number that changes with the local date.
    int64_t Jour(int64_t t)
    {
        if (m_fuseau.EstFixe())
            return JourFixe(t);
        if (t < m_nDebut || t >= m_nFin)
            Calcule(t);
        return m_nJour;
    }
    int32_t HeureDuJour(int64_t t) const
    {
        if (m_fuseau.EstFixe())
            return static_cast<int32_t>(t + m_fuseau.GetDecalage() - JourFixe(t) * 86400);
        std::tm tm{};
        const time_t tt = static_cast<time_t>(t);
        if (!localtime_r(&tt, &tm))
            return static_cast<int32_t>(((t % 86400) + 86400) % 86400);
        return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    }

  private:
    int64_t JourFixe(int64_t t) const
    {
        const int64_t nLocal = t + m_fuseau.GetDecalage();
        return nLocal >= 0 ? nLocal / 86400 : (nLocal - 86399) / 86400;
    }

    void Calcule(int64_t t)
    {
        std::tm tm{};
        const time_t tt = static_cast<time_t>(t);
        if (!localtime_r(&tt, &tm)) {
            m_nJour = t >= 0 ? t / 86400 : (t - 86399) / 86400;
            m_nDebut = m_nJour * 86400;
            m_nFin = m_nDebut + 86400;
            return;
        }
        m_nJour = (static_cast<int64_t>(tm.tm_year) + 1900) * 400 + tm.tm_yday;
        std::tm minuit = tm;
        minuit.tm_hour = minuit.tm_min = minuit.tm_sec = 0;
        minuit.tm_isdst = -1;
        std::tm lendemain = minuit;
        ++lendemain.tm_mday;
        const time_t nDebut = mktime(&minuit), nFin = mktime(&lendemain);
        m_nDebut = nDebut;
        m_nFin = nFin;
        if (nDebut == time_t(-1) || nFin == time_t(-1) || m_nDebut > t || m_nFin <= t) {
            m_nDebut = t; // no cache on a day the C library cannot bound
            m_nFin = t + 1;
        }
    }

    CFuseauHoraire m_fuseau;
    int64_t m_nDebut = 1, m_nFin = 0, m_nJour = 0;
};

// Points iA ... iD of the track standing for one place: arrival at iA,
// departure from iD.
struct SPlage {
    SPlage(int iA, int iD, bool bNuit = false) : m_iA(iA), m_iD(iD), m_bNuit(bNuit) {}
    int m_iA, m_iD;
    bool m_bNuit;
    // From the waypoint that names the place: its name (UTF-8), its position
    // and the lodging its symbol or type gives (Windows-1252).
    std::string m_strNom;
    double m_fDistanceNom = std::numeric_limits<double>::infinity();
    double m_fLatitudeNom = 0, m_fLongitudeNom = 0;
    std::string m_strCouchage;
};

// Missing times and altitudes taken from the previous point that has one
// (the first points from the first one that has one); false when none has.
template <class Present, class Valeur>
bool Complete(std::vector<SPointGpx>& tab, Present present, Valeur valeur)
{
    const auto premier = std::find_if(tab.begin(), tab.end(), present);
    if (premier == tab.end())
        return false;
    auto v = valeur(*premier);
    for (SPointGpx& p : tab) {
        if (present(p))
            v = valeur(p);
        else
            valeur(p) = v;
    }
    return true;
}

// Radius pauses [i, j] of points a ... b: every point within GPX_RAYON_PAUSE of
// point i for at least nMin seconds; the pause then goes on while the points
// stay within GPX_RAYON_PAUSE of the centre of those first ones (point i may
// be the last step of the arrival, metres short of where one sits). Times are
// taken as non-decreasing.
void PausesRayon(const std::vector<SPointGpx>& p, int a, int b, int64_t nMin, std::vector<SPlage>& tab)
{
    const double fR2 = GPX_RAYON_PAUSE * GPX_RAYON_PAUSE;
    int jm = a;
    for (int i = a; i < b;) {
        jm = std::max(jm, i + 1);
        while (jm <= b && p[size_t(jm)].m_nTemps - p[size_t(i)].m_nTemps < nMin)
            ++jm;
        if (jm > b)
            break;
        const SPointGpx& o = p[size_t(i)];
        const double fCos = std::cos(o.m_fLatitude * DEG);
        const auto proche = [&](int k) {
            return Distance2(o, p[size_t(k)].m_fLatitude, p[size_t(k)].m_fLongitude, fCos) <= fR2;
        };
        if (!proche(jm)) {
            ++i;
            continue;
        }
        int k = i + 1;
        while (k < jm && proche(k))
            ++k;
        if (k < jm) {
            ++i;
            continue;
        }
        SPointGpx centre = o;
        {
            double fLat = 0, fLon = 0;
            for (int q = i; q <= jm; ++q) {
                fLat += p[size_t(q)].m_fLatitude - o.m_fLatitude;
                fLon += EcartLongitude(o.m_fLongitude, p[size_t(q)].m_fLongitude);
            }
            centre.m_fLatitude += fLat / (jm - i + 1);
            centre.m_fLongitude += fLon / (jm - i + 1);
        }
        const double fCosCentre = std::cos(centre.m_fLatitude * DEG);
        int j = jm;
        while (j < b && Distance2(centre, p[size_t(j) + 1].m_fLatitude, p[size_t(j) + 1].m_fLongitude,
                                  fCosCentre) <= fR2)
            ++j;
        tab.emplace_back(i, j);
        i = j + 1;
    }
}

// Douglas-Peucker on (x, z) between lo and hi: marks the points farther than
// fTolerance in z from the chord.
void Simplifie(const std::vector<double>& x, const std::vector<SPointGpx>& p, int lo, int hi,
               double fTolerance, std::vector<int>& tabGardes)
{
    std::vector<std::pair<int, int>> pile{{lo, hi}};
    while (!pile.empty()) {
        const auto [a, b] = pile.back();
        pile.pop_back();
        if (b - a < 2)
            continue;
        const double x0 = x[size_t(a)], z0 = p[size_t(a)].m_fAltitude;
        const double dx = x[size_t(b)] - x0, dz = p[size_t(b)].m_fAltitude - z0;
        double fMax = -1;
        int kMax = -1;
        for (int k = a + 1; k < b; ++k) {
            // Along the distance; by index where the points do not move.
            const double f = dx > 0 ? (x[size_t(k)] - x0) / dx : double(k - a) / (b - a);
            const double e = std::fabs(p[size_t(k)].m_fAltitude - (z0 + f * dz));
            if (e > fMax) {
                fMax = e;
                kMax = k;
            }
        }
        if (kMax >= 0 && fMax > fTolerance) {
            tabGardes.push_back(kMax);
            pile.push_back({a, kMax});
            pile.push_back({kMax, b});
        }
    }
}

void Fusionne(std::vector<SPlage>& tab)
{
    // Stable: of two waypoints as near, the first in the file names the place.
    std::stable_sort(tab.begin(), tab.end(), [](const SPlage& a, const SPlage& b) {
        return a.m_iA != b.m_iA ? a.m_iA < b.m_iA : a.m_iD < b.m_iD;
    });
    std::vector<SPlage> res;
    for (SPlage& s : tab) {
        if (!res.empty() && s.m_iA <= res.back().m_iD) {
            SPlage& c = res.back();
            c.m_iD = std::max(c.m_iD, s.m_iD);
            c.m_bNuit = c.m_bNuit || s.m_bNuit;
            if (s.m_fDistanceNom < c.m_fDistanceNom) {
                c.m_strNom = std::move(s.m_strNom);
                c.m_fDistanceNom = s.m_fDistanceNom;
                c.m_fLatitudeNom = s.m_fLatitudeNom;
                c.m_fLongitudeNom = s.m_fLongitudeNom;
                c.m_strCouchage = std::move(s.m_strCouchage);
            }
        } else {
            res.push_back(std::move(s));
        }
    }
    tab = std::move(res);
}

std::string VersCp1252(const std::string& strUtf8)
{
    std::string str;
    Utf8VersCp1252(strUtf8, str); // '?' for what the raid file cannot hold
    return str;
}

// fn(debut, fin) over [0, n) in slices, on as many threads as the machine
// has cores (the calling one included); small counts stay on this thread.
template <class Fn>
void ParTranches(int n, const Fn& fn)
{
    constexpr int MIN_PAR_TRANCHE = 20000;
    const int nCoeurs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nTranches = std::clamp(n / MIN_PAR_TRANCHE, 1, std::min(nCoeurs, 16));
    std::vector<std::thread> tabFils;
    const auto Debut = [&](int i) { return static_cast<int>(int64_t(n) * i / nTranches); };
    try {
        for (int i = 1; i < nTranches; ++i)
            tabFils.emplace_back([&fn, a = Debut(i), b = Debut(i + 1)] { fn(a, b); });
    } catch (const std::system_error&) {
        // No thread to be had: what is not started is done here.
        for (int i = static_cast<int>(tabFils.size()) + 1; i < nTranches; ++i)
            fn(Debut(i), Debut(i + 1));
    }
    fn(0, Debut(1));
    for (std::thread& fil : tabFils)
        fil.join();
}

// The lodging a waypoint's symbol or type names (any case); "" for none. A
// kind of lodging wins over the generic "Lodging" (the usual symbol of a hut
// whose type says "Hut").
std::string Couchage(const SRepereGpx& r)
{
    static const struct {
        const char* szNom;
        const char* szCouchage;
    } s_tab[] = {{"hotel", "Hotel"}, {"campground", "Tente"}, {"shelter", "Refuge"}, {"hut", "Refuge"},
                 {"lodging", "Hotel"}};
    std::string tabTextes[2] = {r.m_strSymbole, r.m_strType};
    for (std::string& str : tabTextes)
        std::transform(str.begin(), str.end(), str.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (const auto& e : s_tab)
        for (const std::string& str : tabTextes)
            if (str == e.szNom)
                return e.szCouchage;
    return {};
}

int32_t Altitude(double f)
{
    return static_cast<int32_t>(std::lround(std::clamp(f, -1e6, 1e6)));
}

} // namespace

SRaidGpx CGpxImport::Lieux(STraceGpx trace, const SParametresGpx& parametres)
{
    SRaidGpx raid;
    std::vector<SPointGpx>& p = trace.m_tabPoints;
    const int n = static_cast<int>(p.size());
    if (n == 0)
        return raid;
    raid.m_bTemps = Complete(
        p, [](const SPointGpx& q) { return q.m_bTemps; },
        [](SPointGpx& q) -> int64_t& { return q.m_nTemps; });
    raid.m_bAltitudes = Complete(
        p, [](const SPointGpx& q) { return q.m_bAltitude; },
        [](SPointGpx& q) -> double& { return q.m_fAltitude; });
    raid.m_nDebut = raid.m_bTemps ? p[0].m_nTemps : 0;

    // Nights and pauses, day by day.
    std::vector<SPlage> tabPlages{SPlage(0, 0), SPlage(n - 1, n - 1)};
    std::vector<SPlage> tabRayon;
    if (raid.m_bTemps) {
        CCalendrierLocal calendrier(parametres.m_fuseau);
        const int64_t nMin = int64_t(std::max(parametres.m_nPause, GPX_PAUSE_MIN)) * 60;
        int a = 0;
        int64_t nJour = calendrier.Jour(p[0].m_nTemps);
        for (int k = 0; k < n; ++k) {
            const bool bFin = k == n - 1;
            int64_t nJourSuivant = nJour;
            bool bNuit = false;
            if (!bFin) {
                nJourSuivant = calendrier.Jour(p[size_t(k) + 1].m_nTemps);
                const int64_t nArret = p[size_t(k) + 1].m_nTemps - p[size_t(k)].m_nTemps;
                bNuit = nJourSuivant != nJour || nArret >= GPX_ARRET_NUIT;
                // A recording that stopped; a route's points are far apart by nature.
                if (!bNuit && nArret >= nMin && !trace.m_bRoute)
                    tabPlages.emplace_back(k, k + 1);
            }
            if (bNuit || bFin) {
                PausesRayon(p, a, k, nMin, tabRayon);
                if (bNuit)
                    tabPlages.emplace_back(k, k + 1, true);
                a = k + 1;
                nJour = nJourSuivant;
            }
        }
    }

    // Distance from the first point, without the wandering inside radius pauses.
    std::vector<double> x(size_t(n), 0.0);
    {
        std::vector<char> tabImmobile(size_t(n), 0);
        for (const SPlage& s : tabRayon)
            std::fill(tabImmobile.begin() + s.m_iA, tabImmobile.begin() + s.m_iD, 1);
        // Each step's geodesic on its own (spread over the cores), then summed
        // in order: the same sums as one step after the other.
        const GeographicLib::Geodesic& geodesique = GeographicLib::Geodesic::WGS84();
        ParTranches(n - 1, [&](int kDebut, int kFin) {
            for (int k = kDebut; k < kFin; ++k) {
                double s12 = 0;
                if (!tabImmobile[size_t(k)])
                    geodesique.Inverse(p[size_t(k)].m_fLatitude, p[size_t(k)].m_fLongitude,
                                       p[size_t(k) + 1].m_fLatitude, p[size_t(k) + 1].m_fLongitude, s12);
                x[size_t(k) + 1] = std::isfinite(s12) ? s12 : 0;
            }
        });
        for (int k = 0; k + 1 < n; ++k)
            x[size_t(k) + 1] = x[size_t(k)] + x[size_t(k) + 1];
    }
    tabPlages.insert(tabPlages.end(), tabRayon.begin(), tabRayon.end());
    Fusionne(tabPlages);

    // Waypoints name the place of their nearest point, or make one there.
    {
        const GeographicLib::Geodesic& geodesique = GeographicLib::Geodesic::WGS84();
        const double fDegres = GPX_RAYON_REPERE * 1.5 / (RAYON_TERRE * DEG); // latitude window
        for (SRepereGpx& r : trace.m_tabReperes) {
            const double fCos = std::cos(r.m_fLatitude * DEG);
            double fMin = std::numeric_limits<double>::infinity();
            int kMin = -1;
            for (int k = 0; k < n; ++k) {
                if (std::fabs(p[size_t(k)].m_fLatitude - r.m_fLatitude) > fDegres)
                    continue;
                const double d2 = Distance2(p[size_t(k)], r.m_fLatitude, r.m_fLongitude, fCos);
                if (d2 < fMin) {
                    fMin = d2;
                    kMin = k;
                }
            }
            if (kMin < 0)
                continue;
            double s12 = 0;
            geodesique.Inverse(r.m_fLatitude, r.m_fLongitude, p[size_t(kMin)].m_fLatitude,
                               p[size_t(kMin)].m_fLongitude, s12);
            if (!(s12 <= GPX_RAYON_REPERE))
                continue;
            SPlage s(kMin, kMin);
            s.m_strCouchage = Couchage(r);
            s.m_strNom = std::move(r.m_strNom);
            s.m_fDistanceNom = s12;
            s.m_fLatitudeNom = r.m_fLatitude;
            s.m_fLongitudeNom = r.m_fLongitude;
            tabPlages.push_back(std::move(s));
        }
        Fusionne(tabPlages);
    }

    // The profile between places.
    {
        std::vector<int> tabGardes;
        for (size_t i = 0; i + 1 < tabPlages.size(); ++i)
            Simplifie(x, p, tabPlages[i].m_iD, tabPlages[i + 1].m_iA, parametres.m_nTolerance, tabGardes);
        for (int k : tabGardes)
            tabPlages.emplace_back(k, k);
        Fusionne(tabPlages);
    }

    int nEtape = 0;
    const CCalendrierLocal calendrier(parametres.m_fuseau);
    raid.m_tabLieux.resize(tabPlages.size());
    for (size_t i = 0; i < tabPlages.size(); ++i) {
        const SPlage& s = tabPlages[i];
        CLieu& lieu = raid.m_tabLieux[i];
        const bool bPremier = s.m_iA == 0, bDernier = s.m_iD == n - 1;
        if (s.m_bNuit)
            ++nEtape;
        if (!s.m_strNom.empty()) {
            lieu.m_strNom = VersCp1252(s.m_strNom);
        } else if (bPremier) {
            lieu.m_strNom = trace.m_strNom.empty() ? "D\xE9part" : VersCp1252(trace.m_strNom);
        } else if (bDernier) {
            lieu.m_strNom = "Arriv\xE9"
                            "e";
        } else if (s.m_bNuit) {
            char sz[32];
            std::snprintf(sz, sizeof sz, "Etape %d", nEtape);
            lieu.m_strNom = sz;
        } else {
            lieu.m_strNom.clear();
        }
        const bool bPrincipal = bPremier || bDernier || s.m_bNuit || !s.m_strNom.empty();
        lieu.m_nProfondeur = bPrincipal ? 0 : 1;
        lieu.m_bEtape = bPremier || bDernier || s.m_bNuit ? 1 : 0;
        lieu.m_strDeplacement = parametres.m_strDeplacement;
        lieu.m_nAltitude = Altitude(p[size_t(s.m_iA)].m_fAltitude);
        if (!s.m_strNom.empty())
            lieu.SetPosition(s.m_fLatitudeNom, s.m_fLongitudeNom);
        else
            lieu.SetPosition(p[size_t(s.m_iA)].m_fLatitude, p[size_t(s.m_iA)].m_fLongitude);
        if (!s.m_strCouchage.empty())
            lieu.m_strCouchage = s.m_strCouchage;
        lieu.m_fDistance =
            i + 1 < tabPlages.size()
                ? static_cast<float>((x[size_t(tabPlages[i + 1].m_iA)] - x[size_t(s.m_iA)]) / 1000)
                : 0.0f;
        if (raid.m_bTemps) {
            lieu.m_tsArrivee = CTimeSpan(calendrier.HeureDuJour(p[size_t(s.m_iA)].m_nTemps));
            lieu.m_tsDepart = CTimeSpan(calendrier.HeureDuJour(p[size_t(s.m_iD)].m_nTemps));
        } else {
            lieu.m_tsArrivee = lieu.m_tsDepart = CTimeSpan();
        }
    }
    return raid;
}

void CGpxImport::Ajoute(const SRaidGpx& raid, CSentolyDoc& doc)
{
    for (const CLieu& lieu : raid.m_tabLieux)
        doc.AjouteLieu()->Copie(lieu);
    if (raid.m_bTemps)
        doc.m_tDebut = CTime(static_cast<int32_t>(std::clamp<int64_t>(raid.m_nDebut, INT32_MIN, INT32_MAX)));
    doc.SetModifiedFlag(true);
}

SResultatGpx CGpxImport::Importe(const std::string& strChemin, const SParametresGpx& parametres,
                                 CSentolyDoc& doc)
{
    SResultatGpx res;
    STraceGpx trace;
    if (!CGpxLecture::LitFichier(strChemin, trace, res.m_strMessage))
        return res;
    res.m_strNomTrace = trace.m_strNom;
    const SRaidGpx raid = Lieux(std::move(trace), parametres);
    Ajoute(raid, doc);
    res.m_bSucces = true;
    res.m_bSansAltitude = !raid.m_bAltitudes;
    return res;
}
