#pragma once
// The raid graphic window's view (stand-in: the days and their places as text).
#include "VueProvisoire.h"

class CSentolyViewRaid : public CVueProvisoire
{
    Q_OBJECT
  public:
    explicit CSentolyViewRaid(QWidget* pParent = nullptr);

  protected:
    QString ConstruitTexte(CSentolyDoc& doc) const override;
};
