/*
 * Stores handlers and update rules by command number and resolves a command along a route of
 * targets. EtatCommande asks the targets in order and lets the first rule decide; ExecuteCommande
 * checks that state, then runs the first handler found. The rule and the handler may sit on
 * different targets.
 */
#include "CibleCommande.h"

void CCibleCommande::AjouteCommande(int nId, FnCommande fnCommande, FnMiseAJour fnMiseAJour)
{
    m_tabGestionnaires[nId] = {std::move(fnCommande), std::move(fnMiseAJour)};
}

void CCibleCommande::AjouteCommandes(int nPremier, int nDernier, std::function<void(int)> fnCommande,
                                     FnMiseAJour fnMiseAJour)
{
    for (int nId = nPremier; nId <= nDernier; ++nId) {
        FnCommande fn;
        // An empty fnCommande must stay empty: wrapped in a lambda it would count as a handler and
        // throw when called. nId is captured by value, so each handler keeps its own number.
        if (fnCommande)
            fn = [fnCommande, nId] { fnCommande(nId); };
        AjouteCommande(nId, std::move(fn), fnMiseAJour);
    }
}

void CCibleCommande::RetireCommande(int nId)
{
    m_tabGestionnaires.erase(nId);
}

bool CCibleCommande::AUnGestionnaire(int nId) const
{
    auto it = m_tabGestionnaires.find(nId);
    // An entry may hold a rule alone; that does not count as a handler.
    return it != m_tabGestionnaires.end() && it->second.m_fnCommande;
}

bool CCibleCommande::MetAJour(CCmdUI* pCmdUI) const
{
    auto it = m_tabGestionnaires.find(pCmdUI->m_nID);
    if (it == m_tabGestionnaires.end() || !it->second.m_fnMiseAJour)
        return false;
    it->second.m_fnMiseAJour(pCmdUI);
    return true;
}

bool CCibleCommande::Execute(int nId) const
{
    auto it = m_tabGestionnaires.find(nId);
    if (it == m_tabGestionnaires.end() || !it->second.m_fnCommande)
        return false;
    // A handler may remove itself (a window closing): run a copy.
    FnCommande fn = it->second.m_fnCommande;
    fn();
    return true;
}

namespace
{
bool AUnGestionnaireSurLaRoute(const std::vector<CCibleCommande*>& route, int nId)
{
    for (CCibleCommande* pCible : route) {
        if (pCible && pCible->AUnGestionnaire(nId))
            return true;
    }
    return false;
}
} // namespace

SEtatCommande EtatCommande(const std::vector<CCibleCommande*>& route, int nId)
{
    SEtatCommande etat;
    for (CCibleCommande* pCible : route) {
        if (!pCible)
            continue;
        // A fresh state for each target, holding the defaults until a rule changes them.
        CCmdUI ui(nId);
        if (pCible->MetAJour(&ui)) {
            // A rule that leaves the enabled state alone (it only ticks)
            // still needs a handler somewhere on the route.
            etat.m_bActif = ui.m_bActifFixe ? ui.m_bActif : AUnGestionnaireSurLaRoute(route, nId);
            etat.m_bCoche = ui.m_nCoche != 0;
            etat.m_bCocheFixe = ui.m_bCocheFixe;
            etat.m_strStatut = ui.m_strStatut;
            return etat;
        }
    }
    // No rule on the route: having a handler is enough to enable the command.
    etat.m_bActif = AUnGestionnaireSurLaRoute(route, nId);
    return etat;
}

bool ExecuteCommande(const std::vector<CCibleCommande*>& route, int nId)
{
    // The state is worked out again at the moment of running, so a shortcut cannot run a command
    // whose rule disables it, even if no menu was opened.
    if (!EtatCommande(route, nId).m_bActif)
        return false;
    for (CCibleCommande* pCible : route) {
        if (pCible && pCible->Execute(nId))
            return true;
    }
    return false;
}
