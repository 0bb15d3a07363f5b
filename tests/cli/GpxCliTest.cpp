// sentoly-cli import-gpx, run as a user runs it.
#include "LanceurCli.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;

// Imports GPX recordings through the command line program and checks the raid it saves, its
// messages and its exit codes. The fixture puts an Alpine time zone in the environment, which the
// child process inherits, so imports without --utc-offset still give fixed local times. SetUp
// creates the test's directory before setting the zone, and TearDown clears the zone before
// removing the directory, so that later tests in this process do not run in Alpine time. The tests
// write a small recording there or take the example, run the import, and load the result with the
// project's own reader.
class GpxCli : public CTestDossier
{
  protected:
    void SetUp() override
    {
        CTestDossier::SetUp();
        // The example was recorded in the Alps; its times are local times there.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    }
    void TearDown() override
    {
        unsetenv("TZ");
        CTestDossier::TearDown();
    }
};

// Five points five minutes apart; a 7 m bump at the third.
const char* const GPX_COURT = R"(<?xml version="1.0"?>
<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">
 <trk><name>Essai</name><trkseg>
  <trkpt lat="45.00" lon="6.0"><ele>1000</ele><time>2026-07-14T06:00:00Z</time></trkpt>
  <trkpt lat="45.01" lon="6.0"><ele>1100</ele><time>2026-07-14T06:05:00Z</time></trkpt>
  <trkpt lat="45.02" lon="6.0"><ele>1207</ele><time>2026-07-14T06:10:00Z</time></trkpt>
  <trkpt lat="45.03" lon="6.0"><ele>1300</ele><time>2026-07-14T06:15:00Z</time></trkpt>
  <trkpt lat="45.04" lon="6.0"><ele>1400</ele><time>2026-07-14T06:20:00Z</time></trkpt>
 </trkseg></trk>
</gpx>
)";

// Between 1000 m and 1400 m the straight line passes 1200 m at the third point, recorded at 1207
// m. The 7 m gap is dropped at the default tolerance, leaving the two ends, and kept at a
// tolerance of 5, which gives three places.
TEST_F(GpxCli, ImportsAndSavesWithPositions)
{
    const std::string strGpx = Ecrit("court.gpx", GPX_COURT);
    struct Cas {
        std::vector<std::string> tabOptions;
        int nLieux;
        const char* szDeplacement;
    };
    // In the last case the points are 5 minutes apart and the pause limit is 4, so the whole track
    // collapses into one place. The blanks in " 4 " check that surrounding spaces are accepted.
    const Cas tabCas[] = {
        {{}, 2, "Marche"},
        {{"--tolerance", "5", "--means", "Velo"}, 3, "Velo"},
        {{"--means", "Ski", "--pause", " 4 "}, 1, "Ski"}, // every gap is a pause
    };
    for (const Cas& cas : tabCas) {
        // The cases share out.sen, so a later run has to replace the file of the one before.
        std::vector<std::string> tabArgs{"import-gpx", strGpx, "-o", Chemin("out.sen")};
        tabArgs.insert(tabArgs.end(), cas.tabOptions.begin(), cas.tabOptions.end());
        const SResultatProgramme res = Lance(tabArgs);
        EXPECT_EQ(res.nCode, 0) << res.strErreurs;
        EXPECT_EQ(res.strSortie, "");
        EXPECT_EQ(res.strErreurs, "");
        CSentolyDoc doc;
        const SResultatFichier lu = CFichierRaid::Charge(Chemin("out.sen"), doc);
        ASSERT_TRUE(lu.m_bSucces);
        EXPECT_EQ(lu.m_nVersion, 4); // the places' positions
        // Exact comparison is possible because 45.0 and 6.0 have no rounding error as doubles.
        EXPECT_EQ(doc.GetLieu(0)->m_dLatitude, 45.0);
        EXPECT_EQ(doc.GetLieu(0)->m_dLongitude, 6.0);
        ASSERT_EQ(doc.GetNbLieux(), cas.nLieux) << ::testing::PrintToString(cas.tabOptions);
        EXPECT_EQ(doc.GetLieu(0)->m_strNom, "Essai");
        // 06:00Z is 08:00 in the summer time set by the fixture, that is 8 * 3600 seconds after
        // midnight.
        EXPECT_EQ(doc.GetLieu(0)->m_tsArrivee, CTimeSpan(8 * 3600));
        EXPECT_EQ(doc.GetLieu(0)->m_strDeplacement, cas.szDeplacement);
        // 1784008800 is 2026-07-14T06:00:00Z, the instant of the first point, not midnight of that
        // day.
        EXPECT_EQ(doc.m_tDebut, CTime(1784008800));
    }
}

