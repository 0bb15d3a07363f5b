// The altigraph's layout, read as lists without drawing: the days of the time
// axis side by side, the fitted altitude scale, and the per-column reduction.
#include "model/SentolyDoc.h"
#include "views/MiseEnPageAlti.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct SLieu {
    int nAltitude;
    int nArrivee, nDepart; // minutes
    bool bEtape = false;
    float fDistance = 1.0f;
};

void Remplit(CSentolyDoc& doc, const std::vector<SLieu>& tab)
{
    for (const SLieu& l : tab) {
        CLieu* p = doc.AjouteLieuLu();
        p->m_strNom = "L";
        p->m_nAltitude = l.nAltitude;
        p->m_tsArrivee = CTimeSpan(l.nArrivee * 60);
        p->m_tsDepart = CTimeSpan(l.nDepart * 60);
        p->m_bEtape = l.bEtape;
        p->m_fDistance = l.fDistance;
        p->m_strDeplacement = "Ski";
    }
}

std::vector<std::string> Textes(const std::vector<SMiseEnPageAlti::SGraduation>& tab)
{
    std::vector<std::string> tabTextes;
    for (const auto& g : tab)
        tabTextes.push_back(g.strTexte);
    return tabTextes;
}
} // namespace

// Three days (8:00-12:00, 7:00-11:00, 8:00-10:00) on a 540-pixel view: 600
// minutes over 480 - 2 x 30 pixels, 0.7 a minute; each day starts after its
// night's gap, its ticks at its own clock hours, its line starting again.
TEST(MiseEnPageAlti, SeveralDaysSideBySideWithTheNightsBetween)
{
    CSentolyDoc doc;
    Remplit(doc, {{1000, 8 * 60, 8 * 60, true},
                  {1500, 10 * 60, 10 * 60},
                  {2000, 12 * 60, 7 * 60, true},
                  {1800, 9 * 60, 9 * 60},
                  {1200, 11 * 60, 8 * 60, true},
                  {1100, 10 * 60, 10 * 60, true}});
    SReglagesAlti reglages;
    reglages.bEnDistance = false;
    const SMiseEnPageAlti m = MiseEnPageAlti(doc, QSize(540, 335), reglages);
    EXPECT_TRUE(m.bJours);
    ASSERT_EQ(m.tabNuits.size(), 2u);
    EXPECT_EQ(m.tabNuits[0].x0, 208); // 40 + 240 x 0.7
    EXPECT_EQ(m.tabNuits[0].x1, 238);
    EXPECT_EQ(m.tabNuits[0].nJour, 2);
    EXPECT_EQ(m.tabNuits[1].x0, 406);
    EXPECT_EQ(m.tabNuits[1].x1, 436);
    EXPECT_EQ(m.tabNuits[1].nJour, 3);
    EXPECT_EQ(Textes(m.tabGraduations),
              (std::vector<std::string>{"8h", "9h", "10h", "11h", "12h", "7h", "8h", "9h", "10h", "11h", "8h",
                                        "9h", "10h"}));
    EXPECT_EQ(m.tabGraduations[0].nPosition, 40);
    EXPECT_EQ(m.tabGraduations[5].nPosition, 238);
    EXPECT_EQ(m.tabGraduations[10].nPosition, 436);
    // The line: from the first place, a jump at each night, the stage's
    // altitude again at the start of the next day.
    std::vector<int> tabSauts;
    for (const auto& c : m.tabProfil)
        if (c.bSaut)
            tabSauts.push_back(c.x);
    EXPECT_EQ(tabSauts, (std::vector<int>{40, 238, 436}));
    const auto& debutJour2 = m.tabProfil[size_t(std::find_if(m.tabProfil.begin() + 1, m.tabProfil.end(),
                                                             [](const auto& c) { return c.bSaut; }) -
                                                m.tabProfil.begin())];
    EXPECT_EQ(debutJour2.yEntree, int(m.YAltitude(2000)));
    // Names at the arrivals; the second day's leg label halfway from its start.
    ASSERT_EQ(m.tabNoms.size(), 6u);
    EXPECT_EQ(m.tabNoms[2].x, 208 - 5);
    EXPECT_EQ(m.tabNoms[3].x, 238 + 84 - 5); // 9:00, two hours in
    EXPECT_EQ(m.tabDonnees[4].nSorte, SMiseEnPageAlti::ETIQUETTE_TRONCON); // place 3
    EXPECT_EQ(m.tabDonnees[4].x, (238 + 322) / 2);

    // One day keeps the clock from 0 h, with no gap.
    CSentolyDoc unJour;
    Remplit(unJour, {{1000, 8 * 60, 8 * 60, true}, {1500, 10 * 60, 10 * 60, true}});
    const SMiseEnPageAlti u = MiseEnPageAlti(unJour, QSize(540, 335), reglages);
    EXPECT_FALSE(u.bJours);
    EXPECT_TRUE(u.tabNuits.empty());
    EXPECT_EQ(u.tabGraduations.front().strTexte, "0h");
    EXPECT_EQ(u.tabGraduations.front().nPosition, 40);
}

