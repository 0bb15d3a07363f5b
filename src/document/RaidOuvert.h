#pragma once
// A raid opened in the application: the Qt side of the model's CSentolyDoc,
// which it owns (the modified flag stays in the model: read here, never
// copied). It forwards the model's notifications to the views, keeps typed,
// non-owning links to its windows and handles the raid's commands. Views
// reach the raid through GetDoc().
//
// Document commands handled here: the open-view commands (32772 data,
// 32773 altigraph, 32886 raid graphic, 32774 statistics, the map; the map's
// is greyed while no place has a position), freezing (32781), the numbered
// place (32782), undo and redo, plus the framework's Close/Save/Save As.
// Other modules add their document commands from a function listed in
// AjouteCommandesDocument (CommandesDocument.cpp), called by the constructor.
#include "document/Annulation.h"
#include "model/SentolyDoc.h"
#include "platform/Document.h"
#include "platform/Vue.h"

#include <QPointer>

class CModeleDocument;

class CRaidOuvert : public CDocument, public IObservateurDoc
{
    Q_OBJECT
  public:
    // The kinds of window onto a raid.
    enum EGenre { GENRE_DONNEES, GENRE_ALTIGRAPH, GENRE_RAID, GENRE_STATS, GENRE_CARTE, NB_GENRES };

    CRaidOuvert();
    ~CRaidOuvert() override;

    CSentolyDoc& GetDoc() { return m_doc; }
    const CSentolyDoc& GetDoc() const { return m_doc; }

    bool IsModified() const override { return m_doc.IsModified(); }
    void SetModifiedFlag(bool bModifie = true) override { m_doc.SetModifiedFlag(bModifie); }

    // ---- Undo ----
    // Every change to the raid goes through one of these so that it can be
    // undone. Modifie captures places [nDebut, nFin) and the header, runs
    // fnChange (which may also add or remove places inside the range), then
    // records the step under strNom ("la saisie de ALTI") and, when something
    // changed and bMarque, marks the raid modified. True when a step was
    // recorded.
    bool Modifie(const QString& strNom, int nDebut, int nFin, const std::function<void()>& fnChange,
                 bool bMarque = true);
    // Records a change already made, from the state taken before it.
    bool Enregistre(const QString& strNom, const CCaptureRaid& avant, bool bMarque = true);
    // Records the change of one place made by an editor (CCaptureRaid::ApresCoup).
    void EnregistreLieu(const QString& strNom, int nLieu, const CLieu* pAvant)
    {
        Enregistre(strNom, CCaptureRaid::ApresCoup(m_doc, nLieu, pAvant));
    }
    // Replaces places [nDebut, nFin) with tabNouveaux as one step; marks the
    // raid modified and notifies the views.
    bool RemplaceLieux(const QString& strNom, int nDebut, int nFin, const std::vector<CLieu>& tabNouveaux);
    CPileAnnulation& GetAnnulation() { return m_annulation; }
    // Grows at each notification of the raid and each undo or redo: the
    // recovery file is written again only when it moved.
    uint64_t Revision() const { return m_nRevision; }

    // Reads the file into the (new, empty) raid; reports a failure with the
    // framework's message ("Unexpected file format.", "Failed to open document.").
    bool OnOpenDocument(const QString& strChemin) override;
    // Writes the file atomically; "Failed to save document." on failure.
    bool OnSaveDocument(const QString& strChemin) override;

    // The model notified: every view redraws.
    void OnUpdate(CDocumentBase* pDoc) override;

    // The open window of that kind, if any: a non-owning link that clears
    // itself when the view goes. A view sets it when it shows this raid and
    // clears it when it closes (ClearVue leaves another view's link alone).
    CVue* GetVue(EGenre nGenre) const { return m_tabVues[nGenre]; }
    void SetVue(EGenre nGenre, CVue* pVue) { m_tabVues[nGenre] = pVue; }
    void ClearVue(EGenre nGenre, const CVue* pVue);

    // Template of each kind, registered by the application at start-up.
    static void SetModele(EGenre nGenre, CModeleDocument* pModele);
    static CModeleDocument* GetModele(EGenre nGenre);

    // Open-view command: raises the kind's window when the link is set,
    // otherwise opens one on this raid.
    void AfficheVue(EGenre nGenre);

    // Whether some place has a position (the map has something to show).
    bool APositions() const;

    // Command id of the open-view command of a kind.
    static int IdCommandeVue(EGenre nGenre);

  private:
    CSentolyDoc m_doc;
    CPileAnnulation m_annulation{m_doc};
    uint64_t m_nRevision = 0;
    QPointer<CVue> m_tabVues[NB_GENRES];
};
