// The toolbar buttons on a HiDPI screen: drawn for the pixel ratio, not the
// 16 x 15 pixels blown up.
#include "shell/Icones.h"
#include "shell/Menus.h"

#include "document/IdCommandes.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

// Gathers the command ids of the toolbars and checks that each button's icon, asked for at ratios
// 2 and 3, has the full pixel size and is not its one-to-one image with repeated pixels.
TEST(ToolbarIcons, SharpAtEveryPixelRatio)
{
    QSet<int> tabBoutons;
    for (int nRessource : RessourcesMenus())
        for (int nId : BarreOutilsRessource(nRessource))
            if (nId)
                tabBoutons.insert(nId);
    ASSERT_FALSE(tabBoutons.isEmpty());
    for (int nId : tabBoutons) {
        const QIcon icone = IconeBouton(nId);
        const QImage simple = icone.pixmap(QSize(16, 15), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(simple.size(), QSize(16, 15)) << nId;
        for (qreal rRapport : {2.0, 3.0}) {
            const QImage image = icone.pixmap(QSize(16, 15), rRapport).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(image.size(), QSize(16, 15) * rRapport) << nId << " at " << rRapport;
            // FastTransformation repeats pixels without smoothing, so a 16 x 15 drawing merely
            // doubled to 32 x 30 would be equal and fail. Both sides are ARGB32, since differing
            // formats could make them unequal.
            EXPECT_NE(image, simple.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation))
                << nId << " at " << rRapport << " is the 16 x 15 drawing enlarged";
        }
    }
}
