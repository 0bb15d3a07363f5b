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

// An argument that reads as an option ("-o", "--start", "-x"), so it is
// never taken as the value of another option; "-5" and "-.5" are values.
bool RessembleOption(const std::string& str);
// An argument that can name a file: not option-like, and not "-" (there is
// no standard input or output form).
bool EstNomFichier(const std::string& str);

class CSentolyDoc;

// Loads a raid into doc; on failure prints the message to standard error.
bool ChargeRaid(const std::string& strChemin, CSentolyDoc& doc, int* pnVersion = nullptr);
// Saves doc as version 3; returns the exit code (1 with the message on
// standard error when the save fails).
int SauveRaid(const std::string& strChemin, const CSentolyDoc& doc);
