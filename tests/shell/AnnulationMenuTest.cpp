// Undo and redo from the Edition menu of a running application, on a raid
// opened from a file: every kind of change, the modified mark, the items.
#include "shell/SentolyApp.h"

#include "../dialogs/AutomateDialogues.h"
#include "../files/FabriqueDos.h"
#include "ApplicationSurRaid.h"
#include "dialogs/FormatDlg.h"
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/InsertionChampDlg.h"
#include "dialogs/LieuDlg.h"
#include "dialogs/LieuSimplifieDlg.h"
#include "dialogs/SuuntoAltitudeDlg.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Dialogue.h"
#include "platform/DialoguesFichier.h"
#include "platform/FramePrincipal.h"
#include "platform/GridWidget.h"
#include "platform/Langue.h"
#include "views/SentolyViewGrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace horaire_test;

// Declared ahead because SCas stores functions taking the fixture, while the fixture itself
// returns a list of SCas.
class UndoMenu;

// One row of the table of changes: what to do and what the undo item must then say. The name
// serves for failure traces, and the mixed test also uses it to leave rows out.
struct SCas {
    const char* szNom;
    QString strAnnuler; // status text of the undo item once done
    // Acts on the running application. An ASSERT that fails inside leaves only this function, so
    // the test goes on with its own checks.
    std::function<void(UndoMenu&)> fnChange;
    bool bRaidVide = false; // made on an empty raid (imports, altimeter watch)
};

// Answers every open dialog with one path.
class CFichierRepondu : public IDialoguesFichier
{
  public:
    // Puts itself in place of the current file dialogs and remembers them. The object must live
    // until the command that opens the dialog has returned.
    explicit CFichierRepondu(QString strChemin)
        : m_strChemin(std::move(strChemin)), m_pPrecedent(SetDialoguesFichier(this))
    {
    }
    // Puts the earlier dialogs back, so objects of this kind have to end in the reverse order of
    // their creation.
    ~CFichierRepondu() override { SetDialoguesFichier(m_pPrecedent); }
    bool Ouvrir(QWidget*, const QString&, QString& strChemin) override
    {
        strChemin = m_strChemin;
        return true;
    }
    // Refuses and leaves the path unset: these tests save only to the file already open.
    bool EnregistrerSous(QWidget*, const QString&, const QString&, QString&) override { return false; }

  private:
    QString m_strChemin;
    IDialoguesFichier* m_pPrecedent;
};

// One segment of three points going north on one meridian, with heights and times: 345 m up in
// five minutes, then 45 m down in ten.
const char* const GPX = R"(<?xml version="1.0"?>
<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1"><trk><trkseg>
  <trkpt lat="45.90" lon="6.87"><ele>1500</ele><time>2026-07-14T06:00:00Z</time></trkpt>
  <trkpt lat="45.91" lon="6.87"><ele>1845</ele><time>2026-07-14T06:05:00Z</time></trkpt>
  <trkpt lat="45.93" lon="6.87"><ele>1800</ele><time>2026-07-14T06:15:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// Fixture that runs the real application on a raid file and compares states by the bytes a save
// would give. A test starts a raid, makes changes from the table or by typing, then goes through
// the Edition menu items. The bytes cover whatever the format stores, so a field that undo forgets
// shows up without a check of its own.
class UndoMenu : public ApplicationSurRaid
{
  protected:
    // Every kind of change, as a user makes it on the raid of DemarreRaidType.
    static std::vector<SCas> Cas();

