#pragma once
// The atomic write of every file the programs save.
#include <string>
#include <vector>

// Writes the bytes atomically: a temporary file in the same directory is
// written, synced and renamed over the target, so a failed write leaves the
// previous file untouched (and no temporary behind). The temporary is
// unnamed until complete where the file system allows it; temporaries left
// by a killed writer are removed by the next write of the target. Through a
// symbolic link the file it points to is written (and created when missing);
// the link stays. False with the cause in nErreur (an errno value).
bool EcritAtomique(const std::string& strChemin, const std::vector<unsigned char>& tabOctets, int& nErreur);

// The name of the k-th temporary a writer of process nPid uses for the
// target, and the extended attribute that marks it as ours: the leftover
// cleanup only removes files carrying both that nobody holds locked.
std::string NomTemporaire(const std::string& strCible, long nPid, int k);
inline constexpr const char ATTRIBUT_TEMPORAIRE[] = "user.sentoly.temporaire";
inline constexpr const char VALEUR_TEMPORAIRE[] = "EcritAtomique";
