#pragma once
// Title and width of one column (dialog 114), opened by "Modifier" of the
// format dialog. Width 1 ... 50 characters, title at most 50 characters.
#include "platform/Dialogue.h"
#include <string>

class CChampDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 114 };
    enum { IDC_LARGEUR = 132, IDC_TITRE = 133 };

    explicit CChampDlg(QWidget* pParent = nullptr);

    int m_nLargeur = 0;
    std::string m_strTitre;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
