#pragma once
// "Répartir en étapes...": the timetable figures (the timetable dialogs'
// defaults, calibrated ones included), a number of days or a maximum day, the
// lodgings where one may sleep, and a preview of the days. "Appliquer" closes
// the dialog with a plan; the caller applies it to the raid.
#include "platform/Dialogue.h"
#include "schedule/ParametresHoraire.h"
#include "schedule/RepartitionEtapes.h"

#include <cstdint>
#include <string>

class CSentolyDoc;
class QTableWidget;

class CRepartitionEtapesDlg : public CDialogue
{
    Q_OBJECT
  public:
    // The figures' controls as in dialog 119.
    enum {
        IDC_VITESSE_MONTEE = 151,
        IDC_VITESSE_LINEAIRE = 152,
        IDC_VITESSE_DESCENTE = 153,
        IDC_PAUSE = 154,
        IDC_DEPART = 155,
        IDC_PAR_JOURS = 1101, // radio group: 0 a number of days, 1 a maximum day
        IDC_PAR_MAXIMUM = 1102,
        IDC_JOURS = 1103,
        IDC_MAXIMUM = 1104,
        IDC_TOUS_LIEUX = 1110, // radio group: 0 every place, 1 the lodgings ticked
        IDC_COUCHAGES = 1111,
        IDC_COUCHAGE_PREMIER = 1112, // one box per ETAPES_COUCHAGES
        IDC_APERCU = 1120,
        IDC_TABLE = 1130,
        IDC_MESSAGE = 1131,
    };

    CRepartitionEtapesDlg(const CSentolyDoc& doc, QWidget* pParent = nullptr);

    int32_t m_nPause = PAUSE_DEFAUT;
    float m_fVitesseDescente = VITESSE_DESCENTE_DEFAUT;
    float m_fVitesseLineaire = VITESSE_LINEAIRE_DEFAUT;
    float m_fVitesseMontee = VITESSE_MONTEE_DEFAUT;
    std::string m_strDepart = DEPART_DEFAUT; // Windows-1252
    int m_nMode = 0;
    int m_nJours = 2;
    std::string m_strMaximum = "8:00";
    int m_nLieux = 1;
    bool m_tabCoches[std::size(ETAPES_COUCHAGES)] = {false, true, true, true};

    // After "Appliquer": the plan of the values shown.
    const SPlanEtapes& Plan() const { return m_plan; }
    SVitesses Vitesses() const
    {
        return {m_fVitesseLineaire, m_fVitesseMontee, m_fVitesseDescente, m_nPause};
    }

    // Reads the values and shows the days of their plan, or why there is none.
    // False when a value was refused or there is no plan.
    bool Apercu();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

  private:
    // The plan of the values read; its message shown when there is none.
    bool Planifie();

    const CSentolyDoc& m_doc;
    SPlanEtapes m_plan;
    QTableWidget* m_pTable = nullptr;
};
