#pragma once
// What the map view's two source files share: its settings keys, sizes,
// colours and drawing helpers.
#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace carte
{
const QString SECTION = QStringLiteral("Carte");
const QString ENTREE_MODELE = QStringLiteral("Modele");
const QString ENTREE_ATTRIBUTION = QStringLiteral("Attribution");
const QString ENTREE_ACCORD = QStringLiteral("Accord"); // 1 yes, 0 no; absent: not asked yet
constexpr const char* VAR_MODELE = "SENTOLY_TILE_URL";
constexpr const char* VAR_ATTRIBUTION = "SENTOLY_TILE_ATTRIBUTION";

// Consecutive places per bounding box of the fast path.
constexpr int TAILLE_BLOC = 256;
// Raids of fewer places are always drawn in full.
constexpr size_t SEUIL_NIVEAUX = 20000;
// Largest zoom "Voir tout le raid" picks (a single place, a short raid).
constexpr int ZOOM_CADRE_MAX = 16;
// Free pixels kept around the raid when it is fitted.
constexpr int MARGE_CADRE = 40;
// Pixels beyond the view where a place still counts (icons, labels, lines).
constexpr int MARGE_VUE = 24;
// Label placement works on cells of this many pixels.
constexpr int CELLULE = 4;
// At most this many labels are measured per drawing.
constexpr int NB_ESSAIS_ETIQUETTES = 4000;
// A click picks a place drawn this close (pixels).
constexpr int RAYON_CLIC = 8;

const QColor COULEUR_FOND(244, 241, 234);
const QColor COULEUR_GRATICULE(200, 196, 186);
const QColor COULEUR_DEGRES(120, 115, 105);
const QColor COULEUR_COURANT(255, 0, 0);
// One colour per day, in turn.
const QColor s_tabCouleursJours[] = {
    QColor(215, 25, 28),  QColor(30, 90, 215), QColor(0, 140, 50),  QColor(235, 120, 0),
    QColor(140, 40, 180), QColor(0, 150, 160), QColor(200, 0, 120), QColor(120, 80, 20),
};
constexpr int NB_COULEURS_JOURS = int(std::size(s_tabCouleursJours));

inline QPen PlumeTroncon(const QColor& couleur, bool bTransport, int nLargeur)
{
    // Square caps and bevelled joins: round ones cost a curve at every place.
    QPen plume(couleur, nLargeur, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (bTransport) {
        plume.setCapStyle(Qt::FlatCap);
        plume.setDashPattern({2.0, 1.5});
    }
    return plume;
}

// Cells of the view taken by icons and labels.
class COccupation
{
  public:
    explicit COccupation(QSize taille)
        : m_nColonnes(taille.width() / CELLULE + 1), m_nLignes(taille.height() / CELLULE + 1),
          m_tab(size_t(std::max(0, m_nColonnes * m_nLignes)), 0)
    {
    }
    bool Libre(const QRect& r) const
    {
        const int c0 = r.left() / CELLULE, c1 = r.right() / CELLULE;
        const int l0 = r.top() / CELLULE, l1 = r.bottom() / CELLULE;
        if (r.left() < 0 || r.top() < 0 || c1 >= m_nColonnes || l1 >= m_nLignes)
            return false;
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                if (m_tab[size_t(l * m_nColonnes + c)])
                    return false;
        return true;
    }
    void Prend(const QRect& r)
    {
        const int c0 = std::max(0, r.left() / CELLULE), c1 = std::min(m_nColonnes - 1, r.right() / CELLULE);
        const int l0 = std::max(0, r.top() / CELLULE), l1 = std::min(m_nLignes - 1, r.bottom() / CELLULE);
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                m_tab[size_t(l * m_nColonnes + c)] = 1;
    }

  private:
    int m_nColonnes, m_nLignes;
    std::vector<uint8_t> m_tab;
};

// A round length for the scale bar: 1, 2 or 5 times a power of ten metres,
// the largest under dMax.
inline double LongueurRonde(double dMax)
{
    double dPuissance = std::pow(10.0, std::floor(std::log10(dMax)));
    for (double d : {5.0, 2.0, 1.0})
        if (d * dPuissance <= dMax)
            return d * dPuissance;
    return dPuissance;
}
} // namespace carte
