// The conversion commands and the altimeter-watch entry chosen from the data
// window's menus of a running application.
#include "shell/SentolyApp.h"

#include "../dialogs/AutomateDialogues.h"
#include "../files/FabriqueDos.h"
#include "PiloteMenus.h"
#include "dialogs/SuuntoAltitudeDlg.h"
#include "dialogs/SuuntoParametresDlg.h"
#include "dialogs/ExportGpxDlg.h"
#include "files/ExportCsv.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "files/ExportTexte.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/DialoguesFichier.h"
#include "platform/FrameEnfant.h"
#include "platform/FramePrincipal.h"
#include "views/SentolyViewGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "../support/FuseauMachine.h"

namespace
{

// Replaces the file dialogs for as long as it lives: the constructor installs it and the
// destructor puts the previous one back. An empty answer stands for a cancelled dialog, and an
// answer serves for each later call until a test changes it.
class CDialoguesEssai : public IDialoguesFichier
{
  public:
    CDialoguesEssai() : m_pPrecedent(SetDialoguesFichier(this)) {}
    ~CDialoguesEssai() override { SetDialoguesFichier(m_pPrecedent); }
    // The import has a caption of its own, so a call to this variant is a test failure and not a
    // cancelled dialog.
    bool Ouvrir(QWidget*, const QString&, QString&) override
    {
        ADD_FAILURE() << "the open dialog without its own caption";
        return false;
    }
    bool OuvrirAvecTitre(QWidget*, const QString& strTitre, const QString& strFiltre,
                         QString& strChemin) override
    {
        m_tabTitres << strTitre;
        m_strFiltre = strFiltre;
        strChemin = m_strReponse;
        return !strChemin.isEmpty();
    }
    // Keeps the proposed path apart from the one returned, so a test can check the proposal and
    // still write elsewhere.
    bool EnregistrerSous(QWidget*, const QString& strFiltre, const QString& strDefaut, QString& strChemin) override
    {
        m_strFiltre = strFiltre;
        m_strDefaut = strDefaut;
        strChemin = m_strEnregistrement;
        return !strChemin.isEmpty();
    }

    // m_strReponse answers the open dialog and m_strEnregistrement the save dialog; m_strFiltre
    // and m_strDefaut hold what the last call passed in.
    QString m_strReponse, m_strFiltre, m_strDefaut, m_strEnregistrement;
    QStringList m_tabTitres;

