// The data grid from the keyboard: Ctrl+Space chooses the current cell's place,
// the line commands then act on it, and the full editor's "Annuler" shows in
// the grid what it stored.
#include "../dialogs/AutomateDialogues.h"
#include "dialogs/LieuDlg.h"
#include "platform/BoiteMessage.h"
#include "platform/GridWidget.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewGrid.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Drives a real grid view on a four-place raid by sending key events, then checks both the
// document and the cells shown. Each test starts from the fixture's fresh document, view and
// focused grid, finds its column by title, moves the current cell through the grid's model and
// sends keys or commands. Commands run on the view and document pair. Dialog answers are queued
// before the command that opens the dialog.
class GridClavier : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        pDocument = new CRaidOuvert;
        doc = &pDocument->GetDoc();
        for (int i = 0; i < 4; ++i) {
            CLieu* p = doc->AjouteLieu();
            p->m_strNom = "Lieu " + std::to_string(i + 1);
            // 27 h is one day and 3 h, so place 2 arrives at 97200 + 600 = 97800 s, day 2 at
            // 03:10.
            p->m_tsArrivee = CTimeSpan(27 * 3600 + i * 600); // a second day
            p->m_tsDepart = p->m_tsArrivee;
        }
        // Cleared after filling the raid, so a later IsModified() reports only what the test did.
        doc->SetModifiedFlag(false);
        pVue = new CSentolyViewGrid;
        pDocument->AddView(pVue);
        pVue->resize(1000, 400);
        pVue->OnInitialUpdate();
        pVue->show();
        pVue->activateWindow();
        // Keyboard focus needs an active window; without it, tests that read
        // QApplication::focusWidget() could not find the cell editor.
        ASSERT_TRUE(QTest::qWaitForWindowActive(pVue));
        grille = pVue->GetGrid();
        grille->setFocus();
    }
    // Only the view is deleted, because the document goes with its last view.
    void TearDown() override { delete pVue; }
    int Colonne(const char* szTitre) const
    {
        // Starts at 1 because column 0 holds the place numbers; row 0 holds the titles. An unknown
        // title gives -1.
        for (int k = 1; k < grille->GetNbColonnes(); ++k)
            if (grille->GetTexte(0, k) == QString::fromLatin1(szTitre))
                return k;
        return -1;
    }
    void ChoisitAuClavier(int nLigne, int nColonne)
    {
        // Grid coordinates count the title row and number column, the model's do not: grid row 3
        // is model row 2.
        grille->setCurrentIndex(grille->model()->index(nLigne - 1, nColonne - 1));
        QTest::keyClick(grille->viewport(), Qt::Key_Space, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    bool Commande(int nId) { return ExecuteCommande({pVue, pDocument}, nId); }

    CRaidOuvert* pDocument = nullptr;
    CSentolyDoc* doc = nullptr;
    CSentolyViewGrid* pVue = nullptr;
    CGridWidget* grille = nullptr;
    CPresentateurTest messages;
};

TEST_F(GridClavier, CtrlSpaceMakesTheCellsPlaceCurrentForTheLineCommands)
{
    EXPECT_FALSE(EtatCommande({pVue, pDocument}, ID_EDITION_SUPPRIMER).m_bActif);
    ChoisitAuClavier(3, Colonne("ALTI"));
    EXPECT_EQ(pVue->m_nLieuCourant, 2);
    EXPECT_EQ(
        pVue->GetTexteStatut(),
        QStringLiteral("Sélection de ligne (clic droit pour un menu contextuel, Ctrl+Espace au clavier)"));
    EXPECT_TRUE(Commande(ID_EDITION_SUPPRIMER));
    ASSERT_EQ(doc->GetNbLieux(), 3);
    // Index 2 was "Lieu 3", chosen from grid row 3; once it is deleted, "Lieu 4" moves down into
    // its index.
    EXPECT_EQ(doc->GetLieu(2)->m_strNom, "Lieu 4");
}

TEST_F(GridClavier, CancelInTheFullEditorRefreshesTheGridAndMarksTheRaid)
{
    const int nLieu = Colonne("LIEU"), nHArr = Colonne("HArr");
    // Stops on a missing title, since -1 would become an invalid model column.
    ASSERT_GT(nLieu, 0);
    ASSERT_GT(nHArr, 0);
    const QString strHArr = grille->GetTexte(2, nHArr);
    ChoisitAuClavier(2, nLieu);
    CAutomateDialogues automate;
    // Queued first because the editor is modal: the command returns only after this answer has
    // closed it.
    automate.Ajoute([](QDialog* p) {
        static_cast<CDialogue*>(p)->Controle<QLineEdit>(CLieuDlg::IDC_NOM)->setText(QStringLiteral("Refuge"));
        static_cast<CDialogue*>(p)->Controle<QPushButton>(IDCANCEL)->click();
    });
    EXPECT_TRUE(Commande(ID_EDITION_EDITER));
    EXPECT_TRUE(automate.Fini());
    // The name typed before the cancel button is expected to stay in the document.
    EXPECT_EQ(doc->GetLieu(1)->m_strNom, "Refuge");
    EXPECT_EQ(grille->GetTexte(2, nLieu), QStringLiteral("Refuge"));
    EXPECT_EQ(grille->GetTexte(2, nHArr), strHArr); // the second-day time is kept
    EXPECT_EQ(doc->GetLieu(1)->m_tsArrivee.GetTotalSeconds(), 27 * 3600 + 600);
    EXPECT_TRUE(pDocument->IsModified());
}
} // namespace

