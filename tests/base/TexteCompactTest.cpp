// The eight-byte text of a place's members: both storage forms, and the
// operations callers use as on a std::string.
#include "base/TexteCompact.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace
{

TEST(TexteCompact, KeepsEveryLengthAndByteAcrossTheInlineLimit)
{
    using namespace std::string_literals;
    for (const std::string& str : {""s, "a"s, "Sac"s, "lieu ?"s, "Tente 1"s, "leader ?"s, "a\0b"s,
                                   "\xE9t\xE9\0\0\0"s, std::string(300, 'x')}) {
        const CTexteCompact t(str);
        EXPECT_EQ(t.size(), str.size()) << str;
        EXPECT_EQ(std::string(t), str);
        EXPECT_EQ(t.empty(), str.empty());
        // c_str() ends with a NUL in both forms.
        EXPECT_EQ(t.c_str()[str.size()], '\0');
        EXPECT_EQ(std::memcmp(t.c_str(), str.data(), str.size()), 0);

        CTexteCompact copie = t;
        EXPECT_TRUE(copie == t && copie == str);
        CTexteCompact deplace = std::move(copie);
        EXPECT_EQ(deplace, str);
        EXPECT_TRUE(copie.empty());
        deplace = "autre texte, assez long pour le tas";
        EXPECT_EQ(t, str) << "a copy owns its bytes";
        deplace = t;
        deplace = deplace;
        EXPECT_EQ(deplace, str);
    }
}

TEST(TexteCompact, AssignsFromItselfAndConcatenatesLikeAString)
{
    CTexteCompact t("Refuge du Col de la Vanoise");
    t = t.Vue().substr(7); // into its own heap block
    EXPECT_EQ(t, "du Col de la Vanoise");
    t = t.Vue().substr(0, 6); // from the heap to inline
    EXPECT_EQ(t, "du Col");
    t = "du Col";
    EXPECT_EQ(t, "du Col");
    t.assign(t.data() + 3, 3);
    EXPECT_EQ(t, "Col");
    EXPECT_EQ("Le " + t + '!', "Le Col!");
    EXPECT_EQ(std::string("Au ") + t, "Au Col");
    t += " de la Vanoise";
    EXPECT_EQ(t, "Col de la Vanoise");
    EXPECT_TRUE(t.starts_with("Col"));
    EXPECT_LT(CTexteCompact("Car"), CTexteCompact("Ski"));
    EXPECT_NE(t, "Col");
    t.clear();
    EXPECT_TRUE(t.empty() && t == "");
}

TEST(TexteCompact, SharedTextsAreNeverWrittenThrough)
{
    // The default leader and the long lodging choices share one block: a write
    // to one place's text must leave every other one, and later ones, intact.
    for (const char* sz : {"leader ?", "Bivouac", "Ref Gard\xE9"}) {
        CTexteCompact t(sz);
        const CTexteCompact autre(sz);
        t = "abcdefg"; // fits the block: rewritten in place when owned
        EXPECT_EQ(t, "abcdefg");
        t += "h";
        t = autre;
        t.assign(t.data() + 1, 6);
        EXPECT_EQ(t, std::string(sz).substr(1, 6));
        CTexteCompact copie = autre;
        CTexteCompact deplace = std::move(copie);
        deplace.clear();
        EXPECT_EQ(autre, sz);
        EXPECT_EQ(CTexteCompact(sz), sz);
        EXPECT_EQ(CTexteCompact(sz).c_str()[std::strlen(sz)], '\0');
    }
    // A text that only resembles one is its own.
    EXPECT_EQ(CTexteCompact("leader !"), "leader !");
    EXPECT_EQ(CTexteCompact("Bivouacs"), "Bivouacs");
}

} // namespace
