// sentoly-cli plan-stages and calibrate, run as a user runs them.
#include "LanceurCli.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

namespace
{
namespace fs = std::filesystem;

using EtapesCli = CTestDossier;

// Five level legs of 7 km (2:00 at 3.5 km/h), two huts.
std::string RaidHuttes(const std::string& strChemin)
{
    CSentolyDoc doc;
    const char* tabNoms[] = {"Gare", "Col", "Refuge A", "Lac", "Ref Gard\xE9", "Village"};
    for (int i = 0; i < 6; ++i) {
        CLieu* pLieu = doc.AjouteLieuLu();
        pLieu->m_strNom = tabNoms[i];
        // The two legs over the Col are expected to take 4:00 together. The climb of 600 m at 300
        // m/h lasts 2:00 and the descent at 900 m/h 0:40, so neither adds to the 2:00 each leg
        // needs for its 7 km.
        pLieu->m_nAltitude = 1000 + (i == 1 ? 600 : 0);
        // A distance belongs to the leg that leaves the place, so the last place has none. The
        // five legs make 35 km, the 14.0 and 21.0 of the printed days.
        pLieu->m_fDistance = i < 5 ? 7.0f : 0.0f;
        // The planner chooses nights by this lodging text, not by the place's name. It is stored
        // in Windows-1252 while the command line gives "Ref Gardé" in UTF-8, so the two match only
        // after a conversion.
        pLieu->m_strCouchage = i == 2 ? "Refuge" : i == 4 ? "Ref Gard\xE9" : "Tente";
        pLieu->m_strDeplacement = "Marche";
        // A night is set by hand at "Lac", whose lodging is not on the list, to show that planning
        // clears existing stages.
        pLieu->m_bEtape = i == 3;
    }
    EXPECT_TRUE(CFichierRaid::Sauve(strChemin, doc).m_bSucces);
    return strChemin;
}

std::vector<std::string> Figures()
{
    // All the walking figures are given so that the expected times can be worked out by hand and
    // do not rest on defaults. A pause of 0 makes the elapsed time equal to the walking time.
    return {"--start", "07:30", "--speed", "3.5", "--climb", "300", "--descent", "900", "--pause", "0"};
}

TEST_F(EtapesCli, PlansPrintsTheDaysAndWritesStagesAndTimes)
{
    const std::string strRaid = RaidHuttes(Chemin("huttes.sen"));
    std::vector<std::string> tabArgs{"plan-stages", strRaid, "-o",        Chemin("out.sen"),
                                     "--days",      "2",     "--lodging", "Refuge,Ref Gardé"};
    for (const std::string& str : Figures())
        tabArgs.push_back(str);
    const SResultatProgramme res = Lance(tabArgs);
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    // Legs 2:00 each but the climb to the col (600 m at 300 m/h): day 1 to
    // the hut is 4:00, then 6:00; the other split would be 8:00 then 2:00.
    EXPECT_EQ(res.strSortie, "1\tGare\tRefuge A\t4:00\t14.0\t600\n"
                             "2\tRefuge A\tVillage\t6:00\t21.0\t0\n");
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(Chemin("out.sen"), doc).m_bSucces);
    // One character for each place, a star for a night, so a single comparison checks both the
    // nights that are set and those that are not.
    std::string strEtapes;
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        strEtapes += doc.GetLieu(i)->m_bEtape ? '*' : '.';
    EXPECT_EQ(strEtapes, "..*..."); // the hand-set night at "Lac" is gone
    // Each day leaves at 07:30: four hours later is 11:30 at the hut, and the second day's six
    // hours end at 13:30.
    EXPECT_EQ(TempsVersTexte(doc.GetLieu(2)->m_tsArrivee), "11:30");
    EXPECT_EQ(TempsVersTexte(doc.GetLieu(5)->m_tsArrivee), "13:30");
}

TEST_F(EtapesCli, ImpossiblePlanSaysWhyAndWritesNothing)
{
    const std::string strRaid = RaidHuttes(Chemin("huttes.sen"));
    struct Cas {
        std::vector<std::string> tabOptions;
        const char* szMessage;
    };
    // Four days need three nights and only two places offer the lodging, so three days are the
    // most. In the second case the first permitted night is 4:00 away, one minute over the limit
    // of 3:59. The places in the message are numbered from 1.
    const Cas tabCas[] = {
        {{"--days", "4", "--lodging", "Refuge,Ref Gardé"},
         "4 jours demandés, mais 2 lieux seulement permettent la nuit : au plus 3 jours.\n"},
        {{"--max-day", "3:59", "--lodging", "Refuge"},
         "Aucune nuit possible entre « Gare » (lieu 1) et « Refuge A » (lieu 3) : ce trajet dure 4:00, plus "
         "que la journée maximale de 3:59.\n"},
    };
    for (const Cas& cas : tabCas) {
        std::vector<std::string> tabArgs{"plan-stages", strRaid, "-o", Chemin("out.sen")};
        tabArgs.insert(tabArgs.end(), cas.tabOptions.begin(), cas.tabOptions.end());
        for (const std::string& str : Figures())
            tabArgs.push_back(str);
        const SResultatProgramme res = Lance(tabArgs);
        EXPECT_EQ(res.nCode, 1);
        EXPECT_EQ(res.strErreurs, cas.szMessage);
        EXPECT_EQ(res.strSortie, "");
        // Checked in each round, so a file left behind is reported with the case that wrote it.
        EXPECT_FALSE(fs::exists(Chemin("out.sen")));
    }
}

