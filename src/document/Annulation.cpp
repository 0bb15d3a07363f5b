/*
 * Turns a change of the raid into an undo step and keeps the steps in a QUndoStack of bounded
 * size. The caller takes a CCaptureRaid before the change, or builds one with ApresCoup
 * afterwards, then hands it to Enregistre, where CEtapeRaid::Compare packs the differences with
 * the document into bytes. Undo and redo call Applique, which writes the old or new values back
 * and relies on the document being in the state on the other side of the step. m_bSilence keeps
 * the commands from touching the document while the stack is filled or rebuilt.
 */
#include "document/Annulation.h"
#include "platform/Langue.h"

#include <QUndoCommand>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace
{

// ---- Byte form of a place's members ----

// Every member of CLieu, in a fixed order: a member added to CLieu must be
// added here.
constexpr auto MEMBRES =
    std::make_tuple(&CLieu::m_strNom, &CLieu::m_nProfondeur, &CLieu::m_bEtape, &CLieu::m_strRestauration,
                    &CLieu::m_strCouchage, &CLieu::m_strDeplacement, &CLieu::m_nAltitude, &CLieu::m_fDistance,
                    &CLieu::m_tsArrivee, &CLieu::m_tsDepart, &CLieu::m_strLeader, &CLieu::m_strCommentaire,
                    &CLieu::m_dLatitude, &CLieu::m_dLongitude);
// The position in MEMBRES is the member's bit in the change mask: the name is bit 0 and the
// altitude bit 6, so a place where only these two differ has mask 1 + 64 = 65.
constexpr int NB_MEMBRES = std::tuple_size_v<decltype(MEMBRES)>;
static_assert(NB_MEMBRES <= 16, "the change mask is 16 bits");

// Calls f(k, pointer to member) for each member.
template <class F> void PourChaqueMembre(F&& f)
{
    // The comma fold runs left to right, so a member has the same k on each call and reading meets
    // the members in the order they were written.
    std::apply(
        [&](auto... pMembres) {
            int k = 0;
            (f(k++, pMembres), ...);
        },
        MEMBRES);
}

template <class T> void Ecrit(std::string& o, const T& v)
{
    // Text is stored as a 32-bit length and its bytes ("abc" takes 7), other members as their raw
    // memory. The bytes carry no type, so Lit must be called with the same types in the same
    // order.
    if constexpr (std::is_same_v<T, CTexteCompact>) {
        const auto n = static_cast<uint32_t>(v.size());
        o.append(reinterpret_cast<const char*>(&n), sizeof n);
        o.append(v);
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        o.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
}

// Reads into v (or skips when v is null).
template <class T> void Lit(const char*& p, T* v)
{
    if constexpr (std::is_same_v<T, CTexteCompact>) {
        uint32_t n = 0;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
        if (v)
            v->assign(std::string_view(p, n));
        p += n;
    } else {
        if (v)
            std::memcpy(v, p, sizeof(T));
        p += sizeof(T);
    }
}

// Bit-for-bit: a NaN position equals itself, 0.0 and -0.0 differ.
template <class T> bool Egal(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, CTexteCompact>)
        return a == b;
    else
        return std::memcmp(&a, &b, sizeof(T)) == 0;
}

uint16_t MasqueDifferences(const CLieu& a, const CLieu& b)
{
    unsigned nMasque = 0;
    PourChaqueMembre([&](int k, auto pMembre) {
        if (!Egal(a.*pMembre, b.*pMembre))
            nMasque |= 1u << k;
    });
    return static_cast<uint16_t>(nMasque);
}

void EcritMembres(std::string& o, const CLieu& lieu, uint16_t nMasque)
{
    PourChaqueMembre([&](int k, auto pMembre) {
        if (nMasque & (1u << k))
            Ecrit(o, lieu.*pMembre);
    });
}

// Reads the masked members into pLieu (skips them when null).
void LitMembres(const char*& p, CLieu* pLieu, uint16_t nMasque)
{
    PourChaqueMembre([&](int k, auto pMembre) {
        // Even when skipping, the null pointer must have the member's type: Lit derives from it
        // how many bytes to pass over.
        if (nMasque & (1u << k))
            Lit(p, pLieu ? &(pLieu->*pMembre)
                         : static_cast<std::remove_reference_t<decltype(pLieu->*pMembre)>*>(nullptr));
    });
}

constexpr uint16_t TOUS_MEMBRES = (1u << NB_MEMBRES) - 1;

std::string EcritLieux(const CLieu* pDebut, size_t n)
{
    std::string o;
    for (size_t k = 0; k < n; ++k)
        EcritMembres(o, pDebut[k], TOUS_MEMBRES);
    return o;
}

// n must be the number of places packed into octets, which hold no count of their own.
std::vector<CLieu> LitLieux(const std::string& octets, int n)
{
    std::vector<CLieu> tab(static_cast<size_t>(n));
    const char* p = octets.data();
    for (CLieu& lieu : tab)
        LitMembres(p, &lieu, TOUS_MEMBRES);
    return tab;
}

bool MemeColonne(const CChamp& a, const CChamp& b)
{
    return a.m_nCode == b.m_nCode && a.m_strTitre == b.m_strTitre && a.m_nLargeur == b.m_nLargeur &&
           a.m_strDescription == b.m_strDescription && a.m_bAuLieu == b.m_bAuLieu &&
           a.m_nAlignement == b.m_nAlignement;
}

} // namespace

