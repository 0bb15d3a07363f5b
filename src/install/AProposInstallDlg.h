#pragma once
// Dialog 100 "A propos de Install": icon 128, the version text, OK.
#include "platform/Dialogue.h"

inline constexpr int IDD_APROPOS_INSTALL = 100;

class CAProposInstallDlg : public CDialogue
{
    Q_OBJECT
  public:
    explicit CAProposInstallDlg(QWidget* pParent = nullptr);
};
