/*
 * Checks how raid documents become bytes and come back, first in memory and then through real
 * files. The memory tests fill a CSentolyDoc, or compose an older layout by hand with
 * CArchiveEcriture, and compare either the bytes from SauveOctets or the document that Charge
 * builds from them. Byte strings are written as hex text and located by searching, so tests that
 * damage a file first save a good one and then cut or replace parts of it. The disk tests share a
 * fixture that gives them an empty directory and count its entries to show that saving leaves no
 * temporary file behind. Where a test may block, be killed, run out of address space or need
 * another user, it forks a child and judges it by its exit code or by what it left on disk.
 */
#include "files/FichierRaid.h"
#include "files/ArchiveEcriture.h"
#include "files/EcritureAtomique.h"
#include "model/SentolyDoc.h"

#include "../support/FichiersLimites.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

using Octets = std::vector<unsigned char>;

// Reads pairs of hex digits until sscanf finds no more. The leading space in the format skips
// blanks, and %n, which does not count in sscanf's result, tells how far to advance: for "FF 03"
// the first pass moves 2 characters and the second 3. A character that is not a hex digit ends the
// result early without an error, so a typing slip gives a shorter pattern.
Octets Hex(const char* sz)
{
    Octets v;
    unsigned int b;
    int n;
    while (std::sscanf(sz, " %2x%n", &b, &n) == 1) {
        v.push_back(static_cast<unsigned char>(b));
        sz += n;
    }
    return v;
}

// The size is tested first because std::equal would otherwise read past the end of a shorter o.
bool CommencePar(const Octets& o, const Octets& debut)
{
    return o.size() >= debut.size() && std::equal(debut.begin(), debut.end(), o.begin());
}

// Gives the offset from the start of o, not from nDepuis, so a result can be passed back as the
// next starting point. nDepuis must not exceed the size of o. Callers compare the result with npos
// before using it as an offset.
size_t Cherche(const Octets& o, const Octets& motif, size_t nDepuis = 0)
{
    auto it = std::search(o.begin() + nDepuis, o.end(), motif.begin(), motif.end());
    return it == o.end() ? std::string::npos : static_cast<size_t>(it - o.begin());
}

// The place belongs to doc and the reference is for filling it in at once: callers here finish
// with it before they add another place. Members other than the name keep what AjouteLieuLu gave
// them.
CLieu& Ajoute(CSentolyDoc& doc, const std::string& strNom)
{
    CLieu& l = *doc.AjouteLieuLu();
    l.m_strNom = strNom;
    return l;
}

SResultatFichier Charge(const Octets& o, CSentolyDoc& doc)
{
    return CFichierRaid::ChargeMemoire(o.data(), o.size(), doc);
}

// Compares two places member by member with EXPECT, so one run reports every difference. Positions
// are left out; the version 4 test compares them itself.
void AttendLieuxEgaux(const CLieu& a, const CLieu& b)
{
    EXPECT_EQ(a.m_strNom, b.m_strNom);
    EXPECT_EQ(a.m_nProfondeur, b.m_nProfondeur);
    // Compared as true or false because a save turns any nonzero stage into 1.
    EXPECT_EQ(a.m_bEtape != 0, b.m_bEtape != 0);
    EXPECT_EQ(a.m_strRestauration, b.m_strRestauration);
    EXPECT_EQ(a.m_strCouchage, b.m_strCouchage);
    EXPECT_EQ(a.m_strDeplacement, b.m_strDeplacement);
    EXPECT_EQ(a.m_nAltitude, b.m_nAltitude);
    // Compared by bits: with == a distance of -0.0f, which RemplitRaid uses, would pass for 0.0f.
    EXPECT_EQ(std::memcmp(&a.m_fDistance, &b.m_fDistance, sizeof(float)), 0);
    EXPECT_EQ(a.m_tsArrivee, b.m_tsArrivee);
    EXPECT_EQ(a.m_tsDepart, b.m_tsDepart);
    EXPECT_EQ(a.m_strLeader, b.m_strLeader);
    EXPECT_EQ(a.m_strCommentaire, b.m_strCommentaire);
}

// Two places, three columns, every member away from its default.
void RemplitRaid(CSentolyDoc& doc)
{
    // The accented letters are single bytes above 0x7F, so a load or save that converted the text
    // would change its length or content.
    CLieu& a = Ajoute(doc, "Col de l'\xC9v\xEAque");
    a.m_nProfondeur = 1;
    a.m_bEtape = 0;
    a.m_strRestauration = "";
    a.m_strCouchage = "Ref Gard\xE9";
    a.m_strDeplacement = "T\xE9leski";
    a.m_nAltitude = -400;
    a.m_fDistance = 0.1f;
    // Times outside a single day: -5400 s is an hour and a half before zero, and 97219 s is 27 h 0
    // min 19 s.
    a.m_tsArrivee = CTimeSpan(-5400);
    a.m_tsDepart = CTimeSpan(97219);
    // 300 characters do not fit a one-byte length, and the 70,000 of the second comment do not fit
    // a 16-bit one, so the longer forms of the string length are exercised too.
    a.m_strLeader = std::string(300, 'L');
    // The explicit length of 10 keeps the zero byte and the six letters after it; without it the
    // string would stop at "nul".
    a.m_strCommentaire = std::string("nul\0dedans", 10);
    CLieu& b = Ajoute(doc, "");
    // The second place starts from an empty name and takes a negative depth, the highest signed
    // 16-bit altitude and a negative zero, values that a careless conversion would alter.
    b.m_nProfondeur = -7;
    b.m_bEtape = 1;
    b.m_nAltitude = 32767;
    b.m_fDistance = -0.0f;
    b.m_strCommentaire = std::string(70000, '\x81');
    doc.m_bFige = 1;
    doc.m_nPresentation = PRESENTATION_PERSONNALISEE;
    doc.m_tDebut = CTime(1234567890);
    // A new document already has 27 columns, so they are removed before the three of this raid are
    // added.
    doc.m_tabChamps.Vide();
    // Code 3 is used twice with different titles and widths, and 99 is a code without a known
    // column, so neither uniqueness nor a known code may be assumed when loading.
    doc.m_tabChamps.AjouteChamp(3, "Altitude", 9);
    doc.m_tabChamps.AjouteChamp(99, "Inconnu", 4);
    doc.m_tabChamps.AjouteChamp(3, "ALTI", 6);
}

} // namespace

