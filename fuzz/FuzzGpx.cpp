// libFuzzer target of the GPX reader and of the import it feeds. Any input
// must be refused with a message or make a raid of at least one place whose
// first and last places are stages, that saves and loads again, without a
// crash, a leak or a large allocation.
#include "files/FichierRaid.h"
#include "files/GpxImport.h"
#include "model/SentolyDoc.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, size_t nTaille)
{
    STraceGpx trace;
    std::string strMessage;
    if (!CGpxLecture::LitTampon(std::string(reinterpret_cast<const char*>(pDonnees), nTaille), "fuzz.gpx",
                                trace, strMessage)) {
        if (strMessage.empty())
            std::abort();
        return 0;
    }
    // The finest settings find the most places.
    SParametresGpx parametres;
    parametres.m_nTolerance = GPX_TOLERANCE_MIN;
    parametres.m_nPause = GPX_PAUSE_MIN;
    const SRaidGpx raid = CGpxImport::Lieux(std::move(trace), parametres);
    if (raid.m_tabLieux.empty() || !raid.m_tabLieux.front().m_bEtape || !raid.m_tabLieux.back().m_bEtape)
        std::abort();
    CSentolyDoc doc;
    CGpxImport::Ajoute(raid, doc);
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    CSentolyDoc relu;
    if (!CFichierRaid::ChargeMemoire(octets.data(), octets.size(), relu).m_bSucces ||
        relu.GetNbLieux() != doc.GetNbLieux())
        std::abort();
    return 0;
}
