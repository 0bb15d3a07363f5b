#include "views/GlyphesMonochromes.h"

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
constexpr QRgb NOIR = qRgb(0, 0, 0), BLANC = qRgb(255, 255, 255);

// A rectangle of the device erased in white and then written: straight in
// the device's pixels when they are at hand, else in a tile drawn onto it
// at the end.
class CZoneBlanche
{
  public:
    CZoneBlanche(QPainter& dc, int64_t x, int64_t y, int w, int h)
        : m_dc(dc), m_x(int(x)), m_y(int(y)), m_w(w), m_h(h)
    {
        const SPixels pixels = PixelsDirects(dc);
        m_bTuile = !pixels;
        if (pixels) {
            m_pBits = pixels.pBits + y * pixels.nOctets + x * qsizetype(sizeof(QRgb));
            m_nOctets = pixels.nOctets;
        } else {
            QImage& tuile = Tuile();
            if (tuile.width() < w || tuile.height() < h)
                tuile = QImage(std::max({w, tuile.width(), 64}), std::max({h, tuile.height(), 256}),
                               QImage::Format_RGB32);
            m_pBits = tuile.bits();
            m_nOctets = tuile.bytesPerLine();
        }
        for (int r = 0; r < h; ++r)
            std::fill_n(Ligne(r), w, BLANC);
    }
    ~CZoneBlanche()
    {
        if (m_bTuile)
            m_dc.drawImage(QPoint(m_x, m_y), Tuile(), QRect(0, 0, m_w, m_h));
    }
    QRgb* Ligne(int r) const { return reinterpret_cast<QRgb*>(m_pBits + r * m_nOctets); }

  private:
    static QImage& Tuile()
    {
        static QImage s_tuile;
        return s_tuile;
    }
    QPainter& m_dc;
    int m_x, m_y, m_w, m_h;
    bool m_bTuile;
    uchar* m_pBits;
    qsizetype m_nOctets;
};
} // namespace

CGlyphesMonochromes::CGlyphesMonochromes(const QFont& police) : m_police(police)
{
    const QFontMetrics mesure(police);
    m_nHauteur = mesure.height();
    for (int c = 0x20; c < 256; ++c) {
        const char octet = char(c);
        const QString strCaractere = DepuisCp1252(std::string_view(&octet, 1));
        if (strCaractere.size() != 1 || !strCaractere[0].isPrint())
            continue;
        SGlyphe& g = m_tabGlyphes[size_t(c)];
        g.nAvance = mesure.horizontalAdvance(strCaractere);
        QImage image(g.nAvance + 2 * MARGE, m_nHauteur + 2 * MARGE, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter dc(&image);
            dc.setRenderHint(QPainter::TextAntialiasing, false);
            dc.setFont(police);
            dc.setPen(Qt::black);
            dc.drawText(MARGE, MARGE + mesure.ascent(), strCaractere);
        }
        // Ink within the font's height (rows MARGE ... MARGE + h - 1) makes
        // the masks; ink above or below it is cut from a label, not from a
        // line of text.
        int nGauche = image.width(), nDroite = -1;
        bool bHorsHauteur = false;
        for (int v = 0; v < image.height(); ++v) {
            for (int u = 0; u < image.width(); ++u) {
                if (qGreen(image.pixel(u, v)) >= 128)
                    continue;
                if (v < MARGE || v >= MARGE + m_nHauteur) {
                    bHorsHauteur = true;
                    continue;
                }
                nGauche = std::min(nGauche, u);
                nDroite = std::max(nDroite, u);
            }
        }
        if (nDroite < 0) {
            g.bSimple = true; // a blank
            g.bDansAvance = !bHorsHauteur;
            continue;
        }
        if (nGauche == 0 || nDroite == image.width() - 1 || nDroite - nGauche >= 64)
            continue; // cut by the scratch image: left to the general path
        g.nDecalage = nGauche - MARGE;
        g.tabLignes.assign(size_t(m_nHauteur), 0);
        for (int v = 0; v < m_nHauteur; ++v)
            for (int u = nGauche; u <= nDroite; ++u)
                if (qGreen(image.pixel(u, MARGE + v)) < 128)
                    g.tabLignes[size_t(v)] |= uint64_t(1) << (u - nGauche);
        g.bSimple = true;
        g.bDansAvance = !bHorsHauteur && g.nDecalage >= 0 && nDroite - MARGE < g.nAvance;
    }
}

