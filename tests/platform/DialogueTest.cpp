/*
 * Exercises CDialogue and its data exchange through a small dialog, then the message boxes and the
 * Save As dialog. Values go from the members to the controls on opening and come back on
 * UpdateData(true) or OK, where the first refused value shows one message, takes the focus and
 * ends the reading. Messages are captured by a CPresentateurTest, or a real modal window is
 * answered from a timer. Such a timer has to be armed before the blocking call, since the modal
 * event loop is what runs it.
 */
#include "platform/Dialogue.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/EchangeDonnees.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The ids given in the constructor are the link to the members: DoDataExchange names the same
// ones, so a control renumbered in one place must be renumbered in the other.
class CEssaiDlg : public CDialogue
{
  public:
    CEssaiDlg()
    {
        SetTitre(QStringLiteral("Essai"));
        SetTailleDU(186, 95);
        AjouteEdition(10, 40, 7, 30, 12);
        AjouteEdition(11, 40, 22, 30, 12);
        AjouteEdition(12, 40, 37, 60, 12);
        AjouteCase(13, QStringLiteral("Gras"), 40, 52, 40, 10);
        AjouteRadio(20, QStringLiteral("a"), 7, 70, 20, 10, true);
        AjouteRadio(21, QStringLiteral("b"), 30, 70, 20, 10);
        AjouteCombo(30, 100, 7, 60, 60, true);
        AjouteBouton(IDOK, QStringLiteral("OK"), 129, 60, 50, 14, true);
        AjouteBouton(IDCANCEL, QStringLiteral("Cancel"), 129, 77, 50, 14);
    }
    int m_nMarge = 10;
    float m_fVitesse = 4.5f;
    // The literal is split because a hex escape takes as many hex digits as follow: "\xB01" would
    // be read as one escape, not as the degree byte and a 1.
    std::string m_strNom = "Lieu n\xB0"
                           "1";
    bool m_bGras = true;
    int m_nRadio = 1;
    std::string m_strMoyen = "Ski";

  protected:
    bool OnInitDialog() override
    {
        // The choices must be in the list by the time m_strMoyen is loaded, or "Ski" would have no
        // entry to select.
        Controle<QComboBox>(30)->addItems(
            {QStringLiteral("Marche"), QStringLiteral("Ski"), QStringLiteral("Velo")});
        return CDialogue::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The order of these calls is the order in which errors are found. Each DDV check receives
        // no control id, so it has to follow the DDX call of the field it checks for the focus to
        // land there.
        DDX_Text(pDX, 10, m_nMarge);
        DDV_MinMaxInt(pDX, m_nMarge, 0, 20);
        DDX_Text(pDX, 11, m_fVitesse);
        DDV_MinMaxFloat(pDX, m_fVitesse, 0.5f, 10.f);
        DDX_Text(pDX, 12, m_strNom);
        DDV_MaxChars(pDX, m_strNom, 8);
        DDX_Check(pDX, 13, m_bGras);
        // The member holds the position in the radio group that starts at id 20, so 1 stands for
        // the button with id 21.
        DDX_Radio(pDX, 20, m_nRadio);
        DDX_CBString(pDX, 30, m_strMoyen);
    }
};

QLineEdit* Edit(CDialogue& dlg, int nId)
{
    return dlg.Controle<QLineEdit>(nId);
}

} // namespace

