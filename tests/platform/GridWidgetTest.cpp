// The grid control driven as a user would: mouse clicks on cells, titles and
// row numbers, keyboard editing, combo cells.
#include "platform/GridWidget.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

namespace
{
// Row and column carried by a grid signal; the defaulted comparison lets whole journals be
// compared with a list.
struct Evenement {
    int nLigne, nColonne;
    bool operator==(const Evenement&) const = default;
};

// Grid coordinates count the fixed parts: row 0 holds the titles and column 0 the row numbers, so
// the cells proper are rows 1 to 5 and columns 1 to 3. The Qt model leaves the fixed parts out,
// which makes its indexes one lower in both directions. Column 3 is read-only and (2, 2) is a
// combo.
class GridWidget : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        grille.resize(500, 300);
        grille.SetNbLignesFixes(1);
        grille.SetNbColonnesFixes(1);
        grille.SetNbColonnes(4);
        grille.SetNbLignes(6);
        for (int c = 1; c < 4; ++c) {
            grille.SetTexte(0, c, QStringLiteral("T%1").arg(c));
            grille.SetLargeurColonne(c, 80);
        }
        for (int r = 1; r < 6; ++r) {
            grille.SetTexte(r, 0, QString::number(r));
            grille.SetDonnee(r, 0, 100 + r);
            for (int c = 1; c < 4; ++c)
                grille.SetCellule(r, c, QStringLiteral("%1.%2").arg(r).arg(c), -1,
                                  c == 3 ? CGridCell::EtatLectureSeule : 0u, qRgb(255, 255, 255));
        }
        grille.SetClasseCellule<CGridCellCombo>(2, 2);
        grille.SetOptions(2, 2, {QStringLiteral("Ski"), QStringLiteral("Marche")});
        grille.Redessine();
        grille.show();
        grille.activateWindow();
        // The tests send keys to the focused widget, which exists only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grille));
        // The four signals have the same signature, so one loop connects each to its journal. The
        // journal's pointer is copied into the slot because the loop variable is gone when the
        // signal comes. Connecting last keeps the setup itself out of the journals.
        for (auto [signal, journal] : {std::pair{&CGridWidget::Clic, &clics},
                                       {&CGridWidget::ClicDroit, &clicsDroits},
                                       {&CGridWidget::DoubleClic, &doubles},
                                       {&CGridWidget::FinEdition, &fins}})
            QObject::connect(&grille, signal, &grille, [j = journal](int r, int c) { j->push_back({r, c}); });
    }

    void Clique(int nLigne, int nColonne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QRect r = grille.RectangleCellule(nLigne, nColonne);
        // An empty rectangle would mean that the cell is not on screen and that the click would
        // land elsewhere.
        ASSERT_FALSE(r.isEmpty()) << nLigne << "," << nColonne;
        // Titles, row numbers and cells belong to different child widgets, so the click is sent to
        // whichever lies under the point, in its own coordinates.
        QWidget* pCible = grille.childAt(r.center());
        QTest::mouseClick(pCible, bouton, {}, pCible->mapFrom(&grille, r.center()));
    }
    // Keys go where the user's would: to the focused editor once one is open.
    static QWidget* Focus(QWidget* pDefaut)
    {
        QWidget* p = QApplication::focusWidget();
        return p ? p : pDefaut;
    }
    void Tape(const QString& strTexte)
    {
        for (QChar c : strTexte)
            QTest::keyClick(Focus(grille.viewport()), c.toLatin1());
    }
    void Touche(Qt::Key touche)
    {
        QTest::keyClick(Focus(grille.viewport()), touche);
        QCoreApplication::processEvents(); // Enter commits through a queued call
    }
    QComboBox* ComboOuvert() const
    {
        // Editors that are closed but not yet deleted can still be children of the grid, hence the
        // test for visibility.
        for (auto* p : grille.findChildren<QComboBox*>())
            if (p->isVisible())
                return p;
        return nullptr;
    }
    void Selectionne(int nLigne, int nColonne)
    {
        // From grid coordinates to model ones: (2, 2) is index (1, 1).
        grille.setCurrentIndex(grille.model()->index(nLigne - 1, nColonne - 1));
        grille.setFocus();
    }

    CGridWidget grille;
    std::vector<Evenement> clics, clicsDroits, doubles, fins;
};