// Pins the exact layout of version 3, so that a change that still reads its own output back is
// noticed here.
TEST(FichierRaid, WritesTheDocumentedBytes)
{
    CSentolyDoc doc;
    CLieu& a = Ajoute(doc, "A");
    a.m_bEtape = 1;
    a.m_nAltitude = 1000;
    a.m_fDistance = 5.0f;
    a.m_tsDepart = CTimeSpan(8 * 3600);
    Ajoute(doc, "B");
    // Four different bytes make the byte order visible: the time must appear as 04 03 02 01.
    doc.m_tDebut = CTime(0x01020304);
    const Octets o = CFichierRaid::SauveOctets(doc);

    // In order: marker FFFF, version 3, frozen flag 0, two places, then the class record (FFFF,
    // schema 2, length 5, "CLieu"). Place A follows with its name, depth 0, stage 1, three texts,
    // altitude 1000 (E8 03), distance 5.0, arrival 0, departure 28800 s (80 70 00 00), leader and
    // an empty comment. The second place needs just the tag 01 80, which points back to class 1.
    const Octets debut =
        Hex("FF FF 03 00 00 00 02 00 FF FF 02 00 05 00 43 4C 69 65 75 01 41 00 00 00 00 01 00 03 53 "
            "61 63 05 54 65 6E 74 65 03 53 6B 69 E8 03 00 00 A0 40 00 00 00 00 80 70 00 00 08 6C "
            "65 61 64 65 72 20 3F 00 01 80 01 42");
    EXPECT_TRUE(CommencePar(o, debut));
    // Start time and preset, then 27 columns of class 4 ("CChamp"), the first being LIEU.
    const Octets suite = Hex("04 03 02 01 00 00 00 00 1B 00 FF FF 02 00 06 00 43 43 68 61 6D 70 "
                             "02 00 00 00 04 4C 49 45 55 14 00 00 00 04 80 01 00 00 00");
    // Classes and objects share one numbering: CLieu is 1, the two places are 2 and 3, so CChamp
    // is 4 and its later columns begin with 04 80.
    const size_t nSuite = Cherche(o, suite);
    ASSERT_NE(nSuite, std::string::npos);
    // Counting starts at the column block so that equal bytes among the places do not count. The
    // first of the 27 columns carries the full class record instead of a tag, which leaves 26.
    size_t nTags = 0;
    for (size_t p = Cherche(o, Hex("04 80"), nSuite); p != std::string::npos;
         p = Cherche(o, Hex("04 80"), p + 1))
        ++nTags;
    EXPECT_EQ(nTags, 26u);
    // Nothing follows the last column, "Comment." of width 30.
    const Octets fin = Hex("08 43 6F 6D 6D 65 6E 74 2E 1E 00 00 00");
    EXPECT_TRUE(std::equal(fin.begin(), fin.end(), o.end() - static_cast<long>(fin.size())));
}

// Shows that the tag of a column depends on how many places were written before it, and so cannot
// be a constant.
TEST(FichierRaid, ColumnClassNumberFollowsThePlaces)
{
    for (int nLieux : {0, 3}) {
        CSentolyDoc doc;
        for (int k = 0; k < nLieux; ++k)
            Ajoute(doc, "x");
        const Octets o = CFichierRaid::SauveOctets(doc);
        // Without places the count is 0 and no CLieu record is written, which leaves number 1 free
        // for CChamp.
        if (nLieux == 0) {
            EXPECT_TRUE(CommencePar(o, Hex("FF FF 03 00 00 00 00 00")));
        }
        const size_t nClasse = Cherche(o, Hex("FF FF 02 00 06 00 43 43 68 61 6D 70"));
        ASSERT_NE(nClasse, std::string::npos);
        // With three places CLieu takes 1 and the places 2 to 4, so CChamp gets 5 and the tag is
        // 05 80; with none it is 01 80. The bytes after the tag are code 1 and the one-letter
        // title "E".
        const Octets tag = nLieux == 0 ? Hex("01 80 01 00 00 00 01 45") : Hex("05 80 01 00 00 00 01 45");
        EXPECT_NE(Cherche(o, tag, nClasse), std::string::npos) << nLieux; // second column "E"
    }
}

// Loads a saved raid into a fresh document, compares it with the source, then saves it again:
// equal bytes also cover anything the member checks do not look at but the file holds.
TEST(FichierRaid, RoundTripKeepsEveryMemberAndSecondSaveIsIdentical)
{
    CSentolyDoc doc;
    RemplitRaid(doc);
    const Octets o = CFichierRaid::SauveOctets(doc);

    CSentolyDoc lu;
    const SResultatFichier res = Charge(o, lu);
    ASSERT_TRUE(res.m_bSucces) << res.m_strMessage;
    EXPECT_EQ(res.m_nVersion, 3);
    EXPECT_FALSE(lu.IsModified());
    ASSERT_EQ(lu.GetNbLieux(), 2);
    for (int k = 0; k < 2; ++k)
        AttendLieuxEgaux(*lu.GetLieu(k), *doc.GetLieu(k));
    EXPECT_EQ(lu.m_bFige, 1);
    EXPECT_EQ(lu.m_nPresentation, PRESENTATION_PERSONNALISEE);
    EXPECT_EQ(lu.m_tDebut, CTime(1234567890));
    ASSERT_EQ(lu.GetNbChamps(), 3);
    const CChamp* pAlti = lu.GetChamp(0);
    EXPECT_EQ(pAlti->m_nCode, 3);
    EXPECT_EQ(pAlti->m_strTitre, "Altitude");
    EXPECT_EQ(pAlti->m_nLargeur, 9);
    // A column is stored as code, title and width. Description, alignment and kind of input are
    // not in the file, so these values must come from code 3 when the column is loaded.
    EXPECT_EQ(pAlti->m_strDescription, "Altitude du lieu");
    EXPECT_EQ(pAlti->m_nAlignement, ALIGNE_DROITE);
    EXPECT_EQ(pAlti->m_nSaisie, SAISIE_TAPEE);
    const CChamp* pInconnu = lu.GetChamp(1);
    EXPECT_EQ(pInconnu->m_strTitre, "Inconnu");
    // Code 99 has no description to look up: the column is kept with its own title, an empty
    // description and calculated input instead of making the load fail.
    EXPECT_EQ(pInconnu->m_strDescription, "");
    EXPECT_EQ(pInconnu->m_nSaisie, SAISIE_CALCULEE);
    EXPECT_EQ(lu.GetChamp(2)->m_strTitre, "ALTI");

    EXPECT_EQ(CFichierRaid::SauveOctets(lu), o);
}

// Saving narrows both values: altitude 40000 keeps its low 16 bits and reads back signed as
// -25536, and stage 5 becomes 1.
TEST(FichierRaid, AltitudeKeepsSixteenBitsAndStageIsZeroOrOne)
{
    CSentolyDoc doc;
    Ajoute(doc, "a").m_nAltitude = 40000;
    Ajoute(doc, "b").m_bEtape = 5;
    const Octets o = CFichierRaid::SauveOctets(doc);
    CSentolyDoc lu;
    ASSERT_TRUE(Charge(o, lu).m_bSucces);
    EXPECT_EQ(lu.GetLieu(0)->m_nAltitude, 40000 - 65536);
    EXPECT_EQ(lu.GetLieu(1)->m_bEtape, 1);
}

