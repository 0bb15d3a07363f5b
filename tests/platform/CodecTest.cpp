#include "platform/Codec.h"

#include <gtest/gtest.h>

TEST(Codec, ChaqueOctetFaitLAllerRetour)
{
    std::string strTous;
    for (int c = 1; c < 256; ++c)
        strTous.push_back(static_cast<char>(c));
    const QString texte = DepuisCp1252(strTous);
    ASSERT_EQ(texte.size(), 255);
    std::string strRetour;
    EXPECT_TRUE(VersCp1252(texte, strRetour));
    EXPECT_EQ(strRetour, strTous);
}

TEST(Codec, OctetsHautsEtNonDefinis)
{
    struct SCas {
        unsigned char c;
        char16_t u;
    };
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

TEST(Codec, CaracteresSansFormeSontSignales)
{
    std::string str;
    int nPremier = -1;
    // U+0100 and an emoji (two UTF-16 units) have no Windows-1252 byte.
    EXPECT_FALSE(VersCp1252(QStringLiteral(u"T\u00e9l\u0100x\U0001F600"), str, &nPremier));
    EXPECT_EQ(nPremier, 3);
    EXPECT_EQ(str, "T\xE9l?x?");
    EXPECT_FALSE(EstRepresentableCp1252(QStringLiteral(u"\u0100")));
    EXPECT_TRUE(EstRepresentableCp1252(QStringLiteral(u"R\u00e9f Gard\u00e9 \u20ac")));
}
