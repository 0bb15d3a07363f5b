/*
 * Draws the primitives of the graphic views: upward text, icons, opaque text, and solid or dotted
 * lines. Text and lines first ask DessinVectoriel whether the target needs scalable shapes or
 * exact pixels. On the pixel path, PixelsDirects gives vertical and slanted lines the image's own
 * buffer when raw writes equal painting; otherwise they go through the painter. Upward text is
 * rendered horizontally on a shared scratch surface, turned by hand and copied to the target. That
 * surface is static and unlocked, so these calls belong to one thread.
 */
#include "views/OutilsDessin.h"

#include "views/IconesRaid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace
{
// The off-screen surfaces of the vertical texts, kept from call to call: the
// horizontal rendering (with its painter left open) and the turned copy.
struct SBrouillon {
    QImage horizontal;
    // Declared after horizontal, so it is destroyed first and never outlives the image it paints
    // on.
    QPainter peintre;
    QImage vertical;
};

SBrouillon& Brouillon(int w, int h, int nColonnes)
{
    static SBrouillon* s_pBrouillon = nullptr;
    if (!s_pBrouillon) {
        s_pBrouillon = new SBrouillon;
        // The surfaces hold an open painter and a font, so they are released when the application
        // object goes, not at static destruction.
        qAddPostRoutine([] {
            delete s_pBrouillon;
            s_pBrouillon = nullptr;
        });
    }
    SBrouillon& b = *s_pBrouillon;
    if (b.horizontal.width() < w || b.horizontal.height() < h) {
        // The painter must let go of the old image before that image is replaced.
        if (b.peintre.isActive())
            b.peintre.end();
        // Doubling the width keeps reallocations rare as texts get longer: from 256, a text of 300
        // pixels gives 512.
        b.horizontal = QImage(std::max({w, 2 * b.horizontal.width(), 256}),
                              std::max({h, b.horizontal.height(), 32}), QImage::Format_RGB32);
        b.peintre.begin(&b.horizontal);
        b.peintre.setRenderHint(QPainter::TextAntialiasing, false);
        b.peintre.setPen(Qt::black);
    }
    // The turned copy swaps the axes: its width holds the text's height, its height the text's
    // columns.
    if (b.vertical.width() < h || b.vertical.height() < nColonnes)
        b.vertical = QImage(std::max({h, b.vertical.width(), 32}),
                            std::max({nColonnes, 2 * b.vertical.height(), 256}), QImage::Format_RGB32);
    return b;
}

const QBrush& Pointille()
{
    // The pattern is anchored to the brush origin, not to the start of a line, so dotted lines
    // that meet share one phase.
    static const QBrush s_brosse(Qt::black, Qt::Dense4Pattern);
    return s_brosse;
}

// A vector line over the pixel centres of (x0, y0) ... (x1, y1), both
// included; dotted: one pixel in two.
void LigneVectorielle(QPainter& dc, QPointF a, QPointF b, bool bPointillee)
{
    // The square cap adds half a unit at each end: from y = 0 to 4, shifted to 0.5 ... 4.5, the
    // line covers 0 to 5, which is five pixels.
    QPen stylo(Qt::black, 1, Qt::SolidLine, Qt::SquareCap);
    if (bPointillee) {
        // Square caps would fill the gaps between the dashes.
        stylo.setCapStyle(Qt::FlatCap);
        stylo.setDashPattern({1, 1});
    }
    dc.save();
    dc.setPen(stylo);
    dc.drawLine(a + QPointF(0.5, 0.5), b + QPointF(0.5, 0.5));
    dc.restore();
}
} // namespace

bool DessinVectoriel(const QPainter& dc)
{
    const QPaintDevice* pDevice = dc.device();
    if (!pDevice)
        return false;
    switch (pDevice->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
    case QInternal::Widget:
        // A pixel device counts as vectorial once its painter scales, turns or shifts, because
        // whole-pixel drawing would no longer land on device pixels.
        return !dc.deviceTransform().isIdentity();
    default:
        return true;
    }
}