  private:
    IDialoguesFichier* m_pPrecedent;
};

// Counts the notifications of the document, so that tests can tell one grouped update from one
// update per place.
struct CCompteurVues : IObservateurDoc {
    void OnUpdate(CDocumentBase*) override { ++m_nMisesAJour; }
    int m_nMisesAJour = 0;
};

// Binary mode keeps the \r\n line ends that the tests look for. A file that cannot be opened gives
// an empty string, which then fails the comparison in the test.
std::string Lit(const QString& strChemin)
{
    std::ifstream f(VersCheminNatif(strChemin), std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// There is no SetUp here: each test calls Demarre with the raid it needs, and may do so several
// times if it calls TearDown in between.
class ConversionMenu : public ::testing::Test
{
  protected:
    // A raid file of nLieux places (P1, P2, ..., P2 a stage), or a new raid
    // when strNom is empty.
    void Demarre(const QString& strNom = {}, int nLieux = 0)
    {
        ASSERT_TRUE(m_rep.isValid());
        QStringList tabArgs;
        if (!strNom.isEmpty()) {
            // The raid is written by a separate document and then named as an argument, so the
            // application loads it as it would from the command line.
            CSentolyDoc doc;
            for (int i = 0; i < nLieux; ++i) {
                CLieu* pLieu = doc.AjouteLieuLu();
                pLieu->m_strNom = "P" + std::to_string(i + 1);
                // Index 1, so P2 is the stage; with fewer than two places there is none.
                pLieu->m_bEtape = i == 1;
            }
            // Names such as "Raids/Tour.sen" need their folder before the raid can be saved.
            QDir().mkpath(QFileInfo(Chemin(strNom)).path());
            ASSERT_TRUE(CFichierRaid::Sauve(VersCheminNatif(Chemin(strNom)), doc).m_bSucces);
            tabArgs << Chemin(strNom);
        }
        m_pApp = std::make_unique<CSentolyApp>(tabArgs);
        ASSERT_TRUE(m_pApp->InitInstance());
        ASSERT_NE(Document(), nullptr);
        Document()->GetDoc().AjouteObservateur(&m_vues);
        // The observer is attached after loading and its count set back to zero, so a test sees
        // only the updates it causes, even after a second Demarre.
        m_vues.m_nMisesAJour = 0;
    }
    void TearDown() override
    {
        // Covers a Demarre stopped by a failed assertion before the application was built.
        if (!m_pApp)
            return;
        // m_vues is declared after m_pApp and would be destroyed before it, so it is detached
        // while the document still exists.
        if (Document())
            Document()->GetDoc().RetireObservateur(&m_vues);
        ArreteSansSauver(m_pApp);
    }

    QString Chemin(const QString& strNom) const { return m_rep.filePath(strNom); }
    CFramePrincipal* Frame() const { return m_pApp->GetMainWnd(); }
    CRaidOuvert* Document() const { return qobject_cast<CRaidOuvert*>(Frame()->GetActiveDocument()); }
    CSentolyDoc& Doc() const { return Document()->GetDoc(); }
    // Text of the data grid, or an empty string when the document has no data window.
    QString Grille() const
    {
        auto* pGrille = qobject_cast<CSentolyViewGrid*>(Document()->GetVue(CRaidOuvert::GENRE_DONNEES));
        return pGrille ? pGrille->Texte() : QString();
    }

    QAction* Item(int nId) const { return ItemMenu(Frame(), nId); }
    // A missing entry is reported as a failure with its identifier; otherwise a test expecting a
    // greyed entry would pass when the entry does not exist at all.
    bool Actif(int nId) const
    {
        QAction* p = Item(nId);
        EXPECT_NE(p, nullptr) << nId;
        return p && p->isEnabled();
    }
    bool Choisit(int nId) { return ChoisitMenu(Frame(), nId); }

    // Declared first and so destroyed last, after the application that may use its files.
    QTemporaryDir m_rep;
    std::unique_ptr<CSentolyApp> m_pApp;
    CPresentateurTest m_boites;
    CDialoguesEssai m_dialogues;
    CCompteurVues m_vues;
};

// Groups the three states so that one comparison checks them together.
struct SEtats {
    bool bDos, bTxt, bSuunto;
    bool operator==(const SEtats&) const = default;
};

} // namespace

TEST_F(ConversionMenu, ImportsAndEntryOnlyOnAnEmptyRaidExportOnlyWithAFile)
{
    Demarre();
    // Looks the entries up at each call, because the application and its menus are rebuilt between
    // the cases below.
    auto etats = [this] {
        return SEtats{Actif(ID_FICHIER_MSDOS), Actif(ID_FICHIER_TXT), Actif(ID_EDITION_SAISIE_SUUNTO)};
    };
    EXPECT_EQ(Item(ID_FICHIER_MSDOS)->text(), QStringLiteral("Charger une version MS-DOS"));
    EXPECT_EQ(Item(ID_FICHIER_TXT)->text(), QStringLiteral("&Enregistrer en .txt"));
    EXPECT_EQ(Item(ID_EDITION_SAISIE_SUUNTO)->text(), QStringLiteral("Saisie type Suunto"));
    EXPECT_EQ(etats(), (SEtats{true, false, true})); // new raid, never saved
    Doc().AjouteLieu();
    // One place greys both the import and the Suunto entry; the .txt export stays greyed because
    // the raid has no file.
    EXPECT_EQ(etats(), (SEtats{false, false, false}));
    // The running application must be stopped before the next Demarre builds another.
    TearDown();

    Demarre(QStringLiteral("vide.sen"), 0);
    // A saved raid without places meets both conditions: it has a file to export beside and is
    // still empty enough to import into.
    EXPECT_EQ(etats(), (SEtats{true, true, true}));
    TearDown();
    Demarre(QStringLiteral("plein.sen"), 1);
    EXPECT_EQ(etats(), (SEtats{false, true, false}));
}

TEST_F(ConversionMenu, MsDosImportFromTheMenu)
{
    Demarre();
    // The two files differ in their name and in the version, the first argument: 5 is refused
    // below and 3 is accepted.
    std::ofstream(QFile::encodeName(Chemin(QStringLiteral("V5.DAT"))).toStdString(), std::ios::binary)
        << FichierDos(5, 2, DeuxEnregistrements());
    std::ofstream(QFile::encodeName(Chemin(QStringLiteral("RAID.DAT"))).toStdString(), std::ios::binary)
        << FichierDos(3, 2, DeuxEnregistrements());

    // Cancelled, then refused files: nothing changes.
    ASSERT_TRUE(Choisit(ID_FICHIER_MSDOS));
    // The open answer is still empty, so the dialog counts as cancelled; the recorded caption
    // proves that it was shown.
    EXPECT_EQ(m_dialogues.m_tabTitres,
              QStringList{QStringLiteral("Chargement d'une ancienne version MS-DOS")});
    EXPECT_EQ(m_dialogues.m_strFiltre, QString());
    EXPECT_EQ(m_boites.m_tabMessages.size(), 0);

    const QString strAbsent = Chemin(QStringLiteral("ABSENT.DAT"));
    // V5.DAT exists but has the wrong version, ABSENT.DAT was never written. Each is paired with
    // the whole text expected in the box.
    const std::pair<QString, QString> tabRefus[] = {
        {Chemin(QStringLiteral("V5.DAT")), QStringLiteral("Version incompatible (5).\n")},
        {strAbsent,
         QStringLiteral(u"Pb d'ouverture du fichier\n%1\n\nOp\u00e9ration annul\u00e9e.").arg(strAbsent)},
    };
    for (const auto& [strFichier, strMessage] : tabRefus) {
        // Cleared at each turn, so that index 0 is the message of this file.
        m_boites.m_tabMessages.clear();
        m_dialogues.m_strReponse = strFichier;
        ASSERT_TRUE(Choisit(ID_FICHIER_MSDOS));
        ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
        EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, strMessage);
        EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, QStringLiteral("ERREUR"));
        EXPECT_EQ(m_boites.m_tabMessages[0].m_nType, unsigned(MB_OK | MB_ICONERROR | MB_TOPMOST));
        EXPECT_EQ(Doc().GetNbLieux(), 0);
        EXPECT_FALSE(Document()->IsModified());
    }
    // A file too short for its version word: the framework's message.
    m_boites.m_tabMessages.clear();
    std::ofstream(QFile::encodeName(Chemin(QStringLiteral("ONE.DAT"))).toStdString(), std::ios::binary)
        << '\x03';
    m_dialogues.m_strReponse = Chemin(QStringLiteral("ONE.DAT"));
    ASSERT_TRUE(Choisit(ID_FICHIER_MSDOS));
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, QStringLiteral("Command failed."));
    // This message carries the title of the application, unlike the "ERREUR" of the two refusals
    // above.
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, GetTitreApplication());
    EXPECT_EQ(Doc().GetNbLieux(), 0);
    // Still zero after one cancelled dialog and three refused files: a failed import does not
    // notify the views.
    EXPECT_EQ(m_vues.m_nMisesAJour, 0);

    m_boites.m_tabMessages.clear();
    m_dialogues.m_strReponse = Chemin(QStringLiteral("RAID.DAT"));
    ASSERT_TRUE(Choisit(ID_FICHIER_MSDOS));
    EXPECT_EQ(m_boites.m_tabMessages.size(), 0);
    ASSERT_EQ(Doc().GetNbLieux(), 2);
    EXPECT_EQ(Doc().GetLieu(1)->m_strNom, "B");
    EXPECT_EQ(Doc().GetLieu(1)->m_bEtape, 1);
    EXPECT_EQ(Doc().GetLieu(0)->m_fDistance, 3.5f);
    EXPECT_TRUE(Document()->IsModified());
    // Two places arrive but the views are told once, for the whole import.
    EXPECT_EQ(m_vues.m_nMisesAJour, 1);
    EXPECT_TRUE(Grille().contains(QStringLiteral("A\t\t\t2450"))) << Grille().toStdString();
    EXPECT_FALSE(Actif(ID_FICHIER_MSDOS));
}

