// "Importer une trace GPX..." chosen from the data window's menu of a
// running application, on a new empty raid.
#include "shell/SentolyApp.h"

#include "PiloteMenus.h"
#include "dialogs/ImportGpxDlg.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/FrameEnfant.h"
#include "platform/FramePrincipal.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Answers the open dialog with a chosen path (none: Cancel).
class CFichierChoisi : public IDialoguesFichier
{
  public:
    // Installs itself as the file dialog service and keeps the pointer SetDialoguesFichier
    // returns, which the destructor hands back. Nested instances must therefore be destroyed in
    // reverse order of construction.
    CFichierChoisi() : m_pPrecedent(SetDialoguesFichier(this)) {}
    ~CFichierChoisi() override { SetDialoguesFichier(m_pPrecedent); }
    // An empty path counts as Cancel: it is copied out all the same, but the result is false. The
    // filter is recorded even then, so a test can check it without choosing a file.
    bool Ouvrir(QWidget*, const QString& strFiltre, QString& strChemin) override
    {
        ++m_nOuvertures;
        m_strFiltre = strFiltre;
        strChemin = m_strChemin;
        return !strChemin.isEmpty();
    }
    bool EnregistrerSous(QWidget*, const QString&, const QString&, QString&) override { return false; }

    QString m_strChemin, m_strFiltre;
    int m_nOuvertures = 0;

  private:
    IDialoguesFichier* m_pPrecedent;
};

// The fixture registers this with the document active in SetUp only, so updates of a raid opened
// later in a new window are not counted here.
struct CCompteurVues : IObservateurDoc {
    void OnUpdate(CDocumentBase*) override { ++m_nMisesAJour; }
    int m_nMisesAJour = 0;
};

// Four points run north in steps of 0.01 degree, five minutes apart, with the third as summit. The
// waypoint has no altitude of its own, so a named place showing 2191 must have taken it from the
// track.
const char* const GPX = R"(<?xml version="1.0"?>
<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">
 <wpt lat="45.9203" lon="6.8700"><name>Col de Balme</name></wpt>
 <trk><name>Petite boucle</name><trkseg>
  <trkpt lat="45.90" lon="6.87"><ele>1500</ele><time>2026-07-14T06:00:00Z</time></trkpt>
  <trkpt lat="45.91" lon="6.87"><ele>1845</ele><time>2026-07-14T06:05:00Z</time></trkpt>
  <trkpt lat="45.92" lon="6.87"><ele>2191</ele><time>2026-07-14T06:10:00Z</time></trkpt>
  <trkpt lat="45.93" lon="6.87"><ele>1800</ele><time>2026-07-14T06:15:00Z</time></trkpt>
 </trkseg></trk>
</gpx>
)";