    // Writes a file beside the raid; its path.
    QString Fichier(const QString& strNom, const std::string& strOctets) const
    {
        const QString strChemin = m_rep.filePath(strNom);
        // Binary mode keeps the bytes unchanged on systems that translate line ends, which matters
        // for the MS-DOS records. The stream is a temporary, so the file is closed and complete
        // before its path is returned.
        std::ofstream(QFile::encodeName(strChemin).toStdString(), std::ios::binary) << strOctets;
        return strChemin;
    }
    void DemarreRaidType()
    {
        // Known hours at P1, P3 and P5, with gaps between them, leave something to extrapolate, to
        // recalculate and to reset. P3 is a stage.
        Demarre({{"P1", 1000, 4.0f, "", "8:00"},
                 {"P2", 1400, 2.0f},
                 {"P3", 1800, 2.0f, "10:30", "10:45", true},
                 {"P4", 1500, 6.0f},
                 {"P5", 1200, 1.0f, "12:45"}});
        // Reference for a full undo. It is taken before any change, and through the same save as
        // the later states, so that the comparisons are like for like.
        m_octetsOuverts = Octets();
    }
    // What a save would write now (the document's own save is left alone).
    QByteArray Octets() const
    {
        // The same side file is overwritten at each call, so the bytes are read back at once and
        // returned by value.
        const QString strChemin = m_rep.filePath(QStringLiteral("etat.sen"));
        // EXPECT and not ASSERT here: ASSERT returns without a value, which does not compile in a
        // function that returns one.
        EXPECT_TRUE(
            CFichierRaid::Sauve(QFile::encodeName(strChemin).toStdString(), Document()->GetDoc()).m_bSucces);
        QFile f(strChemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // A command on place nLieu, as its row's context menu gives it.
    bool SurLieu(int nLieu, int nId)
    {
        // The command works on the view's current place, so this has to be set before it runs.
        Vue()->m_nLieuCourant = nLieu;
        return Frame()->ExecuteCommande(nId);
    }

    CAutomateDialogues m_automate;
    // Saved bytes of the raid as opened, before any change. A test that calls Demarre itself must
    // fill this in.
    QByteArray m_octetsOuverts;
};

// As a static member of the fixture, the function lets its lambdas use the protected members
// through the reference they receive. Nothing runs here: the table only describes the changes, and
// the same rows serve two tests.
std::vector<SCas> UndoMenu::Cas()
{
    using F = UndoMenu;
    // Replaces the queued answers of the message boxes with nReponses times OK. The lambdas that
    // use it capture it by copy, since they outlive this function inside the returned table.
    auto ok = [](F& f, int nReponses) { f.m_boites.m_tabReponses = QList<int>(nReponses, IDOK); };
    return {
        {"typed altitude", QStringLiteral("Annuler la saisie de ALTI"),
         [](F& f) { f.Tape(1, QStringLiteral("ALTI"), QStringLiteral("1850")); }},
        {"typed name", QStringLiteral("Annuler la saisie de LIEU"),
         [](F& f) { f.Tape(3, QStringLiteral("LIEU"), QStringLiteral("Refuge")); }},
        {"stage toggled by a click", QStringLiteral("Annuler la saisie de E"),
         [](F& f) {
             // The column is found by its title, so the row does not depend on the layout. The
             // click is then sent as the grid's own signal.
             const int k = f.Colonne(QStringLiteral("E"));
             ASSERT_GT(k, 0);
             emit f.Vue()->GetGrid()->Clic(2, k);
         }},
        {"legend", QStringLiteral("Annuler la légende du graphique"),
         [](F& f) { ASSERT_TRUE(f.SurLieu(1, ID_DONNEES_LEGENDE)); }},
        {"delete", QStringLiteral("Annuler la suppression d'un lieu"),
         [](F& f) { ASSERT_TRUE(f.SurLieu(2, ID_EDITION_SUPPRIMER)); }},
        {"insert", QStringLiteral("Annuler l'insertion d'un lieu"),
         [](F& f) { ASSERT_TRUE(f.SurLieu(0, ID_EDITION_INSERER)); }},
        {"paste", QStringLiteral("Annuler le collage d'un lieu"),
         [](F& f) {
             // Copying changes nothing in the raid and must leave no step: the test expects the
             // undo item to be disabled after the paste alone is undone.
             ASSERT_TRUE(f.SurLieu(4, ID_EDIT_COPY));
             ASSERT_TRUE(f.SurLieu(1, ID_EDIT_PASTE));
         }},
        {"insert and paste", QStringLiteral("Annuler l'insertion et le collage d'un lieu"),
         [](F& f) {
             // Two effects, a new place and its contents, but a single step to undo.
             ASSERT_TRUE(f.SurLieu(4, ID_EDIT_COPY));
             ASSERT_TRUE(f.SurLieu(1, ID_EDITION_INSERER_COLLER));
         }},
        {"insert at end", QStringLiteral("Annuler l'ajout d'un lieu à la fin"),
         [](F& f) { ASSERT_TRUE(f.Choisit(ID_EDITION_AJOUT_FIN)); }},
        {"freeze", QStringLiteral("Annuler le figeage des données"),
         [](F& f) { ASSERT_TRUE(f.Choisit(ID_EDITION_FIGER)); }},
        {"inversion", QStringLiteral("Annuler l'inversion du raid"),
         [ok](F& f) {
             // The answer is queued before the command, because the confirmation is asked while
             // Choisit is still running. The reset and the extrapolation below follow the same
             // order.
             ok(f, 1);
             ASSERT_TRUE(f.Choisit(ID_EDITION_INVERSER));
         }},
        {"reset", QStringLiteral("Annuler le reset des heures"),
         [ok](F& f) {
             ok(f, 1);
             ASSERT_TRUE(f.Choisit(ID_HORAIRE_RESET));
         }},
        {"extrapolation", QStringLiteral("Annuler l'extrapolation de l'horaire"),
         [ok](F& f) {
             ok(f, 1);
             ASSERT_TRUE(f.Choisit(ID_EXTRAPOLER_DISTANCE));
         }},
        {"linear timetable", QStringLiteral("Annuler le calcul de l'horaire"),
         [](F& f) {
             // The dialog is accepted as it opens, with its proposed values. The handler has to be
             // queued first, since the dialog opens and closes inside the command.
             f.m_automate.Ajoute(
                 [](QDialog* p) { static_cast<CDialogue*>(p)->Controle<QPushButton>(IDOK)->click(); });
             ASSERT_TRUE(f.Choisit(ID_CALCUL_LINEAIRE));
         }},
        {"full editor", QStringLiteral("Annuler l'édition d'un lieu"),
         [](F& f) {
             f.m_automate.Ajoute([](QDialog* p) {
                 auto* pDlg = static_cast<CDialogue*>(p);
                 // The value must differ from the 1500 of the raid, otherwise the dialog would
                 // change nothing and there would be no step to undo.
                 pDlg->Controle<QLineEdit>(CLieuDlg::IDC_ALTITUDE)->setText(QStringLiteral("2222"));
                 pDlg->Controle<QPushButton>(IDOK)->click();
             });
             ASSERT_TRUE(f.SurLieu(3, ID_EDITION_EDITER));
         }},
        {"simplified entry", QStringLiteral("Annuler la saisie simplifiée"),
         [](F& f) {
             f.m_automate.Ajoute([](QDialog* p) {
                 auto* pDlg = static_cast<CDialogue*>(p);
                 pDlg->Controle<QLineEdit>(CLieuSimplifieDlg::IDC_NOM)->setText(QStringLiteral("Départ"));
                 pDlg->Controle<QPushButton>(IDOK)->click();
             });
             ASSERT_TRUE(f.Choisit(ID_EDITION_SAISIE_SIMPLIFIEE));
         }},
        {"preset", QStringLiteral("Annuler la présentation des colonnes"),
         [](F& f) { ASSERT_TRUE(f.Choisit(ID_DONNEES_FOND)); }},
        {"custom layout", QStringLiteral("Annuler la présentation des colonnes"),
         [](F& f) {
             f.m_automate.Ajoute([](QDialog* p) {
                 auto* pDlg = static_cast<CDialogue*>(p);
                 // Removes one of the columns shown, as accepting the dialog untouched would leave
                 // the layout as it was.
                 pDlg->Controle<QListWidget>(CFormatDlg::IDC_PRESENTS)->setCurrentRow(1);
                 pDlg->Controle<QPushButton>(CFormatDlg::IDC_SUPPRIMER)->click();
                 pDlg->Controle<QPushButton>(IDOK)->click();
             });
             ASSERT_TRUE(f.Choisit(ID_DONNEES_PERSONALISEE));
         }},
        {"column deleted", QStringLiteral("Annuler la suppression d'une colonne"),
         [](F& f) {
             // Column commands act on the view's current column, which a user sets by opening the
             // menu on it; here it is set by hand.
             f.Vue()->m_nColonneCourante = 2;
             ASSERT_TRUE(f.Frame()->ExecuteCommande(ID_COLONNE_SUPPRIMER));
         }},
        {"column inserted", QStringLiteral("Annuler l'insertion d'une colonne"),
         [](F& f) {
             f.m_automate.Ajoute([](QDialog* p) {
                 auto* pDlg = static_cast<CDialogue*>(p);
                 pDlg->Controle<QListWidget>(CInsertionChampDlg::IDC_LISTE)->setCurrentRow(3);
                 pDlg->Controle<QPushButton>(IDOK)->click();
             });
             f.Vue()->m_nColonneCourante = 1;
             ASSERT_TRUE(f.Frame()->ExecuteCommande(ID_COLONNE_INSERER));
         }},
        {"altimeter-watch entry", QStringLiteral("Annuler la saisie type Suunto"),
         [](F& f) {
             // Three dialogs in turn: the first is accepted as it stands, the second receives the
             // altitude 1720, the third is cancelled. The altitude entered before the cancel must
             // remain and form one step.
             f.m_automate.Ajoute(
                 [](QDialog* p) { static_cast<CDialogue*>(p)->Controle<QPushButton>(IDOK)->click(); });
             f.m_automate.Ajoute([](QDialog* p) {
                 auto* pDlg = static_cast<CDialogue*>(p);
                 pDlg->Controle<QLineEdit>(CSuuntoAltitudeDlg::IDC_ALTITUDE)->setText(QStringLiteral("1720"));
                 pDlg->Controle<QPushButton>(IDOK)->click();
             });
             f.m_automate.Ajoute(
                 [](QDialog* p) { static_cast<CDialogue*>(p)->Controle<QPushButton>(IDCANCEL)->click(); });
             ASSERT_TRUE(f.Choisit(ID_EDITION_SAISIE_SUUNTO));
         },
         true},
        {"GPX import", QStringLiteral("Annuler l'import de la trace GPX"),
         [](F& f) {
             // Named and not a temporary, so that it goes on answering the file dialog until the
             // import has returned. The trace is written while it is being constructed. The
             // handler queued next accepts the dialog that the import shows.
             const CFichierRepondu fichier(f.Fichier(QStringLiteral("trace.gpx"), GPX));
             f.m_automate.Ajoute(
                 [](QDialog* p) { static_cast<CDialogue*>(p)->Controle<QPushButton>(IDOK)->click(); });
             ASSERT_TRUE(f.Choisit(ID_FICHIER_GPX));
         },
         true},
        {"MS-DOS import", QStringLiteral("Annuler l'import MS-DOS"),
         [](F& f) {
             // Only the file dialog is answered here: no other dialog is expected from this
             // import.
             const CFichierRepondu fichier(
                 f.Fichier(QStringLiteral("RAID.DAT"), FichierDos(3, 2, DeuxEnregistrements())));
             ASSERT_TRUE(f.Choisit(ID_FICHIER_MSDOS));
         },
         true},
    };
}

// Each kind of change: done, undone, redone; the saved bytes of each state are
// those of the state it returns to, and the mark follows the saved state.
TEST_F(UndoMenu, EveryKindOfChangeIsUndoneAndRedoneToTheByte)
{
    // All rows run in one test, each on a freshly started application. The trace names the row
    // when a check fails.
    for (const SCas& cas : Cas()) {
        SCOPED_TRACE(cas.szNom);
        if (cas.bRaidVide) {
            Demarre({});
            // DemarreRaidType is not used on this path, so the reference bytes are taken here.
            m_octetsOuverts = Octets();
        } else {
            DemarreRaidType();
        }
        EXPECT_FALSE(Item(ID_EDIT_UNDO)->isEnabled());
        EXPECT_FALSE(Item(ID_EDIT_REDO)->isEnabled());
        const QString strGrilleAvant = Grille();
        cas.fnChange(*this);
        // All the queued handlers must have been used: one left over means that an expected dialog
        // did not open, and it would answer a dialog of the next row.
        EXPECT_TRUE(m_automate.Fini());
        const QByteArray octetsFaits = Octets();
        const QString strGrilleFaite = Grille();
        // Without a visible change in the bytes, the comparisons after undo and redo would prove
        // nothing.
        EXPECT_NE(octetsFaits, m_octetsOuverts);
        ASSERT_TRUE(Item(ID_EDIT_UNDO)->isEnabled());
        EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), cas.strAnnuler);

        ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
        EXPECT_EQ(Octets(), m_octetsOuverts);
        EXPECT_EQ(Grille(), strGrilleAvant); // the views follow
        EXPECT_FALSE(Document()->IsModified());
        // One undo empties the list, so the whole change, however many parts it has, was recorded
        // as a single step.
        EXPECT_FALSE(Item(ID_EDIT_UNDO)->isEnabled());
        ASSERT_TRUE(Item(ID_EDIT_REDO)->isEnabled());
        // mid(8) drops "Annuler " with its space: "Annuler la saisie de ALTI" becomes "Rétablir la
        // saisie de ALTI". A new wording of the undo texts must keep that prefix.
        EXPECT_EQ(Item(ID_EDIT_REDO)->statusTip(), QStringLiteral("Rétablir ") + cas.strAnnuler.mid(8));

        ASSERT_TRUE(Choisit(ID_EDIT_REDO));
        EXPECT_EQ(Octets(), octetsFaits);
        EXPECT_EQ(Grille(), strGrilleFaite);
        EXPECT_TRUE(Document()->IsModified());
        EXPECT_FALSE(Item(ID_EDIT_REDO)->isEnabled());
        // Called by hand to close this application before the next row starts another. GoogleTest
        // calls it again after the test body, so it must accept a second call.
        TearDown();
    }
}

