// sentoly-cli export-gpx and export-csv, their files read back by other
// programs (gpsbabel, xmllint, Python's csv module, gnumeric's ssconvert),
// and positions through dump and convert.
#include "LanceurCli.h"
#include "base/Cp1252.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

using ExportCli = CTestDossier;

// Runs the exporter on raid files and lets independent readers judge the output, so that an error
// shared by the project's own writer and reader still shows. The tests work in the fixture's
// directory: a raid is taken from the examples or saved there, the command runs as a child
// process, and its exit code, streams and files are compared with expected values or with the raid
// loaded in memory. Names in memory are Windows-1252 while the exports are UTF-8, so comparisons
// across the two convert first. gpsbabel, python3 and ssconvert must be installed, and xmllint too
// when the schema is present.
const std::string SCHEMA_GPX = SENTOLY_SOURCE_DIR "/../shared/gpx-1.1.xsd";

// Splits at line ends and commas alone and leaves quotes in place, so callers compare with quoted
// text and a comma inside quotes would cut its field in two. An empty field at the very end of a
// line is dropped: "a,b," gives two fields, "a,,b" gives three.
std::vector<std::vector<std::string>> LignesCsv(const std::string& strTexte)
{
    std::vector<std::vector<std::string>> tab;
    std::istringstream flux(strTexte);
    std::string strLigne;
    while (std::getline(flux, strLigne)) {
        // getline stops at the line feed, so a CRLF line would keep its carriage return glued to
        // the last field and "Symbol" would not match.
        if (!strLigne.empty() && strLigne.back() == '\r')
            strLigne.pop_back();
        std::vector<std::string> tabChamps;
        std::istringstream champs(strLigne);
        std::string str;
        while (std::getline(champs, str, ','))
            tabChamps.push_back(str);
        tab.push_back(tabChamps);
    }
    return tab;
}

