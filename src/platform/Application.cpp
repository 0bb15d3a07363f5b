/*
 * Holds the state shared by the whole application and answers its new, open, recent file and exit
 * commands, registered in the constructor. Opening by path goes through OpenDocumentFile, which
 * picks a template and looks for an already open document before loading. Documents are collected
 * from the templates each time they are needed. LoadStdProfileSettings must run before
 * ExitInstance: the latter writes the recent list back, and a list that was never read would erase
 * the stored entries.
 */
#include "Application.h"

#include "BoiteMessage.h"
#include "DialoguesFichier.h"
#include "Document.h"
#include "FrameEnfant.h"
#include "FramePrincipal.h"
#include "IdStandard.h"
#include "ModeleDocument.h"
#include "Profil.h"

#include <QDir>
#include <QFileInfo>

CApplication* CApplication::s_pInstance = nullptr;

namespace
{
const QString SECTION_RECENTS = QStringLiteral("Recent File List");
}

// ---- Recent files ----

void CListeFichiersRecents::Ajoute(const QString& strChemin)
{
    const QString strAbsolu = QFileInfo(strChemin).absoluteFilePath();
    // An entry already in the list is taken out first, so reopening a file moves it to the front
    // instead of listing it twice. The comparison is case-sensitive.
    for (int i = 0; i < m_tabFichiers.size(); ++i) {
        if (m_tabFichiers[i].compare(strAbsolu, Qt::CaseSensitive) == 0) {
            m_tabFichiers.removeAt(i);
            break;
        }
    }
    m_tabFichiers.prepend(strAbsolu);
    while (m_tabFichiers.size() > m_nTaille)
        m_tabFichiers.removeLast();
}

void CListeFichiersRecents::Retire(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_tabFichiers.size())
        m_tabFichiers.removeAt(nIndex);
}

void CListeFichiersRecents::Lit()
{
    m_tabFichiers.clear();
    // Empty entries are skipped and later ones move up: with File1 and File3 stored, the list
    // holds them at 0 and 1.
    for (int i = 1; i <= m_nTaille; ++i) {
        const QString str = CProfil::GetProfileString(SECTION_RECENTS, QStringLiteral("File%1").arg(i));
        if (!str.isEmpty())
            m_tabFichiers.append(str);
    }
}

void CListeFichiersRecents::Ecrit() const
{
    // Goes through all the slots, not just the filled ones: a slot past the end of the list is
    // erased, or a removed file would come back at the next start.
    for (int i = 1; i <= m_nTaille; ++i) {
        const QString strEntree = QStringLiteral("File%1").arg(i);
        if (i <= m_tabFichiers.size())
            CProfil::WriteProfileString(SECTION_RECENTS, strEntree, m_tabFichiers[i - 1]);
        else
            CProfil::Efface(SECTION_RECENTS, strEntree);
    }
}

QString AbregeChemin(const QString& strChemin, int nLongueur)
{
    if (strChemin.size() <= nLongueur)
        return strChemin;
    const QString strNom = QFileInfo(strChemin).fileName();
    // 4 is the length of ".../", the shortest prefix. A name with no room for it is returned alone
    // and whole, even when longer than nLongueur.
    if (strNom.size() + 4 > nLongueur)
        return strNom;
    // First directory, "...", then as many trailing parts as fit.
    const QStringList tab = strChemin.split(u'/');
    // An absolute path splits with an empty first part, so this gives "/home". For
    // "/home/docs/raids/alps/x.txt" and 22 characters, "alps/x.txt" fits (5 + 4 + 10 = 19) but
    // "raids/alps/x.txt" does not (25), which gives "/home/.../alps/x.txt".
    QString strDebut = tab.size() > 1 ? tab.front() + u'/' + tab.value(1) : QString();
    QString strFin = strNom;
    for (int i = tab.size() - 2; i > 1; --i) {
        const QString strEssai = tab[i] + u'/' + strFin;
        if (strDebut.size() + 4 + strEssai.size() > nLongueur)
            break;
        strFin = strEssai;
    }
    QString strResultat = strDebut + QStringLiteral("/.../") + strFin;
    // Still too long with the first directory: drop that and keep the trailing parts, then fall
    // back to the bare name.
    if (strResultat.size() > nLongueur)
        strResultat = QStringLiteral(".../") + strFin;
    return strResultat.size() > nLongueur ? strNom : strResultat;
}

QStringList CListeFichiersRecents::TextesMenu(int nLongueur) const
{
    QStringList tab;
    const QString strCourant = QDir::currentPath();
    for (int i = 0; i < m_tabFichiers.size(); ++i) {
        const QFileInfo info(m_tabFichiers[i]);
        QString strNom =
            info.absolutePath() == strCourant ? info.fileName() : AbregeChemin(m_tabFichiers[i], nLongueur);
        // A single & in a menu text marks the shortcut letter; doubled, it shows as itself.
        strNom.replace(u'&', QStringLiteral("&&"));
        // The name goes in last, so a "%1" inside a file name is not taken for a place marker.
        tab.append(QStringLiteral("&%1 %2").arg(i + 1).arg(strNom));
    }
    return tab;
}

