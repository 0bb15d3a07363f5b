#pragma once
// An ordered table of owned field descriptors: the catalogue or a column layout.
// Indices are 0-based; out-of-range indices do nothing or give nullptr.
// Descriptors live in blocks owned by the table, a few allocations for a whole
// layout; their addresses stay valid until Vide or the table's end (a removed
// descriptor keeps its room until then).
#include "model/Champ.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTabChamp
{
  public:
    CTabChamp() = default;
    CTabChamp(const CTabChamp&) = delete; // use Copie
    CTabChamp& operator=(const CTabChamp&) = delete;
    CTabChamp(CTabChamp&& autre) noexcept;
    CTabChamp& operator=(CTabChamp&& autre) noexcept;

    int GetNbChamps() const { return static_cast<int>(m_tab.size()); }
    int size() const { return GetNbChamps(); }

    // Frees every descriptor.
    void Vide();
    void Reserve(size_t nChamps) { m_tab.reserve(nChamps); }
    CChamp* GetChamp(int nIndex);
    const CChamp* GetChamp(int nIndex) const;

    // Appends a fully described entry (catalogue building).
    CChamp* AjouteChamp(int32_t nCode, const std::string& strTitre, int32_t nLargeur, int32_t bRandonnee,
                        int32_t bFond, int32_t bMixte, int32_t bVelo, int32_t nSaisie, int32_t bAuLieu,
                        int32_t nAlignement, std::string_view strDescription);
    // Appends a column as a file stores it: code, title, width; everything else
    // has the defaults of a new descriptor.
    CChamp* AjouteChamp(int32_t nCode, const std::string& strTitre, int32_t nLargeur);
    // Appends a copy of code, title, width, description, place flag and
    // alignment (not the preset flags, entry kind or choices).
    CChamp* AjouteCopie(const CChamp& source);
    // Vide, then AjouteCopie of each descriptor of the other table.
    void Copie(const CTabChamp& source);
    void Supprime(int nIndex);
    // For nIndex in 0 ... count - 1, inserts before it a new column (place
    // flag 1, alignment 0, computed, no choices); otherwise does nothing.
    // Descriptions are texts of static storage (CChamp::m_strDescription).
    CChamp* InsereChamp(int nIndex, int32_t nCode, const std::string& strTitre, int32_t nLargeur,
                        std::string_view strDescription);

    // On the catalogue: the first entry with the column's code gives the column
    // its entry kind and choice list.
    void MetAJourSaisie(CChamp& colonne) const;
    // On a layout: the first catalogue entry with each column's code gives it
    // description, place flag and alignment.
    void MetAJourDescriptions(const CTabChamp& catalogue);

    // First descriptor with this code, or nullptr.
    const CChamp* TrouveCode(int32_t nCode) const;

  private:
    // A new descriptor of code, title and width, otherwise default, in the
    // last block (a new block when it is full).
    CChamp* Nouveau(int32_t nCode, const std::string& strTitre, int32_t nLargeur);

    std::vector<CChamp*> m_tab; // in table order
    std::vector<std::unique_ptr<CChamp[]>> m_tabBlocs;
    size_t m_nTailleDernierBloc = 0;
    size_t m_nLibres = 0; // unused descriptors at the end of the last block
};
