// The undo steps on the plain raid: random changes of every shape undone and
// redone back to each state, bit for bit, and the byte limit of the stack.
#include "document/Annulation.h"
#include "document/RaidOuvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{

// Comparing the bytes makes a NaN equal to an identical NaN and tells 0.0 from -0.0, where ==
// would do the opposite. It suits plain types without padding, since padding bytes would be
// compared too.
template <class T> bool Bits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every member, numbers bit for bit (NaN, -0.0).
bool MemeLieu(const CLieu& a, const CLieu& b)
{
    // A member added to CLieu has to be added here as well, or the undo tests would not notice
    // that it is lost.
    return a.m_strNom == b.m_strNom && Bits(a.m_nProfondeur, b.m_nProfondeur) &&
           Bits(a.m_bEtape, b.m_bEtape) && a.m_strRestauration == b.m_strRestauration &&
           a.m_strCouchage == b.m_strCouchage && a.m_strDeplacement == b.m_strDeplacement &&
           Bits(a.m_nAltitude, b.m_nAltitude) && Bits(a.m_fDistance, b.m_fDistance) &&
           Bits(a.m_tsArrivee, b.m_tsArrivee) && Bits(a.m_tsDepart, b.m_tsDepart) &&
           a.m_strLeader == b.m_strLeader && a.m_strCommentaire == b.m_strCommentaire &&
           Bits(a.m_dLatitude, b.m_dLatitude) && Bits(a.m_dLongitude, b.m_dLongitude);
}

// A full copy of the raid's places and header, kept apart from the document so that later edits
// cannot alter the expected state.
struct SEtat {
    std::vector<CLieu> m_tabLieux;
    SEnteteRaid m_entete;
};

SEtat Etat(const CSentolyDoc& doc)
{
    SEtat e{{}, SEnteteRaid::Lit(doc)};
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        e.m_tabLieux.push_back(*doc.GetLieu(i));
    return e;
}

::testing::AssertionResult Egal(const SEtat& attendu, const CSentolyDoc& doc)
{
    // m_bFige is compared on its own beside the header's operator, so a difference in it is caught
    // whatever that operator covers.
    if (!(SEnteteRaid::Lit(doc) == attendu.m_entete) || attendu.m_entete.m_bFige != doc.m_bFige)
        return ::testing::AssertionFailure() << "header differs";
    if (int(attendu.m_tabLieux.size()) != doc.GetNbLieux())
        return ::testing::AssertionFailure()
               << doc.GetNbLieux() << " places, " << attendu.m_tabLieux.size() << " expected";
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        if (!MemeLieu(attendu.m_tabLieux[size_t(i)], *doc.GetLieu(i)))
            return ::testing::AssertionFailure() << "place " << i << " differs";
    return ::testing::AssertionSuccess();
}

// Both bounds are included, so Tire(alea, a, a) is valid and gives a.
int Tire(std::mt19937& alea, int nMin, int nMax)
{
    return std::uniform_int_distribution<int>(nMin, nMax)(alea);
}

// Changes one member of the place at random, corner values included.
void ChangeMembre(std::mt19937& alea, CLieu& lieu)
{
    // Draws 0 to 13; the default branch is case 13, which clears the position.
    switch (Tire(alea, 0, 13)) {
    case 0:
        lieu.m_strNom = std::string(size_t(Tire(alea, 0, 40)), char('a' + Tire(alea, 0, 25)));
        break;
    case 1:
        lieu.m_nProfondeur = Tire(alea, 0, 1);
        break;
    case 2:
        // Values other than 0 and 1 are drawn too, because undo must give back the stored number
        // and not just its truth value.
        lieu.m_bEtape = Tire(alea, -2, 2);
        break;
    case 3:
        // Bytes outside ASCII have to come back unchanged.
        lieu.m_strRestauration = "Refuge \xE9t\xE9";
        break;
    case 4:
        lieu.m_strCouchage.clear();
        break;
    case 5:
        lieu.m_strDeplacement = Tire(alea, 0, 1) ? "Velo" : "Bus";
        break;
    case 6:
        lieu.m_nAltitude = Tire(alea, 0, 1) ? std::numeric_limits<int32_t>::min() : Tire(alea, -400, 4800);
        break;
    case 7: {
        // Going from 0.0f to -0.0f is a change that == does not see, and a NaN never equals
        // itself. Both test that a step is recorded and restored by bits.
        const float tab[] = {-0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 2.5f};
        lieu.m_fDistance = tab[Tire(alea, 0, 3)];
        break;
    }
    case 8:
        lieu.m_tsArrivee = CTimeSpan(Tire(alea, 0, 86400));
        break;
    case 9:
        lieu.m_tsDepart = CTimeSpan(Tire(alea, 0, 86400));
        break;
    case 10:
        lieu.m_strLeader = "L" + std::to_string(Tire(alea, 0, 99));
        break;
    case 11:
        lieu.m_strCommentaire = std::string(300, 'c'); // outside the short-string buffer
        break;
    case 12:
        lieu.SetPosition(Tire(alea, -90, 90) * 0.5, -0.0);
        break;
    default:
        lieu.EffacePosition();
        break;
    }
}

