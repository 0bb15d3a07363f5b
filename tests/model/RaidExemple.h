#pragma once
// Small raids shared by the model tests.
#include "model/DocumentBase.h"
#include "model/SentolyDoc.h"

#include <string>

struct SLieuExemple {
    const char* szNom;
    int32_t nAltitude;
    float fDistance;
    const char* szDeplacement;
    const char* szArrivee;
    const char* szDepart;
    bool bEtape;
};

inline void RemplitRaid(CSentolyDoc& doc, std::initializer_list<SLieuExemple> lieux)
{
    for (const SLieuExemple& l : lieux) {
        CLieu* p = doc.AjouteLieuLu();
        p->m_strNom = l.szNom;
        p->m_nAltitude = l.nAltitude;
        p->m_fDistance = l.fDistance;
        p->m_strDeplacement = l.szDeplacement;
        p->m_tsArrivee = TexteVersTemps(l.szArrivee);
        p->m_tsDepart = TexteVersTemps(l.szDepart);
        p->m_bEtape = l.bEtape;
    }
}

// Two days: a ski climb, a ski descent, a bus leg and a walk to the first
// stage (place 3), then a ski climb to the last place.
inline void RemplitRaidCinqLieux(CSentolyDoc& doc)
{
    RemplitRaid(doc, {
                         {"A", 1000, 5.0f, "Ski", "0:00", "8:00", true},
                         {"B", 1500, 3.0f, "Ski", "10:00", "10:20", false},
                         {"C", 1200, 10.0f, "Car", "11:00", "11:30", false},
                         {"D", 800, 4.0f, "Marche", "12:00", "9:00", true},
                         {"E", 1300, 1.0f, "Ski", "11:00", "0:00", true},
                     });
}

// Counts the notifications of a document.
struct CCompteurVues : IObservateurDoc {
    void OnUpdate(CDocumentBase*) override { ++m_nMisesAJour; }
    int m_nMisesAJour = 0;
};
