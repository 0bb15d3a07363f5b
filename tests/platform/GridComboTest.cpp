// How combo cells are drawn: the drop-down mark only on the current cell and
// under the pointer, so that elsewhere the value has the whole cell.
#include "platform/GridDelegate.h"
#include "platform/GridWidget.h"
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
class GridCombo : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        grille.resize(400, 200);
        grille.SetNbLignesFixes(1);
        grille.SetNbColonnesFixes(1);
        grille.SetNbColonnes(3);
        grille.SetNbLignes(4);
        for (int r = 1; r < 4; ++r)
            for (int c = 1; c < 3; ++c) {
                grille.SetLargeurColonne(c, 80);
                grille.SetCellule(r, c, QStringLiteral("Ski"), -1, 0u, qRgb(255, 255, 255));
                grille.SetClasseCellule<CGridCellCombo>(r, c);
                grille.SetOptions(r, c, {QStringLiteral("Ski"), QStringLiteral("Marche")});
            }
        grille.Redessine();
        grille.show();
        grille.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grille));
    }
    // Pixels of the right quarter of a cell, where the mark goes and a short
    // value never reaches, that stand out from the cell's background (plain
    // or selected).
    int PixelsMarque(int nLigne, int nColonne)
    {
        const QImage image = grille.grab().toImage();
        const QRect r = grille.RectangleCellule(nLigne, nColonne);
        const QRgb fond = image.pixel(r.right() - 2, r.top() + 2);
        int n = 0;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.right() - r.width() / 4; x < r.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (std::abs(qRed(p) - qRed(fond)) + std::abs(qGreen(p) - qGreen(fond)) +
                        std::abs(qBlue(p) - qBlue(fond)) >
                    100)
                    ++n;
            }
        return n;
    }
    void Courante(int nLigne, int nColonne)
    {
        grille.setCurrentIndex(grille.model()->index(nLigne - 1, nColonne - 1));
    }
    QImage Cellule(const QImage& image, int nLigne, int nColonne) const
    {
        return image.copy(grille.RectangleCellule(nLigne, nColonne).adjusted(1, 1, -1, -1));
    }
    CGridWidget grille;
};

TEST_F(GridCombo, MarkOnlyOnTheCurrentCellAndUnderThePointer)
{
    Courante(1, 1);
    EXPECT_GT(PixelsMarque(1, 1), 0);
    EXPECT_EQ(PixelsMarque(2, 1), 0);
    EXPECT_EQ(PixelsMarque(3, 2), 0);
    Courante(2, 1);
    EXPECT_EQ(PixelsMarque(1, 1), 0);
    EXPECT_GT(PixelsMarque(2, 1), 0);

    // Under the pointer.
    const QPoint centre = grille.RectangleCellule(3, 2).center();
    QTest::mouseMove(grille.viewport(), grille.viewport()->mapFrom(&grille, centre));
    QCoreApplication::processEvents();
    EXPECT_GT(PixelsMarque(3, 2), 0);
    EXPECT_EQ(PixelsMarque(1, 2), 0);
}

TEST_F(GridCombo, LongChoiceIsDrawnNarrowerRatherThanCut)
{
    // 48 pixels: a six-character column, where "Restaurant" and "Ref Gardé" were cut.
    grille.SetLargeurColonne(1, 48);
    const QString strLong = QStringLiteral("Restaurant"), strCoupe = QStringLiteral("Restaur");
    grille.SetCellule(1, 1, strLong, -1, 0u, qRgb(255, 255, 255));
    grille.SetCellule(2, 1, strCoupe, -1, 0u, qRgb(255, 255, 255));
    grille.Redessine();
    Courante(3, 2);
    const QImage image = grille.grab().toImage();
    // Cut at the cell's edge, both would show the same letters.
    EXPECT_NE(Cellule(image, 1, 1), Cellule(image, 2, 1));

    const QFont police = grille.font();
    for (const QString& str : {strLong, QStringLiteral("Ref Gard\u00e9")})
        EXPECT_LE(QFontMetrics(PoliceAjustee(police, str, 42, 60)).horizontalAdvance(str), 42)
            << str.toStdString();
    EXPECT_EQ(PoliceAjustee(police, QStringLiteral("Ski"), 42, 60), police);
    // Never below the given stretch: an impossible width keeps the narrowest.
    EXPECT_EQ(PoliceAjustee(police, strLong, 5, 60).stretch(), 60);
}

TEST_F(GridCombo, ClosedEditorLeavesTheNextColumnAsItWas)
{
    grille.SetLargeurColonne(1, 24); // the open combo is wider than its cell
    grille.Redessine();
    // The pointer away from every cell (an earlier test may have left it on one).
    QTest::mouseMove(grille.viewport(), grille.viewport()->rect().bottomRight() - QPoint(2, 2));
    Courante(3, 1);
    QCoreApplication::processEvents();
    const QImage avant = grille.grab().toImage();
    Courante(1, 1);
    static_cast<QAbstractItemView&>(grille).edit(grille.currentIndex());
    QCoreApplication::processEvents();
    auto* pCombo = grille.viewport()->findChild<QComboBox*>();
    ASSERT_NE(pCombo, nullptr);
    EXPECT_GT(pCombo->geometry().right(), grille.RectangleCellule(1, 1).right());
    QTest::keyClick(pCombo, Qt::Key_Escape);
    Courante(3, 1);
    QCoreApplication::processEvents();
    const QImage apres = grille.grab().toImage();
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(Cellule(apres, r, 2), Cellule(avant, r, 2)) << r;
}
} // namespace
