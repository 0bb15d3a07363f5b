#include "model/Instantane.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <thread>

namespace
{
constexpr int PLACES_PAR_BLOC = 64;

// tabSomme[t] += pDernier[t - p] for p = 0 ... nPas - 1, t = 0 ... 63: 64 sums
// kept in registers, eight lanes to a vector. The additions are the same in
// every instruction set: wider vectors where the processor has them.
__attribute__((target_clones("avx2", "default"))) void SommeBloc(const float* pDernier, int nPas,
                                                                 float tabSomme[PLACES_PAR_BLOC])
{
    using V8 = float __attribute__((vector_size(32)));
    V8 tabVecteurs[PLACES_PAR_BLOC / 8];
    std::memcpy(tabVecteurs, tabSomme, sizeof tabVecteurs);
    for (int p = 0; p < nPas; ++p) {
        const float* pLigne = pDernier - p;
#pragma GCC unroll 8
        for (int g = 0; g < PLACES_PAR_BLOC / 8; ++g) {
            V8 v;
            std::memcpy(&v, pLigne + 8 * g, sizeof v);
            tabVecteurs[g] += v;
        }
    }
    std::memcpy(tabSomme, tabVecteurs, sizeof tabVecteurs);
}

uint32_t Secondes(CTimeSpan ts)
{
    return static_cast<uint32_t>(ts.GetTotalSeconds());
}
} // namespace

void CInstantane::LitDrapeaux(int i)
{
    const CLieu& lieu = *(*m_pLieux)[size_t(i)];
    m_tabEtape[size_t(i)] = lieu.m_bEtape != 0;
    m_tabProfondeur[size_t(i)] = lieu.m_nProfondeur >= -127 && lieu.m_nProfondeur <= 127
                                     ? static_cast<int8_t>(lieu.m_nProfondeur)
                                     : PROFONDEUR_AUTRE;
    m_tabHorsTransport[size_t(i)] = lieu.EstHorsTransport();
    m_tabDistanceComptee[0][MARGE_DISTANCES + size_t(i)] = lieu.m_fDistance;
    m_tabDistanceComptee[1][MARGE_DISTANCES + size_t(i)] =
        m_tabHorsTransport[size_t(i)] ? lieu.m_fDistance : 0.0f;
}

void CInstantane::Ligne(int j, uint32_t tabLigne[NB_SOMMES]) const
{
    std::fill(tabLigne, tabLigne + NB_SOMMES, 0u);
    const CLieu& depart = *(*m_pLieux)[size_t(j)];
    const bool bHorsTransport = EstHorsTransport(j);
    if (j + 1 < m_nLieux) {
        const CLieu& arrivee = *(*m_pLieux)[size_t(j) + 1];
        const int32_t nDenivele = GetDenivele(j);
        const uint32_t nTroncon = Secondes(arrivee.m_tsArrivee - depart.m_tsDepart);
        if (nDenivele > 0)
            tabLigne[SOMME_MONTEE] = static_cast<uint32_t>(nDenivele);
        else if (nDenivele < 0)
            tabLigne[SOMME_DESCENTE] = static_cast<uint32_t>(nDenivele);
        if (bHorsTransport) {
            // A pause between two self-propelled legs is moving time.
            const bool bPauseComprise = !EstEtape(j) && j >= 1 && EstHorsTransport(j - 1);
            tabLigne[SOMME_TEMPS_HORS_TRANSPORT] =
                bPauseComprise ? Secondes(arrivee.m_tsArrivee - depart.m_tsArrivee) : nTroncon;
            tabLigne[nDenivele >= 0 ? SOMME_TEMPS_MONTEE : SOMME_TEMPS_DESCENTE] = nTroncon;
            if (!EstEtape(j + 1) && EstHorsTransport(j + 1))
                tabLigne[SOMME_TEMPS_PAUSE] = Secondes(arrivee.m_tsDepart - arrivee.m_tsArrivee);
        } else {
            tabLigne[SOMME_TEMPS_TRANSPORT] = nTroncon;
        }
    }
    // The first place's arrival counts as its departure.
    if (!EstEtape(j) && j > 0)
        tabLigne[SOMME_PAUSES] = Secondes(depart.m_tsDepart - depart.m_tsArrivee);
    tabLigne[SOMME_ETAPES] = EstEtape(j) ? 1 : 0;
}

