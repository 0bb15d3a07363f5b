/*
 * Keeps an ordered array of pointers to field descriptors that live in heap blocks, so inserting
 * or removing moves pointers and not descriptors. New entries take their slot from Nouveau, which
 * hands out the last block in sequence, and the calling method then places the pointer in m_tab.
 * The two update methods match columns to catalogue entries by code.
 */
#include "model/TabChamp.h"

#include <algorithm>
#include <utility>

// The moved-from table is left empty, its block counts too.
CTabChamp::CTabChamp(CTabChamp&& autre) noexcept
{
    *this = std::move(autre);
}

CTabChamp& CTabChamp::operator=(CTabChamp&& autre) noexcept
{
    if (this != &autre) {
        m_tab = std::exchange(autre.m_tab, {});
        // Moving the block owners does not relocate the descriptors, so the pointers taken just
        // above stay valid; the descriptors this table held before are freed here.
        m_tabBlocs = std::exchange(autre.m_tabBlocs, {});
        m_nTailleDernierBloc = std::exchange(autre.m_nTailleDernierBloc, 0);
        m_nLibres = std::exchange(autre.m_nLibres, 0);
    }
    return *this;
}

void CTabChamp::Vide()
{
    m_tab.clear();
    m_tabBlocs.clear();
    m_nTailleDernierBloc = 0;
    // Zero free slots make the next Nouveau allocate before it reads m_tabBlocs.back(), which
    // would otherwise be an empty vector's last element.
    m_nLibres = 0;
}

CChamp* CTabChamp::Nouveau(int32_t nCode, const std::string& strTitre, int32_t nLargeur)
{
    if (m_nLibres == 0) {
        // What the table has room for, else as many as it holds (at least 16,
        // at most 64 unless it holds more: a count read from a file stays cheap).
        const size_t nPrevus = std::min<size_t>(m_tab.capacity() - m_tab.size(), 64);
        // Reserved room is capped at 64, but the current count is not: a full table of 100 gets a
        // block of 100 more.
        const size_t nTaille = std::max({size_t{16}, m_tab.size(), nPrevus});
        m_tabBlocs.push_back(std::make_unique<CChamp[]>(nTaille));
        m_nTailleDernierBloc = nTaille;
        m_nLibres = nTaille;
    }
    // A descriptor as made, given its code, title and width.
    CChamp* pChamp = &m_tabBlocs.back()[m_nTailleDernierBloc - m_nLibres--];
    pChamp->m_nCode = nCode;
    pChamp->m_strTitre = strTitre;
    pChamp->m_nLargeur = nLargeur;
    return pChamp;
}

CChamp* CTabChamp::GetChamp(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetNbChamps())
        return nullptr;
    return m_tab[static_cast<size_t>(nIndex)];
}

const CChamp* CTabChamp::GetChamp(int nIndex) const
{
    return const_cast<CTabChamp*>(this)->GetChamp(nIndex);
}

CChamp* CTabChamp::AjouteChamp(int32_t nCode, const std::string& strTitre, int32_t nLargeur,
                               int32_t bRandonnee, int32_t bFond, int32_t bMixte, int32_t bVelo,
                               int32_t nSaisie, int32_t bAuLieu, int32_t nAlignement,
                               std::string_view strDescription)
{
    CChamp* pChamp = AjouteChamp(nCode, strTitre, nLargeur);
    pChamp->m_bRandonnee = bRandonnee;
    pChamp->m_bFond = bFond;
    pChamp->m_bMixte = bMixte;
    pChamp->m_bVelo = bVelo;
    pChamp->m_nSaisie = nSaisie;
    pChamp->m_bAuLieu = bAuLieu;
    pChamp->m_nAlignement = nAlignement;
    pChamp->m_strDescription = strDescription;
    return pChamp;
}

CChamp* CTabChamp::AjouteChamp(int32_t nCode, const std::string& strTitre, int32_t nLargeur)
{
    CChamp* pChamp = Nouveau(nCode, strTitre, nLargeur);
    m_tab.push_back(pChamp);
    return pChamp;
}

CChamp* CTabChamp::AjouteCopie(const CChamp& source)
{
    // The source may belong to this same table, since growing m_tab never moves a descriptor.
    CChamp* pChamp = AjouteChamp(source.m_nCode, source.m_strTitre, source.m_nLargeur);
    pChamp->m_strDescription = source.m_strDescription;
    pChamp->m_bAuLieu = source.m_bAuLieu;
    pChamp->m_nAlignement = source.m_nAlignement;
    return pChamp;
}

void CTabChamp::Copie(const CTabChamp& source)
{
    // Without this test, Vide would free the descriptors about to be copied.
    if (&source == this)
        return;
    Vide();
    // The reserved room guides block sizes in Nouveau: 100 columns take two blocks of 64.
    m_tab.reserve(source.m_tab.size());
    for (const CChamp* pChamp : source.m_tab)
        AjouteCopie(*pChamp);
}

void CTabChamp::Supprime(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetNbChamps())
        return;
    // Later indices drop by one. The free-slot count stays, because the removed slot is not
    // reused.
    m_tab.erase(m_tab.begin() + nIndex);
}

CChamp* CTabChamp::InsereChamp(int nIndex, int32_t nCode, const std::string& strTitre, int32_t nLargeur,
                               std::string_view strDescription)
{
    // Tested before Nouveau so that a refused insertion uses no slot; the position just past the
    // end is refused too.
    if (nIndex < 0 || nIndex >= GetNbChamps())
        return nullptr;
    CChamp* pChamp = Nouveau(nCode, strTitre, nLargeur);
    pChamp->m_strDescription = strDescription;
    return *m_tab.insert(m_tab.begin() + nIndex, pChamp);
}

const CChamp* CTabChamp::TrouveCode(int32_t nCode) const
{
    for (const CChamp* pChamp : m_tab)
        if (pChamp->m_nCode == nCode)
            return pChamp;
    return nullptr;
}

void CTabChamp::MetAJourSaisie(CChamp& colonne) const
{
    const CChamp* pModele = TrouveCode(colonne.m_nCode);
    // An unknown code leaves the column as it is, and a column that is itself the catalogue entry
    // has nothing to take.
    if (pModele == nullptr || pModele == &colonne)
        return;
    colonne.m_nSaisie = pModele->m_nSaisie;
    colonne.m_tabChoix = pModele->m_tabChoix;
}

void CTabChamp::MetAJourDescriptions(const CTabChamp& catalogue)
{
    for (CChamp* pColonne : m_tab) {
        const CChamp* pModele = catalogue.TrouveCode(pColonne->m_nCode);
        if (pModele == nullptr || pModele == pColonne)
            continue;
        pColonne->m_strDescription = pModele->m_strDescription;
        pColonne->m_bAuLieu = pModele->m_bAuLieu;
        pColonne->m_nAlignement = pModele->m_nAlignement;
    }
}
