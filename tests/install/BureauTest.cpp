/*
 * Tests the desktop integration written by InstalleBureau and taken away by DesinstalleBureau,
 * along with the quoting done by ArgumentExec. The Bureau fixture points XDG_DATA_HOME at a
 * temporary tree, so the user's own entries are not touched. Each fixture test installs,
 * uninstalls and then checks what remains, with extra checks when the desktop tools are present.
 */
#include "ArbreTemporaire.h"

#include "install/Bureau.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>

TEST(ArgumentExec, QuotedAndEscaped)
{
    // Quotes are added even when nothing needs escaping. In the second case one $ becomes two
    // backslashes and $, while one backslash becomes four.
    EXPECT_EQ(ArgumentExec(QStringLiteral("/opt/Sentoly/Sentoly")),
              QStringLiteral("\"/opt/Sentoly/Sentoly\""));
    // In the argument: \$ \" \` \\ and %%; then every \ of the value doubled.
    EXPECT_EQ(ArgumentExec(QStringLiteral("/a b/$x\"y`z\\w%")),
              QStringLiteral("\"/a b/\\\\$x\\\\\"y\\\\`z\\\\\\\\w%%\""));
}

class Bureau : public ::testing::Test
{
  protected:
    CArbre m_donnees, m_installation;
    // Declared after m_donnees because its initialiser reads that directory's path; members are
    // built in declaration order.
    CVariable m_variable{"XDG_DATA_HOME", m_donnees.Racine()};
};

TEST_F(Bureau, EntryIconAndTypeWrittenThenRemoved)
{
    // The space and the $ make the quoted Exec value differ from the Icon value, which holds the
    // plain path.
    const QString strRepertoire = QString::fromStdString(m_installation / "Mes programmes/Sentoly $1");
    fs::create_directories(strRepertoire.toStdString());
    // A foreign entry keeps the applications directory from being empty, so it must survive the
    // uninstallation.
    m_donnees.Fichier("applications/autre.desktop");
    EXPECT_TRUE(InstalleBureau(strRepertoire));

    const std::string strEntree = Contenu(CheminEntreeBureau().toStdString());
    // The leading newline ties the match to a key at the start of a line.
    EXPECT_NE(
        strEntree.find("\nExec=" + ArgumentExec(strRepertoire + QStringLiteral("/Sentoly")).toStdString() +
                       " %f\n"),
        std::string::npos);
    EXPECT_NE(strEntree.find("\nIcon=" + strRepertoire.toStdString() + "/Sentoly.png\n"), std::string::npos);
    EXPECT_NE(strEntree.find("\nMimeType=application/x-sentoly;\n"), std::string::npos);
    EXPECT_NE(strEntree.find("\nName=Sentoly\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(strRepertoire.toStdString() + "/Sentoly.png"));
    EXPECT_TRUE(fs::exists(CheminTypeMime().toStdString()));
    const QString strValidation = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!strValidation.isEmpty()) {
        QProcess validation;
        validation.start(strValidation, {CheminEntreeBureau()});
        ASSERT_TRUE(validation.waitForFinished(30000));
        EXPECT_EQ(validation.exitCode(), 0) << validation.readAllStandardOutput().toStdString();
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        // Lines of globs2 begin with a weight, as in 50:type:pattern, so the search starts at the
        // type.
        EXPECT_NE(Contenu(m_donnees / "mime/globs2").find("application/x-sentoly:*.sen"), std::string::npos);
    }

    // Another installation's uninstallation leaves the entry alone.
    DesinstalleBureau(QString::fromStdString(m_installation / "ailleurs"));
    EXPECT_TRUE(fs::exists(CheminEntreeBureau().toStdString()));
    DesinstalleBureau(strRepertoire);
    // Comparing the whole listing also proves that no mime directory or generated database is left
    // behind.
    EXPECT_EQ(Liste(m_donnees.Racine()),
              (std::set<std::string>{"applications/", "applications/autre.desktop"}));
}

TEST_F(Bureau, OtherFileTypesOfTheUserAreKept)
{
    // A valid type definition, so that the rebuilt database still has a pattern to hold once the
    // Sentoly one is gone.
    const std::string strAutre = m_donnees.Fichier("mime/packages/autre.xml", R"(<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-autre"><glob pattern="*.autre"/></mime-type>
</mime-info>
)");
    const QString strRepertoire = QString::fromStdString(m_installation.Racine());
    InstalleBureau(strRepertoire);
    DesinstalleBureau(strRepertoire);
    EXPECT_TRUE(fs::exists(strAutre));
    EXPECT_FALSE(fs::exists(CheminTypeMime().toStdString()));
    // No other entry was there this time, so the emptied directory must go as well.
    EXPECT_FALSE(fs::exists(m_donnees / "applications"));
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        const std::string strGlobs = Contenu(m_donnees / "mime/globs2");
        EXPECT_NE(strGlobs.find("*.autre"), std::string::npos);
        EXPECT_EQ(strGlobs.find("*.sen"), std::string::npos);
    }
}
