#pragma once
// The time zone a recording is read in or a timetable is written in: the
// machine's (TZ, daylight saving included) or a fixed offset from UTC.
#include <cstdint>
#include <string>

class CFuseauHoraire
{
  public:
    // The machine's zone.
    CFuseauHoraire() = default;
    // A fixed offset, seconds east of UTC.
    static CFuseauHoraire Decalage(int32_t nSecondes);
    // "+HH:MM" or "-HH:MM" (-14:00 ... +14:00, minutes 00 ... 59); false
    // for anything else.
    static bool LitDecalage(const std::string& str, CFuseauHoraire& fuseau);

    bool EstFixe() const { return m_bFixe; }
    int32_t GetDecalage() const { return m_nDecalage; }
    // "+02:00", "-05:30" of a fixed offset; the offset of the machine's zone
    // at t otherwise.
    std::string TexteDecalage(int64_t t) const;

    // Local date of t (seconds since 1970 UTC) and seconds since local
    // midnight.
    void Local(int64_t t, int& nAnnee, int& nMois, int& nJour, int32_t& nSecondes) const;
    // The instant of local date nAnnee-nMois-nJour plus nSecondes after its
    // midnight (any count: a day or more carries over into the next dates).
    int64_t VersUtc(int nAnnee, int nMois, int nJour, int64_t nSecondes) const;

    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    static int64_t JoursDepuis1970(int nAnnee, int nMois, int nJour);
    static void DateDuJour(int64_t nJours, int& nAnnee, int& nMois, int& nJour);

  private:
    bool m_bFixe = false;
    int32_t m_nDecalage = 0;
};
