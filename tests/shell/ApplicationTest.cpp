// The application driven as a user would: commands through the main frame's
// route, real windows (offscreen), message boxes and file dialogs answered.
#include "shell/AboutDlg.h"
#include "shell/Aide.h"
#include "shell/Menus.h"
#include "shell/SentolyApp.h"

#include "../dialogs/AutomateDialogues.h"
#include "PiloteMenus.h"

#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/DialoguesFichier.h"
#include "platform/FrameEnfant.h"
#include "platform/FramePrincipal.h"
#include "platform/ModeleDocument.h"
#include "platform/Profil.h"
#include "platform/TableCommandes.h"
#include "platform/Vue.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
void PrintTo(const QString& str, std::ostream* pFlux)
{
    *pFlux << '"' << str.toStdString() << '"';
}

namespace
{

// File dialogs answered from a preset string, without a window. The object is in force from its
// construction to its destruction, and what the application passed in stays readable in
// m_strFiltre and m_strDefaut afterwards. An empty m_strReponse plays the user's Cancel, since
// both methods then return false.
class CDialoguesEssai : public IDialoguesFichier
{
  public:
    // m_pPrecedent is declared after the strings, so they are already built when the object is
    // installed here.
    CDialoguesEssai() : m_pPrecedent(SetDialoguesFichier(this)) {}
    // Puts back whatever was installed before. Two of these objects alive at once have to go in
    // reverse order of creation, which local variables do by themselves.
    ~CDialoguesEssai() override { SetDialoguesFichier(m_pPrecedent); }
    bool Ouvrir(QWidget*, const QString& strFiltre, QString& strChemin) override
    {
        m_strFiltre = strFiltre;
        strChemin = m_strReponse;
        return !strChemin.isEmpty();
    }
    bool EnregistrerSous(QWidget*, const QString& strFiltre, const QString& strDefaut,
                         QString& strChemin) override
    {
        m_strFiltre = strFiltre;
        // Kept so that a test can check the name offered to the user; Ouvrir leaves it untouched.
        m_strDefaut = strDefaut;
        strChemin = m_strReponse;
        return !strChemin.isEmpty();
    }
    QString m_strReponse, m_strFiltre, m_strDefaut;

  private:
    IDialoguesFichier* m_pPrecedent;
};

// Delivers pending deleteLater requests. The tests run without an event loop of their own, so a
// closed window could otherwise still be counted by NbFenetres or found through its document.
void Purge()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs a whole application for each test, started on an empty raid by SetUp. A test can call
// Arrete and Demarre again to play a restart: the settings, the temporary directory and m_boites
// all live on through it, so recent files are found again and messages add up from one run to the
// next.
class Application : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Settings outlive the process, so the file is removed before the start; recent files or
        // view options of an earlier test would otherwise change this one. QSettings is built here
        // just to learn the file name.
        QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sentoly"),
                                QStringLiteral("SENTOLY Windows Application"))
                          .fileName());
        ASSERT_TRUE(m_rep.isValid());
        Demarre();
    }
    void TearDown() override { Arrete(); }
    // The result is stored and not asserted, because one test expects the start to fail.
    void Demarre(QStringList tabArgs = {})
    {
        m_pApp = std::make_unique<CSentolyApp>(tabArgs);
        m_bDemarre = m_pApp->InitInstance();
    }
    // Can be called twice: after a test that stopped the application itself, TearDown finds m_pApp
    // empty and returns. Documents are closed while the frame still exists, and the last deferred
    // deletions are delivered at the end.
    void Arrete()
    {
        if (!m_pApp)
            return;
        m_pApp->CloseAllDocuments();
        m_pApp->ExitInstance();
        m_pApp.reset();
        Purge();
    }
    CFramePrincipal* Frame() const { return m_pApp->GetMainWnd(); }
    // Gives back what ExecuteCommande answers, which the routing tests read as "a handler ran".
    // The purge comes before the return, so window counts can be checked on the next line.
    bool Commande(int nId)
    {
        const bool b = Frame()->ExecuteCommande(nId);
        Purge();
        return b;
    }
    // Null when no document is active or when it is of another class.
    CRaidOuvert* DocActif() const { return qobject_cast<CRaidOuvert*>(Frame()->GetActiveDocument()); }
    int NbFenetres() const { return Frame()->ZoneMdi()->subWindowList().size(); }
    // Writes a raid of nLieux numbered places and returns its path. The number of places serves as
    // a signature: after opening, GetNbLieux tells which file was really read.
    QString Ecrit(const QString& strNom, int nLieux)
    {
        CSentolyDoc doc;
        for (int i = 0; i < nLieux; ++i)
            doc.AjouteLieuNumerote();
        const QString strChemin = m_rep.filePath(strNom);
        EXPECT_TRUE(CFichierRaid::Sauve(QFile::encodeName(strChemin).toStdString(), doc).m_bSucces);
        return strChemin;
    }

    // A key typed in the window area, as the user types it.
    void Touche(Qt::Key touche, Qt::KeyboardModifiers mod)
    {
        // Sent to the window area and not to a particular view, so the key has to find its command
        // through the shortcuts of the main window.
        QTest::keyClick(Frame()->ZoneMdi(), touche, mod);
        Purge();
    }

    // Declared before m_pApp, hence destroyed after it: the files are still there while the
    // application shuts down.
    QTemporaryDir m_rep;
    std::unique_ptr<CSentolyApp> m_pApp;
    bool m_bDemarre = false;
    CPresentateurTest m_boites;
};

// ---- Start-up ----

TEST_F(Application, StartsOnAnEmptyMaximisedRaid)
{
    ASSERT_TRUE(m_bDemarre);
    ASSERT_EQ(NbFenetres(), 1);
    CFrameEnfant* pFrame = Frame()->GetActiveFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->windowTitle(), QStringLiteral("Sentol1"));
    EXPECT_TRUE(pFrame->isMaximized());
    EXPECT_TRUE(Frame()->isMaximized());
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("SENTOLY Windows Application - Sentol1"));
    EXPECT_EQ(Frame()->MenuCourant(), int(IDR_SENTOLTYPE));
    EXPECT_EQ(Frame()->BarreOutilsCourante(), int(IDR_SENTOLTYPE));
    EXPECT_EQ(DocActif()->GetDoc().GetNbLieux(), 0);
    EXPECT_EQ(Frame()->Message(), QStringLiteral("Ready"));
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    // New raids are numbered.
    Commande(ID_FILE_NEW);
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("Sentol2"));
}

// The same presenter serves both restarts, so a count of one message at the end also proves that
// the successful start on deux.sen said nothing.
TEST_F(Application, StartsOnAFileOrFails)
{
    const QString strChemin = Ecrit(QStringLiteral("deux.sen"), 2);
    Arrete();
    Demarre({strChemin});
    ASSERT_TRUE(m_bDemarre);
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("deux.sen"));
    EXPECT_EQ(DocActif()->GetDoc().GetNbLieux(), 2);
    EXPECT_FALSE(DocActif()->IsModified());
    Arrete();
    Demarre({m_rep.filePath(QStringLiteral("absent.sen"))});
    EXPECT_FALSE(m_bDemarre);
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, QStringLiteral("Failed to open document."));
}

