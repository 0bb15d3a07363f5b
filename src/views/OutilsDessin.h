#pragma once
// Drawing helpers of the graphic views, in device pixels, without
// antialiasing.
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

// Whether the painter draws for a page or a scaled surface (a printer, a
// print preview, a PDF, a picture with a device pixel ratio or a transform):
// the helpers below then draw vector lines and real text in place of pixels.
bool DessinVectoriel(const QPainter& dc);

// Writes the text upwards: measured with pPolice (the painter's font when
// null), rendered black on white, monochrome, then turned so that its first
// character is at the bottom and the top of the glyphs faces left. Image
// pixel (u, v) of the horizontal rendering lands on (x + v, y - u) for u below
// min(nLongueur, text width); nLongueur -1 means the whole width, 0 or less
// draws nothing. The white background is drawn too. Drawing for a page, the
// text itself is drawn turned, clipped to that length.
void DessineTexteVertical(QPainter& dc, int x, int y, const QString& strTexte, int nLongueur,
                          const QFont* pPolice = nullptr);
// The same with the text's width in that font already measured.
void DessineTexteVertical(QPainter& dc, int x, int y, const QString& strTexte, int nLongueur,
                          const QFont& police, int nLargeur);

// Copies the bitmap opaquely: at its own size with its top-left corner at
// (x - w / 2, y) when nTaille is 0, else stretched to nTaille x nTaille at
// (x - nTaille / 2, y).
void DessineBitmap(QPainter& dc, const QImage& bitmap, int x, int y, int nTaille = 0);

// Writes one line of text in the painter's font and pen colour with its
// top-left corner at (x, y), over an opaque white box of the text's size.
void DessineTexteOpaque(QPainter& dc, int x, int y, const QString& strTexte);

// A black line of one pixel from (x, y0) to (x, y1), or from (x0, y) to
// (x1, y), both ends included; dotted lines set every other pixel (a
// checkerboard over the device) and leave the others as they are.
void LigneVerticale(QPainter& dc, int x, int y0, int y1, bool bPointillee = false);
void LigneHorizontale(QPainter& dc, int x0, int x1, int y, bool bPointillee = false);

// The pixels of the painter's device, to be set directly: given when the
// device is an image of 32-bit pixels painted without transformation (its
// device pixel ratio included),
// clipping, opacity below 1 or another composition mode; empty otherwise.
struct SPixels {
    uchar* pBits = nullptr;
    qsizetype nOctets = 0;
    int w = 0, h = 0;
    explicit operator bool() const { return pBits != nullptr; }
    QRgb* Ligne(int y) const { return reinterpret_cast<QRgb*>(pBits + y * nOctets); }
};
SPixels PixelsDirects(QPainter& dc);

// A black line one pixel wide from a towards b, b itself left out (the next
// line from b draws it); a dotted line sets every other pixel from a on.
void LigneVers(QPainter& dc, QPoint a, QPoint b, bool bPointillee = false);

// A font of that pixel height, drawn without antialiasing.
QFont PoliceSansLissage(const QString& strFace, int nPixels, int nPoids = QFont::Normal);