TEST(Dialogue, LoadsTheValuesOnOpening)
{
    CEssaiDlg dlg;
    // show() returns at once, unlike DoModal, so the loaded controls can be read from here.
    dlg.show();
    EXPECT_EQ(Edit(dlg, 10)->text(), QStringLiteral("10"));
    EXPECT_EQ(Edit(dlg, 11)->text(), QStringLiteral("4.5"));
    EXPECT_EQ(Edit(dlg, 12)->text(), QStringLiteral(u"Lieu n\u00b01"));
    // The limit of 8 comes from DDV_MaxChars, which also acts while loading by limiting what can
    // be typed.
    EXPECT_EQ(Edit(dlg, 12)->maxLength(), 8);
    EXPECT_TRUE(dlg.Controle<QCheckBox>(13)->isChecked());
    EXPECT_TRUE(dlg.Controle<QRadioButton>(21)->isChecked());
    EXPECT_EQ(dlg.Controle<QComboBox>(30)->currentIndex(), 1);
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(254, 243, 216));
    EXPECT_EQ(dlg.palette().color(QPalette::WindowText), QColor(Qt::black));
    // 186 x 95 dialog units in the dialog font.
    const SUnitesDialogue u = dlg.Unites();
    // Without this check, a base of zero would let the two size comparisons pass on an empty
    // window.
    EXPECT_GT(u.m_nBaseX, 0);
    // A dialog unit is a quarter of the base width across and an eighth of the base height down.
    EXPECT_EQ(dlg.width(), 186 * u.m_nBaseX / 4);
    EXPECT_EQ(dlg.height(), 95 * u.m_nBaseY / 8);
}

// Each row: texts of the three edits, expected message, field that gets the focus.
TEST(Dialogue, TheFirstRefusedValueStopsTheReading)
{
    struct SCas {
        const char* szMarge;
        const char* szVitesse;
        const char16_t* szNom;
        const char* szMessage;
        int nChamp;
    };
    // The first row is wrong in all three fields, yet the margin alone is reported. Blanks around
    // a number are accepted, as in " 7 ", but a decimal comma, "nan" and "inf" are not. The last
    // name is short enough and is refused for having no Windows-1252 byte.
    const SCas tabCas[] = {
        {"abc", "xyz", u"trop long nom", "Please enter an integer.", 10},
        {"21", "xyz", u"a", "Please enter an integer between 0 and 20.", 10},
        {"", "1", u"a", "Please enter an integer.", 10},
        {" 7 ", "1,5", u"a", "Please enter a number.", 11},
        {"7", "nan", u"a", "Please enter a number.", 11},
        {"7", "inf", u"a", "Please enter a number.", 11},
        {"7", "11", u"a", "Please enter a number between 0.5 and 10.", 11},
        {"7", "2", u"123456789", "Please enter no more than 8 characters.", 12},
        {"7", "2", u"\u0100", "Please enter only characters of the Western European set.", 12},
    };
    for (const SCas& cas : tabCas) {
        CEssaiDlg dlg;
        dlg.show();
        // focusWidget() below needs an active window.
        QApplication::setActiveWindow(&dlg);
        // Opening has limited the field to 8 characters, and setText would cut the nine-character
        // name to fit; the limit is raised so that the check on reading is the one that refuses
        // it.
        Edit(dlg, 12)->setMaxLength(100);
        Edit(dlg, 10)->setText(QString::fromLatin1(cas.szMarge));
        Edit(dlg, 11)->setText(QString::fromLatin1(cas.szVitesse));
        Edit(dlg, 12)->setText(QString::fromUtf16(cas.szNom));
        CPresentateurTest boites;
        EXPECT_FALSE(dlg.UpdateData(true));
        ASSERT_EQ(boites.m_tabMessages.size(), 1) << cas.szMessage;
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QString::fromLatin1(cas.szMessage));
        EXPECT_EQ(boites.m_tabMessages[0].m_strTitre, QStringLiteral("SENTOLY Windows Application"));
        EXPECT_EQ(QApplication::focusWidget(), Edit(dlg, cas.nChamp)) << cas.szMessage;
        // The refused text is wholly selected, so typing replaces it. For the empty field both
        // sides are empty.
        EXPECT_EQ(Edit(dlg, cas.nChamp)->selectedText(), Edit(dlg, cas.nChamp)->text());
    }
}

