#pragma once
// File and directory utilities of the installer. Paths are byte strings in
// the file system's encoding, with "/" between levels; they are joined as
// "directory/name", nothing more. Every function reports failure by its
// result only and shows nothing.
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QProgressBar;

// One entry of a directory search.
struct SElementTrouve {
    std::string m_strNom;       // name in its directory ("." and ".." included)
    std::string m_strChemin;    // the searched directory joined with the name
    bool m_bRepertoire = false; // a directory, or a link to one
    bool m_bLien = false;       // a symbolic link (removed as a link, never followed)
};

// Wildcard match of a whole name: "*" any run of characters (none included),
// "?" exactly one character, anything else itself (case-sensitive). "*.*"
// matches every name, with or without a dot.
bool CorrespondMotif(std::string_view strNom, std::string_view strMotif);

// The entries of strRepertoire whose names match strMotif, sorted by name;
// "." and ".." are entries as well. Empty when the directory cannot be read.
std::vector<SElementTrouve> Cherche(const std::string& strRepertoire, std::string_view strMotif);

// True when the path names an existing directory (links followed).
bool EstRepertoire(const std::string& strChemin);
// True when one directory level was created.
bool CreeRepertoire(const std::string& strChemin);
// Creates every missing level of the path; true when it names an existing
// directory at the end.
bool CreeChemin(const std::string& strChemin);

// Splits strTexte at every cSeparateur into tabParties (k separators give
// k + 1 parts, empty ones included); returns the number of separators.
int Decoupe(std::vector<std::string>& tabParties, const std::string& strTexte, char cSeparateur);

// Copies a file, replacing an existing destination (through a temporary file
// renamed over it, so a running program can be replaced). Copying a file onto
// itself succeeds without doing anything.
bool CopieFichier(const std::string& strSource, const std::string& strDestination);

// Handles every entry of strSource matching strMotif ("*.*" when empty) into
// strDestination, which is created (one level) when missing: files are copied
// when bCopie is set (and only shown and counted otherwise), subdirectories
// are copied whole. Any failure undoes the copy: a destination it created is
// deleted with everything in it; from one that was already there, only the
// entries the copy added are deleted. pTexte shows each file's name, pBarre advances one step
// per file; both may be null.
bool CopieRepertoire(const std::string& strSource, const std::string& strDestination,
                     std::string_view strMotif, bool bCopie, QLabel* pTexte, QProgressBar* pBarre);
// One entry of CopieRepertoire; strCible receives the entry's destination path.
bool CopieElement(std::string& strCible, const std::string& strDestination, const SElementTrouve& element,
                  bool bCopie, QLabel* pTexte, QProgressBar* pBarre);

// Deletes the directory tree (files only when bFichiers is set; every
// subdirectory is emptied whatever the flag). A file that resists is made
// writable, with its directory, and deleted again. True when the directory
// itself was removed, or when the path is not a directory. A link is never
// followed: a path that is a link is left alone, a link inside is removed.
bool DetruitRepertoire(const std::string& strChemin, bool bFichiers);
bool DetruitElement(const SElementTrouve& element, bool bFichiers);