TEST_F(ConversionMenu, TextExportFromTheMenuBesideTheRaid)
{
    Demarre(QStringLiteral("Raids/Tour.sen"), 4);
    // Every place, whatever the grid filters.
    ASSERT_TRUE(Choisit(ID_DONNEES_ETAPES));
    // P3 is not a stage, so the filter hides it from the grid; finding it in the exported file
    // below proves that the export ignores the filter.
    ASSERT_FALSE(Grille().contains(QStringLiteral("P3"))) << Grille().toStdString();
    // Restarted after the filter command, so that the zero checked below concerns the export
    // alone.
    m_vues.m_nMisesAJour = 0;
    const QString strTxt = Chemin(QStringLiteral("Raids/Tour.txt"));

    m_boites.m_tabReponses = {IDCANCEL};
    ASSERT_TRUE(Choisit(ID_FICHIER_TXT));
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte,
              QStringLiteral("Sauvegarde sous forme .txt ?\n%1\n").arg(strTxt));
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, GetTitreApplication());
    EXPECT_EQ(m_boites.m_tabMessages[0].m_nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_FALSE(QFile::exists(strTxt));

    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_FICHIER_TXT));
    EXPECT_EQ(m_boites.m_tabMessages.size(), 2);
    const std::string strTexte = Lit(strTxt);
    // The file must match the generated text byte for byte; the two searches below then make sure
    // that this text really holds a stage-free place hidden by the grid.
    EXPECT_EQ(strTexte, CExportTexte::Texte(Doc()));
    EXPECT_NE(strTexte.find("\r\nP1 "), std::string::npos);
    EXPECT_NE(strTexte.find("\r\nP3 "), std::string::npos);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(m_vues.m_nMisesAJour, 0);

    // A failed export names the file.
    QFile::remove(strTxt);
    // A folder bearing the name of the export makes opening the file for writing fail, without
    // depending on access rights.
    QDir().mkdir(strTxt);
    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_FICHIER_TXT));
    // The list was not cleared: the cancelled question, the accepted one, then the third question
    // and its error make four, so the error is at index 3.
    ASSERT_EQ(m_boites.m_tabMessages.size(), 4);
    EXPECT_EQ(m_boites.m_tabMessages[3].m_strTexte, QStringLiteral("Access to %1 was denied.").arg(strTxt));
    EXPECT_TRUE(QFileInfo(strTxt).isDir());
}

