#pragma once
// "Importation GPX": the altitude tolerance of the profile, the shortest
// pause kept, the means of travel of a recorded track made into a raid and
// the time zone its times are read in (the machine's, or a fixed offset).
#include "files/GpxImport.h"
#include "platform/Dialogue.h"

#include <cstdint>
#include <string>

class CImportGpxDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDC_TOLERANCE = 180, IDC_PAUSE = 181, IDC_DEPLACEMENT = 182, IDC_FUSEAU = 183 };

    explicit CImportGpxDlg(QWidget* pParent = nullptr);

    int32_t m_nTolerance = GPX_TOLERANCE_DEFAUT; // m
    int32_t m_nPause = GPX_PAUSE_DEFAUT;         // minutes
    std::string m_strDeplacement = "Marche";     // one of GPX_DEPLACEMENTS
    int m_nFuseau = 0; // 0 the machine's zone, k > 0 the offset Decalage(k - 1)

    // The offsets of the list after the machine's zone, in seconds east of UTC.
    static int NbDecalages();
    static int32_t Decalage(int nIndex);

    SParametresGpx Parametres() const;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
