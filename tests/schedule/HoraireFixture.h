#pragma once
// Small raids for the schedule tests: places from a table, times as text, and
// a view that counts notifications.
#include "model/SentolyDoc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace horaire_test
{
struct SLieuTest {
    const char* szNom;
    int32_t nAltitude;
    float fDistance;
    const char* szArrivee = "";
    const char* szDepart = "";
    bool bEtape = false;
};

// Builds the raid without marking the document modified.
inline void Construit(CSentolyDoc& doc, const std::vector<SLieuTest>& tabLieux)
{
    for (const SLieuTest& def : tabLieux) {
        CLieu* pLieu = doc.AjouteLieuLu();
        pLieu->m_strNom = def.szNom;
        pLieu->m_nAltitude = def.nAltitude;
        pLieu->m_fDistance = def.fDistance;
        pLieu->m_tsArrivee = TexteVersTemps(def.szArrivee);
        pLieu->m_tsDepart = TexteVersTemps(def.szDepart);
        pLieu->m_bEtape = def.bEtape ? 1 : 0;
    }
}

// Arrival and departure of every place, in order.
inline std::vector<std::string> Horaires(const CSentolyDoc& doc)
{
    std::vector<std::string> tab;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        tab.push_back(TempsVersTexte(doc.GetLieu(i)->m_tsArrivee));
        tab.push_back(TempsVersTexte(doc.GetLieu(i)->m_tsDepart));
    }
    return tab;
}

// "name[*] altitude distance means leader | ..." (* marks a stage).
inline std::string Troncons(const CSentolyDoc& doc)
{
    std::string str;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        char sz[64];
        std::snprintf(sz, sizeof sz, " %d %.1f ", lieu.m_nAltitude, static_cast<double>(lieu.m_fDistance));
        str += (i ? " | " : "") + lieu.m_strNom + (lieu.m_bEtape ? "*" : "") + sz + lieu.m_strDeplacement +
               " " + lieu.m_strLeader;
    }
    return str;
}

class CCompteVues : public IObservateurDoc
{
  public:
    explicit CCompteVues(CSentolyDoc& doc) : m_doc(doc) { m_doc.AjouteObservateur(this); }
    ~CCompteVues() override { m_doc.RetireObservateur(this); }
    void OnUpdate(CDocumentBase*) override { ++m_nMisesAJour; }
    int m_nMisesAJour = 0;

  private:
    CSentolyDoc& m_doc;
};
} // namespace horaire_test
