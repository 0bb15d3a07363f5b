/*
 * Tests the installer's message boxes and its drawing helpers. Message tests either let
 * CPresentateurTest record the boxes and supply the answers, or open a real QMessageBox that a
 * timer dismisses. Drawing tests paint into a small white image and then examine its pixels, using
 * bounding boxes where the exact glyph shapes depend on the font.
 */
#include "install/Affichage.h"

#include "platform/BoiteMessage.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(InstallMessageBoxes, CaptionIconButtonsAndAnswer)
{
    CPresentateurTest boites;
    // Answers are taken in call order: the information box uses the first, so the two
    // confirmations get IDOK and IDCANCEL, hence true and false.
    boites.m_tabReponses = {IDOK, IDOK, IDCANCEL};
    AfficheInfo("Installation Sentoly", "  La version %s est install\xe9.  ", "1.8");
    EXPECT_TRUE(DemandeConfirmation("Sentoly", "Confirmer %d ?", 1));
    EXPECT_FALSE(DemandeConfirmation("Sentoly", "Confirmer %d ?", 2));
    ASSERT_EQ(boites.m_tabMessages.size(), 3);
    const SMessage& info = boites.m_tabMessages[0];
    EXPECT_EQ(info.m_strTitre, QStringLiteral("Installation Sentoly"));
    // The outer spaces must survive, and the single byte E9 must become the Unicode letter é.
    EXPECT_EQ(info.m_strTexte, QStringLiteral("  La version 1.8 est installé.  "));
    EXPECT_EQ(info.m_nType, unsigned(MB_OK | MB_ICONQUESTION | MB_TOPMOST));
    EXPECT_EQ(boites.m_tabMessages[2].m_strTexte, QStringLiteral("Confirmer 2 ?"));
    EXPECT_EQ(boites.m_tabMessages[2].m_nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION | MB_TOPMOST));
}

TEST(InstallMessageBoxes, LongTextIsCutAt511Characters)
{
    CPresentateurTest boites;
    // The limit applies to the expanded text, since the format itself is only two characters long.
    const std::string strLong(2000, 'x');
    AfficheInfo("T", "%s", strLong.c_str());
    DemandeConfirmation("T", "%s", strLong.c_str());
    AfficheErreur("%s", strLong.c_str());
    ASSERT_EQ(boites.m_tabMessages.size(), 3);
    for (const SMessage& m : boites.m_tabMessages)
        EXPECT_EQ(m.m_strTexte, QString(511, u'x'));
}

TEST(InstallMessageBoxes, RealConfirmationClosedOrCancelledIsFalse)
{
    for (const bool bFermeture : {true, false}) {
        // The timer is armed before the call because DemandeConfirmation blocks; the modal box's
        // own event loop is what fires it. The flag is captured by value for that later run.
        QTimer::singleShot(50, [bFermeture] {
            auto* pBoite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pBoite, nullptr);
            if (bFermeture)
                pBoite->reject(); // the close box
            else
                pBoite->button(QMessageBox::Cancel)->click();
        });
        EXPECT_FALSE(DemandeConfirmation("Sentoly", "Confirmer ?"));
    }
    QTimer::singleShot(50, [] {
        auto* pBoite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBoite, nullptr);
        EXPECT_TRUE(pBoite->windowFlags() & Qt::WindowStaysOnTopHint);
        pBoite->button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(DemandeConfirmation("Sentoly", "Confirmer ?"));
}