namespace
{
// The E cell toggles with the space bar as with Return; "&Editer" works on the
// place of the current cell.
TEST_F(GridClavier, SpaceTogglesTheStageAndEditWorksOnTheCurrentCell)
{
    const int nEtape = Colonne("E");
    ASSERT_GT(nEtape, 0);
    const bool bAvant = doc->GetLieu(1)->m_bEtape != 0;
    grille->setCurrentIndex(grille->model()->index(1, nEtape - 1));
    QTest::keyClick(grille->viewport(), Qt::Key_Space);
    EXPECT_NE(doc->GetLieu(1)->m_bEtape != 0, bAvant);
    QTest::keyClick(grille->viewport(), Qt::Key_Space);
    EXPECT_EQ(doc->GetLieu(1)->m_bEtape != 0, bAvant);

    // With no place chosen by Ctrl+Space, the edit command must rely on the current cell: model
    // row 2, hence "Lieu 3".
    ASSERT_EQ(pVue->m_nLieuCourant, -1);
    grille->setCurrentIndex(grille->model()->index(2, Colonne("ALTI") - 1));
    ASSERT_TRUE(EtatCommande({pVue, pDocument}, ID_EDITION_EDITER).m_bActif);
    CAutomateDialogues automate;
    QString strNom;
    automate.Ajoute([&strNom](QDialog* p) {
        strNom = static_cast<CDialogue*>(p)->Controle<QLineEdit>(CLieuDlg::IDC_NOM)->text();
        p->reject();
    });
    EXPECT_TRUE(Commande(ID_EDITION_EDITER));
    EXPECT_EQ(strNom, QStringLiteral("Lieu 3"));
}

// Typing in the grid of an empty raid makes its first place and types there.
TEST_F(GridClavier, TypingInAnEmptyRaidMakesTheFirstPlace)
{
    while (doc->GetNbLieux() > 0)
        doc->SupprimeLieu(0);
    // The places were removed directly in the document, so the view must be told before its row
    // count is checked.
    doc->UpdateAllViews();
    ASSERT_EQ(grille->model()->rowCount(), 0);
    QTest::keyClick(grille->viewport(), 'C');
    // The keys after the first go to the editor it opened, as they do for a user.
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ol"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(doc->GetNbLieux(), 1);
    EXPECT_EQ(doc->GetLieu(0)->m_strNom, "Col");
}
} // namespace

namespace
{
// A choice cell takes the keyboard as a combo box does: F4 or Alt+Down opens
// its list.
TEST_F(GridClavier, ChoiceCellsOpenTheirListFromTheKeyboard)
{
    const int nMoyen = Colonne("DODO");
    ASSERT_GT(nMoyen, 0);
    // DODO offers a list only on a stage, so place 2 is made one first.
    doc->ModifieLieu(1)->m_bEtape = 1;
    doc->ModifieLieu(1)->m_strCouchage = "Refuge";
    doc->UpdateAllViews();
    for (const auto& [touche, mod] : {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
        grille->setCurrentIndex(grille->model()->index(1, nMoyen - 1));
        QTest::keyClick(grille->viewport(), touche, mod);
        QCoreApplication::processEvents();
        // The open cell editor is a child of the viewport, so it can be found by type.
        auto* pCombo = grille->viewport()->findChild<QComboBox*>();
        ASSERT_NE(pCombo, nullptr) << touche;
        // Retries while events run, as the list may not be visible at once.
        QTRY_VERIFY(pCombo->view()->isVisible()); // the list is open
        pCombo->hidePopup();
        QTest::keyClick(pCombo, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Waits until the editor is gone; otherwise the Alt+Down pass could find the combo box
        // left by F4 and prove nothing.
        QTRY_VERIFY(grille->viewport()->findChild<QComboBox*>() == nullptr);
    }
}
} // namespace
