// sentoly-cli import-gpx: a recorded GPX track made into a new raid, saved
// as version 3. Values are refused as the import dialog refuses them.
#include "cli/Commandes.h"

#include "files/GpxImport.h"
#include "model/SentolyDoc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

int ImporteGpx(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {}, {"--tolerance", "--pause", "--means"}, a))
        return 2;
    SParametresGpx parametres;
    if (a.Present("--means")) {
        bool bConnu = false;
        for (const char* sz : GPX_DEPLACEMENTS)
            bConnu = bConnu || a.Valeur("--means") == sz;
        if (!bConnu)
            return 2;
        parametres.m_strDeplacement = a.Valeur("--means");
    }
    // In the order the dialog reads them.
    if (a.Present("--tolerance"))
        parametres.m_nTolerance = EntierEntre(a.Valeur("--tolerance"), GPX_TOLERANCE_MIN, GPX_TOLERANCE_MAX);
    if (a.Present("--pause"))
        parametres.m_nPause = EntierEntre(a.Valeur("--pause"), GPX_PAUSE_MIN, GPX_PAUSE_MAX);

    CSentolyDoc doc;
    const SResultatGpx res = CGpxImport::Importe(a.m_strFichier, parametres, doc);
    if (!res.m_bSucces) {
        std::fprintf(stderr, "%s\n", res.m_strMessage.c_str());
        return 1;
    }
    if (res.m_bSansAltitude)
        std::fprintf(stderr, "%s\n", MSG_GPX_SANS_ALTITUDE);
    return SauveRaid(a.Valeur("-o"), doc);
}

} // namespace

void AjouteCommandesGpx(std::vector<CCommandeCli>& tab)
{
    tab.push_back({"import-gpx",
                   "import-gpx FILE.gpx -o OUT.sen [--tolerance M] [--pause MIN] [--means Ski|Marche|Velo]",
                   ImporteGpx});
}
