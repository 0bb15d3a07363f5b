// The file commands of sentoly-cli (fields, dump, convert), their errors and
// usage, run as a user runs them; and the example raids against their sources.
#include "LanceurCli.h"
#include "../support/RaidAleatoire.h"

#include "base/Cp1252.h"
#include "files/ArchiveEcriture.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace
{

class Cli : public CTestDossier
{
  protected:
    using CTestDossier::Ecrit;
    // Building the string from a range keeps zero bytes, which a C string would stop at. The using
    // declaration above keeps the base class's Ecrit visible; without it this overload would hide
    // that one and the inner call would find no match.
    std::string Ecrit(const char* szNom, const std::vector<unsigned char>& octets) const
    {
        return Ecrit(szNom, std::string(octets.begin(), octets.end()));
    }
};

// What fields must print, computed here in the same order through the model.
std::string FieldsAttendus(const std::string& strFichier, bool bUnites)
{
    CSentolyDoc doc;
    // EXPECT is used because a fatal ASSERT returns without a value, which does not compile in a
    // function returning a string.
    EXPECT_TRUE(CFichierRaid::Charge(strFichier, doc).m_bSucces);
    std::string str;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        // Codes 1 to 41 are followed by a tab and code 42 by the newline, so a line carries no
        // trailing tab. The text stays in Windows-1252 until the single conversion at the end.
        for (int nCode = 1; nCode <= 42; ++nCode)
            str += doc.GetChampTexte(nCode, i, bUnites) + (nCode < 42 ? "\t" : "\n");
    }
    return Cp1252VersUtf8(str);
}

} // namespace

TEST_F(Cli, FieldsOnAnExampleRaid)
{
    const std::string strRaid = EXEMPLES + "Haute-Route.sen";
    const SResultatProgramme res = Lance({"fields", strRaid});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strErreurs, "");
    // This comparison would miss a mistake shared by the model and the program, since both take
    // their text from the model. The literal excerpts and counts below it are independent of that.
    EXPECT_EQ(res.strSortie, FieldsAttendus(strRaid, false));
    // UTF-8 names, 42 fields a line, one line a place.
    EXPECT_EQ(res.strSortie.rfind("X\tArgenti\xC3\xA8re\t1235\t3.0 \t0\t", 0), 0u);
    // The 23 places give 23 newlines, and 42 fields leave 41 separators a line, so 23 * 41 = 943
    // tabs. A tab or newline inside a field would upset the counts.
    EXPECT_EQ(std::count(res.strSortie.begin(), res.strSortie.end(), '\n'), 23);
    EXPECT_EQ(std::count(res.strSortie.begin(), res.strSortie.end(), '\t'), 23 * 41);

    const SResultatProgramme unites = Lance({"fields", strRaid, "--units"});
    ASSERT_EQ(unites.nCode, 0);
    EXPECT_EQ(unites.strSortie, FieldsAttendus(strRaid, true));
    // With --units the figures carry a suffix, as 3170m here against the bare 1235 above. The tabs
    // at both ends make the match cover whole fields.
    EXPECT_NE(unites.strSortie.find("\tCabane du Trient\t3170m\t6.5 km\t-374m\t"), std::string::npos);
}

// Long enough to be cut into slices that several threads write: every byte
// in order, NaN and infinite distances, wrapping sums and odd stages included.
TEST_F(Cli, FieldsOfALongRaidComeInOrderAsTheModelGivesThem)
{
    // A fixed seed makes the generator give the same sequence in each run, so a failure can be
    // reproduced.
    std::mt19937 alea(3);
    CSentolyDoc doc;
    RemplitRaidAleatoire(doc, alea, 9000, EEtapes::Melange);
    const std::string strRaid = (m_dossier / "long.sen").string();
    // The raid goes through a file because FieldsAttendus loads it from there, so the expected
    // text and the program start from the same bytes.
    ASSERT_TRUE(CFichierRaid::Sauve(strRaid, doc).m_bSucces);
    for (bool bUnites : {false, true}) {
        const SResultatProgramme res =
            bUnites ? Lance({"fields", strRaid, "--units"}) : Lance({"fields", strRaid});
        ASSERT_EQ(res.nCode, 0) << res.strErreurs;
        // The comparison is made inside ASSERT_TRUE so that a mismatch does not print or diff two
        // texts of 9000 * 42 = 378000 fields each.
        ASSERT_TRUE(res.strSortie == FieldsAttendus(strRaid, bUnites)) << "units " << bUnites;
    }
}