TEST_F(GridWidget, CellsOutOfRangeAreIgnoredAndReadEmpty)
{
    // With 6 rows counting the titles, the last is row 5. Writing outside does nothing, and
    // reading gives an empty text or 0.
    grille.SetTexte(6, 1, QStringLiteral("x"));
    grille.SetDonnee(-1, 0, 7);
    EXPECT_EQ(grille.GetTexte(6, 1), QString());
    EXPECT_EQ(grille.GetDonnee(-1, 0), 0);
    EXPECT_EQ(grille.GetLargeurColonne(4), 0);
    EXPECT_EQ(grille.GetTexte(0, 2), QStringLiteral("T2"));
    // The titles and row numbers also reach Qt's headers, where section 1 is grid column or row 2.
    EXPECT_EQ(grille.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("T2"));
    EXPECT_EQ(grille.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    // Shrinking and growing keeps the cells that stay.
    grille.SetNbColonnes(3);
    // Column 3 was dropped by the shrink, so when it returns it is empty and does not show its old
    // text, while columns 0 to 2 kept theirs.
    grille.SetNbColonnes(5);
    EXPECT_EQ(grille.GetTexte(4, 2), QStringLiteral("4.2"));
    EXPECT_EQ(grille.GetTexte(4, 3), QString());
    EXPECT_EQ(grille.GetDonnee(4, 0), 104);
}

TEST_F(GridWidget, ClicksReportTheGridCell)
{
    Clique(3, 2);
    Clique(0, 3);
    Clique(4, 0);
    Clique(0, 1, Qt::RightButton);
    Clique(5, 0, Qt::RightButton);
    // Left and right clicks are reported apart, and those on titles and row numbers carry a 0 for
    // the fixed part.
    EXPECT_EQ(clics, (std::vector<Evenement>{{3, 2}, {0, 3}, {4, 0}}));
    EXPECT_EQ(clicsDroits, (std::vector<Evenement>{{0, 1}, {5, 0}}));
    // Below the last row there is no cell.
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, QPoint(10, grille.viewport()->height() - 3));
    // (-1, -1) stands for no cell, so a slot must test for it before using the coordinates.
    EXPECT_EQ(clics.back(), (Evenement{-1, -1}));
    QTest::mouseDClick(grille.viewport(), Qt::LeftButton, {},
                       grille.viewport()->mapFrom(&grille, grille.RectangleCellule(1, 3).center()));
    EXPECT_EQ(doubles, (std::vector<Evenement>{{1, 3}}));
    // Column 3 is read-only, and no edit has ended.
    EXPECT_TRUE(fins.empty());
}