// The example recording imported, exported, and read back by gpsbabel as
// routes and waypoints; the export is valid GPX 1.1 and imports again with
// every waypoint where it was.
TEST_F(ExportCli, ExampleTrekRoundTrip)
{
    const std::string strSen = EXEMPLES + "Aiguilles-Rouges.sen";
    const std::string strGpx = Chemin("ar.gpx");
    // The offset is given outright because this fixture sets no time zone; without it the expected
    // UTC times could depend on the machine.
    SResultatProgramme res = Lance({"export-gpx", strSen, "-o", strGpx, "--utc-offset", "+02:00"});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie + res.strErreurs, "");
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(strSen, doc).m_bSucces);

    // The schema lies outside the source tree, so its absence skips this one check and the rest of
    // the test still runs.
    if (fs::exists(SCHEMA_GPX)) {
        res = LanceProgramme("xmllint", {"--noout", "--schema", SCHEMA_GPX, strGpx}, m_dossier);
        EXPECT_EQ(res.nCode, 0) << res.strErreurs;
    } else {
        std::printf("GPX schema %s not found: validation skipped\n", SCHEMA_GPX.c_str());
    }

    // Waypoints: every named place, at its altitude; the huts marked.
    res = LanceProgramme("gpsbabel", {"-i", "gpx", "-f", strGpx, "-o", "unicsv,utc=0", "-F", Chemin("w.csv")},
                         m_dossier);
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    const auto tabReperes = LignesCsv(LitFichierBinaire(Chemin("w.csv")));
    ASSERT_FALSE(tabReperes.empty());
    // The fixed header backs the column numbers used below: 3 is the name, 4 the altitude, and the
    // symbol comes last.
    EXPECT_EQ(tabReperes[0], (std::vector<std::string>{"No", "Latitude", "Longitude", "Name", "Altitude",
                                                       "Description", "Symbol"}));
    std::vector<std::string> tabNoms;
    // Places without a name are expected to give no waypoint, so the row count is that of the
    // named places plus the header.
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        if (!doc.GetLieu(i)->m_strNom.empty())
            tabNoms.push_back(doc.GetLieu(i)->m_strNom);
    ASSERT_EQ(tabReperes.size(), tabNoms.size() + 1);
    int nHebergements = 0;
    for (size_t k = 1; k < tabReperes.size(); ++k) {
        nHebergements += tabReperes[k].back() == "\"Lodging\"";
        // Finds the place behind a row by its name, converted to UTF-8 and quoted as in the CSV.
        // It returns the first match, or -1, which the assertion below stops before it can serve
        // as an index.
        const int i = [&] {
            for (int j = 0; j < doc.GetNbLieux(); ++j)
                if ("\"" + Cp1252VersUtf8(doc.GetLieu(j)->m_strNom) + "\"" == tabReperes[k][3])
                    return j;
            return -1;
        }();
        ASSERT_GE(i, 0) << tabReperes[k][3];
        EXPECT_EQ(std::stod(tabReperes[k][4]), doc.GetLieu(i)->m_nAltitude) << tabReperes[k][3];
    }
    EXPECT_EQ(nHebergements, 2); // the two nights

    // Routes: one a day, each starting where the last one ended, with the
    // recorded times (the raid was imported from them).
    res = LanceProgramme("gpsbabel", {"-r", "-i", "gpx", "-f", strGpx, "-o", "gpx", "-F", Chemin("r.gpx")}, m_dossier);
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    const std::string strRoutes = LitFichierBinaire(Chemin("r.gpx"));
    for (const char* sz : {"<name>Jour 1</name>", "<name>Jour 2</name>", "<name>Jour 3</name>"})
        EXPECT_NE(strRoutes.find(sz), std::string::npos) << sz;
    // Two nights cut the raid into three days, so a fourth route would mean a cut in the wrong
    // place.
    EXPECT_EQ(strRoutes.find("<name>Jour 4</name>"), std::string::npos);
    res = LanceProgramme("gpsbabel", {"-r", "-i", "gpx", "-f", strGpx, "-o", "unicsv,utc=0", "-F", Chemin("r.csv")},
                         m_dossier);
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    const auto tabPoints = LignesCsv(LitFichierBinaire(Chemin("r.csv")));
    // A night's place ends one route and starts the next, so it is listed twice: a raid of 10
    // places would give 10 + 2 + 1 = 13 lines.
    ASSERT_EQ(tabPoints.size(), size_t(doc.GetNbLieux()) + 2 + 1); // the two nights twice, a header
    const std::string strTrace = LitFichierBinaire(EXEMPLES + "Aiguilles-Rouges.gpx");
    for (size_t k = 1; k < tabPoints.size(); ++k) {
        const auto& tab = tabPoints[k]; // ..., "2026/07/15", "06:30:00"
        // gpsbabel gives date and time as the last two columns. They are joined into the
        // recording's own form: 2026/07/15 and 06:30:00 become 2026-07-15T06:30:00Z, which can
        // then be searched for as text.
        std::string strTemps = tab[tab.size() - 2] + "T" + tab.back() + "Z";
        std::replace(strTemps.begin(), strTemps.end(), '/', '-');
        EXPECT_NE(strTrace.find("<time>" + strTemps + "</time>"), std::string::npos) << strTemps;
    }
    // The loop shows just that the times occur somewhere in the recording; this line pins the
    // first point to one exact instant.
    EXPECT_EQ(tabPoints[1][tabPoints[1].size() - 2] + " " + tabPoints[1].back(), "2026/07/15 06:30:00");

    // Imported again: every waypoint at its place's position, the nights and
    // the huts' lodging kept.
    res = Lance({"import-gpx", strGpx, "-o", Chemin("retour.sen"), "--utc-offset", "+02:00"});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    CSentolyDoc retour;
    ASSERT_TRUE(CFichierRaid::Charge(Chemin("retour.sen"), retour).m_bSucces);
    // A set holds a name once, so the final comparison with tabNoms asks both that no named place
    // was lost and that the names are distinct.
    std::set<std::string> tabRetrouves;
    for (int j = 0; j < retour.GetNbLieux(); ++j) {
        const CLieu& r = *retour.GetLieu(j);
        // Places are paired by name and not by index, since the import may build a different list
        // of places from the same file.
        for (int i = 0; i < doc.GetNbLieux(); ++i) {
            const CLieu& l = *doc.GetLieu(i);
            if (!l.m_strNom.empty() && l.m_strNom == r.m_strNom) {
                // 1e-7 degree of latitude is about one centimetre, which leaves room for rounding
                // in the GPX text and no more.
                EXPECT_NEAR(r.m_dLatitude, l.m_dLatitude, 1e-7) << l.m_strNom;
                EXPECT_NEAR(r.m_dLongitude, l.m_dLongitude, 1e-7) << l.m_strNom;
                EXPECT_EQ(r.m_bEtape, l.m_bEtape) << l.m_strNom;
                if (l.m_strNom.starts_with("Refuge")) {
                    EXPECT_EQ(r.m_strCouchage, "Refuge");
                }
                tabRetrouves.insert(l.m_strNom);
            }
        }
    }
    EXPECT_EQ(tabRetrouves.size(), tabNoms.size());
}

