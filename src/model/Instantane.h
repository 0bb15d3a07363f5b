#pragma once
// What the derived values of a raid need, kept up to date place by place: per
// place its stage flag and whether its leg is self-propelled, and a Fenwick
// tree of every height and time quantity and of the stage count over blocks of
// 16 legs, so that an edited place costs a block's sum and a few tree updates,
// and a sum over any span costs two logarithmic prefix reads plus the legs of
// two blocks (read from the places; the last few blocks read are kept). The
// integer sums wrap at 32 bits: a difference of two prefixes gives the same
// value as the same span summed leg by leg.
//
// Distance sums keep the order of additions of the walk back, latest leg
// first, in single precision: the sums back to the first place and back to the
// start of the day are taken for 64 places side by side when first asked for,
// and forgotten from the edited place on when a distance, a means of travel or
// a stage changes. The forward double abscissae are extended lazily from the
// first edited leg.
//
// The raid is read as if the first place's arrival were its departure: the
// raid begins with a departure, and the first place has no pause.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Lieu.h"

class CInstantane
{
  public:
    // Quantities summed by prefix, per leg j (from place j to place j + 1).
    enum ESomme : int {
        SOMME_MONTEE = 0, // positive height differences
        SOMME_DESCENTE,   // negative height differences
        SOMME_TEMPS_HORS_TRANSPORT,
        SOMME_TEMPS_MONTEE,
        SOMME_TEMPS_DESCENTE,
        SOMME_TEMPS_PAUSE, // pause at the arrival place, spans longer than one leg
        SOMME_TEMPS_TRANSPORT,
        SOMME_PAUSES,                     // per place: departure - arrival, 0 at a stage
        SOMME_ETAPES,                     // per place: 1 at a stage
        NB_SOMMES,                        // the quantities kept in the tree; those below are sums of them
        SOMME_TEMPS_EFFECTIF = NB_SOMMES, // climbing + descending time
        SOMME_TEMPS_TOUS,                 // effective + transport time: leg times
    };

    // The places are kept by reference until the next Construit.
    void Construit(const std::vector<std::unique_ptr<CLieu>>& tabLieux);
    // Place i was changed in place (the count is the same): its legs and the
    // quantities that read it are brought up to date. Idempotent. True when its
    // stage flag or its depth changed (which rows a filtered list shows).
    bool MetAJourLieu(int i);

    int GetNbLieux() const { return m_nLieux; }
    bool EstEtape(int i) const { return m_tabEtape[size_t(i)] != 0; }
    bool EstHorsTransport(int i) const { return m_tabHorsTransport[size_t(i)] != 0; }
    // Leg j, 0 <= j < count: 0 for a transport leg and for the last place.
    int32_t GetDenivele(int j) const
    {
        if (j + 1 >= m_nLieux || !EstHorsTransport(j))
            return 0;
        return EnrouleSur32Bits(int64_t((*m_pLieux)[size_t(j) + 1]->m_nAltitude) -
                                (*m_pLieux)[size_t(j)]->m_nAltitude);
    }
    float GetDistance(int j) const { return m_tabDistanceComptee[0][MARGE_DISTANCES + size_t(j)]; }
    // First leg of the day walking back from leg j: the latest stage place at
    // or before j, or 0.
    int DebutJour(int j) const;
    // Sum of the quantity over legs (or places) s ... b - 1, 0 <= s <= b <= count,
    // wrapped at 32 bits.
    int32_t Somme(ESomme nSomme, int s, int b) const
    {
        return static_cast<int32_t>(Prefixe(nSomme, b) - Prefixe(nSomme, s));
    }
    // Stages among places 0 ... m - 1.
    int EtapesAvant(int m) const { return static_cast<int>(Prefixe(SOMME_ETAPES, m)); }
    // Forward double sum of the distances of legs 0 ... b - 1.
    double AbscisseKm(int b, bool bHorsTransport) const;
    int32_t GetAltitudeMax() const;
    // Distance of legs b - 1 down to the first leg of the span, summed in that
    // order in single precision, counting only self-propelled legs or every
    // leg; the span goes back to the first place, or to the start of the day
    // (DebutJour). 1 <= b <= count.
    float DistanceCumulee(int b, bool bJour, bool bHorsTransport) const;
    // The same sum taken leg by leg over legs s ... b - 1.
    float SommeDistance(int s, int b, bool bHorsTransport) const;
    // Computes now, on nFils threads, what the field texts would compute
    // lazily (the prefix sums, the day starts, the self-propelled distances
    // back to the first place and back to the start of the day), so that they can then be read
    // from several threads at once. Each sum keeps its order of additions.
    void Complete(int nFils) const;

