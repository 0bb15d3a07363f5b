/*
 * Builds the lines of the statistics page from a raid and turns a page line into fixed-width print
 * text. The page comes from the ConstruitDepuis template, run on the raid itself when its ends are
 * stages and on a corrected copy otherwise. Each run clears m_tabEtapes and only the form without
 * day columns refills it, so Cellule must follow a successful ConstruitSansJours on the same raid.
 */
#include "model/Statistiques.h"

#include <algorithm>
#include <utility>

// Titles are split after \xE9 because a hex escape would otherwise take the following e or a as
// one more digit.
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

namespace
{
// The first and last places are stages and the raid begins with a departure.
bool EstNormalise(const CSentolyDoc& doc)
{
    const int n = doc.GetNbLieux();
    const CLieu* pPremier = doc.GetLieu(0);
    // An empty raid is accepted before pPremier is dereferenced.
    return n == 0 ||
           (doc.EstEtape(0) && doc.EstEtape(n - 1) && pPremier->m_tsArrivee == pPremier->m_tsDepart);
}
} // namespace

std::vector<std::string> CStatistiques::Construit(const CSentolyDoc& doc)
{
    const int n = doc.GetNbLieux();
    if (EstNormalise(doc))
        return ConstruitDepuis(doc);
    // A raid not yet normalised (built place by place, not through a change):
    // the page of its normalised copy.
    CSentolyDoc copie;
    for (int i = 0; i < n; ++i)
        copie.AjouteLieuLu()->Copie(*doc.GetLieu(i));
    copie.AligneDepart();
    copie.MarqueEtapesExtremes();
    return ConstruitDepuis(std::as_const(copie));
}

bool CStatistiques::ConstruitSansJours(const CSentolyDoc& doc, std::vector<std::string>& tabPage)
{
    // A refusal leaves tabPage and the days of the previous build as they were.
    if (!EstNormalise(doc))
        return false;
    tabPage = ConstruitDepuis<const CSentolyDoc, false>(doc);
    return true;
}

std::string CStatistiques::Cellule(const CSentolyDoc& doc, int r, size_t k) const
{
    if (r == 0)
        return Formate("Etape %d", int(k + 1));
    // Row 0 is the header, hence r - 1; k must be below GetNbJours().
    return doc.GetChampTexte(m_tabDescripteurs[size_t(r - 1)].m_nChampEtape, m_tabEtapes[k], true);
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
        // A width other than 22 means a part is already written: in "\tDistance\t12\t7" the 7 is
        // appended bare, while "\tDistance" alone is padded to 22.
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
