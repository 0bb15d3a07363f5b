/*
 * Exercises the raid document: choosing a column layout, editing the place list with its
 * clipboard, and reading or writing a cell as text. A cell is read by column code but written by
 * place and column index, and a write can also adjust the departure, the depth or the first
 * arrival before observers are told once. Raids filled by RemplitRaid start unmodified, so the
 * flag checks see just the tested call. Where a notification counter is attached, it is detached
 * before the test ends, because it is destroyed before the document.
 */
#include "RaidExemple.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

namespace
{
// Joins the first titles, each followed by a blank, and stops early when the layout has fewer
// columns than asked for.
std::string Titres(CSentolyDoc& doc, int nPremiers)
{
    std::string strTitres;
    for (int i = 0; i < nPremiers && i < doc.GetNbChamps(); ++i)
        strTitres += doc.GetChamp(i)->m_strTitre + ' ';
    return strTitres;
}

// A document whose layout is the single column of this code.
void UneColonne(CSentolyDoc& doc, int32_t nCode)
{
    // Emptying first makes the tested code column 0, whatever layout the constructor chose. The
    // title and the width play no part in the checks.
    doc.VideChamps();
    doc.m_tabChamps.AjouteChamp(nCode, "col", 5);
}
} // namespace

TEST(CSentolyDoc, Construction)
{
    // The start time is taken from the clock during construction, so it can only be bounded by a
    // reading before and one after.
    const auto tAvant = std::time(nullptr);
    CSentolyDoc doc;
    EXPECT_EQ(doc.GetNbLieux(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_bFige, 0);
    EXPECT_EQ(doc.m_bPressePapierPlein, 0);
    EXPECT_EQ(doc.m_lieuPressePapier.m_strNom, "lieu ?");
    EXPECT_GE(doc.m_tDebut.GetTime(), tAvant);
    EXPECT_LE(doc.m_tDebut.GetTime(), std::time(nullptr));
    // The catalogue holds the 42 known columns. The layout is a separate table with a selection of
    // them, 27 for presentation 0.
    EXPECT_EQ(doc.m_tabCatalogue.GetNbChamps(), 42);
    EXPECT_EQ(doc.m_nPresentation, 0);
    EXPECT_EQ(doc.GetNbChamps(), 27);
    EXPECT_EQ(doc.GetLieu(0), nullptr);
}

TEST(CSentolyDoc, Presentations)
{
    const struct {
        int32_t nPresentation;
        int nColonnes;
        const char* szDebut;
    } cas[] = {
        {0, 27, "LIEU E DODO ALTI "},
        {1, 20, "LIEU E MIAM DODO "},
        {2, 26, "LIEU E MIAM DODO "},
        {3, 17, "LIEU ALTI DENI "},
        {4, 0, ""},
        {-1, 0, ""},
    };
    CSentolyDoc doc;
    // The unknown numbers 4 and -1 are stored like the others but leave an empty layout, so no
    // column of the previous presentation survives.
    for (const auto& c : cas) {
        doc.SetPresentation(c.nPresentation);
        EXPECT_EQ(doc.GetNbChamps(), c.nColonnes) << c.nPresentation;
        EXPECT_EQ(doc.m_nPresentation, c.nPresentation);
        // The length of the expected text serves as a generous number of titles, since a title
        // with its blank takes at least two characters. rfind from position 0 is a prefix test,
        // and for the empty layouts it compares two empty texts.
        EXPECT_EQ(Titres(doc, c.nColonnes > 0 ? int(std::string(c.szDebut).size()) : 0).rfind(c.szDebut, 0),
                  0u);
    }
    // The layout was left empty by -1, so this also shows that a valid number fills it again.
    // Changing presentation is not an edit of the raid and leaves the modified flag down.
    doc.SetPresentation(0);
    EXPECT_EQ(doc.GetChamp(24)->m_strTitre, "Pe\xB0");
    EXPECT_EQ(doc.GetChamp(26)->m_strTitre, "Comment.");
    EXPECT_FALSE(doc.IsModified());
}

TEST(CSentolyDoc, CatalogueInWindows1252)
{
    CSentolyDoc doc;
    const CTabChamp& cat = doc.m_tabCatalogue;
    // The literals are cut after \xE9 when an "e" follows, because a hexadecimal escape takes in
    // all the hex digits after it and would swallow that letter.
    EXPECT_EQ(cat.TrouveCode(5)->m_strDescription, "D\xE9nivell\xE9"
                                                   "e pour aller au lieu suivant");
    EXPECT_EQ(cat.TrouveCode(32)->m_strDescription, "Cumul du temps de descente de  la journ\xE9"
                                                    "e pour arriver en ce lieu");
    EXPECT_EQ(cat.TrouveCode(28)->m_strDescription, "Pente pour aller au lieu suivant en degr\xE9");
    EXPECT_EQ(cat.TrouveCode(12)->m_strDescription, "Heure d'arriv\xE9"
                                                    "e au lieu");
    EXPECT_EQ(cat.TrouveCode(16)->m_tabChoix, (std::vector<std::string>{"", "Sac", "Restaurant", "Magasin"}));
    EXPECT_EQ(cat.TrouveCode(17)->m_tabChoix,
              (std::vector<std::string>{"Bivouac", "Tente", "Refuge", "Ref Gard\xE9", "Hotel"}));
    EXPECT_EQ(cat.TrouveCode(18)->m_tabChoix,
              (std::vector<std::string>{"Ski", "Marche", "Velo", "T\xE9leski", "Benne", "Car", "Taxi",
                                        "Train", "Voiture"}));
    // Codes 1 ... 42 each once.
    std::vector<int> vus(43, 0);
    // The 43 counters let a code serve directly as index, with slot 0 unused. at() throws for a
    // code beyond 42, and 42 counters equal to 1 rule out both a gap and a duplicate.
    for (int i = 0; i < cat.GetNbChamps(); ++i)
        ++vus.at(size_t(cat.GetChamp(i)->m_nCode));
    EXPECT_EQ(std::count(vus.begin() + 1, vus.end(), 1), 42);

    // Layout columns get entry kind and choices when fetched.
    doc.SetPresentation(1);
    // The layout copy does not carry the entry kind or the nine transport choices. They come from
    // the catalogue, found through the column's code.
    const CChamp* pDepl = doc.GetChamp(4);
    EXPECT_EQ(pDepl->m_strTitre, "DEPL");
    EXPECT_EQ(pDepl->m_nSaisie, SAISIE_CHOIX);
    EXPECT_EQ(pDepl->m_tabChoix.size(), 9u);
    EXPECT_EQ(pDepl->m_bAuLieu, 0);
    EXPECT_EQ(doc.GetChamp(1)->m_nSaisie, SAISIE_BASCULE);
    // Presentation 1 has 20 columns, so 19 is the last valid index.
    EXPECT_EQ(doc.GetChamp(20), nullptr);
}

TEST(CSentolyDoc, PlaceListOperations)
{
    CSentolyDoc doc;
    CCompteurVues vues;
    doc.AjouteObservateur(&vues);

    CLieu* pA = doc.AjouteLieu();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(vues.m_nMisesAJour, 0); // appending does not notify
    pA->m_strNom = "A";
    doc.AjouteLieu()->m_strNom = "B";

    doc.InsereLieu(2); // no inserting at count
    EXPECT_EQ(doc.GetNbLieux(), 2);
    EXPECT_EQ(vues.m_nMisesAJour, 0);
    doc.InsereLieu(1); // before the last place
    ASSERT_EQ(doc.GetNbLieux(), 3);
    EXPECT_EQ(doc.GetLieu(1)->m_strNom, "lieu ?");
    EXPECT_EQ(doc.GetLieu(2)->m_strNom, "B");
    EXPECT_EQ(vues.m_nMisesAJour, 1);

    // Lowering the flag first separates the two clipboard calls: copying a place changes nothing
    // in the raid, pasting does.
    doc.SetModifiedFlag(false);
    doc.CopieLieu(0);
    EXPECT_EQ(doc.m_bPressePapierPlein, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(vues.m_nMisesAJour, 1);
    // These edits come after the copy. Pasting brings back "A" and altitude 0, which shows that
    // the clipboard holds its own values and that pasting overwrites the existing object, as pA
    // still sees the result.
    pA->m_strNom = "A edited";
    pA->m_nAltitude = 42;
    doc.CollerLieu(0);
    EXPECT_EQ(pA->m_strNom, "A");
    EXPECT_EQ(pA->m_nAltitude, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(vues.m_nMisesAJour, 2);

    doc.SupprimeLieu(2); // the clipboard now holds B
    EXPECT_EQ(doc.m_lieuPressePapier.m_strNom, "B");
    EXPECT_EQ(doc.GetNbLieux(), 2);
    // Deleting and then inserting with paste moves B to the front. The combined call notifies
    // once, not once for the insertion and once for the paste, hence 4 in all after the 2 counted
    // above.
    doc.InsereEtColleLieu(0);
    ASSERT_EQ(doc.GetNbLieux(), 3);
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "B");
    EXPECT_EQ(doc.GetLieu(1), pA); // pointers stay valid
    EXPECT_EQ(vues.m_nMisesAJour, 4);

    // With three places, -1 and 3 lie just outside both ends. The five calls must leave the list
    // and the notification count as they are.
    for (int i : {-1, 3}) {
        doc.SupprimeLieu(i);
        doc.CopieLieu(i);
        doc.CollerLieu(i);
        doc.InsereEtColleLieu(i);
        doc.InsereLieu(i);
    }
    EXPECT_EQ(doc.GetNbLieux(), 3);
    EXPECT_EQ(vues.m_nMisesAJour, 4);
    // The counter was declared after the document and is destroyed first, so the document must not
    // keep its address.
    doc.RetireObservateur(&vues);
}

TEST(CSentolyDoc, EmptyClipboardOrEmptyRaid)
{
    CSentolyDoc doc;
    doc.AjouteLieu();
    doc.CollerLieu(0);
    // Nothing is inserted either: a default place left behind would make the count 2.
    doc.InsereEtColleLieu(0); // clipboard empty
    EXPECT_EQ(doc.GetNbLieux(), 1);
    doc.SupprimeLieu(0); // the only place
    EXPECT_EQ(doc.GetNbLieux(), 0);
    EXPECT_EQ(doc.m_bPressePapierPlein, 1);
    // The clipboard is full now, yet index 0 does not exist in an empty raid, so neither call can
    // bring the place back. The first place has to be appended.
    doc.InsereEtColleLieu(0);
    doc.CollerLieu(0);
    EXPECT_EQ(doc.GetNbLieux(), 0);
}

TEST(CSentolyDoc, PositionsTravelWithPlaceOperations)
{
    CSentolyDoc doc;
    doc.AjouteLieu()->SetPosition(45.5, 6.75);
    doc.AjouteLieu();
    EXPECT_FALSE(doc.GetLieu(1)->APosition());

    doc.CopieLieu(0);
    doc.CollerLieu(1);
    EXPECT_EQ(doc.GetLieu(1)->m_dLatitude, 45.5);
    EXPECT_EQ(doc.GetLieu(1)->m_dLongitude, 6.75);
    // Clearing place 1 leaves the position only at place 0 and in the clipboard, so the insertion
    // below has no located neighbour at its index to take one from.
    doc.ModifieLieu(1)->EffacePosition();

    doc.InsereLieu(1); // a new place has no position
    EXPECT_FALSE(doc.GetLieu(1)->APosition());
    // Deletion also fills the clipboard, here with the located place, which the insertion with
    // paste then puts back at index 1.
    doc.SupprimeLieu(0); // the next place moves up with its own (none)
    EXPECT_FALSE(doc.GetLieu(0)->APosition());
    doc.InsereEtColleLieu(1);
    ASSERT_EQ(doc.GetNbLieux(), 3);
    EXPECT_EQ(doc.GetLieu(1)->m_dLatitude, 45.5);
    EXPECT_EQ(doc.GetLieu(1)->m_dLongitude, 6.75);
    // The clipboard holds a copy: clearing the place leaves it whole.
    doc.ModifieLieu(1)->EffacePosition();
    doc.CollerLieu(0);
    EXPECT_TRUE(doc.GetLieu(0)->APosition());
    // One located place is enough: the others have none here, and clearing place 0 below turns the
    // answer to false.
    EXPECT_TRUE(doc.APositions());
    doc.AjouteLieuNumerote();
    EXPECT_FALSE(doc.GetLieu(3)->APosition());
    doc.ModifieLieu(0)->EffacePosition();
    EXPECT_FALSE(doc.APositions());
}

TEST(CSentolyDoc, NumberedPlaceAndFreezing)
{
    CSentolyDoc doc;
    CCompteurVues vues;
    doc.AjouteObservateur(&vues);
    doc.AjouteLieu();
    doc.AjouteLieu()->m_bEtape = 1;
    doc.AjouteLieuNumerote();
    ASSERT_EQ(doc.GetNbLieux(), 3);
    const CLieu* p = doc.GetLieu(2);
    // The number in the name is the place's rank counted from 1, so the third place gets 3,
    // followed by a blank.
    EXPECT_EQ(p->m_strNom, "Lieu n\xB0"
                           "3 ");
    EXPECT_EQ(p->m_nAltitude, 330);
    EXPECT_EQ(p->m_fDistance, 3.0f);
    // The stage flag is not taken over from the place before, which is a stage here.
    EXPECT_EQ(p->m_bEtape, 0);
    // The two plain appends stay silent, while the numbered one tells the observers itself.
    EXPECT_EQ(vues.m_nMisesAJour, 1);

    doc.SetModifiedFlag(false); // as after saving
    // Freezing is a switch: the first call sets it and the second releases it. It notifies so that
    // views can follow, but it does not count as a change to be saved.
    doc.FigerDonnees();
    EXPECT_TRUE(doc.EstFige());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(vues.m_nMisesAJour, 2);
    doc.FigerDonnees();
    EXPECT_EQ(doc.m_bFige, 0);
    doc.RetireObservateur(&vues);
}

TEST(GetChampTexte, UnitsAndEdgeCases)
{
    CSentolyDoc doc;
    // The expected values follow from these three places. From A to B: 250 m up over 5 km in 2:00
    // gives 125m/h, 2.5km/h and 5.0%, and the angle of 2.86 degrees is cut to 2. From B to C the
    // climb is 1000 - 1200 = -200. Cells towards a next place are empty at C, the last one.
    RemplitRaid(doc, {
                         {"A", 950, 5.0f, "Ski", "0:00", "8:00", true},
                         {"B", 1200, 2.0f, "Ski", "10:00", "10:20", false},
                         {"C", 1000, 1.0f, "Ski", "11:00", "0:00", true},
                     });
    const struct {
        int32_t nCode;
        int nLieu;
        bool bUnites;
        const char* szTexte;
    } cas[] = {
        {3, 0, true, "950 m"},    {3, 1, true, "1200m"},      {3, 0, false, "950 "},
        {4, 0, true, "5.0 km"},   {4, 0, false, "5.0 "},      {4, 2, true, ""},
        {5, 2, true, ""},         {5, 1, true, "-200m"},      {6, 0, true, ""},
        {10, 1, true, "5.0  km"}, {22, 1, true, "125m/h"},    {23, 1, true, " 2.5km/h"},
        {28, 0, true, "2\xB0"},   {29, 0, true, "5.0%"},      {28, 2, true, ""},
        {1, 1, false, ""},        {1, 0, false, "X"},         {16, 0, false, "Sac"},
        {16, 2, false, ""},       {16, 1, false, ""},         {17, 0, false, ""},
        {17, 2, false, ""},       {21, 1, false, " 0:20"},    {21, 0, false, ""},
        {12, 0, false, ""},       {13, 2, false, ""},         {14, 0, false, "0:00"},
        {19, 0, false, ""},       {20, 0, false, " 2:00"},    {20, 2, false, ""},
        {18, 2, false, ""},       {15, 2, false, "leader ?"}, {0, 0, false, "?"},
        {43, 0, false, "?"},      {43, 3, false, "bug lieu"}, {2, -1, false, "bug lieu"},
    };
    // The place is checked before the code: unknown code 43 gives "?" at place 0 but "bug lieu" at
    // place 3, which does not exist.
    for (const auto& c : cas)
        EXPECT_EQ(doc.GetChampTexte(c.nCode, c.nLieu, c.bUnites), c.szTexte)
            << "code " << c.nCode << " place " << c.nLieu << (c.bUnites ? " units" : "");
}

TEST(GetChampTexte, EmptyFieldIsNotComputed)
{
    // H/Dep is empty at the first place, H/j shows "0:00" there; neither
    // writes the first arrival, which a change then aligns.
    CSentolyDoc doc;
    RemplitRaid(doc, {{"A", 0, 1.0f, "Ski", "6:00", "8:00", true}, {"B", 0, 1.0f, "Ski", "9:00", "", true}});
    EXPECT_EQ(doc.GetChampTexte(19, 0, false), "");
    EXPECT_EQ(doc.GetChampTexte(14, 0, false), "0:00");
    EXPECT_EQ(doc.GetLieu(0)->m_tsArrivee.GetTotalSeconds(), 6 * 3600);
    // The arguments are place, column, text, so this renames B. The edit still moves the arrival
    // of the first place from 6:00 to its departure, 8:00, because a change realigns the whole
    // raid and not just the edited place.
    doc.SetChampTexte(1, 0, "B2");
    EXPECT_EQ(doc.GetLieu(0)->m_tsArrivee.GetTotalSeconds(), 8 * 3600);
}

TEST(SetChampTexte, EffectsByCode)
{
    // The cases start from arrival 10:00 and departure 11:00. Without a stage the departure may
    // not precede the arrival: arrival 12:00 pulls it to 43200 and departure 9:00 is raised to
    // 36000. At a stage the night lies between them, so 7:00 is kept, and a typed pause of 0:20
    // leaves 11:00 alone. Numbers are read up to the first unusable character, so "2,5" gives 2.
    // The two values near 3.4028236e38 lie on either side of the point where rounding to float
    // turns from the largest value to infinity.
    const struct {
        int32_t nCode;
        bool bEtape;
        const char* szTexte;
        // A plain function pointer is enough because the lambdas capture nothing. The place they
        // receive is their only input.
        void (*pfnVerifie)(const CLieu&);
    } cas[] = {
        {12, false, "12:00", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(43200)); }},
        {12, true, "12:00", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(39600)); }},
        {13, false, "10:00", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(36000)); }},
        {13, false, "9:00", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(36000)); }}, // raised
        {13, true, "7:00", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(25200)); }},
        {13, false, "", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(36000)); }},
        {21, false, "0:20", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(37200)); }},
        {21, true, "0:20", [](const CLieu& l) { EXPECT_EQ(l.m_tsDepart, CTimeSpan(39600)); }},
        {4, false, "2.5", [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, 2.5f); }},
        {4, false, "2,5", [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, 2.0f); }},
        {4, false, "abc", [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, 0.0f); }},
        {4, false, " -1.5e1km", [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, -15.0f); }},
        {4, false, "0.1", [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, 0.1f); }},
        {4, false, "inf", [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, 0.0f); }},
        {4, false, "1e39", [](const CLieu& l) { EXPECT_TRUE(std::isinf(l.m_fDistance)); }},
        {4, false, "-3.40282356e38",
         [](const CLieu& l) { EXPECT_EQ(l.m_fDistance, -std::numeric_limits<float>::max()); }},
        {4, false, "3.4028236e38", [](const CLieu& l) { EXPECT_TRUE(std::isinf(l.m_fDistance)); }},
        {3, false, " -12 m", [](const CLieu& l) { EXPECT_EQ(l.m_nAltitude, -12); }},
        {3, false, "x1", [](const CLieu& l) { EXPECT_EQ(l.m_nAltitude, 0); }},
        {2, false, "Col de l'\xC9pine", [](const CLieu& l) { EXPECT_EQ(l.m_strNom, "Col de l'\xC9pine"); }},
        {15, false, "Bea", [](const CLieu& l) { EXPECT_EQ(l.m_strLeader, "Bea"); }},
        {16, false, "", [](const CLieu& l) { EXPECT_EQ(l.m_strRestauration, ""); }},
        {17, false, "Refuge", [](const CLieu& l) { EXPECT_EQ(l.m_strCouchage, "Refuge"); }},
        {18, false, "Benne", [](const CLieu& l) { EXPECT_EQ(l.m_strDeplacement, "Benne"); }},
        {30, false, "note", [](const CLieu& l) { EXPECT_EQ(l.m_strCommentaire, "note"); }},
        {1, false, "ignored",
         [](const CLieu& l) {
             // The text of a stage cell is ignored and the flag is flipped. The depth follows it:
             // 0 for a stage, 1 otherwise.
             EXPECT_EQ(l.m_bEtape, 1);
             EXPECT_EQ(l.m_nProfondeur, 0);
         }},
        {1, true, "",
         [](const CLieu& l) {
             EXPECT_EQ(l.m_bEtape, 0);
             EXPECT_EQ(l.m_nProfondeur, 1);
         }},
        {2, true, "x", [](const CLieu& l) { EXPECT_EQ(l.m_nProfondeur, 0); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "code " << c.nCode << " \"" << c.szTexte << '"');
        // A fresh document per case keeps the side effects of one write, such as a raised
        // departure, out of the next.
        CSentolyDoc doc;
        RemplitRaid(doc, {{"A", 1000, 1.0f, "Ski", "10:00", "11:00", c.bEtape}});
        // Depth 1 does not fit a stage. The last case writes only the name of a stage and expects
        // 0, so the realignment runs after edits other than the stage switch.
        doc.ModifieLieu(0)->m_nProfondeur = 1;
        UneColonne(doc, c.nCode);
        CCompteurVues vues;
        doc.AjouteObservateur(&vues);
        doc.SetChampTexte(0, 0, c.szTexte);
        c.pfnVerifie(*doc.GetLieu(0));
        // This holds for all cases, even where the typed text leaves the value as it was, such as
        // the pause at a stage.
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(vues.m_nMisesAJour, 1);
        doc.RetireObservateur(&vues);
    }
}

