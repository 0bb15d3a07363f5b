/*
 * Rasterises an SVG into an image whose pixel count follows the screen's ratio.
 */
#include "RenduSvg.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

QImage RenduSvg(const QString& strSvg, QSize taille, qreal rRapport, QColor fond)
{
    QSvgRenderer rendu(strSvg);
    if (!rendu.isValid() || taille.isEmpty() || rRapport <= 0)
        return {};
    // At ratio 1.5, a width of 17 gives 25.5, hence 26 pixels.
    QImage image(int(std::ceil(taille.width() * rRapport)), int(std::ceil(taille.height() * rRapport)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    rendu.render(&p);
    p.end();
    // Set after painting, so that the painter worked in plain image pixels.
    image.setDevicePixelRatio(rRapport);
    return image;
}