TEST_F(EtapesCli, WrongCallsExitTwo)
{
    const std::string strRaid = RaidHuttes(Chemin("huttes.sen"));
    // Exactly one of --days and --max-day must be given. An empty lodging list is refused, and so
    // is the empty name that a trailing comma leaves.
    const std::vector<std::vector<std::string>> tabCas = {
        {},                                   // neither --days nor --max-day
        {"--days", "2", "--max-day", "8:00"}, // both
        {"--days", "2", "--lodging", ""},
        {"--days", "2", "--lodging", "Refuge,"},
    };
    for (const auto& tabOptions : tabCas) {
        std::vector<std::string> tabArgs{"plan-stages", strRaid, "-o", Chemin("out.sen")};
        tabArgs.insert(tabArgs.end(), tabOptions.begin(), tabOptions.end());
        for (const std::string& str : Figures())
            tabArgs.push_back(str);
        EXPECT_EQ(Lance(tabArgs).nCode, 2) << testing::PrintToString(tabOptions);
    }
    // Values refused with their message alone.
    for (const char* sz : {"8h00", "0:00", "8:60", ":30"}) {
        // Each text breaks one rule: "8h00" has no colon, "0:00" is no time at all, "8:60" has too
        // many minutes and ":30" lacks the hour.
        std::vector<std::string> tabArgs{"plan-stages", strRaid, "-o", Chemin("out.sen"), "--max-day", sz};
        for (const std::string& str : Figures())
            tabArgs.push_back(str);
        const SResultatProgramme res = Lance(tabArgs);
        EXPECT_EQ(res.nCode, 2) << sz;
        // Comparing for equality shows that no usage text follows the message, although the exit
        // code is that of a wrong call.
        EXPECT_EQ(res.strErreurs,
                  std::string("Durée maximale invalide : « ") + sz + " » (H:MM attendu, plus de 0:00).\n");
    }
    EXPECT_FALSE(fs::exists(Chemin("out.sen")));
}

// A walk north from 20:00 to 23:50 UTC, a point every 5 minutes.
std::string MarcheDuSoir(bool bTemps)
{
    std::string str =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
        "<trk><trkseg>\n";
    // The 47 points leave 46 gaps of 5 minutes, which make 230 minutes, or 3:50.
    for (int k = 0; k <= 46; ++k) {
        char sz[200];
        // Minutes since midnight, split into hours and minutes below. The largest is 1200 + 230 =
        // 1430, or 23:50, so the fixed date holds for the whole walk.
        const int nMinutes = 20 * 60 + 5 * k;
        // A step of 0.003 degree of latitude is about 333 m, hence some 4 km/h. The height climbs
        // by 20 m a point from 1000 to 1180 and then falls back, so the track has both ascent and
        // descent.
        std::snprintf(sz, sizeof sz, "<trkpt lat=\"%.4f\" lon=\"6.0\"><ele>%d</ele>", 45.0 + 0.003 * k,
                      1000 + 20 * (k % 10));
        str += sz;
        if (bTemps) {
            std::snprintf(sz, sizeof sz, "<time>2026-07-14T%02d:%02d:00Z</time>", nMinutes / 60,
                          nMinutes % 60);
            str += sz;
        }
        str += "</trkpt>\n";
    }
    return str + "</trkseg></trk></gpx>\n";
}

