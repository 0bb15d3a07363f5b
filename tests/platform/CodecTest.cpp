/*
 * Checks two ways of turning bytes into a QString and back. Windows-1252 text must return byte for
 * byte, and characters that have no byte there are replaced and reported with the position of the
 * first. File names are read as UTF-8, with each byte that does not decode kept as a lone
 * surrogate so that the name on disk can be rebuilt exactly.
 */
#include "platform/Codec.h"

#include <gtest/gtest.h>

TEST(Codec, EveryByteMakesTheRoundTrip)
{
    std::string strTous;
    // The counter is an int because an unsigned char would never reach 256.
    for (int c = 1; c < 256; ++c)
        strTous.push_back(static_cast<char>(c));
    const QString texte = DepuisCp1252(strTous);
    ASSERT_EQ(texte.size(), 255);
    std::string strRetour;
    EXPECT_TRUE(VersCp1252(texte, strRetour));
    EXPECT_EQ(strRetour, strTous);
}

TEST(Codec, HighAndUndefinedBytes)
{
    struct SCas {
        unsigned char c;
        char16_t u;
    };
    // Bytes that Windows-1252 leaves undefined, such as 0x81, map to the code point of the same
    // value; otherwise they could not make the round trip.
    for (SCas cas : {SCas{0x80, 0x20AC},
                     {0x81, 0x0081},
                     {0x8D, 0x008D},
                     {0x8F, 0x008F},
                     {0x90, 0x0090},
                     {0x9D, 0x009D},
                     {0x9C, 0x0153},
                     {0x9F, 0x0178},
                     {0xE9, 0x00E9},
                     {0xB0, 0x00B0}}) {
        const QString t = DepuisCp1252(std::string(1, static_cast<char>(cas.c)));
        EXPECT_EQ(t.at(0).unicode(), cas.u) << int(cas.c);
    }
}

TEST(Codec, CharactersWithoutAByteAreReported)
{
    std::string str;
    int nPremier = -1;
    // U+0100 and an emoji (two UTF-16 units) have no Windows-1252 byte.
    EXPECT_FALSE(VersCp1252(QStringLiteral(u"T\u00e9l\u0100x\U0001F600"), str, &nPremier));
    EXPECT_EQ(nPremier, 3);
    // The emoji takes two units but gives a single question mark.
    EXPECT_EQ(str, "T\xE9l?x?");
    EXPECT_FALSE(EstRepresentableCp1252(QStringLiteral(u"\u0100")));
    EXPECT_TRUE(EstRepresentableCp1252(QStringLiteral(u"R\u00e9f Gard\u00e9 \u20ac")));
}

TEST(Codec, FileNameBytesMakeTheRoundTrip)
{
    struct SCas {
        const char* szOctets;
        bool bUtf8; // decodes as UTF-8 would
    } tabCas[] = {
        {"raid.sen", true},
        {"/tmp/\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x94.sen", true},
        {"\xE9t\xE9.sen", false}, // Latin-1
        {"a\xE9\xC3\xA9"
         "b",
         false},                     // Latin-1 and UTF-8 mixed
        {"fin\xC3", false},          // cut sequence
        {"\xC0\xAF", false},         // overlong
        {"\xED\xB2\x80", false},     // an encoded surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xFF\xFE\x80", false},
    };
    // A stray byte b becomes 0xDC00 + b, so 0xE9 is read as 0xDCE9. This is why the encoded
    // surrogate must be refused as UTF-8: accepted as the one character U+DC80, it would be
    // written back as the single byte 0x80 instead of three.
    for (const SCas& c : tabCas) {
        const std::string strOctets = c.szOctets;
        const QString str = DepuisCheminNatif(strOctets);
        EXPECT_EQ(VersCheminNatif(str), strOctets) << strOctets;
        // QString::fromUtf8 puts U+FFFD for invalid input, so the two results differ exactly where
        // stray bytes had to be kept.
        EXPECT_EQ(str == QString::fromUtf8(strOctets), c.bUtf8) << strOctets;
    }
    // Each stray byte is one character of its own, and plain text stays readable.
    EXPECT_EQ(DepuisCheminNatif("\xE9t\xE9"), QString(QChar(0xDCE9)) + u't' + QChar(0xDCE9));
    EXPECT_EQ(VersCheminNatif(QStringLiteral("Ref Gardé")), "Ref Gard\xC3\xA9");
}