TEST_F(UndoMenu, MixedStepsUndoneToTheStartGiveTheOpenedFile)
{
    DemarreRaidType();
    const std::vector<SCas> tabCas = Cas();
    // tabEtats[k] holds the bytes after k steps, with the opened file at index 0.
    std::vector<QByteArray> tabEtats{m_octetsOuverts};
    int nEtapes = 0;
    for (const SCas& cas : tabCas) {
        // The layout dialog and the preset would leave other columns to type into.
        if (cas.bRaidVide || QByteArray(cas.szNom).contains("layout") || QByteArray(cas.szNom) == "preset" ||
            QByteArray(cas.szNom).contains("column") || QByteArray(cas.szNom) == "freeze")
            continue;
        cas.fnChange(*this);
        // Run one after another, some changes may have nothing left to do: the reset, for one,
        // follows an inversion that has already cleared the times. Such a row must leave no undo
        // step either, or the walk back below would be one state off.
        if (Octets() != tabEtats.back()) {
            tabEtats.push_back(Octets());
            ++nEtapes;
        }
    }
    EXPECT_TRUE(m_automate.Fini());
    // Fifteen rows are played, and at least eleven must count, so the walk back cannot pass on a
    // nearly empty list.
    ASSERT_GT(nEtapes, 10);
    // Undoing step k must show state k - 1. Checking at each step tells which change was badly
    // undone, where a check at the end would only tell that one was.
    for (int k = nEtapes; k > 0; --k) {
        ASSERT_TRUE(Choisit(ID_EDIT_UNDO)) << k;
        EXPECT_EQ(Octets(), tabEtats[size_t(k) - 1]) << k;
    }
    EXPECT_EQ(Octets(), m_octetsOuverts);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_FALSE(Item(ID_EDIT_UNDO)->isEnabled());
    for (int k = 1; k <= nEtapes; ++k)
        ASSERT_TRUE(Choisit(ID_EDIT_REDO)) << k;
    // On the way forward only the final state is compared, as the steps one by one are covered by
    // the test above.
    EXPECT_EQ(Octets(), tabEtats.back());
}

