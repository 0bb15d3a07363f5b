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