TEST_F(Cli, DumpPrintsTheWholeDocument)
{
    CSentolyDoc doc;
    CLieu& l = *doc.AjouteLieuLu();
    // Byte E9 is é, and byte 80 is the euro sign in Windows-1252 but a control character in
    // Latin-1. The name thus fails if the dump converts from the wrong one of the two sets.
    l.m_strNom = "Ref Gard\xE9 \x80";
    l.m_nProfondeur = 1;
    l.m_bEtape = 1;
    l.m_strRestauration = "";
    l.m_strDeplacement = "T\xE9leski";
    l.m_nAltitude = -400;
    // The dump must print 0.1, the short form of the float, and not the longer digits it has as a
    // double. The next two places try 5, printed without a decimal part, and 1e-10, printed with
    // an exponent.
    l.m_fDistance = 0.1f;
    // A negative span is kept as it is: times are dumped as signed seconds, so minus half an hour
    // comes out as -1800.
    l.m_tsArrivee = CTimeSpan(-1800);
    l.m_tsDepart = CTimeSpan(30600);
    // The quotes, the tab and the backslash each need an escape in JSON. The expected text is a
    // raw string, so the escapes stand in it exactly as the program must print them.
    l.m_strLeader = "\"L\"\t\\";
    doc.AjouteLieuLu()->m_fDistance = 5.0f;
    doc.AjouteLieuLu()->m_fDistance = 1e-10f;
    doc.m_bFige = 1;
    doc.m_tDebut = CTime(-5);
    doc.SetPresentation(PRESENTATION_FOND);
    // The columns are emptied after the preset is set, so the dump holds just the one column added
    // next.
    doc.m_tabChamps.Vide();
    doc.m_tabChamps.AjouteChamp(28, "Pe\xB0", 4);
    const std::string strRaid = Ecrit("raid.sen", CFichierRaid::SauveOctets(doc));

    const SResultatProgramme res = Lance({"dump", strRaid});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strErreurs, "");
    // The second and third places had only their distance set, so this block also pins what
    // AjouteLieuLu puts in the other fields, such as "Sac", "Tente" and "leader ?".
    const char* szLieuDefaut = R"(
      "depth": 0,
      "stage": false,
      "food": "Sac",
      "lodging": "Tente",
      "travel": "Ski",
      "altitude": 0,
      "distance": %s,
      "arrival": 0,
      "departure": 0,
      "leader": "leader ?",
      "comment": "")";
    // Works on a copy of the template and replaces the two characters of %s with the distance, so
    // each call starts from the untouched text.
    const auto defaut = [&](const char* szDistance) {
        std::string str = szLieuDefaut;
        return str.replace(str.find("%s"), 2, szDistance);
    };
    const std::string strAttendu = R"({
  "version": 3,
  "frozen": true,
  "start": -5,
  "preset": 1,
  "places": [
    {
      "name": "Ref Gardé €",
      "depth": 1,
      "stage": true,
      "food": "",
      "lodging": "Tente",
      "travel": "Téleski",
      "altitude": -400,
      "distance": 0.1,
      "arrival": -1800,
      "departure": 30600,
      "leader": "\"L\"\t\\",
      "comment": ""
    },
    {
      "name": "lieu ?",)" + defaut("5") +
                                   R"(
    },
    {
      "name": "lieu ?",)" + defaut("1e-10") +
                                   R"(
    }
  ],
  "columns": [
    {
      "code": 28,
      "title": "Pe°",
      "width": 4
    }
  ]
}
)";
    // Comparing the whole text also fixes the indentation, the key order and the final newline,
    // not just the values.
    EXPECT_EQ(res.strSortie, strAttendu);

    // Every example raid dumps as JSON that keeps the stated key order.
    const SResultatProgramme exemple = Lance({"dump", EXEMPLES + "Tour-du-Mont-Blanc.sen"});
    ASSERT_EQ(exemple.nCode, 0);
    // ordered_json keeps the keys in the order of the text. The plain json type sorts them by
    // name, which would hide a change of order.
    const auto j = nlohmann::ordered_json::parse(exemple.strSortie);
    std::vector<std::string> tabCles;
    for (const auto& [cle, v] : j.items())
        tabCles.push_back(cle);
    EXPECT_EQ(tabCles,
              (std::vector<std::string>{"version", "frozen", "start", "preset", "places", "columns"}));
    EXPECT_EQ(j["places"].size(), 19u);
    EXPECT_EQ(j["places"][9]["name"], "Col des Fours");
    EXPECT_EQ(j["columns"].size(), 27u);
}

