#include "Icones.h"

#include "platform/RenduSvg.h"
#include "platform/TableCommandes.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace
{

QPixmap Montagne(int nTaille, QColor ciel)
{
    QPixmap pix(nTaille, nTaille);
    pix.fill(ciel);
    QPainter p(&pix);
    const int t = nTaille;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 50));
    p.drawPolygon(QPolygon({QPoint(0, t), QPoint(t * 3 / 8, t / 4), QPoint(t * 5 / 8, t * 5 / 8),
                            QPoint(t * 3 / 4, t / 2), QPoint(t, t)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(t * 3 / 8, t / 4), QPoint(t / 4, t * 7 / 16), QPoint(t / 2, t * 7 / 16)}));
    return pix;
}

} // namespace

void AjouteRenduSvg(QIcon& icone, const QString& strSvg, QSize taille)
{
    for (int nRapport : {2, 3, 4}) {
        const QImage image = RenduSvg(strSvg, taille, nRapport);
        if (image.isNull())
            return;
        icone.addPixmap(QPixmap::fromImage(image));
    }
}

QIcon IconeApplication()
{
    return QIcon(Montagne(32, QColor(120, 180, 230)));
}

QIcon IconeDocument()
{
    return QIcon(Montagne(16, QColor(254, 243, 216)));
}

QString RepertoireProgramme()
{
    return QCoreApplication::applicationDirPath();
}

QIcon IconeBouton(int nId)
{
    // The button images are compiled in, so a copied program still has them.
    Q_INIT_RESOURCE(Boutons);
    const QString strNom = QStringLiteral(":/boutons/%1.png").arg(nId);
    if (QFile::exists(strNom)) {
        // The pixel drawing at its own size; a drawing in lines, where there
        // is one, at the higher pixel ratios of HiDPI screens.
        QIcon icone(strNom);
        const QString strSvg = QStringLiteral(":/boutons/%1.svg").arg(nId);
        if (QFile::exists(strSvg))
            AjouteRenduSvg(icone, strSvg, QPixmap(strNom).size());
        return icone;
    }
    // Plain button: the first letter of the tool tip on a grey tile.
    QPixmap pix(16, 15);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(0, 0, 15, 14);
    QFont police = p.font();
    police.setPixelSize(11);
    police.setBold(true);
    p.setFont(police);
    QString strTexte = CTableCommandes::Instance().InfoBulle(nId).left(1);
    if (strTexte.isEmpty())
        strTexte = QStringLiteral("R");
    p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, strTexte);
    return QIcon(pix);
}