TEST_F(GpxCli, RefusedFilesValuesAndWrongCalls)
{
    const std::string strGpx = Ecrit("court.gpx", GPX_COURT);
    // Well-formed XML with the wrong root element, so the refusal comes from the content and not
    // from the .gpx name.
    const std::string strKml = Ecrit("carte.gpx", "<kml/>");
    const std::string strOut = Chemin("out.sen");
    struct Cas {
        std::vector<std::string> tabArgs;
        int nCode;
        std::string strErreurs; // "Usage" for the usage line
    };
    // Code 1 goes with files that cannot be used, code 2 with wrong values or calls. Numbers are
    // tried just outside their ranges, 1 to 500 and 1 to 600. Where tolerance and pause are both
    // bad, the message is the tolerance's. An offset needs a sign, two-digit hours and minutes
    // below 60, and +14:01 is already too far. The means are case-sensitive, and a repeated option
    // is refused.
    const Cas tabCas[] = {
        {{strKml, "-o", strOut},
         1,
         "Le fichier \"" + strKml + "\" n'est pas un fichier GPX (\xC3\xA9l\xC3\xA9ment racine <kml>).\n"},
        {{Chemin("absent.gpx"), "-o", strOut},
         1,
         "Impossible de lire le fichier \"" + Chemin("absent.gpx") + "\".\n"},
        {{strGpx, "-o", strOut, "--tolerance", "0"}, 2, "Please enter an integer between 1 and 500.\n"},
        {{strGpx, "-o", strOut, "--tolerance", "501"}, 2, "Please enter an integer between 1 and 500.\n"},
        {{strGpx, "-o", strOut, "--pause", "601"}, 2, "Please enter an integer between 1 and 600.\n"},
        {{strGpx, "-o", strOut, "--pause", "10 min"}, 2, "Please enter an integer.\n"},
        {{strGpx, "-o", strOut, "--tolerance", "x", "--pause", "0"}, 2, "Please enter an integer.\n"},
        {{strGpx, "-o", strOut, "--means", "ski"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--means", "Voiture"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--speed", "3"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--utc-offset", "2"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--utc-offset", "+2:00"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--utc-offset", "+14:01"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--utc-offset", "+01:60"}, 2, "Usage"},
        {{strGpx, "-o", strOut, "--pause", "5", "--pause", "6"}, 2, "Usage"},
        {{strGpx, strGpx, "-o", strOut}, 2, "Usage"},
        {{strGpx}, 2, "Usage"},
        {{"-o", strOut}, 2, "Usage"},
    };
    for (const Cas& cas : tabCas) {
        std::vector<std::string> tabArgs{"import-gpx"};
        tabArgs.insert(tabArgs.end(), cas.tabArgs.begin(), cas.tabArgs.end());
        const SResultatProgramme res = Lance(tabArgs);
        EXPECT_EQ(res.nCode, cas.nCode) << ::testing::PrintToString(cas.tabArgs);
        EXPECT_EQ(res.strSortie, "");
        if (cas.strErreurs == "Usage") {
            EXPECT_EQ(res.strErreurs,
                      "Usage: sentoly-cli import-gpx FILE.gpx -o OUT.sen [--tolerance M] [--pause MIN] "
                      "[--means Ski|Marche|Velo] [--utc-offset \xC2\xB1HH:MM]\n");
        } else {
            EXPECT_EQ(res.strErreurs, cas.strErreurs);
        }
        // A refused import must leave no output, and since strOut is shared, a stray file would
        // fail the following cases too.
        EXPECT_FALSE(fs::exists(strOut)) << ::testing::PrintToString(cas.tabArgs);
    }
}

// Missing altitudes are a warning and not an error: the message goes to stderr, yet the code is 0
// and the raid is saved.
TEST_F(GpxCli, TrackWithoutAltitudesWarns)
{
    // The points have no time either, and the root has no namespace or version; such a file is
    // still expected to import.
    const std::string strGpx =
        Ecrit("plat.gpx", "<gpx><trk><trkseg><trkpt lat=\"45\" lon=\"6\"/><trkpt lat=\"45.01\" lon=\"6\"/>"
                          "</trkseg></trk></gpx>");
    const SResultatProgramme res = Lance({"import-gpx", strGpx, "-o", Chemin("out.sen")});
    EXPECT_EQ(res.nCode, 0);
    EXPECT_EQ(res.strErreurs,
              "La trace ne donne aucune altitude : toutes les altitudes sont \xC3\xA0 0 m.\n");
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(Chemin("out.sen"), doc).m_bSucces);
    EXPECT_EQ(doc.GetNbLieux(), 2);
}

// The committed example raid is what its committed recording imports to.
TEST_F(GpxCli, ExampleTrekMatchesItsRecording)
{
    const SResultatProgramme res =
        Lance({"import-gpx", EXEMPLES + "Aiguilles-Rouges.gpx", "-o", Chemin("x.sen"), "--utc-offset", "+02:00"});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    // A byte comparison, so any change to the importer or to the file format that alters the
    // output requires the example to be generated again.
    EXPECT_EQ(LitFichierBinaire(Chemin("x.sen")), LitFichierBinaire(EXEMPLES + "Aiguilles-Rouges.sen"))
        << "stale example: run resources/examples/trace-gpx.py";
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(EXEMPLES + "Aiguilles-Rouges.sen", doc).m_bSucces);
    int nEtapes = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        nEtapes += doc.GetLieu(i)->m_bEtape ? 1 : 0;
    EXPECT_EQ(nEtapes, 4); // start, two nights, end
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "Chamonix");
    // Names in memory are Windows-1252, where \xE8 is the accented letter that UTF-8 would write
    // in two bytes.
    EXPECT_EQ(doc.GetLieu(doc.GetNbLieux() - 1)->m_strNom, "Argenti\xE8re");
}

} // namespace
