/*
 * Runs print jobs and previews on one printer shared by the whole process, so settings made in one
 * dialog carry over to the next job. A view passes through OnPreparePrinting, which can refuse the
 * job, then Boucle calls OnBeginPrinting and OnPrint page by page, and OnEndPrinting closes.
 * TravailImpression skips these hooks and hands the drawing context to a function. Print jobs
 * start their sheets through DebutPage; in a preview Boucle starts them on the printer itself.
 */
#include "platform/ImprTravail.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "platform/Document.h"
#include "platform/Profil.h"
#include "Langue.h"

namespace
{
// With this as m_nMaxPage after OnBeginPrinting, Boucle prints m_nMinPage alone.
const int PAGE_MAX_OUVERTE = 0xFFFF;

QPrinter* g_pImprimante = nullptr;

void DetruitImprimante()
{
    delete g_pImprimante;
    g_pImprimante = nullptr;
}

// Runs the hooks of one job. pFeuilles is the printer when the driver opens
// the sheets itself (preview), nullptr when the job's page calls do it.
void Boucle(CImprimable& vue, CImprContexte& dc, CInfoImpression& info, QPrinter* pFeuilles)
{
    // Comes before the limits are read, because the view may set m_nMinPage and m_nMaxPage here.
    vue.OnBeginPrinting(dc, info);
    int nPremiere = info.m_nMinPage;
    int nDerniere = info.m_nMaxPage == PAGE_MAX_OUVERTE ? info.m_nMinPage : info.m_nMaxPage;
    if (!info.m_bApercu && !pFeuilles) {
        QPrinter* pImprimante = dynamic_cast<QPrinter*>(dc.GetPeintre().device());
        // The user's range narrows the view's: pages 1 to 10 with 3 to 12 chosen give 3 to 10, and
        // 12 to 15 gives an empty loop. A fromPage of 0 means that no range was set.
        if (pImprimante && pImprimante->printRange() == QPrinter::PageRange && pImprimante->fromPage() > 0) {
            nPremiere = std::max(nPremiere, pImprimante->fromPage());
            nDerniere = std::min(nDerniere, pImprimante->toPage());
        }
    }
    bool bPremiere = true;
    // m_bContinue is read before each page: cleared in OnPrint, it ends the job after the page in
    // progress.
    for (int nPage = nPremiere; nPage <= nDerniere && info.m_bContinue; ++nPage) {
        // In a preview dc.DebutPage does nothing, so the sheet is started here, except for the
        // first, which begin() already opened.
        if (!pFeuilles)
            dc.DebutPage();
        else if (!bPremiere)
            pFeuilles->newPage();
        bPremiere = false;
        info.m_nCurPage = nPage;
        vue.OnPrint(dc, info);
        dc.FinPage();
    }
}
} // namespace

bool CImprimable::OnPreparePrinting(CInfoImpression&)
{
    return true;
}

void CImprimable::OnBeginPrinting(CImprContexte&, CInfoImpression&) {}

void CImprimable::OnEndPrinting(CInfoImpression&) {}

QPrinter& ImprimanteCourante()
{
    if (!g_pImprimante) {
        g_pImprimante = new QPrinter(QPrinter::HighResolution);
        g_pImprimante->setResolution(600);
        qAddPostRoutine(DetruitImprimante);
    }
    return *g_pImprimante;
}

bool ConfigurationImprimante(QWidget* pParent)
{
    QPrintDialog dlg(&ImprimanteCourante(), pParent);
    dlg.setWindowTitle(CTr::tr("Configuration de l'impression"));
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The print dialog serves here for settings alone and starts no job, hence OK on its button;
    // the search may find nothing when the dialog has no such button box.
    if (auto* pBoutons = dlg.findChild<QDialogButtonBox*>()) {
        if (QPushButton* pOk = pBoutons->button(QDialogButtonBox::Ok))
            pOk->setText(CTr::tr("OK"));
    }
    return dlg.exec() == QDialog::Accepted;
}

void ProposeFichierPdf(const CDocument* pDocument)
{
    static QString s_strPropose;
    QPrinter& imprimante = ImprimanteCourante();
    if (!pDocument || imprimante.outputFormat() != QPrinter::PdfFormat)
        return;
    const QString strActuel = imprimante.outputFileName();
    // A name equal to the last proposal is replaced, so that the file follows the document from
    // one job to the next.
    if (!strActuel.isEmpty() && strActuel != s_strPropose)
        return; // chosen by the user (or a caller): kept
    const QFileInfo chemin(pDocument->GetPathName());
    const QString strDossier = pDocument->GetPathName().isEmpty() ? QDir::homePath() : chemin.absolutePath();
    // Only the last suffix is dropped: "plan.v2.txt" proposes "plan.v2.pdf" in the same folder.
    // Without a path, the title and the home folder are used.
    const QString strNom = pDocument->GetPathName().isEmpty() ? pDocument->GetTitle() : chemin.completeBaseName();
    if (strNom.isEmpty())
        return;
    s_strPropose = QDir(strDossier).filePath(strNom + QStringLiteral(".pdf"));
    imprimante.setOutputFileName(s_strPropose);
}

