#pragma once
// The walker's own figures for the climb-and-descent timetable, learnt from
// recordings of past treks: each recording is imported as a GPX track is
// (same places, same days), and the four figures are searched that make the
// timetable of those places reproduce the recorded days best, the error being
// the mean over the days of |planned - recorded| / recorded. A day lasts from
// the departure at its first place to the arrival at its last; only
// self-propelled legs count, and days of less than an hour of walking are left
// out. The figures stay within the bounds both timetable dialogs accept and
// are searched on the grid they are shown with (0.1 km/h, 1 m/h, 1 min/h);
// among equal errors the figures nearest the defaults win.
#include "model/Lieu.h"
#include "schedule/HoraireTheorique.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int64_t CALIBRATION_JOUR_MIN = 3600; // s of walking for a day to count

struct SJourCalibration {
    int m_nFichier = 0;        // index of the recording
    int m_nJour = 0;           // 1, 2, ... within the recording
    int64_t m_nEnregistre = 0; // s
    int64_t m_nPrevu = 0;      // s, with the figures found
};

class CCalibration
{
  public:
    // The days of one recording's places; the days left out are appended to
    // tabEcartes (their number within the recording).
    void AjouteRaid(const std::vector<CLieu>& tabLieux, int nFichier, std::vector<int>& tabEcartes);
    int GetNbJours() const { return static_cast<int>(m_tabJours.size()); }

    // Mean relative day error with these figures (0.25 is 25 %).
    double Erreur(const SVitesses& vitesses) const;
    // The planned duration of every day with these figures, in order.
    std::vector<int64_t> Prevus(const SVitesses& vitesses) const;
    // The best figures; the defaults when there is no day.
    SVitesses Ajuste() const;
    // Every day with its recorded and planned duration.
    std::vector<SJourCalibration> Jours(const SVitesses& vitesses) const;

  private:
    struct STroncon {
        int32_t m_nAltitudeDepart;
        int32_t m_nAltitudeArrivee;
        float m_fDistance;
        bool m_bPause; // its arrival is not the day's last place
    };
    struct SJour {
        int m_nFichier, m_nJour;
        int64_t m_nEnregistre;
        size_t m_nPremier, m_nFin; // its self-propelled legs, [m_nPremier, m_nFin)
    };
    std::vector<STroncon> m_tabTroncons;
    std::vector<SJour> m_tabJours;
};

struct SResultatCalibration {
    bool m_bSucces = false;
    std::string m_strMessage;              // UTF-8: why nothing could be learnt
    std::vector<std::string> m_tabEcartes; // UTF-8: one line per day left out
    SVitesses m_vitesses;
    double m_fErreur = 0; // mean relative day error
    std::vector<SJourCalibration> m_tabJours;
};

// Reads and imports every recording (the import's default tolerance and
// pause, this means of travel, Windows-1252) and fits the figures. strNoms
// name the files in the messages. The first refused file stops everything.
SResultatCalibration Calibre(const std::vector<std::string>& tabChemins,
                             const std::vector<std::string>& tabNoms, const std::string& strDeplacement);