TEST_F(ExportCli, GpxExportRefusesWrongCalls)
{
    const std::string strSen = EXEMPLES + "Aiguilles-Rouges.sen";
    const std::string strOut = Chemin("out.gpx");
    // The cases are a day that 2026 lacks, a date in another format, an offset without sign and
    // minutes, an offset out of range, a missing -o, and "-" as the output file.
    const std::vector<std::string> tabCas[] = {
        {strSen, "-o", strOut, "--date", "2026-02-29"}, {strSen, "-o", strOut, "--date", "15/07/2026"},
        {strSen, "-o", strOut, "--utc-offset", "2"},    {strSen, "-o", strOut, "--utc-offset", "+15:00"},
        {strSen, "--date", "2026-07-15"},               {strSen, "-o", "-"},
    };
    for (const auto& tabArgs : tabCas) {
        std::vector<std::string> tab{"export-gpx"};
        tab.insert(tab.end(), tabArgs.begin(), tabArgs.end());
        const SResultatProgramme res = Lance(tab);
        EXPECT_EQ(res.nCode, 2) << ::testing::PrintToString(tabArgs);
        EXPECT_EQ(res.strErreurs, "Usage: sentoly-cli export-gpx FILE -o OUT.gpx [--date YYYY-MM-DD] "
                                  "[--utc-offset \xC2\xB1HH:MM]\n");
        // strOut is shared by the cases, so a file left behind by one of them would also fail
        // those after it.
        EXPECT_FALSE(fs::exists(strOut));
    }
    SResultatProgramme res = Lance({"export-gpx", Chemin("absent.sen"), "-o", strOut});
    // Code 1 stands for a file that cannot be read or written, code 2 for a call that is itself
    // wrong.
    EXPECT_EQ(res.nCode, 1);
    EXPECT_FALSE(fs::exists(strOut));
    // The parent directory does not exist and the command is expected to report the path instead
    // of creating it.
    const std::string strSansDossier = Chemin("absent/out.gpx");
    res = Lance({"export-gpx", strSen, "-o", strSansDossier});
    EXPECT_EQ(res.nCode, 1);
    EXPECT_EQ(res.strErreurs, strSansDossier + " contains an invalid path.\n");
    // A day of its own: the date given, times from the offset.
    ASSERT_EQ(Lance({"export-gpx", strSen, "-o", strOut, "--date", "2024-02-29", "--utc-offset", "-03:00"}).nCode, 0);
    EXPECT_NE(LitFichierBinaire(strOut).find("<time>2024-02-29T11:30:00Z</time>"), std::string::npos);
}

