#pragma once
// What an installation created inside its directory, kept beside the
// installer's record: every file with the SHA-256 of what was written, and
// every directory it made. Paths are relative to the installation directory,
// levels joined by "/"; "." names the directory itself (a directory entry
// only). A line that does not parse, or a path that is absolute, empty, or
// holds "." or ".." levels, is dropped on reading: a damaged manifest can
// only make an uninstallation remove less.
#include <map>
#include <set>
#include <string>
#include <string_view>

struct SManifeste {
    std::map<std::string, std::string> m_mapFichiers; // relative path -> hexadecimal SHA-256
    std::set<std::string> m_setRepertoires;           // relative paths, "." the directory itself

    bool operator==(const SManifeste&) const = default;
};

// True for "a", "a/b": no empty, "." or ".." level, not absolute.
bool EstCheminRelatifSur(std::string_view strChemin);

std::string TexteManifeste(const SManifeste& manifeste);
// False when the text is not a manifest at all (no header).
bool LitManifeste(std::string_view strTexte, SManifeste& manifeste);

// Lowercase hexadecimal SHA-256 of bytes.
std::string Empreinte(std::string_view octets);
