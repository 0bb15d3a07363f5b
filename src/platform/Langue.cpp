/*
 * Chooses the interface language from environment variables and installs the matching translation
 * catalogues. The installed translators and the current language are static state: InstalleLangue
 * drops the old translators, records the language, sets the default locale, then loads the new
 * catalogues. The language is recorded before loading, so LangueCourante gives the one asked for
 * even when a catalogue fails to load.
 */
#include "Langue.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

namespace
{

ELangue s_langue = ELangue::Francais;
QTranslator* s_pQt = nullptr;
QTranslator* s_pProgramme = nullptr;

bool Renseignee(const char* sz)
{
    return sz && *sz;
}

void Retire(QTranslator*& pTraducteur)
{
    if (!pTraducteur)
        return;
    QCoreApplication::removeTranslator(pTraducteur);
    delete pTraducteur;
    pTraducteur = nullptr;
}

bool Installe(QTranslator*& pTraducteur, const QString& strNom, const QString& strRepertoire)
{
    auto* p = new QTranslator;
    // The pointer is set only after a successful load; on failure it stays null, as Retire left
    // it, and the next Retire has nothing to undo.
    if (!p->load(strNom, strRepertoire)) {
        delete p;
        return false;
    }
    QCoreApplication::installTranslator(p);
    pTraducteur = p;
    return true;
}

} // namespace

ELangue LangueDesVariables(const char* szLanguage, const char* szLcAll, const char* szLcMessages,
                           const char* szLang)
{
    for (const char* sz : {szLanguage, szLcAll, szLcMessages, szLang}) {
        if (!Renseignee(sz))
            continue;
        // "en_GB.UTF-8", "en:fr", "en@quot": the language is the leading letters.
        const QString str = QString::fromLocal8Bit(sz).section(QLatin1Char(':'), 0, 0);
        // "fr_FR:en" is cut to "fr_FR", then to "fr": French, although English comes next in the
        // list. "C" gives French too.
        const QString strLangue = str.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section(
            QLatin1Char('@'), 0, 0);
        return strLangue.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ? ELangue::Anglais
                                                                                 : ELangue::Francais;
    }
    return ELangue::Francais;
}

ELangue LangueEnvironnement()
{
    return LangueDesVariables(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

bool InstalleLangue(ELangue langue)
{
    // Both are removed even for English, which loads no Qt catalogue: a French one left installed
    // would keep Qt's own buttons in French.
    Retire(s_pQt);
    Retire(s_pProgramme);
    s_langue = langue;
    const QLocale::Language nLocale = langue == ELangue::Anglais ? QLocale::English : QLocale::French;
    // Dates and month names in the interface's language; a system locale of
    // that language (fr_CA, en_GB) is kept as it is.
    if (QLocale::system().language() != nLocale)
        QLocale::setDefault(langue == ELangue::Anglais ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : QLocale(QLocale::French, QLocale::France));
    else
        QLocale::setDefault(QLocale::system());
    if (langue == ELangue::Anglais)
        return Installe(s_pProgramme, QStringLiteral("sentoly_en"), QStringLiteral(":/i18n"));
    const bool bQt = Installe(s_pQt, QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installe stands left of &&, so a missing Qt catalogue makes the result false without
    // stopping the program's texts from loading.
    return Installe(s_pProgramme, QStringLiteral("sentoly_fr"), QStringLiteral(":/i18n")) && bQt;
}

ELangue LangueCourante()
{
    return s_langue;
}

QString Traduit(const QString& strFrancais)
{
    return CTr::tr(strFrancais.toUtf8().constData());
}
