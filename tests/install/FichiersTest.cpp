/*
 * Checks the installer's file helpers: Decoupe and CorrespondMotif against tables of strings, the
 * others on real files in a temporary CArbre. A test builds its paths with the tree's / operator,
 * calls one helper, then compares both the returned value and the tree left behind. Liste gives
 * that tree as a set of relative names in which a directory ends with a slash, so an unexpected
 * entry fails as surely as a missing one. GoogleTest builds a new fixture for each test, so the
 * DirectoryCopy tests do not see each other's copies.
 */
#include "ArbreTemporaire.h"

#include "install/Fichiers.h"

#include <QLabel>
#include <QProgressBar>

using Ensemble = std::set<std::string>;

// The number of parts is the number of separators plus one, empty parts included: "a//b/" has 3
// slashes and gives "a", "", "b", "".
TEST(Decoupe, PartsAndSeparatorCount)
{
    struct SCas {
        std::string m_strTexte;
        std::vector<std::string> m_tabParties;
        int m_nSeparateurs;
    };
    const SCas tabCas[] = {
        {"/home/ana/Sentoly", {"", "home", "ana", "Sentoly"}, 3},
        {"Outils/Rando/Sentoly", {"Outils", "Rando", "Sentoly"}, 2},
        {"sans", {"sans"}, 0},
        {"", {""}, 0},
        {"a//b/", {"a", "", "b", ""}, 3},
    };
    for (const SCas& cas : tabCas) {
        // The vector starts filled, so a Decoupe that appended instead of replacing would leave
        // one part too many.
        std::vector<std::string> tab = {"reste d'avant"};
        EXPECT_EQ(Decoupe(tab, cas.m_strTexte, '/'), cas.m_nSeparateurs) << cas.m_strTexte;
        EXPECT_EQ(tab, cas.m_tabParties) << cas.m_strTexte;
    }
}

TEST(CorrespondMotif, Wildcards)
{
    struct SCas {
        const char* m_szNom;
        const char* m_szMotif;
        bool m_bAttendu;
    };
    // "*.*" matches "README", so it does not demand a dot, while "*.sen" does and respects case.
    // "abcb" against "*b" needs the star to go on past the first b, since the match must reach the
    // end of the name.
    const SCas tabCas[] = {
        {"Haute-Route.sen", "*.sen", true},
        {"a.b.sen", "*.sen", true},
        {".sen", "*.sen", true},
        {"sen", "*.sen", false},
        {"x.SEN", "*.sen", false},
        {"x.sen.bak", "*.sen", false},
        {"README", "*.*", true},
        {".", "*.*", true},
        {"..", "*.sen", false},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abc", "a?", false},
        {"abcb", "*b", true},
        {"abc", "a*d", false},
        {"", "*", true},
        {"Sentoly", "Sentoly", true},
        {"Sentoly", "sentoly", false},
    };
    for (const SCas& cas : tabCas)
        EXPECT_EQ(CorrespondMotif(cas.m_szNom, cas.m_szMotif), cas.m_bAttendu)
            << cas.m_szNom << " ~ " << cas.m_szMotif;
}

TEST(Cherche, MatchingEntriesSortedWithDotEntries)
{
    CArbre arbre;
    arbre.Fichier("b.sen");
    arbre.Fichier("a.sen");
    arbre.Fichier("c.txt");
    // A directory whose name fits the pattern is returned like a file, told apart by
    // m_bRepertoire.
    arbre.Repertoire("d.sen");
    std::vector<std::string> tabNoms;
    for (const SElementTrouve& e : Cherche(arbre.Racine(), "*.sen")) {
        tabNoms.push_back(e.m_strNom);
        EXPECT_EQ(e.m_strChemin, arbre / e.m_strNom);
        EXPECT_EQ(e.m_bRepertoire, e.m_strNom == "d.sen");
    }
    // Compared as a vector, so order counts: b.sen was created before a.sen and must still come
    // second.
    EXPECT_EQ(tabNoms, (std::vector<std::string>{"a.sen", "b.sen", "d.sen"}));
    EXPECT_EQ(Cherche(arbre.Racine(), "*.*").size(), 6u); // ".", ".." and the four entries
    EXPECT_TRUE(Cherche(arbre / "absent", "*.*").empty());
}

