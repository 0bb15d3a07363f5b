// "&Carte" in a running application: greyed until a place has a position,
// the map window opened and raised like the other kinds, the question about
// the tile service asked once and kept, "Fond de carte...".
#include "shell/SentolyApp.h"

#include "../dialogs/AutomateDialogues.h"
#include "PiloteMenus.h"
#include "dialogs/FondCarteDlg.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "platform/BoiteMessage.h"
#include "platform/FrameEnfant.h"
#include "platform/FramePrincipal.h"
#include "platform/Profil.h"
#include "views/SentolyViewCarte.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Each test gets its own application, started without arguments. m_pDoc stays null until the test
// body sets it, and Carte() dereferences it, so the document must be fetched before the first call
// to Carte().
class CarteMenu : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The environment variable and the profile file are cleared before the application is
        // built, so that neither an outside tile template nor an answer kept by an earlier run can
        // replace the first question.
        qunsetenv("SENTOLY_TILE_URL");
        QFile::remove(CProfil::Fichier());
        m_pApp = std::make_unique<CSentolyApp>(QStringList());
        ASSERT_TRUE(m_pApp->InitInstance());
    }
    void TearDown() override { ArreteSansSauver(m_pApp); }
    CFramePrincipal* Frame() const { return m_pApp->GetMainWnd(); }
    CRaidOuvert* m_pDoc = nullptr;
    // Looks the view up again at each call instead of keeping a pointer, so it gives null once the
    // map window has been destroyed; the test relies on this after closing the map.
    CSentolyViewCarte* Carte() const
    {
        return qobject_cast<CSentolyViewCarte*>(m_pDoc->GetVue(CRaidOuvert::GENRE_CARTE));
    }

    std::unique_ptr<CSentolyApp> m_pApp;
    CPresentateurTest m_boites;
};
} // namespace

TEST_F(CarteMenu, GreyedWithoutPositionsThenOpenedRaisedAndAskedOnce)
{
    m_pDoc = qobject_cast<CRaidOuvert*>(Frame()->GetActiveDocument());
    ASSERT_NE(m_pDoc, nullptr);
    m_pDoc->GetDoc().AjouteLieuNumerote();
    m_pDoc->GetDoc().AjouteLieuNumerote();
    EXPECT_FALSE(ChoisitMenu(Frame(), ID_PRESENTATION_CARTE)); // no position yet
    // One position among the two places is enough to enable the entry.
    m_pDoc->GetDoc().ModifieLieu(1)->SetPosition(45.92, 6.87);

    // The answer must be in place before the command, because the question is asked while the
    // command runs.
    m_boites.m_tabReponses = {IDNO};
    ASSERT_TRUE(ChoisitMenu(Frame(), ID_PRESENTATION_CARTE));
    ASSERT_NE(Carte(), nullptr);
    EXPECT_EQ(Frame()->GetActiveView(), Carte());
    EXPECT_EQ(Frame()->MenuCourant(), IDR_CARTE);
    EXPECT_EQ(Frame()->GetActiveFrame()->windowTitle(), QStringLiteral("Sentol1:2"));
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_TRUE(m_boites.m_tabMessages[0].m_strTexte.contains(QStringLiteral("tile.openstreetmap.org")));
    // Refused: no tiles, the attribution of the default kept for later.
    EXPECT_TRUE(Carte()->GetTuiles().GetModele().isEmpty());
    EXPECT_EQ(Carte()->GetFond().m_strAttribution, QStringLiteral("© OpenStreetMap contributors"));

    // Raised from the data window, not duplicated; closed and opened again
    // without a second question.
    const int nFenetres = Frame()->ZoneMdi()->subWindowList().size();
    ASSERT_TRUE(ChoisitMenu(Frame(), ID_PRESENTATION_DONNEES));
    ASSERT_TRUE(ChoisitMenu(Frame(), ID_PRESENTATION_CARTE));
    EXPECT_EQ(Frame()->ZoneMdi()->subWindowList().size(), nFenetres);
    EXPECT_EQ(Frame()->GetActiveView(), Carte());
    Frame()->GetActiveFrame()->close();
    // Closing the window only posts its deletion. No event loop runs here, so the posted deletions
    // are carried out by hand; otherwise the view would still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Carte(), nullptr);
    ASSERT_TRUE(ChoisitMenu(Frame(), ID_PRESENTATION_CARTE));
    // Still one message and still no template: the refusal belongs to the application and not to
    // the map window that was closed.
    EXPECT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_TRUE(Carte()->GetTuiles().GetModele().isEmpty());

    // A template chosen in "Fond de carte..." is used and kept.
    CAutomateDialogues automate;
    // Queued before the command is chosen, since the dialog opens and closes inside that call.
    automate.Ajoute([](QDialog* pDlg) {
        auto* pFond = qobject_cast<CFondCarteDlg*>(pDlg);
        ASSERT_NE(pFond, nullptr);
        // The dialog proposes the default template even though the refusal left the map without
        // one.
        EXPECT_EQ(pFond->Controle<QLineEdit>(CFondCarteDlg::IDC_MODELE)->text(),
                  QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
        // A loopback template keeps the test away from the public tile server.
        pFond->Controle<QLineEdit>(CFondCarteDlg::IDC_MODELE)
            ->setText(QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"));
        pFond->Controle<QLineEdit>(CFondCarteDlg::IDC_ATTRIBUTION)->setText(QStringLiteral("Essai"));
        pFond->Controle<QPushButton>(IDOK)->click();
    });
    ASSERT_TRUE(ChoisitMenu(Frame(), ID_CARTE_FOND));
    EXPECT_EQ(automate.NbTraites(), 1);
    EXPECT_EQ(Carte()->GetTuiles().GetModele(), QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"));
    EXPECT_EQ(SFondCarte::Courant().m_strAttribution, QStringLiteral("Essai"));
    // Accepting the dialog counts as consent and replaces the earlier IDNO, without a second
    // question.
    EXPECT_TRUE(SFondCarte::Accord(nullptr));
    EXPECT_EQ(m_boites.m_tabMessages.size(), 1);

    // Print preview and copy (Ctrl+C) reach the map.
    automate.Ajoute([](QDialog* p) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(p), nullptr);
        p->reject();
    });
    ASSERT_TRUE(ChoisitMenu(Frame(), ID_FILE_PRINT_PREVIEW));
    // The count runs on from the first dialog: one for the map background, one for the preview.
    EXPECT_EQ(automate.NbTraites(), 2);
    // Emptied first, so that the image compared below can only come from this copy.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(Frame()->ExecuteCommande(ID_EDIT_COPY));
    EXPECT_EQ(QApplication::clipboard()->image().size(), Carte()->size());
    EXPECT_EQ(m_boites.m_tabMessages.size(), 1);
}