namespace
{

// A place record of version 1, 2 or 3 (depth 1).
void EcritLieuVersion(CArchiveEcriture& ar, int nVersion, const char* szNom, const char* szArrivee,
                      const char* szDepart, int32_t nArrivee, int32_t nDepart)
{
    // The order of these calls is the order of the stored members, so a call that moves shifts
    // everything read after it.
    ar.EcritString(szNom);
    // Depth exists from version 3 on; a reader of an older record must not expect these four
    // bytes.
    if (nVersion >= 3)
        ar.EcritDword(1);
    ar.EcritWord(1);
    ar.EcritString("Sac");
    ar.EcritString("Refuge");
    ar.EcritString("Marche");
    // The cast stores the two's complement, 65524 for -12, which the reader has to take as signed
    // again.
    ar.EcritWord(static_cast<uint16_t>(-12));
    ar.EcritFloat(2.5f);
    // Version 1 holds the times as text, later ones as 32-bit seconds. The pair of arguments that
    // does not suit the version is ignored.
    if (nVersion == 1) {
        ar.EcritString(szArrivee);
        ar.EcritString(szDepart);
    } else {
        ar.EcritDword(static_cast<uint32_t>(nArrivee));
        ar.EcritDword(static_cast<uint32_t>(nDepart));
    }
    ar.EcritString("Zo\xE9");
    ar.EcritString("vu");
}

} // namespace

TEST(FichierRaid, ReadsVersionOne)
{
    CArchiveEcriture ar;
    // As the first word is not FFFF, the reader takes the file for version 1 and this same word as
    // the frozen flag.
    ar.EcritWord(1); // frozen, no marker
    ar.EcritCount(2);
    ar.EcritDebutObjet("CLieu", 2);
    EcritLieuVersion(ar, 1, "Arolla", "8:30", "9:00", 0, 0);
    ar.EcritDebutObjet("CLieu", 2);
    // An arrival that is no time and an empty departure: neither may make the load fail.
    EcritLieuVersion(ar, 1, "Vignettes", "bad", "", 0, 0);

    CSentolyDoc lu;
    // Noted before loading because version 1 holds no start time, and the one the new document
    // already had must survive.
    const CTime tAvant = lu.m_tDebut;
    const SResultatFichier res = Charge(ar.GetOctets(), lu);
    ASSERT_TRUE(res.m_bSucces) << res.m_strMessage;
    EXPECT_EQ(res.m_nVersion, 1);
    EXPECT_EQ(lu.m_bFige, 1);
    ASSERT_EQ(lu.GetNbLieux(), 2);
    const CLieu& a = *lu.GetLieu(0);
    EXPECT_EQ(a.m_strNom, "Arolla");
    // Version 1 stores no depth, so the place gets 0.
    EXPECT_EQ(a.m_nProfondeur, 0);
    // "8:30" is 8 * 3600 + 30 * 60 = 30600 seconds.
    EXPECT_EQ(a.m_tsArrivee, CTimeSpan(30600));
    EXPECT_EQ(a.m_tsDepart, CTimeSpan(32400));
    EXPECT_EQ(a.m_nAltitude, -12);
    EXPECT_EQ(a.m_fDistance, 2.5f);
    EXPECT_EQ(a.m_strLeader, "Zo\xE9");
    // The text "bad" becomes a time of zero while the rest of the record is still read.
    EXPECT_EQ(lu.GetLieu(1)->m_tsArrivee, CTimeSpan(0));
    // The layout and preset of a new document stay.
    EXPECT_EQ(lu.m_nPresentation, PRESENTATION_RANDONNEE);
    EXPECT_EQ(lu.GetNbChamps(), 27);
    EXPECT_EQ(lu.m_tDebut, tAvant);
    EXPECT_FALSE(lu.IsModified());
}

TEST(FichierRaid, ReadsVersionTwoAndOddVersionNumbers)
{
    // 2 is version 2; 0 reads as version 1, 7 as version 3.
    for (int nVersion : {2, 0, 7}) {
        CArchiveEcriture ar;
        // The marker makes the next word the version; the frozen flag then comes third instead of
        // first.
        ar.EcritWord(0xFFFF);
        ar.EcritWord(static_cast<uint16_t>(nVersion));
        ar.EcritWord(0);
        ar.EcritCount(1);
        ar.EcritDebutObjet("CLieu", 2);
        // The record must have the layout the reader will choose, not the number in the header.
        // Both forms of the times mean the same: in "-1:59" the minus belongs to the hour alone,
        // so it is -3600 + 3540 = -60 seconds, and "17:30" is 63000.
        EcritLieuVersion(ar, nVersion == 0 ? 1 : (nVersion == 2 ? 2 : 3), "Zermatt", "-1:59", "17:30", -60,
                         63000);
        // What reads as version 1 ends after the places, so start time, preset and columns are
        // written for 2 and 7 only.
        if (nVersion != 0) {
            ar.EcritDword(777);
            ar.EcritDword(PRESENTATION_FOND);
            ar.EcritCount(2);
            ar.EcritDebutObjet("CChamp", 2);
            ar.EcritDword(4);
            ar.EcritString("Km");
            ar.EcritDword(5);
            ar.EcritDebutObjet("CChamp", 2);
            ar.EcritDword(2);
            ar.EcritString("LIEU");
            ar.EcritDword(20);
        }
        CSentolyDoc lu;
        const SResultatFichier res = Charge(ar.GetOctets(), lu);
        ASSERT_TRUE(res.m_bSucces) << nVersion;
        EXPECT_EQ(res.m_nVersion, nVersion == 0 ? 1 : (nVersion == 2 ? 2 : 3));
        ASSERT_EQ(lu.GetNbLieux(), 1);
        // Depth 1 was written for the header number 7 alone; the records of the other two have
        // none.
        EXPECT_EQ(lu.GetLieu(0)->m_nProfondeur, nVersion == 7 ? 1 : 0);
        EXPECT_EQ(lu.GetLieu(0)->m_tsArrivee, CTimeSpan(-60));
        EXPECT_EQ(lu.GetLieu(0)->m_tsDepart, CTimeSpan(63000));
        if (nVersion != 0) {
            EXPECT_EQ(lu.m_tDebut, CTime(777));
            EXPECT_EQ(lu.m_nPresentation, PRESENTATION_FOND);
            ASSERT_EQ(lu.GetNbChamps(), 2);
            EXPECT_EQ(lu.GetChamp(0)->m_strTitre, "Km");
            EXPECT_EQ(lu.GetChamp(0)->m_strDescription, "Distance pour aller au lieu suivant");
        } else {
            EXPECT_EQ(lu.GetNbChamps(), 27);
        }
    }
}

