// The statistics page: its lines for small raids and the example raid, the
// extremes' starting values and strict comparisons, and the print text rule.
#include "model/Statistiques.h"
#include "../support/RaidAleatoire.h"
#include "RaidExemple.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Lignes = std::vector<std::string>;

// Builds the page with a new object each time, so one test cannot influence another through state
// kept between builds.
Lignes Page(CSentolyDoc& doc)
{
    CStatistiques stats;
    return stats.Construit(doc);
}

// The lines from the first one equal to strDebut, nNombre of them.
Lignes Section(const Lignes& tab, const std::string& strDebut, size_t nNombre)
{
    // The copy is clipped at the end of the page. A missing heading gives an empty result, which
    // fails the comparison instead of reading out of range.
    for (size_t i = 0; i < tab.size(); ++i)
        if (tab[i] == strDebut)
            return Lignes(tab.begin() + long(i), tab.begin() + long(std::min(tab.size(), i + nNombre)));
    return {};
}
} // namespace

TEST(Statistiques, WithoutADayOnlyTheGeneralLines)
{
    CSentolyDoc vide;
    // With no day there is nothing to average or compare, so the page stops after three lines,
    // without the blank line that closes a section elsewhere.
    EXPECT_EQ(Page(vide), (Lignes{"GENERAUX", "\tNb Lieux\t0 Lieux", "\tNb Jour\t0 jours"}));

    CSentolyDoc un;
    // A day needs two places. A single one gives 0 days even when it is counted as a stage.
    RemplitRaid(un, {{"A", 1000, 5.0f, "Ski", "0:00", "8:00", false}});
    EXPECT_EQ(Page(un), (Lignes{"GENERAUX", "\tNb Lieux\t1 Lieux", "\tNb Jour\t0 jours"}));
    EXPECT_FALSE(un.GetLieu(0)->m_bEtape); // the page counts it as a stage without writing it
}

TEST(Statistiques, OneDayOnlyTheRaidColumn)
{
    CSentolyDoc doc;
    RemplitRaid(doc, {
                         {"A", 1000, 5.0f, "Ski", "0:00", "8:00", true},
                         {"B", 1500, 0.0f, "Ski", "10:00", "0:00", false},
                     });
    // The only day would repeat the raid's figures, so the stage column and the average and
    // extreme sections are left out. 500 m in 2:00 gives 250m/h and 5 km in 2:00 gives 2.5km/h.
    // The last place closes the day although its stage flag is off.
    const Lignes attendues = {
        "GENERAUX",
        "\tNb Lieux\t2 Lieux",
        "\tNb Jour\t1 jours",
        "",
        "RAID\t\tMoyennes",
        "\tHoraire total\t 2:00",
        "\tHoraire hors pause\t 2:00",
        "\tHoraire pause\t0:00",
        "\tDeni mont\xE9"
        "e\t500m",
        "\tHoraire montee\t 2:00",
        "\tVit. mont\xE9"
        "e\t250m/h",
        "\tDeni descente\t0m",
        "\tHoraire descente\t0:00",
        "\tDistance\t5.0  km",
        "\tVitesse lin\xE9"
        "aire\t 2.5km/h",
        "\tHoraire transport\t0:00",
        "",
    };
    EXPECT_EQ(Page(doc), attendues);
}