TEST_F(UndoMenu, TheMarkFollowsTheSavedState)
{
    DemarreRaidType();
    Tape(0, QStringLiteral("ALTI"), QStringLiteral("900"));
    Tape(1, QStringLiteral("ALTI"), QStringLiteral("1300"));
    // The save falls after the second entry, so the unmodified state is now two steps in and no
    // longer the opened file.
    ASSERT_TRUE(Choisit(ID_FILE_SAVE));
    EXPECT_FALSE(Document()->IsModified());
    ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
    // Undo moves away from what is on disk, so the raid counts as modified although nothing new
    // was typed.
    EXPECT_TRUE(Document()->IsModified());
    ASSERT_TRUE(Choisit(ID_EDIT_REDO));
    EXPECT_FALSE(Document()->IsModified());

    // A new change after undoing past the saved state: that state is gone.
    ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
    // Back at the opened state, with the saved one two redo steps ahead.
    ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
    Tape(2, QStringLiteral("ALTI"), QStringLiteral("1700"));
    // Typing here drops both redo steps, and with them the only way back to the saved state.
    EXPECT_FALSE(Item(ID_EDIT_REDO)->isEnabled());
    // The bytes equal the opened file again, yet the mark must stay on. It has to follow the last
    // save and not the start of the list.
    ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
    EXPECT_EQ(Octets(), m_octetsOuverts);
    EXPECT_TRUE(Document()->IsModified()); // the file on disk holds the saved edits
}

