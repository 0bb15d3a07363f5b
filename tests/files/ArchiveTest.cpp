/*
 * Checks the archive's byte format from both sides: a CArchiveEcriture builds bytes, or a test
 * spells them out by hand, and a CArchiveLecture reads them back. Hand-written bytes pin the
 * format itself, which a round trip alone would not, since writer and reader could share a
 * mistake. The reader works in sequence, so values must be asked for in the order they were
 * written, and object and class numbers depend on what was read before. A failed read returns an
 * empty or zero value and sets EnErreur, so tests look at the value and the flag together.
 */
#include "files/ArchiveEcriture.h"
#include "files/ArchiveLecture.h"

#include <gtest/gtest.h>

namespace
{

using EElement = CArchiveLecture::EElement;

// Takes ints so that values such as 0xFF can be listed without a narrowing error; only the low
// byte of each is kept.
std::vector<unsigned char> Octets(std::initializer_list<int> l)
{
    std::vector<unsigned char> v;
    for (int b : l)
        v.push_back(static_cast<unsigned char>(b));
    return v;
}

} // namespace

TEST(Archive, StringPrefixes)
{
    // The prefix grows with the length: one byte up to 254, then 0xFF and 16 bits, then 0xFF
    // 0xFFFF and 32 bits, low byte first. 0xFFFE already needs the longest form, because 0xFF
    // 0xFFFE announces a 16-bit string. 70000 is 0x00011170, hence 70 11 01 00.
    const struct {
        size_t nLongueur;
        std::vector<unsigned char> prefixe;
    } cas[] = {
        {0, Octets({0x00})},
        {254, Octets({0xFE})},
        {255, Octets({0xFF, 0xFF, 0x00})},
        {0xFFFD, Octets({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Octets({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Octets({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cas) {
        const std::string str(c.nLongueur, 'x');
        CArchiveEcriture ar;
        ar.EcritString(str);
        const auto& o = ar.GetOctets();
        // Must stop the test on a mismatch: the comparison below reads as many bytes from the
        // output as the prefix has.
        ASSERT_EQ(o.size(), c.prefixe.size() + c.nLongueur);
        EXPECT_TRUE(std::equal(c.prefixe.begin(), c.prefixe.end(), o.begin())) << c.nLongueur;
        CArchiveLecture lu(o.data(), o.size());
        EXPECT_EQ(lu.LitString(), str);
        EXPECT_FALSE(lu.EnErreur());
        EXPECT_EQ(lu.GetRestant(), 0u);
    }
}

// A string longer than any a raid file carries is a damaged file even when
// its bytes are there (8-bit or 16-bit); the writer never makes one.
TEST(Archive, StringsLongerThanTheFormatCarriesAreRefused)
{
    constexpr uint32_t nMax = CArchiveLecture::LONGUEUR_MAX_CHAINE;
    for (const bool bUnicode : {false, true}) {
        for (const uint32_t n : {nMax, nMax + 1}) {
            std::vector<unsigned char> o = bUnicode ? Octets({0xFF, 0xFE, 0xFF}) : Octets({});
            // The length is put in the longest form whatever its value, so the reader has to
            // accept it there too. Only three of its bytes are computed and the fourth is 0, which
            // holds for lengths below 2^24.
            const auto l = Octets({0xFF, 0xFF, 0xFF, int(n & 0xFF), int((n >> 8) & 0xFF), int(n >> 16), 0});
            o.insert(o.end(), l.begin(), l.end());
            // In the 16-bit case two 'x' make the unit 0x7878, which Windows-1252 lacks. It still
            // yields one character, so the size can be checked but not the text.
            o.resize(o.size() + size_t(n) * (bUnicode ? 2 : 1), 'x');
            CArchiveLecture lu(o.data(), o.size());
            const std::string str = lu.LitString();
            EXPECT_EQ(lu.EnErreur(), n > nMax) << n << " " << bUnicode;
            EXPECT_EQ(str.size(), n > nMax ? 0u : n);
        }
    }
    // The writer cuts rather than fails: ten characters over the limit are dropped, and the result
    // reads back without error.
    CArchiveEcriture ar;
    ar.EcritString(std::string(nMax + 10, 'y'));
    CArchiveLecture lu(ar.GetOctets().data(), ar.GetOctets().size());
    EXPECT_EQ(lu.LitString(), std::string(nMax, 'y'));
    EXPECT_FALSE(lu.EnErreur());
}

TEST(Archive, CountsAndScalars)
{
    CArchiveEcriture ar;
    // 0xFFFE is the last count that fits in two bytes. 0xFFFF is the escape for a 32-bit count, so
    // that value itself takes six bytes: FF FF, then FF FF 00 00.
    ar.EcritCount(0xFFFE);
    ar.EcritCount(0xFFFF);
    ar.EcritFloat(1.0f);
    ar.EcritDword(static_cast<uint32_t>(-2));
    EXPECT_EQ(ar.GetOctets(), Octets({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F,
                                      0xFE, 0xFF, 0xFF, 0xFF}));
    CArchiveLecture lu(ar.GetOctets().data(), ar.GetOctets().size());
    // The argument is the least number of bytes one element takes. With 0 the count is not held
    // against what remains, which matters here, as far fewer than 0xFFFE bytes follow.
    EXPECT_EQ(lu.LitCount(0), 0xFFFEu);
    EXPECT_EQ(lu.LitCount(0), 0xFFFFu);
    EXPECT_EQ(lu.LitFloat(), 1.0f);
    EXPECT_EQ(static_cast<int32_t>(lu.LitDword()), -2);
    EXPECT_FALSE(lu.EnErreur());
    // Reading past the end is sticky and yields zero.
    EXPECT_EQ(lu.LitWord(), 0u);
    EXPECT_TRUE(lu.EnErreur());
}

TEST(Archive, CountBeyondTheRemainingBytesIsAnError)
{
    // The count is 3 and six bytes follow. At two bytes an element it just fits; at three it would
    // need nine, so the reader returns 0 and a caller's loop does not run.
    const auto o = Octets({0x03, 0x00, 1, 2, 3, 4, 5, 6});
    CArchiveLecture ok(o.data(), o.size());
    EXPECT_EQ(ok.LitCount(2), 3u);
    EXPECT_FALSE(ok.EnErreur());
    CArchiveLecture trop(o.data(), o.size());
    EXPECT_EQ(trop.LitCount(3), 0u);
    EXPECT_TRUE(trop.EnErreur());
}

TEST(Archive, SixteenBitStringsAreConvertedToWindows1252)
{
    // "é€" then a character Windows-1252 lacks, then a surrogate pair.
    const auto o =
        Octets({0xFF, 0xFE, 0xFF, 0x05, 0xE9, 0x00, 0xAC, 0x20, 0x00, 0x01, 0x3D, 0xD8, 0xD4, 0xDF});
    CArchiveLecture lu(o.data(), o.size());
    EXPECT_EQ(lu.LitString(), "\xE9\x80??");
    EXPECT_FALSE(lu.EnErreur());

    // Two units are announced but only three bytes follow. The complete 'A' is not returned
    // either: a cut string comes back empty.
    const auto tronque = Octets({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42});
    CArchiveLecture lu2(tronque.data(), tronque.size());
    EXPECT_EQ(lu2.LitString(), "");
    EXPECT_TRUE(lu2.EnErreur());
}

// A class numbered 0x7FFF or more is tagged in the long form; the reader
// follows it.
TEST(Archive, ObjectProtocolRoundTripWithLongClassTags)
{
    // Classes and objects draw from one series of numbers, so this count takes up everything to
    // 0x7FFF and the next new class gets 0x8000. A short class tag is 0x8000 plus the number; for
    // 0x7FFF it would be 0xFFFF, the mark of a new class.
    const uint32_t nObjets = 0x7FFE; // CA is 1, its objects 2 ... 0x7FFF
    CArchiveEcriture ar;
    for (uint32_t k = 0; k < nObjets; ++k)
        ar.EcritDebutObjet("CA", 2);
    ar.EcritDebutObjet("CB", 2); // class 0x8000
    ar.EcritDebutObjet("CB", 2);
    ar.EcritDebutObjet("CA", 2);
    const auto& o = ar.GetOctets();
    // A new class costs 8 bytes: FFFF, schema, name length and two letters. A known one costs 2 in
    // short form and 6 in long form, where 0x7FFF comes before a 32-bit tag. The last 8 bytes are
    // thus CB's long tag 0x80008000 and CA's short tag 0x8001.
    ASSERT_EQ(o.size(), 8u + 2u * (nObjets - 1) + 8u + 6u + 2u);
    EXPECT_EQ(std::vector<unsigned char>(o.end() - 8, o.end()),
              Octets({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80, 0x01, 0x80}));

    CArchiveLecture lu(o.data(), o.size());
    uint32_t nNumero = 0;
    // Every object has to be read, not skipped, for the reader to count up to the numbers the long
    // tag refers to.
    for (uint32_t k = 0; k < nObjets; ++k)
        ASSERT_EQ(lu.LitDebutObjet("CA", 2), EElement::Nouveau) << k;
    EXPECT_EQ(lu.LitDebutObjet("CB", 2, &nNumero), EElement::Nouveau);
    EXPECT_EQ(nNumero, 0x8001u);
    EXPECT_EQ(lu.LitDebutObjet("CB", 2, &nNumero), EElement::Nouveau);
    EXPECT_EQ(nNumero, 0x8002u);
    EXPECT_EQ(lu.LitDebutObjet("CA", 2), EElement::Nouveau);
    EXPECT_EQ(lu.GetRestant(), 0u);
    EXPECT_FALSE(lu.EnErreur());
}

TEST(Archive, ObjectTags)
{
    const auto classeA = Octets({0xFF, 0xFF, 0x02, 0x00, 0x02, 0x00, 'C', 'A'}); // class 1, object 2
    // Each case starts with a valid new object, so that class 1 and object 2 exist and the next
    // free number is 3. The bytes added are what the second read meets.
    const auto avec = [&](std::initializer_list<int> suite) {
        auto v = classeA;
        for (int b : suite)
            v.push_back(static_cast<unsigned char>(b));
        return v;
    };
    // The high bit of a tag tells a class (a new object follows) from a reference to an object
    // already read. The number must also be of the right kind: 0x8002 fails because 2 is an
    // object, and 0x0001 because 1 is a class.
    const struct {
        const char* szNom;
        std::vector<unsigned char> octets;
        EElement attendu;
    } cas[] = {
        {"class tag", avec({0x01, 0x80}), EElement::Nouveau},
        {"long class tag", avec({0xFF, 0x7F, 0x01, 0x00, 0x00, 0x80}), EElement::Nouveau},
        {"null", avec({0x00, 0x00}), EElement::Nul},
        {"back-reference", avec({0x02, 0x00}), EElement::Reference},
        {"long back-reference", avec({0xFF, 0x7F, 0x02, 0x00, 0x00, 0x00}), EElement::Reference},
        {"reference to nothing", avec({0x03, 0x00}), EElement::Erreur},
        {"class tag to nothing", avec({0x05, 0x80}), EElement::Erreur},
        {"class tag 0", avec({0x00, 0x80}), EElement::Erreur},
        {"class tag naming an object", avec({0x02, 0x80}), EElement::Erreur},
        {"object reference naming a class", avec({0x01, 0x00}), EElement::Erreur},
        {"other class", avec({0xFF, 0xFF, 0x02, 0x00, 0x02, 0x00, 'C', 'B'}), EElement::Erreur},
        {"other schema", avec({0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00, 'C', 'A'}), EElement::Erreur},
        {"truncated name", avec({0xFF, 0xFF, 0x02, 0x00, 0x02, 0x00, 'C'}), EElement::Erreur},
        {"truncated tag", avec({0x01}), EElement::Erreur},
        {"truncated long tag", avec({0xFF, 0x7F, 0x01, 0x00}), EElement::Erreur},
    };
    for (const auto& c : cas) {
        CArchiveLecture lu(c.octets.data(), c.octets.size());
        ASSERT_EQ(lu.LitDebutObjet("CA", 2), EElement::Nouveau) << c.szNom;
        EXPECT_EQ(lu.LitDebutObjet("CA", 2), c.attendu) << c.szNom;
        // Null and a back-reference are ordinary results and must leave the error flag clear.
        EXPECT_EQ(lu.EnErreur(), c.attendu == EElement::Erreur) << c.szNom;
    }

    // Class names of 64 bytes or more are refused before they are read.
    for (size_t n : {63u, 64u, 0xFFFFu}) {
        const std::string strNom(n < 64 ? n : 1, 'C');
        CArchiveEcriture ar;
        ar.EcritWord(0xFFFF);
        ar.EcritWord(2);
        ar.EcritWord(static_cast<uint16_t>(n));
        // At most 64 letters are written, so for 0xFFFF the announced name is not all there. The
        // name asked for has 63 letters, the longest accepted.
        for (size_t k = 0; k < std::min<size_t>(n, 64); ++k)
            ar.EcritByte('C');
        CArchiveLecture lu(ar.GetOctets().data(), ar.GetOctets().size());
        EXPECT_EQ(lu.LitDebutObjet(std::string(63, 'C'), 2), n == 63 ? EElement::Nouveau : EElement::Erreur)
            << n;
    }
}