void CInstantane::Construit(const std::vector<std::unique_ptr<CLieu>>& tabLieux)
{
    m_pLieux = &tabLieux;
    const int n = static_cast<int>(tabLieux.size());
    const auto nTaille = size_t(n);
    m_nLieux = n;
    m_tabEtape.assign(nTaille, 0);
    m_tabHorsTransport.assign(nTaille, 0);
    m_tabProfondeur.assign(nTaille, 0);
    m_nNoeuds = (n + LEGS_PAR_NOEUD - 1) / LEGS_PAR_NOEUD;
    m_tabArbre.assign((size_t(m_nNoeuds) + 1) * NB_SOMMES, 0);
    OublieNoeudsLus();
    for (auto& tab : m_tabAbscisse)
        tab.clear(); // taken when first asked for
    m_nAbscissesValides = 0;
    m_bAltitudeMaxValide = false;
    m_bDebutsJourValides = false;
    m_nDebutsJourCherches = 0;
    m_bPrefixesValides = false;
    m_nPrefixesCherches = 0;
    m_tabPrefixes.clear();
    for (int k = 0; k < 2; ++k)
        m_tabDistanceComptee[k].assign(nTaille + 2 * MARGE_DISTANCES, 0.0f);
    for (int k = 0; k < NB_CUMULS; ++k) {
        m_tabCumul[k].clear();
        m_tabBlocCalcule[k].clear();
    }
    // One pass over the places: row j reads the flags of place j + 1. Linear
    // build of the tree: each node, once its legs are in, adds itself to its parent.
    if (n > 0)
        LitDrapeaux(0);
    for (int j = 0; j < n; ++j) {
        if (j + 1 < n)
            LitDrapeaux(j + 1);
        const size_t q = size_t(j / LEGS_PAR_NOEUD) + 1;
        uint32_t* pNoeud = &m_tabArbre[q * NB_SOMMES];
        uint32_t tabLigne[NB_SOMMES];
        Ligne(j, tabLigne);
        for (int k = 0; k < NB_SOMMES; ++k)
            pNoeud[k] += tabLigne[k];
        if (j % LEGS_PAR_NOEUD != LEGS_PAR_NOEUD - 1 && j + 1 < n)
            continue;
        const size_t nParent = q + (q & (~q + 1));
        if (nParent <= size_t(m_nNoeuds))
            for (int k = 0; k < NB_SOMMES; ++k)
                m_tabArbre[nParent * NB_SOMMES + size_t(k)] += pNoeud[k];
    }
}

uint32_t CInstantane::Prefixe(ESomme nSomme, int m) const
{
    if (!m_bPrefixesValides) {
        if (++m_nPrefixesCherches < m_nLieux / 16 + 64)
            return PrefixeArbre(nSomme, m);
        ConstruitPrefixes();
    }
    return Quantite(&m_tabPrefixes[size_t(m) * NB_SOMMES], nSomme);
}

void CInstantane::ConstruitPrefixes() const
{
    // The running sums of every row, read from the places.
    const size_t n = size_t(m_nLieux);
    m_tabPrefixes.assign((n + 1) * NB_SOMMES, 0);
    for (size_t j = 0; j < n; ++j) {
        uint32_t tabLigne[NB_SOMMES];
        Ligne(int(j), tabLigne);
        for (int k = 0; k < NB_SOMMES; ++k)
            m_tabPrefixes[(j + 1) * NB_SOMMES + size_t(k)] =
                m_tabPrefixes[j * NB_SOMMES + size_t(k)] + tabLigne[k];
    }
    m_bPrefixesValides = true;
}

