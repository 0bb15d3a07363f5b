/*
 * Cuts a picture strip into tiles once and keeps each tile both as a QImage and as a QPixmap,
 * under the same index in two vectors filled side by side. A new strip replaces the old tiles even
 * when cutting it fails.
 */
#include "GridImageList.h"

bool CGridImageList::Cree(const QImage& bande, int nLargeur, QRgb clrMasque)
{
    m_images.clear();
    m_pixmaps.clear();
    if (bande.isNull() || nLargeur <= 0)
        return false;
    const QImage source = bande.convertToFormat(QImage::Format_ARGB32);
    const int nImages = source.width() / nLargeur;
    for (int i = 0; i < nImages; ++i) {
        QImage image = source.copy(i * nLargeur, 0, nLargeur, source.height());
        for (int y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            // Alpha is left out of the comparison, so a pixel matches the mask on red, green and
            // blue alone.
            for (int x = 0; x < image.width(); ++x)
                if ((ligne[x] & 0x00FFFFFFu) == (clrMasque & 0x00FFFFFFu))
                    ligne[x] = qRgba(0, 0, 0, 0);
        }
        // Made before the move below, which takes the pixels out of image.
        m_pixmaps.push_back(QPixmap::fromImage(image));
        m_images.push_back(std::move(image));
    }
    return !m_images.empty();
}

QPixmap CGridImageList::GetImage(int nImage) const
{
    if (nImage < 0 || nImage >= GetNbImages())
        return {};
    return m_pixmaps[static_cast<size_t>(nImage)];
}

QImage CGridImageList::GetImageBrute(int nImage) const
{
    if (nImage < 0 || nImage >= GetNbImages())
        return {};
    return m_images[static_cast<size_t>(nImage)];
}
