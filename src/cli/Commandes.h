#pragma once
// The sentoly-cli commands. Each source file of commands has one function
// adding its commands to the table; GetCommandesCli calls them all.
#include <cstdint>
#include <map>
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

// Every command, built once.
const std::vector<CCommandeCli>& GetCommandesCli();

void AjouteCommandesFichier(std::vector<CCommandeCli>& tab);    // CommandesFichier.cpp
void AjouteCommandesHoraire(std::vector<CCommandeCli>& tab);    // CommandesHoraire.cpp
void AjouteCommandesConversion(std::vector<CCommandeCli>& tab); // CommandesConversion.cpp
void AjouteCommandesStats(std::vector<CCommandeCli>& tab);      // CommandesStats.cpp

// An argument that reads as an option ("-o", "--start", "-x"), so it is
// never taken as the value of another option; "-5" and "-.5" are values.
bool RessembleOption(const std::string& str);
// An argument that can name a file: not option-like, and not "-" (there is
// no standard input or output form).
bool EstNomFichier(const std::string& str);

class CSentolyDoc;

// "Le fichier "F" est trop gros pour la mémoire disponible." (UTF-8).
std::string MessageTropGros(const std::string& strChemin);
// The message with every "%1" replaced by the file name.
std::string AvecNom(std::string strMessage, const std::string& strNom);
// A command's failure: the message (UTF-8) on standard error, after what the
// command printed so far, ended by a newline; returns the exit code 1.
int Echec(const std::string& strMessageUtf8);

// Loads a raid into doc; on failure prints the message to standard error,
// naming the file and the cause when the system refused it.
bool ChargeRaid(const std::string& strChemin, CSentolyDoc& doc, int* pnVersion = nullptr);
// Saves doc as the application does (version 3, or 4 when a place has a
// position); returns the exit code (1 with the message on
// standard error when the save fails).
int SauveRaid(const std::string& strChemin, const CSentolyDoc& doc);

// FILE, "-o OUT" and "--name VALUE" options in any order, each at most once.
struct SArguments {
    std::string m_strFichier;
    std::map<std::string, std::string> m_tabOptions; // "-o", "--start", ...

    bool Present(const std::string& strNom) const { return m_tabOptions.count(strNom) != 0; }
    const std::string& Valeur(const std::string& strNom) const { return m_tabOptions.at(strNom); }
};

// False on a wrong call: an unknown or repeated option, a missing value or one
// that reads as an option, a FILE or OUT that is "-", a second FILE, or a
// missing FILE, OUT or required option.
bool LitArguments(const std::vector<std::string>& args, const std::vector<std::string>& tabObligatoires,
                  const std::vector<std::string>& tabFacultatives, SArguments& res);

// A value a dialog would refuse: the dialog keeps itself open; here the
// program ends with the message alone and code 2 (no usage line: the call
// itself was right).
[[noreturn]] void Refuse(const std::string& strMessage);

// An integer in nMin ... nMax, refused with the dialogs' messages.
int32_t EntierEntre(const std::string& strTexte, int32_t nMin, int32_t nMax);
