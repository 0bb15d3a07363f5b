/*
 * Ties one view to its document inside an MDI window and takes the closing of that window out of
 * Qt's hands. SetVue links view and frame both ways, and titles flow from the document to the
 * frame and, when it is active, on to the main window. A close request ends in Detruit or, for the
 * last frame, in OnCloseDocument; m_bDetruit makes the teardown run once.
 */
#include "FrameEnfant.h"

#include "Document.h"
#include "FramePrincipal.h"
#include "Vue.h"

#include <QCloseEvent>
#include <QMdiArea>

CFrameEnfant::CFrameEnfant()
{
    // Detruit schedules the deletion, so closing must not trigger another.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

CFrameEnfant::~CFrameEnfant()
{
    if (!m_bDetruit) {
        m_bDetruit = true;
        if (m_pVue)
            m_pVue->Detache();
        if (AfxGetMainWnd())
            AfxGetMainWnd()->RetireFrame(this);
    }
}

void CFrameEnfant::SetVue(CVue* pVue)
{
    m_pVue = pVue;
    pVue->m_pFrame = this;
    setWidget(pVue);
    setFocusProxy(pVue);
}

CDocument* CFrameEnfant::GetActiveDocument() const
{
    return m_pVue ? m_pVue->GetDocument() : nullptr;
}

void CFrameEnfant::ActivateFrame(int nCmdShow)
{
    (void)nCmdShow;
    show();
    BringWindowToTop();
}

void CFrameEnfant::BringWindowToTop()
{
    raise();
    if (AfxGetMainWnd())
        AfxGetMainWnd()->ActiveFrame(this);
}

void CFrameEnfant::SetNumeroFenetre(int n)
{
    m_nNumero = n;
    MetAJourTitre();
}

void CFrameEnfant::MetAJourTitre()
{
    CDocument* pDoc = GetActiveDocument();
    if (!pDoc)
        return;
    QString strTitre = pDoc->GetTitle();
    if (m_nNumero > 0)
        strTitre += QStringLiteral(":%1").arg(m_nNumero);
    setWindowTitle(strTitre);
    if (CFramePrincipal* pPrincipal = AfxGetMainWnd(); pPrincipal && pPrincipal->GetActiveFrame() == this)
        pPrincipal->MetAJourTitre();
}

void CFrameEnfant::Detruit()
{
    if (m_bDetruit)
        return;
    // Set before the view detaches, so that a call coming back from there returns at once.
    m_bDetruit = true;
    if (m_pVue)
        m_pVue->Detache();
    if (AfxGetMainWnd())
        AfxGetMainWnd()->RetireFrame(this);
    hide();
    if (QMdiArea* pZone = mdiArea())
        pZone->removeSubWindow(this);
    deleteLater();
}

void CFrameEnfant::closeEvent(QCloseEvent* pEvent)
{
    // The frame destroys itself (Detruit); Qt must not close it on its own.
    pEvent->ignore();
    if (m_bDetruit)
        return;
    CDocument* pDoc = GetActiveDocument();
    if (!pDoc) {
        Detruit();
        return;
    }
    if (!pDoc->CanCloseFrame(this))
        return;
    if (pDoc->GetFrames().size() <= 1)
        pDoc->OnCloseDocument();
    else
        Detruit();
}
