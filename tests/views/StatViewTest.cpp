// The statistics view on a real raid document: the page it shows and
// rebuilds, its tab stops, its printout read back from a PDF, its preview job,
// and the toolbars both new views ask for.
#include "../dialogs/AutomateDialogues.h"
#include "../model/RaidExemple.h"
#include "../printing/AideImpression.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "model/Statistiques.h"
#include "platform/CibleCommande.h"
#include "platform/Codec.h"
#include "platform/Dialogue.h"
#include "platform/FramePrincipal.h"
#include "platform/ListeTabulee.h"
#include "printing/ImpressionTexte.h"
#include "platform/ImprTravail.h"
#include "views/SentolyViewGrid.h"
#include "views/SentolyViewRaid.h"
#include "views/SentolyViewStat.h"

#include <QApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <set>

namespace
{
class StatView : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        pDocument = new CRaidOuvert;
        doc = &pDocument->GetDoc();
        pVue = std::make_unique<CSentolyViewStat>();
        pDocument->AddView(pVue.get());
    }
    void TearDown() override { pVue.reset(); } // the document goes with its last view

    // What the model builds for the raid, as the list shows it.
    QString PageAttendue()
    {
        CStatistiques stats;
        QStringList lignes;
        for (const std::string& str : stats.Construit(*doc))
            lignes << DepuisCp1252(DureeAffichee(str));
        return lignes.join(QLatin1Char('\n'));
    }

    CRaidOuvert* pDocument = nullptr;
    CSentolyDoc* doc = nullptr;
    std::unique_ptr<CSentolyViewStat> pVue;
};
} // namespace

TEST_F(StatView, PageRebuiltOnEveryNotification)
{
    pVue->OnInitialUpdate();
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_STATS), pVue.get());
    EXPECT_EQ(pVue->Texte(), QStringLiteral("GENERAUX\n\tNb Lieux\t0 Lieux\n\tNb Jour\t0 jours"));
    EXPECT_TRUE(EtatCommande({pVue.get(), pDocument}, ID_FILE_PRINT_PREVIEW).m_bActif);
    EXPECT_TRUE(EtatCommande({pVue.get(), pDocument}, ID_FILE_PRINT).m_bActif);

    RemplitRaidCinqLieux(*doc);
    // The statistics view sets its link on every update.
    pDocument->SetVue(CRaidOuvert::GENRE_STATS, nullptr);
    doc->UpdateAllViews();
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_STATS), pVue.get());
    EXPECT_EQ(pVue->Texte(), PageAttendue());
    EXPECT_EQ(pVue->GetListe()->GetNbLignes(), 36);
    EXPECT_EQ(pVue->GetListe()->GetLigne(8), QStringLiteral("\tDeni montée\t1000m\t500m\t500m"));

    doc->SetChampTexte(4, 3, "1800"); // ALTI of the last place
    EXPECT_EQ(pVue->Texte(), PageAttendue());
    EXPECT_TRUE(pVue->Texte().contains(QStringLiteral("\tAltitude\t1800 m\n")));
    // The list fills the view.
    pVue->resize(400, 300);
    pVue->show();
    EXPECT_EQ(pVue->GetListe()->geometry(), QRect(0, 0, 400, 300));
}

TEST_F(StatView, TabStopsAtDialogUnitsOfTheListFont)
{
    const CListeTabulee& liste = *pVue->GetListe();
    std::vector<int> attendues = {25, 90};
    for (int du = 130; du <= 1610; du += 40)
        attendues.push_back(du);
    EXPECT_EQ(liste.GetTabulations(), attendues);

    const int nBaseX = UnitesDialogue(liste.font()).m_nBaseX;
    auto px = [nBaseX](int du) { return du * nBaseX / 4; };
    EXPECT_EQ(liste.PositionsParties(QStringLiteral("\tHoraire total\t 5:00\t 3:00\t 2:00")),
              (std::vector<int>{0, px(25), px(90), px(130), px(170)}));
    // A part reaching past a stop goes to the next one.
    const QString strLong = QStringLiteral("\tUne rangée dont le titre est bien trop long\t1");
    const std::vector<int> positions = liste.PositionsParties(strLong);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_GT(positions[2], px(90));
    EXPECT_GT(positions[2],
              px(25) + QFontMetrics(liste.font()).horizontalAdvance(strLong.section('\t', 1, 1)));
    // Beyond the last stop the stops go on every 40 units.
    EXPECT_EQ(liste.TabulationApres(px(1610)), px(1610) + px(1610) - px(1570));
    EXPECT_EQ(liste.TabulationApres(0), px(25));
}

