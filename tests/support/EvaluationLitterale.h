/*
 * Recomputes field texts, sums, speeds and slopes from a private vector of places. GetChampTexte
 * turns a field code into a call to one of the other methods, whose height, distance and time sums
 * share the backward walk of ParcourtTroncons; speeds and slopes are then built on those sums. Leg
 * i runs from place i to place i + 1 and keeps its distance and means of travel in place i, so the
 * last place starts no leg. SommeTemps and CompteEtapes modify the places, so the order of calls
 * can change later results.
 */
#pragma once
// The derived values evaluated the plain way, as the document did before its
// snapshot: every sum walks back over the legs, every leg compares its means of
// travel. Reference of the differential tests and of the benchmarks; it works
// on its own copy of the places and makes the same two writes as the document.
#include "model/SentolyDoc.h"
#include "model/Texte.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

class CEvaluationLitterale
{
  public:
    explicit CEvaluationLitterale(const CSentolyDoc& doc)
    {
        // Places are copied by value, so a later change to the document does not show here and the
        // writes made here do not reach it.
        for (int i = 0; i < doc.GetNbLieux(); ++i)
            m_lieux.push_back(*doc.GetLieu(i));
    }

    int GetNbLieux() const { return static_cast<int>(m_lieux.size()); }
    const CLieu* GetLieu(int i) const { return i >= 0 && i < GetNbLieux() ? &m_lieux[size_t(i)] : nullptr; }
    bool EstEtape(int i) const { return GetLieu(i) && GetLieu(i)->m_bEtape != 0; }

    // Public because a caller may need to align the first place before evaluating; a pointer from
    // GetLieu points into this vector and holds only until it is resized.
    std::vector<CLieu> m_lieux;

    // Drops the fraction toward zero (1.9 gives 1, -1.9 gives -1). NaN is tested first because
    // both range comparisons are false for it, and the limits are clamped because casting an
    // out-of-range double to int32_t is undefined behaviour.
    static int32_t TronqueEntier(double f)
    {
        if (std::isnan(f))
            return 0;
        if (f >= 2147483647.0)
            return std::numeric_limits<int32_t>::max();
        if (f <= -2147483648.0)
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(f);
    }

