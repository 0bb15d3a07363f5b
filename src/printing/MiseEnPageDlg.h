#pragma once
// Page setup dialog 138 "Mise en page": left margin (percent of the page
// width, 0 to 20), character size (device units, 1 to 300) and bold, as the
// data grid view passes them to CImpressionTexte.
#include "platform/Dialogue.h"

class CMiseEnPageDlg : public CDialogue
{
  public:
    enum : int {
        IDD = 138,
        IDC_TAILLE_CARACTERE = 179,
        IDC_MARGE = 180,
        IDC_GRAS = 181,
    };

    explicit CMiseEnPageDlg(QWidget* pParent = nullptr);

    int m_nMarge = 10;
    int m_nTailleCaractere = 55;
    bool m_bGras = false;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