TEST_F(StatView, PrintoutReadBackFromPdf)
{
    RemplitRaidCinqLieux(*doc);
    pDocument->SetTitle(QStringLiteral("Cinq lieux"));
    pVue->OnUpdate(nullptr, 0);
    CImpressionTexte impression;
    pVue->RemplitImpression(impression);
    EXPECT_EQ(impression.m_strTitre, QStringLiteral("Statistiques du raid"));
    EXPECT_EQ(impression.m_strSousTitre, QStringLiteral("Cinq lieux"));
    EXPECT_EQ(impression.m_nMarge, -1);
    EXPECT_EQ(impression.m_nTailleCaractere, -1);
    EXPECT_FALSE(impression.m_bGras);
    ASSERT_EQ(impression.m_tabLignes.size(), 36u);
    EXPECT_EQ(impression.m_tabLignes[4]->m_strTexte,
              QStringLiteral("                      Moyennes  Etape 1   Etape 2"));
    EXPECT_EQ(impression.m_tabLignes[8]->m_strTexte,
              QStringLiteral("Deni montée           1000m     500m      500m"));

    QTemporaryDir dossier;
    const QString strPdf = dossier.filePath(QStringLiteral("stats.pdf"));
    auto pImprimante = ImprimantePdf(strPdf, 4800, 6600);
    ASSERT_TRUE(impression.Imprime(*pImprimante));
    const QStringList pages = PagesTexte(strPdf);
    ASSERT_EQ(pages.size(), 1);
    for (const char* sz : {"Statistiques du raid\\s+Cinq lieux", "\\n\\s*GENERAUX\\s", "Nb Lieux\\s+5 Lieux",
                           "\\n\\s+Moyennes\\s+Etape 1\\s+Etape 2\\s", "Deni montée\\s+1000m\\s+500m\\s+500m",
                           "Horaire descente\\s+0:40\\s+0:40\\s+0:00", "Distance\\s+6.0 km/jour",
                           "ETAPES MINIMALES\\s+Altitude\\s+800 m", "1 / 1"})
        EXPECT_TRUE(pages[0].contains(QRegularExpression(QString::fromUtf8(sz)))) << sz;
    EXPECT_FALSE(pages[0].contains(QStringLiteral("RAID")));
}

