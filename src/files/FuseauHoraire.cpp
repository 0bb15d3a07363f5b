/*
 * Converts between UTC instants and local dates, either with a fixed offset or through the C
 * library's zone rules. Both directions go through a count of days since 1970, which
 * JoursDepuis1970 and DateDuJour turn from and into a date without the C library. When the library
 * cannot convert an instant, the machine's zone falls back to UTC.
 */
#include "files/FuseauHoraire.h"

#include <cstdio>
#include <ctime>

namespace
{

// Rounds towards minus infinity where C++ truncates towards zero: -1 / 86400 gives -1, not 0, so
// instants before 1970 fall in the right day.
int64_t DivisionPlancher(int64_t a, int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

CFuseauHoraire CFuseauHoraire::Decalage(int32_t nSecondes)
{
    CFuseauHoraire f;
    f.m_bFixe = true;
    f.m_nDecalage = nSecondes;
    return f;
}

bool CFuseauHoraire::LitDecalage(const std::string& str, CFuseauHoraire& fuseau)
{
    const auto chiffre = [&](size_t i) { return str[i] >= '0' && str[i] <= '9'; };
    // The length is tested first, so the indexes that follow stay inside the string.
    if (str.size() != 6 || (str[0] != '+' && str[0] != '-') || !chiffre(1) || !chiffre(2) || str[3] != ':' ||
        !chiffre(4) || !chiffre(5))
        return false;
    const int nHeures = (str[1] - '0') * 10 + (str[2] - '0');
    const int nMinutes = (str[4] - '0') * 10 + (str[5] - '0');
    if (nMinutes > 59 || nHeures * 60 + nMinutes > 14 * 60)
        return false;
    const int32_t n = (nHeures * 60 + nMinutes) * 60;
    fuseau = Decalage(str[0] == '-' ? -n : n);
    return true;
}

std::string CFuseauHoraire::TexteDecalage(int64_t t) const
{
    int32_t n = m_nDecalage;
    if (!m_bFixe) {
        std::tm tm{};
        const time_t tt = static_cast<time_t>(t);
        n = localtime_r(&tt, &tm) ? static_cast<int32_t>(tm.tm_gmtoff) : 0;
    }
    // The sign is set apart because / and % of a negative n would give negative fields: -19800
    // prints as "-05:30".
    const int32_t nAbsolu = n < 0 ? -n : n;
    char sz[16];
    std::snprintf(sz, sizeof sz, "%c%02d:%02d", n < 0 ? '-' : '+', nAbsolu / 3600, nAbsolu / 60 % 60);
    return sz;
}

void CFuseauHoraire::Local(int64_t t, int& nAnnee, int& nMois, int& nJour, int32_t& nSecondes) const
{
    if (!m_bFixe) {
        std::tm tm{};
        const time_t tt = static_cast<time_t>(t);
        if (localtime_r(&tt, &tm)) {
            nAnnee = tm.tm_year + 1900;
            nMois = tm.tm_mon + 1;
            nJour = tm.tm_mday;
            nSecondes = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
            return;
        }
    }
    const int64_t nLocal = t + (m_bFixe ? m_nDecalage : 0);
    const int64_t nJours = DivisionPlancher(nLocal, 86400);
    DateDuJour(nJours, nAnnee, nMois, nJour);
    nSecondes = static_cast<int32_t>(nLocal - nJours * 86400);
}

int64_t CFuseauHoraire::VersUtc(int nAnnee, int nMois, int nJour, int64_t nSecondes) const
{
    // Whole days in nSecondes move to the date: 90000 gives one day more and 3600 s, -1 the day
    // before and 86399 s.
    const int64_t nJours = JoursDepuis1970(nAnnee, nMois, nJour) + DivisionPlancher(nSecondes, 86400);
    const int64_t nDansJour = nSecondes - DivisionPlancher(nSecondes, 86400) * 86400;
    if (m_bFixe)
        return nJours * 86400 + nDansJour - m_nDecalage;
    int a = 0, m = 0, j = 0;
    DateDuJour(nJours, a, m, j);
    std::tm tm{};
    tm.tm_year = a - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = j;
    // Clock fields, not elapsed seconds: 43200 means noon even on a day when the clocks change.
    tm.tm_hour = static_cast<int>(nDansJour / 3600);
    tm.tm_min = static_cast<int>(nDansJour / 60 % 60);
    tm.tm_sec = static_cast<int>(nDansJour % 60);
    // Negative, so that mktime works out itself whether daylight saving applies.
    tm.tm_isdst = -1;
    const time_t t = mktime(&tm);
    return t == time_t(-1) ? nJours * 86400 + nDansJour : static_cast<int64_t>(t);
}

// Civil-date arithmetic on eras of 400 years (146097 days), March-based years.
int64_t CFuseauHoraire::JoursDepuis1970(int nAnnee, int nMois, int nJour)
{
    // January and February count in the previous year, which puts the leap day last.
    const int64_t y = int64_t(nAnnee) - (nMois <= 2 ? 1 : 0);
    const int64_t era = DivisionPlancher(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (nMois + (nMois > 2 ? -3 : 9)) + 2) / 5 + nJour - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CFuseauHoraire::DateDuJour(int64_t nJours, int& nAnnee, int& nMois, int& nJour)
{
    const int64_t z = nJours + 719468;
    const int64_t era = DivisionPlancher(z, 146097);
    const int64_t doe = z - era * 146097;
    // Taking out the leap days first keeps the era's last day, 146096, in year 399: 145999 / 365.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    nJour = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    nMois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Needs nMois, set just above.
    nAnnee = static_cast<int>(yoe + era * 400 + (nMois <= 2 ? 1 : 0));
}