// The byte E9 followed by "t" is not valid UTF-8, so an ordinary conversion to QString would lose
// it. The path has to survive the trip to QString and back byte for byte, both on opening and on
// saving.
TEST_F(Application, FileNameThatIsNotUtf8)
{
    // A Latin-1 name, as the command line gives it.
    const std::string strChemin = VersCheminNatif(m_rep.path()) + "/\xE9t\xE9.sen";
    CSentolyDoc doc;
    doc.AjouteLieuNumerote();
    ASSERT_TRUE(CFichierRaid::Sauve(strChemin, doc).m_bSucces);
    Arrete();
    Demarre({DepuisCheminNatif(strChemin)});
    ASSERT_TRUE(m_bDemarre);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    ASSERT_EQ(DocActif()->GetDoc().GetNbLieux(), 1);
    // Saving writes the same file.
    Commande(ID_EDITION_AJOUT_FIN);
    Commande(ID_FILE_SAVE);
    EXPECT_FALSE(DocActif()->IsModified());
    CSentolyDoc relu;
    ASSERT_TRUE(CFichierRaid::Charge(strChemin, relu).m_bSucces);
    // One place written by the test plus one added through the command.
    EXPECT_EQ(relu.GetNbLieux(), 2);
    // A name altered on the way would have left a second file beside the first, so the directory
    // has to hold a single entry. The empty braces in the distance stand for the end iterator.
    const std::filesystem::directory_iterator it(VersCheminNatif(m_rep.path()));
    EXPECT_EQ(std::distance(it, {}), 1);
}

// ---- Menus ----

QString Decrit(const QList<QAction*>& tab, int nRetrait)
{
    // Turns a menu into text, one line an item, so that a whole bar is compared in one go and a
    // failure shows where it differs. A separator gives "-", a submenu its title in brackets with
    // its content indented two more blanks, a command its number and text. What has neither menu
    // nor number shows whether it is enabled, as in "&Edition (grey)".
    QString str;
    const QString strRetrait(nRetrait, u' ');
    for (QAction* p : tab) {
        if (p->isSeparator())
            str += strRetrait + QStringLiteral("-\n");
        else if (p->menu())
            str += strRetrait + QStringLiteral("[%1]\n").arg(p->text()) +
                   Decrit(p->menu()->actions(), nRetrait + 2);
        else if (p->property("idCommande").isValid())
            str +=
                strRetrait + QStringLiteral("%1 %2\n").arg(p->property("idCommande").toInt()).arg(p->text());
        else
            str +=
                strRetrait + QStringLiteral("%1 (%2)\n").arg(p->text(), p->isEnabled() ? u"inert" : u"grey");
    }
    return str;
}

// File menu common to the graphic, statistics, raid and map windows; the data window and the bare
// frame have their own. The tabs before the shortcuts belong to the item texts and are compared
// too, so an editor must not turn them into blanks.
const char* const FICHIER_VUE = R"([&Fichier]
  57600 &Nouveau ...	Ctrl+N
  57601 &Ouvrir...	Ctrl+O
  57602 &Fermer
  57603 &Enregistrer	Maj+F12
  57604 Enr&egistrer sous ...	F12
  -
  57607 &Imprimer...	Ctrl+I
  57609 &Aperçu avant impression
  57605 &Mise en page
  57606 &Configuration Imprimante...
  -
  57616 Recent File
  -
  57665 &Quitter
)";

// Same view menu as in the data window but for one entry: 32773 reads "&Altigraph" with Alt+A
// here, "&Graphique" with Alt+G there. MenuTextShortcutsWork depends on that difference.
const char* const PRESENTATION_VUE = R"([&Présentation]
  32772 &Données	Alt+D
  32773 &Altigraph	Alt+A
  32886 &Raid
  32774 &Statistiques	Alt+S
  32950 &Carte
)";

// End of the bar for every kind of raid window, the data window included. The bare frame lacks the
// three entries that arrange windows, 57650, 57651 and 57649.
const char* const FENETRE_AIDE = R"([&Fenêtre]
  57650 &Cascade
  57651 &Mosaique
  57649 &Réorganiser les icones
  -
  59392 Barre d'&outils
  59393 Barre de &status
[&?]
  57664 &A propos de SENTOLY...
  32866 Aide ...
)";

