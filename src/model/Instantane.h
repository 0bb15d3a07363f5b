#pragma once
// What the derived values of a raid need, gathered in one forward pass over its
// places: per place its stage flag and whether its leg is self-propelled, per
// leg its height difference and where its day starts, and prefix sums of every
// height and time quantity. The integer sums wrap at 32 bits: a difference of
// two prefixes gives the same value as the same span summed leg by leg.
// Distance sums keep the order of additions of the walk back, latest leg
// first, in single precision: the sums back to the first place and back to the
// start of the day are taken for 64 places side by side when first asked for.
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
        SOMME_TEMPS_TOUS, // leg times
        SOMME_TEMPS_HORS_TRANSPORT,
        SOMME_TEMPS_MONTEE,
        SOMME_TEMPS_DESCENTE,
        SOMME_TEMPS_PAUSE, // pause at the arrival place, spans longer than one leg
        SOMME_TEMPS_TRANSPORT,
        SOMME_TEMPS_EFFECTIF,
        SOMME_PAUSES, // per place: departure - arrival, 0 at a stage
        NB_SOMMES
    };

    void Construit(const std::vector<std::unique_ptr<CLieu>>& tabLieux);

    int GetNbLieux() const { return m_nLieux; }
    bool EstEtape(int i) const { return m_tabEtape[size_t(i)] != 0; }
    bool EstHorsTransport(int i) const { return m_tabHorsTransport[size_t(i)] != 0; }
    // Leg j, 0 <= j < count: 0 for a transport leg and for the last place.
    int32_t GetDenivele(int j) const { return m_tabDenivele[size_t(j)]; }
    float GetDistance(int j) const { return m_tabDistance[size_t(j)]; }
    // First leg of the day walking back from leg j: the latest stage place at
    // or before j, or 0.
    int DebutJour(int j) const { return m_tabDebutJour[size_t(j)]; }
    // Sum of the quantity over legs (or places) s ... b - 1, 0 <= s <= b <= count,
    // wrapped at 32 bits.
    int32_t Somme(ESomme nSomme, int s, int b) const
    {
        return static_cast<int32_t>(Prefixe(nSomme, b) - Prefixe(nSomme, s));
    }
    // Stages among places 0 ... m - 1.
    int EtapesAvant(int m) const { return m_tabEtapesAvant[size_t(m)]; }
    // Forward double sum of the distances of legs 0 ... b - 1.
    double AbscisseKm(int b, bool bHorsTransport) const
    {
        return (bHorsTransport ? m_tabAbscisseHorsTransport : m_tabAbscisse)[size_t(b)];
    }
    int32_t GetAltitudeMax() const { return m_nAltitudeMax; }
    // Distance of legs b - 1 down to the first leg of the span, summed in that
    // order in single precision, counting only self-propelled legs or every
    // leg; the span goes back to the first place, or to the start of the day
    // (DebutJour). 1 <= b <= count. Computed for 64 consecutive places at a
    // time and kept until the next Construit.
    float DistanceCumulee(int b, bool bJour, bool bHorsTransport) const;
    // The same sum taken leg by leg over legs s ... b - 1.
    float SommeDistance(int s, int b, bool bHorsTransport) const;

  private:
    void CalculeBloc(int nBloc, bool bJour, bool bHorsTransport) const;
    uint32_t Prefixe(ESomme nSomme, int m) const { return m_tabPrefixes[size_t(m) * NB_SOMMES + nSomme]; }

    int m_nLieux = 0;
    std::vector<uint8_t> m_tabEtape;
    std::vector<uint8_t> m_tabHorsTransport;
    std::vector<int32_t> m_tabDenivele;
    std::vector<float> m_tabDistance;
    std::vector<int32_t> m_tabDebutJour;
    std::vector<uint32_t> m_tabPrefixes; // (count + 1) rows of NB_SOMMES
    std::vector<int32_t> m_tabEtapesAvant;
    std::vector<double> m_tabAbscisse;
    std::vector<double> m_tabAbscisseHorsTransport;
    int32_t m_nAltitudeMax = 0;
    // Per leg its distance, or 0 where it is not counted (every leg; self-propelled
    // legs only), with zeros on both sides.
    std::vector<float> m_tabDistanceComptee[2];
    // Sums back to the first place or to the start of the day (every leg, self-
    // propelled only), filled by blocks of places when first asked for.
    static constexpr int NB_CUMULS = 4;
    mutable std::vector<float> m_tabCumul[NB_CUMULS];
    mutable std::vector<uint8_t> m_tabBlocCalcule[NB_CUMULS];
};