// One change of a random shape; returns the range it was recorded over.
void ChangeAuHasard(std::mt19937& alea, CSentolyDoc& doc, CPileAnnulation& pile)
{
    // The range [a, b) holds at most four places and may be empty, even at the end of the list.
    // With 8 places and a = 6, b lies between 6 and 8.
    const int n = doc.GetNbLieux();
    const int a = Tire(alea, 0, n);
    const int b = Tire(alea, a, std::min(n, a + 4));
    // Must be taken before the change, since it holds the earlier state that Enregistre needs for
    // the step.
    const CCaptureRaid avant(doc, a, b);
    switch (Tire(alea, 0, 4)) {
    case 0: // members of places in the range
        for (int i = a; i < b; ++i)
            ChangeMembre(alea, *doc.ModifieLieu(i));
        break;
    case 1: { // the range replaced by another number of places
        // Zero to three new places replace zero to four old ones, which covers insertion,
        // deletion, growth and shrinking; if both counts are 0, nothing happens.
        std::vector<CLieu> tab(size_t(Tire(alea, 0, 3)));
        for (CLieu& lieu : tab)
            ChangeMembre(alea, lieu);
        doc.RemplaceLieux(a, b - a, tab);
        break;
    }
    case 2:
        // Changes the header only, so this step does not depend on the places in the captured
        // range.
        doc.m_tDebut = CTime(Tire(alea, 0, 1 << 30));
        doc.m_bFige = !doc.m_bFige;
        break;
    case 3:
        // May draw the layout already in use, one of the ways in which a call can end without a
        // change.
        doc.SetPresentation(Tire(alea, 0, 3));
        break;
    default:
        // Index 1 exists only when there are at least two columns.
        if (doc.m_tabChamps.GetNbChamps() > 1)
            doc.m_tabChamps.GetChamp(1)->m_strTitre = "T" + std::to_string(Tire(alea, 0, 9));
        break;
    }
    // The result is not used here: an attempt that changed nothing adds no step, and the caller
    // sees this from NbEtapes().
    pile.Enregistre(QStringLiteral("un changement"), avant);
}

void Remplit(CSentolyDoc& doc, int n)
{
    for (int i = 0; i < n; ++i) {
        CLieu* p = doc.AjouteLieuLu();
        p->m_strNom = "P" + std::to_string(i);
        p->m_nAltitude = 1000 + i;
    }
}

