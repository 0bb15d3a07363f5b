#pragma once
// Pictures drawn in lines (SVG, compiled in as resources) rendered for a
// screen's pixel ratio, so that icons stay sharp on HiDPI screens.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The drawing rendered at taille x rRapport pixels (rounded up) on fond,
// with that pixel ratio set, so it is drawn at taille in the painter's
// coordinates. A null image when the file is missing or not a drawing.
QImage RenduSvg(const QString& strSvg, QSize taille, qreal rRapport, QColor fond = Qt::transparent);
