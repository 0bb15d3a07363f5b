// The raid's columns and the text of every field: the layout presets and
// the table of one small function per field code.
#include "model/SentolyDoc.h"

#include "model/Texte.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace
{
// Narrows to float with round to nearest: a value from halfway between the
// largest float and the next power of two on becomes an infinity, anything
// below rounds to a float.
float EnFloat(double f)
{
    // Must come before the cast, which is undefined for a double beyond the range of float. A
    // typed 1e39 becomes infinity; NaN fails the comparison and goes through the cast as NaN.
    if (std::fabs(f) >= 0x1.ffffffp127)
        return f < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(f);
}

// Maps a preset number to the flag that the catalogue filled from its letters R, F, M and V. A
// number outside the four cases matches no field, which is how such a layout ends up empty.
bool DansPreset(const CChamp& champ, int32_t nPresentation)
{
    switch (nPresentation) {
    case PRESENTATION_RANDONNEE:
        return champ.m_bRandonnee != 0;
    case PRESENTATION_FOND:
        return champ.m_bFond != 0;
    case PRESENTATION_MIXTE:
        return champ.m_bMixte != 0;
    case PRESENTATION_VELO:
        return champ.m_bVelo != 0;
    default:
        return false;
    }
}
} // namespace

// ---- Columns and fields ----

CChamp* CSentolyDoc::GetChamp(int nColonne)
{
    CChamp* pChamp = m_tabChamps.GetChamp(nColonne);
    // The refresh writes into the layout's own column, which may have come from a file, and leaves
    // the shared catalogue untouched.
    if (pChamp != nullptr)
        m_tabCatalogue.MetAJourSaisie(*pChamp);
    return pChamp;
}

void CSentolyDoc::SetPresentation(int32_t nPresentation)
{
    m_tabChamps.Vide();
    m_tabChamps.Reserve(static_cast<size_t>(m_tabCatalogue.GetNbChamps()));
    // Columns follow the order of the catalogue, not the field codes: preset 3 starts with LIEU,
    // ALTI and DENI, codes 2, 3 and 5. They are copies, so editing a column does not alter the
    // catalogue other documents use.
    for (int i = 0; i < m_tabCatalogue.GetNbChamps(); ++i) {
        const CChamp* pChamp = m_tabCatalogue.GetChamp(i);
        if (DansPreset(*pChamp, nPresentation))
            m_tabChamps.AjouteCopie(*pChamp);
    }
    m_nPresentation = nPresentation;
}

