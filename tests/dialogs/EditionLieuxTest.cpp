// The place editors and their loops, driven through the real modal dialogs.
#include "dialogs/EditionLieux.h"
#include "AutomateDialogues.h"
#include "dialogs/LieuDlg.h"
#include "dialogs/LieuSimplifieDlg.h"
#include "model/SentolyDoc.h"
#include "platform/BoiteMessage.h"
#include "platform/Dialogue.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
CDialogue* Dlg(QDialog* p)
{
    // The cast is unchecked: it holds because the dialogs answered in these tests are the place
    // editors, which derive from CDialogue.
    return static_cast<CDialogue*>(p);
}
void Tape(QDialog* p, int nId, const QString& str)
{
    Dlg(p)->Controle<QLineEdit>(nId)->setText(str);
}
QString Texte(QDialog* p, int nId)
{
    return Dlg(p)->Controle<QLineEdit>(nId)->text();
}
void Clique(QDialog* p, int nId)
{
    // click() runs the handlers before it returns, so an action can test right after it whether
    // the dialog was closed or a value refused.
    Dlg(p)->Controle<QPushButton>(nId)->click();
}

// Enters name, altitude and distance in the simplified editor, then presses a button.
CAutomateDialogues::FnAction Simplifie(const char* szNom, const char* szAlti, const char* szDist, int nBouton)
{
    // The capture copies the pointers, not the texts. The action runs later, from the event loop,
    // so the arguments must be string literals or outlive it.
    return [=](QDialog* p) {
        Tape(p, CLieuSimplifieDlg::IDC_NOM, QString::fromLatin1(szNom));
        Tape(p, CLieuSimplifieDlg::IDC_ALTITUDE, QString::fromLatin1(szAlti));
        Tape(p, CLieuSimplifieDlg::IDC_DISTANCE, QString::fromLatin1(szDist));
        Clique(p, nBouton);
    };
}

class EditionLieux : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The editor mode outlasts a dialog and a test, so each test starts again from 0, the mode
        // captioned "Depart".
        SetModeEditeurLieu(0);
        for (int i = 0; i < 3; ++i) {
            CLieu* p = doc.AjouteLieu();
            p->m_strNom = "P" + std::to_string(i);
            p->m_nAltitude = 1000 + i;
        }
        // Filling the raid must not count as a change: the tests read IsModified() to see what the
        // editors did.
        doc.SetModifiedFlag(false);
    }
    CSentolyDoc doc;
    // Presenter and automaton are new for each test, so the counts of messages and answered
    // dialogs start at zero.
    CPresentateurTest messages;
    CAutomateDialogues automate;
};

TEST_F(EditionLieux, SimplifiedLoopAppendsPastTheLastPlaceAndCancelDiscardsTheScreen)
{
    // Each step of the loop opens a new dialog and uses up one action. The raid has 3 places, so
    // ">>" on the third appends a fourth and shows it; that one is cancelled.
    automate.Ajoute(Simplifie("A", "100", "2.5", CLieuSimplifieDlg::IDC_SUIVANT));
    automate.Ajoute(Simplifie("B", "200", "3", CLieuSimplifieDlg::IDC_SUIVANT));
    automate.Ajoute(Simplifie("C", "300", "4", CLieuSimplifieDlg::IDC_SUIVANT));
    automate.Ajoute(Simplifie("D", "400", "5", IDCANCEL));
    SaisieSimplifiee(doc);
    EXPECT_EQ(automate.NbTraites(), 4);
    ASSERT_EQ(doc.GetNbLieux(), 4);
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "A");
    EXPECT_EQ(doc.GetLieu(1)->m_nAltitude, 200);
    EXPECT_FLOAT_EQ(doc.GetLieu(2)->m_fDistance, 4.0f);
    // The appended place stays, unedited.
    EXPECT_EQ(doc.GetLieu(3)->m_strNom, "lieu ?");
    EXPECT_EQ(doc.GetLieu(3)->m_nAltitude, 0);
    EXPECT_FLOAT_EQ(doc.GetLieu(3)->m_fDistance, 1.0f);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditionLieux, SimplifiedBackOnFirstPlaceStoresItAndEnds)
{
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuSimplifieDlg::IDC_NOM), QStringLiteral("P0"));
        EXPECT_EQ(Texte(p, CLieuSimplifieDlg::IDC_DISTANCE), QStringLiteral("1")); // "%.6g"
        EXPECT_TRUE(Dlg(p)->Controle<QCheckBox>(CLieuSimplifieDlg::IDC_LEGENDE)->isChecked());
        Dlg(p)->Controle<QCheckBox>(CLieuSimplifieDlg::IDC_LEGENDE)->setChecked(false);
        // The ready-made action is called directly, inside the current one, because a dialog that
        // stays open receives a single action.
        Simplifie("Debut", "1500", "2", CLieuSimplifieDlg::IDC_PRECEDENT)(p);
    });
    SaisieSimplifiee(doc);
    EXPECT_EQ(automate.NbTraites(), 1);
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "Debut");
    // Depth 1 is the cleared legend box; the box was checked when the place was loaded.
    EXPECT_EQ(doc.GetLieu(0)->m_nProfondeur, 1);
    EXPECT_EQ(doc.GetNbLieux(), 3);
    EXPECT_TRUE(doc.IsModified());
}

