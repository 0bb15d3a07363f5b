/*
 * Does the arithmetic and text conversion of times and durations, both kept as 32-bit counts of
 * seconds. Sums are formed in 64 bits and then passed through EnrouleSur32Bits, while calendar
 * fields are worked out in local time at each call. TempsVersTexte may put a sign on the minutes
 * as well as the hours, and DureeAffichee rewrites such text with a single sign in front.
 */
#include "model/Temps.h"

#include "model/Texte.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace
{
// Truncation toward zero to a 32-bit integer of a quotient that may be
// infinite, undefined or out of range: such a quotient converts to 0.
int64_t Tronque(double f)
{
    // The comparison is negated so that an undefined value, for which every comparison is false,
    // also gives 0.
    if (!(std::fabs(f) < 2147483648.0))
        return 0;
    return static_cast<int64_t>(f);
}

std::tm EnHeureLocale(int32_t nTime)
{
    std::time_t t = nTime;
    std::tm tmLocal{};
    localtime_r(&t, &tmLocal);
    return tmLocal;
}
} // namespace

// Each product is widened first: 30000 days is 2592000000 seconds, more than a signed 32-bit
// integer holds.
CTimeSpan::CTimeSpan(int32_t nJours, int32_t nHeures, int32_t nMinutes, int32_t nSecondes)
    : m_nSecondes(EnrouleSur32Bits(int64_t(nJours) * 86400 + int64_t(nHeures) * 3600 +
                                   int64_t(nMinutes) * 60 + nSecondes))
{
}

std::string CTimeSpan::Format(const char* szFormat) const
{
    std::string strTexte;
    for (const char* p = szFormat; *p; ++p) {
        // A percent sign that ends the format has no letter after it and is copied as it stands.
        if (*p != '%' || p[1] == '\0') {
            strTexte += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            strTexte += Formate("%ld", static_cast<long>(GetDays()));
            break;
        case 'H':
            strTexte += Formate("%02d", GetHours());
            break;
        case 'M':
            strTexte += Formate("%02d", GetMinutes());
            break;
        case 'S':
            strTexte += Formate("%02d", GetSeconds());
            break;
        case '%':
            strTexte += '%';
            break;
        default:
            strTexte += '%';
            strTexte += *p;
            break;
        }
    }
    return strTexte;
}

CTime::CTime(int nAnnee, int nMois, int nJour, int nHeure, int nMinute, int nSeconde)
{
    std::tm tmLocal{};
    tmLocal.tm_year = nAnnee - 1900;
    tmLocal.tm_mon = nMois - 1;
    tmLocal.tm_mday = nJour;
    tmLocal.tm_hour = nHeure;
    tmLocal.tm_min = nMinute;
    tmLocal.tm_sec = nSeconde;
    // A negative value lets mktime decide whether daylight saving applies on that date. It also
    // carries fields past their range, so 32 January becomes 1 February.
    tmLocal.tm_isdst = -1;
    m_nTime = EnrouleSur32Bits(std::mktime(&tmLocal));
}

CTime CTime::GetCurrentTime()
{
    return CTime(EnrouleSur32Bits(std::time(nullptr)));
}

int CTime::GetYear() const
{
    return EnHeureLocale(m_nTime).tm_year + 1900;
}
int CTime::GetMonth() const
{
    return EnHeureLocale(m_nTime).tm_mon + 1;
}
int CTime::GetDay() const
{
    return EnHeureLocale(m_nTime).tm_mday;
}
int CTime::GetHour() const
{
    return EnHeureLocale(m_nTime).tm_hour;
}
int CTime::GetMinute() const
{
    return EnHeureLocale(m_nTime).tm_min;
}
int CTime::GetSecond() const
{
    return EnHeureLocale(m_nTime).tm_sec;
}

CTimeSpan CTime::operator-(CTime t) const
{
    // Two 32-bit times of opposite sign can be further apart than 32 bits hold, hence the wider
    // subtraction.
    return EnrouleSur32Bits(int64_t(m_nTime) - t.m_nTime);
}
CTime CTime::operator+(CTimeSpan ts) const
{
    return CTime(EnrouleSur32Bits(int64_t(m_nTime) + ts.GetTotalSeconds()));
}

