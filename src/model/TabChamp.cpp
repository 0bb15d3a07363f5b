#include "model/TabChamp.h"

void CTabChamp::Vide()
{
    m_tab.clear();
}

CChamp* CTabChamp::GetChamp(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetNbChamps())
        return nullptr;
    return m_tab[static_cast<size_t>(nIndex)].get();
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
    m_tab.push_back(std::make_unique<CChamp>(nCode, strTitre, nLargeur));
    return m_tab.back().get();
}

CChamp* CTabChamp::AjouteCopie(const CChamp& source)
{
    CChamp* pChamp = AjouteChamp(source.m_nCode, source.m_strTitre, source.m_nLargeur);
    pChamp->m_strDescription = source.m_strDescription;
    pChamp->m_bAuLieu = source.m_bAuLieu;
    pChamp->m_nAlignement = source.m_nAlignement;
    return pChamp;
}

void CTabChamp::Copie(const CTabChamp& source)
{
    if (&source == this)
        return;
    Vide();
    for (const auto& pChamp : source.m_tab)
        AjouteCopie(*pChamp);
}

void CTabChamp::Supprime(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetNbChamps())
        return;
    m_tab.erase(m_tab.begin() + nIndex);
}

CChamp* CTabChamp::InsereChamp(int nIndex, int32_t nCode, const std::string& strTitre, int32_t nLargeur,
                               std::string_view strDescription)
{
    if (nIndex < 0 || nIndex >= GetNbChamps())
        return nullptr;
    auto pChamp = std::make_unique<CChamp>(nCode, strTitre, nLargeur);
    pChamp->m_strDescription = strDescription;
    return m_tab.insert(m_tab.begin() + nIndex, std::move(pChamp))->get();
}

const CChamp* CTabChamp::TrouveCode(int32_t nCode) const
{
    for (const auto& pChamp : m_tab)
        if (pChamp->m_nCode == nCode)
            return pChamp.get();
    return nullptr;
}

void CTabChamp::MetAJourSaisie(CChamp& colonne) const
{
    const CChamp* pModele = TrouveCode(colonne.m_nCode);
    if (pModele == nullptr || pModele == &colonne)
        return;
    colonne.m_nSaisie = pModele->m_nSaisie;
    colonne.m_tabChoix = pModele->m_tabChoix;
}

void CTabChamp::MetAJourDescriptions(const CTabChamp& catalogue)
{
    for (auto& pColonne : m_tab) {
        const CChamp* pModele = catalogue.TrouveCode(pColonne->m_nCode);
        if (pModele == nullptr || pModele == pColonne.get())
            continue;
        pColonne->m_strDescription = pModele->m_strDescription;
        pColonne->m_bAuLieu = pModele->m_bAuLieu;
        pColonne->m_nAlignement = pModele->m_nAlignement;
    }
}