// Expected text of a whole bar, in the form Decrit gives it. The statistics bar, for example, is
// the common file menu, the grey "&Edition", the view menu, then the window and help menus. An
// unknown number gives an empty string, which cannot match a bar that has items.
QString Attendu(int nMenu)
{
    const QString strVue = QString::fromUtf8(FICHIER_VUE);
    // A title without a popup, disabled: in the windows that use it, nothing can be edited.
    const QString strEdition = QStringLiteral("&Edition (grey)\n");
    switch (nMenu) {
    case IDR_MAINFRAME:
        return QString::fromUtf8(R"([&Fichier]
  57600 &Nouveau ...	Ctrl+N
  57601 &Ouvrir...	Ctrl+O
  -
  57606 &Configuration imprimante...
  -
  57616 Recent File
  -
  57665 &Quitter	Alt+F4
[&Fenêtre]
  59392 Barre d'&outils
  59393 Barre de &status
[&?]
  57664 &A propos de SENTOLY...
  32866 Aide ...
)");
    case IDR_SENTOLTYPE:
        // Written out in full, since this file menu has a conversions submenu and this bar a real
        // edit menu and a data menu.
        return QString::fromUtf8(R"([&Fichier]
  57600 &Nouveau ...	Ctrl+N
  57601 &Ouvrir...	Ctrl+O
  57602 &Fermer
  -
  57603 &Enregistrer	Maj+F12
  57604 Enr&egistrer sous ...	F12
  -
  [Conversions ...]
    32867 Charger une version MS-DOS
    32900 Importer une trace GPX...
    32865 &Enregistrer en .txt
    32932 Enregistrer en .csv
    32931 Exporter en GPX...
  -
  57607 &Imprimer...	Ctrl+I
  57609 &Aperçu avant impression
  57605 &Mise en page
  57606 &Configuration Imprimante...
  -
  57616 Recent File
  -
  57665 &Quitter
[&Edition]
  57643 &Annuler	Ctrl+Z
  57644 &Rétablir	Ctrl+Y
  -
  32783 &Editer
  32784 Saisie simplifiée
  32876 Saisie type Suunto
  -
  57634 Co&pier	Ctrl+C
  32769 &Supprimer
  32770 &Inserrer
  32771 I&nserrer et coller
  32782 Inserrer à la &fin
  -
  32781 &Figer les données
  32862 &Inverser
[&Présentation]
  32772 &Données	Alt+D
  32773 &Graphique	Alt+G
  32886 &Raid
  32774 &Statistiques	Alt+S
  32950 &Carte
[&Données]
  32776 &Randonnée
  32777 &Fond
  32778 &Mixte
  32826 &Velo
  32779 &Personalisée ...
  -
  32785 &Que les étapes
  32875 &Légende du graphique
  -
  [&Calcul...]
    32837 Vitesse &linéaire ...
    32835 Vitesse &ascentionnelle...
    32920 Calibrer d'après mes traces...
    32921 Répartir en étapes...
  32860 &Reset des heures
  32861 &Décaler l'heure de départ
  [&Extrapoler l'horaire]
    32872 en se basant sur la &distance
    32870 &en se basant sur les dénivellées
)") + QString::fromUtf8(FENETRE_AIDE);
    case IDR_ALTIGRAPH:
        // The last entry of this block, 32841, ends with a blank that is part of its text;
        // trimming line ends in the editor would make the comparison fail.
        return strVue + strEdition + QString::fromUtf8(PRESENTATION_VUE) + QString::fromUtf8(R"([&Altigraph]
  32884 Altitude en fonction de la distance
  32885 Altitude en fonction du temps
  -
  [&Echelle altitude]
    32802 &Optimale
    32803 &9000 m
    32804 &7000 m
    32805 &5000 m
    32806 &4000 m
    32807 &3000 m
    32808 &2000 m
    32950 Échelle ajustée
  [&Légende Altitude]
    32828 &500m
    32829 &1000 m
  -
  [Echelle &Distance]
    32801 Distance &hors kilomètres
    32800 Distance &optimale
    32823 &50 Km
    32824 &75 Km
    32821 1&00 Km
    32822 &150 Km
    32825 &200Km
  [L&egende Distance]
    32830 &5 km
    32831 &10 km
    32832 &20 km
    32873 &50 km
    32874 1&00 km
    32833 &Hauteur légende...
  -
  [Echelle temps]
    32883 Optimale
    32878 2 heures
    32879 4 heures
    32880 6 heures
    32881 8 heures
    32882 12 heures
  -
  32841 Afficher les données 
)") + QString::fromUtf8(FENETRE_AIDE);
    case IDR_STATISTIQUES:
        return strVue + strEdition + QString::fromUtf8(PRESENTATION_VUE) + QString::fromUtf8(FENETRE_AIDE);
    case IDR_RAID:
        // Unlike "&Edition", this title is enabled though no popup hangs below it, hence "inert".
        return strVue + strEdition + QString::fromUtf8(PRESENTATION_VUE) + QStringLiteral("&Raid (inert)\n") +
               QString::fromUtf8(FENETRE_AIDE);
    case IDR_CARTE:
        return strVue + strEdition + QString::fromUtf8(PRESENTATION_VUE) + QString::fromUtf8(R"([&Carte]
  32951 Voir tout le raid
  -
  32952 Fond de carte...
)") + QString::fromUtf8(FENETRE_AIDE);
    }
    return {};
}

// Goes down through the submenus and checks each numbered item against the command table.
// Separators and titles without a number are passed over, as the table has nothing to say about
// them.
void VerifieTable(const QList<QAction*>& tab)
{
    for (QAction* p : tab) {
        if (p->menu()) {
            VerifieTable(p->menu()->actions());
            continue;
        }
        if (!p->property("idCommande").isValid())
            continue;
        const int nId = p->property("idCommande").toInt();
        const SCommande* pCmd = CTableCommandes::Instance().Cherche(nId);
        // Without an entry the next check would dereference null, so this one is fatal; it leaves
        // the current call, not the calls above it.
        ASSERT_NE(pCmd, nullptr) << nId;
        // (a blank stands for no prompt)
        EXPECT_EQ(p->statusTip(), pCmd->m_strStatut.isEmpty() ? QStringLiteral(" ") : pCmd->m_strStatut)
            << nId;
    }
}

// Each window kind, reached as a user does, shows its menu bar; every item's
// number is in the command table and shows its status text.
TEST_F(Application, MenusOfEachKindOfWindow)
{
    // The order counts. The data window already exists, so its row brings it back to the front,
    // and the row with 0 has to come last: it closes the raid with all its windows, which alone
    // brings up the bare frame's menu.
    const struct {
        int nCommande; // opens the kind (0: close every window)
        int nMenu;
    } tabCas[] = {
        {ID_PRESENTATION_ALTIGRAPH, IDR_ALTIGRAPH},
        {ID_PRESENTATION_STATISTIQUES, IDR_STATISTIQUES},
        {ID_PRESENTATION_RAID, IDR_RAID},
        {ID_PRESENTATION_CARTE, IDR_CARTE},
        {ID_PRESENTATION_DONNEES, IDR_SENTOLTYPE},
        {0, IDR_MAINFRAME},
    };
    // The map opens on a raid with a position (without tiles: no question asked).
    qputenv("SENTOLY_TILE_URL", QByteArray());
    // The position goes straight into the raid, before the loop, so it is there when the map row
    // is reached.
    DocActif()->GetDoc().AjouteLieuLu()->SetPosition(45.9, 6.9);
    for (const auto& cas : tabCas) {
        if (cas.nCommande)
            ASSERT_TRUE(Commande(cas.nCommande)) << cas.nCommande;
        else
            ASSERT_TRUE(Commande(ID_FILE_CLOSE));
        EXPECT_EQ(Frame()->MenuCourant(), cas.nMenu);
        // Fetched again at each turn, since the frame changes its menu with the active window.
        const QList<QAction*> tab = Frame()->menuBar()->actions();
        EXPECT_EQ(Decrit(tab, 0), Attendu(cas.nMenu)) << cas.nMenu;
        VerifieTable(tab);
    }
    // Commands outside the menus have their strings too.
    for (int nId : {int(ID_EDIT_CUT), int(ID_EDIT_PASTE), int(ID_NEXT_PANE), int(ID_PREV_PANE),
                    int(ID_COLONNE_SUPPRIMER), int(ID_COLONNE_INSERER)})
        EXPECT_FALSE(CTableCommandes::Instance().Statut(nId).isEmpty()) << nId;
    // A command's table text can hold a prompt and a tool tip; these two checks cover one command
    // that has a tip and one that has none.
    EXPECT_EQ(CTableCommandes::Instance().InfoBulle(ID_EDITION_AJOUT_FIN),
              QStringLiteral("Ajout lieu en fin"));
    EXPECT_EQ(CTableCommandes::Instance().InfoBulle(ID_PRESENTATION_RAID), QString());
    // The variable belongs to the whole process and would otherwise still be set for the tests
    // that follow.
    qunsetenv("SENTOLY_TILE_URL");
}

// ---- Toolbars ----

QList<int> Boutons(QToolBar* pBarre)
{
    // Command numbers of the buttons from left to right, with 0 in place of a separator, so that
    // order and grouping are compared at once.
    QList<int> tab;
    for (QAction* p : pBarre->actions())
        tab.append(p->isSeparator() ? 0 : p->property("idCommande").toInt());
    return tab;
}

TEST_F(Application, ToolbarFollowsTheActiveWindowAndStaysAfterTheLast)
{
    // Part shared by the toolbars checked here. The data window adds a separator and 32875, the
    // graphic a separator and 32841, the statistics window nothing.
    const QList<int> tabVue{57600, 57601, 57603, 0, 57609, 57607, 0, 32772, 32773, 32886, 32774};
    EXPECT_EQ(Boutons(Frame()->BarreOutils()), tabVue + QList<int>({0, 32875}));
    Commande(ID_PRESENTATION_ALTIGRAPH);
    EXPECT_EQ(Boutons(Frame()->BarreOutils()), tabVue + QList<int>({0, 32841}));
    Commande(ID_PRESENTATION_STATISTIQUES);
    EXPECT_EQ(Boutons(Frame()->BarreOutils()), tabVue);
    EXPECT_EQ(Frame()->BarreOutilsCourante(), int(IDR_STATISTIQUES));
    Commande(ID_FILE_CLOSE);
    EXPECT_EQ(NbFenetres(), 0);
    EXPECT_EQ(Frame()->MenuCourant(), int(IDR_MAINFRAME));
    // Menu and toolbar part ways after the last window: the menu goes back to the frame's own, the
    // toolbar keeps the buttons of the window that was closed.
    EXPECT_EQ(Frame()->BarreOutilsCourante(), int(IDR_STATISTIQUES));
    // Refreshes the buttons at once, so the states read below are those of a frame without a
    // document and not older ones.
    Frame()->MetAJourBarreOutils();
    for (QAction* p : Frame()->BarreOutils()->actions()) {
        const int nId = p->property("idCommande").toInt();
        if (!p->isSeparator()) {
            // With no raid open, New and Open are the two buttons that still make sense; the other
            // numbers have to be grey.
            EXPECT_EQ(p->isEnabled(), nId == ID_FILE_NEW || nId == ID_FILE_OPEN) << nId;
        }
    }
}

TEST_F(Application, StatusTextsAndTooltips)
{
    // A right click on the toolbar opens nothing.
    QContextMenuEvent clicDroit(QContextMenuEvent::Mouse, QPoint(300, 5),
                                Frame()->BarreOutils()->mapToGlobal(QPoint(300, 5)));
    QCoreApplication::sendEvent(Frame()->BarreOutils(), &clicDroit);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Had a popup opened after all, it would take the events meant for the next steps, so it is
    // closed even though the check above has already failed.
    if (QWidget* p = QApplication::activePopupWidget())
        p->close();

    // A highlighted menu item shows its prompt; back to "Ready" when the menu closes.
    QMenuBar* pBarre = Frame()->menuBar();
    QAction* pFichier = pBarre->actions().front();
    pBarre->setActiveAction(pFichier);
    // Index 1 is "&Ouvrir...", the second entry of the file menu.
    QAction* pOuvrir = pFichier->menu()->actions().at(1);
    pFichier->menu()->setActiveAction(pOuvrir);
    EXPECT_EQ(Frame()->Message(), QStringLiteral("Ouvrir un document existant"));
    pFichier->menu()->close();
    pBarre->setActiveAction(nullptr);
    EXPECT_EQ(Frame()->Message(), QStringLiteral("Ready"));
    // An item without a prompt blanks the pane; a window of the window list
    // has the framework's prompt.
    Commande(ID_PRESENTATION_ALTIGRAPH);
    Frame()->GetActiveView()->AjouteCommande(ID_ALTI_DISTANCE, [] {}); // (disabled items never highlight)
    // The active window has changed, so the bar is fetched anew.
    pBarre = Frame()->menuBar();
    for (QAction* pPopup : pBarre->actions()) {
        QMenu* pMenu = pPopup->menu();
        if (!pMenu)
            continue;
        // The signal is sent by hand because the menu is not really opened; the frame brings its
        // changing entries, such as the window list, up to date on it.
        emit pMenu->aboutToShow();
        for (QAction* p : pMenu->actions()) {
            // An item without the property gives 0 and is skipped by the test below.
            const int nId = p->property("idCommande").toInt();
            if (nId != ID_ALTI_DISTANCE && nId != ID_PREMIERE_FENETRE_MDI)
                continue;
            pBarre->setActiveAction(pPopup);
            pMenu->setActiveAction(p);
            // An empty prompt is stored as a single blank, as VerifieTable expects, so the text is
            // trimmed before it is compared with an empty one.
            EXPECT_EQ(Frame()->Message().trimmed(),
                      nId == ID_ALTI_DISTANCE ? QString() : QStringLiteral("Activate this window"));
            pMenu->close();
            pBarre->setActiveAction(nullptr);
            EXPECT_EQ(Frame()->Message(), QStringLiteral("Ready"));
        }
    }
    // Buttons: the tool tip after the "\n", none for the raid graphic.
    auto fnBulle = [this](int nId) {
        // Clears the tip of the previous call, which could otherwise be read as the answer for a
        // button that has none.
        QToolTip::hideText();
        for (QAction* p : Frame()->BarreOutils()->actions()) {
            if (p->property("idCommande").toInt() != nId)
                continue;
            // The help event goes straight to the button's widget; no waiting for the pointer to
            // rest on it, and the tip can be read as soon as sendEvent returns.
            QWidget* pBouton = Frame()->BarreOutils()->widgetForAction(p);
            QHelpEvent aide(QEvent::ToolTip, QPoint(2, 2), pBouton->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(pBouton, &aide);
        }
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // (a hidden tip fades out late: ask the button without one first)
    EXPECT_EQ(fnBulle(ID_PRESENTATION_RAID), QString());
    EXPECT_EQ(fnBulle(ID_PRESENTATION_ALTIGRAPH), QStringLiteral("Altigraph"));
    EXPECT_EQ(fnBulle(ID_FILE_NEW), QStringLiteral("Nouveau document"));
    QToolTip::hideText();
}

// Keys of the accelerator table run their commands; shortcuts written in
// menu texts only (Ctrl+I, Alt+G) do nothing.
TEST_F(Application, Accelerators)
{
    // Qt matches shortcuts against the active window, and nothing makes the frame active by itself
    // when the tests run offscreen.
    QApplication::setActiveWindow(Frame());
    CRaidOuvert* pDoc = DocActif();
    // The graphic and the statistics are not open yet: the key has to create the view, not merely
    // bring it forward. Alt+F1 further down goes back to a window that exists.
    Touche(Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_ALTIGRAPH));
    Touche(Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_STATS));
    Touche(Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_DONNEES));
    Touche(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("Sentol2"));
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

// The shortcuts that menu texts show do what they say, except an Alt+letter
// that opens a top-level menu of that window's bar.
TEST_F(Application, MenuTextShortcutsWork)
{
    QApplication::setActiveWindow(Frame());
    CRaidOuvert* pDoc = DocActif();
    // The data window: "&Graphique\tAlt+G", "&Statistiques\tAlt+S"; its bar has
    // "&Données", so Alt+D stays the menu's.
    Touche(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_ALTIGRAPH));
    // Pressed from the graphic window, whose bar has no top-level "&Données": here the letter is
    // free and reaches the command.
    Touche(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_DONNEES));
    Touche(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_STATS));
    // Sent from the statistics window for the same reason, as "&Altigraph" is a top-level menu of
    // the graphic window's bar and would take the letter there.
    Touche(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_ALTIGRAPH));

    // "Enr&egistrer sous ...\tF12" and "&Enregistrer\tMaj+F12" (an untitled raid
    // asks for a name too): both reach the save dialog.
    CDialoguesEssai dialogues;
    dialogues.m_strReponse = m_rep.filePath(QStringLiteral("raccourci.sen"));
    Touche(Qt::Key_F12, Qt::NoModifier);
    EXPECT_TRUE(QFile::exists(dialogues.m_strReponse));
    // Removed so that finding the file again can be put down to the second key alone.
    QFile::remove(dialogues.m_strReponse);
    pDoc->SetModifiedFlag(true);
    Touche(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_TRUE(QFile::exists(dialogues.m_strReponse));

    // "&Imprimer...\tCtrl+I" opens the print dialog.
    CAutomateDialogues automate;
    bool bImpression = false;
    // Registered before the key is pressed, because the print dialog holds up the caller until it
    // is closed. The cast tells whether it is the right dialog, and rejecting it keeps anything
    // from being printed.
    automate.Ajoute([&bImpression](QDialog* p) {
        bImpression = qobject_cast<QPrintDialog*>(p) != nullptr;
        p->reject();
    });
    Touche(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(bImpression);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

// ---- Routing ----

TEST_F(Application, TheViewComesBeforeTheDocumentAndWithoutAHandlerItIsGreyed)
{
    CRaidOuvert* pDoc = DocActif();
    CVue* pVue = Frame()->GetActiveView();
    // Both handlers write here. The first command gives "doc"; once the view has its own handler,
    // the second gives "vue" and nothing more. Two entries in all thus show that the document is
    // not called after the view.
    QStringList tabAppels;
    pDoc->AjouteCommande(ID_PREV_PANE, [&] { tabAppels << QStringLiteral("doc"); });
    EXPECT_TRUE(Commande(ID_PREV_PANE));
    pVue->AjouteCommande(ID_PREV_PANE, [&] { tabAppels << QStringLiteral("vue"); });
    EXPECT_TRUE(Commande(ID_PREV_PANE));
    EXPECT_EQ(tabAppels, QStringList({QStringLiteral("doc"), QStringLiteral("vue")}));
    // The view's rule decides even for the document's handler.
    pVue->AjouteCommande(ID_PREV_PANE, {}, [](CCmdUI* p) { p->Enable(false); });
    // State and execution are checked apart: the command has to look grey and also refuse to run
    // when it is called directly.
    EXPECT_FALSE(Frame()->Etat(ID_PREV_PANE).m_bActif);
    EXPECT_FALSE(Commande(ID_PREV_PANE));
    // No handler anywhere: disabled, and the accelerator does nothing.
    EXPECT_FALSE(Frame()->Etat(ID_NEXT_PANE).m_bActif);
    EXPECT_FALSE(Commande(ID_NEXT_PANE));
    // Page setup belongs to the data view only.
    Commande(ID_PRESENTATION_ALTIGRAPH);
    EXPECT_FALSE(Frame()->Etat(ID_FILE_PAGE_SETUP).m_bActif);
    // Without a document window only the frame and the application remain.
    Commande(ID_FILE_CLOSE);
    // Saving needs a document and cascading needs windows, so both turn grey; New is answered by
    // the application and the toolbar switch by the frame, which are still there.
    EXPECT_FALSE(Frame()->Etat(ID_FILE_SAVE).m_bActif);
    EXPECT_FALSE(Frame()->Etat(ID_WINDOW_CASCADE).m_bActif);
    EXPECT_TRUE(Frame()->Etat(ID_FILE_NEW).m_bActif);
    EXPECT_TRUE(Frame()->Etat(ID_VIEW_TOOLBAR).m_bCoche);
}

// ---- Open-view commands ----

TEST_F(Application, OpenOrRaiseEachKind)
{
    CRaidOuvert* pDoc = DocActif();
    const struct {
        int nCommande;
        CRaidOuvert::EGenre nGenre;
    } tabCas[] = {
        {ID_PRESENTATION_ALTIGRAPH, CRaidOuvert::GENRE_ALTIGRAPH},
        {ID_PRESENTATION_STATISTIQUES, CRaidOuvert::GENRE_STATS},
        {ID_PRESENTATION_RAID, CRaidOuvert::GENRE_RAID},
    };
    // Starts at 1 for the data window and grows by one at each first opening, up to 4.
    int nFenetres = 1;
    for (const auto& cas : tabCas) {
        EXPECT_FALSE(Frame()->Etat(cas.nCommande).m_bCoche);
        Commande(cas.nCommande);
        EXPECT_EQ(NbFenetres(), ++nFenetres);
        ASSERT_NE(pDoc->GetVue(cas.nGenre), nullptr);
        EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(cas.nGenre));
        EXPECT_TRUE(Frame()->Etat(cas.nCommande).m_bCoche);
        // Again from the data window: raised, not duplicated.
        Commande(ID_PRESENTATION_DONNEES);
        EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(CRaidOuvert::GENRE_DONNEES));
        Commande(cas.nCommande);
        // The count is not raised this time: the second choice of the same command has to find the
        // existing window.
        EXPECT_EQ(NbFenetres(), nFenetres);
        EXPECT_EQ(Frame()->GetActiveView(), pDoc->GetVue(cas.nGenre));
    }
    // Windows are numbered in the order they were opened.
    EXPECT_EQ(Frame()->GetActiveFrame()->windowTitle(), QStringLiteral("Sentol1:4"));
    // The statistics frame has its own size (shown maximised like the
    // active data window it follows, as MDI children are).
    Commande(ID_PRESENTATION_STATISTIQUES);
    // A maximised window fills the whole area; its own size can be read only after it is restored.
    Frame()->GetActiveFrame()->showNormal();
    EXPECT_EQ(Frame()->GetActiveFrame()->size(), QSize(230, 400));

    // Closing the data window clears its link: the next choice opens a new one.
    Commande(ID_PRESENTATION_DONNEES);
    // Closed through the window and not through Commande, so the purge has to be called separately
    // before counting.
    Frame()->GetActiveFrame()->close();
    Purge();
    EXPECT_EQ(NbFenetres(), 3);
    // A link left to the deleted view would make the next choice try to raise a window that is
    // gone.
    EXPECT_EQ(pDoc->GetVue(CRaidOuvert::GENRE_DONNEES), nullptr);
    EXPECT_FALSE(Frame()->Etat(ID_PRESENTATION_DONNEES).m_bCoche);
    Commande(ID_PRESENTATION_DONNEES);
    EXPECT_EQ(NbFenetres(), 4);
    ASSERT_NE(pDoc->GetVue(CRaidOuvert::GENRE_DONNEES), nullptr);
    // The window left active by the close plays no part: a data window comes up maximised.
    EXPECT_TRUE(Frame()->GetActiveFrame()->isMaximized());
}

