#pragma once
// Dialog 100 "About SENTOLY": the program icon, the version text in static
// control 173, and OK.
#include "platform/Dialogue.h"

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_VERSION = 173;
inline constexpr int VERSION_MAJEURE = 1;
inline constexpr int VERSION_MINEURE = 8;

class CAboutDlg : public CDialogue
{
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