TEST_F(Cli, ConvertWritesVersionThree)
{
    // A version-1 file: frozen flag, one place with its times as text.
    CArchiveEcriture ar;
    // The bytes are written by hand because SauveOctets produces version 3. This word is the
    // frozen flag, where a version-3 file begins with FFFF and its number.
    ar.EcritWord(0);
    ar.EcritCount(1);
    ar.EcritDebutObjet("CLieu", 2);
    // The values carry no names in the archive, so the order of the writes is the format: moving
    // one would shift what the reader takes for the fields after it.
    for (const char* sz : {"Arolla"})
        ar.EcritString(sz);
    ar.EcritWord(1);
    for (const char* sz : {"Sac", "Refuge", "Marche"})
        ar.EcritString(sz);
    ar.EcritWord(2006);
    ar.EcritFloat(4.5f);
    for (const char* sz : {"8:30", "9:00", "Anne", ""})
        ar.EcritString(sz);
    const std::string strAncien = Ecrit("ancien.sen", ar.GetOctets());

    // The clock is read just before and just after the run. The start time given by the program
    // must lie between the two, and equal seconds pass, as the bounds are inclusive.
    const int32_t tAvant = CTime::GetCurrentTime().GetTime();
    const SResultatProgramme res = Lance({"convert", strAncien, Chemin("neuf.sen")});
    const int32_t tApres = CTime::GetCurrentTime().GetTime();
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie + res.strErreurs, "");
    // A version-1 file has no recording start: the converted one carries the
    // time its document was made, which the comparison takes as it is.
    CSentolyDoc neuf;
    ASSERT_TRUE(CFichierRaid::Charge(Chemin("neuf.sen"), neuf).m_bSucces);
    EXPECT_GE(neuf.m_tDebut.GetTime(), tAvant);
    EXPECT_LE(neuf.m_tDebut.GetTime(), tApres);
    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Charge(strAncien, doc).m_bSucces);
    doc.m_tDebut = neuf.m_tDebut;
    const auto attendu = CFichierRaid::SauveOctets(doc);
    // The expected bytes come from loading the old file and saving it in this process, so equality
    // shows that the command loses nothing between its own load and save.
    EXPECT_EQ(LitFichierBinaire(Chemin("neuf.sen")), std::string(attendu.begin(), attendu.end()));
    // The length 4 is given because the literal holds a zero byte; without it the string would end
    // after three bytes.
    EXPECT_EQ(LitFichierBinaire(Chemin("neuf.sen")).substr(0, 4), std::string("\xFF\xFF\x03\x00", 4));

    // A failed save reports it and leaves what was there.
    fs::create_directories(m_dossier / "dossier.sen" / "x");
    // The target is a directory holding x. As it is not empty, even a plain remove of the target
    // could not clear the way for the new file, and finding x afterwards shows it was left alone.
    const SResultatProgramme echec = Lance({"convert", strAncien, Chemin("dossier.sen")});
    EXPECT_EQ(echec.nCode, 1);
    EXPECT_EQ(echec.strErreurs, "Failed to save document. Access to " + Chemin("dossier.sen") + " was denied.\n");
    EXPECT_TRUE(fs::is_directory(m_dossier / "dossier.sen" / "x"));
}

