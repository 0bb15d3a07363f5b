/*
 * Checks the conversion between Windows-1252 and UTF-8 both ways: known pairs, then all 256 byte
 * values, then UTF-8 input that must be refused while still producing output.
 */
#include "base/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, ConvertsToUtf8)
{
    // The last pair gives its length explicitly, since a plain literal would stop at the embedded
    // NUL.
    const struct {
        std::string cp1252;
        std::string utf8;
    } cas[] = {
        {"Ref Gard\xE9", "Ref Gard\xC3\xA9"},
        {"T\xE9leski", "T\xC3\xA9leski"},
        {"Lieu n\xB0", "Lieu n\xC2\xB0"},
        {"\x80", "\xE2\x82\xAC"}, // euro sign
        {"\x9C\x9F", "\xC5\x93\xC5\xB8"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Cp1252VersUtf8(c.cp1252), c.utf8);
        std::string retour;
        EXPECT_TRUE(Utf8VersCp1252(c.utf8, retour));
        EXPECT_EQ(retour, c.cp1252);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    std::string tous;
    // The counter is an int because an eight-bit one could never reach 256 and end the loop.
    for (int c = 0; c < 256; ++c)
        tous += static_cast<char>(c);
    std::string retour;
    ASSERT_TRUE(Utf8VersCp1252(Cp1252VersUtf8(tous), retour));
    EXPECT_EQ(retour, tous);
}

TEST(Cp1252, RefusesWhatItCannotHold)
{
    const std::string cas[] = {
        "\xC4\x80",         // U+0100, no Windows-1252 form
        "\xC2\x80",         // U+0080, a C1 control that is not one of the five
        "\xF0\x9F\x8F\x94", // U+1F3D4
        "\xC3",             // truncated sequence
        "\xC0\xA9",         // overlong
        "\xED\xA0\x80",     // surrogate
        "\xFF",
    };
    for (const auto& utf8 : cas) {
        std::string out;
        // The letters around each case show that conversion goes on after a failure: for the lone
        // C3 byte, the y that follows must not be swallowed as its continuation.
        EXPECT_FALSE(Utf8VersCp1252("x" + utf8 + "y", out)) << utf8;
        EXPECT_EQ(out.front(), 'x');
        EXPECT_EQ(out.back(), 'y');
        EXPECT_NE(out.find('?'), std::string::npos);
    }
}