// ---- Header ----

SEnteteRaid SEnteteRaid::Lit(const CSentolyDoc& doc)
{
    SEnteteRaid e;
    e.m_tDebut = doc.m_tDebut.GetTime();
    e.m_bFige = doc.m_bFige;
    e.m_nPresentation = doc.m_nPresentation;
    e.m_tabChamps.Copie(doc.m_tabChamps);
    return e;
}

void SEnteteRaid::Applique(CSentolyDoc& doc) const
{
    doc.m_tDebut = CTime(m_tDebut);
    doc.m_bFige = m_bFige;
    doc.m_nPresentation = m_nPresentation;
    doc.m_tabChamps.Copie(m_tabChamps);
}

bool SEnteteRaid::operator==(const SEnteteRaid& autre) const
{
    if (m_tDebut != autre.m_tDebut || m_bFige != autre.m_bFige || m_nPresentation != autre.m_nPresentation ||
        m_tabChamps.GetNbChamps() != autre.m_tabChamps.GetNbChamps())
        return false;
    for (int k = 0; k < m_tabChamps.GetNbChamps(); ++k)
        if (!MemeColonne(*m_tabChamps.GetChamp(k), *autre.m_tabChamps.GetChamp(k)))
            return false;
    return true;
}

size_t SEnteteRaid::Octets() const
{
    size_t n = sizeof *this;
    for (int k = 0; k < m_tabChamps.GetNbChamps(); ++k) {
        const CChamp& c = *m_tabChamps.GetChamp(k);
        n += sizeof(CChamp) + sizeof(void*) + c.m_strTitre.capacity();
    }
    return n;
}

// ---- Capture and step ----

CCaptureRaid::CCaptureRaid(const CSentolyDoc& doc, int nDebut, int nFin)
    : m_nNbLieux(doc.GetNbLieux()), m_entete(SEnteteRaid::Lit(doc))
{
    // The range is half open and cut to the raid: 8 to 15 in a raid of 10 becomes 8 to 10. A
    // reversed range becomes empty.
    m_nDebut = std::clamp(nDebut, 0, m_nNbLieux);
    m_nFin = std::clamp(nFin, m_nDebut, m_nNbLieux);
    m_tabAvant.reserve(size_t(m_nFin - m_nDebut));
    for (int i = m_nDebut; i < m_nFin; ++i)
        m_tabAvant.push_back(*doc.GetLieu(i));
}