TEST_F(ConversionMenu, TextExportOfARaidFileWithoutExtension)
{
    // The only dot is in the folder name. Cutting the path at its last dot would turn
    // "Data.old/raid" into "Data.txt", which the checks below exclude.
    Demarre(QStringLiteral("Data.old/raid"), 1);
    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_FICHIER_TXT));
    EXPECT_EQ(Lit(Chemin(QStringLiteral("Data.old/raid.txt"))), CExportTexte::Texte(Doc()));
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Data.txt"))));
    // A relative path, so this looks in the working directory, where an export with a lost folder
    // and name would land.
    EXPECT_FALSE(QFile::exists(QStringLiteral(".txt")));
}

TEST_F(ConversionMenu, TextExportOfARaidWhoseNameIsNotUtf8)
{
    // A Latin-1 name, as the command line gives it: the export goes beside it
    // under the same bytes.
    Demarre(DepuisCheminNatif("\xE9t\xE9.sen"), 2);
    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_FICHIER_TXT));
    // The byte E9 followed by "t" is not valid UTF-8, so the name survives only if the conversions
    // between native path and QString give back the same bytes in both directions.
    EXPECT_EQ(Lit(Chemin(DepuisCheminNatif("\xE9t\xE9.txt"))), CExportTexte::Texte(Doc()));
    const std::filesystem::directory_iterator it(VersCheminNatif(m_rep.path()));
    // The raid and its export, nothing more: a copy written under a re-encoded name would make
    // three. The empty braces are the end iterator.
    EXPECT_EQ(std::distance(it, {}), 2);
}