// The CSV export as Python's csv module and a spreadsheet read it: one row a
// place, the values whole, formulas kept as text.
TEST_F(ExportCli, CsvReadBackByPythonAndASpreadsheet)
{
    CSentolyDoc doc;
    // The reference is filled in completely before the next place is added, so nothing here relies
    // on it staying valid afterwards.
    CLieu& a = *doc.AjouteLieu();
    a.m_strNom = "=1+1";
    // A comma, double quotes and a line break in one value: the three things that force a CSV
    // field to be quoted.
    a.m_strCommentaire = "Pique-nique, \"au lac\"\r\nsi beau";
    a.m_bEtape = 1;
    doc.AjouteLieu()->m_strNom = "Col de Balme";
    doc.AjouteLieu()->m_strNom = "Argenti\xE8re";
    const std::string strSen = Chemin("r.sen");
    ASSERT_TRUE(CFichierRaid::Sauve(strSen, doc).m_bSucces);
    const std::string strCsv = Chemin("r.csv");
    SResultatProgramme res = Lance({"export-csv", strSen, "-o", strCsv});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie + res.strErreurs, "");
    // A byte-order mark would take the first three bytes and push the header text along.
    EXPECT_EQ(LitFichierBinaire(strCsv).substr(0, 8), "LIEU,E,D"); // UTF-8 without byte-order mark

    // Rows and columns as Python reads them, printed one value a line.
    const std::string strScript = Ecrit("lit.py", "import csv, sys\n"
                                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                  "    rows = list(csv.reader(f))\n"
                                                  "print(len(rows), len(set(map(len, rows))))\n"
                                                  "print(rows[0][0], rows[0][-1])\n"
                                                  "print(repr(rows[1][0]), repr(rows[1][-1]))\n"
                                                  "print(rows[3][0])\n");
    res = LanceProgramme("python3", {strScript, strCsv}, m_dossier);
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    // "4 1" is the header and three places, all of one width. The name comes back with an
    // apostrophe in front, which marks it as text; repr puts it in double quotes because of that
    // apostrophe.
    EXPECT_EQ(res.strSortie, "4 1\n"
                             "LIEU Comment.\n"
                             "\"'=1+1\" 'Pique-nique, \"au lac\"\\r\\nsi beau'\n"
                             "Argenti\xC3\xA8re\n");

    // gnumeric keeps the formula-like name as text.
    res = LanceProgramme("ssconvert", {strCsv, Chemin("relu.csv")}, m_dossier);
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    const std::string strRelu = LitFichierBinaire(Chemin("relu.csv"));
    EXPECT_NE(strRelu.find("=1+1"), std::string::npos) << strRelu;
    // Had the name been evaluated, its row would begin with the result 2 instead of the text.
    EXPECT_EQ(strRelu.find("\n2,"), std::string::npos) << strRelu;
    EXPECT_NE(strRelu.find("Argenti\xC3\xA8re"), std::string::npos) << strRelu;
}

// dump names the positions of the places that have one; convert keeps them.
TEST_F(ExportCli, PositionsThroughDumpAndConvert)
{
    CSentolyDoc doc;
    // The latitude needs 17 significant digits to survive, and the negative zero checks that the
    // sign is kept as well.
    doc.AjouteLieu()->SetPosition(45.923700000000004, -0.0);
    doc.AjouteLieu();
    const std::string strSen = Chemin("p.sen");
    ASSERT_TRUE(CFichierRaid::Sauve(strSen, doc).m_bSucces);
    const SResultatProgramme res = Lance({"dump", strSen});
    ASSERT_EQ(res.nCode, 0);
    EXPECT_NE(res.strSortie.find("\"version\": 4,"), std::string::npos);
    EXPECT_NE(res.strSortie.find("\"comment\": \"\",\n      \"latitude\": 45.923700000000004,\n"
                                 "      \"longitude\": -0\n    },"),
              std::string::npos)
        << res.strSortie;
    // First and last occurrence coincide, and the check above has already found one, so exactly
    // one place carries a latitude.
    EXPECT_EQ(res.strSortie.find("latitude"), res.strSortie.rfind("latitude")); // the second place has none
    ASSERT_EQ(Lance({"convert", strSen, Chemin("c.sen")}).nCode, 0);
    // Byte equality covers the positions along with everything else in the file, so convert may
    // not reorder or reformat anything here.
    EXPECT_EQ(LitFichierBinaire(Chemin("c.sen")), LitFichierBinaire(strSen));
}

} // namespace
