// libFuzzer target of the .sen reader. Any input must load or be refused
// without a crash, a leak or a large allocation; read from a file through a
// buffer of a few bytes it must give what it gives from memory; an input
// that loads must save to a file that loads again and saves to the same bytes.
//
// A raid that loads then meets the arithmetic: every field text of every
// place, with and without units, then reset, inversion and both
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
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr size_t NB_LIEUX_CALCULES = 12;

void Tronque(CSentolyDoc& doc)
{
    if (doc.GetNbLieux() > static_cast<int>(NB_LIEUX_CALCULES))
        doc.ModifieTabLieux().resize(NB_LIEUX_CALCULES);
}

void TousLesChamps(CSentolyDoc& doc)
{
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode)
            for (bool bUnites : {false, true})
                (void)doc.GetChampTexte(nCode, i, bUnites);
}

// Bit k of nBits answers the k-th OK/Cancel question (set: Cancel).
CInviteScriptee Invite(uint8_t nBits)
{
    std::vector<EReponseInvite> tab;
    for (int k = 0; k < 8; ++k)
        tab.push_back((nBits >> k) & 1 ? EReponseInvite::Annuler : EReponseInvite::Ok);
    return CInviteScriptee(std::move(tab));
}

// A fresh copy of the raid as loaded, cut to the places computed. The saved
// bytes carry the layout: the documents they are read into need none of
// their own.
void Recharge(const std::vector<unsigned char>& octets, CSentolyDoc& doc)
{
    if (!CFichierRaid::ChargeMemoire(octets.data(), octets.size(), doc).m_bSucces)
        std::abort();
    Tronque(doc);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, size_t nTaille)
{
    CSentolyDoc doc;
    const SResultatFichier res = CFichierRaid::ChargeMemoire(pDonnees, nTaille, doc);
    CSentolyDoc parFichier;
    // A version-1 file keeps the recording start of the fresh document, the
    // time of its construction: both start equal.
    parFichier.m_tDebut = doc.m_tDebut;
    const SResultatFichier resFichier =
        ChargeParFichier(pDonnees, nTaille, 1 + (nTaille > 0 ? pDonnees[0] % 13 : 0), parFichier);
    if (resFichier.m_bSucces != res.m_bSucces || resFichier.m_strMessage != res.m_strMessage)
        std::abort();
    if (!res.m_bSucces)
        return 0;
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    if (CFichierRaid::SauveOctets(parFichier) != octets)
        std::abort();
    CSentolyDoc relu{CSentolyDoc::SSansColonnes()};
    if (!CFichierRaid::ChargeMemoire(octets.data(), octets.size(), relu).m_bSucces)
        std::abort();
    if (CFichierRaid::SauveOctets(relu) != octets)
        std::abort();

    const uint8_t nReponses = nTaille > 0 ? pDonnees[nTaille - 1] : 0;
    Tronque(doc);
    TousLesChamps(doc);
    {
        CSentolyDoc copie{CSentolyDoc::SSansColonnes()};
        Recharge(octets, copie);
        CInviteScriptee invite = Invite(nReponses);
        ExtrapoleDistance(copie, invite);
        TousLesChamps(copie);
    }
    {
        CSentolyDoc copie{CSentolyDoc::SSansColonnes()};
        Recharge(octets, copie);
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
