#include "printing/HardCopie.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "platform/BoiteMessage.h"
#include "platform/ImprTravail.h"

namespace
{
QPixmap RenduFenetres(const QRect& zone)
{
    QPixmap image(zone.size());
    image.fill(Qt::black);
    QPainter peintre(&image);
    for (QWidget* pFenetre : QApplication::topLevelWidgets()) {
        if (pFenetre->isVisible() && pFenetre->frameGeometry().intersects(zone))
            peintre.drawPixmap(pFenetre->geometry().topLeft() - zone.topLeft(), pFenetre->grab());
    }
    return image;
}

void DessineTexte(QPainter& peintre, const QString& strTexte)
{
    peintre.setPen(Qt::black);
    peintre.drawText(QRect(50, 50, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, strTexte);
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
    const int f = std::min(W / w, H / h);
    const QRect destination((W - f * w) / 2, (H - f * h) / 2, f * w, f * h);

    const QPixmap impression(w, h);
    InfoBitmap(QStringLiteral("m_pBmpHardCopie"), image);
    InfoBitmap(QStringLiteral("pBmpImpr"), impression);

    QPainter& peintre = dc.GetPeintre();
    peintre.save();
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int nCapacites = dc.GetCapacitesRaster();
    if (nCapacites & RC_STRETCHBLT) {
        DessineTexte(peintre, QStringLiteral("RC_STRETCHBLT"));
        if (!destination.isEmpty()) // f is 0 for a picture larger than the page
            peintre.drawPixmap(destination, image);
    } else if (nCapacites & RC_BITBLT) {
        DessineTexte(peintre, QStringLiteral("RC_BITBLT"));
        peintre.drawPixmap(QPoint(500, 500), image, QRect(0, 0, 400, 200));
    } else {
        DessineTexte(peintre, QStringLiteral("Impression bitmap pas possible !"));
    }
    peintre.restore();
}

QString CHardCopie::TexteInfoBitmap(const QString& strLibelle, const QPixmap& bitmap)
{
    const int nBits = bitmap.depth();
    // Scan lines of a device bitmap are padded to 16 bits.
    const int nOctetsLigne = (bitmap.width() * nBits + 15) / 16 * 2;
    char szTexte[512];
    std::snprintf(szTexte, sizeof szTexte,
                  "bmType :%d\nbmWidth :%d\nbmHeight :%d\nbmWidthBytes :%d\nbmPlanes :%d\nbmBitsPixel :%d\n"
                  "bmBits :%ld\n\n",
                  0, bitmap.width(), bitmap.height(), nOctetsLigne, 1, nBits, 0L);
    return QStringLiteral("Bitmap <%1>\n\n").arg(strLibelle) + QString::fromLatin1(szTexte);
}

void CHardCopie::InfoBitmap(const QString& strLibelle, const QPixmap& bitmap)
{
    AfficheMessage({TexteInfoBitmap(strLibelle, bitmap), QStringLiteral("Info sur la bitmap ..."),
                    MB_OK | MB_ICONINFORMATION, nullptr});
}
