#pragma once
// Splitting a raid into days: the nights are chosen among the allowed places
// so that the longest day of the climb-and-descent timetable is as short as
// possible, for a given number of days or for the fewest days under a
// maximum. Among optimal splits the one whose day lengths, sorted from the
// longest, are smallest in order wins, then the one with the earliest nights.
// Place 0 is never a night; the last place always ends the last day.
#include "schedule/DureesJour.h"
#include "schedule/HoraireTheorique.h"

#include <cstdint>
#include <string>
#include <vector>

class CSentolyDoc;

struct SDemandeEtapes {
    SVitesses m_vitesses;
    bool m_bParJours = true;  // m_nJours days; otherwise the fewest days of at most m_nDureeMax
    int m_nJours = 1;         // >= 1
    int64_t m_nDureeMax = 0;  // seconds
    bool m_bTousLieux = true; // every place may be a night; otherwise those whose lodging is listed
    std::vector<std::string> m_tabCouchages; // Windows-1252, compared exactly
};

struct SJourEtapes {
    int m_nPremier = 0;   // place the day starts from
    int m_nDernier = 0;   // place it ends at
    int64_t m_nDuree = 0; // seconds from the start time to the arrival
};

enum class EEchecEtapes {
    Aucun,
    TropPeuDeLieux,  // fewer than two places
    TropPeuDeNuits,  // more days than allowed nights + 1
    TronconTropLong, // between two consecutive allowed places a day is longer than the maximum
};

// The lodging texts offered as nights, Windows-1252.
inline constexpr const char* ETAPES_COUCHAGES[] = {"Tente", "Refuge", "Ref Gard\xE9", "Hotel"};

struct SPlanEtapes {
    EEchecEtapes m_eEchec = EEchecEtapes::Aucun;
    std::string m_strMessage;    // UTF-8, why there is no plan
    std::vector<int> m_tabNuits; // ascending place indices
    std::vector<SJourEtapes> m_tabJours;
    int m_nDebutTrop = 0, m_nFinTrop = 0; // TronconTropLong: the places around the stretch
    int64_t m_nDureeTrop = 0;

    bool Reussi() const { return m_eEchec == EEchecEtapes::Aucun; }
};

// The optimal split on precomputed day lengths; tabPermises are the places
// that may be nights (ascending, each in 1 ... count - 2). No message.
SPlanEtapes PlanifieEtapes(const CDureesJour& durees, const std::vector<int>& tabPermises, bool bParJours,
                           int nJours, int64_t nDureeMax);

// The split of the raid's places, with the message of a failure.
SPlanEtapes PlanifieEtapes(const CSentolyDoc& doc, const SDemandeEtapes& demande);

// The document operation that applies a plan: the nights become the only
// stages between the first and the last place (depth 0), the timetable is
// computed with the figures, the raid is marked modified and its views
// notified.
void AppliqueEtapes(CSentolyDoc& doc, const std::vector<int>& tabNuits, const std::string& strDepart,
                    const SVitesses& vitesses);

// A day of an applied plan as the statistics count it.
struct SBilanJour {
    int m_nPremier = 0, m_nDernier = 0;
    int64_t m_nDuree = 0;  // seconds
    float m_fDistance = 0; // km, self-propelled legs
    int32_t m_nMontee = 0; // m
};

// The days of a plan, read on a copy of the raid with the plan applied.
std::vector<SBilanJour> BilanJours(const CSentolyDoc& doc, const SPlanEtapes& plan,
                                   const std::string& strDepart, const SVitesses& vitesses);

// A maximum day "H:MM" (hours of one to four digits, minutes of two), more
// than 0:00; false for anything else.
bool LitDureeMax(const std::string& strTexte, int64_t& nSecondes);
// UTF-8: why strTexte is no maximum day.
std::string MessageDureeMax(const std::string& strTexte);
