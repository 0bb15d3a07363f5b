/*
 * Checks the text export: the name of its file, its layout in fixed-width columns, and how it is
 * put on disk. Texte builds the whole text from the document and Ecrit writes that same text to a
 * path, so the layout is tested in memory and the disk tests only compare the file with Texte.
 * Ecrit returns an empty string on success, otherwise a message in which %1 stands for the path. A
 * failed write must leave the previous export as it was, and exporting must not mark the document
 * as modified.
 */
#include "files/EcritureAtomique.h"
#include "files/ExportTexte.h"

#include "model/SentolyDoc.h"

#include "../support/FichiersLimites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Gives one piece more than there are separators, so text ending in one yields an empty last
// piece; the tests use that to see that nothing follows the last line. The separator must not be
// empty, or the loop would not advance.
std::vector<std::string> Decoupe(const std::string& str, const std::string& strSeparateur)
{
    std::vector<std::string> tab;
    size_t nDebut = 0;
    for (size_t n; (n = str.find(strSeparateur, nDebut)) != std::string::npos;
         nDebut = n + strSeparateur.size())
        tab.push_back(str.substr(nDebut, n - nDebut));
    tab.push_back(str.substr(nDebut));
    return tab;
}

// Binary mode keeps each "\r\n" as it is on disk. A file that cannot be opened reads as "".
std::string Lit(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Three places under the preset layout: a long name and a long comment on a
// place that is no stage, a stage at a hut, the end.
void RemplitDeuxLieux(CSentolyDoc& doc)
{
    // The name (25) and the comment (38) are longer than their columns of 20 and 30, so both have
    // to be cut.
    CLieu& a = *doc.AjouteLieuLu();
    a.m_strNom = "Cabane de Moiry par le gl"; // 25
    a.m_nAltitude = 2825;
    a.m_fDistance = 3.5f;
    a.m_strCommentaire = "Crampons obligatoires au-dessus du lac"; // 38
    CLieu& b = *doc.AjouteLieuLu();
    // Split in two because 'f' is a hexadecimal digit: in one literal it would be taken as part of
    // the \xE9 escape.
    b.m_strNom = "R\xE9"
                 "fuge";
    b.m_bEtape = 1;
    b.m_strCouchage = "Refuge";
    b.m_nAltitude = 2450;
    doc.AjouteLieuLu()->m_strNom = "Fin";
}

} // namespace

TEST(ExportTexte, FileNameBesideTheRaid)
{
    // Both kinds of path separator must be known, whatever the platform. Only the last dot is cut,
    // so "Tour.du.lac.sen" keeps its first two, and a name that merely begins with a dot has no
    // extension.
    const std::pair<const char*, const char*> tabCas[] = {
        {"C:\\Raids\\Tour.sen", "C:\\Raids\\Tour.txt"},
        {"/home/u/Raids/Tour.sen", "/home/u/Raids/Tour.txt"},
        {"/home/u/Raids/Tour.du.lac.sen", "/home/u/Raids/Tour.du.lac.txt"},
        // Only a dot of the file's own name cuts.
        {"C:\\Data.old\\raid", "C:\\Data.old\\raid.txt"},
        {"/srv/data.old/raid", "/srv/data.old/raid.txt"},
        {"/srv/.raids/.raid", "/srv/.raids/.raid.txt"},
        {"raid", "raid.txt"},
        {"raid.sen", "raid.txt"},
    };
    for (const auto& [szRaid, szTexte] : tabCas)
        EXPECT_EQ(CExportTexte::NomFichier(szRaid), szTexte) << szRaid;
}

TEST(ExportTexte, TitleLineThenOnePaddedOrCutLinePerPlace)
{
    CSentolyDoc doc;
    RemplitDeuxLieux(doc);
    const std::string strTexte = CExportTexte::Texte(doc);
    const std::vector<std::string> tabLignes = Decoupe(strTexte, "\r\n");
    ASSERT_EQ(tabLignes.size(), 5u); // title, three places, nothing after the last "\r\n"
    EXPECT_EQ(tabLignes.back(), "");
    // The first line feed is the one in the first "\r\n", so the title line holds no bare one.
    EXPECT_EQ(strTexte.find('\n'), strTexte.find("\r\n") + 1);

    // Searching backwards from position 0 tests whether the line starts with this text. Titles are
    // padded like values, and a tab stands between columns but not after the last.
    EXPECT_EQ(tabLignes[0].rfind("LIEU                \tE \tDODO  \tALTI  \t", 0), 0u) << tabLignes[0];
    const std::string strFin = "\tPe\xB0 \tPe%   \tComment.                      ";
    EXPECT_EQ(tabLignes[0].substr(tabLignes[0].size() - strFin.size()), strFin);

    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> tabChamps = Decoupe(tabLignes[static_cast<size_t>(i)], "\t");
        ASSERT_EQ(tabChamps.size(), static_cast<size_t>(doc.GetNbChamps()));
        for (int j = 0; j < doc.GetNbChamps(); ++j) {
            const CChamp& champ = *doc.GetChamp(j);
            EXPECT_EQ(tabChamps[static_cast<size_t>(j)].size(), static_cast<size_t>(champ.m_nLargeur))
                << "line " << i << " column " << champ.m_strTitre;
            if (i > 0) {
                const std::string strValeur = doc.GetChampTexte(champ.m_nCode, i - 1, false);
                EXPECT_EQ(tabChamps[static_cast<size_t>(j)].rfind(
                              strValeur.substr(0, static_cast<size_t>(champ.m_nLargeur)), 0),
                          0u);
            }
        }
    }
    const std::vector<std::string> a = Decoupe(tabLignes[1], "\t"), b = Decoupe(tabLignes[2], "\t");
    EXPECT_EQ(a[0], "Cabane de Moiry par ");
    EXPECT_EQ(a.back(), "Crampons obligatoires au-dessu");
    EXPECT_EQ(a[2], "      "); // not a stage: no lodging shown
    EXPECT_EQ(a[3], "2825  ");
    EXPECT_EQ(b[0], "R\xE9"
                    "fuge              ");
    EXPECT_EQ(b[2], "Refuge");
    EXPECT_EQ(b.back(), std::string(30, ' '));
}

