#pragma once
// Random raids made to hit the corners of the derived values (32-bit wrapping
// heights and times, stage flags other than 0 and 1, NaN, infinite and
// negative-zero distances, no stage or every place a stage), and the
// comparison of everything the document derives with the plain evaluation.
#include "EvaluationLitterale.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

// How the stage flags of a random raid are drawn.
enum class EEtapes { Melange, Aucune, Toutes };

inline int Tire(std::mt19937& alea, int nMin, int nMax)
{
    return std::uniform_int_distribution<int>(nMin, nMax)(alea);
}

inline int32_t AltitudeAleatoire(std::mt19937& alea)
{
    switch (Tire(alea, 0, 5)) {
    case 0:
        return std::numeric_limits<int32_t>::max() - Tire(alea, 0, 2000);
    case 1:
        return std::numeric_limits<int32_t>::min() + Tire(alea, 0, 2000);
    default:
        return Tire(alea, -500, 4800);
    }
}

inline float DistanceAleatoire(std::mt19937& alea)
{
    switch (Tire(alea, 0, 14)) {
    case 0:
        return std::numeric_limits<float>::quiet_NaN();
    case 1:
        return std::numeric_limits<float>::infinity();
    case 2:
        return -std::numeric_limits<float>::infinity();
    case 3:
        return -0.0f;
    case 4:
        return 3.0e38f;
    case 5:
        return 1.0e-7f;
    default:
        // Tenths and odd fractions, so that the order of additions shows.
        return static_cast<float>(Tire(alea, 0, 300)) * 0.1f + (Tire(alea, 0, 3) == 0 ? 0.0333f : 0.0f);
    }
}

inline CTimeSpan TempsAleatoire(std::mt19937& alea)
{
    switch (Tire(alea, 0, 7)) {
    case 0:
        return CTimeSpan(std::numeric_limits<int32_t>::max() - Tire(alea, 0, 100000));
    case 1:
        return CTimeSpan(std::numeric_limits<int32_t>::min() + Tire(alea, 0, 100000));
    case 2:
        return CTimeSpan(0);
    default:
        return CTimeSpan(Tire(alea, 6 * 3600, 20 * 3600) / 60 * 60);
    }
}

inline const char* DeplacementAleatoire(std::mt19937& alea)
{
    static const char* const tab[] = {"Ski", "Marche", "Velo", "Car", "Benne", "ski", "Ski ", ""};
    return Tire(alea, 0, 2) == 0 ? tab[Tire(alea, 3, 7)] : tab[Tire(alea, 0, 2)];
}

inline int32_t EtapeAleatoire(std::mt19937& alea, EEtapes etapes)
{
    static const int32_t tab[] = {1, 2, -1, 7, 65536};
    if (etapes == EEtapes::Aucune)
        return 0;
    if (etapes == EEtapes::Melange && Tire(alea, 0, 3) != 0)
        return 0;
    return tab[Tire(alea, 0, 4)];
}

inline void RemplitLieuAleatoire(CLieu& lieu, std::mt19937& alea, EEtapes etapes)
{
    lieu.m_strNom = "L" + std::to_string(Tire(alea, 0, 999));
    lieu.m_nProfondeur = Tire(alea, 0, 3) == 0 ? 1 : 0;
    lieu.m_bEtape = EtapeAleatoire(alea, etapes);
    lieu.m_strRestauration = Tire(alea, 0, 1) ? "Sac" : "";
    lieu.m_strCouchage = Tire(alea, 0, 1) ? "Tente" : "Refuge";
    lieu.m_strDeplacement = DeplacementAleatoire(alea);
    lieu.m_nAltitude = AltitudeAleatoire(alea);
    lieu.m_fDistance = DistanceAleatoire(alea);
    lieu.m_tsArrivee = TempsAleatoire(alea);
    lieu.m_tsDepart =
        Tire(alea, 0, 2) == 0 ? TempsAleatoire(alea) : lieu.m_tsArrivee + CTimeSpan(Tire(alea, 0, 90) * 60);
    lieu.m_strLeader = Tire(alea, 0, 1) ? "Ana" : "";
    lieu.m_strCommentaire = Tire(alea, 0, 4) == 0 ? "vu" : "";
}

inline void RemplitRaidAleatoire(CSentolyDoc& doc, std::mt19937& alea, int nLieux, EEtapes etapes)
{
    for (int i = 0; i < nLieux; ++i)
        RemplitLieuAleatoire(*doc.AjouteLieuLu(), alea, etapes);
}

inline bool MemesLieux(const CLieu& a, const CLieu& b)
{
    return a.m_strNom == b.m_strNom && a.m_nProfondeur == b.m_nProfondeur && a.m_bEtape == b.m_bEtape &&
           a.m_strRestauration == b.m_strRestauration && a.m_strCouchage == b.m_strCouchage &&
           a.m_strDeplacement == b.m_strDeplacement && a.m_nAltitude == b.m_nAltitude &&
           std::bit_cast<uint32_t>(a.m_fDistance) == std::bit_cast<uint32_t>(b.m_fDistance) &&
           a.m_tsArrivee == b.m_tsArrivee && a.m_tsDepart == b.m_tsDepart && a.m_strLeader == b.m_strLeader &&
           a.m_strCommentaire == b.m_strCommentaire;
}