namespace
{

// What one altitude dialog showed, and what the user typed then.
struct SAltitude {
    // strAltitudeMontree is the text in the field when the dialog opens, read before anything is
    // typed.
    QString strTitre, strHorodate, strAltitudeMontree;
};

// Adds the French locale and the scripted dialogs to the base fixture. The tests still call
// Demarre themselves, then Saisit.
class SuuntoMenu : public ConversionMenu
{
  protected:
    // Set before Demarre builds the application, since the tests type dates with the day first.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override
    {
        QLocale::setDefault(m_localePrecedente);
        ConversionMenu::TearDown();
    }

    // Fills the first dialog, then answers each altitude dialog: a number
    // is typed and "Suivante" pressed, an empty text presses "Terminer".
    void Saisit(const QString& strDebut, int nIntervalle, const QString& strAltitude,
                QStringList tabAltitudes)
    {
        // The answers are queued in the order in which the dialogs appear: the parameters once,
        // then one altitude dialog after another.
        m_automate.Ajoute([=](QDialog* p) {
            auto* pDlg = qobject_cast<CSuuntoParametresDlg*>(p);
            ASSERT_NE(pDlg, nullptr);
            pDlg->Controle<QLineEdit>(CSuuntoParametresDlg::IDC_DEBUT)->setText(strDebut);
            // nIntervalle is an index in the list and not a duration. In the tests below 0 gives
            // 20 seconds, 2 two minutes, 3 five minutes and 5 one hour.
            pDlg->Controle<QComboBox>(CSuuntoParametresDlg::IDC_INTERVALLE)->setCurrentIndex(nIntervalle);
            pDlg->Controle<QLineEdit>(CSuuntoParametresDlg::IDC_ALTITUDE)->setText(strAltitude);
            pDlg->Controle<QPushButton>(IDOK)->click();
        });
        for (const QString& strAltitude : tabAltitudes) {
            // The altitude is captured by value, because the handler runs after this loop has
            // ended. It hides the parameter of the same name, which is the altitude of the first
            // place.
            m_automate.Ajoute([this, strAltitude](QDialog* p) {
                auto* pDlg = qobject_cast<CSuuntoAltitudeDlg*>(p);
                ASSERT_NE(pDlg, nullptr);
                auto* pEdit = pDlg->Controle<QLineEdit>(CSuuntoAltitudeDlg::IDC_ALTITUDE);
                // Recorded before the field is changed, to keep the value that the dialog
                // proposed.
                m_tabVus.push_back({pDlg->Controle<QLabel>(CSuuntoAltitudeDlg::IDC_TITRE)->text(),
                                    pDlg->Controle<QLabel>(CSuuntoAltitudeDlg::IDC_HORODATE)->text(),
                                    pEdit->text()});
                // Number of places while the dialog is open, the reference for checking that a
                // refused value adds none.
                m_nLieuxPendant = Doc().GetNbLieux();
                if (strAltitude.isEmpty()) {
                    // "Terminer" is the IDCANCEL button, yet it keeps the places already entered
                    // and just ends the series.
                    pDlg->Controle<QPushButton>(IDCANCEL)->click();
                    return;
                }
                pEdit->setText(strAltitude);
                pDlg->Controle<QPushButton>(IDOK)->click();
                // A dialog still visible after OK has refused the value. It must have put the
                // focus back in the field, and the 1000 typed next lets the series go on.
                if (pDlg->isVisible()) { // refused: nothing added, then a valid value
                    EXPECT_EQ(Doc().GetNbLieux(), m_nLieuxPendant);
                    EXPECT_EQ(QApplication::focusWidget(), pEdit);
                    pEdit->setText(QStringLiteral("1000"));
                    pDlg->Controle<QPushButton>(IDOK)->click();
                }
            });
        }
        // The whole series of dialogs runs inside this call, so the document can be checked as
        // soon as it returns.
        ASSERT_TRUE(Choisit(ID_EDITION_SAISIE_SUUNTO));
        EXPECT_TRUE(m_automate.Fini());
    }

