/*
 * Finds the walking speeds and the hourly pause that best explain the times recorded in GPX
 * tracks. Calibre reads each file and passes its places to AjouteRaid, which cuts them into days
 * and walked sections. Ajuste then searches a grid of whole numbers, scoring each candidate with
 * Erreur, which compares the times from Prevus with the recorded ones. Any unusable file ends the
 * work with a message, and success is set only at the very end.
 */
#include "schedule/Calibration.h"

#include "files/GpxImport.h"
#include "files/GpxLecture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace
{

// A point of the search grid: linear speed in tenths of km/h, climbing and
// descending speeds in m/h, pause in min/h.
using Point = std::array<int32_t, 4>;
// The lower bounds keep the speeds at 1 or more, so no candidate has a zero speed; only the pause
// may be 0.
constexpr Point BAS{1, 1, 1, 0};
constexpr Point HAUT{2000, 50000, 50000, 59};
constexpr Point DEFAUTS{35, 500, 900, 5};

SVitesses Figures(const Point& p)
{
    return {float(p[0]) / 10.0f, float(p[1]), float(p[2]), p[3]};
}

// How far from the defaults: the ratio of each speed to its default (or the
// inverse), and the pause in tens of minutes. Divisions only, so the same on
// every machine.
double Ecart(const Point& p)
{
    // Doubling a speed costs as much as halving it. For {70, 500, 900, 15}, the linear speed adds
    // 2 - 1 = 1 and the pause 10 / 10 = 1, so the result is 2.
    double f = 0;
    for (size_t k = 0; k < 3; ++k) {
        const double r = double(p[k]) / double(DEFAUTS[k]);
        f += (r >= 1 ? r : 1 / r) - 1;
    }
    return f + std::abs(p[3] - DEFAUTS[3]) / 10.0;
}

struct SEvaluation {
    Point m_point;
    double m_fErreur;
    double m_fEcart;
    // The distance from the defaults counts only between points of exactly equal error.
    bool operator<(const SEvaluation& o) const
    {
        return m_fErreur != o.m_fErreur ? m_fErreur < o.m_fErreur : m_fEcart < o.m_fEcart;
    }
};

// Takes 64 bits so that the value is brought within bounds before it is narrowed.
int32_t Borne(int64_t n, size_t k)
{
    return static_cast<int32_t>(std::clamp<int64_t>(n, BAS[k], HAUT[k]));
}

} // namespace

void CCalibration::AjouteRaid(const std::vector<CLieu>& tabLieux, int nFichier, std::vector<int>& tabEcartes)
{
    const int n = static_cast<int>(tabLieux.size());
    int nJour = 0;
    // A day runs from place s to the next stage place e, or to the last place. Place e then starts
    // the following day, and fewer than two places give no day.
    for (int s = 0; s + 1 < n;) {
        int e = s + 1;
        while (e + 1 < n && !tabLieux[size_t(e)].m_bEtape)
            ++e;
        ++nJour;
        const size_t nPremier = m_tabTroncons.size();
        // Recorded time is the last arrival minus the first departure, less the sections made by
        // transport. From 08:00 to 17:00 with an hour by bus leaves 8 hours, 28800 seconds. Stops
        // between sections stay included, which is why a pause is predicted after every walked
        // section but one that ends the day.
        int64_t nEnregistre = tabLieux[size_t(e)].m_tsArrivee.GetTotalSeconds() -
                              tabLieux[size_t(s)].m_tsDepart.GetTotalSeconds();
        for (int i = s; i < e; ++i) {
            const CLieu& depart = tabLieux[size_t(i)];
            const CLieu& arrivee = tabLieux[size_t(i) + 1];
            if (depart.EstHorsTransport())
                m_tabTroncons.push_back(
                    {depart.m_nAltitude, arrivee.m_nAltitude, depart.m_fDistance, i + 1 < e});
            else
                nEnregistre -= arrivee.m_tsArrivee.GetTotalSeconds() - depart.m_tsDepart.GetTotalSeconds();
        }
        // Erreur divides by the recorded time, so this minimum must stay above 0.
        if (nEnregistre >= CALIBRATION_JOUR_MIN && m_tabTroncons.size() > nPremier) {
            m_tabJours.push_back({nFichier, nJour, nEnregistre, nPremier, m_tabTroncons.size()});
        } else {
            // Removes the sections of the rejected day, so the next day starts at the right index.
            // The day keeps its number, and later days are not renumbered.
            m_tabTroncons.resize(nPremier);
            tabEcartes.push_back(nJour);
        }
        s = e;
    }
}

