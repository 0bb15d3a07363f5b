#pragma once
// The raid as a CSV file that spreadsheets read: UTF-8 without byte-order
// mark, comma-separated, "\r\n" line ends, quoted where a value holds a
// comma, a double quote or a line break (quotes doubled). A header row of the
// layout's titles, then one row per place (every place, whatever a view
// filters), each value whole: the field's text without padding, cutting or
// units. A text value (title, name, comment, leader, choice) that begins
// with '=', '+', '-', '@' or a tab is prefixed with an apostrophe, so that no
// spreadsheet takes it for a formula.
#include <string>

class CSentolyDoc;

class CExportCsv
{
  public:
    // The export's file name beside the raid's file, as CExportTexte names
    // its own with ".csv".
    static std::string NomFichier(const std::string& strCheminRaid);
    static std::string Texte(CSentolyDoc& doc);
    // Writes the text atomically: "" on success, otherwise the framework's
    // message of the file error with %1 in place of the file name.
    static std::string Ecrit(const std::string& strChemin, CSentolyDoc& doc);
};
