#pragma once
// The statistics page of a raid: general counts, a table of eleven quantities
// for the whole raid and for each day, the averages per day and the largest
// and smallest days. Lines are Windows-1252 text whose columns are separated
// by tabs: the statistics view shows them at its tab stops, the command-line
// tool prints them, and printing turns each one into fixed-width text
// (TexteImpression).
#include "model/SentolyDoc.h"
#include "model/Texte.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of the table: its title and the field codes (field catalogue)
// giving the value since the start, read at the last place, and the value of
// a day, read at the stage place that ends the day.
struct CLigneStat {
    std::string m_strTitre;
    int32_t m_nChampRaid;
    int32_t m_nChampEtape;
};

class CStatistiques
{
  public:
    // Builds the eleven row descriptors.
    CStatistiques();

    // Every line of the page, in order, of the raid with its first and last
    // places as stages (as every change makes them); the raid is not changed.
    std::vector<std::string> Construit(const CSentolyDoc& doc);

    // The same from any source of the raid's derived values with the
    // document's readers (the benchmarks' plain walk-back evaluation).
    template <class TDerivees, bool bJours = true> std::vector<std::string> ConstruitDepuis(TDerivees& doc);

    // The page without the day columns of the RAID table (its "\tEtape k"
    // cells and its day values), which are then read one at a time
    // (Cellule), so that a raid of many days costs only the cells shown.
    // False, and nothing built, for a raid not yet normalised.
    bool ConstruitSansJours(const CSentolyDoc& doc, std::vector<std::string>& tabPage);
    // Index in the page of the table's header line, -1 without the table.
    int GetLigneTable() const { return m_nLigneTable; }
    // The days of the table's columns, in the last page built without them.
    size_t GetNbJours() const { return m_tabEtapes.size(); }
    // The cell of day k (0 ...) in line r of the table (0 for the header,
    // then one per row), as the full page has it.
    std::string Cellule(const CSentolyDoc& doc, int r, size_t k) const;

    // Print text of a page line: a line without a tab is unchanged; otherwise
    // what precedes the first tab is dropped, the next part takes exactly 22
    // characters, every further part followed by a tab exactly 10, and the
    // last part is appended as it is.
    static std::string TexteImpression(const std::string& strLigne);

    const std::vector<CLigneStat>& GetDescripteurs() const { return m_tabDescripteurs; }

  private:
    std::vector<CLigneStat> m_tabDescripteurs;
    // The table's lines (header line, then one line per row), built before
    // being added to the page.
    std::vector<std::string> m_tabLignes;
    std::vector<int> m_tabEtapes; // the place ending each day of the table's columns
    int m_nLigneTable = -1;
};