class GpxMenu : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Pins local time to Central European rules before the application starts, so that results
        // do not depend on the machine: 06:00Z in July is 8:00 local. tzset must follow for the C
        // library to take up the change.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        ASSERT_TRUE(m_rep.isValid());
        m_pApp = std::make_unique<CSentolyApp>(QStringList{});
        ASSERT_TRUE(m_pApp->InitInstance());
        // Even without arguments the application must have an active raid, because the tests and
        // TearDown use the result of Document() without checking it.
        ASSERT_NE(Document(), nullptr);
        Document()->GetDoc().AjouteObservateur(&m_vues);
    }
    void TearDown() override
    {
        Document()->GetDoc().RetireObservateur(&m_vues);
        m_pApp->CloseAllDocuments();
        m_pApp->ExitInstance();
        m_pApp.reset();
        // Objects released with deleteLater wait for an event loop, and none runs between tests.
        // Delivering the deferred deletions here keeps them from lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unsetenv("TZ");
        tzset();
    }

    // The file is closed when f goes out of scope, so its content is complete before the caller
    // uses the path. The open check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString Ecrit(const char* szNom, const QByteArray& contenu) const
    {
        const QString strChemin = m_rep.filePath(QString::fromLatin1(szNom));
        QFile f(strChemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return strChemin;
    }
    CFramePrincipal* Frame() const { return m_pApp->GetMainWnd(); }
    // Follows the active window at each call, so the result changes once an import opens a new
    // one. A test that still needs the earlier raid must keep its pointer.
    CRaidOuvert* Document() const
    {
        return qobject_cast<CRaidOuvert*>(Frame()->GetActiveDocument());
    }
    QString Grille() const
    {
        auto* pGrille = qobject_cast<CSentolyViewGrid*>(Document()->GetVue(CRaidOuvert::GENRE_DONNEES));
        return pGrille ? pGrille->Texte() : QString();
    }
    QAction* Item() const { return ItemMenu(Frame(), ID_FICHIER_GPX); }
    // Answers the import dialog with these values (nullptr: Cancel).
    void Repond(const char* szTolerance, const char* szMoyen = "Marche")
    {
        // Must be called before the menu item is triggered: trigger() blocks while the modal
        // dialog is open, and the zero timer fires inside that dialog's own event loop. A failed
        // ASSERT here leaves only the lambda, which is why m_nDialogues is counted for the test to
        // check.
        QTimer::singleShot(0, [this, szTolerance, szMoyen] {
            auto* pDlg = qobject_cast<CImportGpxDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(pDlg, nullptr);
            ++m_nDialogues;
            if (!szTolerance) {
                pDlg->Controle<QPushButton>(IDCANCEL)->click();
                return;
            }
            // A refused tolerance first: the dialog stays open.
            pDlg->Controle<QLineEdit>(CImportGpxDlg::IDC_TOLERANCE)->setText(QStringLiteral("0"));
            // Zero lies outside 1 to 500, so this click raises a message box. An answer that is
            // not Cancel thus adds one message to m_boites before the import itself can add its
            // own.
            pDlg->Controle<QPushButton>(IDOK)->click();
            EXPECT_TRUE(pDlg->isVisible());
            pDlg->Controle<QLineEdit>(CImportGpxDlg::IDC_TOLERANCE)
                ->setText(QString::fromLatin1(szTolerance));
            pDlg->Controle<QComboBox>(CImportGpxDlg::IDC_DEPLACEMENT)
                ->setCurrentText(QString::fromLatin1(szMoyen));
            pDlg->Controle<QPushButton>(IDOK)->click();
        });
    }

    QTemporaryDir m_rep;
    std::unique_ptr<CSentolyApp> m_pApp;
    CPresentateurTest m_boites;
    CFichierChoisi m_fichier;
    CCompteurVues m_vues;
    int m_nDialogues = 0;
};

TEST_F(GpxMenu, ImportsIntoTheEmptyRaidThenIntoANewWindow)
{
    QAction* pItem = Item();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->text(), QStringLiteral("Importer une trace GPX..."));
    // value(0) gives a null pointer when the list is empty, so an action placed in no menu fails
    // the next assertion instead of reading out of range.
    auto* pSousMenu = qobject_cast<QMenu*>(pItem->associatedObjects().value(0));
    ASSERT_NE(pSousMenu, nullptr);
    EXPECT_EQ(pSousMenu->title(), QStringLiteral("Conversions ..."));
    ASSERT_TRUE(pItem->isEnabled());

    // Cancel in the file dialog, then in the import dialog: nothing changes.
    pItem->trigger();
    // The chosen path is still empty, so this first trigger ended in the file dialog. No answer
    // was prepared for the import dialog, and the count of 1 below confirms that it did not open.
    EXPECT_EQ(m_fichier.m_strFiltre, QStringLiteral("Traces GPX (*.gpx)"));
    m_fichier.m_strChemin = Ecrit("boucle.gpx", GPX);
    Repond(nullptr);
    pItem->trigger();
    EXPECT_EQ(m_nDialogues, 1);
    EXPECT_EQ(Document()->GetDoc().GetNbLieux(), 0);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(m_vues.m_nMisesAJour, 0);

    Repond("10", "Velo");
    Item()->trigger();
    EXPECT_EQ(m_nDialogues, 2);
    // The import adds three places but notifies the observers once, after which the views can show
    // the finished raid.
    EXPECT_EQ(m_vues.m_nMisesAJour, 1);
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1); // the refused tolerance
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTexte,
              QStringLiteral("Please enter an integer between 1 and 500."));
    const CSentolyDoc& doc = Document()->GetDoc();
    // Four points become three places. The second point, at 1845 m, is half a metre from 1845.5,
    // the middle of 1500 and 2191, well within the tolerance of 10; the start, the summit and the
    // end remain.
    ASSERT_EQ(doc.GetNbLieux(), 3);
    // The waypoint is 0.0003 degree north of the third track point, about 33 m, and gives its name
    // to the place made from that point.
    EXPECT_EQ(doc.GetLieu(1)->m_strNom, "Col de Balme");
    EXPECT_EQ(doc.GetLieu(1)->m_strDeplacement, "Velo");
    EXPECT_TRUE(Document()->IsModified());
    const QString strGrille = Grille();
    EXPECT_TRUE(strGrille.contains(QStringLiteral("Petite boucle"))) << strGrille.toStdString();
    EXPECT_TRUE(strGrille.contains(QStringLiteral("Col de Balme\t\t\t2191"))) << strGrille.toStdString();
    EXPECT_TRUE(strGrille.contains(QStringLiteral(u"Arriv\u00e9e"))) << strGrille.toStdString();

    // With places in the raid the track opens in a new data window titled after it.
    ASSERT_TRUE(Item()->isEnabled());
    CRaidOuvert* pPremier = Document();
    // Taken before the second import, to show later that the title of the track goes to the new
    // window and leaves the first raid's title alone.
    const QString strTitre = pPremier->GetTitle();
    Repond("10", "Ski");
    Item()->trigger();
    CRaidOuvert* pNouveau = Document();
    ASSERT_NE(pNouveau, pPremier);
    EXPECT_EQ(pNouveau->GetTitle(), QStringLiteral("Petite boucle"));
    EXPECT_EQ(pNouveau->GetDoc().GetNbLieux(), 3);
    EXPECT_EQ(pNouveau->GetDoc().GetLieu(1)->m_strDeplacement, "Ski");
    EXPECT_TRUE(pNouveau->IsModified());
    EXPECT_EQ(pPremier->GetTitle(), strTitre);
    EXPECT_EQ(pPremier->GetDoc().GetLieu(1)->m_strDeplacement, "Velo");
    ASSERT_EQ(pPremier->GetDoc().GetNbLieux(), 3);

    // A refused file then closes the window it had opened.
    const int nDocuments = int(m_pApp->Documents().size());
    m_fichier.m_strChemin = Ecrit("carte.gpx", "<kml><Document/></kml>");
    Repond("10");
    Item()->trigger();
    // A window closed through deleteLater exists until its deferred deletion is delivered, so this
    // runs before the documents are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(int(m_pApp->Documents().size()), nDocuments);
    pNouveau->SetModifiedFlag(false);
}

