// The model's number formatting without the format parser against snprintf.
#include "model/Texte.h"
#include "model/Temps.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace
{
// The value goes through a variable argument list, so its type must match the format exactly;
// callers cast to long long for %lld.
std::string Printf(const char* szFormat, auto valeur)
{
    // The longest text is a double near 1.8e308 with one decimal: 309 digits, a point, a decimal
    // and a sign, well within the buffer.
    char szTampon[512];
    std::snprintf(szTampon, sizeof szTampon, szFormat, valeur);
    return szTampon;
}
} // namespace

TEST(FormateNombres, GiveWhatPrintfGives)
{
    std::mt19937_64 alea(42);
    // Ties such as 0.25, decimals with no exact binary form, signed zeros, a tiny negative that
    // rounds to "-0.0", and infinities and NaNs of both signs.
    std::vector<double> tabDecimaux = {0.0,
                                       -0.0,
                                       0.05,
                                       0.15,
                                       0.25,
                                       -0.25,
                                       2.45,
                                       1e15 + 0.05,
                                       3.0e38,
                                       1e300,
                                       -1e-9,
                                       99.95,
                                       12.5,
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       -std::numeric_limits<double>::quiet_NaN()};
    for (int k = 0; k < 2000; ++k) {
        tabDecimaux.push_back(double(float(std::uniform_real_distribution<double>(-500, 500)(alea))));
        // Random bits taken as a double reach huge, tiny and NaN values that a uniform draw over
        // -500 to 500 would hardly meet.
        tabDecimaux.push_back(std::bit_cast<double>(alea()));
    }
    for (double f : tabDecimaux) {
        // A negative width aligns to the left, as the minus flag does in the built format. For 0
        // the format is "%0.1f", where the zero is a flag and sets no width.
        for (int nLargeur : {0, 3, 4, -4, -5})
            ASSERT_EQ(FormateDecimal1(f, nLargeur),
                      Printf(("%" + std::to_string(nLargeur) + ".1f").c_str(), f))
                << f << " width " << nLargeur;
    }
    for (int64_t n :
         {int64_t(0), int64_t(7), int64_t(-12), int64_t(950), int64_t(12345),
          int64_t(std::numeric_limits<int32_t>::min()), int64_t(std::numeric_limits<int32_t>::max())}) {
        ASSERT_EQ(FormateEntier(n), Printf("%lld", static_cast<long long>(n)));
        ASSERT_EQ(FormateEntier(n, -4), Printf("%-4lld", static_cast<long long>(n)));
        // The width is a minimum: 12345 keeps its five digits.
        ASSERT_EQ(FormateEntier(n, 2), Printf("%2lld", static_cast<long long>(n)));
    }
}

TEST(TempsVersTexte, GivesThePatternsText)
{
    // Zero is left out because its text is "0:00", without the blank that "%2d" would put. The
    // last value is written as a subtraction since 2147483648 does not fit in an int.
    for (int32_t n :
         {1, 59, 60, 300, 3599, 3600, 36000, 97200, -1, -1800, -5400, -86399, 2147483647, -2147483647 - 1}) {
        const CTimeSpan ts(n);
        EXPECT_EQ(TempsVersTexte(ts), Printf("%2d", ts.GetTotalHours()) + ":" + ts.Format("%M")) << n;
    }
}
