#pragma once
// The raid document on the Qt side: owns the model's CSentolyDoc, which keeps
// the modified flag (read here, never copied), and forwards the model's
// notifications to the views. Views reach the raid through GetDoc().
//
// Document commands handled here: the four open-view commands (32772 data,
// 32773 altigraph, 32886 raid graphic, 32774 statistics), freezing (32781)
// and the numbered place (32782), plus the framework's Close/Save/Save As.
// Other modules add their document commands from a function listed in
// AjouteCommandesDocument (CommandesDocument.cpp), called by the constructor.
#include "model/SentolyDoc.h"
#include "platform/Document.h"

class CModeleDocument;
class CVue;

class CSentolyDocument : public CDocument, public IObservateurDoc
{
    Q_OBJECT
  public:
    // The four kinds of window onto a raid.
    enum EGenre { GENRE_DONNEES, GENRE_ALTIGRAPH, GENRE_RAID, GENRE_STATS, NB_GENRES };

    CSentolyDocument();
    ~CSentolyDocument() override;

    CSentolyDoc& GetDoc() { return m_doc; }
    const CSentolyDoc& GetDoc() const { return m_doc; }

    bool IsModified() const override { return m_doc.IsModified(); }
    void SetModifiedFlag(bool bModifie = true) override { m_doc.SetModifiedFlag(bModifie); }
    // Reads the file into the (new, empty) raid; reports a failure with the
    // framework's message ("Unexpected file format.", "Failed to open document.").
    bool OnOpenDocument(const QString& strChemin) override;
    // Writes the file atomically; "Failed to save document." on failure.
    bool OnSaveDocument(const QString& strChemin) override;

    // The model notified: every view redraws.
    void OnUpdate(CDocumentBase* pDoc) override;

    // The document's link of that kind (m_pVueDonnees ...), never owning.
    void*& Lien(EGenre nGenre);
    CVue* GetVue(EGenre nGenre) { return static_cast<CVue*>(Lien(nGenre)); }

    // Template of each kind, registered by the application at start-up.
    static void SetModele(EGenre nGenre, CModeleDocument* pModele);
    static CModeleDocument* GetModele(EGenre nGenre);

    // Open-view command: raises the kind's window when the link is set,
    // otherwise opens one on this raid.
    void AfficheVue(EGenre nGenre);

    // Command id of the open-view command of a kind.
    static int IdCommandeVue(EGenre nGenre);

  private:
    CSentolyDoc m_doc;
};
