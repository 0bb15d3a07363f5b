// libFuzzer target of the .sen reader. Any input must load or be refused
// without a crash, a leak or a large allocation; an input that loads must
// save to a file that loads again and saves to the same bytes.
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, size_t nTaille)
{
    CSentolyDoc doc;
    const SResultatFichier res = CFichierRaid::ChargeMemoire(pDonnees, nTaille, doc);
    if (!res.m_bSucces)
        return 0;
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    CSentolyDoc relu;
    if (!CFichierRaid::ChargeMemoire(octets.data(), octets.size(), relu).m_bSucces)
        std::abort();
    if (CFichierRaid::SauveOctets(relu) != octets)
        std::abort();
    return 0;
}
