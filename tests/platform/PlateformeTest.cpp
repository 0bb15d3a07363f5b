#include "platform/Plateforme.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// Whatever locale the program was started in, numbers keep the decimal point
// the raid texts and files use.
TEST(Plateforme, NumbersKeepTheDecimalPoint)
{
    const std::string strAvant = std::setlocale(LC_NUMERIC, nullptr);
    int nEssais = 0;
    for (const char* szLocale : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "C.UTF-8", "C.utf8"}) {
        if (!std::setlocale(LC_NUMERIC, szLocale))
            continue;
        ++nEssais;
        InitPlateforme();
        char sz[16];
        std::snprintf(sz, sizeof sz, "%.1f", 3.5);
        EXPECT_STREQ(sz, "3.5") << szLocale;
        EXPECT_EQ(std::strtod("3.5", nullptr), 3.5) << szLocale;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << szLocale;
    }
    EXPECT_GT(nEssais, 0);
    std::setlocale(LC_NUMERIC, strAvant.c_str());
}
