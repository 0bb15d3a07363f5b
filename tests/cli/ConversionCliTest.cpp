// The conversion commands of sentoly-cli (export-txt, import-dos), run as a
// user runs them.
#include "../files/FabriqueDos.h"
#include "LanceurCli.h"

#include "files/ExportTexte.h"
#include "files/FichierRaid.h"
#include "files/ImportDos.h"
#include "model/SentolyDoc.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{

class ConversionCli : public CTestDossier
{
  protected:
    // One output path in the test's folder, used again and again within a test. A step that needs
    // it absent depends on the earlier steps having left nothing there.
    std::string Sortie() const { return Chemin("out"); }
};

} // namespace

TEST_F(ConversionCli, ExportTxtOfEveryExample)
{
    // Counted so that a folder without raids fails at the end instead of passing with no
    // comparison made.
    size_t nExemples = 0;
    for (const auto& entree : fs::directory_iterator(EXEMPLES)) {
        if (entree.path().extension() != ".sen")
            continue;
        ++nExemples;
        SCOPED_TRACE(entree.path().string());
        const SResultatProgramme res = Lance({"export-txt", entree.path().string(), "-o", Sortie()});
        ASSERT_EQ(res.nCode, 0) << res.strErreurs;
        EXPECT_EQ(res.strSortie, "");
        EXPECT_EQ(res.strErreurs, "");
        CSentolyDoc doc;
        ASSERT_TRUE(CFichierRaid::Charge(entree.path().string(), doc).m_bSucces);
        // The output of the previous example is still there when the next is written. If a longer
        // old text were not cut off, its tail would break this equality.
        EXPECT_EQ(LitFichierBinaire(Sortie()), CExportTexte::Texte(doc));
    }
    EXPECT_GE(nExemples, 3u);

    // The cycling tour under its own layout, Windows-1252 bytes as in the raid.
    ASSERT_EQ(Lance({"export-txt", EXEMPLES + "Route-des-Cols.sen", "-o", Sortie()}).nCode, 0);
    // Unlike the loop, which takes its expected text from CExportTexte, the excerpts below are
    // literal, so they also catch an error in that class.
    const std::string strTexte = LitFichierBinaire(Sortie());
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text. Headings and cells are padded to the same width: "LIEU" and "Grenoble" both
    // fill 20 characters, and an empty cell keeps its blanks.
    EXPECT_EQ(
        strTexte.rfind("LIEU                \tALTI  \tDENI   \tD+Dep   \tDIST  \tDiDep  \tVDi/h  \t"
                       "VDi/jo \tVDi/Dep\tH+/j   \tH+/Dep \tH-/j   \tH-/Dep \tHp/j   \tHp/Dep \tPe%   \t"
                       "Comment.                      \r\n"
                       "Grenoble            \t214   \t66     \t        \t22.0  \t",
                       0),
        0u);
    // The line break at each end of the excerpt makes it one complete row, so a missing or added
    // column would be noticed.
    EXPECT_NE(strTexte.find("\r\nLe Bourg-d'Oisans   \t720   \t761    \t506     \t38.0  \t53.0   \t20.7   \t"
                            "21.2   \t21.2   \t 2:30  \t 2:30  \t0:00   \t0:00   \t 1:00  \t 1:00  \t2.0   \t"
                            "D\xE9jeuner                      \r\n"),
              std::string::npos);
}

TEST_F(ConversionCli, ExportTxtFailuresWriteNothing)
{
    const std::string strRaid = EXEMPLES + "Haute-Route.sen";
    // The load failure carries the words "Failed to open document.", whereas the two write
    // failures after it give only the path and the reason.
    const SResultatProgramme absent = Lance({"export-txt", Chemin("absent.sen"), "-o", Sortie()});
    EXPECT_EQ(absent.nCode, 1);
    EXPECT_EQ(absent.strErreurs, "Failed to open document. " + Chemin("absent.sen") + " was not found.\n");

    // The folder "absent" is never created, so it is the way to the file that fails, not its last
    // name.
    const std::string strMauvais = Chemin("absent") + "/raid.txt";
    const SResultatProgramme chemin = Lance({"export-txt", strRaid, "-o", strMauvais});
    EXPECT_EQ(chemin.nCode, 1);
    EXPECT_EQ(chemin.strErreurs, strMauvais + " contains an invalid path.\n");

    fs::create_directory(Sortie());
    const SResultatProgramme dossier = Lance({"export-txt", strRaid, "-o", Sortie()});
    EXPECT_EQ(dossier.nCode, 1);
    EXPECT_EQ(dossier.strErreurs, "Access to " + Sortie() + " was denied.\n");
    EXPECT_TRUE(fs::is_directory(Sortie()));
    // The directory must go before the calls below, whose final check wants nothing at this path.
    // fs::remove takes only an empty directory and throws otherwise, so it also shows that the
    // failed export put nothing inside.
    fs::remove(Sortie());

    // The first row names its type because the element type of the whole list is deduced from it;
    // the bare braces that follow give none.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"export-txt", strRaid},
                                                 {"export-txt", "-o", Sortie()},
                                                 {"export-txt", strRaid, strRaid, "-o", Sortie()},
                                                 {"import-dos", strRaid, "-o"},
                                                 {"import-dos", strRaid, "--x", "1", "-o", Sortie()},
                                                 // A value that reads as an option, and "-" as a file.
                                                 {"export-txt", strRaid, "-o", "--start"},
                                                 {"export-txt", "-", "-o", Sortie()},
                                                 {"import-dos", strRaid, "-o", "-"},
                                                 {"import-dos", "-", "-o", Sortie()}}) {
        const SResultatProgramme res = Lance(args);
        EXPECT_EQ(res.nCode, 2) << ::testing::PrintToString(args);
        // The usage shown must be that of the command called, hence args[0] in the expected start:
        // a bad import-dos call may not answer with the usage of export-txt.
        EXPECT_EQ(res.strErreurs.rfind("Usage: sentoly-cli " + args[0] + " ", 0), 0u) << res.strErreurs;
    }
    EXPECT_FALSE(fs::exists(Sortie()));
    // A file of this name would mean that the option-like word after -o had been accepted as the
    // output path.
    EXPECT_FALSE(fs::exists("--start"));
    EXPECT_FALSE(fs::exists("-"));

    const SResultatProgramme aide = Lance({"--help"});
    EXPECT_NE(aide.strSortie.find("sentoly-cli export-txt FILE -o OUT\n"), std::string::npos);
    EXPECT_NE(aide.strSortie.find("sentoly-cli import-dos DOSFILE -o OUT\n"), std::string::npos);
}

