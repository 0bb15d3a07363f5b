// The print-job driver: the print dialog on the current printer, the
// standard print loop of a view and the print preview.
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "AideImpression.h"
#include "platform/BoiteMessage.h"
#include "platform/ImprTravail.h"
#include "platform/Profil.h"
#include "printing/HardCopie.h"
#include "printing/ImpressionTexte.h"

namespace
{
// Calls repondre with the first modal window of type T that shows up.
template <class T> void QuandModal(std::function<void(T*)> repondre)
{
    auto* pMinuterie = new QTimer;
    pMinuterie->setInterval(10);
    QObject::connect(pMinuterie, &QTimer::timeout, [pMinuterie, repondre] {
        if (auto* pFenetre = qobject_cast<T*>(QApplication::activeModalWidget())) {
            pMinuterie->stop();
            pMinuterie->deleteLater();
            repondre(pFenetre);
        }
    });
    pMinuterie->start();
}

// The current printer writes PDF to a file of the test's own.
struct SImprimanteCourante {
    QTemporaryDir dossier;
    QString strFichier = dossier.filePath(QStringLiteral("courante.pdf"));
    SImprimanteCourante()
    {
        ImprimanteCourante().setOutputFormat(QPrinter::PdfFormat);
        ImprimanteCourante().setOutputFileName(strFichier);
    }
};

// A view that records its hooks; nMaxPage 0 leaves the page range open.
class CVueEssai : public CImprimable
{
  public:
    explicit CVueEssai(int nMaxPage, bool bPrepare = true) : m_nMaxPage(nMaxPage), m_bPrepare(bPrepare) {}
    bool OnPreparePrinting(CInfoImpression&) override { return m_bPrepare; }
    void OnBeginPrinting(CImprContexte&, CInfoImpression& info) override
    {
        ++m_nDebuts;
        if (m_nMaxPage)
            info.SetMaxPage(m_nMaxPage);
    }
    void OnPrint(CImprContexte&, CInfoImpression& info) override { m_tabPages.push_back(info.m_nCurPage); }
    void OnEndPrinting(CInfoImpression&) override { ++m_nFins; }

    int m_nMaxPage;
    bool m_bPrepare;
    int m_nDebuts = 0;
    int m_nFins = 0;
    std::vector<int> m_tabPages;
};

// A view printing through a CImpressionTexte, as the statistics view does.
class CVueTexte : public CImprimable
{
  public:
    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info) override
    {
        m_impression.OnBeginPrinting(dc, info);
    }
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override { m_impression.OnPrint(dc, info); }
    CImpressionTexte m_impression;
};
} // namespace

// Cancel in the print dialog prints nothing and leaves the job as it was; OK
// prints on the chosen printer, the job named after the subtitle.
TEST(PrintJob, PrintDialog)
{
    for (const bool bAccepte : {false, true}) {
        SCOPED_TRACE(bAccepte ? "OK" : "Cancel");
        SImprimanteCourante courante;
        CImpressionTexte impression;
        impression.SetEntete(QStringLiteral("Statistiques du raid"), QStringLiteral("Sentol1"), -1, -1,
                             false);
        impression.AjouteLigne(QStringLiteral("GENERAUX"));
        QPrinter* pImprimanteDuDialogue = nullptr;
        QuandModal<QPrintDialog>([&](QPrintDialog* pDialogue) {
            pImprimanteDuDialogue = pDialogue->printer();
            bAccepte ? pDialogue->accept() : pDialogue->reject();
        });
        EXPECT_EQ(impression.Imprime(true), bAccepte);
        EXPECT_EQ(pImprimanteDuDialogue, &ImprimanteCourante());
        EXPECT_EQ(QFile::exists(courante.strFichier), bAccepte);
        EXPECT_EQ(impression.GetNbPages(), bAccepte ? 1 : 0);
        if (bAccepte) {
            EXPECT_TRUE(PagesTexte(courante.strFichier).value(0).contains(QStringLiteral("GENERAUX")));
            EXPECT_TRUE(
                Sortie(QStringLiteral("pdfinfo"), {courante.strFichier}).contains(QStringLiteral("Sentol1")));
        }
    }

    // The hardcopy: no capture either.
    SImprimanteCourante courante;
    CHardCopie copie;
    CPresentateurTest boites;
    QuandModal<QPrintDialog>([](QPrintDialog* pDialogue) { pDialogue->reject(); });
    EXPECT_FALSE(copie.Imprime(true));
    EXPECT_FALSE(copie.m_pBmpHardCopie);
    EXPECT_FALSE(QFile::exists(courante.strFichier));
    EXPECT_TRUE(boites.m_tabMessages.isEmpty());
}