TEST(Statistiques, FivePlaceRaidOverTwoDays)
{
    CSentolyDoc doc;
    RemplitRaidCinqLieux(doc);
    // Day 1 runs from 8:00 to 12:00, but its total is 3:00: the 0:30 by car and the 0:30 wait
    // before it are taken out, as are that leg's 10 km and 400 m of descent. This leaves 2:00 up,
    // 0:40 down and a 0:20 pause. The stage extremes use the full span instead, hence 4:00 as the
    // longest day. The day's speed of 2.5km/h matches the climb alone, 5 km in 2:00, not 8 km in
    // 2:40.
    const Lignes attendues = {
        "GENERAUX",
        "\tNb Lieux\t5 Lieux",
        "\tNb Jour\t2 jours",
        "",
        "RAID\t\tMoyennes\tEtape 1\tEtape 2",
        "\tHoraire total\t 5:00\t 3:00\t 2:00",
        "\tHoraire hors pause\t 4:40\t 2:40\t 2:00",
        "\tHoraire pause\t 0:20\t 0:20\t0:00",
        "\tDeni mont\xE9"
        "e\t1000m\t500m\t500m",
        "\tHoraire montee\t 4:00\t 2:00\t 2:00",
        "\tVit. mont\xE9"
        "e\t250m/h\t250m/h\t250m/h",
        "\tDeni descente\t-300m\t-300m\t0m",
        "\tHoraire descente\t 0:40\t 0:40\t0:00",
        "\tDistance\t12.0 km\t8.0  km\t4.0  km",
        "\tVitesse lin\xE9"
        "aire\t 2.3km/h\t 2.5km/h\t 2.0km/h",
        "\tHoraire transport\t 0:30\t 0:30\t0:00",
        "",
        "MOYENNES PAR JOUR",
        "\tDeni mont\xE9"
        "e\t500 m/jour",
        "\tDeni descente\t-150 m/jour",
        "\tDistance\t  6.0 km/jour",
        "",
        "ETAPES MAXIMALES",
        "\tAltitude\t1500 m",
        "\tDenivell\xE9"
        "e mont\xE9"
        "e\t500 m",
        "\tDenivell\xE9"
        "e descente\t-300 m",
        "\tDistance\t  8.0 km",
        "\tHoraire\t 4:00",
        "",
        "ETAPES MINIMALES",
        "\tAltitude\t800 m",
        "\tDenivell\xE9"
        "e mont\xE9"
        "e\t500 m",
        "\tDenivell\xE9"
        "e descente\t0 m",
        "\tDistance\t  4.0 km",
        "\tHoraire\t 2:00",
        "",
    };
    EXPECT_EQ(Page(doc), attendues);
    // A second build on the same object gives the same page.
    CStatistiques stats;
    // The first result is dropped on purpose. Lines or totals left over from it would show up in
    // the second page.
    stats.Construit(doc);
    EXPECT_EQ(stats.Construit(doc), attendues);
}

// Below sea level, every day descending, the last place not marked as a
// stage, two equal days.
TEST(Statistiques, ExtremesDeparturesAndStrictComparisons)
{
    CSentolyDoc doc;
    // The three days descend 200, 50 and 50 m over 2, 3 and 1 km, and last 1:00, 2:00 and 0:30.
    // The averages are therefore -300 / 3 = -100 m and 6 / 3 = 2.0 km.
    RemplitRaid(doc, {
                         {"A", -100, 2.0f, "Ski", "0:00", "8:00", true},
                         {"B", -300, 3.0f, "Ski", "9:00", "8:00", true},
                         {"C", -350, 1.0f, "Ski", "10:00", "9:00", true},
                         {"D", -400, 0.0f, "Ski", "9:30", "0:00", false},
                     });
    const Lignes tab = Page(doc);
    EXPECT_EQ(tab[2], "\tNb Jour\t3 jours");
    EXPECT_EQ(tab[4], "RAID\t\tMoyennes\tEtape 1\tEtape 2\tEtape 3");
    EXPECT_EQ(Section(tab, "MOYENNES PAR JOUR", 4),
              (Lignes{"MOYENNES PAR JOUR",
                      "\tDeni mont\xE9"
                      "e\t0 m/jour",
                      "\tDeni descente\t-100 m/jour", "\tDistance\t  2.0 km/jour"}));
    // The highest altitude starts from 0 and is replaced only by a greater one, so places that are
    // all below sea level leave 0 m. For descents the maximum is the most negative day, -200 m.
    EXPECT_EQ(Section(tab, "ETAPES MAXIMALES", 6), (Lignes{"ETAPES MAXIMALES", "\tAltitude\t0 m",
                                                           "\tDenivell\xE9"
                                                           "e mont\xE9"
                                                           "e\t0 m",
                                                           "\tDenivell\xE9"
                                                           "e descente\t-200 m",
                                                           "\tDistance\t  3.0 km", "\tHoraire\t 2:00"}));
    // The minimum descent is the one nearest to zero, -50 m, reached by two days. The seventh line
    // taken here is the blank one that closes the section, and the page with it.
    EXPECT_EQ(Section(tab, "ETAPES MINIMALES", 7), (Lignes{"ETAPES MINIMALES", "\tAltitude\t-400 m",
                                                           "\tDenivell\xE9"
                                                           "e mont\xE9"
                                                           "e\t0 m",
                                                           "\tDenivell\xE9"
                                                           "e descente\t-50 m",
                                                           "\tDistance\t  1.0 km", "\tHoraire\t 0:30", ""}));
    EXPECT_EQ(tab.back(), "");
    EXPECT_FALSE(doc.GetLieu(3)->m_bEtape);
}