    // Not const, since the time fields go through SommeTemps, which writes to the first place. The
    // place is checked before the code, so a bad place gives "bug lieu" whatever the code, and an
    // unknown code gives "?" with no unit.
    std::string GetChampTexte(int32_t nCode, int nLieu, bool bUnites)
    {
        const CLieu* pLieu = nLieu >= 0 && nLieu < GetNbLieux() ? &m_lieux[size_t(nLieu)] : nullptr;
        if (pLieu == nullptr)
            return "bug lieu";
        const int i = nLieu;
        const bool bPremier = i == 0;
        const bool bDernier = i == GetNbLieux() - 1;
        const bool bEtape = pLieu->m_bEtape != 0;

        // Codes whose text is empty here are not computed at all.
        std::string strTexte;
        const char* szUnite = "";
        switch (nCode) {
        case 1:
            if (bEtape)
                strTexte.assign(1, 'X');
            break;
        case 2:
            strTexte = pLieu->m_strNom;
            break;
        case 3:
            strTexte = pLieu->GetAltitudeTexte();
            szUnite = "m";
            break;
        case 4:
            if (!bDernier)
                strTexte = pLieu->GetDistanceTexte();
            szUnite = "km";
            break;
        case 5:
            if (!bDernier)
                strTexte = Formate("%d", GetDenivele(i));
            szUnite = "m";
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            // The ranges and parity pick the sum: 6 is the climb of the day, 7 the descent of the
            // day, 8 the climb since the start, 9 the descent since the start.
            if (!bPremier)
                strTexte =
                    Formate("%d", SommeDenivele(i, nCode <= 7 ? ARRET_JOUR : ARRET_DEPART, nCode % 2 == 0));
            szUnite = "m";
            break;
        case 10:
        case 11:
            if (!bPremier)
                strTexte = GetDistanceCumuleeTexte(i, nCode == 10 ? ARRET_JOUR : ARRET_DEPART);
            szUnite = "km";
            break;
        case 12:
            if (!bPremier)
                strTexte = TempsVersTexte(pLieu->m_tsArrivee);
            break;
        case 13:
            if (!bDernier)
                strTexte = TempsVersTexte(pLieu->m_tsDepart);
            break;
        case 14:
            // There is no test for the first place here, nor in codes 31 to 36 and 39 to 42:
            // SommeTemps returns a default span for it, which is still formatted. Code 19 leaves
            // the text empty instead.
            strTexte = GetTempsTexte(i, ARRET_JOUR, TEMPS_HORS_TRANSPORT);
            break;
        case 15:
            strTexte = pLieu->m_strLeader;
            break;
        case 16:
            if (!bDernier && bEtape)
                strTexte = pLieu->m_strRestauration;
            break;
        case 17:
            if (!bPremier && !bDernier && bEtape)
                strTexte = pLieu->m_strCouchage;
            break;
        case 18:
            if (!bDernier)
                strTexte = pLieu->m_strDeplacement;
            break;
        case 19:
            if (!bPremier)
                strTexte = GetTempsTexte(i, ARRET_DEPART, TEMPS_HORS_TRANSPORT);
            break;
        case 20:
            if (!bDernier)
                strTexte = GetTempsSuivantTexte(i);
            break;
        case 21:
            if (!bDernier && !bEtape)
                strTexte = TempsVersTexte(pLieu->GetPause());
            break;
        case 22:
            if (!bPremier)
                strTexte = Formate("%d", VitesseDeniveleTroncon(i));
            szUnite = "m/h";
            break;
        case 23:
        case 37:
        case 38:
            if (!bPremier)
                strTexte = VitesseLineaireTexte(i, nCode == 23   ? ARRET_TRONCON
                                                   : nCode == 37 ? ARRET_JOUR
                                                                 : ARRET_DEPART);
            szUnite = "km/h";
            break;
        case 24:
        case 25:
        case 26:
        case 27:
            // Same scheme as codes 6 to 9: 24 and 25 are climb and descent for the day, 26 and 27
            // since the start.
            if (!bPremier)
                strTexte = Formate(
                    "%d", VitesseDenivele(i, nCode <= 25 ? ARRET_JOUR : ARRET_DEPART, nCode % 2 == 0));
            szUnite = "m/h";
            break;
        case 28:
            if (!bDernier)
                strTexte = Formate("%d", PenteDegres(i));
            // The degree sign as its single Latin-1 byte, not as UTF-8.
            szUnite = "\xB0";
            break;
        case 29:
            if (!bDernier)
                strTexte = PenteTexte(i);
            szUnite = "%";
            break;
        case 30:
            strTexte = pLieu->m_strCommentaire;
            break;
        case 31:
            strTexte = GetTempsTexte(i, ARRET_JOUR, TEMPS_MONTEE);
            break;
        case 32:
            strTexte = GetTempsTexte(i, ARRET_JOUR, TEMPS_DESCENTE);
            break;
        case 33:
            strTexte = GetTempsTexte(i, ARRET_JOUR, TEMPS_PAUSE);
            break;
        case 34:
            strTexte = GetTempsTexte(i, ARRET_DEPART, TEMPS_MONTEE);
            break;
        case 35:
            strTexte = GetTempsTexte(i, ARRET_DEPART, TEMPS_DESCENTE);
            break;
        case 36:
            strTexte = GetTempsTexte(i, ARRET_DEPART, TEMPS_PAUSE);
            break;
        case 39:
            strTexte = GetTempsTexte(i, ARRET_JOUR, TEMPS_EFFECTIF);
            break;
        case 40:
            strTexte = GetTempsTexte(i, ARRET_DEPART, TEMPS_EFFECTIF);
            break;
        case 41:
            strTexte = GetTempsTexte(i, ARRET_JOUR, TEMPS_TRANSPORT);
            break;
        case 42:
            strTexte = GetTempsTexte(i, ARRET_DEPART, TEMPS_TRANSPORT);
            break;
        default:
            return "?";
        }
        // A blank field stays blank: the last place has no distance, so code 4 gives "" there and
        // not "km".
        if (bUnites && !strTexte.empty())
            strTexte += szUnite;
        return strTexte;
    }

    // Visits the legs of the span ending at place b, latest first (b >= 1).
    template <class F> void ParcourtTroncons(int b, int nArret, F visite) const
    {
        // The leg is visited before the stop is tested, so the leg leaving the stopping place is
        // included. With b = 5 and a stage at place 3, ARRET_JOUR visits legs 4 and 3; a stop of 1
        // visits 4, 3, 2, 1; ARRET_TRONCON visits leg 4 alone. Callers must reject a stop at or
        // after b, which would otherwise be missed and the walk would run on to place 0.
        for (int i = b - 1;; --i) {
            visite(i);
            if (i == nArret || nArret == ARRET_TRONCON || i == 0)
                return;
            if (nArret == ARRET_JOUR && m_lieux[size_t(i)].m_bEtape)
                return;
        }
    }

    int32_t GetDenivele(int i) const
    {
        if (i < 0 || i > GetNbLieux() - 2)
            return 0;
        const CLieu& lieu = m_lieux[size_t(i)];
        if (!lieu.EstHorsTransport())
            return 0;
        // Subtracted in 64 bits because two 32-bit altitudes can lie too far apart: 2000000000 and
        // -2000000000 differ by 4000000000.
        return EnrouleSur32Bits(int64_t(m_lieux[size_t(i) + 1].m_nAltitude) - lieu.m_nAltitude);
    }