TEST(SetChampTexte, NoEffect)
{
    CSentolyDoc doc;
    // The flag needs no reset before the checks: places added as read from a file leave it down,
    // unlike AjouteLieu.
    RemplitRaid(doc, {{"A", 1000, 1.0f, "Ski", "10:00", "11:00", false}});
    CCompteurVues vues;
    doc.AjouteObservateur(&vues);
    // A computed column takes no entry, so the text is dropped with neither a change nor a
    // notification.
    UneColonne(doc, 6); // computed
    doc.SetChampTexte(0, 0, "123");
    UneColonne(doc, 2);
    doc.SetChampTexte(1, 0, "x"); // no such place
    doc.SetChampTexte(0, 1, "x"); // no such column
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "A");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(vues.m_nMisesAJour, 0);
    doc.RetireObservateur(&vues);
}

TEST(CSentolyDoc, ReadLayoutKeepsTheRenamedTitle)
{
    // As the file reader does: empty the layout, append the stored columns,
    // complete them from the catalogue.
    CSentolyDoc doc;
    RemplitRaid(doc, {{"A", 1000, 1.0f, "Ski", "", "", false}});
    doc.VideChamps();
    doc.m_tabChamps.AjouteChamp(3, "Altitude", 8);
    // Code 99 is not in the catalogue. The column stays in the layout with neutral properties, and
    // its cells show "?".
    doc.m_tabChamps.AjouteChamp(99, "??", 4);
    doc.MetAJourDescriptions();
    const CChamp* pAlti = doc.GetChamp(0);
    EXPECT_EQ(pAlti->m_strTitre, "Altitude");
    EXPECT_EQ(pAlti->m_strDescription, "Altitude du lieu");
    EXPECT_EQ(pAlti->m_nSaisie, SAISIE_TAPEE);
    EXPECT_EQ(pAlti->m_nAlignement, ALIGNE_DROITE);
    const CChamp* pInconnu = doc.GetChamp(1);
    EXPECT_EQ(pInconnu->m_strDescription, "");
    EXPECT_EQ(pInconnu->m_nSaisie, SAISIE_CALCULEE);
    EXPECT_EQ(pInconnu->m_bAuLieu, 1);
    EXPECT_EQ(doc.GetChampTexte(pInconnu->m_nCode, 0, false), "?");
    // The write reaches the altitude through the code, so a renamed title does not matter. It also
    // needs the typed entry kind, which the stored column did not bring along.
    doc.SetChampTexte(0, 0, "2100");
    EXPECT_EQ(doc.GetLieu(0)->m_nAltitude, 2100);
}