TEST(Dialogue, OkReadsEverythingAndCloses)
{
    CEssaiDlg dlg;
    // Runs once DoModal has started its event loop, with the dialog already open and loaded.
    QTimer::singleShot(0, [&dlg] {
        Edit(dlg, 10)->setText(QStringLiteral("\t15 "));
        Edit(dlg, 11)->setText(QStringLiteral("2.25"));
        Edit(dlg, 12)->setText(QStringLiteral(u"T\u00e9leski"));
        dlg.Controle<QCheckBox>(13)->setChecked(false);
        dlg.Controle<QRadioButton>(20)->setChecked(true);
        // Not one of the three choices: the combo is editable and its free text is stored as
        // typed.
        dlg.Controle<QComboBox>(30)->setEditText(QStringLiteral("Voiture"));
        dlg.Controle<QPushButton>(IDOK)->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nMarge, 15);
    EXPECT_FLOAT_EQ(dlg.m_fVitesse, 2.25f);
    EXPECT_EQ(dlg.m_strNom, "T\xE9leski");
    EXPECT_FALSE(dlg.m_bGras);
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_strMoyen, "Voiture");
}

TEST(Dialogue, RefusedOkStaysOpen)
{
    CEssaiDlg dlg;
    CPresentateurTest boites;
    bool bOuvertApresOk = false;
    // 99 is above the maximum of 20, so the click on OK must leave the dialog open. The click on
    // Cancel is then needed for DoModal to return, and the single message shows that it did not
    // check the values again.
    QTimer::singleShot(0, [&] {
        Edit(dlg, 10)->setText(QStringLiteral("99"));
        dlg.Controle<QPushButton>(IDOK)->click();
        bOuvertApresOk = dlg.isVisible();
        dlg.Controle<QPushButton>(IDCANCEL)->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bOuvertApresOk);
    EXPECT_EQ(boites.m_tabMessages.size(), 1);
}

TEST(Dialogue, ReadingNumbers)
{
    int n = 0;
    double f = 0;
    EXPECT_TRUE(LitEntier(QStringLiteral(" -12\t"), n));
    EXPECT_EQ(n, -12);
    // The whole text has to be a number, blanks at the ends aside, and fit its type: trailing
    // letters, an inner blank, 99999999999 for an int and 1e999 for a double are all refused.
    EXPECT_FALSE(LitEntier(QStringLiteral("12a"), n));
    EXPECT_FALSE(LitEntier(QStringLiteral("99999999999"), n));
    EXPECT_FALSE(LitEntier(QStringLiteral("1 2"), n));
    EXPECT_TRUE(LitNombre(QStringLiteral("1e2"), f));
    EXPECT_EQ(f, 100);
    EXPECT_FALSE(LitNombre(QStringLiteral("   "), f));
    EXPECT_FALSE(LitNombre(QStringLiteral("1e999"), f));
}

// A value longer than the limit is shown whole and refused on OK, never cut.
TEST(Dialogue, TooLongValueIsKeptWhole)
{
    CEssaiDlg dlg;
    dlg.m_strNom = "Aiguille du Tour";
    dlg.show();
    // The name has 16 characters. Applying the limit of 8 to the edit before its text would have
    // cut it, and OK would then have stored the shortened name.
    EXPECT_EQ(Edit(dlg, 12)->text(), QStringLiteral("Aiguille du Tour"));
    CPresentateurTest boites;
    EXPECT_FALSE(dlg.UpdateData(true));
    ASSERT_EQ(boites.m_tabMessages.size(), 1);
    EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QStringLiteral("Please enter no more than 8 characters."));
    EXPECT_EQ(dlg.m_strNom, "Aiguille du Tour");
}

TEST(BoiteMessage, ErrorBoxCutsTheLongText)
{
    CPresentateurTest boites;
    const std::string strLong(2000, 'x');
    AfficheErreur("Fichier %s : version %d", strLong.c_str(), 3);
    ASSERT_EQ(boites.m_tabMessages.size(), 1);
    const SMessage& m = boites.m_tabMessages[0];
    EXPECT_EQ(m.m_strTitre, QStringLiteral("ERREUR"));
    EXPECT_EQ(m.m_nType, unsigned(MB_OK | MB_ICONERROR | MB_TOPMOST));
    // The formatted text is cut at 511 characters, so the version at its end is lost but the long
    // name does no harm.
    EXPECT_EQ(m.m_strTexte.size(), 511);
    // Split for the same reason as the name above: e is a hex digit and would join the escape.
    AfficheErreur("Version %d non support\xE9"
                  "e",
                  7);
    EXPECT_EQ(boites.m_tabMessages[1].m_strTexte, QStringLiteral(u"Version 7 non support\u00e9e"));
}

