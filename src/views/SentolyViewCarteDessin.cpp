// The map view's drawing: graticule, tiles, scale bar, attribution and the
// raid itself, on the screen, a printer page or an image alike.
#include "SentolyViewCarte.h"
#include "SentolyViewCarteCommun.h"

#include "IconesRaid.h"
#include "SentolyViewGrid.h"
#include "dialogs/FondCarteDlg.h"
#include "document/IdCommandes.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Langue.h"
#include "platform/Profil.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace carte;

// Works in fractions of the world's width: the whole Mercator square runs from 0 to 1 on both
// axes, and W is its side in pixels at this zoom. The horizontal edges are left unclamped, while
// the vertical ones stop at 0 and 1, the ends of the projected square. Lines are placed with
// VersEcran, so they follow the same centre and zoom as the rest of the drawing.
void CSentolyViewCarte::DessineGraticule(QPainter& dc, QSize taille)
{
    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    const double xm0 = m_ptCentre.x() - taille.width() / 2.0 / W;
    const double xm1 = m_ptCentre.x() + taille.width() / 2.0 / W;
    const double ym0 = std::clamp(m_ptCentre.y() - taille.height() / 2.0 / W, 0.0, 1.0);
    const double ym1 = std::clamp(m_ptCentre.y() + taille.height() / 2.0 / W, 0.0, 1.0);
    // A step of at least 80 pixels between meridians.
    double dPas = 30;
    // The list must stay in ascending order, since the first step wide enough wins. With W =
    // 262144 a step needs at least 0.11 degree, so 0.2 is taken. With W = 256 even 30 degrees
    // falls short of 80 pixels and the initial 30 stays.
    for (double d : {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0})
        if (d / 360 * W >= 80) {
            dPas = d;
            break;
        }
    dc.setPen(QPen(COULEUR_GRATICULE, 1));
    QFont police = dc.font();
    police.setPixelSize(10);
    dc.setFont(police);
    // Just enough decimals to tell neighbouring lines apart: a step of 0.2 gives one, 0.05 two,
    // 0.005 three.
    const int nDecimales = dPas >= 1 ? 0 : dPas >= 0.1 ? 1 : dPas >= 0.01 ? 2 : 3;
    // The first multiple of the step at or right of the left edge, so that the lines stay on round
    // degrees while the map is dragged.
    const double dLon0 = std::ceil((xm0 * 360 - 180) / dPas) * dPas;
    for (double dLon = dLon0; dLon <= xm1 * 360 - 180; dLon += dPas) {
        const int x = int(std::lround(VersEcran(VersMercator(0, dLon), taille).x()));
        dc.setPen(COULEUR_GRATICULE);
        dc.drawLine(x, 0, x, taille.height());
        dc.setPen(COULEUR_DEGRES);
        dc.drawText(x + 2, 11, QStringLiteral("%1°").arg(dLon, 0, 'f', nDecimales));
    }
    // y grows downwards and latitude upwards, so ym0, the top edge, gives the highest latitude.
    // The step chosen for the meridians serves here too: Mercator stretches distances away from
    // the equator, so parallels are never closer together than meridians.
    const double dLatHaut = LatitudeMercator(ym0), dLatBas = LatitudeMercator(ym1);
    for (double dLat = std::ceil(dLatBas / dPas) * dPas; dLat <= dLatHaut; dLat += dPas) {
        const int y = int(std::lround(VersEcran(VersMercator(dLat, 0), taille).y()));
        dc.setPen(COULEUR_GRATICULE);
        dc.drawLine(0, y, taille.width(), y);
        dc.setPen(COULEUR_DEGRES);
        dc.drawText(2, y - 2, QStringLiteral("%1°").arg(dLat, 0, 'f', nDecimales));
    }
}

