// The statistics commands of sentoly-cli: stats prints every line of the
// statistics page, stats-print the text each line prints as. One line of
// output per page line, tabs kept, UTF-8.
#include "cli/Commandes.h"

#include "base/Cp1252.h"
#include "model/SentolyDoc.h"
#include "model/Statistiques.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

int Affiche(const std::vector<std::string>& args, bool bImpression)
{
    if (args.size() != 1 || !EstNomFichier(args[0]))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(args[0], doc))
        return 1;
    CStatistiques stats;
    std::string strSortie;
    for (const std::string& strLigne : stats.Construit(doc))
        strSortie += (bImpression ? CStatistiques::TexteImpression(strLigne) : strLigne) + '\n';
    const std::string strUtf8 = Cp1252VersUtf8(strSortie);
    std::fwrite(strUtf8.data(), 1, strUtf8.size(), stdout);
    return 0;
}

int Stats(const std::vector<std::string>& args)
{
    return Affiche(args, false);
}

int StatsPrint(const std::vector<std::string>& args)
{
    return Affiche(args, true);
}

} // namespace

void AjouteCommandesStats(std::vector<CCommandeCli>& tab)
{
    tab.push_back({"stats", "stats FILE", Stats});
    tab.push_back({"stats-print", "stats-print FILE", StatsPrint});
}
