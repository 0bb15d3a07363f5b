// Time zones: the offsets a user types, dates, and local days.
#include "files/FuseauHoraire.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include "../support/FuseauMachine.h"

namespace
{

TEST(FuseauHoraire, OffsetsAsTyped)
{
    const struct {
        const char* sz;
        bool bLu;
        int32_t nSecondes;
    } tabCas[] = {
        {"+02:00", true, 7200},     {"-05:30", true, -19800}, {"+00:00", true, 0},      {"-00:00", true, 0},
        {"+14:00", true, 50400},    {"-14:00", true, -50400}, {"+05:45", true, 20700},  {"+14:01", false, 0},
        {"+01:60", false, 0},       {"02:00", false, 0},      {"+2:00", false, 0},      {"+0200", false, 0},
        {" +02:00", false, 0},      {"+02:00 ", false, 0},    {"", false, 0},           {"Z", false, 0},
    };
    for (const auto& cas : tabCas) {
        CFuseauHoraire f;
        EXPECT_EQ(CFuseauHoraire::LitDecalage(cas.sz, f), cas.bLu) << cas.sz;
        EXPECT_EQ(f.EstFixe(), cas.bLu) << cas.sz;
        EXPECT_EQ(f.GetDecalage(), cas.nSecondes) << cas.sz;
        if (cas.bLu && cas.nSecondes != 0) {
            EXPECT_EQ(f.TexteDecalage(0), cas.sz);
        }
    }
}

TEST(FuseauHoraire, DatesAndLocalDays)
{
    // Every 17th day of four centuries against the C library's UTC calendar.
    for (int64_t nJours = -146097; nJours <= 146097; nJours += 17) {
        const time_t t = static_cast<time_t>(nJours * 86400);
        std::tm tm{};
        ASSERT_TRUE(gmtime_r(&t, &tm));
        int a = 0, m = 0, j = 0;
        CFuseauHoraire::DateDuJour(nJours, a, m, j);
        ASSERT_EQ(a * 10000 + m * 100 + j, (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday);
        ASSERT_EQ(CFuseauHoraire::JoursDepuis1970(a, m, j), nJours);
    }

    const CFuseauMachine paris("CET-1CEST,M3.5.0,M10.5.0/3");
    const CFuseauHoraire machine;
    CFuseauHoraire inde;
    ASSERT_TRUE(CFuseauHoraire::LitDecalage("+05:30", inde));
    // 2026-03-29 00:30 UTC: 01:30 in Paris before the change, 06:00 in India.
    int a = 0, m = 0, j = 0;
    int32_t s = 0;
    machine.Local(1774744200, a, m, j, s);
    EXPECT_EQ(std::vector<int>({a, m, j, s}), std::vector<int>({2026, 3, 29, 5400}));
    inde.Local(1774744200, a, m, j, s);
    EXPECT_EQ(std::vector<int>({a, m, j, s}), std::vector<int>({2026, 3, 29, 6 * 3600}));
    // Local times back to UTC: an hour less after 02:00 that day; a count of
    // seconds past the day carries into the next.
    EXPECT_EQ(machine.VersUtc(2026, 3, 29, 5400), 1774744200);
    EXPECT_EQ(machine.VersUtc(2026, 3, 29, 4 * 3600), 1774744200 + 5400);
    EXPECT_EQ(machine.TexteDecalage(1774744200), "+01:00");
    EXPECT_EQ(machine.TexteDecalage(1774744200 + 5400), "+02:00");
    EXPECT_EQ(inde.VersUtc(2026, 3, 28, 30 * 3600), 1774744200);
    EXPECT_EQ(inde.VersUtc(2026, 3, 29, 6 * 3600), 1774744200);
}

} // namespace