// The plain evaluation of the document's places as the document reads them:
// the first place's arrival taken as its departure.
inline CEvaluationLitterale LitteraleAlignee(const CSentolyDoc& doc)
{
    CEvaluationLitterale ref(doc);
    if (!ref.m_lieux.empty())
        ref.m_lieux[0].m_tsArrivee = ref.m_lieux[0].m_tsDepart;
    return ref;
}

// Evaluates every field text and every derived function on the document and on
// the plain evaluation of a copy of its places (LitteraleAlignee), in the same
// order, and describes the first difference; "" when there is none. Reading
// must leave the document's places as they were. With bToutesLesSommes every
// span of every kind is asked for, otherwise those of the first and last
// places only. With bCompteEtapes the stages are counted too (which the plain
// evaluation does by making the first and the last place stages, and the
// document by its explicit steps after the count) and every field text is
// compared again.
inline std::string PremierEcart(CSentolyDoc& doc, bool bToutesLesSommes = true, bool bCompteEtapes = true)
{
    CEvaluationLitterale ref = LitteraleAlignee(doc);
    const CEvaluationLitterale avant(doc);
    const int n = doc.GetNbLieux();
    std::ostringstream ecart;
    const auto Lieux = [&](const CEvaluationLitterale& attendus) {
        if (attendus.GetNbLieux() != doc.GetNbLieux())
            return false;
        for (int i = 0; i < n; ++i)
            if (!MemesLieux(attendus.m_lieux[size_t(i)], *doc.GetLieu(i))) {
                ecart << "place " << i << " differs after the evaluation";
                return false;
            }
        return true;
    };
    const auto Bits = [](float f) { return std::bit_cast<uint32_t>(f); };
#define SENTOLY_COMPARE(expr, ...)                                                                           \
    do {                                                                                                     \
        if (!((ref.expr) == (doc.expr))) {                                                                   \
            ecart << #expr << " " << __VA_ARGS__;                                                            \
            return ecart.str();                                                                              \
        }                                                                                                    \
    } while (false)
#define SENTOLY_COMPARE_FLOAT(expr, ...)                                                                     \
    do {                                                                                                     \
        if (Bits(ref.expr) != Bits(doc.expr)) {                                                              \
            ecart << #expr << " " << __VA_ARGS__;                                                            \
            return ecart.str();                                                                              \
        }                                                                                                    \
    } while (false)

    for (int i = -1; i <= n; ++i)
        for (int32_t nCode = 0; nCode <= NB_CODES_CHAMPS + 1; ++nCode)
            for (bool bUnites : {false, true})
                SENTOLY_COMPARE(GetChampTexte(nCode, i, bUnites),
                                "place " << i << " code " << nCode << " units " << bUnites);
    if (!Lieux(avant))
        return ecart.str();

    for (int b = -1; b <= n + 1; ++b) {
        SENTOLY_COMPARE(GetDenivele(b), "at " << b);
        SENTOLY_COMPARE(GetTempsSuivantTexte(b), "at " << b);
        SENTOLY_COMPARE(VitesseDeniveleTroncon(b), "at " << b);
        SENTOLY_COMPARE(PenteDegres(b), "at " << b);
        SENTOLY_COMPARE(PenteTexte(b), "at " << b);
        if (!bToutesLesSommes && b > 2 && b < n - 2)
            continue;
        for (int nArret = -5; nArret <= b + 1; ++nArret) {
            const auto Ou = [&] { return "b=" + std::to_string(b) + " stop=" + std::to_string(nArret); };
            for (bool bOui : {false, true}) {
                SENTOLY_COMPARE(SommeDenivele(b, nArret, bOui), Ou());
                SENTOLY_COMPARE_FLOAT(SommeDistance(b, nArret, bOui), Ou());
                SENTOLY_COMPARE(VitesseDenivele(b, nArret, bOui), Ou());
            }
            for (int nType = -7; nType <= 1; ++nType)
                SENTOLY_COMPARE(SommeTemps(b, nArret, nType), Ou() << " kind " << nType);
            SENTOLY_COMPARE(SommePauses(b, nArret), Ou());
            SENTOLY_COMPARE(GetDureeTotale(b, nArret), Ou());
            SENTOLY_COMPARE_FLOAT(VitesseLineaire(b, nArret), Ou());
            SENTOLY_COMPARE(VitesseLineaireTexte(b, nArret), Ou());
            SENTOLY_COMPARE(GetDistanceCumuleeTexte(b, nArret), Ou());
        }
    }
    SENTOLY_COMPARE_FLOAT(GetDistanceTotale(true), "");
    SENTOLY_COMPARE_FLOAT(GetDistanceTotale(false), "");
    SENTOLY_COMPARE(GetAltitudeMax(), "");
    if (!bCompteEtapes) {
        if (!Lieux(avant))
            return ecart.str();
        return {};
    }
    for (int k = -1; k <= n + 1; ++k)
        SENTOLY_COMPARE(CompteEtapes(k), "count " << k);
    if (!Lieux(avant))
        return ecart.str();
    // After the stages were fixed up, every field text again.
    doc.AligneDepart();
    doc.MarqueEtapesExtremes();
    if (!Lieux(ref))
        return ecart.str();
    for (int i = 0; i < n; ++i)
        for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode)
            SENTOLY_COMPARE(GetChampTexte(nCode, i, false), "second round place " << i << " code " << nCode);
#undef SENTOLY_COMPARE
#undef SENTOLY_COMPARE_FLOAT
    return {};
}