// One position is enough to turn the output into version 4, which is the version 3 stream with
// another version number and a block added at the end. The test takes the two apart, checks each,
// reads the whole back and finally removes the positions to get version 3 again.
TEST(FichierRaid, PositionsMakeVersionFourReadBackExactly)
{
    CSentolyDoc doc;
    RemplitRaid(doc);
    // Saved before any position is set, for the comparison at the end of the test.
    const Octets v3 = CFichierRaid::SauveOctets(doc);
    // -90 and 180 are the outermost accepted values, and a range check that excluded its limits
    // would fail here.
    Ajoute(doc, "Sommet").SetPosition(-90.0, 180.0);
    // Negative zero and the smallest positive double differ from plain zero by one bit each, so
    // rounding or a text form would lose them. The name is split in two literals because the
    // escape \xE9 would otherwise take the following e as another hex digit.
    Ajoute(doc, "Guin\xE9" "e").SetPosition(-0.0, 4.9e-324);
    doc.ModifieLieu(0)->SetPosition(45.923700123456789, 6.869433);
    // The same four places built without positions give the version 3 bytes to compare with.
    const Octets sansPositions = [&] {
        CSentolyDoc copie;
        RemplitRaid(copie);
        Ajoute(copie, "Sommet");
        Ajoute(copie, "Guin\xE9" "e");
        return CFichierRaid::SauveOctets(copie);
    }();
    const Octets o = CFichierRaid::SauveOctets(doc);

    // The version-3 stream with version word 4, then the block.
    ASSERT_GT(o.size(), sansPositions.size());
    Octets debut(o.begin(), o.begin() + static_cast<long>(sansPositions.size()));
    // Offset 2 is the low byte of the version word, just after the marker. It is set to 3
    // afterwards, so that the comparison covers every other byte of the stream.
    EXPECT_EQ(debut[2], 4);
    debut[2] = 3;
    EXPECT_EQ(debut, sansPositions);
    const Octets bloc(o.begin() + static_cast<long>(sansPositions.size()), o.end());
    // "COOR", the number of places as a word, then one entry per place in order. An entry is 01
    // with latitude and longitude as little-endian doubles, or a lone 00 as for the second place
    // here. That makes 6 + 17 + 1 + 17 + 17 = 58 bytes.
    const Octets attendu = Hex("43 4F 4F 52 04 00 01 6F C7 3E CE 3B F6 46 40 AF 40 F4 A4 4C 7A 1B 40 00"
                               " 01 00 00 00 00 00 80 56 C0 00 00 00 00 00 80 66 40"
                               " 01 00 00 00 00 00 00 00 80 01 00 00 00 00 00 00 00");
    EXPECT_EQ(bloc, attendu);

    CSentolyDoc lu;
    const SResultatFichier res = Charge(o, lu);
    ASSERT_TRUE(res.m_bSucces) << res.m_strMessage;
    EXPECT_EQ(res.m_nVersion, 4);
    ASSERT_EQ(lu.GetNbLieux(), 4);
    for (int k = 0; k < 4; ++k) {
        AttendLieuxEgaux(*lu.GetLieu(k), *doc.GetLieu(k));
        EXPECT_EQ(lu.GetLieu(k)->APosition(), doc.GetLieu(k)->APosition()) << k;
        if (doc.GetLieu(k)->APosition()) {
            // Compared by bits since == does not tell -0.0 from 0.0.
            EXPECT_EQ(std::memcmp(&lu.GetLieu(k)->m_dLatitude, &doc.GetLieu(k)->m_dLatitude, 8), 0) << k;
            EXPECT_EQ(std::memcmp(&lu.GetLieu(k)->m_dLongitude, &doc.GetLieu(k)->m_dLongitude, 8), 0) << k;
        }
    }
    EXPECT_EQ(CFichierRaid::SauveOctets(lu), o);

    // Clearing the last position gives back the version-3 bytes of today.
    for (int k = 0; k < 4; ++k)
        lu.ModifieLieu(k)->EffacePosition();
    // Drops the two places added above, so that the document again holds what v3 was saved from.
    lu.ModifieTabLieux().resize(2);
    EXPECT_EQ(CFichierRaid::SauveOctets(lu), v3);
}

// Separates two situations after the columns: when the four letters of the block are not there,
// the rest is ignored and the file counts as version 3; once they are there, the block must be
// complete and valid or the load is refused.
TEST(FichierRaid, VersionFourWithoutBlockReadsAsThreeAndDamagedBlocksAreRefused)
{
    CSentolyDoc doc;
    RemplitRaid(doc);
    doc.ModifieLieu(1)->SetPosition(46.0, 7.0);
    const Octets o = CFichierRaid::SauveOctets(doc);
    const size_t nBloc = Cherche(o, Hex("43 4F 4F 52 02 00"));
    ASSERT_NE(nBloc, std::string::npos);
    // Everything up to the block, still with version number 4 in the header.
    const Octets sansBloc(o.begin(), o.begin() + static_cast<long>(nBloc));

    // Read as version 3: the columns end the file, or what follows is no block.
    for (const Octets& suite : {Octets{}, Hex("43 4F 4F"), Hex("58 59 5A 57 02 00 00 00")}) {
        Octets f = sansBloc;
        f.insert(f.end(), suite.begin(), suite.end());
        CSentolyDoc lu;
        const SResultatFichier res = Charge(f, lu);
        ASSERT_TRUE(res.m_bSucces) << suite.size();
        // The result reports the version that was really read, not the 4 in the header.
        EXPECT_EQ(res.m_nVersion, 3);
        EXPECT_FALSE(lu.GetLieu(1)->APosition());
    }
    // Version 3 never reads a block.
    {
        // Here the block is intact and only the version byte is lowered, so its bytes are trailing
        // data to be ignored.
        Octets f = o;
        f[2] = 3;
        CSentolyDoc lu;
        ASSERT_TRUE(Charge(f, lu).m_bSucces);
        EXPECT_FALSE(lu.GetLieu(1)->APosition());
    }

    // The cases are variations of one good block: count 2, 00 for the first place, then 01 with
    // 46.0 (ending 47 40) and 7.0 (ending 1C 40). The case cut inside a double lacks just the last
    // byte.
    const struct {
        const char* szBloc;
        const char* szCas;
    } tabCas[] = {
        {"43 4F 4F 52", "no count"},
        {"43 4F 4F 52 02 00 00", "cut after the first place"},
        {"43 4F 4F 52 02 00 00 01 00 00 00 00 00 00 47 40 00 00 00 00 00 00 1C", "cut inside a double"},
        {"43 4F 4F 52 01 00 00", "fewer places"},
        {"43 4F 4F 52 03 00 00 00 00", "more places"},
        {"43 4F 4F 52 02 00 00 02 00 00 00 00 00 00 47 40 00 00 00 00 00 00 1C 40", "flag 2"},
        {"43 4F 4F 52 02 00 00 01 00 00 00 00 00 C0 56 40 00 00 00 00 00 00 1C 40", "latitude 91"},
        {"43 4F 4F 52 02 00 00 01 00 00 00 00 00 00 47 40 00 00 00 00 00 A0 66 40", "longitude 181"},
        {"43 4F 4F 52 02 00 00 01 00 00 00 00 00 00 F8 7F 00 00 00 00 00 00 1C 40", "latitude NaN"},
        {"43 4F 4F 52 02 00 00 01 00 00 00 00 00 00 47 40 00 00 00 00 00 00 F0 7F", "longitude infinite"},
    };
    for (const auto& cas : tabCas) {
        Octets f = sansBloc;
        const Octets bloc = Hex(cas.szBloc);
        f.insert(f.end(), bloc.begin(), bloc.end());
        CSentolyDoc lu;
        const SResultatFichier res = Charge(f, lu);
        EXPECT_FALSE(res.m_bSucces) << cas.szCas;
        EXPECT_EQ(res.m_strMessage, MSG_FORMAT_INATTENDU) << cas.szCas;
        // Places and columns were read without error before the block, yet none of the places may
        // appear in the document after a refusal.
        EXPECT_EQ(lu.GetNbLieux(), 0) << cas.szCas;
    }
}

