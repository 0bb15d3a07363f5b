#pragma once
// The data window's view: for now the raid's places as plain read-only text.
#include "VueProvisoire.h"

class CSentolyViewGrid : public CVueProvisoire
{
    Q_OBJECT
  public:
    explicit CSentolyViewGrid(QWidget* pParent = nullptr);

  protected:
    QString ConstruitTexte(CSentolyDoc& doc) const override;
};
