// The document's derived values against the plain walk-back evaluation, on
// random raids and after random edits through the model's write paths.
#include "../support/RaidAleatoire.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>

namespace
{
// Makes every field of the catalogue a column, so that a random column passed to SetChampTexte can
// reach each of them.
void ToutesLesColonnes(CSentolyDoc& doc)
{
    doc.m_tabChamps.Vide();
    for (int k = 0; k < doc.m_tabCatalogue.GetNbChamps(); ++k)
        doc.m_tabChamps.AjouteCopie(*doc.m_tabCatalogue.GetChamp(k));
}

// Mixes plain values with texts that overflow 32 bits, are not finite, give impossible times or
// name a means of travel. The column is drawn separately, so a text can land in a field of another
// kind.
std::string TexteAleatoire(std::mt19937& alea)
{
    static const char* const tab[] = {
        "",      "12",  "-3",  "2147483647", "99999999999", "1.5", "nan",      "1e40", "8:30",       "25:99",
        "-1:30", "Ski", "Car", "Velo",       "Marche",      "X",   "35791:23", "0",    "-2147483648"};
    return tab[Tire(alea, 0, int(std::size(tab)) - 1)];
}

// One random edit through one of the model's write paths.
void EditeAuHasard(CSentolyDoc& doc, std::mt19937& alea, std::string& strEdition)
{
    const int n = doc.GetNbLieux();
    // -1 and n lie just outside the raid, so edits aimed at no place are drawn too.
    const int i = Tire(alea, -1, n);
    // Both bounds can be drawn, and 11 reaches the default case.
    switch (Tire(alea, 0, 11)) {
    case 0: {
        const int nColonne = Tire(alea, 0, doc.GetNbChamps() - 1);
        const std::string strTexte = TexteAleatoire(alea);
        strEdition =
            "SetChampTexte " + std::to_string(i) + " col " + std::to_string(nColonne) + " " + strTexte;
        doc.SetChampTexte(i, nColonne, strTexte);
        break;
    }
    case 1:
        strEdition = "InsereLieu " + std::to_string(i);
        doc.InsereLieu(i);
        break;
    case 2:
        strEdition = "SupprimeLieu " + std::to_string(i);
        doc.SupprimeLieu(i);
        break;
    case 3:
        strEdition = "CollerLieu " + std::to_string(i);
        // In an empty raid the index drawn is 0, where there is no place to copy.
        doc.CopieLieu(Tire(alea, 0, std::max(n - 1, 0)));
        doc.CollerLieu(i);
        break;
    case 4:
        strEdition = "InsereEtColleLieu " + std::to_string(i);
        // Nothing is copied here: the paste relies on what an earlier edit copied, if any did.
        doc.InsereEtColleLieu(i);
        break;
    case 5:
        strEdition = "AjouteLieuNumerote";
        doc.AjouteLieuNumerote();
        break;
    case 6:
        strEdition = "ModifieLieu (all) " + std::to_string(i);
        // i may be out of range, hence the test for null.
        if (CLieu* p = doc.ModifieLieu(i))
            RemplitLieuAleatoire(*p, alea, EEtapes::Melange);
        break;
    case 7:
        strEdition = "ModifieLieu (stage, travel) " + std::to_string(i);
        if (CLieu* p = doc.ModifieLieu(i)) {
            p->m_bEtape = EtapeAleatoire(alea, Tire(alea, 0, 1) ? EEtapes::Toutes : EEtapes::Aucune);
            p->m_strDeplacement = DeplacementAleatoire(alea);
        }
        break;
    case 8:
        strEdition = "CompteEtapes";
        doc.CompteEtapes(Tire(alea, -1, n + 1));
        break;
    case 9:
        strEdition = "ModifieTabLieux reverse";
        std::reverse(doc.ModifieTabLieux().begin(), doc.ModifieTabLieux().end());
        break;
    case 10:
        strEdition = "AjouteLieu";
        RemplitLieuAleatoire(*doc.AjouteLieu(), alea, EEtapes::Melange);
        break;
    default: {
        // A pointer kept across a derived read, as a modal editor does, then the
        // usual notification.
        strEdition = "kept pointer " + std::to_string(i);
        CLieu* p = doc.ModifieLieu(i);
        (void)doc.GetChampTexte(19, n - 1, false);
        if (p)
            RemplitLieuAleatoire(*p, alea, EEtapes::Melange);
        // The fields were written after the derived read, so this notification is what announces
        // them before the next comparison.
        doc.UpdateAllViews();
        break;
    }
    }
}
} // namespace