TEST_F(Application, TwoRaidsEachHaveTheirOwnWindows)
{
    CRaidOuvert* pA = DocActif();
    Commande(ID_PRESENTATION_ALTIGRAPH);
    CVue* pAltiA = pA->GetVue(CRaidOuvert::GENRE_ALTIGRAPH);
    Commande(ID_FILE_NEW);
    CRaidOuvert* pB = DocActif();
    ASSERT_NE(pA, pB);
    EXPECT_EQ(pB->GetTitle(), QStringLiteral("Sentol2"));
    // Check marks speak for the active raid. The first one has a graphic open, the second has none
    // yet, so the entry is unchecked.
    EXPECT_FALSE(Frame()->Etat(ID_PRESENTATION_ALTIGRAPH).m_bCoche);
    Commande(ID_PRESENTATION_ALTIGRAPH);
    CVue* pAltiB = pB->GetVue(CRaidOuvert::GENRE_ALTIGRAPH);
    ASSERT_NE(pAltiB, nullptr);
    EXPECT_NE(pAltiB, pAltiA);
    EXPECT_EQ(pAltiB->GetDocument(), pB);
    // Two data windows and two graphics.
    EXPECT_EQ(NbFenetres(), 4);
    // From raid A's data window, its own altigraph comes up.
    pA->GetVue(CRaidOuvert::GENRE_DONNEES)->GetParentFrame()->BringWindowToTop();
    Commande(ID_PRESENTATION_ALTIGRAPH);
    EXPECT_EQ(Frame()->GetActiveView(), pAltiA);
    EXPECT_EQ(NbFenetres(), 4);
}

