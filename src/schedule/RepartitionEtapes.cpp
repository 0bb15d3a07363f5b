#include "schedule/RepartitionEtapes.h"

#include "base/Cp1252.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace
{

// Break points: place 0, the allowed places, the last place. Days run between
// break points; Duree is read through the place indices.
class CCoupes
{
  public:
    CCoupes(const CDureesJour& durees, const std::vector<int>& tabPermises) : m_durees(durees)
    {
        m_tab.reserve(tabPermises.size() + 2);
        m_tab.push_back(0);
        m_tab.insert(m_tab.end(), tabPermises.begin(), tabPermises.end());
        m_tab.push_back(durees.GetNbLieux() - 1);
    }
    int Taille() const { return static_cast<int>(m_tab.size()); }
    int Lieu(int q) const { return m_tab[size_t(q)]; }
    int64_t Duree(int a, int b) const { return m_durees.Duree(m_tab[size_t(a)], m_tab[size_t(b)]); }

    // For every day count r, the farthest break point reachable from the
    // first one in r days of at most nMax (forward), or the earliest one from
    // which the last is reachable in r days (backward); nJours + 1 entries.
    std::vector<int> Portees(int64_t nMax, int nJours, bool bAvant) const
    {
        const int m = Taille();
        std::vector<int> tab(size_t(nJours) + 1);
        int q = bAvant ? 0 : m - 1;
        tab[0] = q;
        for (int r = 1; r <= nJours; ++r) {
            if (bAvant) {
                int e = q;
                while (e + 1 < m && Duree(q, e + 1) <= nMax)
                    ++e;
                q = e;
            } else {
                int s = q;
                while (s - 1 >= 0 && Duree(s - 1, q) <= nMax)
                    --s;
                q = s;
            }
            tab[size_t(r)] = q;
        }
        return tab;
    }

    // Fewest days with none longer than nMax; 0 when a stretch between two
    // consecutive break points is longer.
    int JoursMinimum(int64_t nMax) const
    {
        const int m = Taille();
        int nJours = 0;
        for (int q = 0; q < m - 1;) {
            int e = q;
            while (e + 1 < m && Duree(q, e + 1) <= nMax)
                ++e;
            if (e == q)
                return 0;
            q = e;
            ++nJours;
        }
        return nJours;
    }

  private:
    const CDureesJour& m_durees;
    std::vector<int> m_tab;
};

// Multisets of day lengths as vectors sorted from the longest; a ∪ {x}
// against b ∪ {y} in that order, compared from the longest: -1, 0 or 1.
int CompareAvec(const std::vector<int64_t>& a, int64_t x, const std::vector<int64_t>& b, int64_t y)
{
    size_t i = 0, j = 0;
    bool bX = true, bY = true; // x, y not yet taken
    const size_t n = a.size() + 1;
    for (size_t k = 0; k < n; ++k) {
        int64_t u, v;
        if (bX && (i == a.size() || x >= a[i])) {
            u = x;
            bX = false;
        } else {
            u = a[i++];
        }
        if (bY && (j == b.size() || y >= b[j])) {
            v = y;
            bY = false;
        } else {
            v = b[j++];
        }
        if (u != v)
            return u < v ? -1 : 1;
    }
    return 0;
}

std::vector<int64_t> InsereTrie(const std::vector<int64_t>& a, int64_t x)
{
    std::vector<int64_t> res;
    res.reserve(a.size() + 1);
    const auto it = std::lower_bound(a.begin(), a.end(), x, std::greater<int64_t>());
    res.insert(res.end(), a.begin(), it);
    res.push_back(x);
    res.insert(res.end(), it, a.end());
    return res;
}

std::string Nom(const CSentolyDoc& doc, int i)
{
    return Cp1252VersUtf8(doc.GetLieu(i)->m_strNom);
}

} // namespace

