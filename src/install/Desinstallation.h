#pragma once
// The uninstallation of a directory: it removes only what an installation
// put there. A file goes when it lies inside the directory (reached without
// following any link), is listed in the manifest (with no manifest: is one of
// the names an installation writes), still has the SHA-256 the manifest
// recorded, and that SHA-256 is one of a file the installer ships; then the
// directories the installation made, when they are empty. Everything else
// stays, and is listed. Paths are byte strings in the file system's encoding.
#include "Manifeste.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// Why a recorded directory may not be uninstalled.
enum class ERefusDesinstallation {
    Aucun,
    Racine,        // the file-system root
    Personnel,     // the home directory, or a directory holding it
    SansProgramme, // no installed "Sentoly" program in it
    CheminDouteux, // not absolute, or with a "." or ".." level
    Lien,          // a symbolic link
    Etranger,      // nothing in it that the installer put there
};

struct SPlanDesinstallation {
    // Files that go (relative) with the SHA-256 they must still have.
    std::vector<std::pair<std::string, std::string>> m_tabSupprimes;
    // Directories removed once empty, deepest first; "." the directory itself.
    std::vector<std::string> m_tabRepertoires;
    // Every other entry inside (relative, sorted; an empty directory ends in "/").
    std::vector<std::string> m_tabConserves;
};

// The checks that need no manifest: strRepertoire as recorded, strPersonnel
// the home directory. Trailing "/" are ignored; the directory itself must not
// be a link.
ERefusDesinstallation VerifieRepertoire(const std::string& strRepertoire, const std::string& strPersonnel);

// What an uninstallation of strRepertoire would do. pManifeste is null for an
// installation that left none; setLivrees holds the SHA-256 of the files the
// installer ships.
SPlanDesinstallation PlanifieDesinstallation(const std::string& strRepertoire, const SManifeste* pManifeste,
                                             const std::set<std::string>& setLivrees);

// Carries the plan out, checking each file again just before it goes;
// returns what is left inside (as m_tabConserves).
std::vector<std::string> Desinstalle(const std::string& strRepertoire, const SPlanDesinstallation& plan);

// The SHA-256 of the regular file at strRelatif inside the directory opened
// as fdRacine, reached without following links; empty when there is none.
std::string EmpreinteDans(int fdRacine, const std::string& strRelatif);
// The same for a path (the last level is not followed when it is a link).
std::string EmpreinteFichier(const std::string& strChemin);

// Every entry under strRepertoire (relative, sorted, links never followed; an
// empty directory ends in "/").
std::vector<std::string> EntreesSous(const std::string& strRepertoire);
