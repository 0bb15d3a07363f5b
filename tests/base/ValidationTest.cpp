// The strict number readers and the validation messages shared by the dialogs
// and sentoly-cli.
#include "base/Validation.h"
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

// Each row feeds one text to LitEntier and checks both the verdict and the value. The output
// starts at 99, which no row expects, so a refused text that wrote even a 0 would show.
TEST(Validation, LitEntierTakesTheWholeTextOrNothing)
{
    // The rows sit on both sides of the limits: 2147483647 is read and 2147483648, one more, is
    // refused. Blanks may surround the number, as in " -12\t", but may not split the sign from its
    // digits, as in "- 3".
    const struct {
        const char* sz;
        bool bLu;
        int32_t n;
    } tabCas[] = {
        {"0", true, 0},
        {" -12\t", true, -12},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"- 3", false, 0},
    };
    for (const auto& c : tabCas) {
        int32_t n = 99;
        EXPECT_EQ(Validation::LitEntier(c.sz, n), c.bLu) << c.sz;
        EXPECT_EQ(n, c.bLu ? c.n : 99) << c.sz; // a refused text leaves the value
    }
}

TEST(Validation, LitNombreIsDecimalAndIgnoresTheLocale)
{
    // A locale with a decimal comma, when the system has one, must change nothing.
    const char* szAvant = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale may overwrite the text its returned pointer
    // designates, and the loop calls it again before the restore.
    const std::string strAvant = szAvant ? szAvant : "C";
    for (const char* szLocale : {"fr_FR.UTF-8", "de_DE.UTF-8", "C"}) {
        // A null return means the locale is not installed and nothing changed. "C" exists on all
        // systems, so the table runs at least once.
        if (!std::setlocale(LC_NUMERIC, szLocale))
            continue;
        // Too small and too large differ: "1e-400" is read as 0, while "1e999" is refused. The
        // words inf and nan and the hexadecimal form, which strtod would take, are refused too.
        const struct {
            const char* sz;
            bool bLu;
            double f;
        } tabCas[] = {
            {"2.5", true, 2.5},  {" -0.25 ", true, -0.25}, {"+3", true, 3.0},    {".5", true, 0.5},
            {"5.", true, 5.0},   {"1e2", true, 100.0},     {"1E-2", true, 0.01}, {"1e-400", true, 0.0},
            {"2,5", false, 0},   {"1e999", false, 0},      {"inf", false, 0},    {"nan", false, 0},
            {"0x1p3", false, 0}, {"1e", false, 0},         {".", false, 0},      {"", false, 0},
            {"1.5.2", false, 0}, {"3 km", false, 0},
        };
        for (const auto& c : tabCas) {
            double f = 99;
            EXPECT_EQ(Validation::LitNombre(c.sz, f), c.bLu) << c.sz << " in " << szLocale;
            EXPECT_EQ(f, c.bLu ? c.f : 99) << c.sz << " in " << szLocale;
        }
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, strAvant.c_str());
}

TEST(Validation, LitFloatGivesInfinityBeyondTheFloatRange)
{
    // 1e300 fits a double but exceeds the largest float, about 3.4e38. It is still accepted and
    // becomes an infinity of the same sign, so a true return does not promise a finite value.
    float f = 0;
    ASSERT_TRUE(Validation::LitFloat("1e300", f));
    EXPECT_TRUE(std::isinf(f) && f > 0);
    ASSERT_TRUE(Validation::LitFloat("-1e300", f));
    EXPECT_TRUE(std::isinf(f) && f < 0);
    ASSERT_TRUE(Validation::LitFloat("12.5", f));
    EXPECT_EQ(f, 12.5f);
    EXPECT_FALSE(Validation::LitFloat("abc", f));
}

TEST(Validation, TheFrameworksMessages)
{
    EXPECT_EQ(Validation::MessageEntier(), "Please enter an integer.");
    EXPECT_EQ(Validation::MessageEntierEntre(-5, 9000), "Please enter an integer between -5 and 9000.");
    EXPECT_EQ(Validation::MessageNombre(), "Please enter a number.");
    // The bounds go in as text made by TexteFloat, which gives "0.1" for 0.1f. Widened to double,
    // that float would print as 0.10000000149 and spoil the message.
    EXPECT_EQ(Validation::MessageNombreEntre(Validation::TexteFloat(0.1f), Validation::TexteFloat(100.0f)),
              "Please enter a number between 0.1 and 100.");
    EXPECT_EQ(Validation::TexteDouble(0.1), "0.1");
    EXPECT_EQ(Validation::MessageMaxCaracteres(5), "Please enter no more than 5 characters.");
    EXPECT_EQ(Validation::MessageDateHeure(), "Please enter a date and/or time.");
    EXPECT_EQ(Validation::MessageCp1252(), "Please enter only characters of the Western European set.");
}

} // namespace
