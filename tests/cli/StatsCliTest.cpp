// The statistics commands of sentoly-cli: the page lines and their print
// texts to the byte, in UTF-8, and the errors of the other commands.
#include "../model/RaidExemple.h"
#include "LanceurCli.h"

#include "base/Cp1252.h"
#include "files/FichierRaid.h"
#include "model/Statistiques.h"

#include <gtest/gtest.h>

namespace
{
class StatsCli : public CTestDossier
{
};

// What the commands must print for a file, built here through the model.
std::string Attendu(const std::string& strFichier, bool bImpression)
{
    // The expected text comes from the same model calls the command is compared against, so this
    // comparison covers the loading, the line ends and the encoding. The figures themselves are
    // pinned by the literal texts at the end of the page test.
    CSentolyDoc doc;
    EXPECT_TRUE(CFichierRaid::Charge(strFichier, doc).m_bSucces);
    CStatistiques stats;
    std::string str;
    // Print texts are built from the CP1252 lines, where a character is one byte, and the whole is
    // turned into UTF-8 only at the end. Padding counted in bytes therefore still lines up once é
    // takes two.
    for (const std::string& strLigne : stats.Construit(doc))
        str += (bImpression ? CStatistiques::TexteImpression(strLigne) : strLigne) + "\n";
    return Cp1252VersUtf8(str);
}
} // namespace

TEST_F(StatsCli, PageAndPrintTextsToTheByte)
{
    CSentolyDoc doc;
    RemplitRaidCinqLieux(doc);
    std::vector<std::string> tabFichiers = {Chemin("cinq.sen")};
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program is started on it. Binary mode keeps the saved bytes as they are.
    std::ofstream(tabFichiers[0], std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
    for (const char* szExemple : {"Haute-Route.sen", "Tour-du-Mont-Blanc.sen", "Route-des-Cols.sen"})
        tabFichiers.push_back(EXEMPLES + szExemple);

    for (const std::string& strFichier : tabFichiers) {
        const SResultatProgramme page = Lance({"stats", strFichier});
        ASSERT_EQ(page.nCode, 0) << page.strErreurs;
        EXPECT_EQ(page.strErreurs, "");
        EXPECT_EQ(page.strSortie, Attendu(strFichier, false)) << strFichier;
        const SResultatProgramme impression = Lance({"stats-print", strFichier});
        ASSERT_EQ(impression.nCode, 0) << impression.strErreurs;
        EXPECT_EQ(impression.strSortie, Attendu(strFichier, true)) << strFichier;
    }

    const SResultatProgramme page = Lance({"stats", tabFichiers[0]});
    // rfind from position 0 can only match at the very start, so the result is 0 for the right
    // prefix and npos otherwise. The total of 5:00 is the 3:00 and 2:00 of the two stages.
    EXPECT_EQ(
        page.strSortie.rfind("GENERAUX\n\tNb Lieux\t5 Lieux\n\tNb Jour\t2 jours\n\n"
                             "RAID\t\tMoyennes\tEtape 1\tEtape 2\n\tHoraire total\t 5:00\t 3:00\t 2:00\n",
                             0),
        0u);
    // The literal is cut after \xA9 because the following e is a hex digit and would be read as
    // part of the escape.
    EXPECT_NE(page.strSortie.find("\n\tDeni mont\xC3\xA9"
                                  "e\t500 m/jour\n"),
              std::string::npos);
    // The tail is 16 bytes: a tab, 7 letters, a tab, 5 characters of time and two line ends.
    EXPECT_EQ(page.strSortie.substr(page.strSortie.size() - 16), "\tHoraire\t 2:00\n\n");
    const SResultatProgramme impression = Lance({"stats-print", tabFichiers[0]});
    EXPECT_NE(impression.strSortie.find("\nDeni mont\xC3\xA9"
                                        "e           1000m     500m      500m\n"),
              std::string::npos);
    // The first column is 22 characters wide and the next ones 10: "Deni montée" is 11 letters
    // plus 11 spaces, and "1000m" takes 5 more to fill its column.
    EXPECT_NE(impression.strSortie.find("\n                      Moyennes  Etape 1   Etape 2\n"),
              std::string::npos);
}

TEST_F(StatsCli, ErrorsAndWrongCalls)
{
    const std::string strRaid = EXEMPLES + "Haute-Route.sen";
    for (const char* szCommande : {"stats", "stats-print"}) {
        const SResultatProgramme absent = Lance({szCommande, Chemin("absent.sen")});
        EXPECT_EQ(absent.nCode, 1);
        EXPECT_EQ(absent.strErreurs, "Failed to open document. " + Chemin("absent.sen") + " was not found.\n");
        EXPECT_EQ(absent.strSortie, "");
        // A directory exists but cannot be read as a raid, so it is reported as denied, not as
        // missing.
        const SResultatProgramme mauvais = Lance({szCommande, m_dossier.string()});
        EXPECT_EQ(mauvais.nCode, 1);
        EXPECT_EQ(mauvais.strErreurs, "Failed to open document. Access to " + m_dossier.string() + " was denied.\n");
        // No file, two files, and single arguments that start with a dash, a lone "-" included:
        // each is a wrong call with code 2 and the usage on the error output, while a file that
        // fails to open gives code 1.
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{szCommande},
                                                   {szCommande, strRaid, strRaid},
                                                   {szCommande, "--units"},
                                                   {szCommande, "-"},
                                                   {szCommande, "-x"}}) {
            const SResultatProgramme res = Lance(args);
            EXPECT_EQ(res.nCode, 2) << ::testing::PrintToString(args);
            EXPECT_EQ(res.strSortie, "");
            EXPECT_EQ(res.strErreurs, std::string("Usage: sentoly-cli ") + szCommande + " FILE\n");
        }
    }
    const SResultatProgramme aide = Lance({"--help"});
    // Both lines are searched as one text, so their order and adjacency count too.
    EXPECT_NE(aide.strSortie.find("  sentoly-cli stats FILE\n  sentoly-cli stats-print FILE\n"),
              std::string::npos);
}
