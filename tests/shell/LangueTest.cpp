// The application in French and in English: its own texts, Qt's dialogs and
// buttons, and a check that no visible text is left without its English.
#include "shell/AboutDlg.h"
#include "shell/SentolyApp.h"

#include "dialogs/CalibrationDlg.h"
#include "dialogs/ChampDlg.h"
#include "dialogs/ExportGpxDlg.h"
#include "dialogs/FondCarteDlg.h"
#include "dialogs/FormatDlg.h"
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/HoraireVitessesDlg.h"
#include "dialogs/ImportGpxDlg.h"
#include "dialogs/InsertionChampDlg.h"
#include "dialogs/LieuDlg.h"
#include "dialogs/LieuSimplifieDlg.h"
#include "dialogs/RepartitionEtapesDlg.h"
#include "dialogs/SaisieNombreDlg.h"
#include "dialogs/SuuntoAltitudeDlg.h"
#include "dialogs/SuuntoParametresDlg.h"
#include "document/IdCommandes.h"
#include "model/SentolyDoc.h"
#include "platform/Codec.h"
#include "platform/Document.h"
#include "platform/FramePrincipal.h"
#include "platform/IdStandard.h"
#include "platform/Langue.h"
#include "platform/MessagesTraduits.h"
#include "platform/TableCommandes.h"
#include "printing/MiseEnPageDlg.h"

#include "../support/TextesVisibles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Runs the application and builds its dialogs in French and in English, then compares the texts
// read from them with each other or with expected ones. CApplicationEn holds one run of the
// application from start to close, while the functions of Dialogues() build dialogs on their own
// under the language installed at that moment. That language is shared by the whole process, so
// the helpers that change it put French back. Widgets left to deleteLater are destroyed here by
// hand, as the tests do not return to an event loop between steps.
void Purge()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The application started in one language, closed (without questions) at
// the end; the language goes back to French.
class CApplicationEn
{
  public:
    // The old settings file is removed and the language installed before the application exists,
    // so that nothing is built from kept options or in the wrong language.
    explicit CApplicationEn(ELangue langue)
    {
        // The temporary QSettings serves only to find the path of the user's ini file.
        QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sentoly"),
                                QStringLiteral("SENTOLY Windows Application"))
                          .fileName());
        InstalleLangue(langue);
        m_app = std::make_unique<CSentolyApp>(QStringList());
        // The result is kept because an ASSERT cannot be used in a constructor; a test must check
        // m_bDemarre before it uses the frame.
        m_bDemarre = m_app->InitInstance();
    }
    ~CApplicationEn()
    {
        // A raid still marked modified would bring up the save question, and the test would wait
        // for an answer.
        for (CDocument* p : m_app->Documents())
            p->SetModifiedFlag(false);
        m_app->CloseAllDocuments();
        m_app->ExitInstance();
        // Destroyed before Purge, so that deletions posted during the shutdown are carried out
        // too, and while the run's own language is still installed.
        m_app.reset();
        Purge();
        InstalleLangue(ELangue::Francais);
    }
    CFramePrincipal* Frame() const { return m_app->GetMainWnd(); }
    bool Commande(int nId)
    {
        const bool b = Frame()->ExecuteCommande(nId);
        // Windows that the command left to deleteLater are gone before the caller looks at the
        // frame again.
        Purge();
        return b;
    }
    std::unique_ptr<CSentolyApp> m_app;
    bool m_bDemarre = false;
};

// Menu texts in order, submenus after their title, one level indented.
QStringList Menus(const QList<QAction*>& tab, int nRetrait = 0)
{
    QStringList tabTextes;
    for (QAction* p : tab) {
        if (p->isSeparator())
            continue;
        tabTextes.append(QString(nRetrait, u' ') + p->text());
        if (p->menu()) {
            // No menu is really opened here, so the signal is sent by hand to let whatever updates
            // the items run before their texts are read.
            emit p->menu()->aboutToShow();
            // Two more spaces for each level: an item of "Conversions ..." comes out as "  Load an
            // MS-DOS version" when that title has no indent.
            tabTextes += Menus(p->menu()->actions(), nRetrait + 2);
        }
    }
    return tabTextes;
}