// Fills the view with the tiles that cover it and, where one is not there yet, with an enlarged
// piece of a coarser tile. Where neither exists nothing is painted, and the background and
// graticule drawn before remain visible.
void CSentolyViewCarte::DessineTuiles(QPainter& dc, QSize taille)
{
    if (m_tuiles.GetModele().isEmpty())
        return;
    m_tuiles.OublieAttente();
    const int n = 1 << m_nZoom;
    const double W = double(CTuilesCarte::TAILLE) * n;
    const double dOrigineX = taille.width() / 2.0 - m_ptCentre.x() * W;
    const double dOrigineY = taille.height() / 2.0 - m_ptCentre.y() * W;
    // The origin is rounded once and the tiles are laid from it in whole steps of TAILLE. Rounding
    // each tile's own position could leave a gap or an overlap of one pixel between neighbours.
    const int ox = int(std::lround(dOrigineX)), oy = int(std::lround(dOrigineY));
    // floor and not a plain cast, which would round negative values towards zero and lose the
    // first column: with an origin at 100 and tiles of 256 pixels, -100 / 256 must give -1.
    // Columns may run below 0 or past n - 1, as the map repeats sideways; rows are held between 0
    // and n - 1.
    const int tx0 = int(std::floor(-dOrigineX / CTuilesCarte::TAILLE));
    const int tx1 = int(std::floor((taille.width() - 1 - dOrigineX) / CTuilesCarte::TAILLE));
    const int ty0 = std::max(0, int(std::floor(-dOrigineY / CTuilesCarte::TAILLE)));
    const int ty1 =
        std::min(n - 1, int(std::floor((taille.height() - 1 - dOrigineY) / CTuilesCarte::TAILLE)));
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const QRect cible(ox + tx * CTuilesCarte::TAILLE, oy + ty * CTuilesCarte::TAILLE,
                              CTuilesCarte::TAILLE, CTuilesCarte::TAILLE);
            if (const QImage* p = m_tuiles.Tuile(m_nZoom, tx, ty)) {
                dc.drawImage(cible, *p);
                continue;
            }
            // Meanwhile, the part of a coarser tile already in memory.
            const int txm = ((tx % n) + n) % n;
            // Goes from the nearest coarser zoom outwards and stops at the first tile found, which
            // is the sharpest one available. The zoom never drops below 0.
            for (int k = 1; k <= std::min(m_nZoom, 8); ++k) {
                const QImage* p = m_tuiles.Tuile(m_nZoom - k, txm >> k, ty >> k, false);
                if (!p)
                    continue;
                // A tile k zooms coarser covers 2^k tiles on a side, so this one is a square of
                // TAILLE >> k pixels in it. For column 13 and k = 2 the coarser column is 3, the
                // offset 13 - 12 = 1, and with 256-pixel tiles the source starts at pixel 64.
                const int nCote = CTuilesCarte::TAILLE >> k;
                dc.drawImage(
                    cible, *p,
                    QRect((txm - ((txm >> k) << k)) * nCote, (ty - ((ty >> k) << k)) * nCote, nCote, nCote));
                break;
            }
        }
    }
}

// The scale holds for the latitude at the view's centre, since a Mercator pixel covers less ground
// towards the poles; hence the cosine. Each zoom step halves the metres per pixel.
void CSentolyViewCarte::DessineEchelle(QPainter& dc, QSize taille)
{
    const double dLat = LatitudeMercator(std::clamp(m_ptCentre.y(), 0.0, 1.0));
    const double dMetresParPixel =
        156543.03392 * std::cos(dLat * std::numbers::pi / 180) / double(1 << m_nZoom);
    // Written as a negation so that a NaN is turned away as well; LongueurRonde takes a logarithm
    // and needs a positive length.
    if (!(dMetresParPixel > 0))
        return;
    // The bar is at most 120 pixels long and about 48 at the shortest, as successive round lengths
    // differ by a factor of 2.5 at most. At 152.87 m per pixel, 120 pixels make 18345 m, the round
    // length is 10000 m and the bar 65 pixels, marked "10 km".
    const double dLongueur = LongueurRonde(120 * dMetresParPixel);
    const int nPixels = int(dLongueur / dMetresParPixel);
    char szTexte[32];
    if (dLongueur >= 1000)
        std::snprintf(szTexte, sizeof szTexte, "%g km", dLongueur / 1000);
    else
        std::snprintf(szTexte, sizeof szTexte, "%g m", dLongueur);
    const int x = 10, y = taille.height() - 14;
    QFont police = dc.font();
    police.setPixelSize(11);
    dc.setFont(police);
    const QString strTexte = QString::fromLatin1(szTexte);
    const int nLargeurTexte = QFontMetrics(police).horizontalAdvance(strTexte);
    dc.fillRect(QRect(x - 4, y - 16, std::max(nPixels, nLargeurTexte) + 8, 24), QColor(255, 255, 255, 200));
    dc.fillRect(QRect(x, y, nPixels, 4), Qt::black);
    dc.fillRect(QRect(x, y - 4, 1, 8), Qt::black);
    dc.fillRect(QRect(x + nPixels - 1, y - 4, 1, 8), Qt::black);
    dc.setPen(Qt::black);
    dc.drawText(x, y - 5, strTexte);
}