// When a range starting at 0 is deleted whole, the place that moves up to the front lies outside
// it, yet the alignment may alter it. This adds it to the capture while it still has its old
// values. Removing the first 2 of 10 places gives nApres = 2 + 8 - 10 = 0; the former third place
// is captured and the step becomes 3 places before, 1 after.
void CCaptureRaid::CouvrePremier(const CSentolyDoc& doc) const
{
    const int nApres = m_nFin - m_nDebut + doc.GetNbLieux() - m_nNbLieux;
    if (m_nDebut == 0 && nApres <= 0 && doc.GetNbLieux() > 0 && m_nFin < m_nNbLieux) {
        m_tabAvant.push_back(*doc.GetLieu(0));
        ++m_nFin;
    }
}

// Builds a capture once the change is made. With pAvant, one place was altered and this is its old
// form; without it, one place was inserted at nLieu, so the range was empty and the raid one place
// shorter. The header is read at this moment, so a header change made earlier does not enter the
// step.
CCaptureRaid CCaptureRaid::ApresCoup(const CSentolyDoc& doc, int nLieu, const CLieu* pAvant)
{
    CCaptureRaid capture(doc, nLieu, nLieu);
    if (pAvant) {
        capture.m_nFin = capture.m_nDebut + 1;
        capture.m_tabAvant.push_back(*pAvant);
    } else {
        capture.m_nNbLieux -= 1;
    }
    return capture;
}

std::unique_ptr<CEtapeRaid> CEtapeRaid::Compare(const CCaptureRaid& avant, const CSentolyDoc& doc)
{
    auto pEtape = std::make_unique<CEtapeRaid>();
    CEtapeRaid& e = *pEtape;
    e.m_nDebut = avant.m_nDebut;
    e.m_nNbAvant = avant.m_nFin - avant.m_nDebut;
    // Whatever the raid gained or lost is put down to the range: 3 places captured and a raid
    // going from 10 to 12 give 5 after. A change outside the range would not be recorded.
    e.m_nNbApres = std::max(0, e.m_nNbAvant + doc.GetNbLieux() - avant.m_nNbLieux);
    bool bChange = false;
    if (e.m_nNbAvant == e.m_nNbApres) {
        for (int k = 0; k < e.m_nNbAvant; ++k) {
            const CLieu& a = avant.m_tabAvant[size_t(k)];
            const CLieu& b = *doc.GetLieu(e.m_nDebut + k);
            const uint16_t nMasque = MasqueDifferences(a, b);
            if (!nMasque)
                continue;
            // One record per altered place: index in the range, mask, old values, new values.
            // Applique reads them in this order.
            Ecrit(e.m_octetsDiff, static_cast<uint32_t>(k));
            Ecrit(e.m_octetsDiff, nMasque);
            EcritMembres(e.m_octetsDiff, a, nMasque);
            EcritMembres(e.m_octetsDiff, b, nMasque);
        }
        bChange = !e.m_octetsDiff.empty();
        e.m_octetsDiff.shrink_to_fit();
    } else {
        e.m_octetsAvant = EcritLieux(avant.m_tabAvant.data(), avant.m_tabAvant.size());
        for (int k = 0; k < e.m_nNbApres; ++k)
            EcritMembres(e.m_octetsApres, *doc.GetLieu(e.m_nDebut + k), TOUS_MEMBRES);
        e.m_octetsApres.shrink_to_fit();
        bChange = true;
    }
    SEnteteRaid apres = SEnteteRaid::Lit(doc);
    if (!(apres == avant.m_entete)) {
        // Both headers are set or neither; Octets tests only the first.
        e.m_pEnteteAvant = std::make_unique<SEnteteRaid>();
        e.m_pEnteteAvant->m_tDebut = avant.m_entete.m_tDebut;
        e.m_pEnteteAvant->m_bFige = avant.m_entete.m_bFige;
        e.m_pEnteteAvant->m_nPresentation = avant.m_entete.m_nPresentation;
        e.m_pEnteteAvant->m_tabChamps.Copie(avant.m_entete.m_tabChamps);
        e.m_pEnteteApres = std::make_unique<SEnteteRaid>(std::move(apres));
        bChange = true;
    }
    if (!bChange)
        pEtape.reset();
    return pEtape;
}