// Damages one field at a time in a good file, so that a refusal can be put down to that field.
// After each one the document must still be as new: no places and its 27 columns.
TEST(FichierRaid, DamagedFilesAreFormatErrors)
{
    CSentolyDoc modele;
    RemplitRaid(modele);
    // A short comment instead of 70,000 bytes keeps the file small, since the loop at the end
    // loads once for every possible length.
    modele.ModifieLieu(1)->m_strCommentaire = "c";
    const Octets bon = CFichierRaid::SauveOctets(modele);
    // Offsets in bon: header 6, count 2, class record 2+2+2+5, then place 1.
    const size_t nLieu1 = 6 + 2 + 11;

    // Works on a copy of bon and swaps nEnleve bytes at nPos for the hex bytes, which may be fewer
    // or more, so what follows can shift. From offset 8 the class record has its schema at +2,
    // name length at +4 and name at +6.
    const auto remplace = [&](size_t nPos, const char* szHex, size_t nEnleve) {
        Octets o = bon;
        const Octets nouveaux = Hex(szHex);
        o.erase(o.begin() + static_cast<long>(nPos), o.begin() + static_cast<long>(nPos + nEnleve));
        o.insert(o.begin() + static_cast<long>(nPos), nouveaux.begin(), nouveaux.end());
        return o;
    };
    const size_t nLieu2 = Cherche(bon, Hex("01 80 00")); // second place: tag, empty name
    const size_t nChamps = Cherche(bon, Hex("FF FF 02 00 06 00"));
    ASSERT_NE(nLieu2, std::string::npos);
    ASSERT_NE(nChamps, std::string::npos);

    // The tags are to be read with the numbering in mind: class CLieu is 1 and the first place 2.
    // So 02 80 uses an object as a class, 02 00 refers back to that place, 00 00 is null and 09
    // names nothing yet. FF 7F announces a 32-bit tag, a count of FF FF a 32-bit count, and a
    // string length of FF FF FF a 32-bit length.
    const struct {
        const char* szCas;
        Octets octets;
    } cas[] = {
        {"empty file", {}},
        {"one byte", Hex("FF")},
        {"marker only", Hex("FF FF")},
        {"place class misnamed", remplace(6 + 2 + 6, "43 4C 69 65 76", 5)},
        {"place class of another length", remplace(6 + 2 + 4, "06 00 43 43 68 61 6D 70", 7)},
        {"place schema 1", remplace(6 + 2 + 2, "01 00", 2)},
        {"place schema 3", remplace(6 + 2 + 2, "03 00", 2)},
        {"class name of 64 bytes", remplace(6 + 2 + 4, "40 00", 2)},
        {"class name of 65535 bytes", remplace(6 + 2 + 4, "FF FF", 2)},
        {"class tag to nothing", remplace(nLieu2, "09 80", 2)},
        {"class tag to an object", remplace(nLieu2, "02 80", 2)},
        {"null place", remplace(nLieu2, "00 00", 2)},
        {"back-reference to a place", remplace(nLieu2, "02 00", 2)},
        {"reference to nothing", remplace(nLieu2, "09 00", 2)},
        {"long class tag to nothing", remplace(nLieu2, "FF 7F 09 00 00 80", 2)},
        {"place class in the column list", remplace(nChamps, "01 80", 12)},
        {"column class in the place list", remplace(6 + 2 + 4, "06 00 43 43 68 61 6D 70", 7)},
        {"place count past the end", remplace(6, "FF FF FF FF FF FF", 2)},
        {"place count of 65535", remplace(6, "FF FF FF FF 00 00", 2)},
        {"column count past the end", remplace(nChamps - 2, "FF FF FF FF FF 7F", 2)},
        {"name length past the end", remplace(nLieu1, "FF FF FF FF FF FF 7F", 1)},
        {"16-bit name past the end", remplace(nLieu1, "FF FE FF FF FF FF FF FF FF 7F", 1)},
        {"nested 16-bit marker", remplace(nLieu1, "FF FE FF FF FE FF", 1)},
        {"truncated after the places", Octets(bon.begin(), bon.begin() + static_cast<long>(nChamps - 5))},
    };
    for (const auto& c : cas) {
        CSentolyDoc doc;
        const SResultatFichier res = Charge(c.octets, doc);
        EXPECT_FALSE(res.m_bSucces) << c.szCas;
        EXPECT_EQ(res.m_strMessage, "Unexpected file format.") << c.szCas;
        EXPECT_EQ(doc.GetNbLieux(), 0) << c.szCas;
        EXPECT_EQ(doc.GetNbChamps(), 27) << c.szCas;
    }

    // A file that ends anywhere inside an item.
    for (size_t n = 0; n < bon.size(); ++n) {
        // A version 3 file has no optional end, so every shorter length, from 0 to one byte less
        // than the whole, must be refused.
        CSentolyDoc doc;
        ASSERT_FALSE(CFichierRaid::ChargeMemoire(bon.data(), n, doc).m_bSucces) << n;
    }
    CSentolyDoc doc;
    // The undamaged file has to load, or the refusals above would prove nothing.
    EXPECT_TRUE(Charge(bon, doc).m_bSucces);
}

namespace
{

// Gives a test a directory of its own, named after process and test so that parallel runs do not
// meet, and removes it with its contents afterwards.
class RaidFileOnDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_dossier =
            fs::temp_directory_path() / ("sentoly-files-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process number may have left, which would
        // upset the entry counts.
        fs::remove_all(m_dossier);
        fs::create_directories(m_dossier);
    }
    void TearDown() override { fs::remove_all(m_dossier); }

    // Returns no bytes when the file cannot be opened, so a missing file shows as a difference
    // from the expected content.
    static Octets Lit(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    }
    // Counts links, pipes and directories too, but nothing inside subdirectories.
    size_t NbEntrees() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_dossier), {}));
    }

    fs::path m_dossier;
};

} // namespace