const uint32_t* CInstantane::SommesDansNoeud(int q) const
{
    SNoeudLu& lu = m_tabNoeudsLus[q % NB_NOEUDS_LUS];
    if (lu.m_nNoeud != q) {
        std::fill(lu.m_tab, lu.m_tab + NB_SOMMES, 0u);
        for (int t = 0; t < LEGS_PAR_NOEUD; ++t) {
            const int j = q * LEGS_PAR_NOEUD + t;
            uint32_t tabLigne[NB_SOMMES] = {};
            if (j < m_nLieux)
                Ligne(j, tabLigne);
            for (int k = 0; k < NB_SOMMES; ++k)
                lu.m_tab[(t + 1) * NB_SOMMES + k] = lu.m_tab[t * NB_SOMMES + k] + tabLigne[k];
        }
        lu.m_nNoeud = q;
    }
    return lu.m_tab;
}

uint32_t CInstantane::PrefixeNoeuds(int nSomme, int q) const
{
    uint32_t nSomme32 = 0;
    for (size_t k = size_t(q); k > 0; k &= k - 1)
        nSomme32 += Quantite(&m_tabArbre[k * NB_SOMMES], ESomme(nSomme));
    return nSomme32;
}

uint32_t CInstantane::PrefixeArbre(ESomme nSomme, int m) const
{
    const int q = m / LEGS_PAR_NOEUD;
    const int t = m - q * LEGS_PAR_NOEUD;
    uint32_t nSomme32 = PrefixeNoeuds(nSomme, q);
    if (t > 0)
        nSomme32 += Quantite(SommesDansNoeud(q) + size_t(t) * NB_SOMMES, nSomme);
    return nSomme32;
}

void CInstantane::Ajoute(int q, const uint32_t tabDelta[NB_SOMMES])
{
    for (size_t k = size_t(q) + 1; k <= size_t(m_nNoeuds); k += k & (~k + 1))
        for (int s = 0; s < NB_SOMMES; ++s)
            m_tabArbre[k * NB_SOMMES + size_t(s)] += tabDelta[s];
}

int CInstantane::DebutJour(int j) const
{
    if (m_bDebutsJourValides)
        return m_tabDebutJour[size_t(j)];
    // A few reads (a screen of cells) ask the tree; a walk over many places
    // takes them all in one pass.
    if (++m_nDebutsJourCherches < m_nLieux / 16 + 64)
        return DebutJourArbre(j);
    m_tabDebutJour.resize(size_t(m_nLieux));
    for (int k = 0; k < m_nLieux; ++k)
        m_tabDebutJour[size_t(k)] = k == 0 || EstEtape(k) ? k : m_tabDebutJour[size_t(k) - 1];
    m_bDebutsJourValides = true;
    return m_tabDebutJour[size_t(j)];
}

int CInstantane::DebutJourArbre(int j) const
{
    const uint32_t c = Prefixe(SOMME_ETAPES, j + 1);
    if (c == 0)
        return 0;
    // The c-th stage: descend the tree from its highest power of two to the
    // node that holds it, then walk its places.
    size_t nPos = 0;
    uint32_t nReste = c;
    for (size_t nPas = std::bit_floor(size_t(m_nNoeuds)); nPas > 0; nPas >>= 1) {
        const size_t k = nPos + nPas;
        if (k <= size_t(m_nNoeuds) && m_tabArbre[k * NB_SOMMES + SOMME_ETAPES] < nReste) {
            nPos = k;
            nReste -= m_tabArbre[k * NB_SOMMES + SOMME_ETAPES];
        }
    }
    const int nDebut = static_cast<int>(nPos) * LEGS_PAR_NOEUD;
    const int nFin = std::min(nDebut + LEGS_PAR_NOEUD, m_nLieux);
    for (int i = nDebut; i < nFin; ++i)
        if (EstEtape(i) && --nReste == 0)
            return i;
    return nDebut;
}

void CInstantane::OublieDistances(int j)
{
    m_nAbscissesValides = std::min(m_nAbscissesValides, j);
    const size_t nBloc = size_t(std::max(j, 0)) / PLACES_PAR_BLOC;
    for (auto& tab : m_tabBlocCalcule)
        if (nBloc < tab.size())
            std::fill(tab.begin() + std::ptrdiff_t(nBloc), tab.end(), uint8_t(0));
}