// ---- Application ----

CApplication::CApplication()
{
    s_pInstance = this;
    AjouteCommande(ID_FILE_NEW, [this] { OnFileNew(); });
    AjouteCommande(ID_FILE_OPEN, [this] { OnFileOpen(); });
    // One rule serves the four numbers: an item is enabled when its offset lies inside the list.
    // With two files, offsets 0 and 1 are enabled, 2 and 3 disabled.
    AjouteCommandes(
        ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](int nId) { OnOpenRecentFile(nId); },
        [this](CCmdUI* p) { p->Enable(p->m_nID - ID_FILE_MRU_FILE1 < m_recents.Fichiers().size()); });
    AjouteCommande(ID_APP_EXIT, [this] { OnAppExit(); });
}

CApplication::~CApplication()
{
    // The application owns its main window and the templates given to AddDocTemplate; the window
    // goes first, while the templates still exist.
    delete m_pMainWnd;
    qDeleteAll(m_tabModeles);
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

int CApplication::ExitInstance()
{
    SaveStdProfileSettings();
    return 0;
}

void CApplication::AddDocTemplate(CModeleDocument* pModele)
{
    m_tabModeles.append(pModele);
}

void CApplication::LoadStdProfileSettings(int nMaxRecents)
{
    // A new list replaces the old one because the size is fixed at construction; it must be in
    // place before Lit, which reads that many entries.
    m_recents = CListeFichiersRecents(nMaxRecents);
    m_recents.Lit();
    m_nPreviewPages = CProfil::GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 0);
    m_nPreviewPagesLues = m_nPreviewPages;
}

void CApplication::SaveStdProfileSettings()
{
    m_recents.Ecrit();
    // The print preview stores its own page count as the user changes it:
    // the value read at start-up must not overwrite it on exit.
    if (m_nPreviewPages != 0 && m_nPreviewPages != m_nPreviewPagesLues)
        CProfil::WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), m_nPreviewPages);
}

CDocument* CApplication::OpenDocumentFile(const QString& strChemin)
{
    // The first template with a file extension wins; without one, the first template of all is
    // used, and with no template the result is null.
    CModeleDocument* pModele = nullptr;
    for (CModeleDocument* p : m_tabModeles) {
        if (!p->GetDocString(CModeleDocument::filterExt).isEmpty()) {
            pModele = p;
            break;
        }
    }
    if (!pModele && !m_tabModeles.isEmpty())
        pModele = m_tabModeles.front();
    if (!pModele)
        return nullptr;
    if (CDocument* pOuvert = pModele->DocumentOuvert(strChemin)) {
        const QList<CFrameEnfant*> tab = pOuvert->GetFrames();
        if (!tab.isEmpty())
            tab.front()->ActivateFrame();
        return pOuvert;
    }
    return pModele->OpenDocumentFile(strChemin);
}

QList<CDocument*> CApplication::Documents() const
{
    QList<CDocument*> tab;
    for (CModeleDocument* p : m_tabModeles)
        tab += p->GetDocuments();
    return tab;
}

bool CApplication::SaveAllModified()
{
    // Stops at the first refusal; documents handled before it stay saved.
    for (CDocument* pDoc : Documents()) {
        if (!pDoc->SaveModified())
            return false;
    }
    return true;
}

void CApplication::CloseAllDocuments()
{
    // Documents() returns a list of its own, so a document leaving its template while it closes
    // does not disturb this loop.
    for (CDocument* pDoc : Documents())
        pDoc->OnCloseDocument();
}

void CApplication::OnFileNew()
{
    if (!m_tabModeles.isEmpty())
        m_tabModeles.front()->OpenDocumentFile(QString());
}

void CApplication::OnFileOpen()
{
    QString strFiltre;
    for (CModeleDocument* p : m_tabModeles) {
        strFiltre = p->FiltreFichiers();
        if (!strFiltre.isEmpty())
            break;
    }
    QString strChemin;
    if (DialoguesFichier().Ouvrir(m_pMainWnd, strFiltre, strChemin))
        OpenDocumentFile(strChemin);
}

void CApplication::OnOpenRecentFile(int nId)
{
    const int nIndex = nId - ID_FILE_MRU_FILE1;
    if (nIndex < 0 || nIndex >= m_recents.Fichiers().size())
        return;
    // A file that cannot be opened leaves the list.
    if (!OpenDocumentFile(m_recents.Fichiers()[nIndex]))
        m_recents.Retire(nIndex);
}

void CApplication::OnAppExit()
{
    // close() sends the window a close event, which it may refuse; the application is not ended
    // directly from here.
    if (m_pMainWnd)
        m_pMainWnd->close();
}