SPlanEtapes PlanifieEtapes(const CDureesJour& durees, const std::vector<int>& tabPermises, bool bParJours,
                           int nJours, int64_t nDureeMax)
{
    SPlanEtapes plan;
    if (durees.GetNbLieux() < 2) {
        plan.m_eEchec = EEchecEtapes::TropPeuDeLieux;
        return plan;
    }
    const CCoupes coupes(durees, tabPermises);
    const int m = coupes.Taille();
    if (bParJours) {
        if (nJours < 1 || nJours > m - 1) {
            plan.m_eEchec = EEchecEtapes::TropPeuDeNuits;
            return plan;
        }
    } else {
        for (int q = 0; q + 1 < m; ++q) {
            if (coupes.Duree(q, q + 1) > nDureeMax) {
                plan.m_eEchec = EEchecEtapes::TronconTropLong;
                plan.m_nDebutTrop = coupes.Lieu(q);
                plan.m_nFinTrop = coupes.Lieu(q + 1);
                plan.m_nDureeTrop = coupes.Duree(q, q + 1);
                return plan;
            }
        }
        nJours = coupes.JoursMinimum(nDureeMax);
    }

    // The shortest possible longest day: every stretch lies in some day, and
    // with no more days than break points allow, a split in fewer days can
    // always be cut further without lengthening any day.
    int64_t nBas = 0, nHaut = coupes.Duree(0, m - 1);
    for (int q = 0; q + 1 < m; ++q)
        nBas = std::max(nBas, coupes.Duree(q, q + 1));
    while (nBas < nHaut) {
        const int64_t nMilieu = nBas + (nHaut - nBas) / 2;
        if (coupes.JoursMinimum(nMilieu) <= nJours)
            nHaut = nMilieu;
        else
            nBas = nMilieu + 1;
    }
    const int64_t nPire = nBas;

    // Exact dynamic programme on the break points that can end day t of a
    // split whose days are all at most nPire: the best multiset of the t day
    // lengths (sorted from the longest) for each such point, ties going to
    // the earliest nights.
    const std::vector<int> tabAvant = coupes.Portees(nPire, nJours, true);
    const std::vector<int> tabArriere = coupes.Portees(nPire, nJours, false);
    std::vector<int> tabBas(size_t(nJours) + 1), tabHautes(size_t(nJours) + 1);
    for (int t = 0; t <= nJours; ++t) {
        tabBas[size_t(t)] = std::max(t, tabArriere[size_t(nJours - t)]);
        tabHautes[size_t(t)] = std::min(tabAvant[size_t(t)], m - 1 - (nJours - t));
    }
    // tabParents[t][q - tabBas[t]]: the break point ending day t - 1, -1 when unreachable.
    std::vector<std::vector<int>> tabParents(size_t(nJours) + 1);
    tabParents[0].assign(1, -1);
    std::vector<std::vector<int64_t>> tabPrecedents(1), tabCourants;
    std::vector<char> tabAtteintPrec(1, 1), tabAtteint;

    // Break point of day u on the best path ending at q after day t.
    const auto parent = [&](int t, int q) { return tabParents[size_t(t)][size_t(q - tabBas[size_t(t)])]; };
    // -1 when the nights through (t, a) come before those through (t, b).
    const auto compareNuits = [&](int t, int a, int b) {
        int nDecision = 0;
        for (; t >= 1 && a != b; --t) {
            nDecision = a < b ? -1 : 1;
            a = parent(t, a);
            b = parent(t, b);
        }
        return nDecision;
    };

    for (int t = 1; t <= nJours; ++t) {
        const int lo = tabBas[size_t(t)], hi = tabHautes[size_t(t)];
        const int loP = tabBas[size_t(t) - 1], hiP = tabHautes[size_t(t) - 1];
        const int nLargeur = std::max(0, hi - lo + 1);
        tabParents[size_t(t)].assign(size_t(nLargeur), -1);
        tabCourants.assign(size_t(nLargeur), {});
        tabAtteint.assign(size_t(nLargeur), 0);
        // The best predecessor of q never comes before that of an earlier
        // point: the day lengths are F(q) - G(p) with F and G non-decreasing,
        // so any cost growing ever faster with the length (the sorted order is
        // one: K to the power of the length, K above the number of days) obeys
        // the quadrangle inequality, and ties go the same way for every q. So
        // each layer is solved by halving, q in [qa, qb] looking for its
        // predecessor in [pa, pb].
        std::vector<std::array<int, 4>> pile{{lo, hi, loP, std::min(hiP, hi - 1)}};
        while (!pile.empty()) {
            const auto [qa, qb, pa, pb] = pile.back();
            pile.pop_back();
            if (qa > qb)
                continue;
            const int q = qa + (qb - qa) / 2;
            int nMeilleur = -1;
            int64_t nMeilleurJour = 0;
            for (int p = std::min(pb, q - 1); p >= pa; --p) {
                const int64_t nJour = coupes.Duree(p, q);
                if (nJour > nPire)
                    break;
                if (!tabAtteintPrec[size_t(p - loP)])
                    continue;
                if (nMeilleur >= 0) {
                    const int c = CompareAvec(tabPrecedents[size_t(p - loP)], nJour,
                                              tabPrecedents[size_t(nMeilleur - loP)], nMeilleurJour);
                    if (c > 0 || (c == 0 && compareNuits(t - 1, p, nMeilleur) > 0))
                        continue;
                }
                nMeilleur = p;
                nMeilleurJour = nJour;
            }
            if (nMeilleur >= 0) {
                tabParents[size_t(t)][size_t(q - lo)] = nMeilleur;
                tabCourants[size_t(q - lo)] =
                    InsereTrie(tabPrecedents[size_t(nMeilleur - loP)], nMeilleurJour);
                tabAtteint[size_t(q - lo)] = 1;
            }
            // An unreachable q bounds nothing.
            pile.push_back({qa, q - 1, pa, nMeilleur >= 0 ? nMeilleur : pb});
            pile.push_back({q + 1, qb, nMeilleur >= 0 ? nMeilleur : pa, pb});
        }
        std::swap(tabPrecedents, tabCourants);
        std::swap(tabAtteintPrec, tabAtteint);
    }

    // Back from the last place.
    std::vector<int> tabPoints(size_t(nJours) + 1);
    tabPoints[size_t(nJours)] = m - 1;
    for (int t = nJours; t >= 1; --t)
        tabPoints[size_t(t) - 1] = parent(t, tabPoints[size_t(t)]);
    for (int t = 1; t < nJours; ++t)
        plan.m_tabNuits.push_back(coupes.Lieu(tabPoints[size_t(t)]));
    for (int t = 0; t < nJours; ++t)
        plan.m_tabJours.push_back({coupes.Lieu(tabPoints[size_t(t)]), coupes.Lieu(tabPoints[size_t(t) + 1]),
                                   coupes.Duree(tabPoints[size_t(t)], tabPoints[size_t(t) + 1])});
    return plan;
}

