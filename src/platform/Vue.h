#pragma once
// A view: a widget showing one document inside a child frame. It is the
// first command target of the route while its frame is active.
#include "CibleCommande.h"

#include <QWidget>

class CDocument;
class CFrameEnfant;

class CVue : public QWidget, public CCibleCommande
{
    Q_OBJECT
  public:
    explicit CVue(QWidget* pParent = nullptr);
    ~CVue() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameEnfant* GetParentFrame() const { return m_pFrame; }

    // Called by InitialUpdateFrame; default OnUpdate(nullptr, 0).
    virtual void OnInitialUpdate();
    // The document changed; default repaints.
    virtual void OnUpdate(CVue* pSender, long lHint);
    // bActivate with pActivateView == this: this view became the active one.
    virtual void OnActivateView(bool bActivate, CVue* pActivateView, CVue* pDeactiveView);
    // The window is being destroyed (once, before the view leaves its
    // document): views clear their document links here.
    virtual void OnDestroy() {}

    // Runs OnDestroy once and leaves the document. The framework calls it
    // when the frame is destroyed; a view class that overrides OnDestroy also
    // calls it from its own destructor (the base destructor cannot reach the
    // override).
    void Detache();

  private:
    friend class CDocument;
    friend class CFrameEnfant;
    CDocument* m_pDocument = nullptr;
    CFrameEnfant* m_pFrame = nullptr;
    bool m_bDetruite = false;
};