bool CInstantane::MetAJourLieu(int i)
{
    if (i < 0 || i >= m_nLieux)
        return false;
    const bool bEtape = EstEtape(i);
    const int8_t nProfondeur = m_tabProfondeur[size_t(i)];
    const bool bHorsTransport = EstHorsTransport(i);
    const uint32_t nDistance = std::bit_cast<uint32_t>(GetDistance(i));
    LitDrapeaux(i);
    if (bEtape != EstEtape(i)) {
        m_bDebutsJourValides = false;
        m_nDebutsJourCherches = 0;
    }
    if (bEtape != EstEtape(i) || bHorsTransport != EstHorsTransport(i) ||
        nDistance != std::bit_cast<uint32_t>(GetDistance(i)))
        OublieDistances(i);
    m_bAltitudeMaxValide = false;
    // Rows i - 1 (arrival at i), i, and i + 1 (whether the pause at i is moving
    // time): their nodes are summed again.
    OublieNoeudsLus();
    const int jPremier = std::max(i - 1, 0);
    const int jDernier = std::min(i + 1, m_nLieux - 1);
    bool bChange = false;
    for (int j = jPremier; m_bPrefixesValides && j <= jDernier; ++j) {
        uint32_t tabLigne[NB_SOMMES];
        Ligne(j, tabLigne);
        for (int k = 0; k < NB_SOMMES; ++k)
            bChange = bChange || tabLigne[k] != m_tabPrefixes[size_t(j + 1) * NB_SOMMES + size_t(k)] -
                                                    m_tabPrefixes[size_t(j) * NB_SOMMES + size_t(k)];
    }
    for (int q = jPremier / LEGS_PAR_NOEUD; q <= jDernier / LEGS_PAR_NOEUD; ++q) {
        // The node's legs read again (its last running sums) against what the tree holds.
        const uint32_t* pSommes = SommesDansNoeud(q) + size_t(LEGS_PAR_NOEUD) * NB_SOMMES;
        uint32_t tabDelta[NB_SOMMES];
        bool bNoeud = false;
        for (int k = 0; k < NB_SOMMES; ++k) {
            tabDelta[k] = pSommes[k] - (PrefixeNoeuds(k, q + 1) - PrefixeNoeuds(k, q));
            bNoeud = bNoeud || tabDelta[k] != 0;
        }
        if (bNoeud)
            Ajoute(q, tabDelta);
        bChange = bChange || bNoeud;
    }
    if (bChange) {
        m_bPrefixesValides = false;
        m_nPrefixesCherches = 0;
        std::vector<uint32_t>().swap(m_tabPrefixes);
    }
    return bEtape != EstEtape(i) || nProfondeur != m_tabProfondeur[size_t(i)] ||
           nProfondeur == PROFONDEUR_AUTRE;
}

double CInstantane::AbscisseKm(int b, bool bHorsTransport) const
{
    if (m_tabAbscisse[0].empty())
        for (auto& tab : m_tabAbscisse)
            tab.assign(size_t(m_nLieux) + 1, 0.0);
    for (int j = m_nAbscissesValides; j < b; ++j) {
        const double fDistance = GetDistance(j);
        m_tabAbscisse[0][size_t(j) + 1] = m_tabAbscisse[0][size_t(j)] + fDistance;
        m_tabAbscisse[1][size_t(j) + 1] =
            m_tabAbscisse[1][size_t(j)] + (EstHorsTransport(j) ? fDistance : 0.0);
    }
    m_nAbscissesValides = std::max(m_nAbscissesValides, b);
    return m_tabAbscisse[bHorsTransport ? 1 : 0][size_t(b)];
}

int32_t CInstantane::GetAltitudeMax() const
{
    if (!m_bAltitudeMaxValide) {
        m_nAltitudeMax = 0;
        for (const auto& pLieu : *m_pLieux)
            m_nAltitudeMax = std::max(m_nAltitudeMax, pLieu->m_nAltitude);
        m_bAltitudeMaxValide = true;
    }
    return m_nAltitudeMax;
}