// The page read from the document's derived values is the page of the plain
// walk-back evaluation, on raids with wrapping sums, NaN distances, odd stage
// flags, no stage or every place a stage.
TEST(Statistiques, RandomRaidsPageMatchesTheLiteralEvaluation)
{
    // The fixed seed gives the same raids on each run. All draws come from this one generator, so
    // changing the loops or their order changes the raids that follow.
    std::mt19937 alea(11);
    for (EEtapes etapes : {EEtapes::Melange, EEtapes::Aucune, EEtapes::Toutes})
        for (int nLieux : {0, 1, 2, 3, 5, 9, 30})
            for (int nTirage = 0; nTirage < 4; ++nTirage) {
                CSentolyDoc doc;
                RemplitRaidAleatoire(doc, alea, nLieux, etapes);
                CEvaluationLitterale ref(doc);
                CStatistiques stats;
                // Both pages go through the same layout code and differ only in where the values
                // come from, so a mismatch points to the derived values. The message gives the
                // size and the draw needed to find the raid again.
                ASSERT_EQ(stats.Construit(doc), stats.ConstruitDepuis(ref))
                    << nLieux << " places, draw " << nTirage;
            }
}

TEST(Statistiques, PrintTextPadsAndCutsTheColumns)
{
    // Text before the first tab is dropped when there is a tab, so RAID leaves 22 blanks, while a
    // line without tabs is kept whole. The title is cut or filled to 22 characters even when it
    // comes last. The columns after it take 10 each, except that the last one is not filled. A cut
    // column runs straight into its neighbour: 12345678901234 becomes 1234567890, directly
    // followed by 5.0.
    const struct {
        const char* szLigne;
        const char* szImprime;
    } tabCas[] = {
        {"GENERAUX", "GENERAUX"},
        {"", ""},
        {"\tNb Lieux\t5 Lieux", "Nb Lieux              5 Lieux"},
        {"RAID\t\tMoyennes", "                      Moyennes"},
        {"RAID\t\tMoyennes\tEtape 1\tEtape 2", "                      Moyennes  Etape 1   Etape 2"},
        {"\tUn titre bien trop long pour la colonne\t1", "Un titre bien trop lon1"},
        {"\tDistance\t12345678901234\t5.0  km\tfin", "Distance              12345678905.0  km   fin"},
        {"\tseul", "seul                  "},
        {"avant\tapres", "apres                 "},
        {"\tT\xE9l\xE9si\xE8ge\t\t", "T\xE9l\xE9si\xE8ge"
                                     "                       "},
    };
    for (const auto& c : tabCas)
        EXPECT_EQ(CStatistiques::TexteImpression(c.szLigne), c.szImprime) << c.szLigne;
}
