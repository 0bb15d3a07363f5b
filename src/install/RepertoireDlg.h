#pragma once
// Dialog 130 "Installation": asks for the installation directory (edit 1006).
#include "platform/Dialogue.h"

inline constexpr int IDD_REPERTOIRE = 130;
inline constexpr int IDC_REPERTOIRE = 1006;

class CRepertoireDlg : public CDialogue
{
    Q_OBJECT
  public:
    explicit CRepertoireDlg(QWidget* pParent = nullptr);

    QString m_strRepertoire;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