// ---- Document commands, modified flag, save question ----

// A view that counts its updates.
class CVueSonde : public CVue
{
  public:
    // Counts every call, whatever view sent it and whatever the hint.
    void OnUpdate(CVue*, long) override { ++m_nMisesAJour; }
    int m_nMisesAJour = 0;
};

TEST_F(Application, FreezeAndNumberedPlace)
{
    CRaidOuvert* pDoc = DocActif();
    // A bare view without a frame, added by hand: it is updated like the others but does not count
    // as a window.
    CVueSonde sonde;
    pDoc->AddView(&sonde);
    Commande(ID_EDITION_FIGER);
    EXPECT_TRUE(pDoc->GetDoc().EstFige());
    EXPECT_TRUE(Frame()->Etat(ID_EDITION_FIGER).m_bCoche);
    // Freezing alone must not lead to a save question on closing.
    EXPECT_FALSE(pDoc->IsModified());
    Commande(ID_EDITION_FIGER);
    EXPECT_FALSE(Frame()->Etat(ID_EDITION_FIGER).m_bCoche);
    Commande(ID_EDITION_AJOUT_FIN);
    Commande(ID_EDITION_AJOUT_FIN);
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_EQ(pDoc->GetDoc().GetNbLieux(), 2);
    // The literal is cut in two because a hexadecimal escape takes all the hex digits that follow:
    // written in one piece, "\xB02" would be read as a single character. The name is in the 8-bit
    // encoding of the raid, with the degree sign as one byte, and the number is the index plus
    // one.
    EXPECT_EQ(pDoc->GetDoc().GetLieu(1)->m_strNom, "Lieu n\xB0"
                                                   "2 ");
    // Every view of the raid redrew: freezing twice and the two new places.
    EXPECT_EQ(sonde.m_nMisesAJour, 4);
    // The probe is a local variable, so the document has to let go of its address before the test
    // returns.
    pDoc->RemoveView(&sonde);
}

