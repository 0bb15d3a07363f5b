#include "views/MiseEnPageAlti.h"

#include "model/SentolyDoc.h"

#include <algorithm>
#include <climits>

namespace
{
int64_t Tronque(float f)
{
    return SMiseEnPageAlti::Tronque(f);
}

int64_t DivisionBas(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Calls garde(k, p) for the marks k = nPremier ... nDernier at positions
// pos(k), monotone in k. The marks of one position are drawn wholly over one
// another (same line, a text never narrower: the numbers grow and digits
// have one width), so only the last of each position is kept; a position
// past the visible range [nMin, nMax] in the direction of travel ends the loop.
template <class FnPosition, class FnGarde>
void Graduations(int64_t nPremier, int64_t nDernier, FnPosition pos, int64_t nMin, int64_t nMax, FnGarde garde)
{
    if (nPremier > nDernier)
        return;
    const bool bCroissant = pos(nDernier) >= pos(nPremier);
    int64_t k = nPremier;
    while (k <= nDernier) {
        const int64_t p = pos(k);
        if (bCroissant ? p > nMax : p < nMin)
            break;
        // The last mark at p: doubling steps, then halving.
        int64_t nBas = k, nPas = 1;
        while (nBas + nPas <= nDernier && pos(nBas + nPas) == p) {
            nBas += nPas;
            nPas *= 2;
        }
        int64_t nHaut = std::min(nBas + nPas, nDernier + 1);
        while (nHaut - nBas > 1) {
            const int64_t m = nBas + (nHaut - nBas) / 2;
            (pos(m) == p ? nBas : nHaut) = m;
        }
        if (p >= nMin && p <= nMax)
            garde(nBas, static_cast<int>(p));
        k = nBas + 1;
    }
}

int Minutes(const CTimeSpan& ts)
{
    return ts.GetTotalSeconds() / 60;
}
} // namespace

SMiseEnPageAlti MiseEnPageAlti(CSentolyDoc& doc, QSize taille, const SReglagesAlti& r, bool bReduit)
{
    using M = SMiseEnPageAlti;
    M m;
    // 1. Frame.
    m.W = taille.width();
    m.H = taille.height();
    m.xR = m.W - 20;
    m.yB = m.H - 20;
    m.yT = int64_t(r.nHauteurNoms) + 15;
    const int n = doc.GetNbLieux();

    // 2. Altitude scale: from 0 to a round or a fixed top, or fitted to the
    // raid's extremes by hundreds of metres.
    if (r.nEchelleAltitude == ECHELLE_ALTI_AJUSTEE) {
        int64_t nMin = n > 0 ? INT64_MAX : 0, nMax = n > 0 ? INT64_MIN : 0;
        for (int i = 0; i < n; ++i) {
            const int64_t a = doc.GetLieu(i)->m_nAltitude;
            nMin = std::min(nMin, a);
            nMax = std::max(nMax, a);
        }
        m.nAltitudeBas = DivisionBas(nMin, 100) * 100;
        m.nAltitudeHaut = -DivisionBas(-nMax, 100) * 100;
        if (m.nAltitudeHaut <= m.nAltitudeBas)
            m.nAltitudeHaut = m.nAltitudeBas + 100;
    } else {
        m.nAltitudeHaut = r.nEchelleAltitude == -1 ? (int64_t(doc.GetAltitudeMax()) / 1000 + 1) * 1000
                                                   : r.nEchelleAltitude;
    }
    const int64_t A = m.nAltitudeHaut - m.nAltitudeBas;
    m.sy = A > 0 ? float(m.yB - m.yT) / float(A) : 0.0f;

    // 3, 4. Horizontal scale. An axis of length 0 or less (equal spacing of
    // fewer than two places, a negative total distance, an elapsed time under
    // a minute) puts every place on the vertical axis. In time mode a raid
    // of several days lays its days side by side, each from the departure
    // of its first place to the arrival at its last, a night's gap between.
    m.bEgal = r.bEnDistance && r.nEchelleDistance == -2;
    std::vector<int> tabFins; // last place of each day
    if (!r.bEnDistance) {
        for (int i = 1; i + 1 < n; ++i)
            if (doc.GetLieu(i)->m_bEtape)
                tabFins.push_back(i);
        m.bJours = !tabFins.empty();
        tabFins.push_back(n - 1);
    }
    int64_t nLongueur = 0; // km or minutes
    float sx = 0.0f;
    int64_t nNuit = 0; // width of a night
    std::vector<int64_t> tabDebutJour, tabLongueurJour; // minutes
    std::vector<float> tabXJour;
    if (r.bEnDistance) {
        if (m.bEgal)
            nLongueur = n - 1;
        else if (r.nEchelleDistance == -1)
            nLongueur = Tronque(doc.GetDistanceTotale(false)) + 1;
        else
            nLongueur = r.nEchelleDistance;
    } else if (!m.bJours) {
        nLongueur = r.nEchelleTemps == -1 ? doc.GetDureeTotale(n - 1, ARRET_DEPART).GetTotalSeconds() / 60
                                          : int64_t(r.nEchelleTemps) * 60;
    } else {
        int nDebut = 0;
        int64_t nTotal = 0;
        for (const int nFin : tabFins) {
            const int64_t t0 = Minutes(doc.GetLieu(nDebut)->m_tsDepart);
            const int64_t t1 = Minutes(doc.GetLieu(nFin)->m_tsArrivee);
            tabDebutJour.push_back(t0);
            tabLongueurJour.push_back(std::max<int64_t>(t1 - t0, 0));
            nTotal += tabLongueurJour.back();
            nDebut = nFin;
        }
        nLongueur = r.nEchelleTemps == -1 ? nTotal : int64_t(r.nEchelleTemps) * 60;
        const int64_t nJours = int64_t(tabFins.size());
        nNuit = std::clamp<int64_t>((m.xR - 40) / (2 * (nJours - 1)), 0, LARGEUR_NUIT);
    }
    const int64_t nNuits = m.bJours ? int64_t(tabFins.size()) - 1 : 0;
    if (nLongueur > 0)
        sx = float(m.xR - 40 - nNuit * nNuits) / float(nLongueur);
    if (m.bJours) {
        int64_t nAvant = 0;
        for (size_t d = 0; d < tabFins.size(); ++d) {
            tabXJour.push_back(40.0f + float(nAvant) * sx + float(nNuit * int64_t(d)));
            nAvant += tabLongueurJour[d];
        }
    }

    // 5. Handles, altitude lines and ticks.
    m.nDecalageDonnees = r.nDecalageDonnees;
    m.rectPoigneeNoms = QRect(M::Px(m.xR - 6), M::Px(m.yT), 6, 6);
    if (r.bAfficheDonnees) {
        if (m.yB - m.nDecalageDonnees <= 20)
            m.nDecalageDonnees = 5;
        m.rectPoigneeDonnees = QRect(M::Px(m.xR - 6), M::Px(m.yB - m.nDecalageDonnees), 6, 6);
    }
    if (r.nLegendeAltitude > 0) {
        const int64_t nPas = r.nLegendeAltitude;
        Graduations(
            DivisionBas(m.nAltitudeBas, nPas) + 1, DivisionBas(m.nAltitudeHaut, nPas),
            [&](int64_t k) { return m.YAltitude(k * nPas); }, -20, m.H + 5,
            [&](int64_t k, int y) { m.tabAltitudes.push_back({y, std::to_string(k * nPas)}); });
    }
    if (r.bEnDistance && !m.bEgal && r.nLegendeDistance > 0) {
        const int64_t nPas = r.nLegendeDistance;
        Graduations(
            1, (nLongueur - 1) / nPas, [&](int64_t k) { return Tronque(float(k * nPas) * sx) + 40; }, -100,
            m.W + 8, [&](int64_t k, int x) { m.tabGraduations.push_back({x, std::to_string(k * nPas)}); });
    } else if (!r.bEnDistance && !m.bJours) {
        Graduations(
            0, nLongueur / 60, [&](int64_t k) { return Tronque(float(k * 60) * sx) + 40; }, -100, m.W + 8,
            [&](int64_t k, int x) { m.tabGraduations.push_back({x, std::to_string(k) + 'h'}); });
    } else if (m.bJours) {
        // The whole hours of each day at their clock time; the gaps between.
        for (size_t d = 0; d < tabFins.size(); ++d) {
            const int64_t t0 = tabDebutJour[d], t1 = t0 + tabLongueurJour[d];
            if (d > 0)
                m.tabNuits.push_back({M::Px(Tronque(tabXJour[d - 1] + float(tabLongueurJour[d - 1]) * sx)),
                                      M::Px(Tronque(tabXJour[d])), int(d) + 1});
            const int64_t h0 = -DivisionBas(-t0, 60), h1 = DivisionBas(t1, 60);
            if (h0 <= h1)
                Graduations(
                    h0, h1, [&](int64_t h) { return Tronque(tabXJour[d] + float(h * 60 - t0) * sx); }, -100,
                    m.W + 8, [&](int64_t h, int x) { m.tabGraduations.push_back({x, std::to_string(h) + 'h'}); });
        }
    }

    // 6, 7. One pass over the places: their lines and icons, their labels
    // and the profile line.
    m.yIcones = M::Px(m.yT + 15);
    const int yNoms = M::Px(m.yT - 2);
    const int yTroncons = M::Px(m.yB - m.nDecalageDonnees);
    const int nLongueurTroncons = M::Px(m.yB - 50);
    if (bReduit) {
        const size_t nColonnes = size_t(std::clamp<int64_t>(m.W, 0, 1 << 16)) + 2;
        m.tabLignes.reserve(std::min<size_t>(size_t(n), nColonnes));
        m.tabProfil.reserve(std::min<size_t>(size_t(n) + 1, nColonnes * 2));
    }
    const auto derniere = [bReduit](auto& tab, int x) {
        return bReduit && !tab.empty() && tab.back().x == x ? &tab.back() : nullptr;
    };
    int nDerniereTroncon = -1; // index in tabDonnees
    int nDerniereJour = -1;
    int nVehiculeColonne = -1; // icon of a leg within the profile's last column
    int k = 0;                 // previous main place
    float xk = 40.0f;
    float x = 40.0f; // distance mode: running position
    float xPrecedent = 40.0f;
    int yPrecedent = 0;
    size_t nJour = 0;
    for (int i = 0; i < n; ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        float xi;
        if (r.bEnDistance) {
            xi = x;
            x += m.bEgal ? sx : sx * lieu.m_fDistance;
        } else if (!m.bJours) {
            xi = float(Minutes(lieu.m_tsArrivee)) * sx + 40.0f;
        } else if (i == 0) {
            xi = tabXJour[0];
        } else {
            const int64_t t = std::clamp<int64_t>(Minutes(lieu.m_tsArrivee) - tabDebutJour[nJour], 0,
                                                  tabLongueurJour[nJour]);
            xi = tabXJour[nJour] + float(t) * sx;
        }
        // Where the place's next leg leaves from: a stage closing a day
        // starts the next one after the night.
        const bool bFinJour = m.bJours && i > 0 && nJour + 1 < tabFins.size() && tabFins[nJour] == i;
        const float xDepart = bFinJour ? tabXJour[nJour + 1] : xi;
        const int nXi = M::Px(Tronque(xi));
        const int y = M::Px(m.YAltitude(lieu.m_nAltitude));

        if (lieu.m_nProfondeur == 0) {
            if (i > 0) {
                const bool bEtape = lieu.m_bEtape && i != n - 1;
                if (M::SLigneLieu* p = derniere(m.tabLignes, nXi)) {
                    p->bDouble = p->bDouble || bEtape;
                    if (bEtape)
                        p->nIcone = i;
                } else {
                    m.tabLignes.push_back({nXi, bEtape, bEtape ? i : -1});
                }
            }
            const M::SEtiquette nom{nXi - 5, yNoms, r.nHauteurNoms, i, k, M::ETIQUETTE_NOM};
            if (M::SEtiquette* p = derniere(m.tabNoms, nom.x))
                *p = nom;
            else
                m.tabNoms.push_back(nom);
            if (r.bAfficheDonnees && i > 0) {
                const M::SEtiquette troncon{M::Px(Tronque(xk + xi) / 2), yTroncons, nLongueurTroncons, i, k,
                                            M::ETIQUETTE_TRONCON};
                const M::SEtiquette jour{nXi + 10, yNoms, r.nHauteurNoms, i, k, M::ETIQUETTE_JOUR};
                for (const M::SEtiquette* pEtiquette : {&troncon, &jour}) {
                    int& nDerniere = pEtiquette == &troncon ? nDerniereTroncon : nDerniereJour;
                    if (bReduit && nDerniere >= 0 && m.tabDonnees[size_t(nDerniere)].x == pEtiquette->x) {
                        m.tabDonnees[size_t(nDerniere)] = *pEtiquette;
                    } else {
                        nDerniere = int(m.tabDonnees.size());
                        m.tabDonnees.push_back(*pEtiquette);
                    }
                }
            }
            k = i;
            xk = xDepart;
        }

        // The profile: from x = 40 at the first place's altitude on.
        if (i == 0) {
            m.tabProfil.push_back({40, y, y, y, y, false, true, false});
            yPrecedent = y;
        }
        const bool bTransport = i > 0 && !doc.EstTronconHorsTransport(i - 1);
        M::SColonneProfil* pColonne = derniere(m.tabProfil, nXi);
        if (pColonne) {
            if (y != pColonne->ySortie || pColonne->yMin != pColonne->yMax) {
                pColonne->bInterneTransport =
                    (pColonne->yMin == pColonne->yMax || pColonne->bInterneTransport) && bTransport;
                pColonne->yMin = std::min(pColonne->yMin, y);
                pColonne->yMax = std::max(pColonne->yMax, y);
            }
            pColonne->ySortie = y;
        } else {
            m.tabProfil.push_back({nXi, y, y, y, y, bTransport, false, false});
            nVehiculeColonne = -1;
        }
        if (bTransport) {
            const int64_t mx = Tronque(xPrecedent) + Tronque((xi - xPrecedent) / 2);
            const int64_t my = std::min(yPrecedent, y) + std::abs(int64_t(y) - yPrecedent) / 2;
            const M::SIcone icone{M::Px(mx), M::Px(my), i - 1};
            if (pColonne && nVehiculeColonne >= 0) {
                m.tabVehicules[size_t(nVehiculeColonne)] = icone;
            } else {
                if (pColonne)
                    nVehiculeColonne = int(m.tabVehicules.size());
                m.tabVehicules.push_back(icone);
            }
        }
        if (bFinJour) {
            // The night: the line stops and starts again at the next day's
            // departure, at the same altitude.
            m.tabProfil.push_back({M::Px(Tronque(xDepart)), y, y, y, y, false, true, false});
            nVehiculeColonne = -1;
            ++nJour;
        }
        xPrecedent = xDepart;
        yPrecedent = y;
    }
    return m;
}
