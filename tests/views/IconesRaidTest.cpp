#include "views/IconesRaid.h"

#include <gtest/gtest.h>

TEST(IconesRaid, ResourceSizes)
{
    const struct {
        int nRessource, w, h;
    } tab[] = {{113, 11, 11}, {112, 11, 11}, {114, 15, 15}, {116, 15, 15}, {117, 18, 18},
               {140, 18, 9},  {142, 21, 10}, {143, 20, 11}, {146, 12, 14}, {141, 9, 13}};
    for (const auto& c : tab)
        EXPECT_EQ(IconeRaid(c.nRessource).size(), QSize(c.w, c.h)) << c.nRessource;
    for (int n = 0; n < NB_ICONES_RAID; ++n)
        EXPECT_EQ(IconeRaid(IDB_PREMIERE_ICONE_RAID + n).size(), QSize(10, 10)) << n;
    EXPECT_TRUE(IconeRaid(999).isNull());
}

// Lodging values match whatever their case (the editors offer "Ref gardé" and
// "Ref Gardé"); means of travel are compared exactly.
TEST(IconesRaid, LodgingIgnoresCaseTravelMatchesExactly)
{
    EXPECT_EQ(RessourceCouchage("Tente"), IDB_TENTE);
    EXPECT_EQ(RessourceCouchage("Refuge"), IDB_REFUGE);
    EXPECT_EQ(RessourceCouchage("Ref Gard\xE9"), IDB_REFUGE_GARDE);
    EXPECT_EQ(RessourceCouchage("Ref gard\xE9"), IDB_REFUGE_GARDE);
    EXPECT_EQ(RessourceCouchage("REF GARD\xC9"), IDB_REFUGE_GARDE);
    EXPECT_EQ(RessourceCouchage("hotel"), IDB_HOTEL);
    EXPECT_EQ(RessourceCouchage("Ref gard"), IDB_SAC_COUCHAGE);
    EXPECT_EQ(RessourceCouchage("Hotel"), IDB_HOTEL);
    EXPECT_EQ(RessourceCouchage(""), IDB_SAC_COUCHAGE);
    EXPECT_EQ(RessourceDeplacement("Voiture"), IDB_VOITURE);
    EXPECT_EQ(RessourceDeplacement("Taxi"), IDB_VOITURE);
    EXPECT_EQ(RessourceDeplacement("Car"), IDB_CAR);
    EXPECT_EQ(RessourceDeplacement("Train"), IDB_TRAIN);
    EXPECT_EQ(RessourceDeplacement("T\xE9leski"), IDB_TELESKI);
    EXPECT_EQ(RessourceDeplacement("Benne"), IDB_BENNE);
    EXPECT_EQ(RessourceDeplacement("train"), IDB_BENNE);
}

// On a HiDPI screen every icon comes from its drawing in lines, at the
// screen's pixels; at ratio 1 the bitmap itself is drawn.
TEST(IconesRaid, SharpAtPixelRatioTwoAndUnchangedAtOne)
{
    for (int nRessource : {IDB_SAC_COUCHAGE, IDB_TENTE, IDB_REFUGE, IDB_REFUGE_GARDE, IDB_HOTEL, IDB_VOITURE, IDB_CAR,
                           IDB_TRAIN, IDB_TELESKI, IDB_BENNE, IDB_BORNE, IDB_MONTEE, IDB_DESCENTE, IDB_HORLOGE}) {
        const QImage& icone = IconeRaid(nRessource);
        ASSERT_FALSE(icone.isNull()) << nRessource;
        EXPECT_EQ(IconePourRapport(icone, 1.0).cacheKey(), icone.cacheKey()) << nRessource;
        const QImage& net = IconePourRapport(icone, 2.0);
        EXPECT_EQ(net.size(), icone.size() * 2) << nRessource;
        EXPECT_EQ(net.devicePixelRatio(), 2.0) << nRessource;
        QImage agrandi = icone.scaled(icone.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        agrandi.setDevicePixelRatio(2.0);
        EXPECT_NE(net, agrandi) << nRessource << ": the bitmap enlarged";
    }
    // An image that is not one of the icons is drawn as it is.
    QImage autre(4, 4, QImage::Format_RGB32);
    EXPECT_EQ(IconePourRapport(autre, 2.0).cacheKey(), autre.cacheKey());
}