// Every window kind's menus and every command's status text and tool tip.
QStringList TextesApplication(ELangue langue)
{
    // Local to the call: the application is closed and French is back when the function returns.
    CApplicationEn app(langue);
    // EXPECT and not ASSERT, which can only leave a function returning void.
    EXPECT_TRUE(app.m_bDemarre);
    QStringList tab;
    // The 0 is no command: it stands for the last state, where the raids are closed to read the
    // menus shown without one. The loop also ends when a close is refused, so it cannot turn
    // forever.
    for (int nCommande : {int(ID_PRESENTATION_DONNEES), int(ID_PRESENTATION_ALTIGRAPH),
                          int(ID_PRESENTATION_STATISTIQUES), int(ID_PRESENTATION_RAID), 0}) {
        if (nCommande)
            EXPECT_TRUE(app.Commande(nCommande)) << nCommande;
        else
            while (app.Frame()->GetActiveDocument() && app.Commande(ID_FILE_CLOSE)) {
            }
        tab += Menus(app.Frame()->menuBar()->actions());
    }
    // A command's string is one text: status, then the tool tip.
    for (const auto& [nId, cmd] : CTableCommandes::Instance().Commandes())
        tab.append(cmd.m_strInfoBulle.isEmpty() ? cmd.m_strStatut : cmd.m_strStatut + u'\n' + cmd.m_strInfoBulle);
    tab.append(app.Frame()->Message());
    return tab;
}

// A dialog built with these arguments, its texts.
template <typename TDialogue, typename... TArgs> std::function<QStringList()> Lit(TArgs... args)
{
    // The arguments are copied into the function, which runs long after Lit has returned. Each
    // call builds a new dialog, hence in the language installed at the time of the call.
    return [=] {
        TDialogue d(args...);
        return TextesDialogue(&d);
    };
}

// The list is built once and holds functions, not dialogs; a dialog kept here would keep the texts
// of the first language.
const QList<std::function<QStringList()>>& Dialogues()
{
    static const QList<std::function<QStringList()>> s_tab{
        Lit<CChampDlg>(),
        Lit<CFormatDlg>(),
        Lit<CHoraireLineaireDlg>(),
        Lit<CHoraireVitessesDlg>(),
        Lit<CImportGpxDlg>(),
        Lit<CInsertionChampDlg>(),
        Lit<CLieuDlg>(),
        Lit<CLieuSimplifieDlg>(),
        Lit<CSaisieNombreDlg>(),
        Lit<CSuuntoAltitudeDlg>(),
        Lit<CSuuntoParametresDlg>(),
        Lit<CMiseEnPageDlg>(),
        Lit<CAboutDlg>(),
        Lit<CCalibrationDlg>(),
        Lit<CExportGpxDlg>(),
        Lit<CFondCarteDlg>(QStringLiteral("https://a/{z}/{x}/{y}.png"), QStringLiteral("A")),
        [] {
            // Declared before the dialog that is built on it, so that it is destroyed after it.
            CSentolyDoc doc;
            CRepartitionEtapesDlg d(doc);
            // The lodging boxes show the raid's own values, as the file holds them.
            QStringList tab = TextesDialogue(&d);
            // The names are decoded from code page 1252 first, as the dialog's texts are QStrings.
            // Only texts equal to a whole name are removed.
            for (const char* sz : ETAPES_COUCHAGES)
                tab.removeAll(DepuisCp1252(sz));
            return tab;
        },
    };
    return s_tab;
}

QStringList TextesDialogues(ELangue langue)
{
    InstalleLangue(langue);
    QStringList tab;
    for (const auto& fn : Dialogues())
        tab += fn();
    // Put back here because no CApplicationEn takes part in reading the dialogs.
    InstalleLangue(ELangue::Francais);
    return tab;
}

} // namespace