    std::vector<int> Altitudes() const
    {
        std::vector<int> tab;
        for (int i = 0; i < Doc().GetNbLieux(); ++i)
            tab.push_back(Doc().GetLieu(i)->m_nAltitude);
        return tab;
    }

    // Built with the fixture, before SetUp changes the default, so it holds the locale to restore.
    QLocale m_localePrecedente;
    CAutomateDialogues m_automate;
    std::vector<SAltitude> m_tabVus;
    int m_nLieuxPendant = -1;
};

} // namespace

TEST_F(SuuntoMenu, ThreePlacesFiveMinutesApart)
{
    Demarre();
    // Index 3 is five minutes. The 1200 of the first dialog belongs to the place at 08:00, so the
    // first altitude dialog already asks for 08:05.
    Saisit(QStringLiteral("14/07/2002 08:00:00"), 3, QStringLiteral("1200"),
           {QStringLiteral("1250"), QStringLiteral("1300"), QString()});
    // Three dialogs for three places: the first place comes from the parameters, and the third
    // dialog, for 08:15, is ended without adding one.
    ASSERT_EQ(m_tabVus.size(), 3u);
    const char* tabHorodates[] = {"14/07/02 08:05:00", "14/07/02 08:10:00", "14/07/02 08:15:00"};
    // Each dialog proposes the altitude of the place before it: 1200 from the parameters, then the
    // 1250 and 1300 just typed.
    const char* tabAltitudes[] = {"1200", "1250", "1300"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m_tabVus[size_t(k)].strTitre, QStringLiteral(u"Enregistrement n\u00b0 %1").arg(k + 1));
        EXPECT_EQ(m_tabVus[size_t(k)].strHorodate, QString::fromLatin1(tabHorodates[k]));
        EXPECT_EQ(m_tabVus[size_t(k)].strAltitudeMontree, QString::fromLatin1(tabAltitudes[k]));
    }
    EXPECT_EQ(Altitudes(), (std::vector<int>{1200, 1250, 1300}));
    for (int i = 0; i < 3; ++i) {
        const CLieu& l = *Doc().GetLieu(i);
        EXPECT_EQ(l.m_strNom, "");
        EXPECT_EQ(l.m_fDistance, 0.5f);
        EXPECT_EQ(l.m_bEtape, 0);
        EXPECT_EQ(l.m_nProfondeur, 1);
        // Times are spans from the start of the raid: 0, 300 and 600 seconds, so the last place is
        // at 08:10. Arrival and departure are equal.
        EXPECT_EQ(l.m_tsArrivee, CTimeSpan(300 * i));
        EXPECT_EQ(l.m_tsDepart, CTimeSpan(300 * i));
        EXPECT_EQ(l.m_strDeplacement, "Ski");
        EXPECT_EQ(l.m_strCouchage, "Tente");
    }
    EXPECT_EQ(Doc().m_tDebut, CTime(2002, 7, 14, 8, 0, 0));
    // The views learn of the places once, at the end.
    EXPECT_EQ(m_vues.m_nMisesAJour, 1);
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_TRUE(Grille().contains(QStringLiteral("\t1300"))) << Grille().toStdString();
    EXPECT_FALSE(Actif(ID_EDITION_SAISIE_SUUNTO));
    EXPECT_FALSE(Actif(ID_FICHIER_MSDOS));
}

