/*
 * Keeps a running total of leg and pause seconds per place, so that a day's length needs one
 * subtraction instead of a walk over its legs.
 */
#include "schedule/DureesJour.h"

#include "model/Lieu.h"

#include <cstdio>

void CDureesJour::Ajoute(const CLieu& lieu)
{
    m_tabAltitudes.push_back(lieu.m_nAltitude);
    m_tabDistances.push_back(lieu.m_fDistance);
}

void CDureesJour::Calcule(const SVitesses& vitesses)
{
    const size_t n = m_tabAltitudes.size();
    m_tabCumul.assign(n, 0);
    m_tabPause.assign(n, 0);
    int64_t nCumul = 0;
    // No leg leads to place 0, so its two entries stay 0.
    for (size_t i = 1; i < n; ++i) {
        const CTimeSpan tsTroncon =
            TempsTronconVitesses(m_tabAltitudes[i - 1], m_tabDistances[i - 1], m_tabAltitudes[i], vitesses);
        const int64_t nPause = PauseApres(tsTroncon, vitesses.m_nPause).GetTotalSeconds();
        nCumul += int64_t(tsTroncon.GetTotalSeconds()) + nPause;
        // Two 60 min legs, each followed by a 5 min pause, give 0, 3900, 7800; Duree(0, 2) takes
        // the last pause off and returns 7500.
        m_tabCumul[i] = nCumul;
        m_tabPause[i] = nPause;
    }
}

std::string TexteDuree(int64_t nSecondes)
{
    const bool bNegatif = nSecondes < 0;
    // The sign is set apart before dividing, so -3900 s gives -1:05; leftover seconds are dropped.
    const int64_t nMinutes = (bNegatif ? -nSecondes : nSecondes) / 60;
    char sz[32];
    std::snprintf(sz, sizeof sz, "%s%lld:%02lld", bNegatif ? "-" : "", static_cast<long long>(nMinutes / 60),
                  static_cast<long long>(nMinutes % 60));
    return sz;
}