// Menus, status texts, tool tips and dialogs: in English, nothing stays as
// the French shows it unless the catalogue keeps it so.
TEST(English, NoVisibleTextWithoutItsEnglish)
{
    // C++ does not fix which of the two arguments is computed first. Either order works, since
    // each call installs its own language and ends in French.
    const QStringList tabMenus = SansAnglais(TextesApplication(ELangue::Francais), TextesApplication(ELangue::Anglais));
    EXPECT_TRUE(tabMenus.isEmpty()) << "menus and status texts: " << tabMenus.join(QStringLiteral(" | ")).toStdString();
    const QStringList tabDialogues =
        SansAnglais(TextesDialogues(ELangue::Francais), TextesDialogues(ELangue::Anglais));
    EXPECT_TRUE(tabDialogues.isEmpty()) << "dialogs: " << tabDialogues.join(QStringLiteral(" | ")).toStdString();
}

// The data window's menu bar and its "File" menu, in English.
TEST(English, DataWindowMenus)
{
    CApplicationEn app(ELangue::Anglais);
    ASSERT_TRUE(app.m_bDemarre);
    EXPECT_EQ(app.Frame()->MenuCourant(), int(IDR_SENTOLTYPE));
    QStringList tabBarre;
    for (QAction* p : app.Frame()->menuBar()->actions())
        tabBarre.append(p->text());
    EXPECT_EQ(tabBarre.join(u'|'), QStringLiteral("&File|&Edit|&View|&Data|&Window|&?"));
    // The front item is "&File", as the bar has just been checked; its title is not in the list,
    // so its items start without indent.
    const QStringList tabFichier = Menus(app.Frame()->menuBar()->actions().front()->menu()->actions());
    // The comparison is exact, order included: an item added, moved or renamed must be changed
    // here too. The shortcut follows the tab, and two leading spaces mark the items of the
    // submenu.
    EXPECT_EQ(tabFichier.join(u'\n'), QStringLiteral("&New ...\tCtrl+N\n"
                                                     "&Open...\tCtrl+O\n"
                                                     "&Close\n"
                                                     "&Save\tShift+F12\n"
                                                     "Save &As ...\tF12\n"
                                                     "Conversions ...\n"
                                                     "  Load an MS-DOS version\n"
                                                     "  Import a GPX track...\n"
                                                     "  &Save as .txt\n"
                                                     "  Save as .csv\n"
                                                     "  Export as GPX...\n"
                                                     "&Print...\tCtrl+I\n"
                                                     "Print Pre&view\n"
                                                     "Page Set&up\n"
                                                     "P&rint Setup...\n"
                                                     "Recent File\n"
                                                     "E&xit"));
    EXPECT_EQ(app.Frame()->Message(), QStringLiteral("Ready"));
    EXPECT_EQ(CTableCommandes::Instance().InfoBulle(ID_EDITION_AJOUT_FIN), QStringLiteral("Add place at end"));
}

namespace
{

// Items of one menu sharing their mnemonic letter ("&File" and "&Format").
void MnemoniquesEnDouble(const QString& strMenu, const QList<QAction*>& tab, QStringList& tabDoubles)
{
    // Each letter with the first item that uses it. The map is local to the call, so a submenu may
    // use its parent's letters again.
    QMap<QChar, QString> tabLettres;
    for (QAction* p : tab) {
        const QString str = p->text();
        const qsizetype n = str.indexOf(u'&');
        // An "&&" is a plain ampersand and an "&" at the end has no letter after it; such an item
        // is not counted.
        if (n >= 0 && n + 1 < str.size() && str[n + 1] != u'&') {
            const QChar c = str[n + 1].toLower();
            // In the bar, "&File" then "&Format" gives "bar: &File / &Format". The first item
            // stays in the map, so a third one with this letter is reported against it too.
            if (tabLettres.contains(c))
                tabDoubles.append(strMenu + QStringLiteral(": ") + tabLettres[c] + QStringLiteral(" / ") + str);
            else
                tabLettres.insert(c, str);
        }
        if (p->menu()) {
            emit p->menu()->aboutToShow();
            MnemoniquesEnDouble(str, p->menu()->actions(), tabDoubles);
        }
    }
}

} // namespace