void DessineTexteVertical(QPainter& dc, int x, int y, const QString& strTexte, int nLongueur,
                          const QFont* pPolice)
{
    if (nLongueur == 0 || nLongueur < -1)
        return;
    const QFont police = pPolice ? *pPolice : dc.font();
    // Measures the text, then hands over; a caller that already knows the width can call the other
    // overload directly.
    DessineTexteVertical(dc, x, y, strTexte, nLongueur, police,
                         QFontMetrics(police).horizontalAdvance(strTexte));
}

void DessineTexteVertical(QPainter& dc, int x, int y, const QString& strTexte, int nLongueur,
                          const QFont& police, int nLargeur)
{
    if (nLongueur == 0 || nLongueur < -1)
        return;
    const QFontMetrics mesure(police);
    const int w = nLargeur;
    const int h = mesure.height();
    // Text that is too long loses its end: the first nColonnes columns are kept, and -1 keeps them
    // all.
    const int nColonnes = nLongueur == -1 ? w : std::min(nLongueur, w);
    if (nColonnes <= 0 || h <= 0)
        return;
    if (DessinVectoriel(dc)) {
        // Text pixel (u, v) covers (x + v, y - u): the text turned a quarter
        // left about (x, y + 1).
        dc.save();
        dc.translate(x, y + 1);
        dc.rotate(-90);
        const QRect boite(0, 0, nColonnes, h);
        dc.fillRect(boite, Qt::white);
        // Intersecting keeps the caller's own clip while cutting the text at nColonnes.
        dc.setClipRect(boite, Qt::IntersectClip);
        dc.setFont(police);
        dc.setPen(Qt::black);
        dc.drawText(0, mesure.ascent(), strTexte);
        dc.restore();
        return;
    }
    // Off the device entirely: nothing to turn.
    const QRect cible(x, y - nColonnes + 1, h, nColonnes);
    // The comparison only makes sense without a transform, when cible is already in device
    // coordinates.
    if (dc.device() && dc.transform().isIdentity() &&
        !cible.intersects(QRect(0, 0, dc.device()->width(), dc.device()->height())))
        return;

    SBrouillon& b = Brouillon(w, h, nColonnes);
    // The surface is usually larger than the text and still holds earlier ones, so the area read
    // below is cleared first.
    b.peintre.fillRect(0, 0, w, h, Qt::white);
    b.peintre.setFont(police);
    b.peintre.drawText(0, mesure.ascent(), strTexte);
    // Text pixel (u, v) goes to row nColonnes - 1 - u, column v of the turned copy.
    const uchar* pSource = b.horizontal.constBits();
    const qsizetype nOctetsSource = b.horizontal.bytesPerLine();
    uchar* pCible = b.vertical.bits();
    const qsizetype nOctetsCible = b.vertical.bytesPerLine();
    const QRgb noir = qRgb(0, 0, 0), blanc = qRgb(255, 255, 255);
    for (int u = 0; u < nColonnes; ++u) {
        // The first text column goes to the bottom row. With nColonnes = 40 and y = 100 the copy
        // covers rows 61 to 100, and u = 0 lands on row 100.
        QRgb* pLigne = reinterpret_cast<QRgb*>(pCible + (nColonnes - 1 - u) * nOctetsCible);
        const uchar* pColonne = pSource + u * qsizetype(sizeof(QRgb));
        for (int v = 0; v < h; ++v)
            pLigne[v] =
                qGreen(*reinterpret_cast<const QRgb*>(pColonne + v * nOctetsSource)) < 128 ? noir : blanc;
    }
    dc.drawImage(QPoint(x, y - nColonnes + 1), b.vertical, QRect(0, 0, h, nColonnes));
}

void DessineBitmap(QPainter& dc, const QImage& bitmap, int x, int y, int nTaille)
{
    if (bitmap.isNull())
        return;
    // On a HiDPI screen, the icon's drawing in lines at the pixels it covers.
    const qreal rEcran = dc.device() ? dc.device()->devicePixelRatioF() : 1.0;
    // An enlarged icon needs a finer rendering: a bitmap 11 wide drawn at 22 on a screen of ratio
    // 2 asks for ratio 4. A reduced one never goes below the screen's ratio.
    const qreal rAgrandi = nTaille == 0 ? 1.0 : std::max(1.0, qreal(nTaille) / bitmap.width());
    const QImage& image = IconePourRapport(bitmap, rEcran > 1 ? rEcran * rAgrandi : 1.0);
    if (nTaille == 0)
        dc.drawImage(QRect(x - bitmap.width() / 2, y, bitmap.width(), bitmap.height()), image);
    else
        dc.drawImage(QRect(x - nTaille / 2, y, nTaille, nTaille), image);
}