TEST_F(EtapesCli, CalibratePrintsTheFiguresAndTheDays)
{
    const std::string strDossier = Chemin("traces");
    // The tracks are generated by a script with a fixed seed. The test stops here if it fails,
    // since calibrate would have no files to read.
    ASSERT_EQ(std::system(("python3 '" SENTOLY_SOURCE_DIR "/tests/schedule/marcheur.py' '" + strDossier +
                           "' --treks 2 --seed 5 --speed-factor 1.2")
                              .c_str()),
              0);
    const SResultatProgramme res =
        Lance({"calibrate", strDossier + "/trek1.gpx", strDossier + "/trek2.gpx", "--utc-offset", "+00:00"});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    // Only the form of the output is checked, as the learnt figures depend on the generated walks.
    // The expression must match the whole text: five lines of figures, then at least one day line
    // naming one of the two tracks.
    const std::regex re(
        "linear\t[0-9]+\\.[0-9]\nclimb\t[0-9]+\ndescent\t[0-9]+\npause\t[0-9]+\nerror\t[0-9]+\\."
        "[0-9]\n(day\t[^\t]+/trek[12]\\.gpx\t[0-9]+\t[0-9]+:[0-5][0-9]\t[0-9]+:[0-5][0-9]\n)+");
    EXPECT_TRUE(std::regex_match(res.strSortie, re)) << res.strSortie;

    // The offset decides where the local days end: an evening walk is one day
    // in UTC, two days (1:55 and 1:50) two hours east.
    const std::string strSoir = Ecrit("soir.gpx", MarcheDuSoir(true));
    SResultatProgramme utc = Lance({"calibrate", strSoir, "--utc-offset", "+00:00", "--means", "Ski"});
    ASSERT_EQ(utc.nCode, 0) << utc.strErreurs;
    EXPECT_NE(utc.strSortie.find("day\t" + strSoir + "\t1\t3:50\t"), std::string::npos) << utc.strSortie;
    // Two hours east the walk runs from 22:00 to 01:50. The first day ends with its last point at
    // 23:55, giving 1:55, and the second runs from 0:00 to 1:50. The 5 minutes across midnight
    // count for neither day, so the sum is 3:45 and not 3:50.
    SResultatProgramme est = Lance({"calibrate", strSoir, "--utc-offset", "+02:00"});
    ASSERT_EQ(est.nCode, 0) << est.strErreurs;
    EXPECT_NE(est.strSortie.find("day\t" + strSoir + "\t1\t1:55\t"), std::string::npos) << est.strSortie;
    EXPECT_NE(est.strSortie.find("day\t" + strSoir + "\t2\t1:50\t"), std::string::npos) << est.strSortie;
}

TEST_F(EtapesCli, CalibrateRefusesWhatItCannotLearnFrom)
{
    const std::string strSansHeure = Ecrit("sans-heure.gpx", MarcheDuSoir(false));
    // No --utc-offset is given here: without times in the track the refusal comes first.
    SResultatProgramme res = Lance({"calibrate", strSansHeure});
    EXPECT_EQ(res.nCode, 1);
    EXPECT_EQ(res.strErreurs, strSansHeure + " : la trace ne donne aucune heure, elle ne peut pas servir au "
                                             "calibrage.\n");
    EXPECT_EQ(res.strSortie, "");

    // Three quarters of an hour in one day.
    std::string strCourt = MarcheDuSoir(true);
    // Latitude 45.0300 is the eleventh point, so points 0 to 9 remain and last 9 * 5 = 45 minutes.
    // The removal stops before the closing tag of the segment, which keeps the XML well formed.
    strCourt.erase(strCourt.find("<trkpt lat=\"45.0300\""),
                   strCourt.find("</trkseg>") - strCourt.find("<trkpt lat=\"45.0300\""));
    const std::string strCourte = Ecrit("courte.gpx", strCourt);
    res = Lance({"calibrate", strCourte, "--utc-offset", "+00:00"});
    EXPECT_EQ(res.nCode, 1);
    // Two messages come in order: one for the day set aside, then the conclusion that no day is
    // left, which is what makes the command fail.
    EXPECT_EQ(res.strErreurs, strCourte + " : jour 1 écarté (moins d'une heure de marche).\n"
                                          "Aucun jour d'au moins une heure de marche : rien à calibrer.\n");

    res = Lance({"calibrate", Chemin("absent.gpx")});
    EXPECT_EQ(res.nCode, 1);
    // Only the file's name is looked for, which leaves the wording of the message free.
    EXPECT_NE(res.strErreurs.find("absent.gpx"), std::string::npos) << res.strErreurs;

    // The track named here exists, so the code 2 comes from the arguments and not from reading the
    // file. Refused are an unknown means, an offset without its form, one that is well formed but
    // too large, an option given twice and one that calibrate does not have.
    for (const std::vector<std::string>& tabArgs :
         std::vector<std::vector<std::string>>{{"calibrate"},
                                               {"calibrate", strCourte, "--means", "Car"},
                                               {"calibrate", strCourte, "--utc-offset", "2"},
                                               {"calibrate", strCourte, "--utc-offset", "+15:00"},
                                               {"calibrate", strCourte, "--means", "Ski", "--means", "Ski"},
                                               {"calibrate", strCourte, "-o", "x.sen"}})
        EXPECT_EQ(Lance(tabArgs).nCode, 2) << testing::PrintToString(tabArgs);
}

} // namespace
