// Every dialog control that a screen reader or the keyboard reaches has a
// name, taken from the label beside it; labels with a mnemonic lead to their
// control; the number dialog opens in its field.
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/HoraireVitessesDlg.h"
#include "dialogs/ImportGpxDlg.h"
#include "dialogs/LieuDlg.h"
#include "dialogs/LieuSimplifieDlg.h"
#include "dialogs/SaisieNombreDlg.h"
#include "dialogs/SuuntoAltitudeDlg.h"
#include "dialogs/SuuntoParametresDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
QString Nom(const CDialogue& dlg, int nId)
{
    const QWidget* p = dlg.GetDlgItem(nId);
    return p ? p->accessibleName() : QStringLiteral("<none>");
}

// The control a label's mnemonic leads to.
QWidget* Copain(const CDialogue& dlg, const QString& strTexte)
{
    // The text is compared with its "&" included, as the label stores it. Null means either that
    // no label has this text or that the label leads nowhere.
    for (QLabel* p : dlg.findChildren<QLabel*>())
        if (p->text() == strTexte)
            return p->buddy();
    return nullptr;
}
} // namespace

TEST(Accessibility, EveryInputControlHasAName)
{
    // Factories instead of ready dialogs: each one is built when its turn comes and destroyed at
    // the end of that turn, so two of them are never open together.
    const std::vector<std::function<std::unique_ptr<CDialogue>()>> tabDialogues = {
        [] { return std::make_unique<CLieuDlg>(); },
        [] { return std::make_unique<CLieuSimplifieDlg>(); },
        [] { return std::make_unique<CSuuntoParametresDlg>(); },
        [] { return std::make_unique<CSuuntoAltitudeDlg>(); },
        [] { return std::make_unique<CSaisieNombreDlg>(); },
        [] { return std::make_unique<CImportGpxDlg>(); },
        [] { return std::make_unique<CHoraireLineaireDlg>(); },
        [] { return std::make_unique<CHoraireVitessesDlg>(); },
    };
    for (const auto& fnDialogue : tabDialogues) {
        std::unique_ptr<CDialogue> pDlg = fnDialogue();
        pDlg->show();
        // The search goes through all levels of children, so it also meets the widgets Qt creates
        // inside its own controls.
        for (QWidget* p : pDlg->findChildren<QWidget*>()) {
            // A check box with a caption is announced by that caption; only one with an empty text
            // needs a name of its own. Labels, buttons and the other kinds of widget are skipped.
            auto* pCase = qobject_cast<QCheckBox*>(p);
            if (!qobject_cast<QLineEdit*>(p) && !qobject_cast<QComboBox*>(p) && !qobject_cast<QListWidget*>(p) &&
                !qobject_cast<QPlainTextEdit*>(p) && !qobject_cast<QTextEdit*>(p) &&
                !(pCase && pCase->text().isEmpty()))
                continue;
            if (qobject_cast<QComboBox*>(p->parentWidget()))
                continue; // the line edit inside an editable combo box
            EXPECT_FALSE(p->accessibleName().isEmpty())
                << qPrintable(pDlg->windowTitle()) << " control " << pDlg->GetDlgCtrlID(p);
        }
        pDlg->hide();
    }
}

TEST(Accessibility, NamesAndMnemonicsComeFromTheLabelBesideTheControl)
{
    CSuuntoParametresDlg suunto;
    suunto.show();
    EXPECT_EQ(Nom(suunto, CSuuntoParametresDlg::IDC_INTERVALLE), QStringLiteral("Intervalles de temps"));
    EXPECT_EQ(Nom(suunto, CSuuntoParametresDlg::IDC_DEBUT), QStringLiteral(u"Date et heure d\u00e9but"));
    EXPECT_EQ(Nom(suunto, CSuuntoParametresDlg::IDC_ALTITUDE), QStringLiteral(u"Altitude de d\u00e9part"));

    CLieuDlg lieu;
    lieu.show();
    EXPECT_EQ(Nom(lieu, CLieuDlg::IDC_NOM), QStringLiteral("Lieu"));
    EXPECT_EQ(Nom(lieu, CLieuDlg::IDC_ALTITUDE), QStringLiteral("Altitude"));
    EXPECT_EQ(Nom(lieu, CLieuDlg::IDC_COMMENTAIRE), QStringLiteral("Commentaires"));
    EXPECT_EQ(Nom(lieu, CLieuDlg::IDC_LEGENDE), QStringLiteral(u"L\u00e9gende du graphique"));
    // The label keeps "&Altitude" as its text, while the accessible name checked above is
    // "Altitude", without the mnemonic mark.
    EXPECT_EQ(Copain(lieu, QStringLiteral("&Altitude")), lieu.GetDlgItem(CLieuDlg::IDC_ALTITUDE));
    EXPECT_EQ(Copain(lieu, QStringLiteral("&Couchage")), lieu.GetDlgItem(CLieuDlg::IDC_COUCHAGE));
    EXPECT_EQ(Copain(lieu, QStringLiteral("L&eader")), lieu.GetDlgItem(CLieuDlg::IDC_LEADER));
    // Alt+letter of a label moves the focus to its control.
    lieu.activateWindow();
    // Shortcuts and focusWidget() work on the active window, so the key must wait until the window
    // system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lieu));
    // The label that carries the D is not looked up: the test fixes only that Alt+D ends in the
    // distance field.
    QTest::keyClick(&lieu, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), lieu.GetDlgItem(CLieuDlg::IDC_DISTANCE));

    // Each mnemonic letter of a place editor is used once.
    for (CDialogue* pDlg : std::initializer_list<CDialogue*>{&lieu}) {
        QStringList tabLettres;
        for (QWidget* p : pDlg->findChildren<QWidget*>()) {
            QString str;
            if (auto* pEtiquette = qobject_cast<QLabel*>(p))
                str = pEtiquette->text();
            else if (auto* pBouton = qobject_cast<QAbstractButton*>(p))
                str = pBouton->text();
            // Only the first "&" counts, and one at the very end names no letter. "L&eader" gives
            // "e"; a widget that is neither label nor button leaves the string empty and adds
            // nothing.
            const qsizetype n = str.indexOf(QLatin1Char('&'));
            if (n >= 0 && n + 1 < str.size())
                tabLettres << str.mid(n + 1, 1).toLower();
        }
        // The set drops repeats, so the sizes differ as soon as a letter is used twice: a, c, a
        // makes 3 in the list but 2 in the set. Letters were lowered first because Alt+A and Alt+a
        // are the same shortcut.
        EXPECT_EQ(tabLettres.size(), QSet<QString>(tabLettres.begin(), tabLettres.end()).size())
            << qPrintable(tabLettres.join(QLatin1Char(' ')));
    }
}

TEST(Accessibility, NumberDialogOpensInItsField)
{
    CSaisieNombreDlg dlg;
    // The prompt and the number are set before show(), and the prompt must come out below as the
    // name of the field.
    dlg.m_strInvite = QStringLiteral("Nombre de jours");
    dlg.m_nNombre = 12;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* pChamp = dlg.Controle<QLineEdit>(CSaisieNombreDlg::IDC_NOMBRE);
    EXPECT_EQ(QApplication::focusWidget(), pChamp);
    // The number is selected on opening, so the first digit typed replaces 12 instead of being
    // added to it.
    EXPECT_EQ(pChamp->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(pChamp->accessibleName(), QStringLiteral("Nombre de jours"));
}