TEST(ExportTexte, EmptyRaidOddColumnsAndTheDocumentUntouched)
{
    CSentolyDoc vide;
    const std::string strTitres = CExportTexte::Texte(vide);
    // With no place there is still the title line, followed by the empty piece after its "\r\n".
    EXPECT_EQ(Decoupe(strTitres, "\r\n").size(), 2u);
    EXPECT_FALSE(vide.IsModified());

    // Widths of any value a file may hold, a title longer than its column,
    // a code the catalogue does not know.
    CSentolyDoc doc;
    // Widths of 0 and -7 give an empty field but keep their tab, so later columns do not shift.
    // The unknown code 99 shows "?", and 1 << 30 is brought down to 1000 instead of padding a line
    // to a gigabyte.
    doc.VideChamps();
    doc.m_tabChamps.AjouteChamp(2, "NOM", 3);
    doc.m_tabChamps.AjouteChamp(3, "ALTI", 0);
    doc.m_tabChamps.AjouteChamp(3, "ALTI", -7);
    doc.m_tabChamps.AjouteChamp(99, "X", 2);
    doc.m_tabChamps.AjouteChamp(3, "A", 1 << 30);
    CLieu& l = *doc.AjouteLieuLu();
    l.m_strNom = "Bivouac";
    l.m_nAltitude = 1000;
    const std::string strTexte = CExportTexte::Texte(doc);
    // 999 spaces complete the one-letter title to 1000; the value "1000" has four characters, so
    // it takes three fewer.
    const std::string strLarge(1000 - 1, ' ');
    EXPECT_EQ(strTexte, "NOM\t\t\tX \tA" + strLarge + "\r\nBiv\t\t\t? \t1000" + strLarge.substr(3) + "\r\n");
}

TEST(ExportTexte, WrittenAtomicallyAndFailuresNameTheCause)
{
    // The process number keeps runs going on at the same time out of each other's folder; a
    // leftover one with the same number is removed first.
    const fs::path dossier = fs::temp_directory_path() / ("sentoly-txt-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier / "Tour.txt.d");
    CSentolyDoc doc;
    RemplitDeuxLieux(doc);

    const fs::path txt = dossier / "Tour.txt";
    // The stream is a temporary, closed at the end of the statement, so the old content is on disk
    // before the export replaces it.
    std::ofstream(txt) << "an older export";
    EXPECT_EQ(CExportTexte::Ecrit(txt.string(), doc), "");
    EXPECT_EQ(Lit(txt), CExportTexte::Texte(doc));
    EXPECT_FALSE(doc.IsModified());

    // The target is a directory, which must be refused and left in place. In the next case the
    // parent folder is missing, and it is not created.
    EXPECT_EQ(CExportTexte::Ecrit((dossier / "Tour.txt.d").string(), doc), "Access to %1 was denied.");
    EXPECT_TRUE(fs::is_directory(dossier / "Tour.txt.d"));
    EXPECT_EQ(CExportTexte::Ecrit((dossier / "absent" / "Tour.txt").string(), doc),
              "%1 contains an invalid path.");

    // Disk full: no file may grow past a few bytes while writing.
    const std::string strAvant = Lit(txt);
    // Changes the text to be exported. Otherwise the old file and a new one would be identical,
    // and the check that the old one survived would prove nothing.
    doc.GetChamp(0)->m_strTitre = "NOM";
    const std::string strErreur =
        AvecFichiersLimites(16, [&] { return CExportTexte::Ecrit(txt.string(), doc); });
    EXPECT_EQ(strErreur, "Disk full while accessing %1.");
    EXPECT_EQ(Lit(txt), strAvant);
    // Nothing but the export and the directory: no temporary left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 2);

    // Through a dangling link the file it names is written and the link kept;
    // the remnant of a killed writer of that file goes, a user's file named
    // like a temporary stays.
    fs::create_symlink("Cible.txt", dossier / "Lien.txt");
    // The remnant needs both the temporary's name and the attribute set below. The test stops if
    // the attribute cannot be set, as on a file system without extended attributes.
    const std::string strReste = NomTemporaire((dossier / "Cible.txt").string(), 4242, 0);
    std::ofstream(strReste) << "partiel";
    ASSERT_EQ(::setxattr(strReste.c_str(), ATTRIBUT_TEMPORAIRE, VALEUR_TEMPORAIRE, sizeof VALEUR_TEMPORAIRE - 1, 0),
              0);
    // Looks like a temporary but carries no attribute, so the export must not delete it.
    std::ofstream(dossier / "Cible.txt.4242.0.tmp") << "le mien";
    EXPECT_EQ(CExportTexte::Ecrit((dossier / "Lien.txt").string(), doc), "");
    EXPECT_TRUE(fs::is_symlink(dossier / "Lien.txt"));
    EXPECT_EQ(Lit(dossier / "Cible.txt"), CExportTexte::Texte(doc));
    EXPECT_FALSE(fs::exists(strReste));
    EXPECT_EQ(Lit(dossier / "Cible.txt.4242.0.tmp"), "le mien");
    fs::remove_all(dossier);
}
