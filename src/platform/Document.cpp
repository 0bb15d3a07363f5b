/*
 * Ties a document to its views, its file and its closing. Adding or removing views renumbers their
 * frames, and removing the last one closes the document. Saving goes from the commands through
 * DoFileSave or DoSave to OnSaveDocument, and the path changes only on success. OnCloseDocument
 * ends in delete this, so documents must be created with new and not be touched after a call that
 * may close them.
 */
#include "Document.h"

#include "Application.h"
#include "BoiteMessage.h"
#include "DialoguesFichier.h"
#include "FrameEnfant.h"
#include "Langue.h"
#include "FramePrincipal.h"
#include "IdStandard.h"
#include "ModeleDocument.h"
#include "Vue.h"

#include <QFileInfo>

CDocument::CDocument()
{
    AjouteCommande(ID_FILE_CLOSE, [this] { OnFileClose(); });
    AjouteCommande(ID_FILE_SAVE, [this] { OnFileSave(); });
    AjouteCommande(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}

CDocument::~CDocument()
{
    // Views may outlive the document, so their back pointers are cleared.
    for (CVue* pVue : m_tabVues)
        pVue->m_pDocument = nullptr;
    if (m_pModele)
        m_pModele->RemoveDocument(this);
}

void CDocument::SetTitle(const QString& strTitre)
{
    m_strTitre = strTitre;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const QString& strChemin, bool bAjouteRecents)
{
    const QFileInfo info(strChemin);
    m_strChemin = info.absoluteFilePath();
    SetTitle(info.fileName());
    if (bAjouteRecents && CApplication::Instance())
        CApplication::Instance()->AddToRecentFileList(m_strChemin);
}

QList<CFrameEnfant*> CDocument::GetFrames() const
{
    QList<CFrameEnfant*> tab;
    // Lists each frame once, in the order of its first view; views without a frame are skipped.
    for (CVue* pVue : m_tabVues) {
        if (pVue->GetParentFrame() && !tab.contains(pVue->GetParentFrame()))
            tab.append(pVue->GetParentFrame());
    }
    return tab;
}

void CDocument::AddView(CVue* pVue)
{
    if (m_tabVues.contains(pVue))
        return;
    m_tabVues.append(pVue);
    pVue->m_pDocument = this;
    UpdateFrameCounts();
}

void CDocument::RemoveView(CVue* pVue)
{
    if (!m_tabVues.removeOne(pVue))
        return;
    pVue->m_pDocument = nullptr;
    // While closing, OnCloseDocument is in charge: the view is only unlinked.
    if (m_bFermeture)
        return;
    if (m_tabVues.isEmpty())
        OnCloseDocument();
    else
        UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CVue* pSender, long lHint)
{
    // A view may close itself while updating: work on a copy.
    const QList<CVue*> tab = m_tabVues;
    for (CVue* pVue : tab) {
        // The second test skips views that an earlier OnUpdate removed. With a null pSender no
        // view is left out.
        if (pVue != pSender && m_tabVues.contains(pVue))
            pVue->OnUpdate(pSender, lHint);
    }
}

void CDocument::UpdateFrameCounts()
{
    const QList<CFrameEnfant*> tab = GetFrames();
    // Two frames get numbers 1 and 2; when one goes, the other gets 0, meaning no number.
    for (int i = 0; i < tab.size(); ++i)
        tab[i]->SetNumeroFenetre(tab.size() > 1 ? i + 1 : 0);
    if (AfxGetMainWnd())
        AfxGetMainWnd()->MetAJourTitre();
}

void CDocument::OnCloseDocument()
{
    if (m_bFermeture)
        return;
    // Set before the frames are destroyed: views that unregister meanwhile would otherwise make
    // RemoveView start the closing again.
    m_bFermeture = true;
    for (CFrameEnfant* pFrame : GetFrames())
        pFrame->Detruit();
    // Iterates over a copy, since detaching may change m_tabVues.
    for (CVue* pVue : QList<CVue*>(m_tabVues))
        pVue->Detache();
    // Emitted while the object still exists, so directly connected slots can still use it.
    emit Ferme(this);
    if (m_pModele)
        m_pModele->RemoveDocument(this);
    delete this;
}

// True means the caller may go on: nothing to save, saved, or changes given up. Cancel returns
// false, and so does a save that fails or is itself cancelled.
bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    // The file's name when there is one, else the title (Sentol1).
    const QString strNom = m_strChemin.isEmpty() ? m_strTitre : QFileInfo(m_strChemin).fileName();
    switch (AfxMessageBox(CTrCadre::tr("Save changes to %1?").arg(strNom),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    default:
        return true;
    }
}

bool CDocument::CanCloseFrame(CFrameEnfant* pFrame)
{
    const QList<CFrameEnfant*> tab = GetFrames();
    // Only the document's last frame asks about saving, since closing another leaves the document
    // open.
    if (tab.size() > 1 || (tab.size() == 1 && tab.front() != pFrame))
        return true;
    return SaveModified();
}

// An empty strChemin asks for a name. The extension is appended as it stands, so it must include
// its dot: "Sentol1" and ".sen" propose "Sentol1.sen".
bool CDocument::DoSave(const QString& strChemin)
{
    QString strNouveau = strChemin;
    if (strNouveau.isEmpty()) {
        QString strDefaut = m_strChemin;
        if (strDefaut.isEmpty()) {
            strDefaut = m_strTitre;
            const QString strExt =
                m_pModele ? m_pModele->GetDocString(CModeleDocument::filterExt) : QString();
            if (!strExt.isEmpty() && !strDefaut.endsWith(strExt))
                strDefaut += strExt;
        }
        const QString strFiltre = m_pModele ? m_pModele->FiltreFichiers() : QString();
        if (!DialoguesFichier().EnregistrerSous(AfxGetMainWnd(), strFiltre, strDefaut, strNouveau))
            return false;
        const QString strExt = m_pModele ? m_pModele->GetDocString(CModeleDocument::filterExt) : QString();
        if (!strExt.isEmpty() && QFileInfo(strNouveau).suffix().isEmpty())
            strNouveau += strExt;
    }
    if (!OnSaveDocument(strNouveau))
        return false;
    // Reached only after a successful write, so a failed save keeps the old path and title.
    SetPathName(strNouveau);
    return true;
}

bool CDocument::DoFileSave()
{
    // A read-only file is not overwritten: Save asks for another name, as Save As.
    const QFileInfo info(m_strChemin);
    // Both tests count: for a privileged user isWritable can be true although the owner's write
    // permission is off. A file that no longer exists is written again under its old name.
    if (!m_strChemin.isEmpty() && info.exists() &&
        (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner)))
        return DoSave(QString());
    return DoSave(m_strChemin);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument(); // deletes this
}