TEST(Instantane, RandomRaidsGiveThePlainEvaluationsResults)
{
    // The fixed seed repeats the same draws on each run of a build, so a failing raid can be found
    // again from the message.
    std::mt19937 alea(9);
    for (EEtapes etapes : {EEtapes::Melange, EEtapes::Aucune, EEtapes::Toutes})
        for (int nLieux : {0, 1, 2, 3, 4, 7, 16, 41})
            for (int nTirage = 0; nTirage < 6; ++nTirage) {
                CSentolyDoc doc;
                RemplitRaidAleatoire(doc, alea, nLieux, etapes);
                // The stages are counted only on some raids: that fixes up the first and last flags.
                const std::string strEcart = PremierEcart(doc, true, nTirage % 2 == 0);
                ASSERT_EQ(strEcart, "") << nLieux << " places, draw " << nTirage;
            }
}

TEST(Instantane, EveryEditIsSeenByTheNextDerivedValue)
{
    std::mt19937 alea(2026);
    for (int nSequence = 0; nSequence < 24; ++nSequence) {
        CSentolyDoc doc;
        RemplitRaidAleatoire(doc, alea, Tire(alea, 0, 14),
                             nSequence % 3 == 0 ? EEtapes::Aucune : EEtapes::Melange);
        ToutesLesColonnes(doc);
        // Derived values are read once before the edits, so a result kept from here and not
        // refreshed would show up in the loop.
        ASSERT_EQ(PremierEcart(doc, false, false), "");
        std::string strEdition;
        for (int nEdition = 0; nEdition < 30; ++nEdition) {
            EditeAuHasard(doc, alea, strEdition);
            // Comparing after each edit makes the next edit start from values already worked out.
            // The two conditions vary what is read, out of step with each other: one holds on
            // edits 0, 5, 10 and so on, the other on 6, 13, 20 and 27.
            const std::string strEcart = PremierEcart(doc, nEdition % 5 == 0, nEdition % 7 == 6);
            ASSERT_EQ(strEcart, "") << "sequence " << nSequence << ", edit " << nEdition << ": "
                                    << strEdition;
        }
    }
}

TEST(Instantane, FastAccessorsFollowTheWalkBack)
{
    std::mt19937 alea(5);
    for (int nTirage = 0; nTirage < 20; ++nTirage) {
        CSentolyDoc doc;
        RemplitRaidAleatoire(doc, alea, Tire(alea, 0, 20),
                             nTirage % 4 == 0 ? EEtapes::Aucune : EEtapes::Melange);
        const CEvaluationLitterale ref(doc);
        const int n = doc.GetNbLieux();
        // The loop goes one index too far at both ends, where there is no place and both accessors
        // must answer false.
        for (int i = -1; i <= n; ++i) {
            const CLieu* p = doc.GetLieu(i);
            EXPECT_EQ(doc.EstEtape(i), p && p->m_bEtape != 0) << i;
            EXPECT_EQ(doc.EstTronconHorsTransport(i), p && p->EstHorsTransport()) << i;
        }
        for (int b = 1; b <= n; ++b) {
            // The first leg the day's walk back visits last.
            int nPremier = b - 1;
            // The walk goes backwards, so the last index stored is the lowest. If no leg is
            // visited, nPremier stays at b - 1.
            ref.ParcourtTroncons(b, ARRET_JOUR, [&](int j) { nPremier = j; });
            EXPECT_EQ(doc.DebutJour(b), nPremier) << b;
        }
        // Outside 1 to n the first leg is given as 0.
        EXPECT_EQ(doc.DebutJour(0), 0);
        EXPECT_EQ(doc.DebutJour(n + 1), 0);
        // Summed in double from the first place on, transport legs included. The comparison is
        // exact, so order and precision matter: SommeDistance adds floats from the last leg
        // instead.
        double fAbscisse = 0.0;
        for (int b = 0; b <= n; ++b) {
            if (b > 0)
                fAbscisse += double(doc.GetLieu(b - 1)->m_fDistance);
            const double fDoc = doc.GetAbscisseKm(b, false);
            // A NaN equals nothing, itself included, so a pair of NaNs is accepted separately.
            EXPECT_TRUE(fDoc == fAbscisse || (std::isnan(fDoc) && std::isnan(fAbscisse))) << b;
        }
    }
}

