#pragma once
// Dialog 119: departure time, climbing, descending and linear speeds and pause
// of the climb and descent timetable. The defaults (the walker's own figures
// once calibrated, see VitessesHoraire.h) are set at every
// construction.
#include "platform/Dialogue.h"
#include "schedule/ParametresHoraire.h"

#include <cstdint>
#include <string>

class CDataExchange;

// The five values of the climb-and-descent timetable exchanged and checked in
// the dialog's order (controls 154, 153, 152, 151, 155).
void EchangeHoraireVitesses(CDataExchange* pDX, int32_t& nPause, float& fDescente, float& fLineaire,
                            float& fMontee, std::string& strDepart);

class CHoraireVitessesDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 119 };
    enum {
        IDC_VITESSE_MONTEE = 151,
        IDC_VITESSE_LINEAIRE = 152,
        IDC_VITESSE_DESCENTE = 153,
        IDC_PAUSE = 154,
        IDC_DEPART = 155
    };

    explicit CHoraireVitessesDlg(QWidget* pParent = nullptr);

    int32_t m_nPause = PAUSE_DEFAUT;                    // min per hour of walking
    float m_fVitesseDescente = VITESSE_DESCENTE_DEFAUT; // m/h
    float m_fVitesseLineaire = VITESSE_LINEAIRE_DEFAUT; // km/h
    float m_fVitesseMontee = VITESSE_MONTEE_DEFAUT;     // m/h
    std::string m_strDepart = DEPART_DEFAUT;            // "H:MM", Windows-1252

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