// Refused values: the message, the dialog stays open, nothing moves; once
// corrected, ">>" moves on by exactly one place.
TEST_F(EditionLieux, SimplifiedValidationKeepsTheDialogOpen)
{
    struct Cas {
        const char *szAlti, *szDist;
        QString strMessage;
    };
    // One case for each kind of refusal: just above the altitude limit, letters after digits, a
    // comma as decimal sign, and a distance above 100.
    const Cas cas[] = {
        {"9001", "1", QStringLiteral("Please enter an integer between 0 and 9000.")},
        {"12a", "1", QStringLiteral("Please enter an integer.")},
        {"100", "2,5", QStringLiteral("Please enter a number.")},
        {"100", "101", QStringLiteral("Please enter a number between 0 and 100.")},
    };
    for (const Cas& c : cas) {
        // Messages pile up in the presenter, so they are dropped before each case to let the count
        // of 1 stand for this case alone.
        messages.m_tabMessages.clear();
        // Capturing by reference works because SaisieSimplifiee returns only once its dialogs are
        // closed, while c is still alive. Both attempts sit in one action: the dialog stays open
        // after the refusal, and the automaton would not answer it a second time.
        automate.Ajoute([&](QDialog* p) {
            Simplifie("X", c.szAlti, c.szDist, CLieuSimplifieDlg::IDC_SUIVANT)(p);
            EXPECT_TRUE(p->isVisible()) << c.szAlti << " " << c.szDist;
            Simplifie("X", "100", "2.5", CLieuSimplifieDlg::IDC_SUIVANT)(p);
        });
        automate.Ajoute([](QDialog* p) { Clique(p, IDCANCEL); });
        SaisieSimplifiee(doc);
        ASSERT_EQ(messages.m_tabMessages.size(), 1) << c.szAlti << " " << c.szDist;
        EXPECT_EQ(messages.m_tabMessages[0].m_strTexte, c.strMessage);
        EXPECT_EQ(doc.GetLieu(0)->m_nAltitude, 100);
        EXPECT_FLOAT_EQ(doc.GetLieu(0)->m_fDistance, 2.5f);
        EXPECT_EQ(doc.GetLieu(1)->m_strNom, "P1"); // second place shown, then cancelled
    }
}

TEST_F(EditionLieux, FullLoopStepsAppendsAndCancelKeepsTheScreen)
{
    // The loop starts at index 1, so the screens are P1, P2 and then the place appended at index
    // 3.
    automate.Ajoute([](QDialog* p) {
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Deuxième"));
        Clique(p, CLieuDlg::IDC_SUIVANT);
    });
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_NOM), QStringLiteral("P2"));
        Clique(p, CLieuDlg::IDC_SUIVANT);
    });
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_NOM), QStringLiteral("lieu ?")); // appended
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Fin"));
        Tape(p, CLieuDlg::IDC_ALTITUDE, QStringLiteral("2100"));
        Clique(p, IDCANCEL);
    });
    doc.SetModifiedFlag(false);
    // Cancel makes the loop return false even though the screen was stored; leaving by "<<" on the
    // first place returns true below.
    EXPECT_FALSE(EditeLieux(doc, 1));
    ASSERT_EQ(doc.GetNbLieux(), 4);
    // The dialog works in Unicode and the model in CP1252, so è is stored as the single byte E8.
    EXPECT_EQ(doc.GetLieu(1)->m_strNom, "Deuxi\xE8me");
    EXPECT_EQ(doc.GetLieu(3)->m_strNom, "Fin"); // "Annuler" stores what is on screen
    EXPECT_EQ(doc.GetLieu(3)->m_nAltitude, 2100);
    EXPECT_TRUE(doc.IsModified());

    // "<<" on the first place ends the loop.
    automate.Ajoute([](QDialog* p) { Clique(p, CLieuDlg::IDC_PRECEDENT); });
    EXPECT_TRUE(EditeLieux(doc, 0));
    // No action is left over, so no expected dialog failed to open.
    EXPECT_TRUE(automate.Fini());
}

