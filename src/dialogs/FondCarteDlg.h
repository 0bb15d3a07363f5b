#pragma once
// "Fond de carte": the URL template of the map tiles ({z}, {x} and {y} stand
// for the zoom and the tile's column and row; empty: no tiles, a plain
// background) and the attribution text shown with them. "Par défaut" puts
// back the default service.
#include "platform/Dialogue.h"

#include <QString>

class CFondCarteDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDC_MODELE = 1001, IDC_ATTRIBUTION = 1002, IDC_DEFAUT = 1003 };

    // strModeleDefaut, strAttributionDefaut: what "Par défaut" puts back.
    CFondCarteDlg(const QString& strModeleDefaut, const QString& strAttributionDefaut,
                  QWidget* pParent = nullptr);

    QString m_strModele;
    QString m_strAttribution;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