// Which NaN a sum ends with, its sign included, shows in the texts ("nan",
// "-nan"): every order of infinities, NaNs, zeros and large values gives the
// walk back's sum, bit for bit, since the start and over the day, also over
// more places than are summed side by side.
TEST(Instantane, DistanceSumsKeepTheWalkBacksNaNsAndZeros)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tabValeurs[] = {inf, -inf, nan, -nan, -0.0f, 1.5f, 3.0e38f};
    for (int nLieux : {4, 131}) {
        for (int nCas = 0; nCas < 7 * 7 * 7; ++nCas) {
            CSentolyDoc doc;
            for (int i = 0; i < nLieux; ++i) {
                CLieu& l = *doc.AjouteLieuLu();
                // nCas is read as three base-7 digits, one for each of the first three places, so
                // the 343 cases cover every ordered choice of the seven values. Case 100 is 2 + 0
                // * 7 + 2 * 49: nan, inf, nan. Later places get small ordinary distances.
                l.m_fDistance = i < 3 ? tabValeurs[(nCas / (i == 0   ? 1
                                                            : i == 1 ? 7
                                                                     : 49)) %
                                                   7]
                                      : 0.1f * float(i % 7);
                // In the longer raid every fifth place is left by car, so sums with and without
                // transport take different legs.
                l.m_strDeplacement = i % 5 == 4 ? "Car" : "Ski";
                // Stages fall at places 36, 73 and 110 of the longer raid. In every fifth case
                // place 1 is a stage too, so a day's sum can start among the special values.
                l.m_bEtape = i % 37 == 36 || (nCas % 5 == 0 && i == 1) ? 1 : 0;
            }
            const CEvaluationLitterale ref(doc);
            for (int b = 1; b <= nLieux; ++b)
                for (bool bHorsTransport : {false, true})
                    for (int nArret : {ARRET_DEPART, ARRET_JOUR, 1}) {
                        // Compared as bits, because == would refuse two identical NaNs and accept
                        // -0 for 0.
                        ASSERT_EQ(std::bit_cast<uint32_t>(doc.SommeDistance(b, nArret, bHorsTransport)),
                                  std::bit_cast<uint32_t>(ref.SommeDistance(b, nArret, bHorsTransport)))
                            << "case " << nCas << " b=" << b << " stop " << nArret;
                        ASSERT_EQ(doc.GetDistanceCumuleeTexte(b, nArret),
                                  ref.GetDistanceCumuleeTexte(b, nArret));
                    }
        }
    }
}

TEST(Instantane, RowRevisionChangesWithEveryDepthOrStageChange)
{
    // What a filtered list of rows is kept by: it must change when a depth or a
    // stage flag changes, whatever the depth, and stay for any other edit.
    const struct {
        // Going from 0 to 256 leaves the low byte unchanged, so a revision worked out from a depth
        // cut to 8 bits would miss it.
        int32_t nAvant, nApres;
        bool bChange;
    } tab[] = {
        {0, 0, false},    {0, 1, true},    {1, 0, true},   {-3, -3, false},    {127, 128, true},
        {200, 300, true}, {-128, 0, true}, {0, 256, true}, {0, 1000000, true}, {1 << 30, -(1 << 30), true}};
    for (const auto& cas : tab)
        for (bool bEtape : {false, true}) {
            CSentolyDoc doc;
            for (int k = 0; k < 3; ++k)
                doc.AjouteLieu()->m_nProfondeur = cas.nAvant;
            const uint64_t nAvant = doc.RevisionLignes();
            CLieu* p = doc.ModifieLieu(1);
            p->m_nProfondeur = cas.nApres;
            // The altitude is written in every case, and alone must not change the revision.
            p->m_nAltitude = 500;
            if (bEtape)
                p->m_bEtape = 1;
            // Announces the writes made through p before the revision is read again.
            doc.UpdateAllViews();
            EXPECT_EQ(doc.RevisionLignes() != nAvant, cas.bChange || bEtape)
                << cas.nAvant << " -> " << cas.nApres << (bEtape ? ", stage" : "");
        }
}