TEST_F(GridWidget, RowHeightsAreFixedColumnWidthsDraggable)
{
    EXPECT_EQ(grille.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grille.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QWidget* pEnTete = grille.horizontalHeader()->viewport();
    // Section 0 is grid column 1. Being 80 pixels wide, its last pixel is at 79, where the header
    // takes a press as the start of a resize.
    const int xBord = grille.horizontalHeader()->sectionViewportPosition(0) + 79;
    QTest::mousePress(pEnTete, Qt::LeftButton, {}, QPoint(xBord, 5));
    // Built by hand so that the left button counts as held during the move, without which it is no
    // drag.
    QMouseEvent deplace(QEvent::MouseMove, QPointF(xBord + 30, 5),
                        pEnTete->mapToGlobal(QPointF(xBord + 30, 5)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pEnTete, &deplace);
    QTest::mouseRelease(pEnTete, Qt::LeftButton, {}, QPoint(xBord + 30, 5));
    // 80 pixels plus the 30 of the drag.
    EXPECT_EQ(grille.GetLargeurColonne(1), 110);
    EXPECT_TRUE(clics.empty()); // a drag is not a click
    grille.SetLargeurColonne(0, 24);
    EXPECT_EQ(grille.GetLargeurColonne(0), 24);
    EXPECT_EQ(grille.verticalHeader()->width(), 24);
    // The number column is dragged by its right edge too.
    QWidget* pNumeros = grille.verticalHeader()->viewport();
    // The column is 24 pixels wide, so 23 is its last one. The expected width is 40, the pointer's
    // own position, and not 24 plus the 17 pixels travelled.
    QTest::mousePress(pNumeros, Qt::LeftButton, {}, QPoint(23, 30));
    QMouseEvent glisse(QEvent::MouseMove, QPointF(40, 30), pNumeros->mapToGlobal(QPointF(40, 30)),
                       Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pNumeros, &glisse);
    QTest::mouseRelease(pNumeros, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(grille.GetLargeurColonne(0), 40);
    EXPECT_TRUE(clics.empty());
}

TEST_F(GridWidget, RowNumbersFitTheFixedColumn)
{
    // Every digit of a long number shows in the 24-pixel column: count the
    // strokes of "1"s across the middle of each number cell.
    const char* tabNumeros[] = {"1", "111", "11111"};
    for (int r = 1; r <= 3; ++r)
        grille.SetTexte(r, 0, QString::fromLatin1(tabNumeros[r - 1]));
    grille.Redessine();
    QWidget* pNumeros = grille.verticalHeader()->viewport();
    const QImage image = pNumeros->grab().toImage();
    // The pixel counts below assume one image pixel per widget pixel. The setup gives column 0 no
    // width, so 24 is also its starting one.
    ASSERT_EQ(image.width(), 24);
    for (int r = 1; r <= 3; ++r) {
        const int y = pNumeros->mapFrom(&grille, grille.RectangleCellule(r, 0).center()).y();
        // A stroke is counted when the scan goes from light to dark, however many pixels wide it
        // is. Digits cut off or run together lower the count: "11111" must give 5.
        int nTraits = 0;
        bool bEncre = false;
        for (int x = 0; x < image.width() - 1; ++x) { // the last column is the cell's border
            const bool b = qGray(image.pixel(x, y)) < 200;
            nTraits += b && !bEncre;
            bEncre = b;
        }
        EXPECT_EQ(nTraits, static_cast<int>(std::strlen(tabNumeros[r - 1]))) << tabNumeros[r - 1];
    }
}

TEST_F(GridWidget, TypingEditsEnterCommitsAndMovesDown)
{
    Selectionne(1, 1);
    // The first key opens the editor and is kept as part of the text; the others go to the editor,
    // which has taken the focus.
    Tape(QStringLiteral("950"));
    ASSERT_TRUE(grille.EnEdition());
    Touche(Qt::Key_Return);
    EXPECT_EQ(grille.GetTexte(1, 1), QStringLiteral("950"));
    EXPECT_EQ(fins, (std::vector<Evenement>{{1, 1}}));
    // Model row 1 is grid row 2, just below the cell edited.
    EXPECT_EQ(grille.currentIndex().row(), 1);

    // F2 edits the current text; Tab commits and moves right; the text may stay the same.
    Touche(Qt::Key_F2);
    Touche(Qt::Key_Tab);
    // The end of an edit is reported even when the text did not change, so a slot cannot take the
    // signal as proof of a change.
    EXPECT_EQ(fins.back(), (Evenement{2, 1}));
    EXPECT_EQ(grille.GetTexte(2, 1), QStringLiteral("2.1"));
    EXPECT_EQ(grille.currentIndex().column(), 1);

    // Escape cancels and reports nothing.
    Selectionne(3, 1);
    Tape(QStringLiteral("zz"));
    Touche(Qt::Key_Escape);
    EXPECT_EQ(grille.GetTexte(3, 1), QStringLiteral("3.1"));
    // Still the two reports from Enter and Tab.
    EXPECT_EQ(fins.size(), 2u);
}

TEST_F(GridWidget, DeleteClearsEditableCellsOnly)
{
    Selectionne(4, 1);
    Touche(Qt::Key_Delete);
    EXPECT_EQ(grille.GetTexte(4, 1), QString());
    // Delete opens no editor but is reported as a finished edit, so slots see the change the same
    // way.
    EXPECT_EQ(fins, (std::vector<Evenement>{{4, 1}}));

    Selectionne(4, 3); // read-only: neither Delete nor typing changes it, nor moves away
    Touche(Qt::Key_Delete);
    Tape(QStringLiteral("1")); // (1, 3) begins with it: no search either
    Tape(QStringLiteral("9"));
    EXPECT_FALSE(grille.EnEdition());
    EXPECT_EQ(grille.GetTexte(4, 3), QStringLiteral("4.3"));
    // Index (3, 2) is grid cell (4, 3): the selection has not moved.
    EXPECT_EQ(grille.currentIndex(), grille.model()->index(3, 2));
    EXPECT_EQ(fins.size(), 1u);
    // Enter on a read-only cell acts as a click on it.
    Touche(Qt::Key_Return);
    EXPECT_EQ(clics.back(), (Evenement{4, 3}));
}

TEST_F(GridWidget, TypingReplacesTheTextOfPlainAndComboCells)
{
    struct Cas {
        int nLigne, nColonne;
        const char* szTape;
        const char* szAttendu;
    };
    for (const Cas& cas : {Cas{1, 1, "77", "77"}, Cas{2, 2, "Velo", "Velo"},
                           Cas{2, 2, "Ma", "Marche"}}) { // a combo completes from its options
        // The cases run on one grid in turn: the last one starts with "Velo" in the combo, which
        // "Ma" must replace before it is completed.
        Selectionne(cas.nLigne, cas.nColonne);
        Tape(QString::fromLatin1(cas.szTape));
        Touche(Qt::Key_Return);
        EXPECT_EQ(grille.GetTexte(cas.nLigne, cas.nColonne), QString::fromLatin1(cas.szAttendu))
            << cas.szTape;
        // The model row equals the grid row of the edited cell, which means one row further down.
        EXPECT_EQ(grille.currentIndex().row(), cas.nLigne) << cas.szTape; // Enter moved down
    }
    EXPECT_EQ(fins.size(), 3u);
}

TEST_F(GridWidget, DeleteAfterChoosingAWholeLineOrColumnClearsNothing)
{
    grille.SetSelectionLigneUnique(true);
    grille.SetSelectionColonneUnique(true);
    // A click on a row number or title selects the line but also leaves a current cell, here (3,
    // 1) and then (1, 1). Delete must not take that cell for one the user chose.
    for (auto [nLigne, nColonne] : {std::pair{3, 0}, std::pair{0, 1}}) {
        Clique(nLigne, nColonne);
        // Without a current cell, Delete would have nothing to clear and the test would prove
        // nothing.
        ASSERT_TRUE(grille.currentIndex().isValid());
        Touche(Qt::Key_Delete);
    }
    EXPECT_EQ(grille.GetTexte(3, 1), QStringLiteral("3.1"));
    EXPECT_EQ(grille.GetTexte(1, 1), QStringLiteral("1.1"));
    EXPECT_TRUE(fins.empty());
}

TEST_F(GridWidget, ComboOffersOptionsAndAcceptsTypedValue)
{
    Selectionne(2, 2);
    Touche(Qt::Key_F2);
    QComboBox* pCombo = ComboOuvert();
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->count(), 2);
    EXPECT_EQ(pCombo->itemText(1), QStringLiteral("Marche"));
    pCombo->lineEdit()->selectAll();
    // Text outside the options is stored as typed, and is not turned into the "Ski" it begins
    // like.
    Tape(QStringLiteral("ski libre"));
    Touche(Qt::Key_Return);
    EXPECT_EQ(grille.GetTexte(2, 2), QStringLiteral("ski libre"));
    EXPECT_EQ(fins, (std::vector<Evenement>{{2, 2}}));

    // Choosing from the list ends the edit at once.
    Selectionne(2, 2);
    Touche(Qt::Key_F2);
    pCombo = ComboOuvert();
    ASSERT_NE(pCombo, nullptr);
    // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the user,
    // so the signal is emitted by hand. The text is then read with no event processed in between:
    // the commit is immediate, unlike that of Enter.
    pCombo->setCurrentIndex(1);
    emit pCombo->activated(1);
    EXPECT_EQ(grille.GetTexte(2, 2), QStringLiteral("Marche"));
    EXPECT_EQ(fins.size(), 2u);
    EXPECT_FALSE(grille.EstCombo(2, 1));

    // The mouse wheel over an open combo scrolls the grid, it does not pick another option.
    Selectionne(2, 2);
    Touche(Qt::Key_F2);
    pCombo = ComboOuvert();
    ASSERT_NE(pCombo, nullptr);
    // One notch away from the user and one towards him.
    for (int nSens : {120, -120}) {
        const QPointF centre = QRectF(pCombo->rect()).center();
        QWheelEvent roulette(centre, pCombo->mapToGlobal(centre), {}, QPoint(0, nSens), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pCombo, &roulette);
    }
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("Marche"));
    Touche(Qt::Key_Escape);
    EXPECT_EQ(grille.GetTexte(2, 2), QStringLiteral("Marche"));
    // Escape after the wheel adds no report.
    EXPECT_EQ(fins.size(), 2u);
}
} // namespace