// Returns one total in seconds per day, in the order of m_tabJours; Erreur and Jours pair the two
// by index.
std::vector<int64_t> CCalibration::Prevus(const SVitesses& vitesses) const
{
    std::vector<int64_t> tab;
    tab.reserve(m_tabJours.size());
    for (const SJour& jour : m_tabJours) {
        int64_t nPrevu = 0;
        for (size_t i = jour.m_nPremier; i < jour.m_nFin; ++i) {
            const STroncon& t = m_tabTroncons[i];
            const CTimeSpan ts =
                TempsTronconVitesses(t.m_nAltitudeDepart, t.m_fDistance, t.m_nAltitudeArrivee, vitesses);
            nPrevu += ts.GetTotalSeconds();
            if (t.m_bPause)
                nPrevu += PauseApres(ts, vitesses.m_nPause).GetTotalSeconds();
        }
        tab.push_back(nPrevu);
    }
    return tab;
}

double CCalibration::Erreur(const SVitesses& vitesses) const
{
    if (m_tabJours.empty())
        return 0;
    const std::vector<int64_t> tabPrevus = Prevus(vitesses);
    double f = 0;
    // Each day weighs the same whatever its length: 22000 predicted for 20000 is 0.1, 9500 for
    // 10000 is 0.05, and the mean is 0.075.
    for (size_t k = 0; k < m_tabJours.size(); ++k)
        f += double(std::llabs(tabPrevus[k] - m_tabJours[k].m_nEnregistre)) /
             double(m_tabJours[k].m_nEnregistre);
    return f / double(m_tabJours.size());
}

std::vector<SJourCalibration> CCalibration::Jours(const SVitesses& vitesses) const
{
    const std::vector<int64_t> tabPrevus = Prevus(vitesses);
    std::vector<SJourCalibration> tab;
    for (size_t k = 0; k < m_tabJours.size(); ++k)
        tab.push_back(
            {m_tabJours[k].m_nFichier, m_tabJours[k].m_nJour, m_tabJours[k].m_nEnregistre, tabPrevus[k]});
    return tab;
}