TEST(BoiteMessage, ARealBoxIsAnsweredThroughTheModalWindow)
{
    // No CPresentateurTest exists in this test, so AfxMessageBox opens a real QMessageBox and
    // blocks until the timer's click.
    QTimer::singleShot(0, [] {
        auto* pBoite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBoite, nullptr);
        EXPECT_EQ(pBoite->windowTitle(), QStringLiteral("SENTOLY Windows Application"));
        pBoite->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(AfxMessageBox(QStringLiteral("Save changes?"), MB_YESNOCANCEL), IDNO);
}

// The real Save As dialog: a name typed without extension gets the filter's,
// and an existing file of that name is not replaced without asking.
TEST(DialoguesFichier, SaveAsAddsTheExtensionBeforeAskingToReplace)
{
    // The suffix comes from the first filter of the list; a pattern of "*" gives none.
    EXPECT_EQ(SuffixeParDefaut(QStringLiteral("Sentoly Files (*.sen);;All Files (*)")),
              QStringLiteral("sen"));
    EXPECT_EQ(SuffixeParDefaut(QStringLiteral("All Files (*)")), QString());

    QTemporaryDir rep;
    ASSERT_TRUE(rep.isValid());
    QFile existant(rep.filePath(QStringLiteral("raid.sen")));
    // Opening for writing creates the empty file that "raid" must run into once completed.
    ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
    existant.close();
    const QString strFiltre = QStringLiteral("Sentoly Files (*.sen);;All Files (*)");

    struct SCas {
        const char* szTape;
        QString strAttendu; // empty: the replace question is answered No, then Cancel
    } tabCas[] = {
        {"raid", QString()},
        {"nouveau", rep.filePath(QStringLiteral("nouveau.sen"))},
    };
    for (const SCas& cas : tabCas) {
        QString strQuestion;
        // A repeating timer, because several modal windows can follow one another: the file
        // dialog, the replace question, then the file dialog again.
        QTimer minuterie;
        int nEtape = 0;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            QWidget* pModal = QApplication::activeModalWidget();
            if (auto* pDlg = qobject_cast<QFileDialog*>(pModal)) {
                // Meeting the file dialog a second time means that the question was answered No
                // and the dialog stayed open; it is then cancelled so that the call returns.
                if (nEtape++ == 0) {
                    pDlg->setDirectory(rep.path());
                    // "fileNameEdit" is the object name Qt gives the name field of its own file
                    // dialog, so this relies on the native dialog not being used.
                    pDlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                        ->setText(QString::fromLatin1(cas.szTape));
                    // Called by name because accept() is protected in QFileDialog, and queued so
                    // that this handler returns first: the replace question runs an event loop of
                    // its own and needs the timer to fire again.
                    QMetaObject::invokeMethod(pDlg, "accept", Qt::QueuedConnection);
                } else {
                    pDlg->reject();
                }
            } else if (auto* pBoite = qobject_cast<QMessageBox*>(pModal)) {
                strQuestion = pBoite->text();
                pBoite->button(QMessageBox::No)->click();
            }
        });
        minuterie.start(20);
        QString strChemin;
        const bool bOk = DialoguesFichier().EnregistrerSous(nullptr, strFiltre, QString(), strChemin);
        minuterie.stop();
        if (cas.strAttendu.isEmpty()) {
            EXPECT_FALSE(bOk);
            // The question naming "raid.sen" proves that the extension was added before the test
            // for an existing file.
            EXPECT_TRUE(strQuestion.contains(QStringLiteral("raid.sen"))) << strQuestion.toStdString();
        } else {
            EXPECT_TRUE(bOk);
            EXPECT_EQ(strChemin.toStdString(), cas.strAttendu.toStdString());
            EXPECT_TRUE(strQuestion.isEmpty());
        }
    }
}