namespace
{
// What the text of a field at a place is made from.
struct SChampLieu {
    // Document and place are held by reference, so this context is good only for the duration of
    // one GetChampTexte call.
    const CSentolyDoc& doc;
    const CLieu& lieu;
    int i;
    // Both this and bDernier are true in a raid of one place, where the fields about an arriving
    // leg and those about a leaving leg are then all empty.
    bool bPremier;
    bool bDernier;
    bool bEtape;
};

using FnTexteChamp = std::string (*)(const SChampLieu&);

// One field of the catalogue: its text (empty where the field has none, which
// is then not computed) and the unit appended on request.
struct STexteChamp {
    // A plain function pointer: the table can hold lambdas without captures and template
    // instances, but nothing that carries its own data.
    FnTexteChamp fnTexte;
    const char* szUnite;
};

// Used for fields about the way to a place, which the first place lacks. fn is not called there,
// so no sum is requested from the document.
std::string SaufPremier(const SChampLieu& c, std::string (*fn)(const SChampLieu&))
{
    return c.bPremier ? std::string() : fn(c);
}
// The counterpart for fields about the leg leaving a place, which the last place lacks.
std::string SaufDernier(const SChampLieu& c, std::string (*fn)(const SChampLieu&))
{
    return c.bDernier ? std::string() : fn(c);
}

// Stop code and direction are template arguments, not parameters: the inner lambda can use them
// without a capture and so still converts to a function pointer. The span ends at the place shown,
// hence d.i as b.
template <int nArret, bool bMontee> std::string Denivele(const SChampLieu& c)
{
    return SaufPremier(
        c, [](const SChampLieu& d) { return FormateEntier(d.doc.SommeDenivele(d.i, nArret, bMontee)); });
}
template <int nArret> std::string DistanceCumulee(const SChampLieu& c)
{
    return SaufPremier(c, [](const SChampLieu& d) { return d.doc.GetDistanceCumuleeTexte(d.i, nArret); });
}
template <int nArret, int nType> std::string Temps(const SChampLieu& c)
{
    // Has no test for the first place: SommeTemps refuses b = 0 and returns a default duration,
    // whose text is shown. TempsSaufPremier is the variant that leaves the field empty.
    return c.doc.GetTempsTexte(c.i, nArret, nType);
}
template <int nArret, int nType> std::string TempsSaufPremier(const SChampLieu& c)
{
    return SaufPremier(c, Temps<nArret, nType>);
}
template <int nArret> std::string VitesseLineaire(const SChampLieu& c)
{
    return SaufPremier(c, [](const SChampLieu& d) { return d.doc.VitesseLineaireTexte(d.i, nArret); });
}
template <int nArret, bool bMontee> std::string VitesseDenivele(const SChampLieu& c)
{
    return SaufPremier(
        c, [](const SChampLieu& d) { return FormateEntier(d.doc.VitesseDenivele(d.i, nArret, bMontee)); });
}

// By code - 1: codes 1 ... 42.
const STexteChamp s_tabTextesChamps[NB_CODES_CHAMPS] = {
    {[](const SChampLieu& c) { return c.bEtape ? std::string(1, 'X') : std::string(); }, ""},
    {[](const SChampLieu& c) { return c.lieu.m_strNom.str(); }, ""},
    {[](const SChampLieu& c) { return c.lieu.GetAltitudeTexte(); }, "m"},
    {[](const SChampLieu& c) {
         return SaufDernier(c, [](const SChampLieu& d) { return d.lieu.GetDistanceTexte(); });
     },
     "km"},
    {[](const SChampLieu& c) {
         return SaufDernier(c, [](const SChampLieu& d) { return FormateEntier(d.doc.GetDenivele(d.i)); });
     },
     "m"},
    {Denivele<ARRET_JOUR, true>, "m"},
    {Denivele<ARRET_JOUR, false>, "m"},
    {Denivele<ARRET_DEPART, true>, "m"},
    {Denivele<ARRET_DEPART, false>, "m"},
    {DistanceCumulee<ARRET_JOUR>, "km"},
    {DistanceCumulee<ARRET_DEPART>, "km"},
    {[](const SChampLieu& c) {
         return SaufPremier(c, [](const SChampLieu& d) { return TempsVersTexte(d.lieu.m_tsArrivee); });
     },
     ""},
    {[](const SChampLieu& c) {
         return SaufDernier(c, [](const SChampLieu& d) { return TempsVersTexte(d.lieu.m_tsDepart); });
     },
     ""},
    {Temps<ARRET_JOUR, TEMPS_HORS_TRANSPORT>, ""},
    {[](const SChampLieu& c) { return c.lieu.m_strLeader.str(); }, ""},
    {[](const SChampLieu& c) {
         // Shown only at a stage other than the last place. Elsewhere the stored text is hidden,
         // not erased, and comes back if the place becomes a stage again.
         return !c.bDernier && c.bEtape ? c.lieu.m_strRestauration.str() : std::string();
     },
     ""},
    {[](const SChampLieu& c) {
         return !c.bPremier && !c.bDernier && c.bEtape ? c.lieu.m_strCouchage.str() : std::string();
     },
     ""},
    {[](const SChampLieu& c) { return c.bDernier ? std::string() : c.lieu.m_strDeplacement.str(); }, ""},
    {TempsSaufPremier<ARRET_DEPART, TEMPS_HORS_TRANSPORT>, ""},
    {[](const SChampLieu& c) {
         return SaufDernier(c, [](const SChampLieu& d) { return d.doc.GetTempsSuivantTexte(d.i); });
     },
     ""},
    // The first place's arrival is its departure.
    {[](const SChampLieu& c) {
         // A stage shows no pause, as the time spent there is a night. The zero duration for the
         // first place avoids relying on its stored arrival, which may differ from its departure
         // until AligneDepart has run.
         return !c.bDernier && !c.bEtape ? TempsVersTexte(c.bPremier ? CTimeSpan() : c.lieu.GetPause())
                                         : std::string();
     },
     ""},
    {[](const SChampLieu& c) {
         // Concerns the leg arriving at the place, leg i - 1, whereas the slope fields, codes 28
         // and 29, describe the leg leaving it.
         return SaufPremier(
             c, [](const SChampLieu& d) { return FormateEntier(d.doc.VitesseDeniveleTroncon(d.i)); });
     },
     "m/h"},
    {VitesseLineaire<ARRET_TRONCON>, "km/h"},
    {VitesseDenivele<ARRET_JOUR, true>, "m/h"},
    {VitesseDenivele<ARRET_JOUR, false>, "m/h"},
    {VitesseDenivele<ARRET_DEPART, true>, "m/h"},
    {VitesseDenivele<ARRET_DEPART, false>, "m/h"},
    {[](const SChampLieu& c) {
         return SaufDernier(c, [](const SChampLieu& d) { return FormateEntier(d.doc.PenteDegres(d.i)); });
     },
     "\xB0"},
    {[](const SChampLieu& c) {
         return SaufDernier(c, [](const SChampLieu& d) { return d.doc.PenteTexte(d.i); });
     },
     "%"},
    {[](const SChampLieu& c) { return c.lieu.m_strCommentaire.str(); }, ""},
    {Temps<ARRET_JOUR, TEMPS_MONTEE>, ""},
    {Temps<ARRET_JOUR, TEMPS_DESCENTE>, ""},
    {Temps<ARRET_JOUR, TEMPS_PAUSE>, ""},
    {Temps<ARRET_DEPART, TEMPS_MONTEE>, ""},
    {Temps<ARRET_DEPART, TEMPS_DESCENTE>, ""},
    {Temps<ARRET_DEPART, TEMPS_PAUSE>, ""},
    {VitesseLineaire<ARRET_JOUR>, "km/h"},
    {VitesseLineaire<ARRET_DEPART>, "km/h"},
    {Temps<ARRET_JOUR, TEMPS_EFFECTIF>, ""},
    {Temps<ARRET_DEPART, TEMPS_EFFECTIF>, ""},
    {Temps<ARRET_JOUR, TEMPS_TRANSPORT>, ""},
    {Temps<ARRET_DEPART, TEMPS_TRANSPORT>, ""},
};
} // namespace

