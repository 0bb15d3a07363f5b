#pragma once
// Files of the MS-DOS predecessor, versions 3 and 4, read only. Little-endian:
// a header of 22 bytes (version 3) or 23 bytes (version 4) whose WORD at
// offset 20 counts the place records, then the records of 78 bytes each:
// stage flag WORD at 0, name of 31 bytes ended by a zero byte at 17,
// altitude (signed 16 bits, m) at 48, distance (IEEE single, km) at 50.
// Everything else is skipped. Names are taken as bytes, unconverted.
#include <cstddef>
#include <string>

class CSentolyDoc;

inline constexpr size_t TAILLE_ENTETE_DOS_V3 = 22;
inline constexpr size_t TAILLE_ENTETE_DOS_V4 = 23;
inline constexpr size_t TAILLE_ENREGISTREMENT_DOS = 78;

enum class EEtatImportDos {
    Importe,             // every complete record read (maybe fewer than announced)
    EchecOuverture,      // the file could not be opened
    VersionIncompatible, // a version word other than 3 or 4, or a header cut after it
    EchecLecture,        // no version word, or a device error while reading
};

struct SResultatImportDos {
    EEtatImportDos m_eEtat = EEtatImportDos::Importe;
    int m_nVersion = 0;  // the version word, when read
    int m_nAnnonces = 0; // records the header announces
    int m_nLus = 0;      // places appended
};

// The source of the bytes: a file or a buffer.
class ISourceDos
{
  public:
    virtual ~ISourceDos() = default;
    // Reads up to nTaille bytes; fewer only at the end of the data or on an
    // error (then Erreur() is true).
    virtual size_t Lit(unsigned char* pTampon, size_t nTaille) = 0;
    virtual bool Erreur() const = 0;
};

class CImportDos
{
  public:
    // Appends one default place per record (AjouteLieu, which marks the
    // document modified) with its stage flag, name, altitude and distance.
    // A file shorter than its announced records stops at the last complete
    // record; a device error stops where it happened. The places appended
    // stay in every case; nothing is appended before the header is whole.
    // The views are not notified.
    static SResultatImportDos Importe(ISourceDos& source, CSentolyDoc& doc);
    static SResultatImportDos Importe(const std::string& strChemin, CSentolyDoc& doc);
    static SResultatImportDos ImporteMemoire(const unsigned char* pDonnees, size_t nTaille, CSentolyDoc& doc);
};

// The error box's formats (Windows-1252): an open failure, with the path;
// another version, with its number. A read failure is reported with the
// framework's "Command failed.".
inline constexpr const char* MSG_OUVERTURE_DOS = "Pb d'ouverture du fichier\n%s\n\nOp\xE9ration annul\xE9"
                                                 "e.";
inline constexpr const char* MSG_VERSION_DOS = "Version incompatible (%d).\n";
inline constexpr const char* MSG_ECHEC_COMMANDE = "Command failed.";
