// The column layout dialogs, driven through the real modal dialogs.
#include "dialogs/FormatDlg.h"
#include "AutomateDialogues.h"
#include "dialogs/ChampDlg.h"
#include "dialogs/InsertionChampDlg.h"
#include "model/SentolyDoc.h"
#include "platform/BoiteMessage.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The cast is unchecked, so it is only valid in a script that runs on the dialog opened by
// PersonaliseChamps.
CFormatDlg* Format(QDialog* p)
{
    return static_cast<CFormatDlg*>(p);
}

// A user's click on a line (a real selection change).
void CliqueLigne(QListWidget* pListe, int nLigne)
{
    pListe->scrollToItem(pListe->item(nLigne));
    const QRect r = pListe->visualItemRect(pListe->item(nLigne));
    QTest::mouseClick(pListe->viewport(), Qt::LeftButton, {}, r.center());
}

// Gives -1 when nothing is selected, a value the expected rows use directly; with several lines
// selected only the first reported one counts.
int SelectionDe(const QListWidget* pListe)
{
    const auto tab = pListe->selectedItems();
    return tab.isEmpty() ? -1 : pListe->row(tab.front());
}

// Groups the enabled flags so that one EXPECT_EQ checks the buttons together. Brace lists must
// follow the member order: add, modify, delete, move up.
struct Etat {
    bool bAjouter, bModifier, bSupprimer, bRemonter;
    bool operator==(const Etat&) const = default;
};
Etat EtatBoutons(CFormatDlg* p)
{
    return {p->m_pAjouter->isEnabled(), p->m_pModifier->isEnabled(), p->m_pSupprimer->isEnabled(),
            p->m_pRemonter->isEnabled()};
}
// GoogleTest uses this operator to print a mismatch. The flags come out as digits in member order,
// so {false, true, true, false} reads 0110.
std::ostream& operator<<(std::ostream& os, const Etat& e)
{
    return os << e.bAjouter << e.bModifier << e.bSupprimer << e.bRemonter;
}

// GoogleTest builds a new fixture for each test, so neither layout changes nor collected messages
// pass from one test to the next.
class FormatDlg : public ::testing::Test
{
  protected:
    CSentolyDoc doc;
    CPresentateurTest messages;
    CAutomateDialogues automate;
};

