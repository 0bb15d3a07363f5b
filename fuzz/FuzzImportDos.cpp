// libFuzzer target of the MS-DOS import. Any input must be imported or
// refused without a crash or a leak, never append more places than its
// complete records, and the raid it gives must save to a file that loads
// again and saves to the same bytes.
#include "files/FichierRaid.h"
#include "files/ImportDos.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, size_t nTaille)
{
    CSentolyDoc doc;
    const SResultatImportDos res = CImportDos::ImporteMemoire(pDonnees, nTaille, doc);
    if (res.m_nLus != doc.GetNbLieux() || res.m_nLus > res.m_nAnnonces ||
        static_cast<size_t>(res.m_nLus) * TAILLE_ENREGISTREMENT_DOS > nTaille)
        std::abort();
    if (res.m_eEtat != EEtatImportDos::Importe && res.m_nLus != 0)
        std::abort();
    // The field texts of the first places only, with units or without in
    // turn: the derived values are sums over the raid, and eight places let
    // any value meet any other.
    for (int i = 0; i < std::min(doc.GetNbLieux(), 8); ++i)
        for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode)
            (void)doc.GetChampTexte(nCode, i, ((i + nCode) & 1) != 0);
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    CSentolyDoc relu{CSentolyDoc::SSansColonnes()}; // the saved bytes carry the layout
    if (!CFichierRaid::ChargeMemoire(octets.data(), octets.size(), relu).m_bSucces)
        std::abort();
    if (CFichierRaid::SauveOctets(relu) != octets)
        std::abort();
    return 0;
}