// Virtual mode: the grid asks for the cells it draws or is asked about, and
// keeps what the user typed until it is redrawn.
TEST(VirtualGridWidget, AsksForTheCellsItDrawsAndKeepsAnEditUntilRedrawn)
{
    constexpr int NB_LIGNES = 100000;
    CGridWidget grille;
    grille.resize(500, 300);
    grille.SetNbLignesFixes(1);
    grille.SetNbColonnesFixes(1);
    std::set<int> lignesDemandees;
    // The callback notes each row it is asked for, so the tests below can tell what the grid
    // fetched. All its answers derive from the row and column, which lets any cell be checked
    // without storage.
    grille.SetModeVirtuel([&](int r, int c, CGridCell& cellule) {
        lignesDemandees.insert(r);
        cellule.m_strTexte = r == 0 ? QStringLiteral("T%1").arg(c) : QStringLiteral("%1.%2").arg(r).arg(c);
        cellule.m_nDonnee = r * 10;
        cellule.m_nEtat = c == 3 ? CGridCell::EtatLectureSeule : CGridCell::EtatNormal;
        cellule.m_bFond = true;
        cellule.m_clrFond = c == 3 ? qRgb(242, 242, 242) : qRgb(255, 255, 255);
        if (c == 2) {
            cellule.m_bCombo = true;
            cellule.m_tabOptions = {QStringLiteral("Ski"), QStringLiteral("Marche")};
        }
    });
    ASSERT_TRUE(grille.EstVirtuel());
    grille.SetNbColonnes(4);
    grille.SetNbLignes(NB_LIGNES);
    grille.show();
    grille.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grille));

    // The rows on screen, and the few the row numbers' width is measured on.
    const auto Proches = [&](int nLigne) {
        return std::count_if(lignesDemandees.begin(), lignesDemandees.end(),
                             [&](int r) { return std::abs(r - nLigne) < 40; });
    };
    grille.grab();
    EXPECT_GT(Proches(0), 10);
    // Out of 100000 rows, a walk over the whole grid would break this bound at once.
    EXPECT_LT(lignesDemandees.size(), 300u);
    grille.scrollToBottom();
    // Emptied after the scroll, so that what is counted next comes from drawing the bottom alone.
    lignesDemandees.clear();
    grille.grab();
    // Rows go from 0 to 99999, so the count itself serves as the centre for the last ones.
    EXPECT_GT(Proches(NB_LIGNES), 10);
    EXPECT_LT(lignesDemandees.size(), 300u);

    // Any cell can be read, and its kind, state and colour come from the callback.
    EXPECT_EQ(grille.GetTexte(50000, 1), QStringLiteral("50000.1"));
    EXPECT_EQ(grille.GetTexte(0, 2), QStringLiteral("T2"));
    // The data is the row times 10, and row 50000 was never on screen.
    EXPECT_EQ(grille.GetDonnee(50000, 0), 500000);
    EXPECT_EQ(grille.GetEtat(7, 3), unsigned(CGridCell::EtatLectureSeule));
    EXPECT_EQ(grille.GetCouleurFond(7, 3), qRgb(242, 242, 242));
    EXPECT_TRUE(grille.EstCombo(7, 2));
    EXPECT_EQ(grille.GetOptions(7, 2), (QStringList{QStringLiteral("Ski"), QStringLiteral("Marche")}));
    EXPECT_TRUE(grille.GetTexte(NB_LIGNES, 1).isEmpty()); // out of range

    // Typing replaces the text until the grid is redrawn.
    std::vector<Evenement> fins;
    QObject::connect(&grille, &CGridWidget::FinEdition, &grille, [&](int r, int c) {
        fins.push_back({r, c});
    });
    grille.scrollToTop();
    // Index (0, 0) is grid cell (1, 1).
    grille.setCurrentIndex(grille.model()->index(0, 0));
    grille.setFocus();
    QTest::keyClick(QApplication::focusWidget(), 'x');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // Enter commits through a queued call
    EXPECT_EQ(fins, (std::vector<Evenement>{{1, 1}}));
    EXPECT_EQ(grille.GetTexte(1, 1), QStringLiteral("x"));
    // Painting again must not bring the callback's text back over the typed one; Redessine is what
    // drops it.
    grille.grab();
    EXPECT_EQ(grille.GetTexte(1, 1), QStringLiteral("x"));
    grille.Redessine();
    EXPECT_EQ(grille.GetTexte(1, 1), QStringLiteral("1.1"));

    // A combo cell from the callback opens its list; a read-only one no editor.
    grille.setCurrentIndex(grille.model()->index(1, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    auto* pCombo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->count(), 2);
    QTest::keyClick(pCombo, Qt::Key_Escape);
    // Grid cell (2, 3), in the read-only column: F2 must leave the grid out of editing.
    grille.setCurrentIndex(grille.model()->index(1, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_FALSE(grille.EnEdition());
}
