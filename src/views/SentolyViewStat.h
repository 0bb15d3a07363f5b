#pragma once
// The statistics window's view (stand-in: a few totals as text).
#include "VueProvisoire.h"

class CSentolyViewStat : public CVueProvisoire
{
    Q_OBJECT
  public:
    explicit CSentolyViewStat(QWidget* pParent = nullptr);

  protected:
    QString ConstruitTexte(CSentolyDoc& doc) const override;
    bool ApercuPossible() const override { return true; }
};
