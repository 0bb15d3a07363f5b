// libFuzzer target of the .sen reader. Any input must load or be refused
// without a crash, a leak or a large allocation; read from a file through a
// small buffer it must give what it gives from memory; an input
// that loads must save to a file that loads again and saves to the same bytes.
//
// A raid that loads then meets the arithmetic: every field text of every
// place (with units or without, in turn), then reset, inversion and both
// extrapolations on copies of it, their questions answered from the last
// byte of the input so that every branch of the dialogs is reached. The
// derived values are sums over the raid, so their cost grows with the square
// of its length: only the first places take part, enough for any value to
// meet any other.
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"
#include "schedule/Extrapolation.h"
#include "schedule/Invite.h"
#include "schedule/ResetInversion.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr size_t NB_LIEUX_CALCULES = 8;

void Tronque(CSentolyDoc& doc)
{
    if (doc.GetNbLieux() > static_cast<int>(NB_LIEUX_CALCULES))
        doc.ModifieTabLieux().resize(NB_LIEUX_CALCULES);
}

void TousLesChamps(CSentolyDoc& doc)
{
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode)
            (void)doc.GetChampTexte(nCode, i, ((i + nCode) & 1) != 0);
}

// Bit k of nBits answers the k-th OK/Cancel question (set: Cancel).
CInviteScriptee Invite(uint8_t nBits)
{
    std::vector<EReponseInvite> tab;
    for (int k = 0; k < 8; ++k)
        tab.push_back((nBits >> k) & 1 ? EReponseInvite::Annuler : EReponseInvite::Ok);
    return CInviteScriptee(std::move(tab));
}

// The input read from a file in memory, nTailleTampon bytes at a time.
SResultatFichier ChargeParFichier(const uint8_t* pDonnees, size_t nTaille, size_t nTailleTampon,
                                  CSentolyDoc& doc)
{
    static const int s_fd = ::memfd_create("fuzz.sen", MFD_CLOEXEC);
    if (s_fd < 0 || ::ftruncate(s_fd, 0) != 0 ||
        ::pwrite(s_fd, pDonnees, nTaille, 0) != static_cast<ssize_t>(nTaille) ||
        ::lseek(s_fd, 0, SEEK_SET) != 0)
        std::abort();
    return CFichierRaid::ChargeDescripteur(s_fd, doc, nTailleTampon);
}

// The input read into a new document by fnLit. A version-1 file carries no
// layout and keeps the document's: only such a file is read again into a
// document made with the default layout and the recording start tDebut (the
// other files bring their own, and making one costs).
template <class FnLit>
std::unique_ptr<CSentolyDoc> Charge(FnLit fnLit, CTime tDebut, SResultatFichier& res)
{
    auto pDoc = std::make_unique<CSentolyDoc>(CSentolyDoc::SSansColonnes());
    res = fnLit(*pDoc);
    if (res.m_bSucces && res.m_nVersion == 1) {
        pDoc = std::make_unique<CSentolyDoc>();
        pDoc->m_tDebut = tDebut;
        res = fnLit(*pDoc);
    }
    return pDoc;
}

// A buffer of 1 to 13 bytes, grown by a 16th of the input: every value of a
// small input straddles a refill somewhere, a large one costs some 16 reads.
size_t TailleTampon(const uint8_t* pDonnees, size_t nTaille)
{
    return 1 + (nTaille > 0 ? pDonnees[0] % 13 : 0) + nTaille / 16;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, size_t nTaille)
{
    const CTime tDebut = CTime::GetCurrentTime();
    SResultatFichier res;
    const std::unique_ptr<CSentolyDoc> pDoc = Charge(
        [&](CSentolyDoc& d) { return CFichierRaid::ChargeMemoire(pDonnees, nTaille, d); }, tDebut, res);
    SResultatFichier resFichier;
    const std::unique_ptr<CSentolyDoc> pParFichier = Charge(
        [&](CSentolyDoc& d) {
            return ChargeParFichier(pDonnees, nTaille, TailleTampon(pDonnees, nTaille), d);
        },
        tDebut, resFichier);
    if (resFichier.m_bSucces != res.m_bSucces || resFichier.m_strMessage != res.m_strMessage ||
        resFichier.m_nVersion != res.m_nVersion)
        std::abort();
    if (!res.m_bSucces)
        return 0;
    CSentolyDoc& doc = *pDoc;
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    if (CFichierRaid::SauveOctets(*pParFichier) != octets)
        std::abort();
    // The saved bytes carry the layout: the document they are read into needs none.
    CSentolyDoc relu{CSentolyDoc::SSansColonnes()};
    if (!CFichierRaid::ChargeMemoire(octets.data(), octets.size(), relu).m_bSucces)
        std::abort();
    if (CFichierRaid::SauveOctets(relu) != octets)
        std::abort();

    // Equal in what they save, the three documents go three ways.
    const uint8_t nReponses = nTaille > 0 ? pDonnees[nTaille - 1] : 0;
    Tronque(doc);
    TousLesChamps(doc);
    {
        CSentolyDoc& copie = *pParFichier;
        Tronque(copie);
        CInviteScriptee invite = Invite(nReponses);
        ExtrapoleDistance(copie, invite);
        TousLesChamps(copie);
    }
    {
        CSentolyDoc& copie = relu;
        Tronque(copie);
        CInviteScriptee invite = Invite(nReponses);
        ExtrapoleDenivele(copie, invite);
        TousLesChamps(copie);
    }
    {
        CInviteScriptee invite = Invite(nReponses);
        CommandeInverseRaid(doc, invite);
        TousLesChamps(doc);
        CommandeResetHeures(doc, invite);
    }
    return 0;
}
