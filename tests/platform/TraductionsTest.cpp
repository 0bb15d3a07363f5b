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
    return QStringLiteral(SENTOLY_SOURCE_DIR "/resources/i18n/") + QLatin1String(szNom);
}

std::string Liste(const QStringList& tab)
{
    return (QStringLiteral("\n  ") + tab.join(QStringLiteral("\n  "))).toStdString();
}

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
    QStringList tabSansAnglais;
    for (const SEntree& e : LitCatalogue(Catalogue("sentoly_en.ts")))
        if (!e.m_bFinie)
            tabSansAnglais.append(Affiche(e));
    EXPECT_TRUE(tabSansAnglais.isEmpty()) << "texts without English:" << Liste(tabSansAnglais);
    QStringList tabSansFrancais;
    for (const SEntree& e : LitCatalogue(Catalogue("sentoly_fr.ts")))
        if (e.m_strContexte == u"Cadre" && !e.m_bFinie)
            tabSansFrancais.append(Affiche(e));
    EXPECT_TRUE(tabSansFrancais.isEmpty()) << "framework texts without French:" << Liste(tabSansFrancais);
}

// The English catalogue holds exactly the texts the sources mark: lupdate
// run over the sources adds nothing and drops nothing.
TEST(Translations, CatalogueMatchesTheSources)
{
    QTemporaryDir rep;
    ASSERT_TRUE(rep.isValid());
    const QString strCopie = rep.filePath(QStringLiteral("sentoly_en.ts"));
    ASSERT_TRUE(QFile::copy(Catalogue("sentoly_en.ts"), strCopie));
    QStringList tabArgs{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                        QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                        QStringLiteral("-I"), QStringLiteral(SENTOLY_SOURCE_DIR "/src")};
    tabArgs += QStringLiteral(SENTOLY_SOURCES_TRADUITES).split(u' ', Qt::SkipEmptyParts);
    tabArgs += {QStringLiteral("-ts"), strCopie};
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SENTOLY_SOURCE_DIR));
    lupdate.start(QStringLiteral(SENTOLY_LUPDATE), tabArgs);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QMap<QString, bool> tabAvant, tabApres;
    for (const SEntree& e : LitCatalogue(Catalogue("sentoly_en.ts")))
        tabAvant.insert(Affiche(e), true);
    for (const SEntree& e : LitCatalogue(strCopie))
        tabApres.insert(Affiche(e), true);
    QStringList tabNouveaux, tabDisparus;
    for (auto it = tabApres.cbegin(); it != tabApres.cend(); ++it)
        if (!tabAvant.contains(it.key()))
            tabNouveaux.append(it.key());
    for (auto it = tabAvant.cbegin(); it != tabAvant.cend(); ++it)
        if (!tabApres.contains(it.key()))
            tabDisparus.append(it.key());
    EXPECT_TRUE(tabNouveaux.isEmpty()) << "texts of the sources missing from the catalogue:" << Liste(tabNouveaux);
    EXPECT_TRUE(tabDisparus.isEmpty()) << "texts of the catalogue gone from the sources:" << Liste(tabDisparus);
}
