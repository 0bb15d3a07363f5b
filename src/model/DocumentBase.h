#pragma once
// The document side of the document/view contract: the modified flag and the
// notification of every observer (view) of a document.
#include <vector>

class CDocumentBase;

class IObservateurDoc
{
  public:
    virtual ~IObservateurDoc() = default;
    // The document changed: redraw from its current data.
    virtual void OnUpdate(CDocumentBase* pDoc) = 0;
    // Called whenever the value of the modified flag changes.
    virtual void OnModifiedFlag(CDocumentBase* pDoc, bool bModifie)
    {
        (void)pDoc;
        (void)bModifie;
    }
};

class CDocumentBase
{
  public:
    CDocumentBase() = default;
    virtual ~CDocumentBase() = default;
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;

    bool IsModified() const { return m_bModifie; }
    void SetModifiedFlag(bool bModifie = true);

    // Calls OnUpdate of every observer. Observers may add or remove observers
    // from inside OnUpdate: one removed during the round is not called after its
    // removal, one added during the round is called from the next round on.
    void UpdateAllViews();

    // An observer is registered at most once; removing an unknown one does nothing.
    void AjouteObservateur(IObservateurDoc* pObservateur);
    void RetireObservateur(IObservateurDoc* pObservateur);

  protected:
    // Called at the start of every UpdateAllViews, before any observer.
    virtual void AvantMiseAJour() {}

  private:
    void Notifie(bool bFlag, bool bModifie);

    bool m_bModifie = false;
    std::vector<IObservateurDoc*> m_tabObservateurs;
};
