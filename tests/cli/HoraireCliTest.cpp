// The schedule commands of sentoly-cli, run as a user runs them.
#include "../schedule/HoraireFixture.h"

#include "LanceurCli.h"
#include "files/FichierRaid.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
using namespace horaire_test;
namespace fs = std::filesystem;

// Drives the timetable commands on small raids and compares the times, prompts and exit codes with
// values worked out by hand. A test describes its places in a list, Ecrit saves them as raid.sen,
// the command writes out.sen, and HorairesSortie loads that file again and flattens its times.
// Both paths are fixed within a test, so a second raid or run replaces the earlier one, and checks
// that no output exists must come before any successful run.
class HoraireCli : public CTestDossier
{
  protected:
    // Hides the base class's Ecrit, which takes a name and bytes. A failed save is reported with
    // EXPECT because a fatal assertion needs a function returning void, so the path is returned
    // even then.
    std::string Ecrit(const std::vector<SLieuTest>& tabLieux)
    {
        CSentolyDoc doc;
        Construit(doc, tabLieux);
        const std::string strChemin = Chemin("raid.sen");
        EXPECT_TRUE(CFichierRaid::Sauve(strChemin, doc).m_bSucces);
        return strChemin;
    }

    std::string Sortie() const { return Chemin("out.sen"); }

    // Gives two entries for a place, arrival then departure, so place i is found at 2i and 2i + 1.
    std::vector<std::string> HorairesSortie() const
    {
        CSentolyDoc doc;
        EXPECT_TRUE(CFichierRaid::Charge(Sortie(), doc).m_bSucces);
        return Horaires(doc);
    }
};

TEST_F(HoraireCli, TimetablesAreComputedAndSaved)
{
    const std::string strRaid =
        Ecrit({{"P1", 1000, 5.0f}, {"P2", 1000, 3.5f, "", "", true}, {"P3", 1000, 2.0f}, {"P4", 1000, 1.0f}});
    // 5 km at 3.5 km/h take 85.7 minutes, cut to 85: 9:25 at P2. P2 is a night, so it is left at
    // the start time, 8:00. P3 comes an hour later with a 5 minute pause; the next 2 km take 34
    // minutes and add 2, as 34 * 5 / 60 is 2.8. The pause thus fits minutes per hour walked.
    SResultatProgramme res = Lance(
        {"schedule-linear", strRaid, "-o", Sortie(), "--start", "08:00", "--speed", "3.5", "--pause", "5"});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie, "");
    EXPECT_EQ(res.strErreurs, "");
    EXPECT_EQ(HorairesSortie(), (std::vector<std::string>{" 8:00", " 8:00", " 9:25", " 8:00", " 9:00",
                                                          " 9:05", " 9:39", " 9:41"}));

    const std::string strMontee = Ecrit({{"P1", 1000, 10.0f}, {"P2", 2000, 2.0f}});
    // 10 km at 3.5 km/h take 2:51, and climbing 1000 m at 500 m/h takes 2:00. The expected 10:51
    // is the longer of the two, not their sum. The options come in another order, with blanks
    // around the pause and a one-digit hour.
    res = Lance({"schedule-climb", strMontee, "--pause", " 0 ", "--speed", "3.5", "--climb", "500",
                 "--descent", "900", "--start", "8:00", "-o", Sortie()});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(HorairesSortie(), (std::vector<std::string>{" 8:00", " 8:00", "10:51", "10:51"}));
}

