#pragma once
// Theoretical timetables computed from speeds: every place gets an arrival and
// a departure; each day starts again at the departure time. The document is
// notified, never marked modified.
#include "model/SentolyDoc.h"
#include "model/Temps.h"
#include "schedule/ParametresHoraire.h"

#include <cstdint>
#include <string>

// Every schedule command (timetables, reset, inversion, extrapolation) needs
// at least two places.
bool PeutCalculerHoraire(const CSentolyDoc& doc);

// Pause after a leg of tsTroncon at nPauseParHeure minutes per hour of
// walking: whole minutes of walking times a double just below 1/60 times the
// rate, truncated, so an exact product can lose a minute (62 min at 30 -> 30).
CTimeSpan PauseApres(CTimeSpan tsTroncon, int32_t nPauseParHeure);

// Every leg at one horizontal speed (km/h).
void CalculeHoraireLineaire(CSentolyDoc& doc, const std::string& strDepart, float fVitesseLineaire,
                            int32_t nPauseParHeure);

// The figures of the climb-and-descent timetable.
struct SVitesses {
    float m_fLineaire = VITESSE_LINEAIRE_DEFAUT; // km/h
    float m_fMontee = VITESSE_MONTEE_DEFAUT;     // m/h
    float m_fDescente = VITESSE_DESCENTE_DEFAUT; // m/h
    int32_t m_nPause = PAUSE_DEFAUT;             // minutes per hour of walking
};

// Time of the leg from a place (altitude, distance to the next) to the next
// place (altitude) in the climb-and-descent timetable: the longer of the
// vertical and the horizontal time, whole minutes.
CTimeSpan TempsTronconVitesses(int32_t nAltitudeDepart, float fDistance, int32_t nAltitudeArrivee,
                               const SVitesses& vitesses);

// Every leg takes the longer of its vertical time (climbing or descending
// speed, m/h) and its horizontal time (km/h).
void CalculeHoraireVitesses(CSentolyDoc& doc, const std::string& strDepart, float fVitesseLineaire,
                            float fVitesseMontee, float fVitesseDescente, int32_t nPauseParHeure);