namespace
{

// qRgb gives full alpha, as does pixel() on an RGB32 image, so the colours can be compared
// directly.
const QRgb BLANC = qRgb(255, 255, 255), NOIR = qRgb(0, 0, 0), FOND = qRgb(100, 219, 253),
           TEXTE = qRgb(255, 0, 0);

QImage Cadre(const QString& strTexte, bool bContour, bool bCentre)
{
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(BLANC);
    QPainter dc(&img);
    // Width 0 is Qt's cosmetic pen, always one pixel wide, which keeps the outline on a single row
    // or column.
    dc.setPen(QPen(Qt::black, 0));
    DessineCadreTexte(dc, strTexte, 10, 20, 190, 90, QColor(TEXTE), QColor(FOND), bContour, bCentre);
    return img;
}

// Bounding box of the pixels of one colour.
QRect Etendue(const QImage& img, QRgb couleur)
{
    // A null rectangle united with a pixel becomes that pixel, so the result stays invalid when
    // the colour is absent.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == couleur)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Bounding box of the text: the pixels inside the frame that are not the fill
// (the text is smoothed, so its edges mix both colours).
QRect EtendueTexte(const QImage& img)
{
    QRect r;
    // The frame covers x 10 to 189 and y 20 to 89; these bounds leave out its one-pixel outline,
    // which would otherwise count as text.
    for (int y = 21; y < 89; ++y)
        for (int x = 11; x < 189; ++x)
            if (img.pixel(x, y) != FOND)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

TEST(DessineCadreTexte, OutlineFillAndExcludedEdges)
{
    const QImage avec = Cadre(QString(), true, false);
    EXPECT_EQ(avec.pixel(10, 20), NOIR);
    EXPECT_EQ(avec.pixel(189, 89), NOIR);
    EXPECT_EQ(avec.pixel(100, 89), NOIR);
    // Right and bottom are exclusive: with 190 and 90 passed, the last painted column is 189 and
    // the last row 89.
    EXPECT_EQ(avec.pixel(190, 50), BLANC);
    EXPECT_EQ(avec.pixel(100, 90), BLANC);
    EXPECT_EQ(avec.pixel(100, 50), FOND);
    const QImage sans = Cadre(QString(), false, false);
    EXPECT_EQ(sans.pixel(10, 20), FOND);
    EXPECT_EQ(sans.pixel(189, 89), FOND);
    EXPECT_EQ(sans.pixel(190, 89), BLANC);
}

TEST(DessineCadreTexte, TextFromTheCornerOneLinePerNewlineOrCentred)
{
    const QImage image = Cadre(QStringLiteral("Version"), true, false);
    EXPECT_TRUE(Etendue(image, TEXTE).isValid());
    const QRect uneLigne = EtendueTexte(image);
    const QRect deuxLignes = EtendueTexte(Cadre(QStringLiteral("Version\nVersion"), true, false));
    ASSERT_TRUE(uneLigne.isValid());
    // The text starts 5 pixels inside the corner (10 + 5 and 20 + 5); the upper bound of 20 leaves
    // room for the blank space before the first glyph.
    EXPECT_GE(uneLigne.left(), 15);
    EXPECT_GE(uneLigne.top(), 25);
    EXPECT_LT(uneLigne.left(), 20);
    EXPECT_EQ(deuxLignes.left(), uneLigne.left());
    EXPECT_EQ(deuxLignes.width(), uneLigne.width());
    // Line spacing exceeds the height of the inked letters, so two lines span more than twice the
    // ink of one.
    EXPECT_GT(deuxLignes.height(), 2 * uneLigne.height());

    const QRect centre = EtendueTexte(Cadre(QStringLiteral("Version"), true, true));
    // The frame's middle is (10 + 190) / 2 = 100 across and (20 + 90) / 2 = 55 down; the
    // tolerances absorb rounding and the font's uneven margins.
    EXPECT_NEAR(centre.center().x(), 100, 2);
    EXPECT_NEAR(centre.center().y(), 55, 3);
    EXPECT_EQ(centre.height(), uneLigne.height());
}

TEST(AfficheBitmap, WholePictureAtItsPlace)
{
    QPixmap bitmap(4, 3);
    bitmap.fill(QColor(TEXTE));
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(BLANC);
    QPainter dc(&img);
    AfficheBitmap(dc, bitmap, 5, 6);
    // Painting has to be finished before the pixels are read.
    dc.end();
    EXPECT_EQ(Etendue(img, TEXTE), QRect(5, 6, 4, 3));
}
