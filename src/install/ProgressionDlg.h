#pragma once
// Dialog 132 "Installation Sentoly", modeless: the step's text (static 1008)
// and a progress bar 1012 from 0 to 100. Every change is painted at once.
#include "platform/Dialogue.h"

inline constexpr int IDD_PROGRESSION = 132;
inline constexpr int IDC_PROGRESSION_TEXTE = 1008;
inline constexpr int IDC_PROGRESSION = 1012;

class QLabel;
class QProgressBar;

class CProgressionDlg : public CDialogue
{
    Q_OBJECT
  public:
    explicit CProgressionDlg(QWidget* pParent = nullptr);

    void SetTexte(const QString& strTexte);
    void SetPosition(int nPosition);
    QString Texte() const;
    int Position() const;

  private:
    QLabel* m_pTexte;
    QProgressBar* m_pBarre;
};