TEST_F(EditionLieux, FullEditorLoadsAndStoresEveryMember)
{
    CLieu lieu;
    // The capital G differs from the list entry: the combo box shows "Ref gardé", and that
    // spelling is what gets stored back.
    lieu.m_strCouchage = "Ref Gard\xE9";
    lieu.m_strDeplacement = "Velo";
    lieu.m_strRestauration = "";
    // 97200 s is 24 h plus 3 h, and the field shows the 3 h as 03:00.
    lieu.m_tsArrivee = CTimeSpan(97200); // 27 h: shown within the day
    lieu.m_tsDepart = CTimeSpan(0);
    lieu.m_nProfondeur = 1;
    lieu.m_strCommentaire = "ligne 1\r\nligne 2";
    int nIndex = 5;
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_ARRIVEE), QStringLiteral("03:00"));
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_DEPART), QStringLiteral("00:00"));
        EXPECT_EQ(Dlg(p)->Controle<QComboBox>(CLieuDlg::IDC_COUCHAGE)->currentText(),
                  QStringLiteral("Ref gardé"));
        EXPECT_EQ(Dlg(p)->Controle<QComboBox>(CLieuDlg::IDC_DEPLACEMENT)->currentText(),
                  QStringLiteral("Velo"));
        // An empty text selects no entry, so the index is -1 and the member stays empty.
        EXPECT_EQ(Dlg(p)->Controle<QComboBox>(CLieuDlg::IDC_RESTAURATION)->currentIndex(), -1);
        EXPECT_FALSE(Dlg(p)->Controle<QCheckBox>(CLieuDlg::IDC_LEGENDE)->isChecked());
        Tape(p, CLieuDlg::IDC_ARRIVEE, QStringLiteral("17:30"));
        Tape(p, CLieuDlg::IDC_DEPART, QString());
        Clique(p, IDOK);
    });
    EXPECT_TRUE(EditeLieu(lieu, nIndex));
    // The index is passed in and out: OK sets it to -1, which leaves no place to show next, while
    // ">>" below turns 5 into 6.
    EXPECT_EQ(nIndex, -1);
    EXPECT_EQ(lieu.m_strCouchage, "Ref gard\xE9");
    EXPECT_EQ(lieu.m_strDeplacement, "Velo"); // not in the list, kept
    EXPECT_EQ(lieu.m_strRestauration, "");
    // 17:30 is 17 * 3600 + 30 * 60 = 63000 s. The typed time replaces the old 27 h completely, day
    // included.
    EXPECT_EQ(lieu.m_tsArrivee.GetTotalSeconds(), 63000);
    EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), 63000); // empty departure = arrival
    EXPECT_EQ(lieu.m_nProfondeur, 1);
    EXPECT_EQ(lieu.m_strCommentaire, "ligne 1\r\nligne 2");

    // A stage is stored with depth 0 whatever the legend box says.
    automate.Ajoute([](QDialog* p) {
        Dlg(p)->Controle<QCheckBox>(CLieuDlg::IDC_ETAPE)->setChecked(true);
        Dlg(p)->Controle<QCheckBox>(CLieuDlg::IDC_LEGENDE)->setChecked(false);
        Clique(p, CLieuDlg::IDC_SUIVANT);
    });
    // The first call left -1 here, so the index is set again before ">>" is tried.
    nIndex = 5;
    EXPECT_TRUE(EditeLieu(lieu, nIndex));
    EXPECT_EQ(nIndex, 6);
    EXPECT_EQ(lieu.m_bEtape, 1);
    EXPECT_EQ(lieu.m_nProfondeur, 0);
}

