#pragma once
// The statistics page of a raid: general counts, a table of eleven quantities
// for the whole raid and for each day, the averages per day and the largest
// and smallest days. Lines are Windows-1252 text whose columns are separated
// by tabs: the statistics view shows them at its tab stops, the command-line
// tool prints them, and printing turns each one into fixed-width text
// (TexteImpression).
#include <cstdint>
#include <string>
#include <vector>

class CSentolyDoc;

// One row of the table: its title and the field codes (field catalogue)
// giving the value since the start, read at the last place, and the value of
// a day, read at the stage place that ends the day.
struct CLigneStat {
    std::string m_strTitre;
    int32_t m_nChampRaid;
    int32_t m_nChampEtape;
};

class CStatistiques
{
  public:
    // Builds the eleven row descriptors.
    CStatistiques();

    // Every line of the page, in order. Reading the derived values makes the
    // first and the last place stages, as counting the days always does.
    std::vector<std::string> Construit(CSentolyDoc& doc);

    // Print text of a page line: a line without a tab is unchanged; otherwise
    // what precedes the first tab is dropped, the next part takes exactly 22
    // characters, every further part followed by a tab exactly 10, and the
    // last part is appended as it is.
    static std::string TexteImpression(const std::string& strLigne);

    const std::vector<CLigneStat>& GetDescripteurs() const { return m_tabDescripteurs; }

  private:
    std::vector<CLigneStat> m_tabDescripteurs;
    // The table's lines (header line, then one line per row), built before
    // being added to the page.
    std::vector<std::string> m_tabLignes;
};
