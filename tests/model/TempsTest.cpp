/*
 * Checks how durations are read from text, written back and shown on screen, along with the 32-bit
 * arithmetic of CTimeSpan, the local fields of CTime and the speed and duration formulas. Most
 * tests walk a table of inputs and expected values, and several print the input on failure.
 * DureeAffichee is checked twice, against a table and against a second implementation kept here.
 */
#include "model/Temps.h"

#include <gtest/gtest.h>

#include <random>

TEST(TexteVersTemps, ReadsHoursAndMinutes)
{
    // Hours and minutes are read as two signed numbers and added, with no limit of 59 on the
    // minutes: "8:75" is 28800 + 4500 = 33300. A sign belongs to its own number, so "-1:30" is
    // -3600 + 1800 = -1800. Reading stops at a character that does not fit, as in "8h30", and text
    // without a number gives 0.
    const struct {
        const char* szTexte;
        int32_t nSecondes;
    } cas[] = {
        {"8:5", 29100},  {"8:05", 29100},   {" 8:30", 30600}, {"12", 43200},   {":30", 1800},
        {"8:75", 33300}, {"30:00", 108000}, {"-1:30", -1800}, {"8h30", 28800}, {"", 0},
        {"abc", 0},      {"+2:-10", 6600},  {"\t1: 5", 3900},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteVersTemps(c.szTexte).GetTotalSeconds(), c.nSecondes) << '"' << c.szTexte << '"';
}

TEST(TempsVersTexte, HoursMinutesForm)
{
    // Hours are padded to two places, except for exactly zero, which is written "0:00". A negative
    // duration carries the sign on both parts: -5400 is -1 hour and -30 minutes.
    const struct {
        int32_t nSecondes;
        const char* szTexte;
    } cas[] = {
        {0, "0:00"},      {300, " 0:05"},    {3600, " 1:00"},   {36000, "10:00"},
        {97200, "27:00"}, {-1800, " 0:-30"}, {-5400, "-1:-30"}, {29159, " 8:05"}, // seconds are dropped
    };
    for (const auto& c : cas)
        EXPECT_EQ(TempsVersTexte(c.nSecondes), c.szTexte) << c.nSecondes;
}

TEST(TempsVersTexte, WholeMinutesReadBack)
{
    // Seconds would be lost in the text, so these are whole minutes. 86400 must be written as 24
    // hours, not wrap to a new day.
    for (int32_t n : {60, 300, 29100, 86340, 86400, 360000})
        EXPECT_EQ(TexteVersTemps(TempsVersTexte(n)).GetTotalSeconds(), n);
}

TEST(CTimeSpan, FormatAndComponents)
{
    const CTimeSpan ts(90061); // 1 day 1:01:01
    // %H is the hour within the day, the full day going to %D. A percent sign that ends the
    // pattern is kept as it is.
    EXPECT_EQ(ts.Format("%D %H:%M:%S %% x%"), "1 01:01:01 % x%");
    EXPECT_EQ(CTimeSpan(30600).Format("%H:%M"), "08:30");
    const CTimeSpan tsNeg(-5400);
    EXPECT_EQ(tsNeg.Format("%H:%M"), "-1:-30");
    EXPECT_EQ(CTimeSpan(1, 2, 3, 4).GetTotalSeconds(), 93784);
}

TEST(CTimeSpan, ArithmeticOn32Bits)
{
    // The total stays on 32 bits: one second past the maximum wraps to the minimum instead of
    // widening or saturating.
    CTimeSpan ts(INT32_MAX);
    ts += CTimeSpan(1);
    EXPECT_EQ(ts.GetTotalSeconds(), INT32_MIN);
    EXPECT_EQ((CTimeSpan(100) - CTimeSpan(300)).GetTotalSeconds(), -200);
    EXPECT_LT(CTimeSpan(-1), CTimeSpan(0));
}

TEST(CTime, LocalFields)
{
    const CTime t(2024, 3, 9, 14, 25, 7);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 9);
    EXPECT_EQ(t.GetHour(), 14);
    EXPECT_EQ(t.GetMinute(), 25);
    EXPECT_EQ(t.GetSecond(), 7);
    EXPECT_EQ((t + CTimeSpan(60) - t).GetTotalSeconds(), 60);
}