TEST_F(EditionLieux, FullEditorRefusedValueStoresNothing)
{
    CLieu lieu;
    int nIndex = 0;
    automate.Ajoute([&](QDialog* p) {
        // The name is valid, yet it must not reach the place: one refused field holds back the
        // whole screen.
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Nouveau"));
        Tape(p, CLieuDlg::IDC_DISTANCE, QStringLiteral("2,5"));
        Clique(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        Tape(p, CLieuDlg::IDC_DISTANCE, QStringLiteral("2.5"));
        Tape(p, CLieuDlg::IDC_ALTITUDE, QStringLiteral("9001"));
        Clique(p, CLieuDlg::IDC_SUIVANT);
        EXPECT_TRUE(p->isVisible());
        Clique(p, IDCANCEL); // still refused: closes without storing
    });
    EXPECT_FALSE(EditeLieu(lieu, nIndex));
    // One message for each button: OK on "2,5", ">>" on 9001, and Cancel, which also tries to
    // store and is refused for the same 9001.
    ASSERT_EQ(messages.m_tabMessages.size(), 3);
    EXPECT_EQ(messages.m_tabMessages[0].m_strTexte, QStringLiteral("Please enter a number."));
    EXPECT_EQ(messages.m_tabMessages[1].m_strTexte,
              QStringLiteral("Please enter an integer between 0 and 9000."));
    EXPECT_EQ(lieu.m_strNom, "lieu ?");
    EXPECT_FLOAT_EQ(lieu.m_fDistance, 1.0f);
    EXPECT_EQ(nIndex, -1);
}

TEST_F(EditionLieux, ModeButtonTogglesCaptionForLaterEditors)
{
    CLieu lieu;
    int nIndex = 0;
    automate.Ajoute([](QDialog* p) {
        // The label can be kept for the whole action, since the mode button changes the caption
        // without closing the dialog.
        auto* pLibelle = Dlg(p)->Controle<QLabel>(CLieuDlg::IDC_LIBELLE_MODE);
        EXPECT_EQ(pLibelle->text(), QStringLiteral("Depart"));
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("gardé"));
        Clique(p, CLieuDlg::IDC_MODE);
        EXPECT_EQ(pLibelle->text(), QStringLiteral("Pause"));
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_NOM), QStringLiteral("gardé"));
        // A refused altitude stops the reading before the name: what is typed stays on screen.
        Tape(p, CLieuDlg::IDC_ALTITUDE, QStringLiteral("haut"));
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Col"));
        Clique(p, CLieuDlg::IDC_MODE);
        EXPECT_EQ(pLibelle->text(), QStringLiteral("Depart"));
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_NOM), QStringLiteral("Col"));
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_ALTITUDE), QStringLiteral("haut"));
        // With a readable altitude the next click raises no message, which keeps the total at 1.
        Tape(p, CLieuDlg::IDC_ALTITUDE, QStringLiteral("10"));
        Clique(p, CLieuDlg::IDC_MODE);
        EXPECT_EQ(pLibelle->text(), QStringLiteral("Pause"));
        Clique(p, IDOK);
    });
    // A second editor opens with "Pause": the mode belongs to the editors as a whole, not to one
    // dialog.
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Dlg(p)->Controle<QLabel>(CLieuDlg::IDC_LIBELLE_MODE)->text(), QStringLiteral("Pause"));
        Clique(p, IDOK);
    });
    EditeLieu(lieu, nIndex);
    EXPECT_EQ(lieu.m_strNom, "Col");
    ASSERT_EQ(messages.m_tabMessages.size(), 1);
    EXPECT_EQ(messages.m_tabMessages[0].m_strTexte, QStringLiteral("Please enter an integer."));
    EditeLieu(lieu, nIndex);
    EXPECT_EQ(GetModeEditeurLieu(), 1);
    EXPECT_EQ(automate.NbTraites(), 2);
}

TEST_F(EditionLieux, LongNameShowsWholeAndIsRefusedNotCut)
{
    CLieu lieu;
    // 45 characters is 5 above the limit of 40. A field that cut its text would show 40 here, and
    // OK would then shorten the name unnoticed.
    lieu.m_strNom = std::string(45, 'n');
    int nIndex = 0;
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_NOM).size(), 45);
        Clique(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("court"));
        Clique(p, IDOK);
    });
    EditeLieu(lieu, nIndex);
    ASSERT_EQ(messages.m_tabMessages.size(), 1);
    EXPECT_EQ(messages.m_tabMessages[0].m_strTexte,
              QStringLiteral("Please enter no more than 40 characters."));
    EXPECT_EQ(lieu.m_strNom, "court");
}

