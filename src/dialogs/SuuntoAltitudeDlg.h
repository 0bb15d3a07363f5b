#pragma once
// Dialog 136, "SUUNTO : saisie des altitudes": one recorded altitude, under
// the record's title and time stamp. "Suivante" (OK) takes the altitude and
// asks for the next one; "Terminer" (Cancel) ends the entry.
#include "platform/Dialogue.h"

#include <QString>

class CSuuntoAltitudeDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 136 };
    enum { IDC_HORODATE = 176, IDC_TITRE = 177, IDC_ALTITUDE = 178 };

    explicit CSuuntoAltitudeDlg(QWidget* pParent = nullptr);

    int m_nAltitude = 0;   // m
    QString m_strHorodate; // "14/07/02 08:05:00"
    QString m_strTitre;    // "Enregistrement n° 1"

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