template <class TDerivees, bool bJours>
std::vector<std::string> CStatistiques::ConstruitDepuis(TDerivees& doc)
{
    m_tabEtapes.clear();
    m_nLigneTable = -1;
    std::vector<std::string> tab;
    const int n = doc.GetNbLieux();
    const int nDernier = n - 1;
    const int nJours = doc.CompteEtapes(nDernier);
    const int32_t nMontee = doc.SommeDenivele(nDernier, ARRET_DEPART, true);
    const int32_t nDescente = doc.SommeDenivele(nDernier, ARRET_DEPART, false);
    const float fDistance = doc.SommeDistance(nDernier, ARRET_DEPART, true);

    tab.emplace_back("GENERAUX");
    tab.push_back(Formate("\tNb Lieux\t%d Lieux", n));
    tab.push_back(Formate("\tNb Jour\t%d jours", nJours));
    if (nJours == 0)
        return tab;

    tab.emplace_back();
    m_tabLignes.clear();
    m_tabLignes.emplace_back("RAID\t\tMoyennes");
    for (const CLigneStat& ligne : m_tabDescripteurs)
        m_tabLignes.push_back("\t" + ligne.m_strTitre + "\t" +
                              doc.GetChampTexte(ligne.m_nChampRaid, nDernier, true));
    if (nJours > 1) {
        int k = 1;
        for (int i = 1; i < n; ++i) {
            if (!doc.EstEtape(i))
                continue;
            if constexpr (!bJours) {
                m_tabEtapes.push_back(i);
                continue;
            }
            m_tabLignes[0] += Formate("\tEtape %d", k++);
            for (size_t r = 0; r < m_tabDescripteurs.size(); ++r) {
                std::string& strLigne = m_tabLignes[r + 1];
                strLigne += '\t';
                strLigne += doc.GetChampTexte(m_tabDescripteurs[r].m_nChampEtape, i, true);
            }
        }
    }
    m_nLigneTable = int(tab.size());
    tab.insert(tab.end(), m_tabLignes.begin(), m_tabLignes.end());
    tab.emplace_back();
    if (nJours == 1)
        return tab;

    tab.emplace_back("MOYENNES PAR JOUR");
    tab.push_back(Formate("\tDeni mont\xE9"
                          "e\t%d m/jour",
                          nMontee / nJours));
    tab.push_back(Formate("\tDeni descente\t%d m/jour", nDescente / nJours));
    tab.push_back(Formate("\tDistance\t%5.1f km/jour", double(fDistance / float(nJours))));
    tab.emplace_back();

    // Strict comparisons: a later day equal to an extreme does not replace it.
    int32_t nAltitudeMax = 0, nAltitudeMin = 20000;
    int32_t nMonteeMax = 0, nMonteeMin = 20000;
    int32_t nDescenteMax = 0, nDescenteMin = -20000; // descents are <= 0: the largest is the most negative
    float fDistanceMax = 0.0f, fDistanceMin = 20000.0f;
    CTimeSpan tsMax(0), tsMin(864000);
    int p = 0;
    for (int i = 0; i < n; ++i) {
        const int32_t a = doc.GetLieu(i)->m_nAltitude;
        if (a > nAltitudeMax)
            nAltitudeMax = a;
        if (a < nAltitudeMin)
            nAltitudeMin = a;
        if (i == 0 || !doc.EstEtape(i))
            continue;
        const int32_t u = doc.SommeDenivele(i, p, true);
        if (u > nMonteeMax)
            nMonteeMax = u;
        if (u < nMonteeMin)
            nMonteeMin = u;
        const int32_t d = doc.SommeDenivele(i, p, false);
        if (d < nDescenteMax)
            nDescenteMax = d;
        if (d > nDescenteMin)
            nDescenteMin = d;
        const float x = doc.SommeDistance(i, p, true);
        if (x > fDistanceMax)
            fDistanceMax = x;
        if (x < fDistanceMin)
            fDistanceMin = x;
        const CTimeSpan t = doc.GetDureeTotale(i, ARRET_JOUR);
        if (t > tsMax)
            tsMax = t;
        if (t < tsMin)
            tsMin = t;
        p = i;
    }
    auto fnExtremes = [&tab](const char* szTitre, int32_t nAltitude, int32_t nMontee, int32_t nDescente,
                             float fDistance, CTimeSpan ts) {
        tab.emplace_back(szTitre);
        tab.push_back(Formate("\tAltitude\t%d m", nAltitude));
        tab.push_back(Formate("\tDenivell\xE9"
                              "e mont\xE9"
                              "e\t%d m",
                              nMontee));
        tab.push_back(Formate("\tDenivell\xE9"
                              "e descente\t%d m",
                              nDescente));
        tab.push_back(Formate("\tDistance\t%5.1f km", double(fDistance)));
        tab.push_back("\tHoraire\t" + TempsVersTexte(ts));
        tab.emplace_back();
    };
    fnExtremes("ETAPES MAXIMALES", nAltitudeMax, nMonteeMax, nDescenteMax, fDistanceMax, tsMax);
    fnExtremes("ETAPES MINIMALES", nAltitudeMin, nMonteeMin, nDescenteMin, fDistanceMin, tsMin);
    return tab;
}
