#pragma once
// Time values of a raid: a signed 32-bit count of seconds (time of day or
// duration), an absolute time, and the conversions between text, quantities,
// speeds and durations.
#include <compare>
#include <cstdint>
#include <string>

// A signed 32-bit count of seconds. As a time of day it counts from midnight
// (every day of a raid restarts at 0); as a duration it may exceed a day or be
// negative. 0 also means "no time given". Arithmetic wraps like the 32-bit
// value it models.
class CTimeSpan
{
  public:
    constexpr CTimeSpan() = default;
    constexpr CTimeSpan(int32_t nSecondes) : m_nSecondes(nSecondes) {}
    CTimeSpan(int32_t nJours, int32_t nHeures, int32_t nMinutes, int32_t nSecondes);

    constexpr int32_t GetTotalSeconds() const { return m_nSecondes; }
    constexpr int32_t GetTotalMinutes() const { return m_nSecondes / 60; }
    constexpr int32_t GetTotalHours() const { return m_nSecondes / 3600; }
    // Components; every division truncates toward zero.
    constexpr int32_t GetDays() const { return m_nSecondes / 86400; }
    constexpr int32_t GetHours() const { return m_nSecondes / 3600 - (m_nSecondes / 86400) * 24; }
    constexpr int32_t GetMinutes() const { return m_nSecondes / 60 - (m_nSecondes / 3600) * 60; }
    constexpr int32_t GetSeconds() const { return m_nSecondes - (m_nSecondes / 60) * 60; }

    // Pattern language: %D days ("%ld"), %H hours in the day, %M minutes in the
    // hour, %S seconds in the minute (each "%02d"), %% a percent sign; every
    // other character is copied.
    std::string Format(const char* szFormat) const;

    constexpr CTimeSpan operator+(CTimeSpan ts) const;
    constexpr CTimeSpan operator-(CTimeSpan ts) const;
    constexpr CTimeSpan operator-() const;
    constexpr CTimeSpan& operator+=(CTimeSpan ts) { return *this = *this + ts; }
    constexpr CTimeSpan& operator-=(CTimeSpan ts) { return *this = *this - ts; }

    friend constexpr bool operator==(CTimeSpan a, CTimeSpan b) = default;
    friend constexpr auto operator<=>(CTimeSpan a, CTimeSpan b) = default;

  private:
    int32_t m_nSecondes = 0;
};

// Reduces a value to 32 bits, two's complement, as 32-bit arithmetic wraps.
constexpr int32_t EnrouleSur32Bits(int64_t n)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
}

constexpr CTimeSpan CTimeSpan::operator+(CTimeSpan ts) const
{
    return EnrouleSur32Bits(int64_t(m_nSecondes) + ts.m_nSecondes);
}
constexpr CTimeSpan CTimeSpan::operator-(CTimeSpan ts) const
{
    return EnrouleSur32Bits(int64_t(m_nSecondes) - ts.m_nSecondes);
}
constexpr CTimeSpan CTimeSpan::operator-() const
{
    return EnrouleSur32Bits(-int64_t(m_nSecondes));
}

// An absolute time: signed 32-bit seconds since 1970-01-01 00:00 UTC.
class CTime
{
  public:
    constexpr CTime() = default;
    constexpr explicit CTime(int32_t nTime) : m_nTime(nTime) {}
    // From local calendar fields (month 1-12, day 1-31); the C library decides
    // on daylight saving time.
    CTime(int nAnnee, int nMois, int nJour, int nHeure, int nMinute, int nSeconde);

    static CTime GetCurrentTime();
    constexpr int32_t GetTime() const { return m_nTime; }

    // Local calendar fields.
    int GetYear() const;
    int GetMonth() const; // 1-12
    int GetDay() const;   // 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    CTimeSpan operator-(CTime t) const;
    CTime operator+(CTimeSpan ts) const;

    friend constexpr bool operator==(CTime a, CTime b) = default;
    friend constexpr auto operator<=>(CTime a, CTime b) = default;

  private:
    int32_t m_nTime = 0;
};

// "H:MM" -> time: h from the start of the text (blanks, sign, digits), m after
// the first ':' read the same way; h * 3600 + m * 60. No range is enforced.
CTimeSpan TexteVersTemps(const std::string& strTexte);
// Time -> "H:MM": "0:00" for 0, otherwise "%2d:%s" of the hours and the
// minutes as "%M" prints them. Hours are not wrapped at 24.
std::string TempsVersTexte(CTimeSpan ts);
// A text for the screen and the printouts: every negative duration of str in
// TempsVersTexte's form (" 0:-30", "-7:-30") reads with its sign in front
// ("-0:30", "-7:30"), the width kept where a blank leads the hours. Files
// and the command-line tool keep TempsVersTexte's bytes.
std::string DureeAffichee(std::string str);

// Quantity per hour over ts; whole minutes only, 0 under one minute.
double VitesseHoraire(int32_t nQuantite, CTimeSpan ts);
double VitesseHoraire(float fQuantite, CTimeSpan ts);

// Time needed to cover a quantity at a speed per hour, in whole minutes
// truncated; 0 when the speed is 0. Pass float arguments (5.0f, 3.0f).
CTimeSpan DureePour(float fQuantite, float fVitesse);
CTimeSpan DureePour(int32_t nQuantite, float fVitesse);
