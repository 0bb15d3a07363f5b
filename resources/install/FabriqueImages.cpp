// Draws the installer's pictures and the application's desktop icon, pixel
// by pixel with no antialiasing:
//   FabriqueImages INSTALL_DIR LINUX_ICONS_DIR
// writes INSTALL_DIR/bitmap129.png (500 x 400, a raid in the mountains),
// INSTALL_DIR/icone128.png (32 x 32) and icone128-16.png (16 x 16), and
// LINUX_ICONS_DIR/sentoly-<size>.png for 16, 32, 48, 64, 128 and 256.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdio>

namespace
{

QColor Melange(const QColor& a, const QColor& b, double t)
{
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// A ridge line: heights at even steps across the width, joined straight.
QPolygon Crete(int nLargeur, int nBas, std::initializer_list<int> tabHauteurs)
{
    QPolygon poly;
    const int nPas = nLargeur / int(tabHauteurs.size() - 1);
    int x = 0;
    for (int h : tabHauteurs) {
        poly << QPoint(x, h);
        x += nPas;
    }
    poly << QPoint(nLargeur, nBas) << QPoint(0, nBas);
    return poly;
}

void Sapin(QPainter& p, int x, int y, int h)
{
    p.setBrush(QColor(34, 90, 48));
    p.drawPolygon(QPolygon({QPoint(x, y - h), QPoint(x - h / 3, y), QPoint(x + h / 3, y)}));
    p.setBrush(QColor(92, 60, 30));
    p.drawRect(x - 1, y, 2, h / 5);
}

QImage Bitmap129()
{
    QImage img(500, 400, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Sky in bands of 8 pixels, deep blue to pale at the horizon.
    for (int y = 0; y < 260; y += 8)
        p.fillRect(0, y, 500, 8, Melange(QColor(40, 92, 170), QColor(190, 224, 246), y / 260.0));
    // Sun with rays.
    p.setBrush(QColor(255, 214, 64));
    p.drawEllipse(QPoint(430, 50), 22, 22);
    p.setPen(QPen(QColor(255, 214, 64), 3));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        p.drawLine(QPointF(430 + 28 * std::cos(a), 50 + 28 * std::sin(a)),
                   QPointF(430 + 38 * std::cos(a), 50 + 38 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    // Far range, bluish.
    p.setBrush(QColor(122, 142, 184));
    p.drawPolygon(Crete(500, 400, {150, 118, 134, 96, 126, 108, 140, 112, 130, 150, 124}));
    // Main range: rock, then snow above a line.
    const QPolygon chaine = Crete(500, 400, {210, 160, 120, 150, 70, 132, 100, 168, 118, 176, 200});
    p.setBrush(QColor(112, 102, 110));
    p.drawPolygon(chaine);
    // Shadowed faces: the right side of each summit a shade darker.
    p.setClipRegion(QRegion(chaine));
    p.setBrush(QColor(84, 76, 88));
    for (const QPoint& sommet : {QPoint(100, 120), QPoint(200, 70), QPoint(300, 100), QPoint(400, 118)})
        p.drawPolygon(
            QPolygon({sommet, sommet + QPoint(50, 40), sommet + QPoint(30, 140), sommet + QPoint(8, 140)}));
    // Snow above a ragged line, lit on the left, bluish in the shade.
    const QPolygon neige({QPoint(0, 0), QPoint(500, 0), QPoint(500, 150), QPoint(450, 156), QPoint(420, 140),
                          QPoint(400, 152), QPoint(372, 142), QPoint(336, 134), QPoint(300, 142),
                          QPoint(266, 126), QPoint(240, 140), QPoint(222, 112), QPoint(200, 126),
                          QPoint(176, 110), QPoint(150, 150), QPoint(122, 142), QPoint(100, 152),
                          QPoint(76, 160), QPoint(0, 166)});
    p.setClipRegion(QRegion(chaine).intersected(QRegion(neige)));
    p.fillRect(0, 0, 500, 400, QColor(250, 250, 255));
    p.setBrush(QColor(200, 212, 232));
    for (const QPoint& sommet : {QPoint(100, 120), QPoint(200, 70), QPoint(300, 100), QPoint(400, 118)})
        p.drawPolygon(
            QPolygon({sommet, sommet + QPoint(50, 40), sommet + QPoint(30, 140), sommet + QPoint(8, 140)}));
    p.setClipping(false);
    // Meadows in front.
    p.setBrush(QColor(92, 156, 72));
    p.drawPolygon(Crete(500, 400, {262, 250, 240, 252, 246, 232, 244, 236, 228, 238, 250}));
    p.setBrush(QColor(66, 128, 56));
    p.drawPolygon(Crete(500, 400, {330, 318, 300, 312, 322, 316, 296, 304, 318, 326, 320}));
    p.setBrush(QColor(52, 104, 46));
    p.drawPolygon(Crete(500, 400, {372, 366, 358, 364, 376, 370, 362, 356, 366, 372, 380}));
    for (int x : {18, 40, 62, 460, 478})
        Sapin(p, x, 300 + (x % 7), 28);
    for (int x : {30, 440, 490})
        Sapin(p, x, 360, 34);
    // The trail: red dashes from the valley to the pass, with its places.
    const QPolygon sentier({QPoint(20, 392), QPoint(70, 350), QPoint(60, 300), QPoint(96, 262),
                            QPoint(150, 236), QPoint(170, 200), QPoint(224, 182), QPoint(262, 150),
                            QPoint(300, 134)});
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::DashLine, Qt::SquareCap));
    p.drawPolyline(sentier);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 236, 80));
    for (const QPoint& pt : sentier)
        p.drawRect(pt.x() - 3, pt.y() - 3, 6, 6);
    // A hut with a red roof near the pass, a tent in the meadow.
    p.setBrush(QColor(150, 110, 70));
    p.drawRect(278, 116, 24, 16);
    p.setBrush(QColor(190, 30, 30));
    p.drawPolygon(QPolygon({QPoint(274, 117), QPoint(290, 104), QPoint(306, 117)}));
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(287, 123, 5, 9);
    p.setBrush(QColor(240, 140, 20));
    p.drawPolygon(QPolygon({QPoint(88, 262), QPoint(102, 244), QPoint(116, 262)}));
    p.setBrush(QColor(120, 60, 10));
    p.drawPolygon(QPolygon({QPoint(98, 262), QPoint(102, 252), QPoint(106, 262)}));
    // A flag on the summit.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(200, 70, 200, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygon({QPoint(201, 48), QPoint(216, 53), QPoint(201, 58)}));
    // Title.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(40);
    police.setBold(true);
    police.setStyleStrategy(QFont::NoAntialias);
    p.setFont(police);
    p.setPen(QColor(20, 40, 90));
    p.drawText(QRect(22, 14, 300, 50), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sentoly"));
    p.setPen(Qt::white);
    p.drawText(QRect(20, 12, 300, 50), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sentoly"));
    police.setPixelSize(14);
    police.setBold(false);
    p.setFont(police);
    p.drawText(QRect(22, 58, 300, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Préparation de raids"));
    return img;
}

// The application's icon: a snowy summit on a sky tile, a red trail to a
// flag. Drawn on a grid of t pixels.
QImage IconeSentoly(int t)
{
    QImage img(t, t, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto P = [t](int x, int y) { return QPoint(x * t / 32, y * t / 32); };
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(96, 160, 226));
    p.drawRect(QRect(P(1, 1), P(30, 30)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(QRect(P(2, 15), P(29, 22)));
    p.setBrush(QColor(255, 214, 64));
    p.drawRect(QRect(P(23, 4), P(27, 8)));
    p.setBrush(QColor(104, 94, 104));
    p.drawPolygon(QPolygon({P(2, 27), P(14, 7), P(20, 17), P(23, 13), P(30, 25), P(30, 30), P(2, 30)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({P(14, 7), P(9, 15), P(12, 14), P(14, 16), P(16, 13), P(18, 14)}));
    p.setBrush(QColor(70, 140, 60));
    p.drawPolygon(QPolygon({P(2, 26), P(12, 23), P(22, 25), P(30, 22), P(30, 30), P(2, 30)}));
    p.setPen(QPen(QColor(210, 30, 30), qMax(1, t / 16)));
    p.drawPolyline(QPolygon({P(5, 29), P(10, 25), P(8, 21), P(12, 16), P(14, 8)}));
    p.setPen(QPen(Qt::black, qMax(1, t / 32)));
    p.drawLine(P(14, 7), P(14, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawPolygon(QPolygon({P(15, 2), P(20, 4), P(15, 6)}));
    return img;
}

// The installer's icon: a box holding a summit, a green arrow going in.
QImage IconeInstall(int t)
{
    QImage img(t, t, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto P = [t](int x, int y) { return QPoint(x * t / 32, y * t / 32); };
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.setBrush(QColor(204, 150, 84));
    p.drawPolygon(QPolygon({P(3, 14), P(29, 14), P(29, 30), P(3, 30)}));
    p.setBrush(QColor(170, 118, 60));
    p.drawPolygon(QPolygon({P(3, 14), P(0, 18), P(10, 18), P(13, 14)}));
    p.drawPolygon(QPolygon({P(29, 14), P(32, 18), P(22, 18), P(19, 14)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(104, 94, 104));
    p.drawPolygon(QPolygon({P(7, 28), P(14, 19), P(18, 24), P(20, 22), P(25, 28)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({P(14, 19), P(12, 22), P(16, 22)}));
    p.setPen(QPen(QColor(20, 90, 20), 1));
    p.setBrush(QColor(60, 190, 60));
    p.drawPolygon(QPolygon({P(13, 1), P(19, 1), P(19, 7), P(23, 7), P(16, 13), P(9, 7), P(13, 7)}));
    return img;
}

bool Ecrit(const QImage& img, const QString& strChemin)
{
    if (img.save(strChemin))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(strChemin));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: FabriqueImages INSTALL_DIR LINUX_ICONS_DIR\n");
        return 2;
    }
    const QString strInstall = QString::fromLocal8Bit(argv[1]), strIcones = QString::fromLocal8Bit(argv[2]);
    bool bOk = Ecrit(Bitmap129(), strInstall + QStringLiteral("/bitmap129.png"));
    bOk = Ecrit(IconeInstall(32), strInstall + QStringLiteral("/icone128.png")) && bOk;
    bOk = Ecrit(IconeInstall(16), strInstall + QStringLiteral("/icone128-16.png")) && bOk;
    const QImage icone = IconeSentoly(32);
    for (int n : {16, 32, 48, 64, 128, 256}) {
        // Whole multiples of the 32-pixel drawing stay sharp; the others are
        // drawn on their own grid.
        const QImage img =
            n % 32 == 0 ? icone.scaled(n, n, Qt::IgnoreAspectRatio, Qt::FastTransformation) : IconeSentoly(n);
        bOk = Ecrit(img, strIcones + QStringLiteral("/sentoly-%1.png").arg(n)) && bOk;
    }
    return bOk ? 0 : 1;
}
