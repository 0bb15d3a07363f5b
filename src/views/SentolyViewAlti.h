#pragma once
// The altigraph window's view (stand-in: the profile as text).
#include "VueProvisoire.h"

class CSentolyViewAlti : public CVueProvisoire
{
    Q_OBJECT
  public:
    explicit CSentolyViewAlti(QWidget* pParent = nullptr);

  protected:
    QString ConstruitTexte(CSentolyDoc& doc) const override;
};