SPlanEtapes PlanifieEtapes(const CSentolyDoc& doc, const SDemandeEtapes& demande)
{
    const int n = doc.GetNbLieux();
    CDureesJour durees;
    for (int i = 0; i < n; ++i)
        durees.Ajoute(*doc.GetLieu(i));
    durees.Calcule(demande.m_vitesses);
    std::vector<int> tabPermises;
    for (int i = 1; i + 1 < n; ++i) {
        const std::string& strCouchage = doc.GetLieu(i)->m_strCouchage;
        if (demande.m_bTousLieux || std::find(demande.m_tabCouchages.begin(), demande.m_tabCouchages.end(),
                                              strCouchage) != demande.m_tabCouchages.end())
            tabPermises.push_back(i);
    }
    SPlanEtapes plan =
        PlanifieEtapes(durees, tabPermises, demande.m_bParJours, demande.m_nJours, demande.m_nDureeMax);
    char sz[512];
    switch (plan.m_eEchec) {
    case EEchecEtapes::Aucun:
        break;
    case EEchecEtapes::TropPeuDeLieux:
        plan.m_strMessage = "Il faut au moins deux lieux pour répartir le raid en étapes.";
        break;
    case EEchecEtapes::TropPeuDeNuits:
        std::snprintf(sz, sizeof sz,
                      "%d jours demandés, mais %zu lieux seulement permettent la nuit : au plus %zu jours.",
                      demande.m_nJours, tabPermises.size(), tabPermises.size() + 1);
        plan.m_strMessage = sz;
        break;
    case EEchecEtapes::TronconTropLong:
        std::snprintf(
            sz, sizeof sz,
            "Aucune nuit possible entre « %s » (lieu %d) et « %s » (lieu %d) : ce trajet dure %s, plus "
            "que la journée maximale de %s.",
            Nom(doc, plan.m_nDebutTrop).c_str(), plan.m_nDebutTrop + 1, Nom(doc, plan.m_nFinTrop).c_str(),
            plan.m_nFinTrop + 1, TexteDuree(plan.m_nDureeTrop).c_str(),
            TexteDuree(demande.m_nDureeMax).c_str());
        plan.m_strMessage = sz;
        break;
    }
    return plan;
}