TEST_F(SuuntoMenu, IntervalsFirstDialogCancelledAndRefusedAltitude)
{
    struct SCas {
        const char* szCas;
        int nIntervalle;
        QStringList tabAltitudes; // typed, "" for "Terminer"
        std::vector<int> tabAltitudesLues;
        // Seconds between the start and the arrival at the last place.
        int nDernierLieu;
        const char* szHArrDernier; // as the grid shows it
    };
    // 24 typed altitudes and the closing empty text. With the place of the parameters dialog this
    // makes 25 places, the first at 1500 and the others at 2000.
    QStringList tab24(24, QStringLiteral("2000"));
    tab24 << QString();
    std::vector<int> tab25(25, 2000);
    tab25[0] = 1500;
    const QString strFin;
    // The grid drops the seconds, so 40 s reads " 0:00", whereas a span of zero is left blank. 24
    // intervals of an hour make 86400 s, shown as "24:00" and not wrapped to zero.
    const SCas tabCas[] = {
        {"Terminer at once", 1, {strFin}, {1500}, 0, ""},
        {"20 sec",
         0,
         {QStringLiteral("1510"), QStringLiteral("1520"), strFin},
         {1500, 1510, 1520},
         40,
         " 0:00"},
        {"1 hour, 25 places", 5, tab24, tab25, 86400, "24:00"},
        {"9500 refused, then 1000", 2, {QStringLiteral("9500"), strFin}, {1500, 1000}, 120, " 0:02"},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.szCas);
        Demarre();
        Saisit(QStringLiteral("01/03/2003 10:00:00"), cas.nIntervalle, QStringLiteral("1500"),
               cas.tabAltitudes);
        // The closing empty text adds no place but the parameters dialog adds one, so the two
        // counts are equal: 2 typed values and the end give 3 places.
        ASSERT_EQ(Doc().GetNbLieux(), static_cast<int>(cas.tabAltitudes.size()));
        EXPECT_EQ(Altitudes(), cas.tabAltitudesLues);
        const int nDernier = Doc().GetNbLieux() - 1;
        EXPECT_EQ(Doc().GetLieu(nDernier)->m_tsArrivee, CTimeSpan(cas.nDernierLieu));
        EXPECT_EQ(Doc().GetChampTexte(12, nDernier, false), cas.szHArrDernier);
        // Calls the base version, which stops the application but leaves the French locale for the
        // next case. The one of SuuntoMenu would restore the previous locale too early.
        ConversionMenu::TearDown();
        m_tabVus.clear();
    }
    // A failed assertion in Demarre or Saisit leaves just that function, so the test has to stop
    // by itself before relying on what the cases left behind.
    if (::testing::Test::HasFailure())
        return;
    // 9500 was refused with the framework's message.
    ASSERT_FALSE(m_boites.m_tabMessages.isEmpty());
    // The messages pile up over the cases; the refusal of 9500 comes from the last case, so its
    // message is the last one.
    EXPECT_EQ(m_boites.m_tabMessages.last().m_strTexte,
              QStringLiteral("Please enter an integer between 0 and 9000."));

    // "Annuler" in the first dialog: nothing changes.
    Demarre();
    m_automate.Ajoute(
        [](QDialog* p) { qobject_cast<CDialogue*>(p)->Controle<QPushButton>(IDCANCEL)->click(); });
    ASSERT_TRUE(Choisit(ID_EDITION_SAISIE_SUUNTO));
    EXPECT_EQ(Doc().GetNbLieux(), 0);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(m_vues.m_nMisesAJour, 0);
}

TEST_F(ConversionMenu, CsvExportBesideTheRaid)
{
    Demarre(QStringLiteral("Raids/Tour.sen"), 3);
    EXPECT_EQ(Item(ID_FICHIER_CSV)->text(), QStringLiteral("Enregistrer en .csv"));
    const QString strCsv = Chemin(QStringLiteral("Raids/Tour.csv"));
    m_boites.m_tabReponses = {IDOK};
    ASSERT_TRUE(Choisit(ID_FICHIER_CSV));
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte, QStringLiteral("Sauvegarde sous forme .csv ?\n%1\n").arg(strCsv));
    // The file holds exactly the generated text; the search below adds that the third place starts
    // a line of its own.
    EXPECT_EQ(Lit(strCsv), CExportCsv::Texte(Doc()));
    EXPECT_NE(Lit(strCsv).find("\r\nP3,"), std::string::npos);
    EXPECT_FALSE(Document()->IsModified());
}