TEST_F(RaidFileOnDisk, SavesAndLoads)
{
    CSentolyDoc doc;
    RemplitRaid(doc);
    const fs::path p = m_dossier / "Raid \xC3\xA9t\xC3\xA9.sen";
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), doc).m_bSucces);
    EXPECT_EQ(Lit(p), CFichierRaid::SauveOctets(doc));
    EXPECT_EQ(NbEntrees(), 1u);
    CSentolyDoc lu;
    const SResultatFichier res = CFichierRaid::Charge(p.string(), lu);
    ASSERT_TRUE(res.m_bSucces);
    EXPECT_EQ(lu.GetNbLieux(), 2);

    // A name as long as a directory entry allows: the temporary name must fit too.
    const fs::path nomLong = m_dossier / (std::string(251, 'x') + ".sen");
    // The name is 251 + 4 = 255 bytes long. The first pass creates the file and the second
    // replaces it.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(CFichierRaid::Sauve(nomLong.string(), doc).m_bSucces) << k;
        EXPECT_EQ(Lit(nomLong), CFichierRaid::SauveOctets(doc));
    }
    fs::remove(nomLong);

    // Overwriting through a symbolic link replaces the file it points to.
    const fs::path lien = m_dossier / "lien.sen";
    // The link holds the bare file name, which is resolved from the directory of the link.
    fs::create_symlink(p.filename(), lien);
    // An empty raid differs from what p held before, so the last comparison proves that the target
    // was really written.
    CSentolyDoc vide;
    ASSERT_TRUE(CFichierRaid::Sauve(lien.string(), vide).m_bSucces);
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Lit(p), CFichierRaid::SauveOctets(vide));
}

TEST_F(RaidFileOnDisk, FailuresToOpen)
{
    fs::create_directories(m_dossier / "dossier.sen");
    // Opening a pipe for reading normally waits for a writer, which never comes here.
    ASSERT_EQ(::mkfifo((m_dossier / "tube.sen").c_str(), 0600), 0);
    for (const fs::path& p : {m_dossier / "absent.sen", m_dossier / "dossier.sen", m_dossier / "tube.sen"}) {
        // In a child with an alarm: a pipe with no writer must not block the load.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // A load that blocks is ended by the alarm's signal, which makes WIFEXITED false in the
        // parent. The child leaves through _exit so that it does not go on with the test or run
        // TearDown, which would delete the directory the parent still uses.
        if (pid == 0) {
            ::alarm(5);
            CSentolyDoc doc;
            const SResultatFichier res = CFichierRaid::Charge(p.string(), doc);
            ::_exit(!res.m_bSucces && res.m_strMessage == "Failed to open document." ? 0 : 1);
        }
        int nStatut = 0;
        ASSERT_EQ(::waitpid(pid, &nStatut, 0), pid);
        EXPECT_TRUE(WIFEXITED(nStatut) && WEXITSTATUS(nStatut) == 0) << p;
    }
}

// Makes saving fail in several ways and checks that what stood at the path before is still there.
TEST_F(RaidFileOnDisk, FailedSaveLeavesThePreviousFileAndNoTemporary)
{
    CSentolyDoc ancien;
    Ajoute(ancien, "ancien");
    const fs::path p = m_dossier / "raid.sen";
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), ancien).m_bSucces);
    const Octets avant = Lit(p);
    CSentolyDoc nouveau;
    RemplitRaid(nouveau);

    // Disk full: no file may grow past a few bytes while saving.
    const SResultatFichier res =
        AvecFichiersLimites(16, [&] { return CFichierRaid::Sauve(p.string(), nouveau); });

    EXPECT_FALSE(res.m_bSucces);
    EXPECT_EQ(res.m_strMessage, "Failed to save document.");
    EXPECT_EQ(Lit(p), avant);
    EXPECT_EQ(NbEntrees(), 1u);

    // A directory or a pipe in the way, and a directory that does not exist.
    fs::create_directories(m_dossier / "dossier.sen" / "dedans");
    ASSERT_EQ(::mkfifo((m_dossier / "tube.sen").c_str(), 0600), 0);
    for (const fs::path& cible :
         {m_dossier / "dossier.sen", m_dossier / "tube.sen", m_dossier / "absent" / "raid.sen"}) {
        const SResultatFichier r = CFichierRaid::Sauve(cible.string(), nouveau);
        EXPECT_FALSE(r.m_bSucces) << cible;
        EXPECT_EQ(r.m_strMessage, "Failed to save document.");
    }
    // The directory still has its content and the pipe is still a pipe: neither was removed to
    // make room for the raid.
    EXPECT_TRUE(fs::is_directory(m_dossier / "dossier.sen" / "dedans"));
    EXPECT_TRUE(fs::is_fifo(m_dossier / "tube.sen"));
    // The raid, the directory and the pipe; the missing directory was not created by the attempt.
    EXPECT_EQ(NbEntrees(), 3u);
}

// Replacing a file by renaming needs write permission on its directory only, so a read-only file
// would be replaced unless the save looks at the file's own permissions.
TEST_F(RaidFileOnDisk, ReadOnlyFileIsNotReplaced)
{
    CSentolyDoc ancien;
    Ajoute(ancien, "ancien");
    const fs::path p = m_dossier / "raid.sen";
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), ancien).m_bSucces);
    const Octets avant = Lit(p);
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // With the directory open to everyone, a refusal can come only from the permissions of the
    // file, even after the child has changed user.
    fs::permissions(m_dossier, fs::perms::all);

    // The save runs in a child that is not root, which would write anyway.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group is changed first because a process that has given up root may no longer change
        // it. Exit code 3 means the change failed, 0 that the save went through, 1 the expected
        // message and 2 another one.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        CSentolyDoc nouveau;
        const SResultatFichier res = CFichierRaid::Sauve(p.string(), nouveau);
        ::_exit(res.m_bSucces ? 0 : (res.m_strMessage == "Failed to save document." ? 1 : 2));
    }
    int nStatut = 0;
    ASSERT_EQ(::waitpid(pid, &nStatut, 0), pid);
    ASSERT_TRUE(WIFEXITED(nStatut));
    EXPECT_EQ(WEXITSTATUS(nStatut), 1);
    EXPECT_EQ(Lit(p), avant);
    EXPECT_EQ(NbEntrees(), 1u);
}

namespace
{

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro, Clang through __has_feature, which is used
// only in a branch where it is known to exist. The sanitizer reserves far more address space than
// the limits set below would allow.
constexpr bool SOUS_SANITIZER = true;
#elif defined(__has_feature)
constexpr bool SOUS_SANITIZER = __has_feature(address_sanitizer);
#else
constexpr bool SOUS_SANITIZER = false;
#endif

// Runs fnEnfant in a child process limited to nMo megabytes of address
// space; returns its exit code, or -1 when it did not exit.
template <class F> int DansEnfantLimite(size_t nMo, F fnEnfant)
{
    // The limit is set after the fork and so binds the child alone; the test process keeps its
    // own.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Shifting by 20 turns megabytes into bytes, 512 into 536,870,912. Soft and hard limit are
        // equal, so the child cannot raise it again unless privileged.
        struct rlimit limite = {nMo << 20, nMo << 20};
        if (::setrlimit(RLIMIT_AS, &limite) != 0)
            ::_exit(100);
        ::_exit(fnEnfant());
    }
    int nStatut = 0;
    if (pid < 0 || ::waitpid(pid, &nStatut, 0) != pid)
        return -1;
    // A child ended by a signal gives -1, which no expected exit code equals.
    return WIFEXITED(nStatut) ? WEXITSTATUS(nStatut) : -1;
}

