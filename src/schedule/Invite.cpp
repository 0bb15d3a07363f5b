/*
 * Records each prompt before answering, so texts and buttons stay paired by index even when no
 * scripted answer is used.
 */
#include "schedule/Invite.h"

EReponseInvite CInviteScriptee::Demande(const std::string& strTexte, EBoutonsInvite eBoutons)
{
    m_tabTextes.push_back(strTexte);
    m_tabBoutons.push_back(eBoutons);
    if (eBoutons == EBoutonsInvite::Ok)
        return EReponseInvite::Ok;
    if (m_nProchaine < m_tabReponses.size())
        return m_tabReponses[m_nProchaine++];
    return EReponseInvite::Ok;
}
