#pragma once
// Labels drawn from the glyphs of one font kept as bit masks, one per
// Windows-1252 byte, instead of laying out and rendering each text: the same
// pixels as DessineTexteVertical and DessineTexteOpaque for texts drawn
// glyph after glyph (no control characters), at a fraction of the cost, and
// only over the device columns asked for.
#include <QFont>

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

class QPainter;

class CGlyphesMonochromes
{
  public:
    explicit CGlyphesMonochromes(const QFont& police);

    const QFont& Police() const { return m_police; }
    int Hauteur() const { return m_nHauteur; }
    // Width of the text in the font; -1 when one of its bytes cannot be
    // drawn glyph by glyph (the caller then takes DessineTexteVertical).
    int Largeur(std::string_view strTexte) const;
    // DessineTexteVertical of the text (its width nLargeur from Largeur)
    // restricted to the device columns xMin ... xMax: the other columns of
    // its rectangle are left as they are.
    void Dessine(QPainter& dc, int x, int y, std::string_view strTexte, int nLongueur, int nLargeur,
                 int xMin = INT_MIN, int xMax = INT_MAX) const;
    // DessineTexteOpaque of the text in this font with its top-left corner
    // at (x, y), restricted to the device columns xMin ... xMax; false (and
    // nothing drawn) when a glyph of the text reaches out of its box.
    bool DessineOpaque(QPainter& dc, int x, int y, std::string_view strTexte, int xMin = INT_MIN,
                       int xMax = INT_MAX) const;

  private:
    struct SGlyphe {
        int nAvance = 0;
        int nDecalage = 0;               // first mask column, from the pen position
        std::vector<uint64_t> tabLignes; // one mask a row of the font's height
        bool bSimple = false;            // drawn alone as within a text
        bool bDansAvance = false;        // its ink within its advance
    };
    // Calls fn(u, v) for every ink pixel of the text laid out from column
    // nPlume, in columns u0 ... u1 and font rows v0 ... v1.
    template <class Fn>
    void Encre(std::string_view strTexte, int64_t nPlume, int64_t u0, int64_t u1, int64_t v0, int64_t v1,
               Fn fn) const;

    QFont m_police;
    int m_nHauteur = 0;
    std::array<SGlyphe, 256> m_tabGlyphes;
};
