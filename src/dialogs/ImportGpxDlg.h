#pragma once
// "Importation GPX": the altitude tolerance of the profile, the shortest
// pause kept and the means of travel of a recorded track made into a raid.
#include "files/GpxImport.h"
#include "platform/Dialogue.h"

#include <cstdint>
#include <string>

class CImportGpxDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDC_TOLERANCE = 180, IDC_PAUSE = 181, IDC_DEPLACEMENT = 182 };

    explicit CImportGpxDlg(QWidget* pParent = nullptr);

    int32_t m_nTolerance = GPX_TOLERANCE_DEFAUT; // m
    int32_t m_nPause = GPX_PAUSE_DEFAUT;         // minutes
    std::string m_strDeplacement = "Marche";     // one of GPX_DEPLACEMENTS

    SParametresGpx Parametres() const { return {m_nTolerance, m_nPause, m_strDeplacement}; }

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