    int32_t SommeDenivele(int b, int nArret, bool bMontee) const
    {
        if (b < 1 || b > GetNbLieux() || nArret >= b)
            return 0;
        int64_t nSomme = 0;
        ParcourtTroncons(b, nArret, [&](int i) {
            const int32_t nDenivele = GetDenivele(i);
            // The descent sum stays negative. For altitudes 100, 400, 250 the legs are +300 and
            // -150, so from the start to place 2 the climb is 300 and the descent -150. Flat and
            // transport legs add nothing.
            if (bMontee ? nDenivele > 0 : nDenivele < 0)
                nSomme += nDenivele;
        });
        return EnrouleSur32Bits(nSomme);
    }

    float SommeDistance(int b, int nArret, bool bHorsTransport) const
    {
        // b may equal the number of places, unlike in SommeTemps: the slope methods ask for i + 1,
        // and only place b - 1 is read.
        if (b < 1 || b > GetNbLieux() || nArret >= b)
            return 0.0f;
        float fSomme = 0.0f;
        ParcourtTroncons(b, nArret, [&](int i) {
            const CLieu& lieu = m_lieux[size_t(i)];
            // Float additions depend on their order, and the tests compare the result bit by bit,
            // so the latest-first walk must be kept.
            if (!bHorsTransport || lieu.EstHorsTransport())
                fSomme += lieu.m_fDistance;
        });
        return fSomme;
    }

    float GetDistanceTotale(bool bHorsTransport) const
    {
        return SommeDistance(GetNbLieux() - 1, ARRET_DEPART, bHorsTransport);
    }

    std::string GetDistanceCumuleeTexte(int b, int nArret) const
    {
        return Formate("%-5.1f", double(SommeDistance(b, nArret, true)));
    }

    CTimeSpan SommeTemps(int b, int nArret, int nType)
    {
        const int n = GetNbLieux();
        // Done before the range check, so even a call that returns an empty span aligns the first
        // place.
        if (n > 0)
            m_lieux[0].m_tsArrivee = m_lieux[0].m_tsDepart;
        if (b < 1 || b > n - 1 || nArret >= b)
            return CTimeSpan();
        CTimeSpan tsSomme;
        ParcourtTroncons(b, nArret, [&](int j) {
            const CLieu& depart = m_lieux[size_t(j)];
            const CLieu& arrivee = m_lieux[size_t(j) + 1];
            const CTimeSpan tsTroncon = arrivee.m_tsArrivee - depart.m_tsDepart;
            const bool bHorsTransport = depart.EstHorsTransport();
            switch (nType) {
            case TEMPS_HORS_TRANSPORT:
                if (!bHorsTransport)
                    break;
                // When the previous leg was also outside transport and the departure place is no
                // stage, the stop there is included. Arriving at 10:00, leaving at 10:15 and
                // reaching the next place at 11:00 counts 1 h, not 45 min.
                if (!depart.m_bEtape && j >= 1 && m_lieux[size_t(j) - 1].EstHorsTransport())
                    tsSomme += arrivee.m_tsArrivee - depart.m_tsArrivee;
                else
                    tsSomme += tsTroncon;
                break;
            case TEMPS_MONTEE:
                // A flat leg counts as climbing time, so that climb and descent together cover
                // each leg outside transport exactly once.
                if (bHorsTransport && GetDenivele(j) >= 0)
                    tsSomme += tsTroncon;
                break;
            case TEMPS_DESCENTE:
                if (bHorsTransport && GetDenivele(j) < 0)
                    tsSomme += tsTroncon;
                break;
            case TEMPS_PAUSE:
                // The pause belongs to the leg that arrives at the place, so the one at b itself
                // is counted. A single leg takes it whatever the means of travel; longer spans
                // need both the arriving and the leaving leg outside transport.
                if (!arrivee.m_bEtape &&
                    (nArret == ARRET_TRONCON || (bHorsTransport && arrivee.EstHorsTransport())))
                    tsSomme += arrivee.m_tsDepart - arrivee.m_tsArrivee;
                break;
            case TEMPS_TRANSPORT:
                if (!bHorsTransport)
                    tsSomme += tsTroncon;
                break;
            case TEMPS_EFFECTIF:
                if (bHorsTransport)
                    tsSomme += tsTroncon;
                break;
            default:
                // TEMPS_TOUS lands here: travel time of each visited leg, from departure to
                // arrival, without the stops between legs.
                tsSomme += tsTroncon;
                break;
            }
        });
        return tsSomme;
    }

    std::string GetTempsTexte(int b, int nArret, int nType)
    {
        return TempsVersTexte(SommeTemps(b, nArret, nType));
    }

