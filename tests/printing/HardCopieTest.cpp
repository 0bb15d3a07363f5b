// The screen hardcopy: capture of a shown window, and its picture on a PDF
// page read back as an image.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "AideImpression.h"
#include "platform/BoiteMessage.h"
#include "platform/ImprContexte.h"
#include "printing/HardCopie.h"

namespace
{
// A red window with a blue 100 x 100 square in its top-left corner.
class CMotif : public QWidget
{
  public:
    CMotif(int x, int y, int w, int h)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(x, y, w, h);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), QColor(255, 0, 0));
        peintre.fillRect(0, 0, 100, 100, QColor(0, 0, 255));
    }
};

QRect RectEcran(const QWidget& fenetre)
{
    return QRect(fenetre.mapToGlobal(QPoint(0, 0)), fenetre.size());
}

bool Proche(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
           std::abs(qBlue(a) - b.blue()) < 40;
}
} // namespace

// What the screen shows in the rectangle, clipped to the screen; nothing for
// an empty or off-screen rectangle, and each capture replaces the last.
TEST(HardCopie, CapturesARectangleOfTheScreen)
{
    CMotif motif(0, 0, 300, 200);
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    CHardCopie copie;

    copie.Capture(RectEcran(motif));
    ASSERT_TRUE(copie.m_pBmpHardCopie);
    EXPECT_EQ(copie.m_pBmpHardCopie->size(), QSize(300, 200));
    const QImage image = copie.m_pBmpHardCopie->toImage();
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(150, 150)), QColor(255, 0, 0));

    struct SCas {
        QRect r;
        QSize attendue; // empty: no picture
    };
    const SCas tabCas[] = {
        {QRect(-50, -20, 200, 100), QSize(150, 80)},
        {QRect(ecran.width() - 30, 10, 100, 40), QSize(30, 40)},
        {QRect(20, 20, 0, 50), QSize()},
        {QRect(ecran.width() + 5, 0, 50, 50), QSize()},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(testing::Message()
                     << cas.r.x() << "," << cas.r.y() << " " << cas.r.width() << "x" << cas.r.height());
        copie.Capture(cas.r);
        if (cas.attendue.isEmpty()) {
            EXPECT_FALSE(copie.m_pBmpHardCopie);
        } else {
            ASSERT_TRUE(copie.m_pBmpHardCopie);
            EXPECT_EQ(copie.m_pBmpHardCopie->size(), cas.attendue);
        }
    }
    copie.CaptureEcran();
    ASSERT_TRUE(copie.m_pBmpHardCopie);
    EXPECT_EQ(copie.m_pBmpHardCopie->size(), ecran);
}

// A 700 x 400 picture on a 4800 x 6600 page: f = min(6, 16) = 6, drawn
// 4200 x 2400 at (300, 2100), with no box and no text on the page.
TEST(HardCopie, PrintsAtAWholeFactorAndCentred)
{
    CMotif motif(40, 60, 700, 400);
    CHardCopie copie;
    copie.Capture(RectEcran(motif));
    ASSERT_TRUE(copie.m_pBmpHardCopie);

    QTemporaryDir dossier;
    const QString strPdf = dossier.filePath(QStringLiteral("copie.pdf"));
    auto pImprimante = ImprimantePdf(strPdf, 4800, 6600);
    CPresentateurTest boites;
    ASSERT_TRUE(copie.Imprime(*pImprimante));

    EXPECT_TRUE(boites.m_tabMessages.isEmpty()); // no diagnostic box

    EXPECT_EQ(NbPagesPdf(strPdf), 1);
    EXPECT_TRUE(PagesTexte(strPdf).value(0).trimmed().isEmpty()); // the picture alone
    // At 60 dpi a page pixel is 10 device pixels: picture (30, 210)-(450, 450),
    // its blue corner 60 x 60.
    const QImage page = ImagePage(strPdf, 1, 60, dossier);
    ASSERT_EQ(page.size(), QSize(480, 660));
    struct SPoint {
        int x, y;
        QColor attendue;
    };
    const QColor blanc(255, 255, 255), rouge(255, 0, 0), bleu(0, 0, 255);
    const SPoint tabPoints[] = {
        {31, 211, bleu},  {88, 268, bleu},   {92, 272, rouge},  {448, 448, rouge}, {240, 330, rouge},
        {28, 330, blanc}, {452, 330, blanc}, {240, 208, blanc}, {240, 452, blanc},
    };
    for (const SPoint& point : tabPoints)
        EXPECT_TRUE(Proche(page.pixel(point.x, point.y), point.attendue))
            << point.x << "," << point.y << " " << QColor(page.pixel(point.x, point.y)).name().toStdString();
}

// What a device that cannot stretch, or cannot copy, bitmaps gets.
TEST(HardCopie, FollowsTheRasterCapabilities)
{
    CMotif motif(0, 0, 700, 400);
    CHardCopie copie;
    copie.Capture(RectEcran(motif));
    struct SCas {
        int nCapacites;
        const char* szCas;
        bool bCoinCopie; // the top-left 400 x 200, unscaled, at (500, 500)
    };
    const SCas tabCas[] = {
        {RC_BITBLT, "copy only", true},
        {0, "neither", false},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.szCas);
        QTemporaryDir dossier;
        const QString strPdf = dossier.filePath(QStringLiteral("c.pdf"));
        auto pImprimante = ImprimantePdf(strPdf, 4800, 6600);
        CPresentateurTest boites;
        {
            QPainter peintre(pImprimante.get());
            CImprContexte dc(peintre, false);
            dc.SetCapacitesRaster(cas.nCapacites);
            copie.DessineSur(dc);
        }
        EXPECT_TRUE(boites.m_tabMessages.isEmpty());
        EXPECT_TRUE(PagesTexte(strPdf).value(0).trimmed().isEmpty());
        const QImage page = ImagePage(strPdf, 1, 60, dossier);
        const QColor blanc(255, 255, 255), rouge(255, 0, 0), bleu(0, 0, 255);
        EXPECT_TRUE(Proche(page.pixel(52, 52), cas.bCoinCopie ? bleu : blanc));
        EXPECT_TRUE(Proche(page.pixel(85, 65), cas.bCoinCopie ? rouge : blanc));
        EXPECT_TRUE(Proche(page.pixel(92, 72), blanc));   // beyond 400 x 200
        EXPECT_TRUE(Proche(page.pixel(240, 330), blanc)); // nothing where a stretch would go
    }
}

// Printing without a picture captures the whole screen first; drawing an
// empty hardcopy draws nothing and shows no box.
TEST(HardCopie, WithoutAPicture)
{
    CHardCopie copie;
    CPresentateurTest boites;
    {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        CImprContexte dc(peintre, false);
        copie.DessineSur(dc);
        peintre.end();
        EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
    }
    EXPECT_TRUE(boites.m_tabMessages.isEmpty());

    QTemporaryDir dossier;
    auto pImprimante = ImprimantePdf(dossier.filePath(QStringLiteral("e.pdf")), 4800, 6600);
    ASSERT_TRUE(copie.Imprime(*pImprimante));
    ASSERT_TRUE(copie.m_pBmpHardCopie);
    EXPECT_EQ(copie.m_pBmpHardCopie->size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_TRUE(boites.m_tabMessages.isEmpty());
}
