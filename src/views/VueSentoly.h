#pragma once
// Base of the views of a raid: the registration protocol every kind follows.
// - On its first update or paint the view writes itself into its document's
//   link of its kind (the statistics view on every update).
// - When its window is destroyed it clears that link.
// - When it becomes the active view it asks the main frame for its toolbar.
// Printing: a view that also implements CImprimable gets Print (57607) and
// Print Preview (57609) routed to the print-job driver.
#include "document/RaidOuvert.h"
#include "platform/Vue.h"

class CVueSentoly : public CVue
{
    Q_OBJECT
  public:
    // nIdBarre: toolbar shown while the view is active (3, 4, 121, 5).
    CVueSentoly(CRaidOuvert::EGenre nGenre, int nIdBarre, QWidget* pParent = nullptr);
    ~CVueSentoly() override;

    CRaidOuvert* GetSentolyDocument() const;
    // The raid (nullptr before the view joins its document).
    CSentolyDoc* GetDoc() const;
    CRaidOuvert::EGenre GetGenre() const { return m_nGenre; }

    void OnUpdate(CVue* pSender, long lHint) override;
    void OnActivateView(bool bActivate, CVue* pActivateView, CVue* pDeactiveView) override;
    void OnDestroy() override;

  protected:
    // Sets the document's link of this kind to this view.
    void EnregistreLien();
    // Print preview allowed (default: the raid has a place).
    virtual bool ApercuPossible() const;
    void paintEvent(QPaintEvent* pEvent) override;

  private:
    CRaidOuvert::EGenre m_nGenre;
    int m_nIdBarre;
};
