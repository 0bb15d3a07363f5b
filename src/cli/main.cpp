// sentoly-cli: command-line access to raids. Output is UTF-8.
#include "cli/Commandes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

const std::vector<CCommandeCli>& GetCommandesCli()
{
    static const std::vector<CCommandeCli> s_tabCommandes = [] {
        std::vector<CCommandeCli> tab;
        AjouteCommandesFichier(tab);
        AjouteCommandesHoraire(tab);
        AjouteCommandesConversion(tab);
        AjouteCommandesStats(tab);
        return tab;
    }();
    return s_tabCommandes;
}

namespace
{

// Commands in name order, whatever order their files registered them in.
std::vector<CCommandeCli> CommandesTriees()
{
    std::vector<CCommandeCli> tab = GetCommandesCli();
    std::sort(tab.begin(), tab.end(), [](const CCommandeCli& a, const CCommandeCli& b) {
        return std::strcmp(a.m_szNom, b.m_szNom) < 0;
    });
    return tab;
}

void AfficheUsage(FILE* pSortie)
{
    std::fputs("Usage:\n", pSortie);
    for (const CCommandeCli& cmd : CommandesTriees())
        std::fprintf(pSortie, "  sentoly-cli %s\n", cmd.m_szUsage);
    std::fputs("  sentoly-cli --help\n", pSortie);
}

// The file a command reads: its first argument that is neither an option
// nor an option's value.
std::string PremierFichier(const std::vector<std::string>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        if (RessembleOption(args[i])) {
            if (args[i] != "--units")
                ++i;
        } else if (EstNomFichier(args[i])) {
            return args[i];
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        AfficheUsage(stdout);
        return 0;
    }
    if (argc >= 2) {
        for (const CCommandeCli& cmd : GetCommandesCli()) {
            if (std::strcmp(cmd.m_szNom, argv[1]) != 0)
                continue;
            const std::vector<std::string> args(argv + 2, argv + argc);
            int nCode = 0;
            try {
                nCode = cmd.m_pfnExecute(args);
            } catch (const std::bad_alloc&) {
                // Outputs are written whole or not at all: nothing is left.
                std::fflush(stdout);
                std::fprintf(stderr, "%s\n", MessageTropGros(PremierFichier(args)).c_str());
                return 1;
            }
            if (nCode == 2)
                std::fprintf(stderr, "Usage: sentoly-cli %s\n", cmd.m_szUsage);
            // Output that could not be written (disk full, closed pipe) is a failure.
            if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && nCode == 0) {
                std::fputs("Failed to write output.\n", stderr);
                nCode = 1;
            }
            return nCode;
        }
    }
    AfficheUsage(stderr);
    return 2;
}