TEST_F(HoraireCli, ValuesTheDialogRefusesExitWithItsMessage)
{
    const std::string strRaid = Ecrit({{"P1", 1000, 5.0f}, {"P2", 1200, 1.0f}});
    struct Cas {
        std::vector<std::string> tabValeurs; // linear: pause, speed, start; climb: + climb, descent
        const char* szMessage;
    };
    // Bounds are tried just outside, and a decimal comma or "nan" does not count as a number. The
    // start is refused here for its length: "08:00 " has 6 characters.
    const Cas tabLineaire[] = {
        {{"60", "3.5", "08:00"}, "Please enter an integer between 0 and 59."},
        {{"-1", "3.5", "08:00"}, "Please enter an integer between 0 and 59."},
        {{"5.5", "3.5", "08:00"}, "Please enter an integer."},
        {{"5", "0.05", "08:00"}, "Please enter a number between 0.1 and 200."},
        {{"5", "250", "08:00"}, "Please enter a number between 0.1 and 200."},
        {{"5", "nan", "08:00"}, "Please enter a number."},
        {{"5", "3,5", "08:00"}, "Please enter a number."},
        {{"5", "3.5", "08:00 "}, "Please enter no more than 5 characters."},
        {{"x", "0", "123456"}, "Please enter an integer."}, // the first refused value wins
    };
    for (const Cas& cas : tabLineaire) {
        const SResultatProgramme res =
            Lance({"schedule-linear", strRaid, "-o", Sortie(), "--pause", cas.tabValeurs[0], "--speed",
                   cas.tabValeurs[1], "--start", cas.tabValeurs[2]});
        EXPECT_EQ(res.nCode, 2) << cas.szMessage;
        EXPECT_EQ(res.strErreurs, std::string(cas.szMessage) + "\n");
        EXPECT_FALSE(fs::exists(Sortie())) << cas.szMessage;
    }
    // The speed limit is 250 here against 200 for the linear command. In the second case speed and
    // descent are both wrong and the descent is reported, although --speed comes earlier on the
    // command line. A null message marks a call that must succeed.
    const Cas tabVitesses[] = {
        {{"5", "250.1", "08:00", "500", "900"}, "Please enter a number between 0.1 and 250."},
        {{"5", "0", "08:00", "500", "0.5"}, "Please enter a number between 1 and 50000."}, // descent first
        {{"5", "3.5", "08:00", "50001", "900"}, "Please enter a number between 1 and 50000."},
        {{"5", "3.5", "\xC3\xA9t\xC3\xA9", "500", "900"}, nullptr}, // "été": 3 characters, accepted
    };
    // Unlike the loop above, this one does not check for a missing output file, since its last
    // case is accepted. It shows that the start need not be a time to pass.
    for (const Cas& cas : tabVitesses) {
        const SResultatProgramme res =
            Lance({"schedule-climb", strRaid, "-o", Sortie(), "--pause", cas.tabValeurs[0], "--speed",
                   cas.tabValeurs[1], "--start", cas.tabValeurs[2], "--climb", cas.tabValeurs[3], "--descent",
                   cas.tabValeurs[4]});
        EXPECT_EQ(res.nCode, cas.szMessage ? 2 : 0) << res.strErreurs;
        EXPECT_EQ(res.strErreurs, cas.szMessage ? std::string(cas.szMessage) + "\n" : "");
    }
}

TEST_F(HoraireCli, ResetAndInvertTakeTheConfirmationAsOk)
{
    const std::string strRaid =
        Ecrit({{"P1", 1000, 5.0f, "8:00", "8:00", true}, {"P2", 1500, 3.0f, "9:00", "9:10"}});
    SResultatProgramme res = Lance({"reset", strRaid, "-o", Sortie()});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie, "");
    EXPECT_EQ(HorairesSortie(), (std::vector<std::string>(4, "0:00")));

    // Works on the saved raid again, not on the reset output, so the cleared times checked below
    // come from the inversion itself.
    res = Lance({"invert", strRaid, "-o", Sortie()});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(Sortie(), doc).m_bSucces);
    // A distance belongs to the stretch that leaves a place, so the 5.0 between the two moves from
    // P1 to P2. P2's own 3.0 is gone, and the new last place has 0.0. The stage mark stays with
    // P1.
    EXPECT_EQ(Troncons(doc), "P2 1500 5.0 Ski leader ? | P1* 1000 0.0 Ski leader ?");
    EXPECT_EQ(Horaires(doc), (std::vector<std::string>(4, "0:00")));
}