// The defaults and the 24 best points of a coarse grid are the starts (fewer
// get caught in the shallow valleys where a faster pace trades against a
// longer pause); from each, a pattern search moves one figure (or the three
// speeds together) by shrinking ratios down to one step of the grid, taking
// any move that lowers the error, or keeps it and comes nearer the defaults.
SVitesses CCalibration::Ajuste() const
{
    if (m_tabJours.empty())
        return Figures(DEFAUTS);
    const auto evalue = [this](const Point& p) { return SEvaluation{p, Erreur(Figures(p)), Ecart(p)}; };

    std::vector<SEvaluation> tabDeparts{evalue(DEFAUTS)};
    std::vector<SEvaluation> tabGrille;
    // 6 x 5 x 5 x 3 = 450 points; the selection below needs at least 24 of them.
    for (int32_t l : {15, 20, 27, 35, 45, 60})
        for (int32_t c : {200, 300, 450, 650, 900})
            for (int32_t d : {300, 500, 800, 1200, 1800})
                for (int32_t p : {0, 5, 12})
                    tabGrille.push_back(evalue({l, c, d, p}));
    std::sort(tabGrille.begin(), tabGrille.end());
    tabDeparts.insert(tabDeparts.end(), tabGrille.begin(), tabGrille.begin() + 24);

    SEvaluation meilleur = tabDeparts.front();
    for (SEvaluation courant : tabDeparts) {
        // At 0.5, a linear speed of 35 tries 53 and 23; at the final 0.0 it tries 36 and 34, the
        // nearest neighbours on the grid.
        for (double s : {0.5, 0.3, 0.2, 0.1, 0.05, 0.025, 0.012, 0.006, 0.003, 0.0015, 0.0}) {
            // The same ratio is tried again until a whole pass brings nothing. This ends because
            // every accepted move is strictly better and the grid is finite.
            for (bool bMieux = true; bMieux;) {
                bMieux = false;
                // Moves 0 to 3 change one figure, move 4 the three speeds.
                for (size_t k = 0; k < 5; ++k) {
                    for (int nSens : {1, -1}) {
                        Point p = courant.m_point;
                        for (size_t j = 0; j < 3; ++j) {
                            if (j != k && k != 4)
                                continue;
                            const double f = nSens > 0 ? p[j] * (1 + s) : p[j] / (1 + s);
                            int64_t x = std::llround(f);
                            // A small ratio can round back to the same number, as 35 x 1.012 does,
                            // so the move is forced to one step.
                            if (x == p[j])
                                x += nSens;
                            p[j] = Borne(x, j);
                        }
                        // The pause moves by minutes rather than by ratio, since it can be 0: 10
                        // minutes at 0.5, 2 at 0.1, and never less than 1.
                        if (k == 3)
                            p[3] = Borne(p[3] + nSens * std::max<int64_t>(1, std::llround(s * 20)), 3);
                        // A figure already at its bound may not move at all, and scoring the same
                        // point again would be wasted.
                        if (p == courant.m_point)
                            continue;
                        const SEvaluation e = evalue(p);
                        if (e < courant) {
                            // The remaining moves of the pass start from this new point, not from
                            // the one the pass began with.
                            courant = e;
                            bMieux = true;
                        }
                    }
                }
            }
        }
        if (courant < meilleur)
            meilleur = courant;
    }
    return Figures(meilleur.m_point);
}

SResultatCalibration Calibre(const std::vector<std::string>& tabChemins,
                             const std::vector<std::string>& tabNoms, const std::string& strDeplacement)
{
    SResultatCalibration res;
    CCalibration calibration;
    SParametresGpx parametres;
    parametres.m_strDeplacement = strDeplacement;
    // tabNoms must hold a name for each path, at the same index; the names serve only in messages.
    for (size_t f = 0; f < tabChemins.size(); ++f) {
        STraceGpx trace;
        if (!CGpxLecture::LitFichier(tabChemins[f], trace, res.m_strMessage))
            return res;
        const SRaidGpx raid = CGpxImport::Lieux(std::move(trace), parametres);
        if (!raid.m_bTemps) {
            res.m_strMessage =
                tabNoms[f] + " : la trace ne donne aucune heure, elle ne peut pas servir au calibrage.";
            return res;
        }
        std::vector<int> tabEcartes;
        calibration.AjouteRaid(raid.m_tabLieux, int(f), tabEcartes);
        for (int nJour : tabEcartes)
            res.m_tabEcartes.push_back(tabNoms[f] + " : jour " + std::to_string(nJour) +
                                       " écarté (moins d'une heure de marche).");
    }
    // Without this test Ajuste would return the defaults as though they had been fitted. The list
    // of rejected days is returned with the message.
    if (calibration.GetNbJours() == 0) {
        res.m_strMessage = "Aucun jour d'au moins une heure de marche : rien à calibrer.";
        return res;
    }
    res.m_vitesses = calibration.Ajuste();
    res.m_fErreur = calibration.Erreur(res.m_vitesses);
    res.m_tabJours = calibration.Jours(res.m_vitesses);
    res.m_bSucces = true;
    return res;
}