void CEtapeRaid::Applique(CSentolyDoc& doc, bool bApres) const
{
    if (m_nNbAvant == m_nNbApres) {
        const char* p = m_octetsDiff.data();
        const char* const pFin = p + m_octetsDiff.size();
        while (p < pFin) {
            uint32_t k = 0;
            uint16_t nMasque = 0;
            Lit(p, &k);
            Lit(p, &nMasque);
            CLieu* pLieu = doc.ModifieLieu(m_nDebut + int(k));
            // Both halves are read in either direction, since p reaches the next record only by
            // passing over them; the null side is just skipped.
            LitMembres(p, bApres ? nullptr : pLieu, nMasque);
            LitMembres(p, bApres ? pLieu : nullptr, nMasque);
        }
    } else if (bApres) {
        doc.RemplaceLieux(m_nDebut, m_nNbAvant, LitLieux(m_octetsApres, m_nNbApres));
    } else {
        doc.RemplaceLieux(m_nDebut, m_nNbApres, LitLieux(m_octetsAvant, m_nNbAvant));
    }
    if (const SEnteteRaid* pEntete = bApres ? m_pEnteteApres.get() : m_pEnteteAvant.get())
        pEntete->Applique(doc);
}

size_t CEtapeRaid::Octets() const
{
    size_t n = sizeof *this + m_octetsDiff.capacity() + m_octetsAvant.capacity() + m_octetsApres.capacity();
    // Short strings live inside the step: count only what is outside.
    for (const std::string* p : {&m_octetsDiff, &m_octetsAvant, &m_octetsApres})
        if (p->capacity() < sizeof(std::string))
            n -= p->capacity();
    if (m_pEnteteAvant)
        n += m_pEnteteAvant->Octets() + m_pEnteteApres->Octets();
    return n;
}

// ---- Stack ----

// A command of the stack: a link to the shared step, so that the stack can be
// rebuilt without copying the steps.
class CPileAnnulation::CCommande : public QUndoCommand
{
  public:
    CCommande(CPileAnnulation& pile, std::shared_ptr<const CEtapeRaid> pEtape, const QString& strNom)
        : QUndoCommand(strNom), m_pile(pile), m_pEtape(std::move(pEtape))
    {
        // The size is kept so that the destructor takes off exactly what was added here.
        m_nOctets = sizeof *this + m_pEtape->Octets() + size_t(strNom.capacity()) * sizeof(QChar);
        m_pile.m_nOctets += m_nOctets;
    }
    ~CCommande() override { m_pile.m_nOctets -= m_nOctets; }

    void undo() override
    {
        // QUndoStack calls redo on a push, and undo or redo on setIndex; under m_bSilence these
        // move its index and nothing else.
        if (!m_pile.m_bSilence)
            m_pEtape->Applique(m_pile.m_doc, false);
    }
    void redo() override
    {
        if (!m_pile.m_bSilence)
            m_pEtape->Applique(m_pile.m_doc, true);
    }
    const std::shared_ptr<const CEtapeRaid>& Etape() const { return m_pEtape; }

  private:
    CPileAnnulation& m_pile;
    std::shared_ptr<const CEtapeRaid> m_pEtape;
    size_t m_nOctets;
};

CPileAnnulation::CPileAnnulation(CSentolyDoc& doc, QObject* pParent) : QObject(pParent), m_doc(doc)
{
    connect(&m_pile, &QUndoStack::indexChanged, this, &CPileAnnulation::Change);
    connect(&m_pile, &QUndoStack::cleanChanged, this, &CPileAnnulation::Change);
}

CPileAnnulation::~CPileAnnulation()
{
    // The commands count their bytes down into this object: they go first.
    m_pile.clear();
}

void CPileAnnulation::Pousse(std::shared_ptr<const CEtapeRaid> pEtape, const QString& strNom)
{
    // The document already holds the change when its step is pushed, so the redo that push
    // triggers must do nothing. The push also deletes any steps that had been undone.
    m_bSilence = true;
    m_pile.push(new CCommande(*this, std::move(pEtape), strNom));
    m_bSilence = false;
}

