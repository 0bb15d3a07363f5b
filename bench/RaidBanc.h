#pragma once
// The raid of the benchmarks.
#include "model/SentolyDoc.h"

#include <string>

// A raid of n places: a stage every nJour places, every fourth place a
// secondary point, a coach now and then, climbs and descents, times on every place.
inline void RemplitRaid(CSentolyDoc& doc, int n, int nJour = 8)
{
    for (int i = 0; i < n; ++i) {
        CLieu* p = doc.AjouteLieu();
        p->m_strNom = "Lieu " + std::to_string(i + 1);
        p->m_nAltitude = 1000 + (i % 8) * 150 - (i % 3) * 40;
        p->m_bEtape = i % nJour == 0;
        p->m_nProfondeur = i % 4 == 3 ? 1 : 0;
        p->m_strDeplacement = i % 11 == 5 ? "Car" : "Ski";
        p->m_fDistance = 2.5f;
        p->m_tsArrivee = CTimeSpan(8 * 3600 + (i % 8) * 3600);
        p->m_tsDepart = CTimeSpan(8 * 3600 + (i % 8) * 3600 + 600);
    }
}
