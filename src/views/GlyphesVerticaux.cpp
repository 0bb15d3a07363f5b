/*
 * Draws labels that read upwards, black on a white rectangle, without laying out text at each
 * call. The constructor renders each printable Windows-1252 character once and keeps its ink as
 * one 64-bit mask per font row. Largeur then tells whether a text can be drawn from these masks,
 * and its result is the width to pass to Dessine. Dessine clips the label, whitens what remains
 * and sets the ink pixels, in the device's own memory when reachable, otherwise in a tile copied
 * at the end.
 */
#include "views/GlyphesVerticaux.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "platform/Codec.h"
#include "views/OutilsDessin.h"

namespace
{
constexpr int MARGE = 16; // room for the glyphs that overhang their advance
}

CGlyphesVerticaux::CGlyphesVerticaux(const QFont& police) : m_police(police)
{
    const QFontMetrics mesure(police);
    m_nHauteur = mesure.height();
    for (int c = 0x20; c < 256; ++c) {
        const char octet = char(c);
        const QString strCaractere = DepuisCp1252(std::string_view(&octet, 1));
        // Bytes skipped here keep bSimple false, which makes Largeur answer -1 for a text
        // containing them.
        if (strCaractere.size() != 1 || !strCaractere[0].isPrint())
            continue;
        SGlyphe& g = m_tabGlyphes[size_t(c)];
        g.nAvance = mesure.horizontalAdvance(strCaractere);
        // The side margins catch ink outside the advance: an advance of 9 gives 41 columns, with
        // the pen at column 16. There is no margin above or below, so ink beyond the font's height
        // is lost.
        QImage image(g.nAvance + 2 * MARGE, std::max(m_nHauteur, 1), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter dc(&image);
            dc.setRenderHint(QPainter::TextAntialiasing, false);
            dc.setFont(police);
            dc.setPen(Qt::black);
            dc.drawText(MARGE, mesure.ascent(), strCaractere);
        }
        int nGauche = image.width(), nDroite = -1;
        for (int v = 0; v < image.height(); ++v)
            for (int u = 0; u < image.width(); ++u)
                if (qGreen(image.pixel(u, v)) < 128) {
                    nGauche = std::min(nGauche, u);
                    nDroite = std::max(nDroite, u);
                }
        // A blank has no masks but still counts by its advance.
        if (nDroite < 0) {
            g.bSimple = true; // a blank
            continue;
        }
        // Ink touching a side column may continue outside the image, and a mask holds 64 columns
        // at most: ink from 16 to 79 just fits, to 80 does not.
        if (nGauche == 0 || nDroite == image.width() - 1 || nDroite - nGauche >= 64)
            continue; // cut by the scratch image: left to the general path
        // Negative when the ink starts left of the pen: column 14 gives -2. Bit 0 of a mask is
        // this first ink column.
        g.nDecalage = nGauche - MARGE;
        g.tabLignes.assign(size_t(m_nHauteur), 0);
        for (int v = 0; v < m_nHauteur; ++v)
            for (int u = nGauche; u <= nDroite; ++u)
                if (qGreen(image.pixel(u, v)) < 128)
                    g.tabLignes[size_t(v)] |= uint64_t(1) << (u - nGauche);
        g.bSimple = true;
    }
}

int CGlyphesVerticaux::Largeur(std::string_view strTexte) const
{
    int w = 0;
    for (const char c : strTexte) {
        const SGlyphe& g = m_tabGlyphes[uint8_t(c)];
        if (!g.bSimple)
            return -1;
        w += g.nAvance;
    }
    return w;
}