void CSentolyViewCarte::DessineAttribution(QPainter& dc, QSize taille)
{
    // The credit goes with the tiles: without a tile address there is nothing to credit.
    if (m_tuiles.GetModele().isEmpty() || m_fond.m_strAttribution.isEmpty())
        return;
    QFont police = dc.font();
    police.setPixelSize(11);
    dc.setFont(police);
    const QFontMetrics fm(police);
    const int w = fm.horizontalAdvance(m_fond.m_strAttribution) + 8;
    const QRect r(taille.width() - w, taille.height() - fm.height() - 2, w, fm.height() + 2);
    dc.fillRect(r, QColor(255, 255, 255, 210));
    dc.setPen(QColor(40, 40, 40));
    dc.drawText(r, Qt::AlignCenter, m_fond.m_strAttribution);
}

// Draws in layers, each covering the ones before: background, graticule, tiles, legs, dots, the
// current place, icons, names, then scale and attribution. With bRaccourcis it skips what lies
// outside the view and thins out what would fall on the same spot; without it every leg and every
// stage icon is drawn. Both ways fill the same lists of dots and ranked places, so the code after
// them is shared.
void CSentolyViewCarte::Dessine(QPainter& dc, QSize taille, const CSentolyDoc& doc, bool bRaccourcis)
{
    // Must come first: everything below reads m_tabPoints.
    if (!m_bProjete)
        Projette(doc);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setRenderHint(QPainter::TextAntialiasing, false);
    dc.setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc.setClipRect(QRect(QPoint(0, 0), taille));
    dc.fillRect(QRect(QPoint(0, 0), taille), COULEUR_FOND);
    DessineGraticule(dc, taille);
    DessineTuiles(dc, taille);

    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    const double ox = taille.width() / 2.0 - m_ptCentre.x() * W;
    const double oy = taille.height() / 2.0 - m_ptCentre.y() * W;
    // Device pixel of a position, rounded; far away points stay far away
    // without overflowing an int.
    auto pixel = [W, ox, oy](const SMercator& m) {
        // Adding LIMITE before the cast makes the value positive, so that truncation rounds the
        // same way on both sides of zero. For -3.4 the sum is 999997.1, which gives -3; a bare
        // int(-3.4 + 0.5) would give -2.
        constexpr double LIMITE = 1e6;
        const double x = std::clamp(m.x * W + ox, -LIMITE, LIMITE) + LIMITE + 0.5;
        const double y = std::clamp(m.y * W + oy, -LIMITE, LIMITE) + LIMITE + 0.5;
        return QPoint(int(x) - int(LIMITE), int(y) - int(LIMITE));
    };
    const QRect rectVue(-MARGE_VUE, -MARGE_VUE, taille.width() + 2 * MARGE_VUE,
                        taille.height() + 2 * MARGE_VUE);
    const QRect rectClient(QPoint(0, 0), taille);
    const size_t n = m_tabPoints.size();

    // What is drawn, gathered first: legs in polylines per colour and kind,
    // dots of the main places, stages and label candidates by rank.
    constexpr int NB_LOTS = 2 * NB_COULEURS_JOURS;
    std::vector<QPolygon> tabLots[NB_LOTS];
    std::vector<QRect> tabPoints;
    std::vector<std::pair<int, QPoint>> tabRangs[3]; // stages, main places, the others
    if (bRaccourcis) {
        // Far out, the raid thinned out to a place per pixel.
        const SNiveau* pNiveau = Niveau(m_nZoom);
        // Whichever list is chosen, blocks and places must come from the same one, since a block's
        // number gives the index of its first place. Places of a level keep their number in the
        // raid in nLieu, which is what the document is asked with later.
        const std::vector<SPoint>& tabVus = pNiveau ? pNiveau->tabPoints : m_tabPoints;
        const std::vector<SBloc>& tabBlocs = pNiveau ? pNiveau->tabBlocs : m_tabBlocs;
        const size_t nVus = tabVus.size();
        // The view and its margin turned back into Mercator units, so that a whole block is
        // rejected by four comparisons without projecting any of its places.
        const QRectF vue(-ox / W + rectVue.left() / W, -oy / W + rectVue.top() / W, rectVue.width() / W,
                         rectVue.height() / W);
        // One candidate of each kind per cell of the view.
        const int nColonnes = rectVue.width() / CELLULE + 1;
        std::vector<uint8_t> tabCellules(size_t(nColonnes) * size_t(rectVue.height() / CELLULE + 1), 0);
        // Tells whether this is the first place of its kind in the cell, and marks it. Bit 1 is
        // for dots, bits 2, 4 and 8 for the three ranks, so one kind does not shut out another.
        // The point must lie inside rectVue, or the index leaves the table; the caller checks this
        // beforehand.
        auto premier = [&](QPoint pt, uint8_t nBit) {
            uint8_t& c = tabCellules[size_t((pt.y() - rectVue.top()) / CELLULE) * size_t(nColonnes) +
                                     size_t((pt.x() - rectVue.left()) / CELLULE)];
            const bool b = !(c & nBit);
            c |= nBit;
            return b;
        };
        for (size_t b = 0; b < tabBlocs.size(); ++b) {
            const SBloc& r = tabBlocs[b];
            if (r.x1 < vue.left() || r.x0 > vue.right() || r.y1 < vue.top() || r.y0 > vue.bottom())
                continue;
            const size_t s = b * TAILLE_BLOC;
            // With 600 places, block 1 goes from 256 to e = 512, the first place of block 2, so
            // the leg joining them is drawn here while the place itself is left to block 2. The
            // last block has e = 599 and f = 600: its final place is visited, and the test on k >=
            // e stops before reading a place beyond the end.
            const size_t e = std::min(nVus - 1, s + TAILLE_BLOC); // the block's last leg ends there
            const size_t f = b + 1 == tabBlocs.size() ? nVus : e; // places of this block
            // Plain ints, not QPoints: a point chosen between two through
            // memory stalls the loop on every place.
            const QPoint pt0 = pixel(tabVus[s].m);
            int x = pt0.x(), y = pt0.y();
            int xAncre = 0, yAncre = 0; // end of the polyline being drawn
            bool bSuite = false;        // the leg from (x, y) continues it
            int nLot = -1;
            for (size_t k = s; k < f; ++k) {
                const SPoint& p = tabVus[k];
                if (x >= rectVue.left() && x <= rectVue.right() && y >= rectVue.top() &&
                    y <= rectVue.bottom()) {
                    if (p.bPrincipal && premier(QPoint(x, y), 1))
                        tabPoints.emplace_back(x - 2, y - 2, 4, 4);
                    const int nRang = p.bEtape ? 0 : p.bPrincipal ? 1 : 2;
                    if (premier(QPoint(x, y), uint8_t(2 << nRang)))
                        tabRangs[nRang].emplace_back(p.nLieu, QPoint(x, y));
                }
                if (k >= e)
                    break;
                const QPoint ptSuivant = pixel(tabVus[k + 1].m);
                const int x1 = ptSuivant.x(), y1 = ptSuivant.y();
                const int x0 = bSuite ? xAncre : x, y0 = bSuite ? yAncre : y;
                x = x1;
                y = y1;
                // Skips a leg whose two ends lie beyond the same side. One that passes outside a
                // corner may get through; the clip rectangle takes care of it.
                if ((x0 < rectVue.left() && x1 < rectVue.left()) ||
                    (x0 > rectVue.right() && x1 > rectVue.right()) ||
                    (y0 < rectVue.top() && y1 < rectVue.top()) ||
                    (y0 > rectVue.bottom() && y1 > rectVue.bottom())) {
                    bSuite = false;
                    continue;
                }
                if (x1 == x0 && y1 == y0) { // shorter than a pixel: merged with the next leg
                    xAncre = x0;
                    yAncre = y0;
                    bSuite = true;
                    continue;
                }
                // Even lots are ordinary legs and odd ones transport: day 9 by transport gives 1 *
                // 2 + 1 = 3. The drawing loop gets the colour back with l / 2 and the kind with l
                // % 2.
                const int l = (p.nJour % NB_COULEURS_JOURS) * 2 + (p.bTransport ? 1 : 0);
                if (bSuite && l == nLot && !tabLots[l].empty())
                    tabLots[l].back().append(QPoint(x1, y1));
                else
                    tabLots[l].push_back(QPolygon({QPoint(x0, y0), QPoint(x1, y1)}));
                nLot = l;
                xAncre = x1;
                yAncre = y1;
                bSuite = true;
            }
        }
        // All the white lines first, five pixels wide, then all the coloured ones, three wide,
        // which leaves a white edge of one pixel on either side. Doing both lot by lot would let
        // the white of one cut through the colour of another.
        for (int nLargeur : {5, 3}) {
            for (int l = 0; l < NB_LOTS; ++l) {
                if (tabLots[l].empty())
                    continue;
                dc.setPen(PlumeTroncon(nLargeur == 5 ? QColor(Qt::white) : CouleurJour(l / 2), l % 2 == 1,
                                       nLargeur));
                for (const QPolygon& poly : tabLots[l])
                    dc.drawPolyline(poly);
            }
        }
    } else {
        // Every place projected again, every leg drawn on its own.
        std::vector<QPoint> tabPixels;
        // Index k must mean the same place in m_tabPositions and m_tabPoints: pixels come from the
        // first, colours and ranks from the second.
        for (const auto& [dLatitude, dLongitude] : m_tabPositions)
            tabPixels.push_back(pixel(VersMercator(dLatitude, dLongitude)));
        for (int nLargeur : {5, 3}) {
            for (size_t k = 0; k + 1 < n; ++k) {
                const SPoint& p = m_tabPoints[k];
                dc.setPen(PlumeTroncon(nLargeur == 5 ? QColor(Qt::white) : CouleurJour(p.nJour), p.bTransport,
                                       nLargeur));
                dc.drawLine(tabPixels[k], tabPixels[k + 1]);
            }
        }
        for (size_t k = 0; k < n; ++k) {
            const SPoint& p = m_tabPoints[k];
            const QPoint pt = tabPixels[k];
            if (!rectVue.contains(pt))
                continue;
            if (p.bPrincipal)
                tabPoints.emplace_back(pt.x() - 2, pt.y() - 2, 4, 4);
            tabRangs[p.bEtape ? 0 : p.bPrincipal ? 1 : 2].emplace_back(p.nLieu, pt);
        }
    }

    // Main places: a small dot.
    dc.setPen(QPen(Qt::black, 1));
    dc.setBrush(Qt::white);
    if (!tabPoints.empty())
        dc.drawRects(tabPoints.data(), int(tabPoints.size()));
    // Without this the rings and the frames of the icons below would be filled with white.
    dc.setBrush(Qt::NoBrush);

    // The current place, ringed under the icons.
    const auto itCourant = std::lower_bound(m_tabPoints.begin(), m_tabPoints.end(), m_nLieuCourant,
                                            [](const SPoint& p, int i) { return p.nLieu < i; });
    if (itCourant != m_tabPoints.end() && itCourant->nLieu == m_nLieuCourant) {
        const QPoint pt = pixel(itCourant->m);
        dc.setPen(QPen(Qt::white, 5));
        dc.drawEllipse(pt, 8, 8);
        dc.setPen(QPen(COULEUR_COURANT, 3));
        dc.drawEllipse(pt, 8, 8);
    }

    // Stages: their lodging icon, where no other icon is.
    COccupation occupation(taille);
    for (const auto& [i, pt] : tabRangs[0]) {
        const QImage& icone = IconeRaid(RessourceCouchage(doc.GetLieu(i)->m_strCouchage));
        // Above the point, on a white tag so that it shows on any tile.
        const QRect r(pt.x() - icone.width() / 2 - 2, pt.y() - icone.height() - 8, icone.width() + 4,
                      icone.height() + 4);
        // With shortcuts an icon that touches another, or sticks out of the view, is left out.
        // Otherwise it is drawn regardless, but still takes its cells so that names keep clear of
        // it.
        if (bRaccourcis && !occupation.Libre(r))
            continue;
        occupation.Prend(r);
        dc.fillRect(r, Qt::white);
        dc.setPen(QPen(Qt::black, 1));
        dc.drawRect(r.adjusted(0, 0, -1, -1));
        dc.drawLine(pt.x(), r.bottom() + 1, pt.x(), pt.y() - 3);
        dc.drawImage(r.left() + 2, r.top() + 2, icone);
    }

    // Names: stages first, then main places, then the others, each where it
    // covers no icon and no other name.
    QFont police = dc.font();
    police.setPixelSize(12);
    dc.setFont(police);
    const QFontMetrics fm(police);
    const int h = fm.height();
    // No glyph of the face is narrower than this: a label cannot be shorter.
    const int nLargeurMin = std::max(1, fm.horizontalAdvance(QLatin1Char('i')));
    int nEssais = 0;
    for (const auto& tabRang : tabRangs) {
        for (const auto& [i, pt] : tabRang) {
            if (nEssais >= NB_ESSAIS_ETIQUETTES || !rectClient.contains(pt))
                continue;
            const std::string& strNom = doc.GetLieu(i)->m_strNom;
            if (strNom.empty())
                continue;
            // In order of preference: right, left, below, above, then the four corners. The same
            // positions serve the quick test and the real placement.
            auto places = [&pt, h](int w) {
                return std::array<QRect, 8>{
                    QRect(pt.x() + 7, pt.y() - h / 2, w, h), QRect(pt.x() - 7 - w, pt.y() - h / 2, w, h),
                    QRect(pt.x() - w / 2, pt.y() + 6, w, h), QRect(pt.x() - w / 2, pt.y() - 6 - h, w, h),
                    QRect(pt.x() + 5, pt.y() + 4, w, h),     QRect(pt.x() + 5, pt.y() - 4 - h, w, h),
                    QRect(pt.x() - 5 - w, pt.y() + 4, w, h), QRect(pt.x() - 5 - w, pt.y() - 4 - h, w, h),
                };
            };
            // Where even the shortest label of that many letters finds no room,
            // the text is not measured.
            const auto tabMin = places(int(strNom.size()) * nLargeurMin + 4);
            if (std::none_of(tabMin.begin(), tabMin.end(),
                             [&](const QRect& r) { return occupation.Libre(r); }))
                continue;
            ++nEssais;
            const QString strTexte = DepuisCp1252(strNom);
            // The first free position wins; a name that finds none is not shown.
            for (const QRect& r : places(fm.horizontalAdvance(strTexte) + 4)) {
                if (!occupation.Libre(r))
                    continue;
                occupation.Prend(r);
                dc.fillRect(r, QColor(255, 255, 255, 190));
                dc.setPen(Qt::black);
                dc.drawText(r, Qt::AlignCenter, strTexte);
                break;
            }
        }
    }

    // Drawn last so that no name or icon hides them.
    DessineEchelle(dc, taille);
    DessineAttribution(dc, taille);
    dc.restore();
}

