// The translation catalogues against the sources. When a check fails, run
// `cmake --build build --target traductions` and fill each new entry's
// <translation> line in resources/i18n/sentoly_en.ts (sentoly_fr.ts for the
// framework's English texts).
#include "../support/CatalogueTs.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString Catalogue(const char* szNom)
{
    // The directory macro is a string literal glued to the path at compile time, so the catalogue
    // is found whatever the working directory.
    return QStringLiteral(SENTOLY_SOURCE_DIR "/resources/i18n/") + QLatin1String(szNom);
}

std::string Liste(const QStringList& tab)
{
    return (QStringLiteral("\n  ") + tab.join(QStringLiteral("\n  "))).toStdString();
}

// Gives context and source text on one line, with newlines shown as \n. CataloguesMatchTheSources
// also uses this string as its comparison key, so entries equal in both fields count as one.
QString Affiche(const SEntree& e)
{
    return e.m_strContexte + QStringLiteral(": \"") + QString(e.m_strSource).replace(u'\n', QStringLiteral("\\n")) +
           u'"';
}

} // namespace

// Every visible text has its English; the framework's English texts have
// their French.
TEST(Translations, EveryEntryIsTranslated)
{
    // Missing entries are gathered before the check so that one run lists them all.
    QStringList tabSansAnglais;
    for (const SEntree& e : LitCatalogue(Catalogue("sentoly_en.ts")))
        if (!e.m_bFinie)
            tabSansAnglais.append(Affiche(e));
    EXPECT_TRUE(tabSansAnglais.isEmpty()) << "texts without English:" << Liste(tabSansAnglais);
    QStringList tabSansFrancais;
    // Only the "Cadre" context must be finished here; an unfinished entry of another context
    // passes.
    for (const SEntree& e : LitCatalogue(Catalogue("sentoly_fr.ts")))
        if (e.m_strContexte == u"Cadre" && !e.m_bFinie)
            tabSansFrancais.append(Affiche(e));
    EXPECT_TRUE(tabSansFrancais.isEmpty()) << "framework texts without French:" << Liste(tabSansFrancais);
}

// Each catalogue holds exactly the texts the sources mark: lupdate run over
// the sources, as the `traductions` target runs it, adds nothing and drops
// nothing.
TEST(Translations, CataloguesMatchTheSources)
{
    const struct {
        const char* szCatalogue;
        const char* szSources;
        QStringList tabOptions;
    } tabCas[] = {
        {"sentoly_en.ts", SENTOLY_SOURCES_TRADUITES, {QStringLiteral("-extensions"), QStringLiteral("cpp,h")}},
        {"sentoly_fr.ts", SENTOLY_SOURCES_CADRE, {}},
    };
    for (const auto& cas : tabCas) {
        // lupdate rewrites the file it is given, so it works on a temporary copy and the catalogue
        // in the source tree stays as it was.
        QTemporaryDir rep;
        ASSERT_TRUE(rep.isValid());
        const QString strCopie = rep.filePath(QLatin1String(cas.szCatalogue));
        ASSERT_TRUE(QFile::copy(Catalogue(cas.szCatalogue), strCopie));
        // Without -no-obsolete, lupdate would keep vanished texts in the copy, marked as obsolete,
        // instead of dropping them.
        QStringList tabArgs{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-no-obsolete"), QStringLiteral("-I"),
                            QStringLiteral(SENTOLY_SOURCE_DIR "/src")};
        tabArgs += cas.tabOptions;
        // The sources come as one string separated by spaces, so no path in it may contain a
        // space.
        tabArgs += QString::fromUtf8(cas.szSources).split(u' ', Qt::SkipEmptyParts);
        tabArgs += {QStringLiteral("-ts"), strCopie};
        QProcess lupdate;
        // Relative source paths are resolved from here.
        lupdate.setWorkingDirectory(QStringLiteral(SENTOLY_SOURCE_DIR));
        lupdate.start(QStringLiteral(SENTOLY_LUPDATE), tabArgs);
        // False after two minutes, and also when lupdate could not be started.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        // The maps serve as sorted sets: only the keys are read, and their order makes the failure
        // lists stable.
        QMap<QString, bool> tabAvant, tabApres;
        for (const SEntree& e : LitCatalogue(Catalogue(cas.szCatalogue)))
            tabAvant.insert(Affiche(e), true);
        for (const SEntree& e : LitCatalogue(strCopie))
            tabApres.insert(Affiche(e), true);
        QStringList tabNouveaux, tabDisparus;
        // The two loops compare in both directions. A source text changed from "A" to "B" shows up
        // twice: "B" as new here, "A" as gone below.
        for (auto it = tabApres.cbegin(); it != tabApres.cend(); ++it)
            if (!tabAvant.contains(it.key()))
                tabNouveaux.append(it.key());
        for (auto it = tabAvant.cbegin(); it != tabAvant.cend(); ++it)
            if (!tabApres.contains(it.key()))
                tabDisparus.append(it.key());
        EXPECT_TRUE(tabNouveaux.isEmpty())
            << cas.szCatalogue << ": texts of the sources missing from the catalogue:" << Liste(tabNouveaux);
        EXPECT_TRUE(tabDisparus.isEmpty())
            << cas.szCatalogue << ": texts of the catalogue gone from the sources:" << Liste(tabDisparus);
    }
}
