#pragma once
// Registry of the sentoly-cli commands. Each command lives in its own source
// file and registers itself with a static CEnregistrementCommande.
#include <string>
#include <vector>

struct CCommandeCli {
    const char* m_szNom;   // "fields", "dump", ...
    const char* m_szUsage; // one usage line, without the program name
    // Arguments after the command name. Returns the exit code:
    // 0 success, 1 load/save failure, 2 wrong call (main then prints the
    // command's usage line to standard error).
    int (*m_pfnExecute)(const std::vector<std::string>& args);
};

std::vector<CCommandeCli>& GetCommandesCli();

struct CEnregistrementCommande {
    explicit CEnregistrementCommande(const CCommandeCli& cmd) { GetCommandesCli().push_back(cmd); }
};