TEST_F(StatView, PreviewKeepsItsJobUntilItEnds)
{
    pVue->OnUpdate(nullptr, 0); // an empty raid can be previewed
    CAutomateDialogues automate;
    automate.Ajoute([this](QDialog* p) {
        EXPECT_NE(pVue->GetImpression(), nullptr);
        if (pVue->GetImpression()) {
            EXPECT_EQ(pVue->GetImpression()->m_tabLignes.size(), 3u);
            EXPECT_EQ(pVue->GetImpression()->GetNbPages(), 1);
        }
        p->reject();
    });
    ASSERT_TRUE(ExecuteCommande({pVue.get(), pDocument}, ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(automate.NbTraites(), 1);
    EXPECT_EQ(pVue->GetImpression(), nullptr);
}

// Each view asks the main frame for its toolbar when it becomes active.
TEST(ViewToolbars, ActivationChangesTheToolbar)
{
    CFramePrincipal principal(nullptr);
    for (int nBarre : {IDR_MAINFRAME, IDR_STATISTIQUES, IDR_RAID})
        principal.DefinitBarreOutils(nBarre, {ID_FILE_NEW});
    principal.ChangeBarreOutils(IDR_MAINFRAME);
    CSentolyViewStat stat;
    CSentolyViewRaid raid;
    stat.OnActivateView(true, &stat, nullptr);
    EXPECT_EQ(principal.BarreOutilsCourante(), IDR_STATISTIQUES);
    raid.OnActivateView(true, &raid, nullptr);
    EXPECT_EQ(principal.BarreOutilsCourante(), IDR_RAID);
    stat.OnActivateView(false, &raid, &stat);
    EXPECT_EQ(principal.BarreOutilsCourante(), IDR_RAID);
}

// Every value of the page stands in one column, "Denivellée descente" and the
// RAID table's longest titles included: the second stop moves right for them.
TEST_F(StatView, EveryValueStandsInTheSameColumn)
{
    RemplitRaidCinqLieux(*doc);
    for (int i = 1; i < doc->GetNbLieux(); ++i)
        doc->ModifieLieu(i)->m_bEtape = 1; // several days: every section of the page
    pVue->OnInitialUpdate();
    const CListeTabulee& liste = *pVue->GetListe();
    ASSERT_TRUE(pVue->Texte().contains(QStringLiteral(u"Denivell\u00e9e descente")));
    std::set<int> tabColonnes;
    for (int i = 0; i < liste.GetNbLignes(); ++i) {
        const QString strLigne = liste.GetLigne(i);
        if (!strLigne.startsWith(QLatin1Char('\t')) || strLigne.count(QLatin1Char('\t')) < 2)
            continue;
        const std::vector<int> positions = liste.PositionsParties(strLigne);
        ASSERT_GE(positions.size(), 3u);
        tabColonnes.insert(positions[2]);
    }
    EXPECT_EQ(tabColonnes.size(), 1u);
    EXPECT_GT(liste.GetTabulations()[1], 90); // the page's titles are wider than the first stops
}

// A duration negative for want of times reads with its sign in front.
TEST_F(StatView, NegativeDurationsReadWithTheirSignInFront)
{
    RemplitRaid(*doc, {{"A", 1000, 0.0f, "Ski", "10:00", "10:30", true},
                       {"B", 1500, 5.0f, "Ski", "8:00", "8:00", true},
                       {"C", 1200, 3.0f, "Ski", "9:00", "9:00", true}});
    pVue->OnInitialUpdate();
    const QString strPage = pVue->Texte();
    EXPECT_FALSE(strPage.contains(QStringLiteral(":-"))) << qPrintable(strPage);
    EXPECT_TRUE(strPage.contains(QStringLiteral("-2:30"))) << qPrintable(strPage);
    EXPECT_EQ(strPage, PageAttendue());
}

// A raid of hundreds of days has its table's lines read cell by cell, as far
// as they are drawn: the page, the cells' places and the pixels, at the start
// and scrolled far right, are those of the same lines built whole.
TEST_F(StatView, LongTableReadCellByCellShowsThePageBuiltWhole)
{
    std::mt19937 alea(26);
    const char* const szDeplacements[] = {"Ski", "Pied", "Car"};
    for (int i = 0; i < 900; ++i) {
        CLieu* p = doc->AjouteLieuLu();
        p->m_strNom = std::to_string(i);
        p->m_nAltitude = int32_t(300 + alea() % 3500);
        p->m_fDistance = float(alea() % 200) / 10.0f;
        p->m_strDeplacement = szDeplacements[alea() % 3];
        // Missing or crossed times make negative durations.
        p->m_tsArrivee = CTimeSpan(alea() % 4 == 0 ? 0 : int32_t(alea() % 86400));
        p->m_tsDepart = CTimeSpan(alea() % 4 == 0 ? 0 : int32_t(alea() % 86400));
        p->m_bEtape = alea() % 2;
    }
    doc->AligneDepart();
    doc->MarqueEtapesExtremes();
    pVue->resize(800, 400);
    pVue->show();
    pVue->OnInitialUpdate();
    QApplication::processEvents();
    CListeTabulee& liste = *pVue->GetListe();
    EXPECT_EQ(pVue->Texte(), PageAttendue());

    CListeTabulee entiere;
    entiere.setFont(liste.font());
    entiere.SetTabulations(liste.GetTabulations());
    entiere.resize(liste.size());
    int nParCellules = 0;
    for (int i = 0; i < liste.GetNbLignes(); ++i) {
        const QString strLigne = liste.GetLigne(i);
        entiere.AjouteLigne(strLigne);
        if (liste.GetCellules(i) == nullptr)
            continue;
        ++nParCellules;
        EXPECT_EQ(*liste.PositionsJusque(i, std::numeric_limits<int>::max()),
                  liste.PositionsParties(strLigne))
            << "line " << i;
    }
    EXPECT_EQ(nParCellules, 12); // the header and the eleven rows
    entiere.show();
    QApplication::processEvents();
    for (int x : {0, 9000}) {
        liste.horizontalScrollBar()->setValue(x);
        entiere.horizontalScrollBar()->setValue(x);
        ASSERT_EQ(liste.horizontalScrollBar()->value(), x);
        EXPECT_EQ(liste.viewport()->grab().toImage(), entiere.viewport()->grab().toImage())
            << "scrolled to " << x;
    }
}

// The text printouts (statistics page, data grid) propose a PDF beside the
// raid, named after it, as the graphic views do.
TEST_F(StatView, TextPrintoutsProposeThePdfBesideTheRaid)
{
    RemplitRaidCinqLieux(*doc);
    QTemporaryDir dossier;
    pDocument->SetPathName(dossier.filePath(QStringLiteral("Tour.sen")), false);
    auto pGrille = std::make_unique<CSentolyViewGrid>();
    pDocument->AddView(pGrille.get());
    pVue->OnInitialUpdate();
    pGrille->OnInitialUpdate();
    QPrinter& imprimante = ImprimanteCourante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString());
    CPresentateurTest messages;
    CAutomateDialogues automate;
    for (CVue* pCible : std::initializer_list<CVue*>{pVue.get(), pGrille.get()}) {
        QString strPropose;
        automate.Ajoute([&](QDialog* p) {
            strPropose = ImprimanteCourante().outputFileName();
            p->reject();
        });
        EXPECT_TRUE(ExecuteCommande({pCible, pDocument}, ID_FILE_PRINT));
        EXPECT_EQ(strPropose, dossier.filePath(QStringLiteral("Tour.pdf")));
    }
    EXPECT_TRUE(automate.Fini());
    pGrille->Detache();
    imprimante.setOutputFileName(QString());
}