TEST(CreeChemin, ExistingMissingLevelsAndBlocked)
{
    CArbre arbre;
    arbre.Repertoire("A");
    EXPECT_TRUE(CreeChemin(arbre / "A"));
    EXPECT_EQ(Liste(arbre.Racine()), (Ensemble{"A/"}));

    // Only A exists: B, then C, are created.
    EXPECT_TRUE(CreeChemin(arbre / "A/B/C"));
    EXPECT_EQ(Liste(arbre.Racine()), (Ensemble{"A/", "A/B/", "A/B/C/"}));
    // The empty levels made by the doubled and the trailing slash are skipped, leaving A/D.
    EXPECT_TRUE(CreeChemin(arbre / "A//D/"));
    EXPECT_TRUE(EstRepertoire(arbre / "A/D"));

    // A file in the way stops the walk.
    arbre.Fichier("F");
    EXPECT_FALSE(CreeChemin(arbre / "F/G/H"));
    // The failed walk must not have replaced the file F by a directory.
    EXPECT_FALSE(EstRepertoire(arbre / "F"));
    EXPECT_FALSE(CreeChemin(""));
    EXPECT_FALSE(CreeRepertoire(arbre / "A")); // already there: nothing created
}

TEST(CopieFichier, ReplacesKeepsOnFailureAndCopiesOntoItself)
{
    CArbre arbre;
    const std::string strSource = arbre.Fichier("source", "nouveau");
    const std::string strCible = arbre.Fichier("cible", "ancien");
    // The execute bit on the source lets the check below see that permissions travel with the
    // content.
    fs::permissions(strSource, fs::perms::owner_all);
    EXPECT_TRUE(CopieFichier(strSource, strCible));
    EXPECT_EQ(Contenu(strCible), "nouveau");
    EXPECT_EQ(fs::status(strCible).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

    // A missing source has to be noticed before the target is emptied, or the earlier content
    // would be lost.
    EXPECT_FALSE(CopieFichier(arbre / "absent", strCible));
    EXPECT_EQ(Contenu(strCible), "nouveau");
    EXPECT_FALSE(CopieFichier(strSource, arbre / "pas/de/repertoire"));

    // Opening the target for writing first would truncate the very file about to be read.
    EXPECT_TRUE(CopieFichier(strSource, strSource));
    EXPECT_EQ(Contenu(strSource), "nouveau");
    // The exact listing also rules out a working file left behind by the copies above.
    EXPECT_EQ(Liste(arbre.Racine()), (Ensemble{"source", "cible"}));
}

class DirectoryCopy : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_src.Fichier("a.sen");
        m_src.Fichier("b.sen");
        m_src.Fichier("notes.txt");
        // Fichier makes the missing parent directories, and without a second argument the content
        // is the relative path itself.
        m_src.Fichier("sous.sen/dedans.txt");
        m_src.Fichier("sous.sen/profond/x.dat");
        m_src.Fichier("autre/y.sen");
        // Counting up from 0 under a maximum of 100, the bar's final value can be read as a number
        // of files.
        m_barre.setRange(0, 100);
        m_barre.setValue(0);
    }
    CArbre m_src, m_dst;
    QLabel m_texte;
    QProgressBar m_barre;
};

TEST_F(DirectoryCopy, PatternCopiesTopLevelFilesAndMatchingDirectoriesWhole)
{
    EXPECT_TRUE(CopieRepertoire(m_src.Racine(), m_dst / "Exemples", "*.sen", true, &m_texte, &m_barre));
    // The pattern sorts the top level alone: sous.sen matches and comes with contents that do not,
    // while autre is left out although it holds y.sen.
    EXPECT_EQ(Liste(m_dst / "Exemples"), (Ensemble{"a.sen", "b.sen", "sous.sen/", "sous.sen/dedans.txt",
                                                   "sous.sen/profond/", "sous.sen/profond/x.dat"}));
    EXPECT_EQ(Contenu(m_dst / "Exemples/sous.sen/profond/x.dat"), "sous.sen/profond/x.dat");
    // a.sen, b.sen, dedans.txt and x.dat make 4; directories are not counted.
    EXPECT_EQ(m_barre.value(), 4);
    // Again over the copy: files are replaced.
    EXPECT_TRUE(CopieRepertoire(m_src.Racine(), m_dst / "Exemples", "", true, nullptr, nullptr));
    EXPECT_TRUE(fs::exists(m_dst / "Exemples/autre/y.sen"));
}

