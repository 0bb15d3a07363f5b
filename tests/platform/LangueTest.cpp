/*
 * Checks how the interface language is chosen and which texts follow it. The first test passes
 * environment values to LangueDesVariables as plain arguments, so it leaves the process
 * environment alone. The others install French, then English, with InstalleLangue and read back
 * texts from newly built Qt dialogs, the default QLocale and the message functions. The installed
 * language outlives a test, so both declare a LangueRetablie before the first switch.
 */
#include "platform/Langue.h"

#include "base/Validation.h"
#include "platform/EchangeDonnees.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Langue, TheFirstVariableSetDecides)
{
    const ELangue F = ELangue::Francais, A = ELangue::Anglais;
    // Columns run from strongest to weakest variable, and nullptr means not set. In the row with
    // LC_ALL "fr_FR.UTF-8", French wins although both later variables say English. French is also
    // the fallback for "C" and "de_DE.UTF-8". The language code must match whole but in either
    // case: "EN_us" is English, "eng" is not.
    struct {
        const char *szLanguage, *szLcAll, *szLcMessages, *szLang;
        ELangue attendue;
    } const tabCas[] = {
        {nullptr, nullptr, nullptr, nullptr, F},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", A},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", F},
        {nullptr, nullptr, nullptr, "C", F},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", F},
        {"", "", "", "en_GB", A},                     // empty counts as unset
        {nullptr, nullptr, "en_US.UTF-8", "fr_FR", A}, // LC_MESSAGES before LANG
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", "en_US", F},
        {"en:fr", "fr_FR.UTF-8", nullptr, "fr_FR", A}, // LANGUAGE first, by its first entry
        {"fr:en", nullptr, nullptr, "en_US", F},
        {"en@quot", nullptr, nullptr, nullptr, A},
        {nullptr, "EN_us", nullptr, nullptr, A},
        {nullptr, nullptr, nullptr, "eng", F},
    };
    // Rows have no name, so a failure prints the four inputs; "-" tells an unset variable from an
    // empty one.
    for (const auto& c : tabCas)
        EXPECT_EQ(LangueDesVariables(c.szLanguage, c.szLcAll, c.szLcMessages, c.szLang), c.attendue)
            << (c.szLanguage ? c.szLanguage : "-") << " " << (c.szLcAll ? c.szLcAll : "-") << " "
            << (c.szLcMessages ? c.szLcMessages : "-") << " " << (c.szLang ? c.szLang : "-");
}

namespace
{

QStringList TextesBoutons(QMessageBox::StandardButtons boutons)
{
    QMessageBox box;
    box.setStandardButtons(boutons);
    QStringList tab;
    // The '&' marks a keyboard mnemonic and is not part of the visible word.
    for (QAbstractButton* p : box.buttons())
        tab.append(p->text().remove(QLatin1Char('&')));
    // Button order depends on the platform's style; sorting lets the tests compare with a fixed
    // alphabetical list.
    tab.sort();
    return tab;
}

// The labels of Qt's own file dialog (not the desktop's), e.g. "Look in:".
QStringList TextesDialogueFichier()
{
    QFileDialog dlg(nullptr, QStringLiteral("x"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    QStringList tab;
    for (QLabel* p : dlg.findChildren<QLabel*>())
        if (!p->text().isEmpty())
            tab.append(p->text().remove(QLatin1Char('&')));
    for (QPushButton* p : dlg.findChildren<QDialogButtonBox*>().value(0)->findChildren<QPushButton*>())
        tab.append(p->text().remove(QLatin1Char('&')));
    tab.sort();
    return tab;
}

// Being a destructor, the reset to French also runs when a failed ASSERT leaves the test early.
struct LangueRetablie {
    ~LangueRetablie() { InstalleLangue(ELangue::Francais); }
};

} // namespace

// Qt's buttons, file dialog and month names follow the program's language.
TEST(Langue, QtOwnTextsFollowTheLanguage)
{
    LangueRetablie retablie;
    ASSERT_TRUE(InstalleLangue(ELangue::Francais));
    EXPECT_EQ(LangueCourante(), ELangue::Francais);
    EXPECT_EQ(TextesBoutons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
              (QStringList{QStringLiteral("Annuler"), QStringLiteral("Non"), QStringLiteral("Oui")}));
    const QStringList tabFrancais = TextesDialogueFichier();
    EXPECT_TRUE(tabFrancais.contains(QStringLiteral("Nom de fichier :"))) << tabFrancais.join(u'|').toStdString();
    EXPECT_TRUE(tabFrancais.contains(QStringLiteral("Annuler"))) << tabFrancais.join(u'|').toStdString();
    // A default-constructed QLocale takes the application's default locale, so this checks that
    // the switch reaches date formatting as well as translated strings.
    EXPECT_EQ(QLocale().monthName(1, QLocale::ShortFormat), QStringLiteral("janv."));

    // Switching within the same process also shows that no French text lingers after the change.
    ASSERT_TRUE(InstalleLangue(ELangue::Anglais));
    EXPECT_EQ(LangueCourante(), ELangue::Anglais);
    EXPECT_EQ(TextesBoutons(QMessageBox::Ok | QMessageBox::Cancel),
              (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    EXPECT_TRUE(TextesDialogueFichier().contains(QStringLiteral("File name:")));
    EXPECT_EQ(QLocale().monthName(1, QLocale::ShortFormat), QStringLiteral("Jan"));
}

// The framework's own messages: French in French, in English the base
// layer's words (those sentoly-cli prints) to the byte.
TEST(Langue, FrameworkMessagesFollowTheLanguage)
{
    LangueRetablie retablie;
    ASSERT_TRUE(InstalleLangue(ELangue::Francais));
    EXPECT_EQ(MessageEntierEntre(0, 9000), QStringLiteral("Entrez un nombre entier compris entre 0 et 9000."));
    EXPECT_EQ(MessageMaxCaracteres(40), QString::fromUtf8("N'entrez pas plus de 40 caractères."));
    ASSERT_TRUE(InstalleLangue(ELangue::Anglais));
    // The expected words come from Validation itself, not from literals, so a rewording on one
    // side alone fails here.
    EXPECT_EQ(MessageEntier().toStdString(), Validation::MessageEntier());
    EXPECT_EQ(MessageEntierEntre(-5, 9000).toStdString(), Validation::MessageEntierEntre(-5, 9000));
    // The bounds travel as text, so "0.5" appears in the message exactly as given.
    EXPECT_EQ(MessageNombreEntre(QStringLiteral("0.5"), QStringLiteral("99")).toStdString(),
              Validation::MessageNombreEntre("0.5", "99"));
    EXPECT_EQ(MessageMaxCaracteres(40).toStdString(), Validation::MessageMaxCaracteres(40));
    EXPECT_EQ(MessageDateHeure().toStdString(), Validation::MessageDateHeure());
    EXPECT_EQ(MessageCp1252().toStdString(), Validation::MessageCp1252());
}