template <class Fn>
void CGlyphesMonochromes::Encre(std::string_view strTexte, int64_t nPlume, int64_t u0, int64_t u1, int64_t v0,
                                int64_t v1, Fn fn) const
{
    for (const char c : strTexte) {
        if (nPlume - MARGE > u1)
            break; // the rest of the text is cut
        const SGlyphe& g = m_tabGlyphes[uint8_t(c)];
        const int64_t nDebut = nPlume + g.nDecalage;
        nPlume += g.nAvance;
        if (g.tabLignes.empty() || nDebut > u1 || nDebut + 63 < u0)
            continue;
        for (int64_t v = v0; v <= v1; ++v) {
            for (uint64_t masque = g.tabLignes[size_t(v)]; masque; masque &= masque - 1) {
                const int64_t u = nDebut + std::countr_zero(masque);
                if (u >= u0 && u <= u1)
                    fn(u, v);
            }
        }
    }
}

int CGlyphesMonochromes::Largeur(std::string_view strTexte) const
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

void CGlyphesMonochromes::Dessine(QPainter& dc, int x, int y, std::string_view strTexte, int nLongueur,
                                  int nLargeur, int xMin, int xMax) const
{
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
    if (dc.device() && dc.transform().isIdentity()) {
        v0 = std::max<int64_t>(v0, -int64_t(x));
        v1 = std::min<int64_t>(v1, int64_t(dc.device()->width()) - 1 - x);
        u0 = std::max<int64_t>(u0, int64_t(y) - dc.device()->height() + 1);
        u1 = std::min<int64_t>(u1, y);
    }
    if (v0 > v1 || u0 > u1)
        return;
    // Zone row r is device row y - u1 + r, that is text column u = u1 - r;
    // its column c device column x + v0 + c.
    const CZoneBlanche zone(dc, x + v0, y - u1, int(v1 - v0 + 1), int(u1 - u0 + 1));
    Encre(strTexte, 0, u0, u1, v0, v1, [&](int64_t u, int64_t v) { zone.Ligne(int(u1 - u))[v - v0] = NOIR; });
}

bool CGlyphesMonochromes::DessineOpaque(QPainter& dc, int x, int y, std::string_view strTexte, int xMin,
                                        int xMax) const
{
    int w = 0;
    for (const char c : strTexte) {
        const SGlyphe& g = m_tabGlyphes[uint8_t(c)];
        if (!g.bSimple || !g.bDansAvance)
            return false;
        w += g.nAvance;
    }
    const int h = m_nHauteur;
    // Device columns c0 ... c1 and rows l0 ... l1 of the box to draw.
    int64_t c0 = std::max<int64_t>(x, xMin), c1 = std::min<int64_t>(int64_t(x) + w - 1, xMax);
    int64_t l0 = y, l1 = int64_t(y) + h - 1;
    if (dc.device() && dc.transform().isIdentity()) {
        c0 = std::max<int64_t>(c0, 0);
        c1 = std::min<int64_t>(c1, dc.device()->width() - 1);
        l0 = std::max<int64_t>(l0, 0);
        l1 = std::min<int64_t>(l1, dc.device()->height() - 1);
    }
    if (c0 > c1 || l0 > l1)
        return true;
    const CZoneBlanche zone(dc, c0, l0, int(c1 - c0 + 1), int(l1 - l0 + 1));
    Encre(strTexte, x, c0, c1, l0 - y, l1 - y,
          [&](int64_t u, int64_t v) { zone.Ligne(int(v + y - l0))[u - c0] = NOIR; });
    return true;
}