TEST_F(Application, SaveQuestionOnClosing)
{
    CRaidOuvert* pDoc = DocActif();
    Commande(ID_PRESENTATION_ALTIGRAPH);
    Commande(ID_EDITION_AJOUT_FIN);
    // Closing one of two windows asks nothing.
    Frame()->GetActiveFrame()->close();
    Purge();
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    EXPECT_EQ(NbFenetres(), 1);
    // The last one asks; Cancel keeps everything.
    m_boites.m_tabReponses = {IDCANCEL};
    // Answers are given in advance, since the message box is resolved inside the command.
    Commande(ID_FILE_CLOSE);
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, QStringLiteral("Save changes to Sentol1?"));
    // The type also carries the icon and default button bits; the mask keeps the set of buttons.
    EXPECT_EQ(m_boites.m_tabMessages[0].m_nType & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    EXPECT_EQ(NbFenetres(), 1);
    // After Cancel it is still the same document object, not a raid loaded again.
    EXPECT_EQ(DocActif(), pDoc);
    // Yes saves through Save As.
    CDialoguesEssai fichiers;
    // Given without an extension on purpose: the raid is read back below from "sauve.sen", so
    // saving has to add it.
    fichiers.m_strReponse = m_rep.filePath(QStringLiteral("sauve"));
    m_boites.m_tabReponses = {IDYES};
    // This time the last window is closed directly, which has to put the same question as the menu
    // command did.
    Frame()->GetActiveFrame()->close();
    Purge();
    EXPECT_EQ(NbFenetres(), 0);
    // The name offered for a raid without a file is its title followed by the extension.
    EXPECT_EQ(fichiers.m_strDefaut, QStringLiteral("Sentol1.sen"));
    EXPECT_EQ(fichiers.m_strFiltre, QStringLiteral("Sentoly Files (*.sen);;All Files (*)"));
    CSentolyDoc relu;
    EXPECT_TRUE(CFichierRaid::Charge(
                    QFile::encodeName(m_rep.filePath(QStringLiteral("sauve.sen"))).toStdString(), relu)
                    .m_bSucces);
    EXPECT_EQ(relu.GetNbLieux(), 1);
}

// Adds a place, saves, then freezes: the flag cleared by the save has to stay clear, and closing
// goes through without a message.
TEST_F(Application, FreezingAfterSavingAsksNothing)
{
    CDialoguesEssai fichiers;
    fichiers.m_strReponse = m_rep.filePath(QStringLiteral("fige.sen"));
    Commande(ID_EDITION_AJOUT_FIN);
    Commande(ID_FILE_SAVE);
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("fige.sen"));
    EXPECT_FALSE(DocActif()->IsModified());
    Commande(ID_EDITION_FIGER);
    Commande(ID_FILE_CLOSE);
    EXPECT_EQ(NbFenetres(), 0);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    // A saved raid is asked about by its file name.
    fichiers.m_strReponse.clear();
    // With the file dialog set to Cancel, the raid can come back only through the recent files,
    // where the one just saved stands first.
    Commande(ID_FILE_MRU_FILE1);
    Commande(ID_EDITION_AJOUT_FIN);
    m_boites.m_tabReponses = {IDNO};
    Commande(ID_FILE_CLOSE);
    // First message of the whole test, which confirms once more that the earlier close was silent.
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, QStringLiteral("Save changes to fige.sen?"));
}

// Save on a read-only file asks for another name instead of failing; the
// file stays as it was.
TEST_F(Application, SavingAReadOnlyFileAsksForAName)
{
    const QString strChemin = Ecrit(QStringLiteral("protege.sen"), 2);
    CDialoguesEssai fichiers;
    fichiers.m_strReponse = strChemin;
    Commande(ID_FILE_OPEN);
    // Done after opening, so what is tested is the state of the file at the moment of saving and
    // not the one seen on loading.
    QFile::setPermissions(strChemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile f(strChemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Bytes of the file before any attempt to save, compared at the end; a check on the number of
    // places alone would miss a rewrite with the same content count.
    const QByteArray avant = f.readAll();
    f.close();
    Commande(ID_EDITION_AJOUT_FIN);
    // Cancelled: nothing written, still modified, no message.
    fichiers.m_strReponse.clear();
    Commande(ID_FILE_SAVE);
    // A raid that has a file is offered its full path, where an untitled one gets just a name such
    // as "Sentol1.sen".
    EXPECT_EQ(fichiers.m_strDefaut, strChemin);
    EXPECT_TRUE(DocActif()->IsModified());
    fichiers.m_strReponse = m_rep.filePath(QStringLiteral("copie.sen"));
    Commande(ID_FILE_SAVE);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("copie.sen"));
    EXPECT_FALSE(DocActif()->IsModified());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    CSentolyDoc relu;
    EXPECT_TRUE(CFichierRaid::Charge(QFile::encodeName(fichiers.m_strReponse).toStdString(), relu).m_bSucces);
    // Two places from the file and the one added before the refused save: the cancelled attempt
    // lost nothing.
    EXPECT_EQ(relu.GetNbLieux(), 3);
}

// Three raids are open, of which Sentol1 and Sentol3 are modified and Sentol2 is not.
TEST_F(Application, ExitAsksForEachModifiedRaid)
{
    Commande(ID_EDITION_AJOUT_FIN);
    Commande(ID_FILE_NEW);
    Commande(ID_FILE_NEW);
    Commande(ID_EDITION_AJOUT_FIN);
    // Cancel on the second question: nothing closes.
    m_boites.m_tabReponses = {IDNO, IDCANCEL};
    Commande(ID_APP_EXIT);
    // No for Sentol1, Cancel for Sentol3. Questions are all asked before anything closes, so even
    // the raid already answered with No keeps its window.
    EXPECT_EQ(m_boites.m_tabMessages.size(), 2);
    EXPECT_EQ(NbFenetres(), 3);
    EXPECT_TRUE(Frame()->isVisible());
    m_boites.m_tabReponses = {IDNO, IDNO};
    Commande(ID_APP_EXIT);
    // The list adds up over both attempts: two messages from the first and two from the second.
    // Index 3 is thus the last question, and Sentol2 was never asked about.
    EXPECT_EQ(m_boites.m_tabMessages.size(), 4);
    EXPECT_EQ(m_boites.m_tabMessages[3].m_strTexte, QStringLiteral("Save changes to Sentol3?"));
    EXPECT_EQ(NbFenetres(), 0);
    EXPECT_FALSE(Frame()->isVisible());
}

// ---- About, help, window list ----

TEST_F(Application, AboutAndHelp)
{
    QString strVersion, strTitre;
    // The dialog is modal and holds up the command that opens it. The timer is therefore set first
    // and fires inside the dialog's own event loop, where it reads the texts and then presses OK
    // to let the command return.
    QTimer::singleShot(0, [&] {
        auto* pDlg = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pDlg, nullptr);
        strTitre = pDlg->windowTitle();
        strVersion = pDlg->Controle<QLabel>(IDC_VERSION)->text();
        pDlg->Controle<QPushButton>(IDOK)->click();
    });
    EXPECT_TRUE(Commande(ID_APP_ABOUT));
    EXPECT_EQ(strTitre, QStringLiteral("About SENTOLY"));
    EXPECT_EQ(strVersion, QStringLiteral("SENTOLY  Version 1.8"));

    // A missing help file does nothing; an existing one blocks in a modal viewer.
    AfficheFichierAide(Frame(), m_rep.filePath(QStringLiteral("absent.hlp")));
    // HTML under an .hlp name. The text read back from the viewer contains the sentence without
    // its tags, so the content and not the extension decides how it is shown.
    QFile f(m_rep.filePath(QStringLiteral("Sentoly.hlp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        QStringLiteral(u"<html><body><h1>Aide de Sentoly</h1><p>Le raid étape par étape.</p></body></html>")
            .toUtf8());
    f.close();
    QString strTexte;
    // Same arrangement as for the first dialog: the viewer blocks the call below until this
    // function closes it.
    QTimer::singleShot(0, [&] {
        QWidget* pAide = QApplication::activeModalWidget();
        ASSERT_NE(pAide, nullptr);
        strTexte = pAide->findChild<QTextBrowser*>()->toPlainText();
        pAide->close();
    });
    AfficheFichierAide(Frame(), f.fileName());
    EXPECT_TRUE(strTexte.contains(QStringLiteral(u"Le raid étape par étape.")));
}

TEST_F(Application, WindowList)
{
    // A second window of the same raid makes the titles carry ":1" and ":2", and being the newest
    // it is the active one.
    Commande(ID_PRESENTATION_ALTIGRAPH);
    QMenu* pFenetre = nullptr;
    for (QAction* p : Frame()->menuBar()->actions()) {
        if (p->text() == QStringLiteral(u"&Fenêtre"))
            pFenetre = p->menu();
    }
    ASSERT_NE(pFenetre, nullptr);
    // The list is built when the menu is about to show; without the signal the entries would not
    // match the open windows.
    emit pFenetre->aboutToShow();
    QStringList tab;
    for (QAction* p : pFenetre->actions()) {
        // The "fenetre" property tells the entries of the list from the fixed ones of the menu.
        // The star added to a checked entry puts the active window into the comparison.
        if (p->property("fenetre").toBool() && !p->isSeparator())
            tab << p->text() + (p->isChecked() ? QStringLiteral(" *") : QString());
    }
    EXPECT_EQ(tab, QStringList({QStringLiteral("&1 Sentol1:1"), QStringLiteral("&2 Sentol1:2 *")}));
    // Choosing an entry activates its window.
    Commande(ID_PREMIERE_FENETRE_MDI);
    // The first entry is the data window, so its menu has to replace the graphic's.
    EXPECT_EQ(Frame()->MenuCourant(), int(IDR_SENTOLTYPE));
}

// ---- Files ----

TEST_F(Application, RecentFilesSurviveARestart)
{
    // Files r1.sen to r5.sen hold one to five places, and they are opened in that order.
    QStringList tabChemins;
    for (int i = 1; i <= 5; ++i)
        tabChemins << Ecrit(QStringLiteral("r%1.sen").arg(i), i);
    CDialoguesEssai fichiers;
    for (const QString& str : tabChemins) {
        fichiers.m_strReponse = str;
        Commande(ID_FILE_OPEN);
    }
    EXPECT_EQ(fichiers.m_strFiltre, QStringLiteral("Sentoly Files (*.sen);;All Files (*)"));
    // Opening an open file raises its window (the list is unchanged).
    const int nFenetres = NbFenetres();
    // r3.sen is already open. The expected list further down still has it third, so raising a
    // window does not move its file to the top.
    fichiers.m_strReponse = tabChemins[2];
    Commande(ID_FILE_OPEN);
    EXPECT_EQ(NbFenetres(), nFenetres);
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("r3.sen"));
    Arrete();

    // Started again without going through SetUp, which would have removed the settings file that
    // this test relies on.
    Demarre();
    // Newest first and four at most: r5, r4, r3, r2. The oldest, r1, has dropped out.
    const QStringList tabAttendus{tabChemins[4], tabChemins[3], tabChemins[2], tabChemins[1]};
    EXPECT_EQ(m_pApp->FichiersRecents().Fichiers(), tabAttendus);
    EXPECT_EQ(CProfil::GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1")),
              tabChemins[4]);
    // The menu shows them in place of the placeholder.
    QMenu* pFichier = Frame()->menuBar()->actions().front()->menu();
    // Recent files are put into the menu on this signal, so it has to be sent before the entries
    // are read.
    emit pFichier->aboutToShow();
    QStringList tabTextes;
    for (QAction* p : pFichier->actions()) {
        const int nId = p->property("idCommande").toInt();
        if (nId >= ID_FILE_MRU_FILE1 && nId <= ID_FILE_MRU_FILE4) {
            tabTextes << p->text();
            EXPECT_TRUE(p->isEnabled());
        }
    }
    ASSERT_EQ(tabTextes.size(), 4);
    EXPECT_TRUE(tabTextes[0].startsWith(QStringLiteral("&1 "))) << tabTextes[0].toStdString();
    EXPECT_TRUE(tabTextes[0].endsWith(QStringLiteral("r5.sen")));
    // Three characters for "&1 " and at most thirty for the path, which is shortened to fit; the
    // check above makes sure that the file name itself is kept.
    EXPECT_LE(tabTextes[0].size(), 3 + 30);
    Commande(ID_FILE_MRU_FILE2);
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("r4.sen"));
    // The second entry is r4.sen, recognised by its four places.
    EXPECT_EQ(DocActif()->GetDoc().GetNbLieux(), 4);
}

