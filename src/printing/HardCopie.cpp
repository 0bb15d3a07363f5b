/*
 * Takes a picture of part of the primary screen and prints it on a single page. Both Imprime
 * overloads hand ImprimeTravail to the print job, which captures the screen if nothing was
 * captured before, then has DessineSur place the picture. The picture stays in m_pBmpHardCopie
 * after printing, so a later print reuses it until Capture runs again.
 */
#include "printing/HardCopie.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/ImprTravail.h"

namespace
{
QPixmap RenduFenetres(const QRect& zone)
{
    QPixmap image(zone.size());
    image.fill(Qt::black);
    QPainter peintre(&image);
    for (QWidget* pFenetre : QApplication::topLevelWidgets()) {
        // grab() renders a window without its frame, hence the placement by geometry();
        // subtracting the zone's corner turns screen coordinates into picture ones.
        if (pFenetre->isVisible() && pFenetre->frameGeometry().intersects(zone))
            peintre.drawPixmap(pFenetre->geometry().topLeft() - zone.topLeft(), pFenetre->grab());
    }
    return image;
}
} // namespace

QPixmap CHardCopie::CaptureZone(const QRect& r)
{
    QScreen* pEcran = QGuiApplication::primaryScreen();
    if (r.isEmpty() || !pEcran)
        return {};
    const QSize ecran = pEcran->geometry().size();
    const int nGauche = std::max(0, r.left());
    const int nHaut = std::max(0, r.top());
    // The right and bottom edges are exclusive, unlike QRect::right(). On a 1920 x 1080 screen,
    // 200 x 100 pixels at (-50, 100) become 150 x 100 at (0, 100).
    const int nDroite = std::min(ecran.width(), r.left() + r.width());
    const int nBas = std::min(ecran.height(), r.top() + r.height());
    if (nDroite <= nGauche || nBas <= nHaut)
        return {};
    const QRect zone(nGauche, nHaut, nDroite - nGauche, nBas - nHaut);
    QPixmap image = pEcran->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height());
    if (image.isNull() || image.size() != zone.size())
        image = RenduFenetres(zone);
    return image;
}

void CHardCopie::Capture(const QRect& r)
{
    // Dropped first so that a failed capture leaves no stale picture. Null pixmaps are not stored,
    // as DessineSur divides by the width and height.
    m_pBmpHardCopie.reset();
    QPixmap image = CaptureZone(r);
    if (!image.isNull())
        m_pBmpHardCopie = std::make_unique<QPixmap>(std::move(image));
}

void CHardCopie::CaptureEcran()
{
    Capture(QRect(0, 0, 10000, 10000));
}

void CHardCopie::ImprimeTravail(CImprContexte& dc)
{
    if (!m_pBmpHardCopie)
        CaptureEcran();
    dc.DebutPage();
    DessineSur(dc);
    dc.FinPage();
}

bool CHardCopie::Imprime(bool bAvecDialogue, QWidget* pParent)
{
    return TravailImpression(QString(), bAvecDialogue, pParent,
                             [this](CImprContexte& dc) { ImprimeTravail(dc); });
}

bool CHardCopie::Imprime(QPrinter& imprimante)
{
    return TravailImpressionSur(imprimante, QString(), [this](CImprContexte& dc) { ImprimeTravail(dc); });
}

void CHardCopie::DessineSur(CImprContexte& dc)
{
    if (!m_pBmpHardCopie)
        return;
    const QPixmap& image = *m_pBmpHardCopie;
    const int W = dc.GetLargeur();
    const int H = dc.GetHauteur();
    const int w = image.width();
    const int h = image.height();
    // Integer divisions give a whole factor: a 1920 x 1080 picture on a 4800 x 6800 page gets
    // min(2, 6) = 2, so 3840 x 2160 at (480, 2320).
    const int f = std::min(W / w, H / h);
    const QRect destination((W - f * w) / 2, (H - f * h) / 2, f * w, f * h);

    QPainter& peintre = dc.GetPeintre();
    peintre.save();
    // Without smoothing, each screen pixel prints as a sharp f x f block.
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int nCapacites = dc.GetCapacitesRaster();
    if (nCapacites & RC_STRETCHBLT) {
        if (!destination.isEmpty()) // f is 0 for a picture larger than the page
            peintre.drawPixmap(destination, image);
    } else if (nCapacites & RC_BITBLT) {
        peintre.drawPixmap(QPoint(500, 500), image, QRect(0, 0, 400, 200));
    }
    peintre.restore();
}