bool DialogueImpression(QWidget* pParent, bool bPlageDePages)
{
    QPrinter& imprimante = ImprimanteCourante();
    // The shared printer would otherwise keep the range of an earlier job.
    imprimante.setPrintRange(QPrinter::AllPages);
    QPrintDialog dlg(&imprimante, pParent);
    // Print to file stays: on this platform it is the PDF printer, often the
    // only one there is.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintCollateCopies |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (bPlageDePages)
        options |= QAbstractPrintDialog::PrintPageRange;
    dlg.setOptions(options);
    dlg.setPrintRange(QAbstractPrintDialog::AllPages);
    return dlg.exec() == QDialog::Accepted;
}

bool TravailImpression(const QString& strDocument, bool bDialogue, QWidget* pParent,
                       const std::function<void(CImprContexte&)>& corps)
{
    // Named before the dialog, which proposes an output file after it.
    ImprimanteCourante().setDocName(strDocument);
    if (bDialogue && !DialogueImpression(pParent))
        return false;
    return TravailImpressionSur(ImprimanteCourante(), strDocument, corps);
}

bool TravailImpressionSur(QPrinter& imprimante, const QString& strDocument,
                          const std::function<void(CImprContexte&)>& corps)
{
    imprimante.setDocName(strDocument);
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    CImprContexte dc(peintre, false);
    corps(dc);
    peintre.end();
    return true;
}

bool ImprimeVue(CImprimable& vue, const QString& strDocument, bool bDialogue, QWidget* pParent)
{
    CInfoImpression info;
    if (!vue.OnPreparePrinting(info))
        return false;
    QPrinter& imprimante = ImprimanteCourante();
    imprimante.setDocName(strDocument);
    if (bDialogue && !DialogueImpression(pParent, true))
        return false;
    // Without a dialog to reset it, a range left by an earlier job would make Boucle skip pages.
    if (!bDialogue)
        imprimante.setPrintRange(QPrinter::AllPages);
    const bool bFait = TravailImpressionSur(imprimante, strDocument,
                                            [&](CImprContexte& dc) { Boucle(vue, dc, info, nullptr); });
    // Called even when the job could not start, so possibly without OnBeginPrinting before it.
    vue.OnEndPrinting(info);
    return bFait;
}

// Unlike in ImprimeVue, the printer's range is left as the caller set it, and Boucle applies it.
bool ImprimeVueSur(CImprimable& vue, QPrinter& imprimante, const QString& strDocument)
{
    CInfoImpression info;
    if (!vue.OnPreparePrinting(info))
        return false;
    const bool bFait = TravailImpressionSur(imprimante, strDocument,
                                            [&](CImprContexte& dc) { Boucle(vue, dc, info, nullptr); });
    vue.OnEndPrinting(info);
    return bFait;
}

void ApercuVue(CImprimable& vue, QWidget* pParent)
{
    CInfoImpression info;
    info.m_bApercu = true;
    if (!vue.OnPreparePrinting(info))
        return;
    QPrintPreviewDialog dlg(&ImprimanteCourante(), pParent);
    dlg.setWindowTitle(CTr::tr("Aperçu avant impression"));
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* pImprimante) {
        QPainter peintre;
        if (!peintre.begin(pImprimante))
            return;
        CImprContexte dc(peintre, true);
        // The dialog can ask for painting several times, for instance after a change of paper. The
        // copy keeps an m_bContinue cleared in one pass from stopping the next; the page limits
        // alone are copied back, for later passes and OnEndPrinting.
        CInfoImpression infoMiseEnPage = info;
        Boucle(vue, dc, infoMiseEnPage, pImprimante);
        info.m_nMinPage = infoMiseEnPage.m_nMinPage;
        info.m_nMaxPage = infoMiseEnPage.m_nMaxPage;
    });
    // The framework's preview page count: 1 page or 2 side by side.
    const QString strSection = QStringLiteral("Settings"), strEntree = QStringLiteral("PreviewPages");
    const int nPagesLues = CProfil::GetProfileInt(strSection, strEntree, 1);
    auto* pApercu = dlg.findChild<QPrintPreviewWidget*>();
    if (pApercu && nPagesLues == 2)
        pApercu->setViewMode(QPrintPreviewWidget::FacingPagesView);
    dlg.exec();
    if (pApercu) {
        const int nPages = pApercu->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
        // Written only on a change; a stored 3, shown as one page, is thus rewritten as 1.
        if (nPages != nPagesLues)
            CProfil::WriteProfileInt(strSection, strEntree, nPages);
    }
    vue.OnEndPrinting(info);
}
