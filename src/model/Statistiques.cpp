#include "model/Statistiques.h"

#include "model/SentolyDoc.h"
#include "model/Texte.h"

#include <algorithm>

CStatistiques::CStatistiques()
    : m_tabDescripteurs{
          {"Horaire total", 19, 14},
          {"Horaire hors pause", 40, 39},
          {"Horaire pause", 36, 33},
          {"Deni mont\xE9"
           "e",
           8, 6},
          {"Horaire montee", 34, 31},
          {"Vit. mont\xE9"
           "e",
           26, 24},
          {"Deni descente", 9, 7},
          {"Horaire descente", 35, 32},
          {"Distance", 11, 10},
          {"Vitesse lin\xE9"
           "aire",
           38, 37},
          {"Horaire transport", 42, 41},
      }
{
}

std::vector<std::string> CStatistiques::Construit(CSentolyDoc& doc)
{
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
            if (!doc.GetLieu(i)->m_bEtape)
                continue;
            m_tabLignes[0] += Formate("\tEtape %d", k++);
            for (size_t r = 0; r < m_tabDescripteurs.size(); ++r)
                m_tabLignes[r + 1] += "\t" + doc.GetChampTexte(m_tabDescripteurs[r].m_nChampEtape, i, true);
        }
    }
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
        const CLieu& lieu = *doc.GetLieu(i);
        if (lieu.m_nAltitude > nAltitudeMax)
            nAltitudeMax = lieu.m_nAltitude;
        if (lieu.m_nAltitude < nAltitudeMin)
            nAltitudeMin = lieu.m_nAltitude;
        if (i == 0 || !lieu.m_bEtape)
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

std::string CStatistiques::TexteImpression(const std::string& strLigne)
{
    size_t nDebut = strLigne.find('\t');
    if (nDebut == std::string::npos)
        return strLigne;
    ++nDebut;
    std::string str;
    // "%-22.22s" for the first part, "%-10.10s" for each following part that a tab ends.
    size_t nLargeur = 22;
    for (;;) {
        const size_t nFin = strLigne.find('\t', nDebut);
        const std::string strPartie =
            strLigne.substr(nDebut, nFin == std::string::npos ? nFin : nFin - nDebut);
        if (nFin == std::string::npos && nLargeur != 22)
            return str + strPartie;
        str += strPartie.substr(0, nLargeur);
        str.append(nLargeur - std::min(nLargeur, strPartie.size()), ' ');
        if (nFin == std::string::npos)
            return str;
        nLargeur = 10;
        nDebut = nFin + 1;
    }
}