void CGlyphesVerticaux::Dessine(QPainter& dc, int x, int y, std::string_view strTexte, int nLongueur,
                                int nLargeur, int xMin, int xMax) const
{
    // A length of -1 means the whole text; other values limit the columns drawn, and zero or less
    // than -1 draws nothing.
    if (nLongueur == 0 || nLongueur < -1)
        return;
    const int h = m_nHauteur;
    const int nColonnes = nLongueur == -1 ? nLargeur : std::min(nLongueur, nLargeur);
    if (nColonnes <= 0 || h <= 0)
        return;
    // Text rows v0 ... v1 land on device columns x + v; text columns
    // u0 ... u1 on device rows y - u.
    int64_t v0 = std::max<int64_t>(0, int64_t(xMin) - x), v1 = std::min<int64_t>(h - 1, int64_t(xMax) - x);
    int64_t u0 = 0, u1 = nColonnes - 1;
    // Device limits apply only when coordinates are device pixels. With y = 120 on a device 100
    // rows high, u0 becomes 21, which lands on row 99, the last one.
    if (dc.device() && dc.transform().isIdentity()) {
        v0 = std::max<int64_t>(v0, -int64_t(x));
        v1 = std::min<int64_t>(v1, int64_t(dc.device()->width()) - 1 - x);
        u0 = std::max<int64_t>(u0, int64_t(y) - dc.device()->height() + 1);
        u1 = std::min<int64_t>(u1, y);
    }
    if (v0 > v1 || u0 > u1)
        return;
    const int nLargeurTuile = int(v1 - v0 + 1), nHauteurTuile = int(u1 - u0 + 1);
    const QRgb noir = qRgb(0, 0, 0), blanc = qRgb(255, 255, 255);
    // Tile row r is device row y - u1 + r, that is text column u = u1 - r;
    // its column c device column x + v0 + c. Without a tile, the device.
    const SPixels pixels = PixelsDirects(dc);
    // Shared by all instances and kept between calls; it grows but never shrinks, so only its used
    // top-left part is whitened and copied.
    static QImage s_tuile;
    uchar* pBits;
    qsizetype nOctets;
    if (pixels) {
        pBits = pixels.pBits + (y - u1) * pixels.nOctets + (x + v0) * qsizetype(sizeof(QRgb));
        nOctets = pixels.nOctets;
    } else {
        if (s_tuile.width() < nLargeurTuile || s_tuile.height() < nHauteurTuile)
            s_tuile = QImage(std::max({nLargeurTuile, s_tuile.width(), 32}),
                             std::max({nHauteurTuile, s_tuile.height(), 256}), QImage::Format_RGB32);
        pBits = s_tuile.bits();
        nOctets = s_tuile.bytesPerLine();
    }
    for (int r = 0; r < nHauteurTuile; ++r)
        std::fill_n(reinterpret_cast<QRgb*>(pBits + r * nOctets), nLargeurTuile, blanc);
    int64_t nPlume = 0;
    for (const char c : strTexte) {
        // An accepted glyph starts at most 15 columns left of the pen, so past this point no later
        // one can reach u1.
        if (nPlume - MARGE > u1)
            break; // the rest of the text is cut
        const SGlyphe& g = m_tabGlyphes[uint8_t(c)];
        const int64_t nDebut = nPlume + g.nDecalage;
        nPlume += g.nAvance;
        if (g.tabLignes.empty() || nDebut > u1 || nDebut + 63 < u0)
            continue;
        for (int64_t v = v0; v <= v1; ++v) {
            // Each turn clears the lowest set bit, so only ink is visited: binary 10100 gives
            // columns 2 and 4.
            for (uint64_t masque = g.tabLignes[size_t(v)]; masque; masque &= masque - 1) {
                const int64_t u = nDebut + std::countr_zero(masque);
                // Text column u goes to row u1 - u, so the start of the text is at the bottom; the
                // test also cuts glyphs straddling either end.
                if (u >= u0 && u <= u1)
                    reinterpret_cast<QRgb*>(pBits + (u1 - u) * nOctets)[v - v0] = noir;
            }
        }
    }
    if (!pixels)
        dc.drawImage(QPoint(int(x + v0), int(y - u1)), s_tuile, QRect(0, 0, nLargeurTuile, nHauteurTuile));
}