void DessineTexteOpaque(QPainter& dc, int x, int y, const QString& strTexte)
{
    const QFontMetrics mesure(dc.font());
    dc.fillRect(QRect(x, y, mesure.horizontalAdvance(strTexte), mesure.height()), Qt::white);
    // y is the top of the text, whereas drawText expects the baseline.
    dc.drawText(x, y + mesure.ascent(), strTexte);
}

void LigneVerticale(QPainter& dc, int x, int y0, int y1, bool bPointillee)
{
    if (DessinVectoriel(dc)) {
        LigneVectorielle(dc, QPointF(x, y0), QPointF(x, y1), bPointillee);
        return;
    }
    // Both ends are included and may come in either order.
    const QRect r(x, std::min(y0, y1), 1, std::abs(y1 - y0) + 1);
    const SPixels pixels = PixelsDirects(dc);
    if (!pixels) {
        if (bPointillee)
            dc.fillRect(r, Pointille());
        else
            dc.fillRect(r, Qt::black);
        return;
    }
    // Raw writes are not clipped by the painter, so the line is cut to the image here.
    const QRect zone = r & QRect(0, 0, pixels.w, pixels.h);
    if (zone.isEmpty())
        return;
    // The pattern's phase: the parity of x + y of its black pixels.
    static const int s_nParite = [] {
        // The phase is read from the brush itself, by painting two pixels once, so that direct
        // writes and fillRect give the same dots.
        QImage image(2, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(image.rect(), Pointille());
        return qGray(image.pixel(0, 0)) < 128 ? 0 : 1;
    }();
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        if (!bPointillee || ((x + y) & 1) == s_nParite)
            pixels.Ligne(y)[x] = qRgb(0, 0, 0);
}

void LigneHorizontale(QPainter& dc, int x0, int x1, int y, bool bPointillee)
{
    if (DessinVectoriel(dc)) {
        LigneVectorielle(dc, QPointF(x0, y), QPointF(x1, y), bPointillee);
        return;
    }
    const QRect r(std::min(x0, x1), y, std::abs(x1 - x0) + 1, 1);
    if (bPointillee)
        dc.fillRect(r, Pointille());
    else
        dc.fillRect(r, Qt::black);
}

// Gives the image's buffer only when a raw write has the same effect as a painter call; an empty
// result sends the caller back to the painter.
SPixels PixelsDirects(QPainter& dc)
{
    QPaintDevice* pDevice = dc.device();
    // Raw writes would ignore a transform, a clip, an opacity or another composition mode.
    if (!pDevice || pDevice->devType() != QInternal::Image || !dc.deviceTransform().isIdentity() ||
        dc.hasClipping() || dc.opacity() < 1.0 ||
        dc.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    const QImage& image = *static_cast<QImage*>(pDevice);
    const QImage::Format nFormat = image.format();
    // In these three 32-bit formats opaque black has the same value, so callers can store qRgb(0,
    // 0, 0) without converting.
    if (nFormat != QImage::Format_RGB32 && nFormat != QImage::Format_ARGB32 &&
        nFormat != QImage::Format_ARGB32_Premultiplied)
        return {};
    // The raster engine draws into this very buffer as each call comes: no
    // detaching copy, nothing pending.
    return {const_cast<uchar*>(image.constBits()), image.bytesPerLine(), image.width(), image.height()};
}

// Draws from a up to but not including b, so the joints of a broken line are not drawn twice;
// equal points draw nothing.
void LigneVers(QPainter& dc, QPoint a, QPoint b, bool bPointillee)
{
    const int64_t dx = int64_t(b.x()) - a.x(), dy = int64_t(b.y()) - a.y();
    const int64_t n = std::max(std::abs(dx), std::abs(dy)); // pixels 0 ... n - 1
    if (n == 0)
        return;
    if (DessinVectoriel(dc)) {
        // b itself is left to the next line, as in pixels.
        const double f = double(n - 1) / double(n);
        LigneVectorielle(dc, a, QPointF(a) + QPointF(double(dx) * f, double(dy) * f), bPointillee);
        return;
    }
    const SPixels pixels = PixelsDirects(dc);
    // The area that can show, in the painter's coordinates.
    QRect zone;
    // Otherwise the device's rectangle is mapped back through the transform, with a margin of one
    // for rounding. Without a device the zone stays empty and nothing is drawn.
    if (pixels)
        zone = QRect(0, 0, pixels.w, pixels.h);
    else if (dc.device())
        zone = dc.transform()
                   .inverted()
                   .mapRect(QRect(0, 0, dc.device()->width(), dc.device()->height()))
                   .adjusted(-1, -1, 1, 1);
    if (zone.isEmpty())
        return;
    // Stepping along the longer axis moves the other by at most one pixel per step, which leaves
    // no holes.
    const bool bX = std::abs(dx) >= std::abs(dy);
    const int64_t a0 = bX ? a.x() : a.y(), a1 = bX ? a.y() : a.x(); // major, minor start
    const int64_t d0 = bX ? dx : dy, d1 = bX ? dy : dx;
    const int64_t s0 = d0 > 0 ? 1 : -1;
    const int64_t lo = bX ? zone.left() : zone.top(), hi = bX ? zone.right() : zone.bottom();
    // Steps whose major coordinate a0 + s0 k lies in [lo, hi].
    int64_t k0 = s0 > 0 ? lo - a0 : a0 - hi, k1 = s0 > 0 ? hi - a0 : a0 - lo;
    // Going straight to the visible steps bounds the loop by the zone, not by the line's length.
    // From x = -1000 to 1000 in a zone 0 ... 799, k runs from 1000 to 1799.
    k0 = std::max<int64_t>(k0, 0);
    k1 = std::min<int64_t>(k1, n - 1);
    if (k0 > k1)
        return;
    // Minor offset of step k: (2 k |d1| + n) / 2n (the nearest, halves away
    // from 0), kept as quotient and remainder from step to step.
    const int64_t nPas = 2 * std::abs(d1), nDiviseur = 2 * n, s1 = d1 < 0 ? -1 : 1;
    // Example: dx = 10, dy = 3 gives nPas = 6 and nDiviseur = 20, and offsets 0 0 1 1 1 2 2 2 2 3
    // for k = 0 ... 9.
    int64_t q = (k0 * nPas + n) / nDiviseur, r = (k0 * nPas + n) % nDiviseur;
    QList<QPoint> tabPoints;
    for (int64_t k = k0; k <= k1; ++k) {
        // Parity counts from a, not from the first visible step, so clipping does not shift the
        // dots.
        if (!bPointillee || k % 2 == 0) {
            const int64_t m = a1 + s1 * q;
            const int64_t x = bX ? a0 + s0 * k : m, y = bX ? m : a0 + s0 * k;
            // Only the major axis was limited above; the minor one is tested point by point, which
            // also keeps raw writes inside the buffer.
            if (x >= zone.left() && x <= zone.right() && y >= zone.top() && y <= zone.bottom()) {
                if (pixels)
                    pixels.Ligne(int(y))[x] = qRgb(0, 0, 0);
                else
                    tabPoints.append(QPoint(int(x), int(y)));
            }
        }
        r += nPas;
        // One carry is enough, since nPas never exceeds nDiviseur.
        if (r >= nDiviseur) {
            r -= nDiviseur;
            ++q;
        }
    }
    if (!tabPoints.isEmpty()) {
        dc.save();
        // Width 0 is a cosmetic pen: one device pixel whatever the transform.
        dc.setPen(QPen(Qt::black, 0));
        dc.drawPoints(tabPoints.constData(), int(tabPoints.size()));
        dc.restore();
    }
}

QFont PoliceSansLissage(const QString& strFace, int nPixels, int nPoids)
{
    QFont police(strFace);
    // A size in pixels does not depend on the device's resolution, as one in points would.
    police.setPixelSize(nPixels);
    police.setWeight(QFont::Weight(nPoids));
    // Latin text needs no shaping: much faster to measure and draw.
    police.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    // Without smoothing, stems have to be fitted to whole pixels to stay even.
    police.setHintingPreference(QFont::PreferFullHinting);
    return police;
}