// In English every menu's items can be reached by distinct letters.
TEST(English, MnemonicsDistinctInEachMenu)
{
    CApplicationEn app(ELangue::Anglais);
    ASSERT_TRUE(app.m_bDemarre);
    QStringList tabDoubles;
    for (int nCommande : {int(ID_PRESENTATION_DONNEES), int(ID_PRESENTATION_ALTIGRAPH),
                          int(ID_PRESENTATION_STATISTIQUES), int(ID_PRESENTATION_RAID)}) {
        // Stops at a failed change of window, which would leave the previous window's menus to be
        // read twice.
        ASSERT_TRUE(app.Commande(nCommande));
        MnemoniquesEnDouble(QStringLiteral("bar"), app.Frame()->menuBar()->actions(), tabDoubles);
    }
    // Menus shared by several windows report the same clash once for each window.
    tabDoubles.removeDuplicates();
    EXPECT_TRUE(tabDoubles.isEmpty()) << tabDoubles.join(QStringLiteral(" | ")).toStdString();
}

namespace
{

// Filled while the window is open and read once the command that opened it has returned.
struct SBoite {
    QString m_strTitre, m_strTexte;
    QStringList m_tabBoutons;
};

// The next modal window as shown, then closed with Escape.
void LitProchaineFenetreModale(SBoite& boite)
{
    // To be called before the command that opens the window: that command blocks in the window's
    // own event loop, and it is this loop that fires the timer. The box is held by reference and
    // must live until then.
    QTimer::singleShot(0, [&boite] {
        QWidget* p = QApplication::activeModalWidget();
        ASSERT_NE(p, nullptr);
        boite.m_strTitre = p->windowTitle();
        // Other dialogs, such as the save dialog, leave the text empty.
        if (auto* pBoite = qobject_cast<QMessageBox*>(p))
            boite.m_strTexte = pBoite->text();
        for (QAbstractButton* pBouton : p->findChildren<QAbstractButton*>())
            if (!pBouton->text().isEmpty())
                boite.m_tabBoutons.append(pBouton->text().remove(u'&'));
        // The order of buttons depends on the platform, so it is made alphabetical, as in the
        // expected lists.
        boite.m_tabBoutons.sort();
        // Without this the window would stay open and the command would never return.
        qobject_cast<QDialog*>(p)->reject();
    });
}

} // namespace

// Closing a modified raid asks in the interface's language, with Qt's
// buttons in that language too; so does the save dialog.
TEST(Languages, SaveQuestionAndSaveDialog)
{
    const struct {
        ELangue langue;
        const char16_t *szQuestion, *szTitreEnregistrer;
        QStringList tabBoutons;
        const char16_t* szBoutonDialogue;
    } tabCas[] = {
        {ELangue::Francais, u"Enregistrer les modifications de Sentol1 ?", u"Enregistrer sous",
         {QStringLiteral("Annuler"), QStringLiteral("Non"), QStringLiteral("Oui")}, u"Annuler"},
        {ELangue::Anglais, u"Save changes to Sentol1?", u"Save As",
         {QStringLiteral("Cancel"), QStringLiteral("No"), QStringLiteral("Yes")}, u"Cancel"},
    };
    for (const auto& cas : tabCas) {
        CApplicationEn app(cas.langue);
        ASSERT_TRUE(app.m_bDemarre);
        // Qt's own catalogue leaves the maximised window's title as the frame makes it.
        EXPECT_EQ(app.Frame()->windowTitle(), QStringLiteral("SENTOLY Windows Application - Sentol1"));
        // Nothing has been typed in the new raid; the flag alone makes the close ask its question.
        app.Frame()->GetActiveDocument()->SetModifiedFlag(true);
        SBoite question;
        LitProchaineFenetreModale(question);
        app.Commande(ID_FILE_CLOSE); // Escape answers Cancel: the raid stays
        EXPECT_EQ(question.m_strTexte, QString::fromUtf16(cas.szQuestion));
        EXPECT_EQ(question.m_tabBoutons, cas.tabBoutons);

        SBoite enregistrer;
        // Needs the raid that the cancelled close left open. This dialog is cancelled as well, so
        // no file is written.
        LitProchaineFenetreModale(enregistrer);
        app.Commande(ID_FILE_SAVE_AS);
        EXPECT_EQ(enregistrer.m_strTitre, QString::fromUtf16(cas.szTitreEnregistrer));
        // Only looked for among the others, as a file dialog has more buttons than the message
        // box.
        EXPECT_TRUE(enregistrer.m_tabBoutons.contains(QString::fromUtf16(cas.szBoutonDialogue)))
            << enregistrer.m_tabBoutons.join(u'|').toStdString();
    }
}