// Greyed until a place has a position; then the file, the date of day 1 in
// a small dialog, and the routes written.
TEST_F(ConversionMenu, GpxExportAsksTheFirstDay)
{
    // Fixes the time zone before the application starts, since the dialog shows the offset of the
    // computer and the file gives its times in UTC. It has to live until the end of the test.
    const CFuseauMachine utc("UTC0");
    Demarre(QStringLiteral("Raids/Tour.sen"), 3);
    QAction* pItem = Item(ID_FICHIER_EXPORT_GPX);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->text(), QStringLiteral("Exporter en GPX..."));
    EXPECT_FALSE(Actif(ID_FICHIER_EXPORT_GPX));
    for (int i = 0; i < 3; ++i) {
        CLieu* pLieu = Doc().ModifieLieu(i);
        pLieu->SetPosition(45.9 + 0.01 * i, 6.87);
        // P1 at 08:00, P2 at 09:00 and P3 at 10:00, as spans from the start.
        pLieu->m_tsArrivee = pLieu->m_tsDepart = CTimeSpan((8 + i) * 3600);
    }
    Doc().m_tDebut = CTime(1784160000); // 2026-07-16 00:00 UTC
    EXPECT_TRUE(Actif(ID_FICHIER_EXPORT_GPX));

    // Cancel in the date dialog writes nothing.
    const QString strGpx = Chemin(QStringLiteral("Tour.gpx"));
    // A path other than the proposed one: the dialog suggests Raids/Tour.gpx, and the export must
    // follow the answer.
    m_dialogues.m_strEnregistrement = strGpx;
    CAutomateDialogues automate;
    automate.Ajoute([](QDialog* p) {
        auto* pDlg = qobject_cast<CExportGpxDlg*>(p);
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->windowTitle(), QStringLiteral("Exportation GPX"));
        // The dialog proposes the day of m_tDebut, here 16 July.
        EXPECT_EQ(pDlg->Controle<QDateEdit>(CExportGpxDlg::IDC_DATE)->date(), QDate(2026, 7, 16));
        EXPECT_EQ(pDlg->Controle<QLabel>(CExportGpxDlg::IDC_FUSEAU)->text(),
                  QStringLiteral("Heures de l'ordinateur : UTC+00:00"));
        pDlg->Controle<QPushButton>(IDCANCEL)->click();
    });
    ASSERT_TRUE(Choisit(ID_FICHIER_EXPORT_GPX));
    // The filter and the proposed path were recorded although the date was cancelled, so the save
    // dialog does appear in a run that writes nothing.
    EXPECT_EQ(m_dialogues.m_strFiltre, QStringLiteral("Fichiers GPX (*.gpx)"));
    EXPECT_EQ(m_dialogues.m_strDefaut, Chemin(QStringLiteral("Raids/Tour.gpx")));
    EXPECT_FALSE(QFile::exists(strGpx));

    automate.Ajoute([](QDialog* p) {
        // Two days before the proposed date, so the times found in the file must come from the
        // dialog and not from m_tDebut.
        p->findChild<QDateEdit*>()->setDate(QDate(2026, 7, 14));
        static_cast<CDialogue*>(p)->Controle<QPushButton>(IDOK)->click();
    });
    ASSERT_TRUE(Choisit(ID_FICHIER_EXPORT_GPX));
    EXPECT_EQ(automate.NbTraites(), 2);
    const std::string strTexte = Lit(strGpx);
    EXPECT_NE(strTexte.find("<name>Jour 1</name>"), std::string::npos) << strTexte;
    EXPECT_NE(strTexte.find("<time>2026-07-14T08:00:00Z</time>\n      <name>P1</name>"), std::string::npos);
    EXPECT_NE(strTexte.find("<name>Jour 2</name>"), std::string::npos); // P2 is a stage
    // P2 is a stage and closes day 1, so P3 belongs to day 2. Its span of 10 hours gives the time
    // of day, and the date moves from 14 to 15 July.
    EXPECT_NE(strTexte.find("<time>2026-07-15T10:00:00Z</time>\n      <name>P3</name>"), std::string::npos);
    // Unlike the .txt and .csv exports, this one asks for no confirmation in a message box.
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    EXPECT_FALSE(Document()->IsModified());
}
