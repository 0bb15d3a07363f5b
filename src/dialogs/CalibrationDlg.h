#pragma once
// "Calibrer d'après mes traces...": the walker chooses recordings of past
// treks and sees the four timetable figures learnt from them, with every day
// used (recorded, planned, error) and the mean error. "Utiliser ces vitesses"
// keeps the figures as the timetable dialogs' defaults and closes the dialog.
#include "platform/Dialogue.h"
#include "schedule/Calibration.h"

#include <QStringList>

class QTableWidget;

class CCalibrationDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum {
        IDC_CHOISIR = 1001,
        IDC_DEPLACEMENT = 1002,
        IDC_TRACES = 1003,
        IDC_LINEAIRE = 1010,
        IDC_MONTEE = 1011,
        IDC_DESCENTE = 1012,
        IDC_PAUSE = 1013,
        IDC_ERREUR = 1014,
        IDC_JOURS = 1020,
        IDC_ECARTES = 1021,
        IDC_UTILISER = 1030,
    };

    explicit CCalibrationDlg(QWidget* pParent = nullptr);

    // Learns from these recordings with the means of travel shown; a refused
    // file shows the error box and clears the figures. True on success.
    bool Calibre(const QStringList& tabChemins);
    const SResultatCalibration& Resultat() const { return m_resultat; }

  private:
    void Choisit();
    void Utilise();
    void Affiche();

    SResultatCalibration m_resultat;
    QTableWidget* m_pJours = nullptr;
};