    CTimeSpan SommePauses(int b, int nArret) const
    {
        if (b < 1 || b > GetNbLieux() - 1 || nArret >= b || nArret == ARRET_TRONCON)
            return CTimeSpan();
        CTimeSpan tsSomme;
        for (int i = b - 1; i >= 0; --i) {
            // Tested before adding, so the stop at the starting place is left out, as is the one
            // at b, where the loop does not go.
            if (i == nArret)
                break;
            const CLieu& lieu = m_lieux[size_t(i)];
            if (lieu.m_bEtape) {
                if (nArret == ARRET_JOUR)
                    break;
                continue; // nights are never pauses
            }
            tsSomme += lieu.m_tsDepart - lieu.m_tsArrivee;
        }
        return tsSomme;
    }

    CTimeSpan GetDureeTotale(int b, int nArret)
    {
        // Must run before SommePauses: it sets the first arrival to the first departure, which
        // makes the pause at place 0 zero.
        const CTimeSpan tsLegs = SommeTemps(b, nArret, TEMPS_TOUS);
        return tsLegs + SommePauses(b, nArret);
    }

    std::string GetDureeTotaleTexte(int b, int nArret) { return TempsVersTexte(GetDureeTotale(b, nArret)); }

    std::string GetTempsSuivantTexte(int i) const
    {
        CTimeSpan ts;
        if (i >= 0 && i <= GetNbLieux() - 2)
            ts = m_lieux[size_t(i) + 1].m_tsArrivee - m_lieux[size_t(i)].m_tsDepart;
        return TempsVersTexte(ts);
    }

    int32_t VitesseDenivele(int b, int nArret, bool bMontee)
    {
        const int32_t nDenivele = SommeDenivele(b, nArret, bMontee);
        // Flat legs weigh on the climbing speed: 300 m climbed in 1 h followed by a flat hour
        // passes 300 and 2 h to VitesseHoraire.
        const CTimeSpan ts = SommeTemps(b, nArret, bMontee ? TEMPS_MONTEE : TEMPS_DESCENTE);
        return TronqueEntier(VitesseHoraire(nDenivele, ts));
    }

    int32_t VitesseDeniveleTroncon(int b)
    {
        const int32_t nDenivele = GetDenivele(b - 1);
        return TronqueEntier(VitesseHoraire(nDenivele, SommeTemps(b, ARRET_TRONCON, TEMPS_TOUS)));
    }

    float VitesseLineaire(int b, int nArret)
    {
        const float fDistance = SommeDistance(b, nArret, true);
        return static_cast<float>(VitesseHoraire(fDistance, SommeTemps(b, nArret, TEMPS_TOUS)));
    }

    std::string VitesseLineaireTexte(int b, int nArret)
    {
        return Formate("%4.1f", double(VitesseLineaire(b, nArret)));
    }

    int32_t PenteDegres(int i) const
    {
        // Zero for a transport leg, which then gives a slope of 0 below.
        const float fDistance = SommeDistance(i + 1, ARRET_TRONCON, true);
        if (fDistance == 0.0f)
            return 0;
        const double fDegres =
            std::atan2(double(GetDenivele(i)), double(fDistance) * 1000) * 180 * 0.3183098865475127;
        return TronqueEntier(fDegres);
    }

    std::string PenteTexte(int i) const
    {
        const float fDistance = SommeDistance(i + 1, ARRET_TRONCON, true);
        double fPente = 0.0;
        if (fDistance != 0.0f)
            fPente = double(GetDenivele(i)) / double(fDistance) * 0.1;
        return Formate("%3.1f", fPente);
    }

    // Counts stages among the first nCompte places. An out-of-range count returns 0 before
    // anything is marked, but a count of 0 still marks both ends. With four unmarked places, a
    // count of 3 gives 1 and a count of 4 gives 2. The new marks change later ARRET_JOUR sums and
    // the fields that depend on stages.
    int CompteEtapes(int nCompte)
    {
        const int n = GetNbLieux();
        if (n == 0 || nCompte < 0 || nCompte > n)
            return 0;
        // Keep a non-zero flag as it is: it already marks a stage.
        if (!m_lieux.front().m_bEtape)
            m_lieux.front().m_bEtape = 1;
        if (!m_lieux.back().m_bEtape)
            m_lieux.back().m_bEtape = 1;
        int nEtapes = 0;
        for (int i = 0; i < nCompte; ++i)
            if (m_lieux[size_t(i)].m_bEtape)
                ++nEtapes;
        return nEtapes;
    }

    int32_t GetAltitudeMax() const
    {
        // Starts at 0, so an empty raid or one wholly below sea level gives 0.
        int32_t nMax = 0;
        for (const CLieu& lieu : m_lieux)
            nMax = std::max(nMax, lieu.m_nAltitude);
        return nMax;
    }
};