TEST_F(EditionLieux, FullEditorKeepsTimesBeyondADayUnlessTheFieldChanged)
{
    // The arrival, 27 h, shows as 03:00 and the departure, 48 h 30, as 00:30. Storing the shown
    // texts would lose one day and two days, so an unchanged field must leave the member alone.
    constexpr long long ARRIVEE = 27 * 3600, DEPART = 48 * 3600 + 30 * 60;
    // All four buttons store the screen, Cancel included, so each must keep the days. The int()
    // casts give the list a single type.
    for (int nBouton : {int(IDOK), int(CLieuDlg::IDC_SUIVANT), int(CLieuDlg::IDC_PRECEDENT), int(IDCANCEL)}) {
        SCOPED_TRACE(nBouton);
        CLieu lieu;
        lieu.m_tsArrivee = CTimeSpan(ARRIVEE);
        lieu.m_tsDepart = CTimeSpan(DEPART);
        int nIndex = 1;
        automate.Ajoute([nBouton](QDialog* p) {
            EXPECT_EQ(Texte(p, CLieuDlg::IDC_ARRIVEE), QStringLiteral("03:00"));
            EXPECT_EQ(Texte(p, CLieuDlg::IDC_DEPART), QStringLiteral("00:30"));
            Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Bivouac"));
            Clique(p, nBouton);
        });
        EditeLieu(lieu, nIndex);
        EXPECT_EQ(lieu.m_strNom, "Bivouac");
        EXPECT_EQ(lieu.m_tsArrivee.GetTotalSeconds(), ARRIVEE);
        EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), DEPART);

        // A changed field is stored as typed; the other keeps its value.
        automate.Ajoute([nBouton](QDialog* p) {
            Tape(p, CLieuDlg::IDC_ARRIVEE, QStringLiteral("04:15"));
            Clique(p, nBouton);
        });
        EditeLieu(lieu, nIndex);
        // The typed 04:15 is stored as 15300 s without the former day, while the untouched
        // departure keeps its 48 h 30.
        EXPECT_EQ(lieu.m_tsArrivee.GetTotalSeconds(), 4 * 3600 + 15 * 60);
        EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), DEPART);
    }
    // An untouched departure of 0 still becomes the arrival, as its text "00:00" would.
    CLieu lieu;
    lieu.m_tsArrivee = CTimeSpan(ARRIVEE);
    lieu.m_tsDepart = CTimeSpan(0);
    int nIndex = 0;
    automate.Ajoute([](QDialog* p) { Clique(p, IDOK); });
    EditeLieu(lieu, nIndex);
    EXPECT_EQ(lieu.m_tsArrivee.GetTotalSeconds(), ARRIVEE);
    // The departure takes the full 27 h of the arrival, not the 03:00 shown in the field.
    EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), ARRIVEE);
    EXPECT_TRUE(automate.Fini());
}

TEST_F(EditionLieux, FullLoopCancelNotifiesAndMarksOnlyARealChange)
{
    // Records the name of place 0 each time the views are told to redraw.
    struct CObservateur : IObservateurDoc {
        explicit CObservateur(CSentolyDoc& d) : doc(d) {}
        // The name is read at the moment of the call, so the list shows whether the redraw came
        // before or after the new value was stored.
        void OnUpdate(CDocumentBase*) override { tabNoms.push_back(doc.GetLieu(0)->m_strNom); }
        CSentolyDoc& doc;
        std::vector<std::string> tabNoms;
    } vue(doc);
    doc.AjouteObservateur(&vue);
    automate.Ajoute([](QDialog* p) { Clique(p, IDCANCEL); });
    EXPECT_FALSE(EditeLieux(doc, 0));
    // Cancel writes the screen back, but equal values do not mark the raid as modified.
    EXPECT_FALSE(doc.IsModified());

    automate.Ajoute([](QDialog* p) {
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Annulé"));
        Clique(p, IDCANCEL);
    });
    // Drops what the first, unchanged pass may have recorded, so the names below come from the
    // real change.
    vue.tabNoms.clear();
    EXPECT_FALSE(EditeLieux(doc, 0));
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "Annul\xE9");
    ASSERT_FALSE(vue.tabNoms.empty());
    // The last redraw must already see the new name; a redraw sent only before the storing would
    // leave the views with the old one.
    EXPECT_EQ(vue.tabNoms.back(), "Annul\xE9");
    EXPECT_TRUE(doc.IsModified());
    // The observer is a local of this test and is destroyed before the raid of the fixture, so it
    // is detached first.
    doc.RetireObservateur(&vue);
    EXPECT_TRUE(automate.Fini());
}

} // namespace

