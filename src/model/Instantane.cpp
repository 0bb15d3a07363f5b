#include "model/Instantane.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int PLACES_PAR_BLOC = 64;
// Zeros on both sides of the counted distances, so that the sums of a block
// read whole rows of legs without bounds checks.
constexpr int MARGE = PLACES_PAR_BLOC;
} // namespace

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
    for (int k = 0; k < 2; ++k)
        m_tabDistanceComptee[k].assign(nTaille + 2 * MARGE, 0.0f);
    for (int k = 0; k < NB_CUMULS; ++k) {
        m_tabCumul[k].clear();
        m_tabBlocCalcule[k].clear();
    }

    for (int i = 0; i < n; ++i) {
        const CLieu& lieu = *tabLieux[size_t(i)];
        m_tabEtape[size_t(i)] = lieu.m_bEtape != 0;
        m_tabHorsTransport[size_t(i)] = lieu.EstHorsTransport();
        m_tabDistance[size_t(i)] = lieu.m_fDistance;
        m_tabDistanceComptee[0][MARGE + size_t(i)] = lieu.m_fDistance;
        if (m_tabHorsTransport[size_t(i)])
            m_tabDistanceComptee[1][MARGE + size_t(i)] = lieu.m_fDistance;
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

float CInstantane::SommeDistance(int s, int b, bool bHorsTransport) const
{
    // Single precision, latest leg first: the order of the additions is part of the result.
    float fSomme = 0.0f;
    for (int i = b - 1; i >= s; --i)
        if (!bHorsTransport || EstHorsTransport(i))
            fSomme += GetDistance(i);
    return fSomme;
}

float CInstantane::DistanceCumulee(int b, bool bJour, bool bHorsTransport) const
{
    const int k = (bJour ? 2 : 0) + (bHorsTransport ? 1 : 0);
    if (m_tabBlocCalcule[k].empty()) {
        m_tabCumul[k].assign(size_t(m_nLieux) + 1, 0.0f);
        m_tabBlocCalcule[k].assign(size_t(m_nLieux / PLACES_PAR_BLOC) + 1, 0);
    }
    const int nBloc = b / PLACES_PAR_BLOC;
    if (!m_tabBlocCalcule[k][size_t(nBloc)]) {
        CalculeBloc(nBloc, bJour, bHorsTransport);
        m_tabBlocCalcule[k][size_t(nBloc)] = 1;
    }
    return m_tabCumul[k][size_t(b)];
}

// The sums of places b0 ... b0 + 63 are 64 independent chains of additions,
// taken side by side: at step p, chain t adds leg b0 + t - 1 - p, or +0 when
// that leg is not counted or lies before the chain's first leg. Each chain thus
// makes the additions of the leg-by-leg walk in its order, plus additions of
// +0, which change nothing: a sum that starts at +0 is never -0, and NaN or
// infinity + 0 is the same NaN or infinity. Only which of two NaNs an addition
// keeps may depend on the order of its operands, so a NaN sum is taken again
// leg by leg.
void CInstantane::CalculeBloc(int nBloc, bool bJour, bool bHorsTransport) const
{
    const int k = (bJour ? 2 : 0) + (bHorsTransport ? 1 : 0);
    const int b0 = nBloc * PLACES_PAR_BLOC;
    int tabDebut[PLACES_PAR_BLOC];
    float tabSomme[PLACES_PAR_BLOC] = {};
    int nPas = 0;
    for (int t = 0; t < PLACES_PAR_BLOC; ++t) {
        const int b = b0 + t;
        tabDebut[t] = b >= 1 && b <= m_nLieux ? (bJour ? DebutJour(b - 1) : 0) : b;
        nPas = std::max(nPas, b - tabDebut[t]);
    }
    const float* pDistances = m_tabDistanceComptee[bHorsTransport ? 1 : 0].data() + MARGE;
    for (int p = 0; p < nPas; ++p) {
        const int nPremier = b0 - 1 - p; // leg added by chain 0
        for (int t = 0; t < PLACES_PAR_BLOC; ++t) {
            const float fDistance = pDistances[nPremier + t];
            tabSomme[t] += nPremier + t >= tabDebut[t] ? fDistance : 0.0f;
        }
    }
    for (int t = 0; t < PLACES_PAR_BLOC; ++t) {
        const int b = b0 + t;
        if (b < 1 || b > m_nLieux)
            continue;
        m_tabCumul[k][size_t(b)] =
            std::isnan(tabSomme[t]) ? SommeDistance(tabDebut[t], b, bHorsTransport) : tabSomme[t];
    }
}
