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

class CSentolyDoc;

// Loads a raid into doc; on failure prints the message to standard error.
bool ChargeRaid(const std::string& strChemin, CSentolyDoc& doc, int* pnVersion = nullptr);
// Saves doc as version 3; returns the exit code (1 with the message on
// standard error when the save fails).
int SauveRaid(const std::string& strChemin, const CSentolyDoc& doc);