// The standard loop prints the view's page range, page 1 alone when the
// view leaves it open, nothing when preparation refuses.
TEST(PrintJob, PrintLoopOfAView)
{
    struct SCas {
        int nMaxPage;
        bool bPrepare;
        std::vector<int> tabPages;
    };
    const SCas tabCas[] = {{3, true, {1, 2, 3}}, {0, true, {1}}, {3, false, {}}};
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(testing::Message() << cas.nMaxPage << (cas.bPrepare ? "" : " refused"));
        QTemporaryDir dossier;
        const QString strPdf = dossier.filePath(QStringLiteral("vue.pdf"));
        auto pImprimante = ImprimantePdf(strPdf, 4800, 6600);
        CVueEssai vue(cas.nMaxPage, cas.bPrepare);
        EXPECT_EQ(ImprimeVueSur(vue, *pImprimante, QStringLiteral("Raid")), cas.bPrepare);
        EXPECT_EQ(vue.m_tabPages, cas.tabPages);
        EXPECT_EQ(vue.m_nFins, cas.bPrepare ? 1 : 0);
        if (cas.bPrepare) {
            EXPECT_EQ(NbPagesPdf(strPdf), static_cast<int>(cas.tabPages.size()));
        }
    }
}

// The preview lays out the pages of the text printer and ends the job once,
// when its window closes.
TEST(PrintJob, PrintPreview)
{
    CVueTexte vue;
    vue.m_impression.SetEntete(QStringLiteral("Données du raid"), QStringLiteral("Sentol1"), 10, 55, false);
    for (int i = 0; i < 150; ++i)
        vue.m_impression.AjouteLigne(QStringLiteral("ligne %1").arg(i));
    int nPagesApercu = -1;
    QuandModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* pDialogue) {
        auto* pApercu = pDialogue->findChild<QPrintPreviewWidget*>();
        nPagesApercu = pApercu ? pApercu->pageCount() : -2;
        pDialogue->reject();
    });
    ApercuVue(vue);
    EXPECT_GE(vue.m_impression.GetNbPages(), 2);
    EXPECT_EQ(nPagesApercu, vue.m_impression.GetNbPages());

    // Two pages side by side when the per-user store says so; the user's
    // choice is kept for the next preview.
    CProfil::WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 2);
    CVueEssai essai(2);
    bool bCoteACote = false;
    QuandModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* pDialogue) {
        auto* pApercu = pDialogue->findChild<QPrintPreviewWidget*>();
        bCoteACote = pApercu->viewMode() == QPrintPreviewWidget::FacingPagesView;
        pApercu->setSinglePageViewMode();
        pDialogue->reject();
    });
    ApercuVue(essai);
    EXPECT_TRUE(bCoteACote);
    EXPECT_EQ(CProfil::GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 0), 1);
    EXPECT_GE(essai.m_nDebuts, 1);
    EXPECT_EQ(essai.m_nFins, 1);
    ASSERT_GE(essai.m_tabPages.size(), 2u);
    EXPECT_EQ(std::vector<int>(essai.m_tabPages.begin(), essai.m_tabPages.begin() + 2),
              (std::vector<int>{1, 2}));
}
