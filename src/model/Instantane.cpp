#include "model/Instantane.h"

#include <algorithm>

void CInstantane::Construit(const std::vector<std::unique_ptr<CLieu>>& tabLieux)
{
    const int n = static_cast<int>(tabLieux.size());
    const auto nTaille = size_t(n);
    m_nLieux = n;
    m_tabEtape.assign(nTaille, 0);
    m_tabHorsTransport.assign(nTaille, 0);
    m_tabDenivele.assign(nTaille, 0);
    m_tabDistance.assign(nTaille, 0.0f);
    m_tabDebutJour.assign(nTaille, 0);
    m_tabPrefixes.assign((nTaille + 1) * NB_SOMMES, 0);
    m_tabEtapesAvant.assign(nTaille + 1, 0);
    m_tabAbscisse.assign(nTaille + 1, 0.0);
    m_tabAbscisseHorsTransport.assign(nTaille + 1, 0.0);
    m_nAltitudeMax = 0;

    for (int i = 0; i < n; ++i) {
        const CLieu& lieu = *tabLieux[size_t(i)];
        m_tabEtape[size_t(i)] = lieu.m_bEtape != 0;
        m_tabHorsTransport[size_t(i)] = lieu.EstHorsTransport();
        m_tabDistance[size_t(i)] = lieu.m_fDistance;
        m_nAltitudeMax = std::max(m_nAltitudeMax, lieu.m_nAltitude);
    }

    for (int j = 0; j < n; ++j) {
        const CLieu& depart = *tabLieux[size_t(j)];
        const bool bHorsTransport = EstHorsTransport(j);
        m_tabDebutJour[size_t(j)] = j == 0 || EstEtape(j) ? j : m_tabDebutJour[size_t(j) - 1];

        uint32_t tabLeg[NB_SOMMES] = {};
        if (j + 1 < n) {
            const CLieu& arrivee = *tabLieux[size_t(j) + 1];
            if (bHorsTransport)
                m_tabDenivele[size_t(j)] =
                    EnrouleSur32Bits(int64_t(arrivee.m_nAltitude) - depart.m_nAltitude);
            const int32_t nDenivele = m_tabDenivele[size_t(j)];
            const auto Secondes = [](CTimeSpan ts) { return static_cast<uint32_t>(ts.GetTotalSeconds()); };
            const uint32_t nTroncon = Secondes(arrivee.m_tsArrivee - depart.m_tsDepart);
            if (nDenivele > 0)
                tabLeg[SOMME_MONTEE] = static_cast<uint32_t>(nDenivele);
            else if (nDenivele < 0)
                tabLeg[SOMME_DESCENTE] = static_cast<uint32_t>(nDenivele);
            tabLeg[SOMME_TEMPS_TOUS] = nTroncon;
            if (bHorsTransport) {
                // A pause between two self-propelled legs is moving time.
                const bool bPauseComprise = !EstEtape(j) && j >= 1 && EstHorsTransport(j - 1);
                tabLeg[SOMME_TEMPS_HORS_TRANSPORT] =
                    bPauseComprise ? Secondes(arrivee.m_tsArrivee - depart.m_tsArrivee) : nTroncon;
                tabLeg[nDenivele >= 0 ? SOMME_TEMPS_MONTEE : SOMME_TEMPS_DESCENTE] = nTroncon;
                tabLeg[SOMME_TEMPS_EFFECTIF] = nTroncon;
                if (!EstEtape(j + 1) && EstHorsTransport(j + 1))
                    tabLeg[SOMME_TEMPS_PAUSE] = Secondes(arrivee.m_tsDepart - arrivee.m_tsArrivee);
            } else {
                tabLeg[SOMME_TEMPS_TRANSPORT] = nTroncon;
            }
        }
        if (!EstEtape(j))
            tabLeg[SOMME_PAUSES] =
                static_cast<uint32_t>((depart.m_tsDepart - depart.m_tsArrivee).GetTotalSeconds());

        const size_t nLigne = size_t(j) * NB_SOMMES;
        for (int k = 0; k < NB_SOMMES; ++k)
            m_tabPrefixes[nLigne + NB_SOMMES + size_t(k)] = m_tabPrefixes[nLigne + size_t(k)] + tabLeg[k];
        m_tabEtapesAvant[size_t(j) + 1] = m_tabEtapesAvant[size_t(j)] + (EstEtape(j) ? 1 : 0);
        const double fDistance = depart.m_fDistance;
        m_tabAbscisse[size_t(j) + 1] = m_tabAbscisse[size_t(j)] + fDistance;
        m_tabAbscisseHorsTransport[size_t(j) + 1] =
            m_tabAbscisseHorsTransport[size_t(j)] + (bHorsTransport ? fDistance : 0.0);
    }
}
