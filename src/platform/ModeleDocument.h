#pragma once
// A document template (one per kind of window): the resource id naming its
// menu, toolbar and strings, and how to make its document, frame and view.
#include <QList>
#include <QString>
#include <functional>

class CDocument;
class CFrameEnfant;
class CFramePrincipal;
class CVue;

class CModeleDocument
{
  public:
    using FnDocument = std::function<CDocument*()>;
    using FnFrame = std::function<CFrameEnfant*()>;
    using FnVue = std::function<CVue*()>;

    // strChaines: "window title\ndocument name\nfile type\nfilter name\n.ext"
    // (empty when the kind has none).
    CModeleDocument(int nIdRessource, const QString& strChaines, FnDocument fnDocument, FnFrame fnFrame,
                    FnVue fnVue);
    ~CModeleDocument();

    int GetIdRessource() const { return m_nIdRessource; }
    enum EChaine { windowTitle, docName, fileNewName, filterName, filterExt };
    QString GetDocString(EChaine n) const;
    // "Sentoly Files (*.sen);;All Files (*)", or empty without file type.
    QString FiltreFichiers() const;

    void SetFramePrincipal(CFramePrincipal* p) { m_pFramePrincipal = p; }
    CFramePrincipal* GetFramePrincipal() const { return m_pFramePrincipal; }

    // Empty path: a new document named docName + number, in a new window.
    // Otherwise the file is read into a new document; on failure nothing
    // stays open and nullptr is returned.
    CDocument* OpenDocumentFile(const QString& strChemin, bool bVisible = true);
    // A new frame and view of this kind on pDoc (not shown, no initial update).
    CFrameEnfant* CreateNewFrame(CDocument* pDoc, CFrameEnfant* pAutre = nullptr);
    // Initial update of the frame's view, then shows and activates the frame.
    void InitialUpdateFrame(CFrameEnfant* pFrame, CDocument* pDoc, bool bVisible = true);

    const QList<CDocument*>& GetDocuments() const { return m_tabDocuments; }
    void AddDocument(CDocument* pDoc);
    void RemoveDocument(CDocument* pDoc);
    // The open document of that file, if any (same canonical path).
    CDocument* DocumentOuvert(const QString& strChemin) const;

  private:
    int m_nIdRessource;
    QStringList m_tabChaines;
    FnDocument m_fnDocument;
    FnFrame m_fnFrame;
    FnVue m_fnVue;
    CFramePrincipal* m_pFramePrincipal = nullptr;
    QList<CDocument*> m_tabDocuments;
    int m_nSansTitre = 0;
};
