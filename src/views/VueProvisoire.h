#pragma once
// A plain read-only text view of a raid, for the window kinds whose real view
// is not written yet. It follows the registration protocol of CVueSentoly and
// prints its text.
#include "VueSentoly.h"
#include "platform/ImprTravail.h"

class QPlainTextEdit;

class CVueProvisoire : public CVueSentoly, public CImprimable
{
    Q_OBJECT
  public:
    CVueProvisoire(CSentolyDocument::EGenre nGenre, int nIdBarre, QWidget* pParent = nullptr);

    void OnUpdate(CVue* pSender, long lHint) override;
    QString Texte() const;

    bool OnPreparePrinting(CInfoImpression& info) override;
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override;

  protected:
    // The text shown for the raid.
    virtual QString ConstruitTexte(CSentolyDoc& doc) const = 0;

  private:
    QPlainTextEdit* m_pTexte;
};