TEST(Undo, RandomChangesUndoneAndRedoneGiveEveryStateBackBitForBit)
{
    // Fixed seeds make each run repeat the same changes, and the trace names the seed of a
    // failure.
    for (unsigned nGraine : {1u, 2u, 3u}) {
        SCOPED_TRACE(nGraine);
        std::mt19937 alea(nGraine);
        CSentolyDoc doc;
        Remplit(doc, 8);
        // Built after the filling, so the first eight places are the starting state and not undo
        // steps.
        CPileAnnulation pile(doc);
        std::vector<SEtat> tabEtats;
        tabEtats.push_back(Etat(doc));
        for (int k = 0; k < 80; ++k) {
            const int nAvant = pile.NbEtapes();
            ChangeAuHasard(alea, doc, pile);
            // Keeps tabEtats[k] as the state after k recorded steps, so it holds one entry more
            // than the stack. The undo and redo loops rely on this numbering.
            if (pile.NbEtapes() > nAvant)
                tabEtats.push_back(Etat(doc));
            else // nothing changed: nothing recorded
                ASSERT_TRUE(Egal(tabEtats.back(), doc)) << k;
        }
        // Guards against a run in which most draws changed nothing and the loops below would prove
        // little.
        ASSERT_GT(pile.NbEtapes(), 50);
        // Undoing step k leads to state k - 1. The loop stops at k = 1, so the unsigned index
        // never goes below zero.
        for (size_t k = tabEtats.size() - 1; k > 0; --k) {
            pile.Annule();
            ASSERT_TRUE(Egal(tabEtats[k - 1], doc)) << k;
        }
        EXPECT_FALSE(pile.PeutAnnuler());
        for (size_t k = 1; k < tabEtats.size(); ++k) {
            pile.Retablit();
            ASSERT_TRUE(Egal(tabEtats[k], doc)) << k;
        }
    }
}

TEST(Undo, TheByteLimitDropsTheOldestStepsAndKeepsTheRest)
{
    CSentolyDoc doc;
    Remplit(doc, 20);
    CPileAnnulation pile(doc);
    std::vector<SEtat> tabEtats;
    tabEtats.push_back(Etat(doc));
    // Records one step: a 200-letter comment on place k % 20. After tape(k) the new state is
    // tabEtats[k + 1].
    const auto tape = [&](int k) {
        const CCaptureRaid avant(doc, k % 20, k % 20 + 1);
        doc.ModifieLieu(k % 20)->m_strCommentaire = std::string(200, char('a' + k % 26));
        ASSERT_TRUE(pile.Enregistre(QStringLiteral("la saisie de COMMENTAIRE"), avant));
        tabEtats.push_back(Etat(doc));
    };
    for (int k = 0; k < 3; ++k)
        tape(k);
    // Marks the state after three steps as the saved one, tabEtats[3].
    pile.MarqueEnregistre();
    for (int k = 3; k < 10; ++k)
        tape(k);
    const size_t nParEtape = pile.Octets() / 10;
    // Sets the limit to 9.5 average steps, which the ten recorded steps exceed. Three quarters of
    // that is about 7.1 steps, so between seven and nine must remain.
    pile.SetLimite(nParEtape * 19 / 2);
    // Down to three quarters of the limit: the saved state (after step 3) stays.
    EXPECT_LE(pile.Octets(), pile.Limite());
    const int nGardees = pile.NbEtapes();
    EXPECT_LT(nGardees, 10);
    EXPECT_GE(nGardees, 7);
    EXPECT_EQ(pile.Index(), nGardees);
    // Seven undos lead from state 10 to state 3, the saved one. This is why at least seven steps
    // had to survive, and why the document must count as unmodified here.
    for (int k = 0; k < 7; ++k)
        pile.Annule();
    EXPECT_TRUE(pile.EstEnregistre());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(Egal(tabEtats[3], doc));
    for (int k = 0; k < 7; ++k)
        pile.Retablit();

    // Fifty more steps against a limit of about 9.5 push out the oldest ones, and the limit must
    // hold after each recording, not only at the end.
    for (int k = 10; k < 60; ++k) {
        tape(k);
        EXPECT_LE(pile.Octets(), pile.Limite());
    }
    // The saved state went with the dropped steps: never clean again.
    const int n = pile.NbEtapes();
    for (int k = 0; k < n; ++k) {
        pile.Annule();
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_FALSE(pile.PeutAnnuler());
    // Of 60 steps in all, n are left, so undoing them stops at state 60 - n; with 8 left that
    // would be state 52.
    EXPECT_TRUE(Egal(tabEtats[size_t(60 - n)], doc));
    for (int k = 0; k < n; ++k)
        pile.Retablit();
    EXPECT_TRUE(Egal(tabEtats.back(), doc));
}

} // namespace

