// The conversion commands of sentoly-cli: export-txt (the text export of a
// raid), import-dos (a file of the MS-DOS predecessor into a new raid) and
// import-gpx (a recorded GPX track into a new raid). A failure prints the
// application's message to standard error, UTF-8 and ended by a newline,
// exits 1 and writes nothing.
#include "cli/Commandes.h"

#include "base/Cp1252.h"
#include "files/ExportTexte.h"
#include "files/GpxImport.h"
#include "files/ImportDos.h"
#include "model/SentolyDoc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

int Echec(const std::string& strMessageUtf8)
{
    std::fflush(stdout);
    std::fputs(strMessageUtf8.c_str(), stderr);
    if (strMessageUtf8.empty() || strMessageUtf8.back() != '\n')
        std::fputc('\n', stderr);
    return 1;
}

int ExportTxt(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {}, {}, a))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    const std::string strErreur = CExportTexte::Ecrit(a.Valeur("-o"), doc);
    return strErreur.empty() ? 0 : Echec(AvecNom(strErreur, a.Valeur("-o")));
}

int ImportDos(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {}, {}, a))
        return 2;
    CSentolyDoc doc;
    const SResultatImportDos res = CImportDos::Importe(a.m_strFichier, doc);
    switch (res.m_eEtat) {
    case EEtatImportDos::Importe:
        return SauveRaid(a.Valeur("-o"), doc);
    case EEtatImportDos::EchecOuverture: {
        // The path goes in as given, the rest converted.
        std::string strMessage = Cp1252VersUtf8(MSG_OUVERTURE_DOS);
        return Echec(strMessage.replace(strMessage.find("%s"), 2, a.m_strFichier));
    }
    case EEtatImportDos::VersionIncompatible: {
        char sz[64];
        std::snprintf(sz, sizeof sz, MSG_VERSION_DOS, res.m_nVersion);
        return Echec(sz);
    }
    default:
        return Echec(MSG_ECHEC_COMMANDE);
    }
}

// Values are refused as the import dialog refuses them, in its order.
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
    if (a.Present("--tolerance"))
        parametres.m_nTolerance = EntierEntre(a.Valeur("--tolerance"), GPX_TOLERANCE_MIN, GPX_TOLERANCE_MAX);
    if (a.Present("--pause"))
        parametres.m_nPause = EntierEntre(a.Valeur("--pause"), GPX_PAUSE_MIN, GPX_PAUSE_MAX);

    CSentolyDoc doc;
    const SResultatGpx res = CGpxImport::Importe(a.m_strFichier, parametres, doc);
    if (!res.m_bSucces)
        return Echec(res.m_strMessage);
    if (res.m_bSansAltitude)
        std::fprintf(stderr, "%s\n", MSG_GPX_SANS_ALTITUDE);
    return SauveRaid(a.Valeur("-o"), doc);
}

} // namespace

void AjouteCommandesConversion(std::vector<CCommandeCli>& tab)
{
    tab.push_back({"export-txt", "export-txt FILE -o OUT", ExportTxt});
    tab.push_back({"import-dos", "import-dos DOSFILE -o OUT", ImportDos});
    tab.push_back({"import-gpx",
                   "import-gpx FILE.gpx -o OUT.sen [--tolerance M] [--pause MIN] [--means Ski|Marche|Velo]",
                   ImporteGpx});
}