TEST_F(UndoMenu, ItemsTextsAndShortcuts)
{
    DemarreRaidType();
    EXPECT_EQ(Item(ID_EDIT_UNDO)->text(), QStringLiteral("&Annuler\tCtrl+Z"));
    EXPECT_EQ(Item(ID_EDIT_REDO)->text(), QStringLiteral("&Rétablir\tCtrl+Y"));
    // With no step to name, the item shows a general text; the redo item below does the same.
    EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Undo the last action"));
    EXPECT_FALSE(Item(ID_EDIT_UNDO)->isEnabled());
    Tape(1, QStringLiteral("ALTI"), QStringLiteral("1850"));
    // The items name the latest step only, so the entry of ALTI shows again once this one is
    // undone.
    Tape(1, QStringLiteral("DIST"), QStringLiteral("3"));
    EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Annuler la saisie de DIST"));
    EXPECT_FALSE(Item(ID_EDIT_REDO)->isEnabled());
    EXPECT_EQ(Item(ID_EDIT_REDO)->statusTip(), QStringLiteral("Redo the previously undone action"));
    ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
    EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Annuler la saisie de ALTI"));
    EXPECT_EQ(Item(ID_EDIT_REDO)->statusTip(), QStringLiteral("Rétablir la saisie de DIST"));
    // The keys as a user presses them.
    QApplication::setActiveWindow(Frame());
    // The key goes to the MDI area and not to the frame, so the shortcut has to work from inside
    // the window. One step is undone at this point: Ctrl+Y restores the entry of DIST and leaves
    // nothing to redo.
    QTest::keyClick(Frame()->ZoneMdi(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Annuler la saisie de DIST"));
    EXPECT_FALSE(Item(ID_EDIT_REDO)->isEnabled());
    QTest::keyClick(Frame()->ZoneMdi(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Item(ID_EDIT_REDO)->statusTip(), QStringLiteral("Rétablir la saisie de DIST"));
}
} // namespace

namespace
{
// In English the step names, and the status texts they make, read in English.
TEST_F(UndoMenu, StepNamesInEnglish)
{
    // Switches to English and puts French back when the scope ends, even if an ASSERT leaves the
    // test early. Otherwise the French texts expected by other tests in the same run would fail.
    struct SAnglais {
        SAnglais() { InstalleLangue(ELangue::Anglais); }
        ~SAnglais() { InstalleLangue(ELangue::Francais); }
    } anglais;
    // Started after the switch, so that the menu and the step names are both produced in English.
    DemarreRaidType();
    EXPECT_EQ(Item(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo\tCtrl+Z"));
    Tape(1, QStringLiteral("ALTI"), QStringLiteral("1850"));
    ASSERT_TRUE(SurLieu(2, ID_EDITION_SUPPRIMER));
    EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Undo place deletion"));
    // One undo checks both items at once: undo falls back to the earlier entry, and redo takes the
    // name of the deletion.
    ASSERT_TRUE(Choisit(ID_EDIT_UNDO));
    EXPECT_EQ(Item(ID_EDIT_UNDO)->statusTip(), QStringLiteral("Undo entry of ALTI"));
    EXPECT_EQ(Item(ID_EDIT_REDO)->statusTip(), QStringLiteral("Redo place deletion"));
}
} // namespace