TEST(VitesseHoraire, WholeMinutesOnly)
{
    // The duration is first cut to whole minutes, then the speed is quantity * 60 / minutes: 119
    // seconds count as 1 minute, giving 300 * 60 = 18000. With 59 seconds there are 0 minutes, and
    // the result is 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(VitesseHoraire(300, CTimeSpan(3600)), 300.0);
    EXPECT_DOUBLE_EQ(VitesseHoraire(300, CTimeSpan(59)), 0.0);
    EXPECT_DOUBLE_EQ(VitesseHoraire(-200, CTimeSpan(1800)), -400.0);
    EXPECT_DOUBLE_EQ(VitesseHoraire(300, CTimeSpan(119)), 18000.0); // 1 minute
    EXPECT_DOUBLE_EQ(VitesseHoraire(5.0f, CTimeSpan(7200)), 2.5);
    EXPECT_DOUBLE_EQ(VitesseHoraire(12.0f, CTimeSpan(310 * 60)), 12.0 * 60 / 310);
}

TEST(DureePour, TruncatedMinutes)
{
    // Minutes are quantity * 60 / speed, cut towards zero: 0.1 at 4 is 1.5 minutes, kept as 1, so
    // 60 seconds. A zero speed gives a zero duration.
    const struct {
        float fQuantite;
        float fVitesse;
        int32_t nSecondes;
    } cas[] = {
        {5.0f, 3.0f, 6000}, // 100 minutes, not 99 as single precision would give
        {2.0f, 4.0f, 1800}, {1.0f, 4.0f, 900}, {0.1f, 4.0f, 60},
        {5.0f, 0.0f, 0},    {0.0f, 0.0f, 0},   {-3.0f, 2.0f, -5400},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DureePour(c.fQuantite, c.fVitesse).GetTotalSeconds(), c.nSecondes)
            << c.fQuantite << " at " << c.fVitesse;
    EXPECT_EQ(DureePour(int32_t(500), 300.0f).GetTotalSeconds(), 6000);
    EXPECT_EQ(DureePour(int32_t(500), 0.0f).GetTotalSeconds(), 0);
    // About 6e31 minutes cannot be held in 32 bits, and converting such a value to an integer is
    // undefined in C++, so the range has to be tested before the conversion.
    EXPECT_EQ(DureePour(1.0f, 1e-30f).GetTotalSeconds(), 0); // quotient beyond any duration
}

// Screen form of negative durations: the sign in front, the width kept.
TEST(DureeAffichee, NegativeDurationsReadWithTheirSignInFront)
{
    // A blank before the hours is given up for the sign, so " 0:-30" keeps its place count, while
    // "12:-05" has no blank and grows in front. Where the hours already have a sign, the second
    // one is just dropped. Without digits before the colon the text is left alone.
    const struct {
        const char* szTexte;
        const char* szAffiche;
    } cas[] = {
        {" 0:-30", "-0:30"},
        {"-7:-30", "-7:30"},
        {"-12:-05", "-12:05"},
        {"12:-05", "-12:05"},
        {" 7:30", " 7:30"},
        {"0:00", "0:00"},
        {"", ""},
        {"a:-3", "a:-3"},
        {"-1:-30 h", "-1:30 h"},
        {" 0:-30 / 1:-05", "-0:30 /-1:05"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DureeAffichee(c.szTexte), c.szAffiche) << '"' << c.szTexte << '"';
    EXPECT_EQ(DureeAffichee(TempsVersTexte(-1800)), "-0:30");
    EXPECT_EQ(DureeAffichee(TempsVersTexte(-27000)), "-7:30");
}

// The rewrite in place, one erase and one insert per negative duration: the
// one-pass form must read every text the same.
static std::string DureeAfficheeEnPlace(std::string str)
{
    // After an insert the colon has moved to n + 1, where the next search starts, so "1:--5" loses
    // both dashes while " 1:--5" keeps one. The one-pass form has to agree on such texts too.
    for (size_t n = str.find(":-"); n != std::string::npos; n = str.find(":-", n + 1)) {
        size_t nDebut = n;
        while (nDebut > 0 && str[nDebut - 1] >= '0' && str[nDebut - 1] <= '9')
            --nDebut;
        if (nDebut == n)
            continue;
        str.erase(n + 1, 1);
        if (nDebut > 0 && str[nDebut - 1] == '-')
            continue;
        if (nDebut > 0 && str[nDebut - 1] == ' ')
            str[nDebut - 1] = '-';
        else
            str.insert(nDebut, 1, '-');
    }
    return str;
}

TEST(DureeAffichee, ReadsRandomTextsAsTheRewriteInPlace)
{
    // The fixed seed makes a failing text come back on the next run.
    std::mt19937 alea(26);
    // Few characters, so that ":-" next to digits, blanks and signs turns up often in texts of 0
    // to 15 characters.
    const char szAlphabet[] = "0123456789:- \ta";
    for (int k = 0; k < 20000; ++k) {
        std::string str(alea() % 16, ' ');
        for (char& c : str)
            c = szAlphabet[alea() % (sizeof szAlphabet - 1)];
        ASSERT_EQ(DureeAffichee(str), DureeAfficheeEnPlace(str)) << '"' << str << '"';
    }
}
