#pragma once
// What the two timetable dialogs ask for: the defaults set at every opening
// and the accepted ranges, shared by the dialogs and the command-line tool.
#include <cstdint>

inline constexpr int32_t PAUSE_DEFAUT = 5; // minutes per hour of walking
inline constexpr int32_t PAUSE_MIN = 0;
inline constexpr int32_t PAUSE_MAX = 59;

inline constexpr float VITESSE_LINEAIRE_DEFAUT = 3.5f; // km/h
inline constexpr float VITESSE_LINEAIRE_MIN = 0.1f;
inline constexpr float VITESSE_LINEAIRE_MAX_LINEAIRE = 200.0f; // dialog 120
inline constexpr float VITESSE_LINEAIRE_MAX_VITESSES = 250.0f; // dialog 119

inline constexpr float VITESSE_MONTEE_DEFAUT = 500.0f;   // m/h
inline constexpr float VITESSE_DESCENTE_DEFAUT = 900.0f; // m/h
inline constexpr float VITESSE_VERTICALE_MIN = 1.0f;
inline constexpr float VITESSE_VERTICALE_MAX = 50000.0f;

inline constexpr const char* DEPART_DEFAUT = "08:00";
inline constexpr int DEPART_MAX_CARACTERES = 5;