namespace
{
// Counts the notifications sent to views, to show that a replacement is announced once and not
// once per place.
struct SCompteur : IObservateurDoc {
    void OnUpdate(CDocumentBase*) override { ++m_n; }
    int m_n = 0;
};

// The one-call step of a command that rewrites a run of places.
TEST(Undo, ARunOfPlacesReplacedIsOneStep)
{
    CRaidOuvert raid;
    CSentolyDoc& doc = raid.GetDoc();
    Remplit(doc, 5);
    // Clears the flag after the filling, so that the later IsModified() can only come from the
    // replacement.
    doc.SetModifiedFlag(false);
    const SEtat avant = Etat(doc);
    SCompteur compteur;
    // Registered after the filling, so the count starts with the tested command.
    doc.AjouteObservateur(&compteur);
    std::vector<CLieu> tab(3);
    for (size_t k = 0; k < tab.size(); ++k)
        tab[k].m_strNom = "Etape " + std::to_string(k);
    // The numbers are the first index and the end index, not a count: places 1 and 2 go, three
    // come in, and 5 places become 6 with P3 at index 4. RemplaceLieux of the document takes a
    // count instead.
    ASSERT_TRUE(raid.RemplaceLieux(QStringLiteral("le découpage en étapes"), 1, 3, tab));
    EXPECT_EQ(compteur.m_n, 1);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.GetNbLieux(), 6);
    EXPECT_EQ(doc.GetLieu(0)->m_strNom, "P0");
    EXPECT_EQ(doc.GetLieu(3)->m_strNom, "Etape 2");
    EXPECT_EQ(doc.GetLieu(4)->m_strNom, "P3");
    EXPECT_EQ(raid.GetAnnulation().TexteAnnuler(), QStringLiteral("Annuler le découpage en étapes"));
    const SEtat apres = Etat(doc);
    raid.GetAnnulation().Annule();
    EXPECT_TRUE(Egal(avant, doc));
    // Undoing the only step returns to the state in which the flag was cleared, so the document is
    // unmodified again.
    EXPECT_FALSE(doc.IsModified());
    raid.GetAnnulation().Retablit();
    EXPECT_TRUE(Egal(apres, doc));
    // The observer is a local object that is destroyed before raid, so it must be detached while
    // both still exist.
    doc.RetireObservateur(&compteur);
}
} // namespace

// Removing the first places makes another place first, whose arrival the
// change aligns on its departure: undo gives that place its own arrival back.
TEST(Undo, RemovingTheFirstPlacesIsUndoneWithTheNewFirstArrival)
{
    CSentolyDoc doc;
    Remplit(doc, 4);
    // Arrival 9:00 and departure 9:30 differ on purpose; with equal times the alignment could not
    // be seen.
    doc.ModifieLieu(2)->m_tsArrivee = CTimeSpan(9 * 3600);
    doc.ModifieLieu(2)->m_tsDepart = CTimeSpan(9 * 3600 + 1800);
    CPileAnnulation pile(doc);
    const SEtat avant = Etat(doc);
    // Covers places 0 and 1 only. Place 2, whose arrival also changes, lies outside this range,
    // and the recorded step has to restore it all the same.
    const CCaptureRaid capture(doc, 0, 2);
    doc.RemplaceLieux(0, 2, {});
    ASSERT_TRUE(pile.Enregistre(QStringLiteral("la suppression"), capture));
    ASSERT_EQ(doc.GetNbLieux(), 2);
    // 34200 seconds, the 9:30 departure, has replaced the arrival of the place that is now first.
    EXPECT_EQ(doc.GetLieu(0)->m_tsArrivee.GetTotalSeconds(), 9 * 3600 + 1800);
    const SEtat apres = Etat(doc);
    pile.Annule();
    EXPECT_TRUE(Egal(avant, doc));
    // Back to 32400 seconds, or 9:00, at its old index 2.
    EXPECT_EQ(doc.GetLieu(2)->m_tsArrivee.GetTotalSeconds(), 9 * 3600);
    pile.Retablit();
    EXPECT_TRUE(Egal(apres, doc));
}
