#pragma once
// Day lengths of the climb-and-descent timetable for any choice of nights: a
// day from place s (the start, or a night) to place e lasts the legs s+1 ... e
// and the pauses at the places strictly between them, which depend on the
// legs only, so every day is a difference of prefix sums.
#include "schedule/HoraireTheorique.h"

#include <cstdint>
#include <string>
#include <vector>

class CLieu;

class CDureesJour
{
  public:
    CDureesJour() = default;
    // Altitudes and distances of consecutive places (one or more raids laid end to end).
    void Ajoute(const CLieu& lieu);
    // Recomputes the sums with other figures (after every Ajoute, or to refit).
    void Calcule(const SVitesses& vitesses);

    int GetNbLieux() const { return static_cast<int>(m_tabAltitudes.size()); }
    // Seconds from the departure at place s (0 <= s < e) to the arrival at e.
    int64_t Duree(int s, int e) const
    {
        return m_tabCumul[size_t(e)] - m_tabPause[size_t(e)] - m_tabCumul[size_t(s)];
    }

  private:
    std::vector<int32_t> m_tabAltitudes;
    std::vector<float> m_tabDistances;
    std::vector<int64_t> m_tabCumul; // legs and pauses up to place i, its pause included
    std::vector<int64_t> m_tabPause; // pause after arriving at place i
};

// A duration as "H:MM", hours unpadded and not wrapped at 24 (negative: "-H:MM").
std::string TexteDuree(int64_t nSecondes);
