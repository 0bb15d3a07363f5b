#pragma once
// One place of a raid. Texts are Windows-1252 bytes. Leg i of a raid starts at
// place i and carries its distance, means of travel and leader.
#include "base/TexteCompact.h"
#include "model/Temps.h"

#include <cstdint>
#include <limits>
#include <string>

class CLieu
{
  public:
    CLieu();

    // Copies every member, the position included.
    void Copie(const CLieu& source);

    std::string GetAltitudeTexte() const; // "%-4d"
    std::string GetDistanceTexte() const; // "%-4.1f"
    // True when the leg starting here is self-propelled: the means of travel is
    // exactly "Ski", "Marche" or "Velo".
    bool EstHorsTransport() const;

    void SetArriveeTexte(const std::string& strTexte);
    // A departure that parses as 0 becomes the arrival.
    void SetDepartTexte(const std::string& strTexte);
    // Departure minus arrival, plus one day at a stage place (the night).
    CTimeSpan GetPause() const;

    // Position on the WGS84 ellipsoid, decimal degrees; NaN in both when the
    // place has none (0/0 is a real position in the Gulf of Guinea).
    bool APosition() const { return m_dLatitude == m_dLatitude && m_dLongitude == m_dLongitude; }
    void SetPosition(double dLatitude, double dLongitude);
    void EffacePosition();

    CTexteCompact m_strNom;          // "lieu ?"
    int32_t m_nProfondeur;           // 0 main place, 1 secondary point
    int32_t m_bEtape;                // non-zero: the day ends here
    CTexteCompact m_strRestauration; // "Sac"
    CTexteCompact m_strCouchage;     // "Tente"
    CTexteCompact m_strDeplacement;  // "Ski": means of travel to the next place
    int32_t m_nAltitude;             // m
    float m_fDistance;               // km to the next place, 1.0
    CTimeSpan m_tsArrivee;           // time of day
    CTimeSpan m_tsDepart;            // time of day
    CTexteCompact m_strLeader;       // "leader ?"
    CTexteCompact m_strCommentaire;  // ""
    double m_dLatitude;              // NaN: no position
    double m_dLongitude;             // NaN: no position
};
