/*
 * Keeps a modified flag and a list of observers it does not own, and sends both flag changes and
 * updates through one loop. UpdateAllViews leaves the flag alone, so code that edits data sets it
 * separately.
 */
#include "model/DocumentBase.h"

#include <algorithm>

void CDocumentBase::SetModifiedFlag(bool bModifie)
{
    if (m_bModifie == bModifie)
        return;
    // Stored before the calls, so an observer that sets the same value again returns early instead
    // of recursing.
    m_bModifie = bModifie;
    Notifie(true, bModifie);
}

void CDocumentBase::UpdateAllViews()
{
    AvantMiseAJour();
    Notifie(false, false);
}

void CDocumentBase::Notifie(bool bFlag, bool bModifie)
{
    // Work on a snapshot: observers may register or unregister others (or
    // themselves) while being called; one removed meanwhile is skipped.
    const std::vector<IObservateurDoc*> tabAppel = m_tabObservateurs;
    for (IObservateurDoc* pObservateur : tabAppel) {
        // The pointer is only compared until found in the live list, so an observer destroyed
        // after unregistering is not dereferenced.
        if (std::find(m_tabObservateurs.begin(), m_tabObservateurs.end(), pObservateur) ==
            m_tabObservateurs.end())
            continue;
        if (bFlag)
            pObservateur->OnModifiedFlag(this, bModifie);
        else
            pObservateur->OnUpdate(this);
    }
}

void CDocumentBase::AjouteObservateur(IObservateurDoc* pObservateur)
{
    if (pObservateur == nullptr || std::find(m_tabObservateurs.begin(), m_tabObservateurs.end(),
                                             pObservateur) != m_tabObservateurs.end())
        return;
    m_tabObservateurs.push_back(pObservateur);
}

void CDocumentBase::RetireObservateur(IObservateurDoc* pObservateur)
{
    std::erase(m_tabObservateurs, pObservateur);
}
