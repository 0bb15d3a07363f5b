#pragma once
// Shared by the two timetable dialogs.
#include "platform/EchangeDonnees.h"

// DDV_MinMaxFloat that also refuses not-a-number (which compares with
// neither bound), with the same message.
void DDV_VitesseHoraire(CDataExchange* pDX, float fValeur, float fMin, float fMax);
