#pragma once
// A document of the document/view framework on Qt. It knows its views,
// its title and path, its template; the modified flag is kept by the
// subclass (which reads it from its model), never here. The framework's file
// commands (Close 57602, Save 57603, Save As 57604) are handled here.
#include "CibleCommande.h"

#include <QList>
#include <QObject>
#include <QString>

class CFrameEnfant;
class CModeleDocument;
class CVue;

class CDocument : public QObject, public CCibleCommande
{
    Q_OBJECT
  public:
    CDocument();
    ~CDocument() override;

    const QString& GetTitle() const { return m_strTitre; }
    // Sets the title and renames every window of the document.
    virtual void SetTitle(const QString& strTitre);
    const QString& GetPathName() const { return m_strChemin; }
    // Absolute path; the title becomes the file name; added to the recent
    // files when bAjouteRecents.
    virtual void SetPathName(const QString& strChemin, bool bAjouteRecents = true);
    CModeleDocument* GetDocTemplate() const { return m_pModele; }

    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool bModifie = true) = 0;

    const QList<CVue*>& GetVues() const { return m_tabVues; }
    // The frames of the views, in view order, each once.
    QList<CFrameEnfant*> GetFrames() const;
    void AddView(CVue* pVue);
    // The document closes itself when its last view goes (unless it is closing).
    void RemoveView(CVue* pVue);
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CVue* pSender, long lHint = 0);
    // Numbers the windows (":1", ":2") when there are several, and retitles them.
    void UpdateFrameCounts();

    // The framework's operations. OnOpenDocument and OnSaveDocument report
    // their own errors and return false on failure.
    virtual bool OnNewDocument() { return true; }
    virtual bool OnOpenDocument(const QString& strChemin) = 0;
    virtual bool OnSaveDocument(const QString& strChemin) = 0;
    // Destroys every window of the document, then the document itself.
    virtual void OnCloseDocument();
    // Asks "Save changes to %1?" when modified. false: the user cancelled
    // (or the save failed).
    virtual bool SaveModified();
    // Asked before a frame closes: true when it may (asks to save when the
    // frame is the document's last).
    virtual bool CanCloseFrame(CFrameEnfant* pFrame);
    // Save to strChemin, or ask for a name when empty (Save As). true on success.
    bool DoSave(const QString& strChemin);
    bool DoFileSave();
    bool EnFermeture() const { return m_bFermeture; }

    void OnFileClose();
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave(QString()); }

  signals:
    void Ferme(CDocument* pDoc);

  private:
    friend class CModeleDocument;
    QString m_strTitre;
    QString m_strChemin;
    CModeleDocument* m_pModele = nullptr;
    QList<CVue*> m_tabVues;
    bool m_bFermeture = false;
};
