#include "views/OutilsDessin.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

void DessineTexteVertical(QPainter& dc, int x, int y, const QString& strTexte, int nLongueur,
                          const QFont* pPolice)
{
    if (nLongueur == 0 || nLongueur < -1)
        return;
    const QFont police = pPolice ? *pPolice : dc.font();
    const QFontMetrics mesure(police);
    const int w = mesure.horizontalAdvance(strTexte);
    const int h = mesure.height();
    const int nColonnes = nLongueur == -1 ? w : std::min(nLongueur, w);
    if (nColonnes <= 0 || h <= 0)
        return;
    // Off the device entirely: nothing to turn.
    const QRect cible(x, y - nColonnes + 1, h, nColonnes);
    if (dc.device() && dc.transform().isIdentity() &&
        !cible.intersects(QRect(0, 0, dc.device()->width(), dc.device()->height())))
        return;

    // One scratch image of each orientation, reused from call to call.
    static QImage s_horizontal, s_vertical;
    if (s_horizontal.width() < w || s_horizontal.height() < h)
        s_horizontal = QImage(std::max(w, s_horizontal.width()), std::max(h, s_horizontal.height()),
                              QImage::Format_RGB32);
    s_horizontal.fill(Qt::white);
    {
        QPainter rendu(&s_horizontal);
        rendu.setRenderHint(QPainter::TextAntialiasing, false);
        rendu.setFont(police);
        rendu.setPen(Qt::black);
        rendu.drawText(0, mesure.ascent(), strTexte);
    }
    if (s_vertical.width() != h || s_vertical.height() < nColonnes)
        s_vertical = QImage(h, std::max(nColonnes, 256), QImage::Format_RGB32);
    // Vertical image row r holds text column u = nColonnes - 1 - r; column v text row v.
    const QRgb noir = qRgb(0, 0, 0), blanc = qRgb(255, 255, 255);
    for (int u = 0; u < nColonnes; ++u) {
        QRgb* pCible = reinterpret_cast<QRgb*>(s_vertical.scanLine(nColonnes - 1 - u));
        for (int v = 0; v < h; ++v)
            pCible[v] =
                qGray(reinterpret_cast<const QRgb*>(s_horizontal.constScanLine(v))[u]) < 128 ? noir : blanc;
    }
    dc.drawImage(QPoint(x, y - nColonnes + 1), s_vertical, QRect(0, 0, h, nColonnes));
}

void DessineBitmap(QPainter& dc, const QImage& bitmap, int x, int y, int nTaille)
{
    if (bitmap.isNull())
        return;
    if (nTaille == 0)
        dc.drawImage(QPoint(x - bitmap.width() / 2, y), bitmap);
    else
        dc.drawImage(QRect(x - nTaille / 2, y, nTaille, nTaille), bitmap);
}

void DessineTexteOpaque(QPainter& dc, int x, int y, const QString& strTexte)
{
    const QFontMetrics mesure(dc.font());
    dc.fillRect(QRect(x, y, mesure.horizontalAdvance(strTexte), mesure.height()), Qt::white);
    dc.drawText(x, y + mesure.ascent(), strTexte);
}

QFont PoliceSansLissage(const QString& strFace, int nPixels, int nPoids)
{
    QFont police(strFace);
    police.setPixelSize(nPixels);
    police.setWeight(QFont::Weight(nPoids));
    police.setStyleStrategy(QFont::NoAntialias);
    police.setHintingPreference(QFont::PreferFullHinting);
    return police;
}
