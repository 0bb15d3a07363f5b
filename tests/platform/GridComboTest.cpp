// How combo cells are drawn: the drop-down mark only on the current cell and
// under the pointer, so that elsewhere the value has the whole cell.
#include "platform/GridWidget.h"
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
class GridComboTest : public ::testing::Test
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
    CGridWidget grille;
};

TEST_F(GridComboTest, MarkOnlyOnTheCurrentCellAndUnderThePointer)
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
} // namespace