TEST_F(Cli, LoadFailuresGoToStandardErrorWithExitOne)
{
    const auto bon = LitFichierBinaire(EXEMPLES + "Route-des-Cols.sen");
    // Half of a good file begins correctly and then stops, so the reader meets the end of the data
    // after it has started loading.
    std::vector<unsigned char> tronque(bon.begin(), bon.begin() + static_cast<long>(bon.size() / 2));
    std::vector<unsigned char> mauvaiseClasse(bon.begin(), bon.end());
    // The class name begins at byte 12, which puts its third letter at 14. Replacing one letter
    // leaves the lengths intact, so the name alone is wrong.
    mauvaiseClasse[14] = 'X'; // "CLieu" becomes "CLXeu"
    const std::string strTronque = Ecrit("tronque.sen", tronque);
    const std::string strMauvais = Ecrit("classe.sen", mauvaiseClasse);
    const std::string strAbsent = Chemin("absent.sen");

    const std::string strNonTrouve = "Failed to open document. " + strAbsent + " was not found.\n";
    // The rows own their messages as std::string because some are assembled here from paths; a
    // pointer into such a temporary would dangle.
    const struct {
        std::vector<std::string> args;
        std::string szMessage;
    } cas[] = {
        {{"fields", strTronque}, "Unexpected file format.\n"},
        {{"fields", strMauvais, "--units"}, "Unexpected file format.\n"},
        {{"dump", strTronque}, "Unexpected file format.\n"},
        {{"convert", strMauvais, Chemin("out.sen")}, "Unexpected file format.\n"},
        {{"fields", strAbsent}, strNonTrouve},
        {{"dump", m_dossier.string()}, "Failed to open document. Access to " + m_dossier.string() + " was denied.\n"},
        {{"convert", strAbsent, Chemin("out.sen")}, strNonTrouve},
    };
    for (const auto& c : cas) {
        const SResultatProgramme res = Lance(c.args);
        EXPECT_EQ(res.nCode, 1) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(res.strErreurs, c.szMessage) << c.args[1];
        EXPECT_EQ(res.strSortie, "") << c.args[1];
    }
    // Two rows gave out.sen as their output. Its absence shows that a failed load leaves not even
    // an empty file.
    EXPECT_FALSE(fs::exists(Chemin("out.sen")));

    // Output that cannot be written is a failure too.
    const int nStatut = std::system(
        ("'" SENTOLY_CLI "' dump '" + EXEMPLES + "Haute-Route.sen' >/dev/full 2>/dev/null").c_str());
    // Writes to /dev/full fail with a full-disk error, which buffered output may only report when
    // flushed. std::system returns a wait status, from which WEXITSTATUS takes the exit code.
    EXPECT_EQ(WEXITSTATUS(nStatut), 1);
}

TEST_F(Cli, HelpAndUsage)
{
    const SResultatProgramme aide = Lance({"--help"});
    EXPECT_EQ(aide.nCode, 0);
    EXPECT_EQ(aide.strErreurs, "");
    for (const char* sz :
         {"sentoly-cli fields FILE [--units]\n", "sentoly-cli dump FILE\n", "sentoly-cli convert IN OUT\n"})
        EXPECT_NE(aide.strSortie.find(sz), std::string::npos) << sz;

    const std::string strRaid = EXEMPLES + "Haute-Route.sen";
    // The rows cover missing and surplus arguments, an unknown command, and the shortened option
    // --unit, which is not taken for --units. A lone "-" is refused as a file name, both for
    // reading and for writing.
    const std::vector<std::string> mauvais[] = {
        {},
        {"frobnicate"},
        {"fields"},
        {"fields", strRaid, "--unit"},
        {"fields", strRaid, strRaid},
        {"dump"},
        {"dump", strRaid, strRaid},
        {"convert", strRaid},
        {"convert", strRaid, Chemin("a.sen"), Chemin("b.sen")},
        {"--help", "fields"},
        {"fields", "-"},
        {"fields", "-x"},
        {"dump", "-"},
        {"convert", strRaid, "-"},
        {"convert", "-", Chemin("a.sen")},
    };
    for (const auto& args : mauvais) {
        const SResultatProgramme res = Lance(args);
        // Code 2 marks a call that is wrong in itself, apart from code 1 for a correct call whose
        // work failed. The usage then goes to standard error, whereas --help prints it on standard
        // output.
        EXPECT_EQ(res.nCode, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(res.strSortie, "");
        EXPECT_EQ(res.strErreurs.rfind("Usage", 0), 0u) << res.strErreurs;
    }
    EXPECT_FALSE(fs::exists(Chemin("a.sen")));
    EXPECT_FALSE(fs::exists("-"));
}

// The committed example raids are what their descriptions build.
TEST_F(Cli, ExampleRaidsMatchTheirSources)
{
    // The count guards against a loop that finds no description: without it an empty or moved
    // folder would pass.
    size_t nExemples = 0;
    for (const auto& entree : fs::directory_iterator(EXEMPLES)) {
        if (entree.path().extension() != ".json")
            continue;
        ++nExemples;
        // replace_extension changes the path it is called on, so it works on a copy of the entry's
        // path.
        const fs::path sen = fs::path(entree.path()).replace_extension(".sen");
        const SResultatProgramme res =
            LanceProgramme(SENTOLY_EXEMPLES, {entree.path().string(), Chemin("x.sen")}, m_dossier);
        // This must stop the test: x.sen is reused in each round, and after a failed build the
        // comparison would read the file left by the previous example.
        ASSERT_EQ(res.nCode, 0) << res.strErreurs;
        EXPECT_EQ(LitFichierBinaire(Chemin("x.sen")), LitFichierBinaire(sen))
            << sen << " is stale: run resources/examples/rebuild";
    }
    EXPECT_GE(nExemples, 3u);
}
