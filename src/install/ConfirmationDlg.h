#pragma once
// Dialog 131 "Installation": shows what is about to be installed (static
// 1008) and ends with OK on "Installer" (m_bInstall set) and on "Précédent"
// (m_bInstall cleared), with Cancel on "Annuler".
#include "platform/Dialogue.h"

inline constexpr int IDD_CONFIRMATION = 131;
inline constexpr int IDC_TEXTE = 1008;
inline constexpr int IDC_PRECEDENT = 1010;

class CConfirmationDlg : public CDialogue
{
    Q_OBJECT
  public:
    explicit CConfirmationDlg(QWidget* pParent = nullptr);

    QString m_strTexte;
    bool m_bInstall = false;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