// A file of the given bytes, then holes up to nTaille bytes.
void EcritCreux(const fs::path& p, const Octets& debut, off_t nTaille)
{
    {
        // The inner block closes the stream, so the bytes are in the file before its length is
        // changed.
        std::ofstream f(p, std::ios::binary);
        f.write(reinterpret_cast<const char*>(debut.data()), static_cast<std::streamsize>(debut.size()));
    }
    // Growing a file this way adds zeros that take up no disk space on file systems with holes.
    // When nTaille is the size already written, nothing changes.
    ASSERT_EQ(::truncate(p.c_str(), nTaille), 0);
}

} // namespace

TEST_F(RaidFileOnDisk, HugeSparseFilesCostWhatIsRead)
{
    // The braces make the shift happen in off_t; 2 << 30 would overflow a 32-bit int.
    constexpr off_t DEUX_GO = off_t{2} << 30;
    CSentolyDoc doc;
    RemplitRaid(doc); // a comment of 70,000 bytes spans several read buffers
    const Octets octets = CFichierRaid::SauveOctets(doc);
    const fs::path creux = m_dossier / "creux.sen";
    EcritCreux(creux, octets, DEUX_GO);

    // Trailing bytes are ignored: the raid loads as from memory.
    CSentolyDoc lu;
    ASSERT_TRUE(CFichierRaid::Charge(creux.string(), lu).m_bSucces);
    EXPECT_EQ(CFichierRaid::SauveOctets(lu), octets);
    CSentolyDoc luMemoire;
    ASSERT_TRUE(Charge(octets, luMemoire).m_bSucces);
    for (int i = 0; i < lu.GetNbLieux(); ++i)
        AttendLieuxEgaux(*lu.GetLieu(i), *luMemoire.GetLieu(i));

    // A string that claims the whole rest of the file: a 1.5 GB name in a
    // 2 GB file is possible but cannot be held in 512 MB, a 3 GB one is
    // impossible in a 2 GB file.
    const fs::path nomEnorme = m_dossier / "nom-enorme.sen";
    const fs::path nomImpossible = m_dossier / "nom-impossible.sen";
    // After the class record the name announces its length as FF, FF FF and a 32-bit number: 00 00
    // 00 60 is 1,610,612,736 bytes. The other file ends in C0 instead, which makes 3,221,225,472,
    // more than the file holds.
    EcritCreux(nomEnorme,
               Hex("FF FF 03 00 00 00 01 00 FF FF 02 00 05 00 43 4C 69 65 75 FF FF FF 00 00 00 60"), DEUX_GO);
    EcritCreux(nomImpossible,
               Hex("FF FF 03 00 00 00 01 00 FF FF 02 00 05 00 43 4C 69 65 75 FF FF FF 00 00 00 C0"), DEUX_GO);
    CSentolyDoc inchange;
    const SResultatFichier res = CFichierRaid::Charge(nomImpossible.string(), inchange);
    EXPECT_FALSE(res.m_bSucces);
    EXPECT_EQ(res.m_strMessage, "Unexpected file format.");
    EXPECT_EQ(inchange.GetNbLieux(), 0);

    // The checks above need no limit and have already run at this point.
    if (SOUS_SANITIZER)
        GTEST_SKIP() << "address space limits do not apply under the sanitizers";
    // With 512 MB of address space the 2 GB file still loads, and a name of
    // 1.5 GB is a damaged file.
    EXPECT_EQ(DansEnfantLimite(512,
                               [&] {
                                   CSentolyDoc d;
                                   // Saves again inside the child, so the limit covers a full load
                                   // and the comparison, not merely the opening of the file.
                                   return CFichierRaid::Charge(creux.string(), d).m_bSucces &&
                                                  CFichierRaid::SauveOctets(d) == octets
                                              ? 0
                                              : 1;
                               }),
              0);
    EXPECT_EQ(DansEnfantLimite(512,
                               [&] {
                                   CSentolyDoc d;
                                   // Longer than any string a raid file carries: refused
                                   // as damaged before anything is allocated.
                                   const SResultatFichier r = CFichierRaid::Charge(nomEnorme.string(), d);
                                   return !r.m_bSucces && r.m_strMessage == "Unexpected file format." &&
                                                  d.GetNbLieux() == 0
                                              ? 0
                                              : 1;
                               }),
              0);
}