CTimeSpan TexteVersTemps(const std::string& strTexte)
{
    const int64_t nHeures = LitEntierEnTete(strTexte);
    int64_t nMinutes = 0;
    const auto nDeuxPoints = strTexte.find(':');
    // Without a colon the minutes stay 0. For "1:30", hours 1 and minutes 30 give 3600 + 1800 =
    // 5400 seconds.
    if (nDeuxPoints != std::string::npos)
        nMinutes = LitEntierEnTete(strTexte.c_str() + nDeuxPoints + 1);
    return EnrouleSur32Bits(nHeures * 3600 + nMinutes * 60);
}

std::string TempsVersTexte(CTimeSpan ts)
{
    // Zero is written without the leading space that the two-character hour field would give it.
    if (ts.GetTotalSeconds() == 0)
        return "0:00";
    // "%2d:" then the minutes as "%M" prints them ("%02d", a sign included).
    std::string str = FormateEntier(ts.GetTotalHours(), 2);
    str += ':';
    const int nMinutes = ts.GetMinutes();
    // Negative minutes get no zero: -5 already fills the two characters.
    if (nMinutes >= 0 && nMinutes < 10)
        str += '0';
    str += FormateEntier(nMinutes);
    return str;
}

std::string DureeAffichee(std::string str)
{
    if (str.find(":-") == std::string::npos)
        return str;
    // One pass: the text already written is the text as rewritten so far, so
    // that a long line of durations costs its length, not its length times
    // the number of negative durations.
    std::string strSortie;
    strSortie.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] != ':' || i + 1 >= str.size() || str[i + 1] != '-') {
            strSortie += str[i];
            continue;
        }
        size_t nDebut = strSortie.size();
        // Walks back over the digits already written to find where the hours begin.
        while (nDebut > 0 && strSortie[nDebut - 1] >= '0' && strSortie[nDebut - 1] <= '9')
            --nDebut;
        strSortie += ':';
        // The colon has just been added, so a start equal to its position means no digits came
        // before it. The next turn of the loop copies the minus.
        if (nDebut == strSortie.size() - 1)
            continue; // no hours before the colon: the minus stays
        ++i;          // the minus after the colon goes
        // The hours already carry the sign: "-1:-30" becomes "-1:30".
        if (nDebut > 0 && strSortie[nDebut - 1] == '-')
            continue;
        if (nDebut > 0 && strSortie[nDebut - 1] == ' ') {
            // The sign takes the place of a padding space, which keeps the width: " 0:-30" becomes
            // "-0:30".
            strSortie[nDebut - 1] = '-';
            continue;
        }
        strSortie.insert(nDebut, 1, '-');
        // The sign now stands before the hours: a second minus after the
        // colon goes as well.
        if (i + 1 < str.size() && str[i + 1] == '-')
            ++i;
    }
    return strSortie;
}

double VitesseHoraire(int32_t nQuantite, CTimeSpan ts)
{
    // Whole minutes only, so less than a minute either way gives speed 0 instead of a division by
    // zero. A quantity of 300 in 5400 seconds is 300 * 60 / 90 = 200 per hour.
    const int32_t nMinutes = ts.GetTotalSeconds() / 60;
    if (nMinutes == 0)
        return 0.0;
    return double(nQuantite) * 60 / nMinutes;
}

double VitesseHoraire(float fQuantite, CTimeSpan ts)
{
    const int32_t nMinutes = ts.GetTotalSeconds() / 60;
    if (nMinutes == 0)
        return 0.0;
    return double(fQuantite) * 60 / nMinutes;
}

CTimeSpan DureePour(float fQuantite, float fVitesse)
{
    const double fHeures = double(fQuantite) / double(fVitesse);
    // A zero speed gives an infinite or undefined quotient; Tronque turns both hours and minutes
    // into 0, so the duration is 0.
    const int64_t nHeures = Tronque(fHeures);
    // Minutes come from the fraction of an hour and seconds are dropped: 5 at speed 4 is 1.25
    // hours, so 1 hour and 15 minutes, or 4500 seconds.
    const int64_t nMinutes = Tronque((fHeures - double(nHeures)) * 60);
    return EnrouleSur32Bits((nHeures * 60 + nMinutes) * 60);
}

CTimeSpan DureePour(int32_t nQuantite, float fVitesse)
{
    // The cast selects the float overload; with an integer argument this function would call
    // itself without end.
    return DureePour(static_cast<float>(nQuantite), fVitesse);
}