TEST_F(FormatDlg, ButtonStatesFollowTheSelections)
{
    // The script is queued first because PersonaliseChamps blocks until the dialog closes. It
    // therefore has to close the dialog itself, and an ASSERT inside it leaves only the lambda,
    // not the test.
    automate.Ajoute([](QDialog* pDlg) {
        CFormatDlg* p = Format(pDlg);
        p->show();
        ASSERT_EQ(p->m_pPresents->count(), 27);
        EXPECT_EQ(p->m_pPresents->item(0)->text(), QStringLiteral("LIEU \t 20"));
        EXPECT_EQ(EtatBoutons(p), (Etat{false, false, false, false}));
        struct Cas {
            QListWidget* pListe;
            int nLigne;
            Etat etat;
            QString strDescription;
            // Expected result of SelectionDe on the clicked list after the click, with -1 for a
            // line that refuses selection.
            int nSelection;
        };
        const Cas cas[] = {
            {p->m_pPresents, 0, {false, false, false, false}, QStringLiteral("Nom du lieu"), 0},
            {p->m_pPresents,
             1,
             {false, true, true, false},
             QStringLiteral("Ce lieu est une Etape ou non"),
             1},
            {p->m_pPresents, 3, {false, true, true, true}, QStringLiteral("Altitude du lieu"), 3},
            // The first catalogue field shows its description but cannot be selected.
            {p->m_pPossibles, 0, {false, true, true, true}, QStringLiteral("Nom du lieu"), -1},
            {p->m_pPossibles,
             40,
             {true, true, true, true},
             QStringLiteral("Leader pour aller au lieu suivant"),
             40},
        };
        for (const Cas& c : cas) {
            CliqueLigne(c.pListe, c.nLigne);
            EXPECT_EQ(EtatBoutons(p), c.etat) << c.nLigne;
            EXPECT_EQ(p->m_strDescription, c.strDescription) << c.nLigne;
            EXPECT_EQ(p->Controle<QLabel>(CFormatDlg::IDC_DESCRIPTION)->text(), c.strDescription);
            EXPECT_EQ(SelectionDe(c.pListe), c.nSelection) << c.nLigne;
        }
        // Adding twice: two Leader columns at the end, the last line selected,
        // buttons and description untouched.
        p->m_pAjouter->click();
        p->m_pAjouter->click();
        // 27 columns plus two additions give 29 lines, numbered 0 to 28, so indexes 27 and 28 are
        // the new ones.
        ASSERT_EQ(p->m_pPresents->count(), 29);
        EXPECT_EQ(p->m_pPresents->item(28)->text(), QStringLiteral("Leader \t 10"));
        // The same index addresses the visible list and m_tabChamps, so both have to change
        // together. The code 15 belongs to the field and is not its catalogue line, which was 40.
        EXPECT_EQ(p->m_tabChamps.GetChamp(27)->m_nCode, 15);
        EXPECT_EQ(SelectionDe(p->m_pPresents), 28);
        EXPECT_EQ(p->m_strDescription, QStringLiteral("Leader pour aller au lieu suivant"));

        // "Remonter" on the third line moves it up; on the second it does nothing.
        CliqueLigne(p->m_pPresents, 2);
        p->m_pRemonter->click();
        EXPECT_EQ(p->m_pPresents->item(1)->text(), QStringLiteral("DODO \t 6"));
        EXPECT_EQ(p->m_tabChamps.GetChamp(1)->m_strTitre, "DODO");
        EXPECT_EQ(p->m_tabChamps.GetChamp(2)->m_strTitre, "E");
        EXPECT_EQ(SelectionDe(p->m_pPresents), 1);
        EXPECT_TRUE(p->m_pRemonter->isEnabled()); // buttons keep their state
        p->m_pRemonter->click();
        EXPECT_EQ(p->m_tabChamps.GetChamp(1)->m_strTitre, "DODO");

        // "Supprimer" removes the line and the column and disables the line buttons.
        CliqueLigne(p->m_pPresents, 1);
        // DODO is the line at index 1 here, so deleting it brings E back to that index. The add
        // button stays enabled since the catalogue line is still selected.
        p->m_pSupprimer->click();
        EXPECT_EQ(p->m_pPresents->count(), 28);
        EXPECT_EQ(p->m_tabChamps.GetChamp(1)->m_strTitre, "E");
        EXPECT_EQ(EtatBoutons(p), (Etat{true, false, false, false}));
        pDlg->reject();
    });
    // The queued script runs inside this call; its reject() is what makes the result false.
    EXPECT_FALSE(PersonaliseChamps(doc));
    // Cancelled: the layout and its preset are as they were.
    EXPECT_EQ(doc.GetNbChamps(), 27);
    // The moves and deletions above were made on the dialog's m_tabChamps, and E still being at
    // index 1 shows that they did not reach the document.
    EXPECT_EQ(doc.GetChamp(1)->m_strTitre, "E");
    EXPECT_EQ(doc.m_nPresentation, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FormatDlg, RenamingAColumnThroughTheFieldDialog)
{
    // Two modal dialogs are nested here. The outer script queues the inner one before clicking the
    // modify button, because that click does not return until the field dialog has closed.
    automate.Ajoute([this](QDialog* pDlg) {
        CFormatDlg* p = Format(pDlg);
        p->show();
        CliqueLigne(p->m_pPresents, 3); // ALTI
        // The field dialog: widths 0 and 51 refused, then Altitude 8.
        automate.Ajoute([this](QDialog* pChamp) {
            auto* c = static_cast<CChampDlg*>(pChamp);
            auto* pTitre = c->Controle<QLineEdit>(CChampDlg::IDC_TITRE);
            auto* pLargeur = c->Controle<QLineEdit>(CChampDlg::IDC_LARGEUR);
            EXPECT_EQ(pTitre->text(), QStringLiteral("ALTI"));
            EXPECT_EQ(pLargeur->text(), QStringLiteral("6"));
            pTitre->setText(QStringLiteral("Altitude"));
            // The nearest values outside the range 1 to 50. A refused OK must leave the dialog
            // open, so the same dialog can then take the width 8.
            for (const char* sz : {"0", "51"}) {
                pLargeur->setText(QString::fromLatin1(sz));
                c->Controle<QPushButton>(IDOK)->click();
                EXPECT_TRUE(c->isVisible()) << sz;
            }
            // One message for each refusal; index 1 is the one for 51.
            ASSERT_EQ(messages.m_tabMessages.size(), 2);
            EXPECT_EQ(messages.m_tabMessages[1].m_strTexte,
                      QStringLiteral("Please enter an integer between 1 and 50."));
            pLargeur->setText(QStringLiteral("8"));
            c->Controle<QPushButton>(IDOK)->click();
        });
        // By the time this click returns, the inner script has accepted the new title and width,
        // so the list line can be checked at once.
        p->m_pModifier->click();
        EXPECT_EQ(p->m_pPresents->item(3)->text(), QStringLiteral("Altitude \t 8"));
        EXPECT_EQ(SelectionDe(p->m_pPresents), 3);
        p->Controle<QPushButton>(IDOK)->click();
    });
    EXPECT_TRUE(PersonaliseChamps(doc));
    // Accepting a customised layout moves the preset number from 0 to 4; the cancelled run in the
    // previous test leaves it at 0.
    EXPECT_EQ(doc.m_nPresentation, 4);
    EXPECT_TRUE(doc.IsModified());
    const CChamp* pAlti = doc.GetChamp(3);
    ASSERT_NE(pAlti, nullptr);
    EXPECT_EQ(pAlti->m_strTitre, "Altitude");
    EXPECT_EQ(pAlti->m_nLargeur, 8);
    // Only the title and the width were edited. The code identifies the field and has to survive a
    // renaming.
    EXPECT_EQ(pAlti->m_nCode, 3);
    EXPECT_EQ(pAlti->m_nSaisie, 1);                         // still typed
    EXPECT_EQ(pAlti->m_strDescription, "Altitude du lieu"); // descriptions from the catalogue
}

TEST_F(FormatDlg, InsertDialogOkNeedsASelectionAndDoubleClickActsAsOk)
{
    automate.Ajoute([](QDialog* pDlg) {
        auto* p = static_cast<CInsertionChampDlg*>(pDlg);
        p->show();
        EXPECT_FALSE(p->m_pBoutonOK->isEnabled());
        QTest::keyClick(p, Qt::Key_Return); // disabled default button: nothing
        EXPECT_TRUE(p->isVisible());
        ASSERT_EQ(p->m_pListe->count(), 42);
        const int nHPause = 24;
        ASSERT_EQ(p->m_pListe->item(nHPause)->text(), QStringLiteral("HPause"));
        p->m_pListe->scrollToItem(p->m_pListe->item(nHPause));
        const QPoint centre = p->m_pListe->visualItemRect(p->m_pListe->item(nHPause)).center();
        // The single click selects the line, which enables OK. The double click further down then
        // closes the dialog as OK would, and that ends DoModal.
        QTest::mouseClick(p->m_pListe->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_TRUE(p->m_pBoutonOK->isEnabled());
        EXPECT_EQ(p->m_strDescription, QStringLiteral("Temps de pause au lieu"));
        QTest::mouseDClick(p->m_pListe->viewport(), Qt::LeftButton, {}, centre);
    });
    CInsertionChampDlg dlg;
    // The document has to be set before DoModal, since the script already reads the filled list
    // during that call.
    dlg.m_pDoc = &doc;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_NE(dlg.m_pChampSelectionne, nullptr);
    // The field is checked by its code, 21, which differs from its line in the list, 24.
    EXPECT_EQ(dlg.m_pChampSelectionne->m_nCode, 21);
}
} // namespace