// Messages and pages made by the plain layers come formatted: each line (each
// cell of a statistics line) is matched with its format, the values kept.
TEST(English, FormattedMessagesKeepTheirValues)
{
    const struct {
        const char16_t *szFrancais, *szAnglais;
        bool bCellules;
    } tabCas[] = {
        {u"Le jour 3 ne pourra pas etre extrapol\u00e9.\n\nIl manque l'heure de d\u00e9part le matin.\n",
         u"Day 3 cannot be extrapolated.\n\nThe morning departure time is missing.\n", false},
        {u"Il est possible d'extrapoler 2 jours sur les 6 jours du raid.\n\n Confirmer l'extrapolation ?\n",
         u"2 days of the raid's 6 days can be extrapolated.\n\n Extrapolate?\n", false},
        {u" montee :  435 m/h\ndescente : 1200 m/h", u" climbing:  435 m/h\ndescending: 1200 m/h", false},
        {u"Le fichier \"a b.gpx\" n'est pas un fichier GPX (\u00e9l\u00e9ment racine <kml>).",
         u"The file \"a b.gpx\" is not a GPX file (root element <kml>).", false},
        {u"Une ligne inconnue\nReset des temps", u"Une ligne inconnue\nReset the times", false},
        {u"trace 1.gpx : jour 2 \u00e9cart\u00e9 (moins d'une heure de marche).",
         u"trace 1.gpx: day 2 left out (less than an hour of walking).", false},
        {u"Aucune nuit possible entre \u00ab Col \u00bb (lieu 3) et \u00ab Lac \u00bb (lieu 4) : ce trajet "
         u"dure "
         u"9:10, plus que la journ\u00e9e maximale de 8:00.",
         u"No night possible between \"Col\" (place 3) and \"Lac\" (place 4): this leg takes 9:10, more than "
         u"the "
         u"longest day of 8:00.",
         false},
        {u"\tNb Lieux\t23 Lieux", u"\tPlaces\t23 places", true},
        {u"\tDistance\t 13.1 km/jour", u"\tDistance\t 13.1 km/day", true},
        {u"RAID\t\tMoyennes\tEtape 1\tEtape 12", u"RAID\t\tMeans\tStage 1\tStage 12", true},
        {u"\tDeni mont\u00e9e\t4678m\t734m", u"\tHeight climbed\t4678m\t734m", true},
    };
    for (const auto& cas : tabCas) {
        const QString strFrancais = QString::fromUtf16(cas.szFrancais);
        // With bCellules the line is taken cell by cell between tabs: "\tNb Lieux\t23 Lieux" keeps
        // its empty first cell and the 23, and becomes "\tPlaces\t23 places". A line without a
        // known format stays as it is, like "Une ligne inconnue", while the next one is still
        // translated.
        const auto fn = cas.bCellules ? TraduitCellules : TraduitMessage;
        InstalleLangue(ELangue::Anglais);
        EXPECT_EQ(fn(strFrancais), QString::fromUtf16(cas.szAnglais));
        InstalleLangue(ELangue::Francais);
        // In French the same text must come back unchanged. This half of the case runs last, so
        // French is also what the next test finds.
        EXPECT_EQ(fn(strFrancais), strFrancais);
    }
}