TEST_F(HoraireCli, ExtrapolatePrintsEveryBoxAndTakesTheAnswers)
{
    const std::string strRaid = Ecrit({{"P1", 1000, 4.0f, "", "8:00"},
                                       {"P2", 1300, 2.0f},
                                       {"P3", 1600, 2.0f, "10:00", "10:15"},
                                       {"P4", 1300, 6.0f},
                                       {"P5", 1000, 1.0f, "11:15", ""}});
    // A box is printed on one line: its own line breaks appear as a backslash and an n, and a real
    // line feed ends it.
    const std::string strConfirmation = "MSG Il est possible d'extrapoler 1 jours sur les 1 jours du "
                                        "raid.\\n\\n Confirmer l'extrapolation ?\\n\n";

    // The two answers meet two boxes: the first confirms the extrapolation, the second declines
    // the further pass.
    SResultatProgramme res =
        Lance({"extrapolate", strRaid, "-o", Sortie(), "--by", "heights", "--answers", "ok,cancel"});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie, strConfirmation +
                                 "MSG 2i\xC3\xA8me passe d'extrapolation avec les vitesses moyennes "
                                 "suivantes :\\n montee :  300 m/h\\ndescente : -600 m/h\\n\n");
    // From P1 to P3, 600 m up in 2:00 make 300 m/h, so P2, 300 m up, is reached at 9:00. From P3
    // to P5, 600 m down in an hour put P4, 300 m down, at 10:45. The times given in the raid are
    // unchanged, and the last departure stays unset.
    EXPECT_EQ(HorairesSortie(), (std::vector<std::string>{" 8:00", " 8:00", " 9:00", " 9:00", "10:00",
                                                          "10:15", "10:45", "10:45", "11:15", "0:00"}));

    // Answers run out: OK. P1 to P3 is 6 km in 2:00; 4 km at 3 km/h come out
    // a hair under 80 minutes in double, truncated to 79.
    res = Lance({"extrapolate", strRaid, "-o", Sortie(), "--by", "distance"});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie, strConfirmation);
    EXPECT_EQ(HorairesSortie()[2], " 9:19");

    // Cancelled: OUT is still written, with the check's own changes.
    res = Lance({"extrapolate", strRaid, "-o", Sortie(), "--by", "distance", "--answers", "cancel"});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie, strConfirmation);
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(Sortie(), doc).m_bSucces);
    // The raid was written without stage marks, so the ones now on its first and last places were
    // added by the check before the question was asked.
    EXPECT_EQ(Troncons(doc).substr(0, 3), "P1*");
    EXPECT_NE(doc.GetLieu(4)->m_bEtape, 0);
    EXPECT_EQ(Horaires(doc)[0], " 8:00"); // first arrival set to its departure
    EXPECT_EQ(Horaires(doc)[2], "0:00");

    // An OK box takes no answer.
    const std::string strPlein = Ecrit({{"A", 0, 1.0f, "8:00", "8:00"}, {"B", 0, 1.0f, "9:00", "9:00"}});
    // Every time is filled in, so the command just says so and still exits with 0; the unused
    // "cancel" is no error.
    res = Lance({"extrapolate", strPlein, "-o", Sortie(), "--by", "distance", "--answers", "cancel"});
    EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie, "MSG Tous vos horaires sont renseign\xC3\xA9s.\\n Extrapolation inutile.\\n\n");
}

TEST_F(HoraireCli, WrongCallsAndUnreadableFiles)
{
    const std::string strRaid = Ecrit({{"A", 0, 1.0f}, {"B", 0, 1.0f}});
    // The calls miss an option or its value, name an unknown option, method or answer, or give two
    // input files. Those at the end make sure that a word starting with a dash is not swallowed as
    // a value.
    const std::vector<std::vector<std::string>> tabAppels = {
        {"reset", strRaid},
        {"invert", strRaid, "-o"},
        {"extrapolate", strRaid, "-o", Sortie()},
        {"extrapolate", strRaid, "-o", Sortie(), "--by", "time"},
        {"extrapolate", strRaid, "-o", Sortie(), "--by", "distance", "--answers", "ok,yes"},
        {"schedule-linear", strRaid, "-o", Sortie(), "--start", "8:00", "--speed", "3"},
        {"schedule-linear", strRaid, "-o", Sortie(), "--start", "8:00", "--speed", "3", "--pause", "5", "--x",
         "1"},
        {"reset", strRaid, strRaid, "-o", Sortie()},
        // A value that reads as an option, and "-" as a file.
        {"reset", strRaid, "-o", "--start"},
        {"invert", strRaid, "-o", "-"},
        {"reset", "-", "-o", Sortie()},
        {"schedule-linear", strRaid, "--start", "-o", Sortie(), "--speed", "3", "--pause", "5"},
        {"schedule-linear", strRaid, "-o", Sortie(), "--start", "--speed", "3", "--pause", "5"},
        {"extrapolate", strRaid, "-o", Sortie(), "--by", "distance", "--answers", "-x"},
    };
    for (const auto& tabArgs : tabAppels) {
        const SResultatProgramme res = Lance(tabArgs);
        EXPECT_EQ(res.nCode, 2) << tabArgs[0] << " " << tabArgs.size();
        EXPECT_NE(res.strErreurs.find("Usage: sentoly-cli " + tabArgs[0]), std::string::npos)
            << res.strErreurs;
        EXPECT_FALSE(fs::exists(Sortie()));
        // These names are relative, so a file wrongly created from them would land in the working
        // directory that the command inherits from the test, not in the test's own directory.
        EXPECT_FALSE(fs::exists("--start"));
        EXPECT_FALSE(fs::exists("-"));
    }

    const SResultatProgramme res = Lance({"reset", (m_dossier / "absent.sen").string(), "-o", Sortie()});
    EXPECT_EQ(res.nCode, 1);
    // The wording is left open here; what counts is that a missing file gives some message, code 1
    // and no output.
    EXPECT_NE(res.strErreurs, "");
    EXPECT_FALSE(fs::exists(Sortie()));
}
} // namespace
