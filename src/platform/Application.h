#pragma once
// The application object: document templates, the main frame, the recent
// file list, the per-user settings, and the framework's application commands
// (New 57600, Open 57601, recent files 57616-57619, Exit 57665). It is the
// last command target of the route. The QApplication itself is made by main().
#include "CibleCommande.h"

#include <QList>
#include <QObject>
#include <QStringList>

class CDocument;
class CFramePrincipal;
class CModeleDocument;

// The most recent files first, at most GetTaille() entries of absolute paths.
class CListeFichiersRecents
{
  public:
    explicit CListeFichiersRecents(int nTaille = 4) : m_nTaille(nTaille) {}
    int GetTaille() const { return m_nTaille; }
    const QStringList& Fichiers() const { return m_tabFichiers; }
    void Ajoute(const QString& strChemin);
    void Retire(int nIndex);
    // Section "Recent File List", entries "File1" ... "File<n>".
    void Lit();
    void Ecrit() const;
    // Menu texts: "&1 name", the name shortened to nLongueur characters
    // (files of the current directory by their name alone).
    QStringList TextesMenu(int nLongueur = 30) const;

  private:
    int m_nTaille;
    QStringList m_tabFichiers;
};

// A path shortened to at most nLongueur characters: the file name is always
// kept, leading directories are replaced by "...".
QString AbregeChemin(const QString& strChemin, int nLongueur);

class CApplication : public QObject, public CCibleCommande
{
    Q_OBJECT
  public:
    CApplication();
    ~CApplication() override;
    static CApplication* Instance() { return s_pInstance; }

    virtual bool InitInstance() = 0;
    // Writes the settings back; returns the exit code.
    virtual int ExitInstance();

    void AddDocTemplate(CModeleDocument* pModele);
    const QList<CModeleDocument*>& Modeles() const { return m_tabModeles; }
    CFramePrincipal* GetMainWnd() const { return m_pMainWnd; }

    // The recent list (4 entries) and "Settings/PreviewPages".
    void LoadStdProfileSettings(int nMaxRecents = 4);
    void SaveStdProfileSettings();
    CListeFichiersRecents& FichiersRecents() { return m_recents; }
    void AddToRecentFileList(const QString& strChemin) { m_recents.Ajoute(strChemin); }
    int m_nPreviewPages = 0;

    // Opens a file in the template that has a file extension, or brings an
    // already open document of that file to the front.
    CDocument* OpenDocumentFile(const QString& strChemin);
    // Asks to save every modified document; false when one was cancelled.
    bool SaveAllModified();
    void CloseAllDocuments();
    QList<CDocument*> Documents() const;

    virtual void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int nId);
    void OnAppExit();

  protected:
    CFramePrincipal* m_pMainWnd = nullptr;

  private:
    static CApplication* s_pInstance;
    QList<CModeleDocument*> m_tabModeles;
    CListeFichiersRecents m_recents;
    int m_nPreviewPagesLues = 0;
};