// Latitude and longitude: shown exactly, both or neither, within range; a
// refused value keeps the dialog open and stores nothing.
TEST_F(EditionLieux, FullEditorPositionFields)
{
    CLieu lieu;
    // This value needs all 17 digits: a "%.6g" format would show 45.9237, and pressing OK would
    // then move the place slightly.
    lieu.SetPosition(45.923700000000004, -0.5);
    int nIndex = 0;
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_LATITUDE), QStringLiteral("45.923700000000004"));
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_LONGITUDE), QStringLiteral("-0.5"));
        Tape(p, CLieuDlg::IDC_NOM, QStringLiteral("Nouveau"));
        // Both fields are set for each case, so no value is left from the one before. In turn:
        // latitude missing, comma, latitude too large, longitude only blank, longitude too small,
        // and "nan", which no comparison with the limits can place outside them.
        const struct {
            const char* szLatitude;
            const char* szLongitude;
        } tabRefus[] = {{"", "6.8"}, {"45,9", "6.8"}, {"90.5", "6.8"}, {"45.9", " "}, {"45.9", "-180.01"},
                        {"45.9", "nan"}};
        for (const auto& cas : tabRefus) {
            Tape(p, CLieuDlg::IDC_LATITUDE, QString::fromLatin1(cas.szLatitude));
            Tape(p, CLieuDlg::IDC_LONGITUDE, QString::fromLatin1(cas.szLongitude));
            Clique(p, IDOK);
            EXPECT_TRUE(p->isVisible()) << cas.szLatitude << " " << cas.szLongitude;
        }
        // The limits themselves are accepted, and so are spaces around a number.
        Tape(p, CLieuDlg::IDC_LATITUDE, QStringLiteral(" -90 "));
        Tape(p, CLieuDlg::IDC_LONGITUDE, QStringLiteral("180"));
        Clique(p, IDOK);
    });
    EXPECT_TRUE(EditeLieu(lieu, nIndex));
    const QStringList tabAttendus = {
        QStringLiteral("Please enter a number."),
        QStringLiteral("Please enter a number."),
        QStringLiteral("Please enter a number between -90 and 90."),
        QStringLiteral("Please enter a number."),
        QStringLiteral("Please enter a number between -180 and 180."),
        QStringLiteral("Please enter a number."),
    };
    // Six refusals give six messages in the order of the cases, and the accepted pair adds none.
    ASSERT_EQ(messages.m_tabMessages.size(), tabAttendus.size());
    for (int k = 0; k < tabAttendus.size(); ++k)
        EXPECT_EQ(messages.m_tabMessages[k].m_strTexte, tabAttendus[k]) << k;
    EXPECT_EQ(lieu.m_strNom, "Nouveau");
    EXPECT_EQ(lieu.m_dLatitude, -90.0);
    EXPECT_EQ(lieu.m_dLongitude, 180.0);

    // Both blank: no position.
    automate.Ajoute([](QDialog* p) {
        Tape(p, CLieuDlg::IDC_LATITUDE, QString());
        // Spaces alone count as blank, so with the empty latitude the position is removed and not
        // refused as half filled.
        Tape(p, CLieuDlg::IDC_LONGITUDE, QStringLiteral("  "));
        Clique(p, IDOK);
    });
    EXPECT_TRUE(EditeLieu(lieu, nIndex));
    EXPECT_FALSE(lieu.APosition());
    // Opened again, a place without position shows an empty field, and OK keeps it without one
    // instead of storing 0.
    automate.Ajoute([](QDialog* p) {
        EXPECT_EQ(Texte(p, CLieuDlg::IDC_LATITUDE), QString());
        Clique(p, IDOK);
    });
    EXPECT_TRUE(EditeLieu(lieu, nIndex));
    EXPECT_FALSE(lieu.APosition());
}

TEST_F(EditionLieux, FullLoopCancelAfterANewPositionMarksTheRaid)
{
    // Latitude and longitude are the only fields changed, so the modified mark can come from
    // nothing else, and Cancel stores both.
    automate.Ajoute([](QDialog* p) {
        Tape(p, CLieuDlg::IDC_LATITUDE, QStringLiteral("46"));
        Tape(p, CLieuDlg::IDC_LONGITUDE, QStringLiteral("7"));
        Clique(p, IDCANCEL);
    });
    EXPECT_FALSE(EditeLieux(doc, 1));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetLieu(1)->m_dLatitude, 46.0);
    EXPECT_EQ(doc.GetLieu(1)->m_dLongitude, 7.0);
}