// The preview keeps its page count in the store while the program runs;
// leaving the program keeps it too.
TEST_F(Application, PreviewPagesKeptOnExit)
{
    const QString strSection = QStringLiteral("Settings"), strEntree = QStringLiteral("PreviewPages");
    // Two different values in turn: a fixed default, or the value of the pass before, would fail
    // one of the passes.
    for (int nPages : {2, 1}) {
        CProfil::WriteProfileInt(strSection, strEntree, nPages);
        Arrete();
        // Read while no application is running, so the value comes from the store. The default 0
        // is neither of the values written, which makes a missing entry show.
        EXPECT_EQ(CProfil::GetProfileInt(strSection, strEntree, 0), nPages);
        Demarre();
        EXPECT_EQ(m_pApp->m_nPreviewPages, nPages);
    }
}

TEST_F(Application, DamagedFileIsReportedAndNothingChanges)
{
    const QString strBon = Ecrit(QStringLiteral("bon.sen"), 2);
    CDialoguesEssai fichiers;
    fichiers.m_strReponse = strBon;
    Commande(ID_FILE_OPEN);
    // List, window count and active window are noted before the bad file is opened and compared
    // afterwards.
    const QStringList tabRecents = m_pApp->FichiersRecents().Fichiers();
    const int nFenetres = NbFenetres();
    CFrameEnfant* pActive = Frame()->GetActiveFrame();

    const QString strAbime = m_rep.filePath(QStringLiteral("abime.sen"));
    QFile f(strAbime);
    // The length is passed explicitly below, because the zero bytes in the header would otherwise
    // end the string early.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A version-3 header announcing five places, then nothing.
    f.write(QByteArray("\xff\xff\x03\x00\x00\x00\x05\x00\xff\xff", 10));
    f.close();
    fichiers.m_strReponse = strAbime;
    Commande(ID_FILE_OPEN);
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, QStringLiteral("Unexpected file format."));
    EXPECT_EQ(NbFenetres(), nFenetres);
    EXPECT_EQ(Frame()->GetActiveFrame(), pActive);
    EXPECT_EQ(m_pApp->FichiersRecents().Fichiers(), tabRecents);
    // The active raid is still bon.sen with its two places, neither emptied nor partly overwritten
    // by the failed reading.
    EXPECT_EQ(DocActif()->GetDoc().GetNbLieux(), 2);
    EXPECT_FALSE(DocActif()->IsModified());
    Commande(ID_FILE_NEW);
    // The failed opening has not used up a number: the next new raid after Sentol1 is still
    // Sentol2.
    EXPECT_EQ(DocActif()->GetTitle(), QStringLiteral("Sentol2"));
}

// ---- Main title and data windows ----

// No title bar over the grid: the view starts at the top of the MDI area.
bool MaximiseSansBande(CFrameEnfant* pFrame, CFramePrincipal* pPrincipal)
{
    // Being maximised is not enough. The top left corner of the view is converted to the
    // coordinates of the window area, and its height there may not exceed the area's own border; a
    // title bar above the view would push it further down.
    return pFrame->isMaximized() && pFrame->widget()->mapTo(pPrincipal->ZoneMdi(), QPoint(0, 0)).y() <=
                                        pPrincipal->ZoneMdi()->frameWidth();
}

