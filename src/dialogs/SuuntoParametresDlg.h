#pragma once
// Dialog 134, "SUUNTO : Caractéristiques saisie": the start date and time,
// the interval between two recorded altitudes and the start altitude of an
// altimeter-watch recording typed in (see SuuntoAltitudeDlg.h). The start is
// shown and read in the user's locale form of date and time.
#include "platform/Dialogue.h"

#include <QDateTime>

class CSuuntoParametresDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 134 };
    enum { IDC_INTERVALLE = 174, IDC_DEBUT = 175, IDC_ALTITUDE = 178 };

    explicit CSuuntoParametresDlg(QWidget* pParent = nullptr);

    // Seconds of each entry of the interval list, "20 sec" ... "1 heure";
    // 0 for an index out of the list.
    static int SecondesIntervalle(int nIndex);

    int m_nIntervalle = 1;  // index in the list: "1 minute"
    int m_nAltitude = 1500; // m
    // 1 January 1970 00:00:00 UTC, in local time.
    QDateTime m_dtDebut = QDateTime::fromSecsSinceEpoch(0);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
