#include "schedule/Calibration.h"

#include "files/GpxImport.h"
#include "files/GpxLecture.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// The places of six week-long treks of a synthetic walker F times as fast as
// the walker the slope law describes, imported as the GPX import does.
std::vector<std::vector<CLieu>> Treks(double fFacteur, int nGraine)
{
    setenv("TZ", "UTC", 1);
    tzset();
    char szDossier[64];
    std::snprintf(szDossier, sizeof szDossier, "/marcheur-%.2f-%d", fFacteur, nGraine);
    const std::string strDossier = std::string(SENTOLY_TRACES) + szDossier;
    std::filesystem::remove_all(strDossier);
    const std::string strCommande = std::string("python3 '") + SENTOLY_MARCHEUR + "' '" + strDossier +
                                    "' --treks 6 --days 7 --seed " + std::to_string(nGraine) +
                                    " --speed-factor " + std::to_string(fFacteur);
    EXPECT_EQ(std::system(strCommande.c_str()), 0) << strCommande;
    std::vector<std::vector<CLieu>> tab;
    for (int k = 1; k <= 6; ++k) {
        STraceGpx trace;
        std::string strMessage;
        EXPECT_TRUE(
            CGpxLecture::LitFichier(strDossier + "/trek" + std::to_string(k) + ".gpx", trace, strMessage))
            << strMessage;
        tab.push_back(CGpxImport::Lieux(std::move(trace), SParametresGpx{}).m_tabLieux);
    }
    return tab;
}

// Each trek held out in turn: the figures learnt on the other five must
// predict its days far better than the defaults (at most half their error)
// and nearly as well as the best figures for that trek alone (within 2
// points).
TEST(Calibration, HeldOutTrekOfAFastAndASlowWalker)
{
    for (const double fFacteur : {1.3, 0.7}) {
        const std::vector<std::vector<CLieu>> tabTreks = Treks(fFacteur, fFacteur > 1 ? 11 : 12);
        for (size_t nTest = 0; nTest < tabTreks.size(); ++nTest) {
            CCalibration apprentissage, test;
            std::vector<int> tabEcartes;
            for (size_t k = 0; k < tabTreks.size(); ++k)
                (k == nTest ? test : apprentissage).AjouteRaid(tabTreks[k], int(k), tabEcartes);
            ASSERT_GT(test.GetNbJours(), 2);
            const SVitesses appris = apprentissage.Ajuste();
            const SVitesses propres = test.Ajuste();
            const double fAppris = test.Erreur(appris), fDefauts = test.Erreur(SVitesses{}),
                         fMeilleur = test.Erreur(propres);
            std::printf("walker x%.1f, trek %zu held out: learnt %.1f km/h %.0f m/h %.0f m/h %d min/h, error "
                        "%.1f %% (defaults %.1f %%, best on the trek %.1f %%)\n",
                        fFacteur, nTest + 1, double(appris.m_fLineaire), double(appris.m_fMontee),
                        double(appris.m_fDescente), appris.m_nPause, fAppris * 100, fDefauts * 100,
                        fMeilleur * 100);
            EXPECT_LE(fAppris, fDefauts / 2) << "walker x" << fFacteur << ", trek " << nTest + 1;
            EXPECT_LE(fAppris, fMeilleur + 0.02) << "walker x" << fFacteur << ", trek " << nTest + 1;
        }
    }
}

TEST(Calibration, LeavesOutShortDaysAndTransport)
{
    // Day 1: two legs, the second by cable car; day 2: 0:40 only.
    std::vector<CLieu> tab(5);
    const char* tabDeplacements[] = {"Marche", "Telepherique", "Marche", "Marche", "Marche"};
    const int tabHeures[][2] = {
        {0, 8 * 60}, {10 * 60, 10 * 60 + 5}, {10 * 60 + 25, 8 * 60}, {8 * 60 + 40, 0}};
    for (size_t i = 0; i < 4; ++i) {
        tab[i].m_strDeplacement = tabDeplacements[i];
        tab[i].m_nAltitude = 1000;
        tab[i].m_fDistance = 7.0f;
        tab[i].m_tsArrivee = CTimeSpan(tabHeures[i][0] * 60);
        tab[i].m_tsDepart = CTimeSpan(tabHeures[i][1] * 60);
        tab[i].m_bEtape = i == 2;
    }
    tab.resize(4);
    CCalibration calibration;
    std::vector<int> tabEcartes;
    calibration.AjouteRaid(tab, 0, tabEcartes);
    EXPECT_EQ(tabEcartes, std::vector<int>{2});
    const std::vector<SJourCalibration> tabJours = calibration.Jours(SVitesses{});
    ASSERT_EQ(tabJours.size(), 1u);
    // 8:00 to 10:25 less the 20 minutes of cable car; planned: one leg of
    // 7 km at 3.5 km/h and its pause (the cable car is not timed).
    EXPECT_EQ(tabJours[0].m_nEnregistre, (2 * 60 + 5) * 60);
    EXPECT_EQ(tabJours[0].m_nPrevu, (2 * 60 + 10) * 60);
}

} // namespace
