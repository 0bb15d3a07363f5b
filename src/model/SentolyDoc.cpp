/*
 * Holds the raid's list of places and answers every request for heights, distances, durations and
 * speeds along it. Edits go through ModifieLieu, which queues one place for a fresh reading, or
 * through operations that call Invalide because count or order changed. The sums are not computed
 * here: Derivees brings the shared snapshot up to date on demand, and the public getters check
 * their bounds, turn a stop code into a range of legs and query it. Editing operations end with
 * Modifie, so the list must be in its final state before that call.
 */
#include "model/SentolyDoc.h"

#include "model/Texte.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace
{
// Truncation toward zero; NaN gives 0, out of 32-bit range saturates.
int32_t TronqueEntier(double f)
{
    // The tests come before the cast because converting NaN or an out-of-range double to an
    // integer is undefined in C++. NaN needs its own test, since it compares false with both
    // bounds below.
    if (std::isnan(f))
        return 0;
    if (f >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (f <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

// One row of the catalogue. Entry: 0 computed, 1 typed, 2 choice, 3 toggle.
// Place: 1 the place, 0 the leg. Alignment: 0 left, 1 centred, 2 right.
struct SEntreeCatalogue {
    // The key by which the choices, the text functions and the entry switch find a field. Rows are
    // not sorted by code: their order is the order in which fields enter the catalogue.
    int32_t nCode;
    const char* szTitre;
    int32_t nLargeur;
    const char* szPresets; // letters of R, F, M, V
    int32_t nSaisie;
    int32_t bAuLieu;
    int32_t nAlignement;
    // Where an accented letter is followed by an e, the literal is cut in two: a hexadecimal
    // escape takes every hex digit after it, so \xE9e would be read as one escape too large for a
    // char.
    const char* szDescription;
};

// Windows-1252 texts: \xE9 e acute, \xB0 degree sign.
const SEntreeCatalogue s_tabCatalogue[NB_CODES_CHAMPS] = {
    {2, "LIEU", 20, "RFMV", 1, 1, 0, "Nom du lieu"},
    {1, "E", 2, "RFM", 3, 1, 0, "Ce lieu est une Etape ou non"},
    {16, "MIAM", 6, "FM", 2, 1, 0,
     "Type de restauration possible (sac, restaurant, ...) possible en ce lieu"},
    {17, "DODO", 6, "RFM", 2, 1, 0, "Type de coucher possible (bivouac, tente, ...) possible en ce lieu"},
    {18, "DEPL", 6, "FM", 2, 0, 0,
     "Type de d\xE9placement (ski, velo, car, benne, ...) pour aller au lieu suivant"},
    {3, "ALTI", 6, "RFMV", 1, 1, 2, "Altitude du lieu"},
    {5, "DENI", 7, "RMV", 0, 0, 2,
     "D\xE9nivell\xE9"
     "e pour aller au lieu suivant"},
    {6, "D+/j", 7, "R", 0, 1, 2,
     "Denivell\xE9"
     "e mont\xE9"
     "e totale de la journ\xE9"
     "e pour arriver en ce lieu"},
    {7, "D-/j", 7, "R", 0, 1, 2,
     "Denivell\xE9"
     "e descente totale de la journ\xE9"
     "e pour arriver en ce lieu"},
    {8, "D+Dep", 8, "V", 0, 1, 2,
     "Denivell\xE9"
     "e mont\xE9"
     "e totale depuis le d\xE9part pour arriver en ce lieu"},
    {9, "D-Dep", 8, "", 0, 1, 2,
     "Denivell\xE9"
     "e descente totale depuis le d\xE9part pour arriver en ce lieu"},
    {22, "VDe/h", 7, "R", 0, 0, 1,
     "Vitesse d\xE9nivell\xE9"
     "e en m/h"},
    {24, "VDM/jo", 7, "", 0, 1, 1,
     "Vitesse d\xE9nivell\xE9"
     "e moyenne de la journ\xE9"
     "e pour arriver en ce lieu"},
    {25, "VDD/jo", 7, "", 0, 1, 1,
     "Vitesse lin\xE9"
     "aire moyenne de la journ\xE9"
     "e pour arriver en ce lieu"},
    {26, "VDM/Dep", 7, "", 0, 1, 1,
     "Vitesse d\xE9nivell\xE9"
     "e moyenne depuis le d\xE9part pour arriver en ce lieu"},
    {27, "VDD/Dep", 7, "", 0, 1, 1,
     "Vitesse lin\xE9"
     "aire moyenne depuis le d\xE9part pour arriver en ce lieu"},
    {4, "DIST", 6, "RFMV", 1, 0, 2, "Distance pour aller au lieu suivant"},
    {10, "Di/j", 6, "FM", 0, 1, 2,
     "Distance totale de la journ\xE9"
     "e pour arriver en ce lieu"},
    {11, "DiDep", 7, "FV", 0, 1, 2, "Distance totale du raid pour arriver en ce lieu"},
    {23, "VDi/h", 7, "FMV", 0, 0, 1,
     "Vitesse lin\xE9"
     "aire en km/h"},
    {37, "VDi/jo", 7, "V", 0, 1, 1,
     "Vitesse lin\xE9"
     "aire en km/h de la journ\xE9"
     "e pour arriver en ce lieu"},
    {38, "VDi/Dep", 7, "V", 0, 1, 1,
     "Vitesse lin\xE9"
     "aire en km/h depuis le d\xE9part pour arriver en ce lieu"},
    {12, "HArr", 7, "RFM", 1, 1, 1,
     "Heure d'arriv\xE9"
     "e au lieu"},
    {13, "HDep", 7, "RFM", 1, 1, 1, "Heure de d\xE9part du lieu"},
    {21, "HPause", 7, "", 1, 1, 1, "Temps de pause au lieu"},
    {20, "HSuiv", 7, "RFM", 0, 0, 1, "Horaire pour aller au lieu suivant"},
    {14, "H/j", 7, "RFM", 0, 1, 1,
     "Cumul du temps hors transport de la journ\xE9"
     "e pour arriver en ce lieu"},
    {19, "H/Dep", 7, "RFM", 0, 1, 1,
     "Cumul du temps hors transport depuis le d\xE9part pour arriver en ce lieu"},
    {39, "HE/j", 7, "RFM", 0, 1, 1,
     "Cumul du temps effectif (hors transport et pause) de la journ\xE9"
     "e pour arriver en ce lieu"},
    {40, "HE/Dep", 7, "RFM", 0, 1, 1,
     "Cumul du temps effectif (hors transport et pause) depuis le d\xE9part pour arriver en ce lieu"},
    {31, "H+/j", 7, "RMV", 0, 1, 1,
     "Cumul du temps de mont\xE9"
     "e de la journ\xE9"
     "e pour arriver en ce lieu"},
    {34, "H+/Dep", 7, "RMV", 0, 1, 1,
     "Cumul du temps de mont\xE9"
     "e depuis le d\xE9part pour arriver en ce lieu"},
    {32, "H-/j", 7, "RMV", 0, 1, 1,
     "Cumul du temps de descente de  la journ\xE9"
     "e pour arriver en ce lieu"},
    {35, "H-/Dep", 7, "RMV", 0, 1, 1,
     "Cumul du temps de descente depuis le d\xE9part pour arriver en ce lieu"},
    {33, "Hp/j", 7, "RMV", 0, 1, 1,
     "Cumul du temps de pause de la journ\xE9"
     "e pour arriver en ce lieu"},
    {36, "Hp/Dep", 7, "RMV", 0, 1, 1, "Cumul du temps de pause depuis le d\xE9part pour arriver en ce lieu"},
    {41, "HT/j", 7, "RFM", 0, 1, 1,
     "Cumul du temps de transport de la journ\xE9"
     "e pour arriver en ce lieu"},
    {42, "HT/Dep", 7, "RFM", 0, 1, 1,
     "Cumul du temps de transport depuis le d\xE9part pour arriver en ce lieu"},
    {28, "Pe\xB0", 4, "R", 0, 0, 1, "Pente pour aller au lieu suivant en degr\xE9"},
    {29, "Pe%", 6, "RV", 0, 0, 1, "Pente pour aller au lieu suivant en %"},
    {15, "Leader", 10, "", 1, 0, 0, "Leader pour aller au lieu suivant"},
    {30, "Comment.", 30, "RFMV", 1, 1, 0, "Commentaires"},
};

// Scans the letters up to the terminating zero, so a field with an empty list belongs to no
// preset. With "RMV", 'M' is found at the second letter and 'F' is refused after three
// comparisons.
bool APreset(const SEntreeCatalogue& entree, char cPreset)
{
    for (const char* p = entree.szPresets; *p; ++p)
        if (*p == cPreset)
            return true;
    return false;
}

} // namespace

CSentolyDoc::CSentolyDoc() : m_tabCatalogue(Catalogue()), m_tDebut(CTime::GetCurrentTime())
{
    // Needs m_tabCatalogue already bound, which the initialiser list has done, as the columns are
    // copied from it.
    SetPresentation(PRESENTATION_RANDONNEE);
}

// The layout stays empty here while m_nPresentation keeps its default of 0, so the number alone
// does not tell whether columns exist.
CSentolyDoc::CSentolyDoc(SSansColonnes) : m_tabCatalogue(Catalogue()), m_tDebut(CTime::GetCurrentTime()) {}

CSentolyDoc::~CSentolyDoc() = default;

const CTabChamp& CSentolyDoc::Catalogue()
{
    // A local static is built on the first call, once even if several threads arrive together, and
    // lives until the program ends. Documents can therefore keep a reference to it.
    static const CTabChamp s_catalogue = ConstruitCatalogue();
    return s_catalogue;
}

// Works in two passes: the table rows give the plain properties, then the fields with entry kind 2
// receive their list of choices, which the table has no column for.
CTabChamp CSentolyDoc::ConstruitCatalogue()
{
    CTabChamp catalogue;
    for (const SEntreeCatalogue& e : s_tabCatalogue) {
        catalogue.AjouteChamp(e.nCode, e.szTitre, e.nLargeur, APreset(e, 'R'), APreset(e, 'F'),
                                   APreset(e, 'M'), APreset(e, 'V'), e.nSaisie, e.bAuLieu, e.nAlignement,
                                   e.szDescription);
    }
    for (int i = 0; i < catalogue.GetNbChamps(); ++i) {
        CChamp* pChamp = catalogue.GetChamp(i);
        // Matching on the code and not on the position lets rows of the table be moved without
        // touching this switch.
        switch (pChamp->m_nCode) {
        case 16:
            pChamp->m_tabChoix = {"", "Sac", "Restaurant", "Magasin"};
            break;
        case 17:
            pChamp->m_tabChoix = {"Bivouac", "Tente", "Refuge", "Ref Gard\xE9", "Hotel"};
            break;
        case 18:
            pChamp->m_tabChoix = {"Ski", "Marche", "Velo",  "T\xE9leski", "Benne",
                                  "Car", "Taxi",   "Train", "Voiture"};
            break;
        default:
            break;
        }
    }
    return catalogue;
}

// Comes last in an operation, once the list is changed and marked stale by Invalide or Touche: a
// view that reads a derived value while being notified then gets the new one.
void CSentolyDoc::Modifie()
{
    SetModifiedFlag(true);
    UpdateAllViews();
}

// ---- Place list ----

const CLieu* CSentolyDoc::GetLieu(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetNbLieux())
        return nullptr;
    return m_tabLieux[static_cast<size_t>(nIndex)].get();
}

bool CSentolyDoc::APositions() const
{
    for (int i = 0; i < GetNbLieux(); ++i)
        if (GetLieu(i)->APosition())
            return true;
    return false;
}

CLieu* CSentolyDoc::ModifieLieu(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetNbLieux())
        return nullptr;
    // Records the index before the pointer is handed out, because the write itself happens in the
    // caller and cannot be seen from here.
    Touche(nIndex);
    return m_tabLieux[static_cast<size_t>(nIndex)].get();
}

namespace
{
// Places written through pointers that are followed one by one.
constexpr size_t MAX_ECRITS = 256;
// Notifications during which a place taken for writing is read again: an
// editor may keep its pointer across a few of them.
constexpr int NOTIFICATIONS_SUIVIES = 4;
} // namespace

// Queues place i for reading. A place already queued is not added twice: its age restarts at 0 and
// it waits again, so editing one place repeatedly keeps a single entry.
void CSentolyDoc::Touche(int i)
{
    m_bEcritsEnAttente = true;
    for (SEcrit& e : m_tabEcrits)
        if (e.m_nLieu == i) {
            e.m_nAge = 0;
            e.m_bAttente = true;
            return;
        }
    if (m_tabEcrits.size() >= MAX_ECRITS) {
        // A bulk write: the oldest half goes (taken 128 places ago, its
        // pointer is no longer written), and everything is read again.
        m_tabEcrits.erase(m_tabEcrits.begin(), m_tabEcrits.begin() + MAX_ECRITS / 2);
        // The dropped entries may not have been read yet. A full rebuild covers them, as it reads
        // every place and does not need the queue.
        Invalide();
    }
    m_tabEcrits.push_back({i, 0, true});
}

void CSentolyDoc::MetAJour(int i) const
{
    // A true result is counted because RevisionLignes adds this counter to m_nRevision: lists of
    // filtered rows must notice the change even though no full rebuild took place.
    if (m_derivees.MetAJourLieu(i))
        ++m_nChangementsLignes;
}

void CSentolyDoc::AvantMiseAJour()
{
    // Must precede the loop: it may write place 0 through ModifieLieu, which adds an entry to the
    // vector being walked below and has to be read in this same round.
    AligneDepart();
    // When the snapshot is already stale, updating single places would be wasted work, since the
    // next request rebuilds everything. The entries are then only left waiting.
    const bool bValides = m_nRevisionDerivees == m_nRevision;
    for (SEcrit& e : m_tabEcrits) {
        if (bValides)
            MetAJour(e.m_nLieu);
        e.m_bAttente = !bValides;
        ++e.m_nAge;
    }
    m_bEcritsEnAttente = !bValides && !m_tabEcrits.empty();
    // An entry taken at age 0 is kept while its age is 1 to 4 and leaves at the fifth
    // notification, after the loop has handled it one last time.
    std::erase_if(m_tabEcrits, [](const SEcrit& e) { return e.m_nAge > NOTIFICATIONS_SUIVIES; });
}

std::vector<std::unique_ptr<CLieu>>& CSentolyDoc::ModifieTabLieux()
{
    // Invalidates before the caller has changed anything, so the caller must finish its writes
    // before asking for a derived value; otherwise the rebuild would capture a half-changed list.
    Invalide();
    return m_tabLieux;
}

CLieu* CSentolyDoc::AjouteLieuLu()
{
    Invalide();
    // The vector owns pointers, not places: when it grows, only the pointers move, so the address
    // returned here survives later additions until the place is erased.
    m_tabLieux.push_back(std::make_unique<CLieu>());
    return m_tabLieux.back().get();
}

// Overwrites the places common to both ranges, then erases the surplus or inserts the rest. With
// nDebut 3, nNombre 2 and five new places, places 3 and 4 are overwritten and three are inserted
// before the old place 5.
void CSentolyDoc::RemplaceLieux(int nDebut, int nNombre, const std::vector<CLieu>& tabNouveaux)
{
    const int n = GetNbLieux();
    if (nDebut < 0 || nDebut > n)
        return;
    // Limits the count to what follows nDebut: in a list of 10, nDebut 8 and nNombre 5 replace two
    // places. A negative count becomes 0, a pure insertion.
    nNombre = std::clamp(nNombre, 0, n - nDebut);
    Invalide();
    const int nCommun = std::min(nNombre, static_cast<int>(tabNouveaux.size()));
    for (int k = 0; k < nCommun; ++k)
        m_tabLieux[size_t(nDebut + k)]->Copie(tabNouveaux[size_t(k)]);
    const auto itReste = m_tabLieux.begin() + nDebut + nCommun;
    if (nNombre > nCommun) {
        m_tabLieux.erase(itReste, itReste + (nNombre - nCommun));
        return;
    }
    // The additions are completed in a separate vector so that one insert shifts the tail once,
    // instead of once per place.
    std::vector<std::unique_ptr<CLieu>> tabAjout;
    tabAjout.reserve(tabNouveaux.size() - size_t(nCommun));
    for (size_t k = size_t(nCommun); k < tabNouveaux.size(); ++k) {
        tabAjout.push_back(std::make_unique<CLieu>());
        tabAjout.back()->Copie(tabNouveaux[k]);
    }
    m_tabLieux.insert(itReste, std::make_move_iterator(tabAjout.begin()),
                      std::make_move_iterator(tabAjout.end()));
}

CLieu* CSentolyDoc::AjouteLieu()
{
    CLieu* pLieu = AjouteLieuLu();
    // Invalide has already asked for a rebuild, but a derived value may be read before the caller
    // has finished writing. The queue entry makes the place be read again at later notifications.
    Touche(GetNbLieux() - 1); // an editor writes it next
    SetModifiedFlag(true);
    return pLieu;
}

void CSentolyDoc::InsereLieu(int nIndex)
{
    // Requires an existing place at nIndex, so this never appends and does nothing on an empty
    // list.
    if (GetLieu(nIndex) == nullptr)
        return;
    Invalide();
    m_tabLieux.insert(m_tabLieux.begin() + nIndex, std::make_unique<CLieu>());
    Modifie();
}

void CSentolyDoc::SupprimeLieu(int nIndex)
{
    if (GetLieu(nIndex) == nullptr)
        return;
    // The copy must be taken before the erase, which destroys the place. It replaces whatever the
    // clipboard held.
    CopieLieu(nIndex);
    Invalide();
    m_tabLieux.erase(m_tabLieux.begin() + nIndex);
    Modifie();
}

void CSentolyDoc::CopieLieu(int nIndex)
{
    const CLieu* pLieu = GetLieu(nIndex);
    if (pLieu == nullptr)
        return;
    m_lieuPressePapier.Copie(*pLieu);
    m_bPressePapierPlein = 1;
}

void CSentolyDoc::CollerLieu(int nIndex)
{
    if (!m_bPressePapierPlein || GetLieu(nIndex) == nullptr)
        return;
    // Cannot be null, as GetLieu has just accepted the same index.
    CLieu* pLieu = ModifieLieu(nIndex);
    pLieu->Copie(m_lieuPressePapier);
    Modifie();
}

void CSentolyDoc::InsereEtColleLieu(int nIndex)
{
    if (!m_bPressePapierPlein || GetLieu(nIndex) == nullptr)
        return;
    // The new place is filled before it enters the list, so the list does not hold a blank one in
    // between.
    auto pLieu = std::make_unique<CLieu>();
    pLieu->Copie(m_lieuPressePapier);
    Invalide();
    m_tabLieux.insert(m_tabLieux.begin() + nIndex, std::move(pLieu));
    Modifie();
}

void CSentolyDoc::AjouteLieuNumerote()
{
    CLieu* pLieu = AjouteLieu();
    // Read after the addition, so it includes the new place: in a list of two, the third gets
    // number 3, 3 km and 330 m.
    const int n = GetNbLieux();
    pLieu->m_strNom = Formate("Lieu n\xB0%d ", n);
    pLieu->m_fDistance = static_cast<float>(n);
    pLieu->m_bEtape = 0;
    // The product is formed in 64 bits because n * 100 would overflow a 32-bit int from about 21.5
    // million places.
    pLieu->m_nAltitude = EnrouleSur32Bits(int64_t(n) * 100 + 30);
    UpdateAllViews();
}

void CSentolyDoc::FigerDonnees()
{
    m_bFige = m_bFige ? 0 : 1;
    UpdateAllViews();
}

// ---- Derived values ----

const CInstantane& CSentolyDoc::Derivees() const
{
    if (m_nRevisionDerivees != m_nRevision) {
        m_derivees.Construit(m_tabLieux);
        m_nRevisionDerivees = m_nRevision;
        // The rebuild has just read all the places, so nothing waits any longer. The entries
        // themselves stay, because their pointers may still be written through before the next
        // notifications.
        for (SEcrit& e : m_tabEcrits)
            e.m_bAttente = false;
        m_bEcritsEnAttente = false;
    } else if (m_bEcritsEnAttente) {
        for (SEcrit& e : m_tabEcrits)
            if (e.m_bAttente) {
                MetAJour(e.m_nLieu);
                e.m_bAttente = false;
            }
        m_bEcritsEnAttente = false;
    }
    return m_derivees;
}

// The legs s ... b - 1 a sum ending at place b visits, latest first: one leg,
// back to leg k, back to the latest stage place (or the first), or back to the
// first place for any other code.
int CSentolyDoc::DebutSpan(int b, int nArret) const
{
    if (nArret == ARRET_TRONCON)
        return b - 1;
    if (nArret >= 0)
        return nArret;
    if (nArret == ARRET_JOUR)
        return Derivees().DebutJour(b - 1);
    return 0;
}

int32_t CSentolyDoc::GetDenivele(int i) const
{
    // Leg i joins places i and i + 1, so the last valid leg is count - 2. With no place or one
    // place, every index is refused.
    if (i < 0 || i > GetNbLieux() - 2)
        return 0;
    return Derivees().GetDenivele(i);
}

int32_t CSentolyDoc::SommeDenivele(int b, int nArret, bool bMontee) const
{
    // The negative stop codes pass the last test, since b is at least 1. A stop place at or after
    // b leaves no leg to sum.
    if (b < 1 || b > GetNbLieux() || nArret >= b)
        return 0;
    return Derivees().Somme(bMontee ? CInstantane::SOMME_MONTEE : CInstantane::SOMME_DESCENTE,
                            DebutSpan(b, nArret), b);
}

float CSentolyDoc::SommeDistance(int b, int nArret, bool bHorsTransport) const
{
    if (b < 1 || b > GetNbLieux() || nArret >= b)
        return 0.0f;
    const CInstantane& d = Derivees();
    const int s = DebutSpan(b, nArret);
    // Sums over a day or from the first place come from the cumulated values; only a span starting
    // elsewhere is added up leg by leg, such as legs 4, 3 and 2 for b = 5 and stop place 2.
    if (nArret == ARRET_JOUR || s == 0)
        return d.DistanceCumulee(b, nArret == ARRET_JOUR, bHorsTransport);
    return d.SommeDistance(s, b, bHorsTransport);
}

float CSentolyDoc::GetDistanceTotale(bool bHorsTransport) const
{
    // Ends at the last place, so a distance stored on that place, which leads nowhere, is left
    // out. With fewer than two places b is below 1 and the result is 0.
    return SommeDistance(GetNbLieux() - 1, ARRET_DEPART, bHorsTransport);
}

std::string CSentolyDoc::GetDistanceCumuleeTexte(int b, int nArret) const
{
    return FormateDecimal1(double(SommeDistance(b, nArret, true)), -5);
}

CTimeSpan CSentolyDoc::SommeTemps(int b, int nArret, int nType) const
{
    const int n = GetNbLieux();
    if (b < 1 || b > n - 1 || nArret >= b)
        return CTimeSpan();
    const CInstantane& d = Derivees();
    if (nArret == ARRET_TRONCON && nType == TEMPS_PAUSE) {
        // Over one leg the pause at its arrival counts whatever the means of travel.
        const CLieu& arrivee = *m_tabLieux[size_t(b)];
        return d.EstEtape(b) ? CTimeSpan() : arrivee.m_tsDepart - arrivee.m_tsArrivee;
    }
    // The snapshot's sum of each time kind, by -nType (TEMPS_TOUS ... TEMPS_EFFECTIF).
    static constexpr CInstantane::ESomme s_tabSommes[] = {
        CInstantane::SOMME_TEMPS_TOUS,    CInstantane::SOMME_TEMPS_HORS_TRANSPORT,
        CInstantane::SOMME_TEMPS_MONTEE,  CInstantane::SOMME_TEMPS_DESCENTE,
        CInstantane::SOMME_TEMPS_PAUSE,   CInstantane::SOMME_TEMPS_TRANSPORT,
        CInstantane::SOMME_TEMPS_EFFECTIF};
    static_assert(std::size(s_tabSommes) == size_t(1 - TEMPS_EFFECTIF));
    // Time kinds run from 0 down to -6, so the negated kind is the index: TEMPS_PAUSE, -4, picks
    // the fifth entry. The assertion above ties the table's length to the lowest kind.
    const CInstantane::ESomme nSomme =
        nType <= TEMPS_TOUS && nType >= TEMPS_EFFECTIF ? s_tabSommes[-nType] : CInstantane::SOMME_TEMPS_TOUS;
    return d.Somme(nSomme, DebutSpan(b, nArret), b);
}

std::string CSentolyDoc::GetTempsTexte(int b, int nArret, int nType) const
{
    return TempsVersTexte(SommeTemps(b, nArret, nType));
}

CTimeSpan CSentolyDoc::SommePauses(int b, int nArret) const
{
    if (b < 1 || b > GetNbLieux() - 1 || nArret >= b || nArret == ARRET_TRONCON)
        return CTimeSpan();
    // Places after the stop place, or after the latest stage place for a day;
    // stage places count nothing (nights are never pauses).
    int s = 0;
    // Pauses belong to places, not legs, and place b is excluded because the span ends on arrival
    // there. For b = 5 and stop place 2, places 3 and 4 count; stop place 4 gives an empty range.
    if (nArret >= 0)
        s = nArret + 1;
    else if (nArret == ARRET_JOUR)
        s = Derivees().DebutJour(b - 1);
    return Derivees().Somme(CInstantane::SOMME_PAUSES, s, b);
}

CTimeSpan CSentolyDoc::GetDureeTotale(int b, int nArret) const
{
    // Legs and the stops between them are summed apart, then added: this is the time from the
    // start of the span to the arrival at b, nights left out.
    const CTimeSpan tsLegs = SommeTemps(b, nArret, TEMPS_TOUS);
    return tsLegs + SommePauses(b, nArret);
}

std::string CSentolyDoc::GetDureeTotaleTexte(int b, int nArret) const
{
    return TempsVersTexte(GetDureeTotale(b, nArret));
}

std::string CSentolyDoc::GetTempsSuivantTexte(int i) const
{
    CTimeSpan ts;
    if (i >= 0 && i <= GetNbLieux() - 2)
        ts = m_tabLieux[size_t(i) + 1]->m_tsArrivee - m_tabLieux[size_t(i)]->m_tsDepart;
    return TempsVersTexte(ts);
}

int32_t CSentolyDoc::VitesseDenivele(int b, int nArret, bool bMontee) const
{
    // Height and time are taken for the same direction, so a climbing speed is not diluted by the
    // time spent going down.
    const int32_t nDenivele = SommeDenivele(b, nArret, bMontee);
    const CTimeSpan ts = SommeTemps(b, nArret, bMontee ? TEMPS_MONTEE : TEMPS_DESCENTE);
    return TronqueEntier(VitesseHoraire(nDenivele, ts));
}

int32_t CSentolyDoc::VitesseDeniveleTroncon(int b) const
{
    const int32_t nDenivele = GetDenivele(b - 1);
    return TronqueEntier(VitesseHoraire(nDenivele, SommeTemps(b, ARRET_TRONCON, TEMPS_TOUS)));
}

float CSentolyDoc::VitesseLineaire(int b, int nArret) const
{
    const float fDistance = SommeDistance(b, nArret, true);
    return static_cast<float>(VitesseHoraire(fDistance, SommeTemps(b, nArret, TEMPS_TOUS)));
}

std::string CSentolyDoc::VitesseLineaireTexte(int b, int nArret) const
{
    return FormateDecimal1(double(VitesseLineaire(b, nArret)), 4);
}

int32_t CSentolyDoc::PenteDegres(int i) const
{
    const float fDistance = SommeDistance(i + 1, ARRET_TRONCON, true);
    // Without this test, atan2 would give 90 degrees for any climb over a zero distance. A
    // transport leg also ends here, as its distance is left out of the sum.
    if (fDistance == 0.0f)
        return 0;
    // The distance is in km and the height in metres, hence the factor 1000; the last constant is
    // 1/pi. A climb of 100 m over 1 km gives 5.71 degrees, returned as 5.
    const double fDegres =
        std::atan2(double(GetDenivele(i)), double(fDistance) * 1000) * 180 * 0.3183098865475127;
    return TronqueEntier(fDegres);
}

std::string CSentolyDoc::PenteTexte(int i) const
{
    const float fDistance = SommeDistance(i + 1, ARRET_TRONCON, true);
    double fPente = 0.0;
    if (fDistance != 0.0f)
        fPente = double(GetDenivele(i)) / double(fDistance) * 0.1;
    return FormateDecimal1(fPente, 3);
}

// With four places of which only place 2 is flagged, a count of 4 gives 3 stages (one flagged,
// plus both ends) and a count of 3 gives 2, as the last place is not reached.
int CSentolyDoc::CompteEtapes(int nCompte) const
{
    const int n = GetNbLieux();
    if (n == 0 || nCompte < 0 || nCompte > n)
        return 0;
    const CInstantane& d = Derivees();
    int nEtapes = d.EtapesAvant(nCompte);
    if (nCompte >= 1 && !d.EstEtape(0))
        ++nEtapes;
    // The test n > 1 keeps a lone place, both first and last, from being counted twice.
    if (nCompte == n && n > 1 && !d.EstEtape(n - 1))
        ++nEtapes;
    return nEtapes;
}

void CSentolyDoc::AligneDepart()
{
    if (m_tabLieux.empty())
        return;
    const CLieu& premier = *m_tabLieux.front();
    // Writes only on a difference, so that a notification does not queue place 0 for nothing. The
    // departure is the value kept.
    if (premier.m_tsArrivee != premier.m_tsDepart)
        ModifieLieu(0)->m_tsArrivee = premier.m_tsDepart;
}

void CSentolyDoc::MarqueEtapesExtremes()
{
    const int n = GetNbLieux();
    // Keep a non-zero flag as it is: it already marks a stage.
    if (n > 0 && !m_tabLieux.front()->m_bEtape)
        ModifieLieu(0)->m_bEtape = 1;
    // Tested after the first place has been written: with a single place the flag is already set,
    // and no second write takes place.
    if (n > 0 && !m_tabLieux.back()->m_bEtape)
        ModifieLieu(n - 1)->m_bEtape = 1;
}

int32_t CSentolyDoc::GetAltitudeMax() const
{
    return Derivees().GetAltitudeMax();
}

bool CSentolyDoc::EstEtape(int i) const
{
    return i >= 0 && i < GetNbLieux() && Derivees().EstEtape(i);
}

bool CSentolyDoc::EstTronconHorsTransport(int i) const
{
    return i >= 0 && i < GetNbLieux() && Derivees().EstHorsTransport(i);
}

int CSentolyDoc::DebutJour(int b) const
{
    if (b < 1 || b > GetNbLieux())
        return 0;
    return Derivees().DebutJour(b - 1);
}

double CSentolyDoc::GetAbscisseKm(int b, bool bHorsTransport) const
{
    if (b < 0 || b > GetNbLieux())
        return 0.0;
    return Derivees().AbscisseKm(b, bHorsTransport);
}