TEST_F(GpxMenu, RefusedFileShowsTheErrorBoxAndChangesNothing)
{
    m_fichier.m_strChemin = Ecrit("carte.gpx", "<kml><Document/></kml>");
    Repond("10");
    Item()->trigger();
    // Message 0 is the tolerance refused inside Repond, message 1 the error from the import.
    ASSERT_EQ(m_boites.m_tabMessages.size(), 2);
    // This reference points into the message list, which may move its elements when it grows, so
    // it is used only before the next import.
    const SMessage& erreur = m_boites.m_tabMessages[1];
    EXPECT_EQ(erreur.m_strTitre, QStringLiteral("ERREUR"));
    // The mask keeps the icon bits alone, so the choice of buttons does not affect the check.
    EXPECT_EQ(erreur.m_nType & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_EQ(erreur.m_strTexte,
              QStringLiteral(u"Le fichier \"") + m_fichier.m_strChemin +
                  QStringLiteral(u"\" n'est pas un fichier GPX (\u00e9l\u00e9ment racine <kml>)."));
    EXPECT_EQ(Document()->GetDoc().GetNbLieux(), 0);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(m_vues.m_nMisesAJour, 0);
    EXPECT_TRUE(Item()->isEnabled());

    // A track without altitudes imports with a warning box.
    m_fichier.m_strChemin = Ecrit("plat.gpx", "<gpx><trk><trkseg><trkpt lat=\"45\" lon=\"6\"/>"
                                              "<trkpt lat=\"45.01\" lon=\"6\"/></trkseg></trk></gpx>");
    Repond("10");
    Item()->trigger();
    // The list is never cleared: two messages from the refused file, then the refused tolerance at
    // index 2 and the warning at index 3.
    ASSERT_EQ(m_boites.m_tabMessages.size(), 4);
    EXPECT_EQ(m_boites.m_tabMessages[3].m_strTexte,
              QStringLiteral(u"La trace ne donne aucune altitude : toutes les altitudes sont \u00e0 0 m."));
    EXPECT_EQ(m_boites.m_tabMessages[3].m_strTitre, GetTitreApplication());
    // The refused file left the raid empty, so this track goes into the same document, its two
    // points becoming the first and last places.
    EXPECT_EQ(Document()->GetDoc().GetNbLieux(), 2);
}

} // namespace