TEST_F(DirectoryCopy, WithoutCopyMakesDirectoriesAndCountsFiles)
{
    EXPECT_TRUE(CopieRepertoire(m_src.Racine(), m_dst / "vide", "*.*", false, &m_texte, &m_barre));
    // With the copy flag false the directories are made but stay without files, and the bar still
    // counts the 6 source files.
    EXPECT_EQ(Liste(m_dst / "vide"), (Ensemble{"autre/", "sous.sen/", "sous.sen/profond/"}));
    EXPECT_EQ(m_barre.value(), 6);
    EXPECT_FALSE(m_texte.text().isEmpty());
}

TEST_F(DirectoryCopy, FailureUndoesWhatTheCopyDid)
{
    // A link to nothing cannot be copied.
    fs::create_symlink(m_src / "disparu", m_src / "z.sen");
    // z.sen sorts after the other matches, so a copy made in name order already has work to undo
    // when it fails.
    EXPECT_FALSE(CopieRepertoire(m_src.Racine(), m_dst / "Exemples", "*.sen", true, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(m_dst / "Exemples"));

    // A destination that was there keeps what the user had in it.
    m_dst.Fichier("Exemples/Mon-raid.sen", "le mien");
    m_dst.Fichier("Exemples/a.sen", "ancien");
    EXPECT_FALSE(CopieRepertoire(m_src.Racine(), m_dst / "Exemples", "*.sen", true, nullptr, nullptr));
    // The undo has to tell added entries from those already present: b.sen and sous.sen go, a.sen
    // stays.
    EXPECT_EQ(Liste(m_dst / "Exemples"), (Ensemble{"Mon-raid.sen", "a.sen"}));
    EXPECT_EQ(Contenu(m_dst / "Exemples/Mon-raid.sen"), "le mien");

    EXPECT_FALSE(CopieRepertoire(m_src.Racine(), m_dst / "manque/Exemples", "*.sen", true, nullptr, nullptr));
}

TEST(DetruitRepertoire, ReadOnlyEntriesAreDeleted)
{
    CArbre arbre;
    const std::string strLectureSeule = arbre.Fichier("T/ro/fichier");
    arbre.Fichier("T/x");
    fs::permissions(strLectureSeule, fs::perms::owner_read);
    // On POSIX, removing an entry needs write permission on its directory, so T/ro must get that
    // back before fichier can go.
    fs::permissions(arbre / "T/ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(DetruitRepertoire(arbre / "T", true));
    EXPECT_FALSE(fs::exists(arbre / "T"));
}

TEST(DetruitRepertoire, WithoutFilesEmptiesSubdirectoriesOnly)
{
    CArbre arbre;
    arbre.Fichier("T/haut");
    arbre.Fichier("T/sous/bas");
    // False spares the files directly in T, which keeps T itself from being removed, hence the
    // false result; sous goes with its file.
    EXPECT_FALSE(DetruitRepertoire(arbre / "T", false));
    EXPECT_EQ(Liste(arbre / "T"), (Ensemble{"haut"}));
}

TEST(DetruitRepertoire, MissingPathsAndLinks)
{
    CArbre arbre;
    // A path with nothing to delete counts as success, and so does a plain file, which is left
    // alone.
    EXPECT_TRUE(DetruitRepertoire(arbre / "absent", true));
    const std::string strFichier = arbre.Fichier("fichier");
    EXPECT_TRUE(DetruitRepertoire(strFichier, true));
    EXPECT_TRUE(fs::exists(strFichier));

    // A link inside the tree goes, what it points to stays; a link given as
    // the tree itself is not followed.
    arbre.Fichier("ailleurs/precieux");
    arbre.Repertoire("T");
    fs::create_directory_symlink(arbre / "ailleurs", arbre / "T/lien");
    fs::create_directory_symlink(arbre / "ailleurs", arbre / "lien");
    EXPECT_TRUE(DetruitRepertoire(arbre / "lien", true));
    EXPECT_TRUE(DetruitRepertoire(arbre / "T", true));
    // "lien" survives as the argument that was not followed, T went with its own link, and
    // precieux is intact behind both.
    EXPECT_EQ(Liste(arbre.Racine()), (Ensemble{"ailleurs/", "ailleurs/precieux", "fichier", "lien"}));
}
