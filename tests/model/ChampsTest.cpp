// All 42 fields of every place, in the order the command-line tool walks them.
#include "RaidExemple.h"

#include <gtest/gtest.h>

namespace
{
// Gives one string per place, its fields joined by tabs in code order from 1 to NB_CODES_CHAMPS.
// An empty field still leaves its tab, so the position in a row gives the code and a wrong text
// shows up in its own column without shifting the others.
std::vector<std::string> Lignes(CSentolyDoc& doc, bool bUnites)
{
    std::vector<std::string> lignes;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        std::string strLigne;
        for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode) {
            if (nCode > 1)
                strLigne += '\t';
            strLigne += doc.GetChampTexte(nCode, i, bUnites);
        }
        lignes.push_back(strLigne);
    }
    return lignes;
}
} // namespace

TEST(AllFields, FivePlaceRaidWithAndWithoutUnits)
{
    CSentolyDoc doc;
    RemplitRaidCinqLieux(doc);
    const auto lignes = Lignes(doc, false);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(
        lignes[0],
        "X\tA\t1000\t5.0 \t500\t\t\t\t\t\t\t\t 8:00\t0:00\tleader ?\tSac\t\tSki\t\t 2:00\t\t\t\t\t\t\t\t5\t"
        "10.0\t\t0:00\t0:00\t0:00\t0:00\t0:00\t0:00\t\t\t0:00\t0:00\t0:00\t0:00");
    // Padding is part of the expected text: a zero time is "0:00" while 40 minutes is " 0:40".
    EXPECT_EQ(lignes[3],
              "X\tD\t800 \t4.0 \t500\t500\t-300\t500\t-300\t8.0  \t8.0  \t12:00\t 9:00\t 3:00\tleader ?\t"
              "Sac\tTente\tMarche\t 3:00\t 2:00\t\t0\t 0.0\t250\t-450\t250\t-450\t7\t12.5\t\t 2:00\t 0:40\t"
              " 0:20\t 2:00\t 0:40\t 0:20\t 2.5\t 2.5\t 2:40\t 2:40\t 0:30\t 0:30");
    // E closes a day of one leg: 500 up and 4.0 km for the day, against 1000 up, 300 down and 12.0
    // km since the departure.
    EXPECT_EQ(lignes[4],
              "X\tE\t1300\t\t\t500\t0\t1000\t-300\t4.0  \t12.0 \t11:00\t\t 2:00\tleader ?\t\t\t\t 5:00\t\t\t"
              "250\t 2.0\t250\t0\t250\t-450\t\t\t\t 2:00\t0:00\t0:00\t 4:00\t 0:40\t 0:20\t 2.0\t 2.3\t"
              " 2:00\t 4:40\t0:00\t 0:30");
    // Reading wrote nothing: the first arrival is read as the departure.
    EXPECT_EQ(doc.GetLieu(0)->m_tsArrivee.GetTotalSeconds(), 0);
    EXPECT_FALSE(doc.IsModified());

    CSentolyDoc docUnites;
    RemplitRaidCinqLieux(docUnites);
    // The degree sign is the single byte B0, so these texts are not UTF-8.
    EXPECT_EQ(
        Lignes(docUnites, true)[3],
        "X\tD\t800 m\t4.0 km\t500m\t500m\t-300m\t500m\t-300m\t8.0  km\t8.0  km\t12:00\t 9:00\t 3:00\t"
        "leader ?\tSac\tTente\tMarche\t 3:00\t 2:00\t\t0m/h\t 0.0km/h\t250m/h\t-450m/h\t250m/h\t-450m/h\t"
        "7\xB0\t12.5%\t\t 2:00\t 0:40\t 0:20\t 2:00\t 0:40\t 0:20\t 2.5km/h\t 2.5km/h\t 2:40\t 2:40\t"
        " 0:30\t 0:30");
}
