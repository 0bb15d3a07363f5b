#pragma once
// The text export of a raid for a spreadsheet: the columns of the document's
// layout separated by tabs, a title line then one line per place (every
// place, whatever a view filters), each field padded or cut to the column's
// width in characters, every line ended by "\r\n". Windows-1252 bytes as the
// document holds them, no byte-order mark.
#include <string>

class CSentolyDoc;

class CExportTexte
{
  public:
    // The export's file name beside the raid's file: the raid's path with the
    // extension of its own file name replaced by ".txt", or ".txt" appended
    // when that name has none ("/d/Tour.sen" -> "/d/Tour.txt",
    // "/d.old/raid" -> "/d.old/raid.txt"). A dot starting the name is no
    // extension. Both '/' and '\\' end a directory name.
    static std::string NomFichier(const std::string& strCheminRaid);

    // The whole text.
    static std::string Texte(CSentolyDoc& doc);

    // Writes the text to strChemin atomically (a failure leaves any previous
    // file whole). Returns "" on success, otherwise the framework's message of
    // the file error with %1 in place of the file name.
    static std::string Ecrit(const std::string& strChemin, CSentolyDoc& doc);
    // Any export's bytes written so, with the same result.
    static std::string EcritOctets(const std::string& strChemin, const std::string& strOctets);

    // The framework's message of a file error (an errno value), %1 standing
    // for the file name.
    static std::string MessageErreur(int nErreur);
};
