#pragma once
// A view printed and previewed as text: it fills a CImpressionTexte, which
// the print loop's hooks then drive. The job lives while a print or a
// preview runs.
#include "platform/ImprTravail.h"
#include "printing/ImpressionTexte.h"

#include <memory>

class QWidget;

class CVueImpressionTexte : public CImprimable
{
  public:
    ~CVueImpressionTexte() override;

    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info) override;
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override;
    void OnEndPrinting(CInfoImpression& info) override;
    // Header and lines of the printout.
    virtual void RemplitImpression(CImpressionTexte& impression) const = 0;

    // The print job of a running print or preview, nullptr otherwise.
    const CImpressionTexte* GetImpression() const { return m_pImpression.get(); }

  protected:
    // The print command (print dialog first) and the preview command.
    void ImprimeTexte(QWidget* pParent);
    void ApercuTexte(QWidget* pParent);

    std::unique_ptr<CImpressionTexte> m_pImpression;
};