void CInstantane::Complete(int nFils) const
{
    if (m_nLieux == 0)
        return;
    m_nDebutsJourCherches = m_nLieux; // one pass
    (void)DebutJour(0);
    if (!m_bPrefixesValides)
        ConstruitPrefixes();
    const int nBlocs = m_nLieux / PLACES_PAR_BLOC + 1;
    for (int k : {1, 3}) {
        m_tabCumul[k].clear();
        m_tabCumul[k].resize(size_t(nBlocs));
        m_tabBlocCalcule[k].assign(size_t(nBlocs), 0);
    }
    // A block back to the first place costs its position: the last ones
    // first, each thread taking the next one left.
    std::atomic<int> nSuivant{2 * nBlocs - 1};
    const auto fnTravail = [&] {
        for (int t = nSuivant--; t >= 0; t = nSuivant--) {
            const bool bJour = t % 2 != 0;
            CalculeBloc(t / 2, bJour, true);
            m_tabBlocCalcule[bJour ? 3 : 1][size_t(t / 2)] = 1;
        }
    };
    std::vector<std::thread> tabFils;
    for (int f = 1; f < std::max(nFils, 1); ++f)
        tabFils.emplace_back(fnTravail);
    fnTravail();
    for (std::thread& fil : tabFils)
        fil.join();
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
        m_tabCumul[k].clear();
        m_tabCumul[k].resize(size_t(m_nLieux / PLACES_PAR_BLOC) + 1);
        m_tabBlocCalcule[k].assign(size_t(m_nLieux / PLACES_PAR_BLOC) + 1, 0);
    }
    const int nBloc = b / PLACES_PAR_BLOC;
    if (!m_tabBlocCalcule[k][size_t(nBloc)]) {
        CalculeBloc(nBloc, bJour, bHorsTransport);
        m_tabBlocCalcule[k][size_t(nBloc)] = 1;
    }
    return m_tabCumul[k][size_t(nBloc)][size_t(b % PLACES_PAR_BLOC)];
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
    // The sums of a block read whole rows of legs, the margins without bounds checks.
    static_assert(MARGE_DISTANCES >= PLACES_PAR_BLOC);
    const int b0 = nBloc * PLACES_PAR_BLOC;
    int tabDebut[PLACES_PAR_BLOC];
    float tabSomme[PLACES_PAR_BLOC] = {};
    int nPas = 0;
    for (int t = 0; t < PLACES_PAR_BLOC; ++t) {
        const int b = b0 + t;
        tabDebut[t] = b >= 1 && b <= m_nLieux ? (bJour ? DebutJour(b - 1) : 0) : b;
        nPas = std::max(nPas, b - tabDebut[t]);
    }
    const float* pDistances = m_tabDistanceComptee[bHorsTransport ? 1 : 0].data() + MARGE_DISTANCES;
    // Every chain back to the first place starts at the first leg: before it
    // lie the zeros of the margin.
    if (!bJour)
        SommeBloc(pDistances + b0 - 1, nPas, tabSomme);
    for (int p = 0; bJour && p < nPas; ++p) {
        const int nPremier = b0 - 1 - p; // leg added by chain 0
        for (int t = 0; t < PLACES_PAR_BLOC; ++t) {
            const float fDistance = pDistances[nPremier + t];
            tabSomme[t] += nPremier + t >= tabDebut[t] ? fDistance : 0.0f;
        }
    }
    std::unique_ptr<float[]>& pCumuls = m_tabCumul[k][size_t(nBloc)];
    if (!pCumuls)
        pCumuls = std::make_unique<float[]>(PLACES_PAR_BLOC);
    for (int t = 0; t < PLACES_PAR_BLOC; ++t) {
        const int b = b0 + t;
        if (b < 1 || b > m_nLieux)
            continue;
        pCumuls[size_t(t)] =
            std::isnan(tabSomme[t]) ? SommeDistance(tabDebut[t], b, bHorsTransport) : tabSomme[t];
    }
}