// Fitted to the raid: the axis runs from the lowest place's hundred below to
// the highest place's hundred above, with the legend's lines in between.
TEST(MiseEnPageAlti, FittedAltitudeScale)
{
    const struct {
        std::vector<int> tabAltitudes;
        int64_t nBas, nHaut;
        std::vector<std::string> tabLignes; // legend 500
    } tabCas[] = {
        {{1234, 2871, 1900}, 1200, 2900, {"1500", "2000", "2500"}},
        {{2000, 2000}, 2000, 2100, {}},
        {{-120, 310}, -200, 400, {"0"}},
    };
    for (const auto& cas : tabCas) {
        CSentolyDoc doc;
        std::vector<SLieu> tab;
        for (int a : cas.tabAltitudes)
            tab.push_back({a, 0, 0});
        Remplit(doc, tab);
        SReglagesAlti reglages;
        reglages.nEchelleAltitude = ECHELLE_ALTI_AJUSTEE;
        reglages.nLegendeAltitude = 500;
        const SMiseEnPageAlti m = MiseEnPageAlti(doc, QSize(540, 335), reglages);
        SCOPED_TRACE(cas.nBas);
        EXPECT_EQ(m.nAltitudeBas, cas.nBas);
        EXPECT_EQ(m.nAltitudeHaut, cas.nHaut);
        EXPECT_EQ(m.YAltitude(cas.nBas), m.yB);
        EXPECT_EQ(m.YAltitude(cas.nHaut), m.yT);
        std::vector<std::string> tabLignes = Textes(m.tabAltitudes);
        EXPECT_EQ(tabLignes, cas.tabLignes);
    }
}

// A hundred thousand places on 480 columns: at most one entry per column
// and kind, the line's extremes kept; a raid whose places all have columns
// of their own loses nothing.
TEST(MiseEnPageAlti, ReductionKeepsOneEntryPerColumn)
{
    CSentolyDoc doc;
    std::vector<SLieu> tab;
    for (int i = 0; i < 100000; ++i)
        tab.push_back({1000 + (i % 7) * 100, 0, 0, i % 50 == 0, 0.01f});
    Remplit(doc, tab);
    const SReglagesAlti reglages;
    const SMiseEnPageAlti m = MiseEnPageAlti(doc, QSize(540, 335), reglages);
    const size_t nColonnes = 540;
    EXPECT_LE(m.tabNoms.size(), nColonnes);
    EXPECT_LE(m.tabLignes.size(), nColonnes);
    EXPECT_LE(m.tabDonnees.size(), 2 * nColonnes);
    EXPECT_LE(m.tabProfil.size(), nColonnes + 1);
    for (const auto& c : m.tabProfil) {
        if (c.bSaut)
            continue;
        EXPECT_EQ(c.yMin, int(m.YAltitude(1600)));
        EXPECT_EQ(c.yMax, int(m.YAltitude(1000)));
    }

    CSentolyDoc court;
    Remplit(court, {{1000, 0, 0}, {1500, 0, 0, true}, {1200, 0, 0}, {1300, 0, 0}});
    const SMiseEnPageAlti r = MiseEnPageAlti(court, QSize(540, 335), reglages);
    const SMiseEnPageAlti t = MiseEnPageAlti(court, QSize(540, 335), reglages, false);
    EXPECT_EQ(r.tabNoms.size(), t.tabNoms.size());
    EXPECT_EQ(r.tabDonnees.size(), t.tabDonnees.size());
    EXPECT_EQ(r.tabLignes.size(), t.tabLignes.size());
    EXPECT_EQ(r.tabProfil.size(), t.tabProfil.size() - 1); // the first place joins the start at x = 40
}