TEST_F(RaidFileOnDisk, AnyReadBufferGivesTheSameRaid)
{
    CSentolyDoc doc;
    RemplitRaid(doc);
    Octets octets = CFichierRaid::SauveOctets(doc);
    const fs::path p = m_dossier / "raid.sen";
    // Read from the descriptor's position: a header of 5 bytes is skipped.
    octets.insert(octets.begin(), {'x', 'x', 'x', 'x', 'x'});
    EcritCreux(p, octets, static_cast<off_t>(octets.size()));
    // The five bytes are in the file but not in the raid, so they are taken off again before
    // octets serves as the expected result.
    octets.erase(octets.begin(), octets.begin() + 5);
    // Sizes of 1 and 3 split numbers between two reads, 4096 needs many reads for the long
    // comment, and 1,048,576 takes the whole raid at once.
    for (size_t nTampon : {size_t{1}, size_t{3}, size_t{4096}, size_t{1} << 20}) {
        const int fd = ::open(p.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // Loading has to begin here: a reader that went back to the start would meet the five
        // filler bytes.
        ASSERT_EQ(::lseek(fd, 5, SEEK_SET), 5);
        CSentolyDoc lu;
        EXPECT_TRUE(CFichierRaid::ChargeDescripteur(fd, lu, nTampon).m_bSucces) << nTampon;
        EXPECT_EQ(CFichierRaid::SauveOctets(lu), octets) << nTampon;
        ::close(fd);
    }
}

// Saves through links of several kinds, and each time the link must keep its text while the raid
// arrives in the file at its end. Relative texts count from the directory of the link, and
// chaine.sen reaches absent.sen by way of pendant.sen.
TEST_F(RaidFileOnDisk, SymbolicLinksAreFollowedAndKept)
{
    CSentolyDoc doc;
    RemplitRaid(doc);
    const Octets octets = CFichierRaid::SauveOctets(doc);
    fs::create_directories(m_dossier / "ailleurs");
    CSentolyDoc ancien;
    Ajoute(ancien, "ancien");
    ASSERT_TRUE(CFichierRaid::Sauve((m_dossier / "ailleurs" / "existe.sen").string(), ancien).m_bSucces);

    struct SCas {
        const char* szLien;
        std::string strVers; // what the link holds
        fs::path cible;      // the file written
    } tabCas[] = {
        {"pendant.sen", "absent.sen", m_dossier / "absent.sen"},
        {"vers-dossier.sen", "ailleurs/existe.sen", m_dossier / "ailleurs" / "existe.sen"},
        {"absolu.sen", (m_dossier / "ailleurs" / "nouveau.sen").string(),
         m_dossier / "ailleurs" / "nouveau.sen"},
        {"chaine.sen", "pendant.sen", m_dossier / "absent.sen"},
    };
    for (const SCas& c : tabCas)
        fs::create_symlink(c.strVers, m_dossier / c.szLien);
    for (const SCas& c : tabCas) {
        // Removing the target first leaves the link pointing at nothing, and it keeps the
        // absent.sen written through pendant.sen from passing for the result of chaine.sen.
        fs::remove(c.cible);
        const fs::path lien = m_dossier / c.szLien;
        ASSERT_TRUE(CFichierRaid::Sauve(lien.string(), doc).m_bSucces) << c.szLien;
        EXPECT_TRUE(fs::is_symlink(lien)) << c.szLien;
        EXPECT_EQ(fs::read_symlink(lien).string(), c.strVers) << c.szLien;
        // symlink_status does not follow links, so this holds only if the target itself is a
        // regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.cible))) << c.szLien;
        EXPECT_EQ(Lit(c.cible), octets) << c.szLien;
        // Both directories are searched because the temporary file could lie beside the link or
        // beside its target.
        for (const fs::path& dossier : {m_dossier, m_dossier / "ailleurs"})
            for (const auto& entree : fs::directory_iterator(dossier))
                EXPECT_EQ(entree.path().filename().string().find(".~sentoly."), std::string::npos)
                    << entree.path();
    }

    // A loop of links is a failed save that leaves both links.
    fs::create_symlink("boucle-b.sen", m_dossier / "boucle-a.sen");
    // The two links point at each other, so following them never reaches a file.
    fs::create_symlink("boucle-a.sen", m_dossier / "boucle-b.sen");
    const SResultatFichier res = CFichierRaid::Sauve((m_dossier / "boucle-a.sen").string(), doc);
    EXPECT_FALSE(res.m_bSucces);
    EXPECT_EQ(res.m_strMessage, "Failed to save document.");
    EXPECT_EQ(fs::read_symlink(m_dossier / "boucle-a.sen"), "boucle-b.sen");
}

TEST_F(RaidFileOnDisk, KilledSavesLeaveNoTemporary)
{
    // About 8 MB, long enough to write that kills land inside the save.
    CSentolyDoc doc;
    for (int i = 0; i < 4000; ++i)
        Ajoute(doc, "Lieu " + std::to_string(i)).m_strCommentaire = std::string(2000, 'c');
    const fs::path p = m_dossier / "raid.sen";
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), doc).m_bSucces);
    const Octets octets = CFichierRaid::SauveOctets(doc);

    // The delay before the kill changes with the attempt, to hit different moments of a save. It
    // stays from 20 ms to below 80 ms: attempt 1 waits 27.919 ms, attempt 7 75.433 ms, and attempt
    // 8 wraps round to 23.352 ms.
    for (int nEssai = 0; nEssai < 12; ++nEssai) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child saves the same raid over and over until it is killed, so whether the last save
        // was finished or not, the file must hold the same bytes.
        if (pid == 0) {
            for (;;)
                CFichierRaid::Sauve(p.string(), doc);
        }
        ::usleep(static_cast<useconds_t>(20000 + 7919 * nEssai % 60000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Checked after waitpid, when the child is certainly gone. Temporary files are allowed at
        // this point and are counted only after the next complete save.
        ASSERT_EQ(Lit(p), octets) << nEssai;
    }
    // Whatever a kill left, the next save removes it.
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), doc).m_bSucces);
    EXPECT_EQ(NbEntrees(), 1u);
    EXPECT_EQ(Lit(p), octets);
}

// Puts seven files beside the raid and saves twice. To be removed, a file must have a temporary
// name made for this raid, carry the mark, and have no living writer that holds its lock.
TEST_F(RaidFileOnDisk, OnlyAbandonedTemporariesOfOursAreRemoved)
{
    const fs::path p = m_dossier / "raid.sen";
    // Builds the name a writer with that process number and counter would use for raid.sen, so the
    // cases follow any change of the naming.
    const auto Nom = [&](long nPid, int k) { return fs::path(NomTemporaire(p.string(), nPid, k)).filename(); };
    struct SCas {
        fs::path nom;
        bool bMarque;
    } tabCas[] = {
        {Nom(4242, 0), true},  // abandoned by a killed writer
        {Nom(4243, 1), true},  // held by a live writer
        {Nom(4244, 2), false}, // our name without our mark: the user's
        {"raid.sen.4242.0.tmp", false}, {"raid.sen.2024.1.tmp", false}, {"autre.sen.4242.0.tmp", false},
        {fs::path(NomTemporaire((m_dossier / "autre.sen").string(), 4242, 0)).filename(), true},
    };
    for (const SCas& c : tabCas) {
        // The stream is a temporary that closes at the end of the statement, so the file exists
        // when the attribute is set.
        std::ofstream(m_dossier / c.nom) << "partiel";
        if (c.bMarque) {
            // Needs a file system with extended attributes; without them the test stops here.
            ASSERT_EQ(::setxattr((m_dossier / c.nom).c_str(), ATTRIBUT_TEMPORAIRE, VALEUR_TEMPORAIRE,
                                 sizeof VALEUR_TEMPORAIRE - 1, 0),
                      0);
        }
    }

    // The live writer: a child holding the lock a saving writer holds.
    int tube[2];
    // The pipe lets the parent wait until the lock is really held; otherwise the save below could
    // come first and remove the file.
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Opened after the fork on purpose of the lock: such a lock belongs to the open file, not
        // the process, and would outlive the child if the parent shared the descriptor.
        const int fd = ::open((m_dossier / tabCas[1].nom).c_str(), O_WRONLY);
        // Zeroing matters: this kind of lock requires l_pid to be 0, and a length of 0 covers the
        // file to its end.
        struct flock verrou = {};
        verrou.l_type = F_WRLCK;
        verrou.l_whence = SEEK_SET;
        // Sends 'o' when the lock was obtained and 'n' otherwise, so that a failure to lock stops
        // the test instead of giving a misleading result.
        const char c = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &verrou) == 0 ? 'o' : 'n';
        (void)::write(tube[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(tube[0], &c, 1), 1);
    ASSERT_EQ(c, 'o');

    CSentolyDoc doc;
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), doc).m_bSucces);
    EXPECT_FALSE(fs::exists(m_dossier / tabCas[0].nom));
    // Starts at 1 because only the first file was abandoned. The others are locked, unmarked,
    // named differently or made for autre.sen.
    for (size_t k = 1; k < std::size(tabCas); ++k)
        EXPECT_TRUE(fs::exists(m_dossier / tabCas[k].nom)) << tabCas[k].nom;

    // Once its writer is gone, the next save takes it too.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(tube[0]);
    ::close(tube[1]);
    ASSERT_TRUE(CFichierRaid::Sauve(p.string(), doc).m_bSucces);
    EXPECT_FALSE(fs::exists(m_dossier / tabCas[1].nom));
    // Of the seven files two are gone and raid.sen has been added, which makes six.
    EXPECT_EQ(NbEntrees(), std::size(tabCas) - 1);
}