bool CPileAnnulation::Enregistre(const QString& strNom, const CCaptureRaid& avant)
{
    // The first arrival follows its departure as part of a change that reaches
    // the first place, so that the step holds it and undo and redo need no
    // alignment of their own (a change further on leaves the first place as
    // it was: aligned).
    if (avant.Debut() == 0) {
        // Comes before the alignment, or the added place would be captured already aligned and
        // undo could not restore its arrival.
        avant.CouvrePremier(m_doc);
        m_doc.AligneDepart();
    }
    std::unique_ptr<CEtapeRaid> pEtape = CEtapeRaid::Compare(avant, m_doc);
    if (!pEtape)
        return false;
    Pousse(std::move(pEtape), strNom);
    Elague();
    return true;
}

void CPileAnnulation::Deplace(bool bAnnule)
{
    if (bAnnule ? !m_pile.canUndo() : !m_pile.canRedo())
        return;
    if (bAnnule)
        m_pile.undo();
    else
        m_pile.redo();
    // Once undo or redo is back at the saved state, the document counts as unmodified again.
    m_doc.SetModifiedFlag(!m_pile.isClean());
    m_doc.UpdateAllViews();
}

void CPileAnnulation::Annule()
{
    Deplace(true);
}

void CPileAnnulation::Retablit()
{
    Deplace(false);
}

QString CPileAnnulation::TexteAnnuler() const
{
    return m_pile.canUndo() ? CTr::tr("Annuler %1").arg(m_pile.undoText()) : QString();
}

QString CPileAnnulation::TexteRetablir() const
{
    return m_pile.canRedo() ? CTr::tr("Rétablir %1").arg(m_pile.redoText()) : QString();
}

void CPileAnnulation::Vide()
{
    m_pile.clear();
}

void CPileAnnulation::SetLimite(size_t nOctets)
{
    m_nLimite = nOctets;
    Elague();
}

// QUndoStack cannot drop its oldest commands once it holds some: the steps
// kept are pushed again, unapplied, onto the emptied stack, which returns to
// the same place and saved state.
void CPileAnnulation::Elague()
{
    const int nIndex = m_pile.index();
    // With one applied step or none there is nothing to drop, as the newest applied step stays.
    if (m_nOctets <= m_nLimite || nIndex <= 1)
        return;
    // Drop down to three quarters of the limit, so that rebuilding is rare.
    const size_t nCible = m_nLimite / 4 * 3;
    std::vector<std::pair<std::shared_ptr<const CEtapeRaid>, QString>> tab;
    const int n = m_pile.count();
    size_t nReste = m_nOctets;
    int nRetire = 0;
    for (int i = 0; i < n; ++i) {
        // nRetire == i lets only an unbroken run of the oldest steps go. With 7 steps and the
        // index at 5, steps 0 to 3 may be dropped; 4 and the undone 5 and 6 stay.
        const auto* pCommande = static_cast<const CCommande*>(m_pile.command(i));
        // Never past the current state, and the newest step always stays.
        if (nReste > nCible && i < nIndex - 1 && nRetire == i) {
            nReste -= sizeof(CCommande) + pCommande->Etape()->Octets();
            ++nRetire;
            continue;
        }
        tab.emplace_back(pCommande->Etape(), pCommande->text());
    }
    if (nRetire == 0)
        return;
    // Read before clear, which resets it to 0; -1 means that the stack holds no saved state.
    const int nPropre = m_pile.cleanIndex();
    // Listeners hear nothing of the passing states; the one Change at the end stands for them.
    const QSignalBlocker bloque(m_pile);
    m_bSilence = true;
    m_pile.clear();
    for (auto& [pEtape, strNom] : tab)
        m_pile.push(new CCommande(*this, std::move(pEtape), strNom));
    if (nPropre >= nRetire) {
        // With 3 steps dropped, a saved state at 5 and an index at 6 become 2 and 3. setClean
        // marks the current index, hence the move there first.
        m_pile.setIndex(nPropre - nRetire);
        m_pile.setClean();
    }
    m_pile.setIndex(nIndex - nRetire);
    // The saved state lay before the oldest step kept, or did not exist. Without this, the emptied
    // stack's clean mark would stay at 0 and undoing everything would look like the saved raid.
    if (nPropre < nRetire)
        m_pile.resetClean();
    m_bSilence = false;
    emit Change();
}
