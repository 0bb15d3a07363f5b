#pragma once
// Language of both programs' user interface. The texts are written in French
// in the sources (CTr::tr("...")); English comes from the compiled-in
// translation, Qt's own dialogs and buttons from Qt's French catalogue.
#include <QCoreApplication>
#include <QString>

// Context of every visible text in the translation files.
class CTr
{
    Q_DECLARE_TR_FUNCTIONS(Sentoly)
};

// The few texts of the application framework itself (file dialog titles, the
// save question, the idle status text): English in the sources, as the
// framework has them, and French from the French catalogue.
class CTrCadre
{
    Q_DECLARE_TR_FUNCTIONS(Cadre)
};

enum class ELangue { Francais, Anglais };

// The language the user's environment asks for: the first of LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG that is set and not empty decides (LANGUAGE by
// its first entry). English for "en..."; French for anything else.
ELangue LangueDesVariables(const char* szLanguage, const char* szLcAll, const char* szLcMessages,
                           const char* szLang);
ELangue LangueEnvironnement();

// Installs the translators for the language (removing those of a previous
// call): English, the program's English catalogue; French, Qt's French
// catalogue and the framework's French texts. Dates follow the language. Returns false when a catalogue could not
// be loaded (the texts then stay as written).
bool InstalleLangue(ELangue langue);
ELangue LangueCourante();

// A text that reached the interface as data rather than as a literal (a
// message the plain layers produce): looked up under the same context.
QString Traduit(const QString& strFrancais);
