#pragma once
// Raid document files (".sen"): version 3 is written, or version 4 (version
// 3 followed by a block of coordinates) when a place has a position; every
// version is read. The object protocol lives in CArchiveLecture/CArchiveEcriture;
// this layer knows the records of the document, its places and its columns.
#include "files/ArchiveLecture.h"

#include <cstddef>
#include <string>
#include <vector>

class CSentolyDoc;

// Messages of the document framework.
inline constexpr const char* MSG_FORMAT_INATTENDU = "Unexpected file format.";
inline constexpr const char* MSG_ECHEC_OUVERTURE = "Failed to open document.";
inline constexpr const char* MSG_ECHEC_SAUVEGARDE = "Failed to save document.";

// The version written when no place has a position.
inline constexpr int VERSION_FICHIER = 3;

struct SResultatFichier {
    bool m_bSucces = false;
    std::string m_strMessage; // empty on success
    int m_nVersion = 0;       // format version read (1 ... 4) or written; 0 when unread
    int m_nErreur = 0;        // why an open or save failed (an errno value; ENOMEM: memory ran out)
};

class CFichierRaid
{
  public:
    // Reads a raid into doc, a freshly constructed document. On success the
    // places, the frozen flag and (from version 2 on) the recording start, the
    // preset and the layout replace the document's; columns are completed
    // from the catalogue. On failure doc is left as it was. Neither marks the
    // document modified nor notifies its views. The file is read through a
    // bounded buffer; running out of memory is a failed open.
    static SResultatFichier Charge(const std::string& strChemin, CSentolyDoc& doc);
    // The same from the current position of the open file fd, which stays the
    // caller's; nTailleTampon bytes are read at a time.
    static SResultatFichier ChargeDescripteur(int fd, CSentolyDoc& doc,
                                              size_t nTailleTampon = CArchiveLecture::TAILLE_TAMPON);
    static SResultatFichier ChargeMemoire(const unsigned char* pDonnees, size_t nTaille, CSentolyDoc& doc);

    // The file of the document: version 3, or 4 when a place has a position.
    static std::vector<unsigned char> SauveOctets(const CSentolyDoc& doc);
    // Writes the file atomically (EcritAtomique).
    static SResultatFichier Sauve(const std::string& strChemin, const CSentolyDoc& doc);
};
