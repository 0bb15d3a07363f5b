// The installer's windows in English: every text translated, none left as
// the French shows it.
#include "install/AProposInstallDlg.h"
#include "install/ConfirmationDlg.h"
#include "install/InstallDlg.h"
#include "install/ProgressionDlg.h"
#include "install/RepertoireDlg.h"

#include "platform/Langue.h"

#include "../support/TextesVisibles.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Returns the texts of the five windows, one after another, in the given language. The language is
// set before any window is built, so texts set in a constructor are read translated.
QStringList TextesInstallateur(ELangue langue)
{
    InstalleLangue(langue);
    QStringList tab;
    // Nothing is built here: each lambda makes its dialog when called and destroys it on return.
    const std::function<QStringList()> tabDialogues[] = {
        [] { CInstallDlg d; return TextesDialogue(&d); },
        [] { CRepertoireDlg d; return TextesDialogue(&d); },
        [] { CConfirmationDlg d; return TextesDialogue(&d); },
        [] { CProgressionDlg d; return TextesDialogue(&d); },
        [] { CAProposInstallDlg d; return TextesDialogue(&d); },
    };
    for (const auto& fn : tabDialogues)
        tab += fn();
    // Leaves French in place whatever language was asked for, so the code that runs next does not
    // inherit English.
    InstalleLangue(ELangue::Francais);
    return tab;
}

} // namespace

TEST(InstallerLanguage, EnglishWindowsHaveNoFrenchLeft)
{
    const QStringList tabFrancais = TextesInstallateur(ELangue::Francais);
    const QStringList tabAnglais = TextesInstallateur(ELangue::Anglais);
    // Known texts are checked first, because two empty lists would pass the comparison below.
    EXPECT_TRUE(tabFrancais.contains(QString::fromUtf8("Désinstaller")));
    EXPECT_TRUE(tabAnglais.contains(QStringLiteral("Uninstall")));
    EXPECT_TRUE(tabAnglais.contains(QStringLiteral("Choose your installation directory")));
    const QStringList tabRestes = SansAnglais(tabFrancais, tabAnglais);
    EXPECT_TRUE(tabRestes.isEmpty()) << tabRestes.join(QStringLiteral(" | ")).toStdString();
}
