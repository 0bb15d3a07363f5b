#include "cli/Commandes.h"

#include "files/FichierRaid.h"

#include <cctype>
#include <cstdio>

bool RessembleOption(const std::string& str)
{
    return str.size() >= 2 && str[0] == '-' &&
           !(std::isdigit(static_cast<unsigned char>(str[1])) || str[1] == '.');
}

bool EstNomFichier(const std::string& str)
{
    return str != "-" && !RessembleOption(str);
}

bool ChargeRaid(const std::string& strChemin, CSentolyDoc& doc, int* pnVersion)
{
    const SResultatFichier res = CFichierRaid::Charge(strChemin, doc);
    if (!res.m_bSucces) {
        std::fprintf(stderr, "%s\n", res.m_strMessage.c_str());
        return false;
    }
    if (pnVersion)
        *pnVersion = res.m_nVersion;
    return true;
}

int SauveRaid(const std::string& strChemin, const CSentolyDoc& doc)
{
    const SResultatFichier res = CFichierRaid::Sauve(strChemin, doc);
    if (!res.m_bSucces) {
        std::fprintf(stderr, "%s\n", res.m_strMessage.c_str());
        return 1;
    }
    return 0;
}

bool LitArguments(const std::vector<std::string>& args, const std::vector<std::string>& tabObligatoires,
                  const std::vector<std::string>& tabFacultatives, SArguments& res)
{
    auto connue = [&](const std::string& str) {
        for (const auto* pTab : {&tabObligatoires, &tabFacultatives})
            for (const std::string& strNom : *pTab)
                if (strNom == str)
                    return true;
        return str == "-o";
    };
    bool bFichier = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.starts_with("-")) {
            if (!connue(arg) || res.Present(arg) || i + 1 >= args.size() || RessembleOption(args[i + 1]) ||
                (arg == "-o" && !EstNomFichier(args[i + 1])))
                return false;
            res.m_tabOptions[arg] = args[++i];
        } else {
            if (bFichier)
                return false;
            res.m_strFichier = arg;
            bFichier = true;
        }
    }
    if (!bFichier || !res.Present("-o"))
        return false;
    for (const std::string& strNom : tabObligatoires)
        if (!res.Present(strNom))
            return false;
    return true;
}