void AppliqueEtapes(CSentolyDoc& doc, const std::vector<int>& tabNuits, const std::string& strDepart,
                    const SVitesses& vitesses)
{
    const int n = doc.GetNbLieux();
    std::vector<char> tabNuit(size_t(std::max(n, 0)), 0);
    for (int i : tabNuits)
        if (i > 0 && i < n - 1)
            tabNuit[size_t(i)] = 1;
    for (int i = 1; i + 1 < n; ++i) {
        CLieu* pLieu = doc.ModifieLieu(i);
        pLieu->m_bEtape = tabNuit[size_t(i)];
        if (tabNuit[size_t(i)])
            pLieu->m_nProfondeur = 0;
    }
    doc.SetModifiedFlag(true);
    CalculeHoraireVitesses(doc, strDepart, vitesses.m_fLineaire, vitesses.m_fMontee, vitesses.m_fDescente,
                           vitesses.m_nPause);
}

std::vector<SBilanJour> BilanJours(const CSentolyDoc& doc, const SPlanEtapes& plan,
                                   const std::string& strDepart, const SVitesses& vitesses)
{
    CSentolyDoc copie;
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        copie.AjouteLieuLu()->Copie(*doc.GetLieu(i));
    AppliqueEtapes(copie, plan.m_tabNuits, strDepart, vitesses);
    std::vector<SBilanJour> tab;
    for (const SJourEtapes& jour : plan.m_tabJours)
        tab.push_back({jour.m_nPremier, jour.m_nDernier, jour.m_nDuree,
                       copie.SommeDistance(jour.m_nDernier, ARRET_JOUR, true),
                       copie.SommeDenivele(jour.m_nDernier, ARRET_JOUR, true)});
    return tab;
}

bool LitDureeMax(const std::string& str, int64_t& nSecondes)
{
    const size_t n = str.find(':');
    if (n == 0 || n == std::string::npos || n > 4 || str.size() != n + 3)
        return false;
    for (size_t i = 0; i < str.size(); ++i)
        if (i != n && !std::isdigit(static_cast<unsigned char>(str[i])))
            return false;
    const int64_t nMinutes = std::stoll(str.substr(n + 1));
    nSecondes = (std::stoll(str.substr(0, n)) * 60 + nMinutes) * 60;
    return nMinutes < 60 && nSecondes > 0;
}

std::string MessageDureeMax(const std::string& strTexte)
{
    return "Durée maximale invalide : « " + strTexte + " » (H:MM attendu, plus de 0:00).";
}