  private:
    // Zeros on both sides of the counted distances (a block of places).
    static constexpr size_t MARGE_DISTANCES = 64;
    // Legs summed in one node of the tree.
    static constexpr int LEGS_PAR_NOEUD = 16;
    void CalculeBloc(int nBloc, bool bJour, bool bHorsTransport) const;
    // The quantities of row j: leg j and place j.
    void Ligne(int j, uint32_t tabLigne[NB_SOMMES]) const;
    void LitDrapeaux(int i);
    uint32_t Prefixe(ESomme nSomme, int m) const;
    // The quantity of a row of sums. Those above NB_SOMMES are sums of them:
    // every self-propelled leg climbs or descends, every other one is transport.
    static uint32_t Quantite(const uint32_t* pLigne, ESomme nSomme)
    {
        if (nSomme < NB_SOMMES)
            return pLigne[nSomme];
        return pLigne[SOMME_TEMPS_MONTEE] + pLigne[SOMME_TEMPS_DESCENTE] +
               (nSomme == SOMME_TEMPS_TOUS ? pLigne[SOMME_TEMPS_TRANSPORT] : 0);
    }
    // Nodes 0 ... q - 1 summed by the tree.
    uint32_t PrefixeNoeuds(int nSomme, int q) const;
    void Ajoute(int q, const uint32_t tabDelta[NB_SOMMES]);
    // The cumulated distances of places after leg j change.
    void OublieDistances(int j);

    const std::vector<std::unique_ptr<CLieu>>* m_pLieux = nullptr;
    int m_nLieux = 0;
    std::vector<uint8_t> m_tabEtape;
    std::vector<uint8_t> m_tabHorsTransport;
    // Depths of -127 ... 127 as they are; any other depth is PROFONDEUR_AUTRE,
    // and a place with such a depth counts as changing its depth at each update.
    static constexpr int8_t PROFONDEUR_AUTRE = -128;
    std::vector<int8_t> m_tabProfondeur;
    int m_nNoeuds = 0;                // blocks of LEGS_PAR_NOEUD legs
    std::vector<uint32_t> m_tabArbre; // Fenwick tree, (m_nNoeuds + 1) rows of NB_SOMMES
    // Running sums of the legs of a block (row t: its first t legs), for the
    // blocks read last; forgotten at every update.
    struct SNoeudLu {
        int m_nNoeud = -1;
        uint32_t m_tab[(LEGS_PAR_NOEUD + 1) * NB_SOMMES];
    };
    static constexpr int NB_NOEUDS_LUS = 8;
    mutable SNoeudLu m_tabNoeudsLus[NB_NOEUDS_LUS];
    const uint32_t* SommesDansNoeud(int q) const;
    void OublieNoeudsLus() const
    {
        for (SNoeudLu& lu : m_tabNoeudsLus)
            lu.m_nNoeud = -1;
    }
    // DebutJour of every leg, taken once the tree has answered enough of them
    // since the stages last changed.
    mutable std::vector<int32_t> m_tabDebutJour;
    mutable bool m_bDebutsJourValides = false;
    mutable int64_t m_nDebutsJourCherches = 0;
    int DebutJourArbre(int j) const;
    // Flat prefix sums of the tree's rows, taken once enough sums were asked
    // for since the last change (a view drawing every place): then a sum costs
    // two reads.
    mutable std::vector<uint32_t> m_tabPrefixes;
    mutable bool m_bPrefixesValides = false;
    mutable int64_t m_nPrefixesCherches = 0;
    void ConstruitPrefixes() const;
    uint32_t PrefixeArbre(ESomme nSomme, int m) const;
    mutable std::vector<double> m_tabAbscisse[2]; // every leg; self-propelled legs only
    mutable int m_nAbscissesValides = 0;          // abscissae 0 ... this are up to date
    mutable int32_t m_nAltitudeMax = 0;
    mutable bool m_bAltitudeMaxValide = false;
    // Per leg its distance, or 0 where it is not counted (every leg; self-propelled
    // legs only), with zeros on both sides.
    std::vector<float> m_tabDistanceComptee[2];
    // Sums back to the first place or to the start of the day (every leg, self-
    // propelled only), filled by blocks of places when first asked for; a block
    // is held only once it was asked for.
    static constexpr int NB_CUMULS = 4;
    mutable std::vector<std::unique_ptr<float[]>> m_tabCumul[NB_CUMULS];
    mutable std::vector<uint8_t> m_tabBlocCalcule[NB_CUMULS];
};