TEST_F(ConversionCli, ImportDosSavesANewRaidAsVersionThree)
{
    const std::string strDos = FichierDos(4, 2, DeuxEnregistrements());
    const SResultatProgramme res = Lance({"import-dos", Ecrit("RAID.V4", strDos), "-o", Sortie()});
    ASSERT_EQ(res.nCode, 0) << res.strErreurs;
    EXPECT_EQ(res.strSortie + res.strErreurs, "");

    // The bytes of a fresh raid with the import, saved with the recording
    // start the program gave it.
    CSentolyDoc lu;
    ASSERT_TRUE(CFichierRaid::Charge(Sortie(), lu).m_bSucces);
    CSentolyDoc attendu;
    CImportDos::ImporteMemoire(reinterpret_cast<const unsigned char*>(strDos.data()), strDos.size(), attendu);
    // The start time comes from the clock at the moment of the import, so it is copied from the
    // saved raid before comparing; otherwise the bytes would differ between two runs.
    attendu.m_tDebut = lu.m_tDebut;
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(attendu);
    EXPECT_EQ(LitFichierBinaire(Sortie()), std::string(octets.begin(), octets.end()));
    EXPECT_EQ(LitFichierBinaire(Sortie()).substr(0, 4), std::string("\xFF\xFF\x03\x00", 4));
    ASSERT_EQ(lu.GetNbLieux(), 2);
    EXPECT_EQ(lu.GetLieu(0)->m_nAltitude, 2450);
    EXPECT_EQ(lu.GetLieu(1)->m_bEtape, 1);
    // The start must be close to now. The 60 seconds leave room for a slow machine while still
    // rejecting a zero or unset time.
    EXPECT_LE(std::abs(CTime::GetCurrentTime().GetTime() - lu.m_tDebut.GetTime()), 60);

    // A cut file keeps its complete records.
    ASSERT_EQ(Lance({"import-dos", Ecrit("cut", strDos.substr(0, 23 + 78 + 40)), "-o", Sortie()}).nCode, 0);
    // The cut falls at 23 + 78 + 40 = 141 bytes: the header, one full record of 78 and 40 bytes of
    // the second. The incomplete one is dropped without an error, and one place remains.
    CSentolyDoc coupe;
    ASSERT_TRUE(CFichierRaid::Charge(Sortie(), coupe).m_bSucces);
    EXPECT_EQ(coupe.GetNbLieux(), 1);
}

TEST_F(ConversionCli, ImportDosFailuresPrintTheBoxTextAndWriteNothing)
{
    // The accents are given as UTF-8 bytes, and the message must repeat the path unchanged beside
    // its own accented words.
    const std::string strAbsent = Chemin("R\xC3\xA9sum\xC3\xA9.dat");
    // The literals are split after \xA9 because the next letter, e, is a hexadecimal digit and
    // would be read as part of the escape. A missing file and a directory share one message. A
    // header cut at 12 bytes still reports the version it read, 3, while a single byte is too
    // short for that and gives the general failure.
    const std::pair<std::string, std::string> tabCas[] = {
        {strAbsent, "Pb d'ouverture du fichier\n" + strAbsent +
                        "\n\nOp\xC3\xA9ration annul\xC3\xA9"
                        "e.\n"},
        {m_dossier.string(), "Pb d'ouverture du fichier\n" + m_dossier.string() +
                                 "\n\nOp\xC3\xA9ration annul\xC3\xA9"
                                 "e.\n"},
        {Ecrit("v5", FichierDos(5, 2, DeuxEnregistrements())), "Version incompatible (5).\n"},
        {Ecrit("cut-header", FichierDos(3, 2, {}).substr(0, 12)), "Version incompatible (3).\n"},
        {Ecrit("one-byte", "\x03"), "Command failed.\n"},
    };
    for (const auto& [strFichier, strMessage] : tabCas) {
        const SResultatProgramme res = Lance({"import-dos", strFichier, "-o", Sortie()});
        EXPECT_EQ(res.nCode, 1) << strFichier;
        EXPECT_EQ(res.strErreurs, strMessage);
        EXPECT_EQ(res.strSortie, "");
        EXPECT_FALSE(fs::exists(Sortie()));
    }
}
