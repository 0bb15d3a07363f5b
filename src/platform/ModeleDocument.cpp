/*
 * Builds a document, its frame and its view from three factory functions and keeps the list of
 * open documents. OpenDocumentFile makes and registers the document, gives it a window through
 * CreateNewFrame, fills it, then passes both to InitialUpdateFrame. The list and each document's
 * m_pModele mirror each other, so whatever changes one changes the other.
 */
#include "ModeleDocument.h"

#include "Document.h"
#include "FrameEnfant.h"
#include "FramePrincipal.h"
#include "Vue.h"

#include <QFileInfo>
#include <QMdiArea>

CModeleDocument::CModeleDocument(int nIdRessource, const QString& strChaines, FnDocument fnDocument,
                                 FnFrame fnFrame, FnVue fnVue)
    : m_nIdRessource(nIdRessource), m_tabChaines(strChaines.split(u'\n')),
      m_fnDocument(std::move(fnDocument)), m_fnFrame(std::move(fnFrame)), m_fnVue(std::move(fnVue))
{
}

CModeleDocument::~CModeleDocument()
{
    // Documents are not deleted here; they only lose their pointer to a template that is going
    // away.
    for (CDocument* pDoc : m_tabDocuments)
        pDoc->m_pModele = nullptr;
}

QString CModeleDocument::GetDocString(EChaine n) const
{
    // value() gives an empty string past the end, so a short or empty strChaines needs no check.
    return m_tabChaines.value(int(n));
}

QString CModeleDocument::FiltreFichiers() const
{
    const QString strNom = GetDocString(filterName);
    if (strNom.isEmpty())
        return QString();
    return strNom + QStringLiteral(";;All Files (*)");
}

void CModeleDocument::AddDocument(CDocument* pDoc)
{
    if (!m_tabDocuments.contains(pDoc))
        m_tabDocuments.append(pDoc);
    pDoc->m_pModele = this;
}

void CModeleDocument::RemoveDocument(CDocument* pDoc)
{
    m_tabDocuments.removeOne(pDoc);
    if (pDoc->m_pModele == this)
        pDoc->m_pModele = nullptr;
}

CDocument* CModeleDocument::DocumentOuvert(const QString& strChemin) const
{
    // The canonical path is empty for a file that does not exist. Without the exit below, it would
    // equal that of an open document whose file has vanished.
    const QString strCanon = QFileInfo(strChemin).canonicalFilePath();
    if (strCanon.isEmpty())
        return nullptr;
    for (CDocument* pDoc : m_tabDocuments) {
        if (!pDoc->GetPathName().isEmpty() && QFileInfo(pDoc->GetPathName()).canonicalFilePath() == strCanon)
            return pDoc;
    }
    return nullptr;
}

CFrameEnfant* CModeleDocument::CreateNewFrame(CDocument* pDoc, CFrameEnfant*)
{
    CFrameEnfant* pFrame = m_fnFrame();
    pFrame->m_pModele = this;
    CVue* pVue = m_fnVue();
    pFrame->SetVue(pVue);
    if (pDoc)
        pDoc->AddView(pVue);
    if (m_pFramePrincipal)
        m_pFramePrincipal->AjouteFrame(pFrame);
    if (pFrame->TailleInitiale().isValid()) {
        pFrame->resize(pFrame->TailleInitiale());
    } else if (m_pFramePrincipal) {
        // A window first shown maximised still needs a size of its own for
        // when another one takes the maximised place: two thirds of the area,
        // never a bare title bar.
        const QSize zone = m_pFramePrincipal->ZoneMdi()->viewport()->size();
        // On a 1200 x 900 area the window gets at least 800 x 600, or more if its size hint is
        // larger.
        pFrame->resize(pFrame->sizeHint().expandedTo(zone * 2 / 3));
    }
    pFrame->MetAJourTitre();
    return pFrame;
}

void CModeleDocument::InitialUpdateFrame(CFrameEnfant* pFrame, CDocument* pDoc, bool bVisible)
{
    if (CVue* pVue = pFrame->GetActiveView())
        pVue->OnInitialUpdate();
    if (bVisible)
        pFrame->ActivateFrame();
    if (pDoc)
        pDoc->UpdateFrameCounts();
}

CDocument* CModeleDocument::OpenDocumentFile(const QString& strChemin, bool bVisible)
{
    CDocument* pDoc = m_fnDocument();
    AddDocument(pDoc);
    CFrameEnfant* pFrame = CreateNewFrame(pDoc);
    if (strChemin.isEmpty()) {
        // The counter moves only after OnNewDocument succeeds: with two made so far the name ends
        // in 3, and a failure leaves 3 for the next try.
        pDoc->SetTitle(GetDocString(docName) + QString::number(m_nSansTitre + 1));
        if (!pDoc->OnNewDocument()) {
            pDoc->OnCloseDocument();
            return nullptr;
        }
        ++m_nSansTitre;
    } else {
        if (!pDoc->OnOpenDocument(strChemin)) {
            pDoc->OnCloseDocument();
            return nullptr;
        }
        // The path is set only once the file has been read.
        pDoc->SetPathName(strChemin);
    }
    InitialUpdateFrame(pFrame, pDoc, bVisible);
    return pDoc;
}
