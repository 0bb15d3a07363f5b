#pragma once
// Dialog 120: departure time, linear speed and pause of the timetable at one
// horizontal speed. The defaults (the walker's own figures once calibrated,
// see VitessesHoraire.h) are set at every construction.
#include "platform/Dialogue.h"
#include "schedule/ParametresHoraire.h"

#include <cstdint>
#include <string>

class CHoraireLineaireDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 120 };
    enum { IDC_VITESSE_LINEAIRE = 152, IDC_PAUSE = 154, IDC_DEPART = 155 };

    explicit CHoraireLineaireDlg(QWidget* pParent = nullptr);

    int32_t m_nPause = PAUSE_DEFAUT;                    // min per hour of walking
    float m_fVitesseLineaire = VITESSE_LINEAIRE_DEFAUT; // km/h
    std::string m_strDepart = DEPART_DEFAUT;            // "H:MM", Windows-1252

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