TEST_F(Application, TitleFollowsTheActiveDocumentAtEveryChange)
{
    const QString strApp = QStringLiteral("SENTOLY Windows Application");
    // Expected main title: the bare application name when there is no document, otherwise the
    // name, a dash and the title of the active window.
    auto fnTitre = [&](const QString& strDoc) { return strDoc.isEmpty() ? strApp : strApp + " - " + strDoc; };
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Sentol1")));
    Commande(ID_FILE_NEW);
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Sentol2")));

    CDialoguesEssai fichiers;
    fichiers.m_strReponse = Ecrit(QStringLiteral("Haute-Route.sen"), 3);
    Commande(ID_FILE_OPEN);
    // A single window of the raid carries no number, so the file name stands alone.
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Haute-Route.sen")));
    // A second window of the raid: the title names the active window.
    Commande(ID_PRESENTATION_ALTIGRAPH);
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Haute-Route.sen:2")));
    Commande(ID_PRESENTATION_DONNEES);
    // The first window has gained ":1" although nothing was done to it but open a second one
    // beside it.
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Haute-Route.sen:1")));
    Commande(ID_PRESENTATION_ALTIGRAPH);
    Frame()->GetActiveFrame()->close();
    Purge();
    // Back to one window, the suffix disappears again.
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Haute-Route.sen")));

    fichiers.m_strReponse = m_rep.filePath(QStringLiteral("Renomme.sen"));
    Commande(ID_FILE_SAVE_AS);
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Renomme.sen")));

    // Closing the active window: the one activated before takes the title.
    Commande(ID_FILE_CLOSE);
    // Activation order at this point is Sentol1, Sentol2, then the renamed raid, so the title
    // falls back in reverse as each one is closed.
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Sentol2")));
    Frame()->GetActiveFrame()->close();
    Purge();
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Sentol1")));
    Commande(ID_FILE_CLOSE);
    EXPECT_EQ(NbFenetres(), 0);
    EXPECT_EQ(Frame()->windowTitle(), strApp);

    Commande(ID_FILE_NEW);
    // Numbers are not reused: even with every raid closed, the next one follows Sentol2.
    EXPECT_EQ(Frame()->windowTitle(), fnTitre(QStringLiteral("Sentol3")));
    // Called on the application and not through Commande, hence the purge by hand.
    m_pApp->CloseAllDocuments();
    Purge();
    EXPECT_EQ(Frame()->windowTitle(), strApp);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

TEST_F(Application, EveryDataWindowIsMaximised)
{
    CDialoguesEssai fichiers;
    fichiers.m_strReponse = Ecrit(QStringLiteral("Raid.sen"), 2);
    // Starts with the window opened by SetUp; New, Open and New bring it to four, with a raid read
    // from a file among them.
    QList<CFrameEnfant*> tabDonnees{Frame()->GetActiveFrame()};
    for (int nCommande : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_NEW}) {
        Commande(nCommande);
        tabDonnees.append(Frame()->GetActiveFrame());
    }
    ASSERT_EQ(tabDonnees.size(), 4);
    for (CFrameEnfant* pFrame : tabDonnees) {
        // Each window is checked while active, because a child left behind a maximised one does
        // not stay maximised itself.
        pFrame->BringWindowToTop();
        Purge();
        EXPECT_EQ(Frame()->GetActiveFrame(), pFrame);
        EXPECT_TRUE(MaximiseSansBande(pFrame, Frame())) << pFrame->windowTitle().toStdString();
        // The maximised child's system buttons stand in the menu bar.
        QWidget* pBoutons = Frame()->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(pBoutons, nullptr);
        EXPECT_TRUE(pBoutons->isVisible());
    }
    // Back from a restored graphic window, the data window is maximised again.
    Commande(ID_PRESENTATION_ALTIGRAPH);
    // MDI children normally take over the state of the window they follow. Restoring the graphic
    // first makes sure that the data window is maximised on its own account.
    Frame()->GetActiveFrame()->showNormal();
    Commande(ID_PRESENTATION_DONNEES);
    EXPECT_TRUE(MaximiseSansBande(Frame()->GetActiveFrame(), Frame()));
}

TEST_F(Application, CascadeGivesUsableWindows)
{
    Commande(ID_PRESENTATION_ALTIGRAPH);
    Commande(ID_PRESENTATION_STATISTIQUES);
    Commande(ID_FILE_NEW);
    Commande(ID_WINDOW_CASCADE);
    const QSize zone = Frame()->ZoneMdi()->viewport()->size();
    const QList<QMdiSubWindow*> tab = Frame()->ZoneMdi()->subWindowList();
    // Data, graphic and statistics of the first raid, plus the data window of the second.
    ASSERT_EQ(tab.size(), 4);
    for (QMdiSubWindow* p : tab) {
        EXPECT_FALSE(p->isMaximized());
        // At least half of the visible area in both directions, and wholly inside it: a cascade
        // must neither shrink a window to its title nor push it out of sight.
        EXPECT_GE(p->width(), zone.width() / 2) << p->windowTitle().toStdString();
        EXPECT_GE(p->height(), zone.height() / 2) << p->windowTitle().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), zone).contains(p->geometry())) << p->windowTitle().toStdString();
    }
}

} // namespace

// Opening a maximised window restores the one it replaces to a size of its
// own, never to a bare title bar.
TEST_F(Application, WindowsLeftBehindAMaximisedOneKeepAUsableSize)
{
    // The last two commands name windows that are already open, so the sequence covers both ways
    // of leaving a window behind: by opening another and by raising one.
    for (int nCommande : {ID_PRESENTATION_ALTIGRAPH, ID_PRESENTATION_STATISTIQUES, ID_PRESENTATION_RAID,
                          ID_PRESENTATION_DONNEES, ID_PRESENTATION_ALTIGRAPH}) {
        Commande(nCommande);
        Purge();
        for (QMdiSubWindow* p : Frame()->ZoneMdi()->subWindowList()) {
            if (p->isMaximized())
                continue;
            // The maximised window is skipped above; the others have to be large enough to show
            // some content.
            EXPECT_GE(p->width(), 200) << qPrintable(p->windowTitle());
            EXPECT_GE(p->height(), 150) << qPrintable(p->windowTitle());
        }
    }
}

// Beyond nine windows the window menu ends with "Autres fenêtres...", whose
// list reaches every one.
TEST_F(Application, MoreThanNineWindowsAreAllReachable)
{
    CFrameEnfant* pPremiere = Frame()->GetActiveFrame();
    ASSERT_NE(ItemMenu(Frame(), ID_PREMIERE_FENETRE_MDI), nullptr);
    // Offsets 0 to 8 belong to the nine numbered windows and offset 9 to the extra entry, which
    // must be absent while a single window is open.
    EXPECT_EQ(ItemMenu(Frame(), ID_PREMIERE_FENETRE_MDI + 9), nullptr);
    for (int i = 0; i < 9; ++i)
        Commande(ID_FILE_NEW);
    // The window of the start and nine new raids, one more than the menu can number.
    ASSERT_EQ(NbFenetres(), 10);
    QAction* pAutres = ItemMenu(Frame(), ID_PREMIERE_FENETRE_MDI + 9);
    ASSERT_NE(pAutres, nullptr);
    EXPECT_EQ(pAutres->text(), QStringLiteral("Autres fenêtres..."));
    EXPECT_TRUE(pAutres->isEnabled());

    CAutomateDialogues automate;
    QStringList tabTitres;
    // Prepared before the entry is triggered, since the list is a modal dialog. It notes the
    // titles, then picks the first row and accepts.
    automate.Ajoute([&tabTitres](QDialog* p) {
        auto* pListe = p->findChild<QListWidget*>();
        ASSERT_NE(pListe, nullptr);
        EXPECT_FALSE(pListe->accessibleName().isEmpty());
        for (int i = 0; i < pListe->count(); ++i)
            tabTitres << pListe->item(i)->text();
        pListe->setCurrentRow(0);
        p->accept();
    });
    pAutres->trigger();
    // The list holds all ten windows and not just the one that the menu leaves out.
    EXPECT_EQ(tabTitres.size(), 10);
    EXPECT_EQ(tabTitres.value(0), pPremiere->windowTitle());
    // The newest raid was active until then, so finding the first window in front shows that the
    // choice was carried out.
    EXPECT_EQ(Frame()->GetActiveFrame(), pPremiere);
}
