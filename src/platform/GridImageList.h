#pragma once
// Cell images of the grid control: a strip of equally wide pictures, one colour
// of which is transparent.
#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <vector>

class CGridImageList
{
  public:
    // Cuts `bande` into pictures `nLargeur` pixels wide (a last partial picture is
    // dropped); pixels of colour `clrMasque` become transparent. False when nothing
    // could be cut.
    bool Cree(const QImage& bande, int nLargeur, QRgb clrMasque);
    int GetNbImages() const { return static_cast<int>(m_images.size()); }
    // Null pixmap for an index out of range.
    QPixmap GetImage(int nImage) const;
    QImage GetImageBrute(int nImage) const;

  private:
    std::vector<QImage> m_images;
    std::vector<QPixmap> m_pixmaps;
};