std::string CSentolyDoc::GetChampTexte(int32_t nCode, int nLieu, bool bUnites) const
{
    const CLieu* pLieu = GetLieu(nLieu);
    // Tested before the code, so a request wrong on both counts gives "bug lieu". It also protects
    // the context below, which dereferences the place.
    if (pLieu == nullptr)
        return "bug lieu";
    if (nCode < 1 || nCode > NB_CODES_CHAMPS)
        return "?";
    // The table is ordered by code and starts at 1, so an entry inserted or moved there would
    // shift the text of every field after it.
    const STexteChamp& champ = s_tabTextesChamps[nCode - 1];
    const SChampLieu c{*this, *pLieu, nLieu, nLieu == 0, nLieu == GetNbLieux() - 1, pLieu->m_bEtape != 0};
    std::string strTexte = champ.fnTexte(c);
    // An empty text stays empty, without a lone unit: a text of 350 for code 5 becomes 350m, while
    // the last place shows nothing.
    if (bUnites && !strTexte.empty())
        strTexte += champ.szUnite;
    return strTexte;
}

void CSentolyDoc::SetChampTexte(int nLieu, int nColonne, const std::string& strTexte)
{
    const CChamp* pColonne = m_tabChamps.GetChamp(nColonne);
    // Both are checked before ModifieLieu, so a refused call does not queue the place for another
    // reading.
    if (GetLieu(nLieu) == nullptr || pColonne == nullptr)
        return;
    CLieu* pLieu = ModifieLieu(nLieu);
    // The state before the edit, which governs both the toggle and the rules on times below.
    const bool bEtape = pLieu->m_bEtape != 0;
    switch (pColonne->m_nCode) {
    case 1:
        // A toggle: the text is ignored. Any non-zero flag becomes 0, and 0 becomes 1.
        pLieu->m_bEtape = bEtape ? 0 : 1;
        break;
    case 2:
        pLieu->m_strNom = strTexte;
        break;
    case 15:
        pLieu->m_strLeader = strTexte;
        break;
    case 16:
        pLieu->m_strRestauration = strTexte;
        break;
    case 17:
        pLieu->m_strCouchage = strTexte;
        break;
    case 18:
        pLieu->m_strDeplacement = strTexte;
        break;
    case 30:
        pLieu->m_strCommentaire = strTexte;
        break;
    case 3:
        pLieu->m_nAltitude = LitEntierEnTete(strTexte);
        break;
    case 4:
        pLieu->m_fDistance = EnFloat(LitDecimalEnTete(strTexte));
        break;
    case 12:
        pLieu->m_tsArrivee = TexteVersTemps(strTexte);
        // Outside a stage the departure may not precede the arrival, or the pause would be
        // negative: with a departure at 10:00, a typed arrival of 10:30 moves the departure to
        // 10:30. At a stage both times stand as entered, for instance arriving at 17:00 and
        // leaving at 8:00.
        if (!bEtape && pLieu->m_tsDepart < pLieu->m_tsArrivee)
            pLieu->m_tsDepart = pLieu->m_tsArrivee;
        break;
    case 13:
        pLieu->m_tsDepart = TexteVersTemps(strTexte);
        // Here the typed value gives way: a departure of 9:30 after an arrival at 10:00 is stored
        // as 10:00.
        if (!bEtape && pLieu->m_tsDepart < pLieu->m_tsArrivee)
            pLieu->m_tsDepart = pLieu->m_tsArrivee;
        break;
    case 21:
        // The pause is not stored: it is the gap between the two times, so entering 0:20 after an
        // arrival at 10:00 sets the departure to 10:20. A stage keeps its departure.
        if (!bEtape)
            pLieu->m_tsDepart = pLieu->m_tsArrivee + TexteVersTemps(strTexte);
        break;
    default:
        // Leaves before Modifie, so trying to enter a computed field neither marks the document
        // nor notifies the views.
        return; // computed fields cannot be set
    }
    // Reads the flag after the switch, not bEtape, so a place just turned into a stage also has
    // its depth reset. This keeps every stage edited here at depth 0.
    if (pLieu->m_bEtape)
        pLieu->m_nProfondeur = 0;
    Modifie();
}
