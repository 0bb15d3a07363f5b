/*
 * Holds the texts of every registered command in one process-wide map. Ajoute splits and stores
 * them; the three text getters go through Cherche and give an empty string for an unknown number.
 */
#include "TableCommandes.h"

CTableCommandes& CTableCommandes::Instance()
{
    static CTableCommandes s_table;
    return s_table;
}

void CTableCommandes::Ajoute(int nId, const QString& strMenu, const QString& strChaine)
{
    SCommande cmd;
    cmd.m_nId = nId;
    cmd.m_strMenu = strMenu;
    // "Opens a file\nOpen" gives the prompt "Opens a file" and the tip "Open"; without a line
    // break the whole string is the prompt.
    const qsizetype nSaut = strChaine.indexOf(u'\n');
    cmd.m_strStatut = nSaut < 0 ? strChaine : strChaine.left(nSaut);
    cmd.m_strInfoBulle = nSaut < 0 ? QString() : strChaine.mid(nSaut + 1);
    // Adding a number again replaces its texts.
    m_tabCommandes[nId] = cmd;
}

const SCommande* CTableCommandes::Cherche(int nId) const
{
    auto it = m_tabCommandes.find(nId);
    return it == m_tabCommandes.end() ? nullptr : &it->second;
}

QString CTableCommandes::TexteMenu(int nId) const
{
    const SCommande* p = Cherche(nId);
    return p ? p->m_strMenu : QString();
}

QString CTableCommandes::Statut(int nId) const
{
    const SCommande* p = Cherche(nId);
    return p ? p->m_strStatut : QString();
}

QString CTableCommandes::InfoBulle(int nId) const
{
    const SCommande* p = Cherche(nId);
    return p ? p->m_strInfoBulle : QString();
}
