// The conversion commands of sentoly-cli: export-txt (the text export of a
// raid), export-csv (the same columns for a spreadsheet), export-gpx (the
// places with a position as GPX routes and waypoints), import-dos (a file of
// the MS-DOS predecessor into a new raid) and import-gpx (a recorded GPX
// track into a new raid). A failure prints the
// application's message to standard error, UTF-8 and ended by a newline,
// exits 1 and writes nothing.
#include "cli/Commandes.h"

#include "base/Cp1252.h"
#include "files/ExportCsv.h"
#include "files/ExportGpx.h"
#include "files/ExportTexte.h"
#include "files/GpxImport.h"
#include "files/ImportDos.h"
#include "model/SentolyDoc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// export-txt and export-csv: FILE written as Export writes it to OUT.
template <std::string (*pfnEcrit)(const std::string&, CSentolyDoc&)>
int Exporte(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {}, {}, a))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    const std::string strErreur = pfnEcrit(a.Valeur("-o"), doc);
    return strErreur.empty() ? 0 : Echec(AvecNom(strErreur, a.Valeur("-o")));
}

// "YYYY-MM-DD", a real date.
bool LitDate(const std::string& str, int& nAnnee, int& nMois, int& nJour)
{
    if (str.size() != 10 || str[4] != '-' || str[7] != '-')
        return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (str[i] < '0' || str[i] > '9')
            return false;
    nAnnee = std::stoi(str.substr(0, 4));
    nMois = std::stoi(str.substr(5, 2));
    nJour = std::stoi(str.substr(8, 2));
    int a = 0, m = 0, j = 0;
    CFuseauHoraire::DateDuJour(CFuseauHoraire::JoursDepuis1970(nAnnee, nMois, nJour), a, m, j);
    return nAnnee >= 1 && a == nAnnee && m == nMois && j == nJour;
}

int ExportGpx(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {}, {"--date", "--utc-offset"}, a))
        return 2;
    SParametresExportGpx parametres;
    if (a.Present("--utc-offset") && !CFuseauHoraire::LitDecalage(a.Valeur("--utc-offset"), parametres.m_fuseau))
        return 2;
    if (a.Present("--date") && !LitDate(a.Valeur("--date"), parametres.m_nAnnee, parametres.m_nMois, parametres.m_nJour))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    const std::string strErreur = CExportGpx::Ecrit(a.Valeur("-o"), doc, parametres);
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
    if (!LitArguments(args, {}, {"--tolerance", "--pause", "--means", "--utc-offset"}, a))
        return 2;
    SParametresGpx parametres;
    if (a.Present("--utc-offset") && !CFuseauHoraire::LitDecalage(a.Valeur("--utc-offset"), parametres.m_fuseau))
        return 2;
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
    tab.push_back({"export-txt", "export-txt FILE -o OUT", Exporte<CExportTexte::Ecrit>});
    tab.push_back({"export-csv", "export-csv FILE -o OUT.csv", Exporte<CExportCsv::Ecrit>});
    tab.push_back({"export-gpx", "export-gpx FILE -o OUT.gpx [--date YYYY-MM-DD] [--utc-offset \u00b1HH:MM]",
                   ExportGpx});
    tab.push_back({"import-dos", "import-dos DOSFILE -o OUT", ImportDos});
    tab.push_back({"import-gpx",
                   "import-gpx FILE.gpx -o OUT.sen [--tolerance M] [--pause MIN] [--means Ski|Marche|Velo]"
                   " [--utc-offset \u00b1HH:MM]",
                   ImporteGpx});
}
