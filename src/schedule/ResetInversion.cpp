/*
 * Clears the times of a raid or turns its route round, with the two command functions asking for
 * confirmation before any change, and notifies the views after the last change.
 */
#include "schedule/ResetInversion.h"

#include <algorithm>

namespace
{
void EffaceHeures(CSentolyDoc& doc)
{
    for (auto& pLieu : doc.ModifieTabLieux()) {
        pLieu->m_tsArrivee = 0;
        pLieu->m_tsDepart = 0;
    }
}
} // namespace

void ResetHeures(CSentolyDoc& doc)
{
    EffaceHeures(doc);
    doc.UpdateAllViews();
}

void InverseRaid(CSentolyDoc& doc)
{
    EffaceHeures(doc);
    auto& tab = doc.ModifieTabLieux();
    // Signed, so that an empty list starts the loop below at -2 and skips it.
    const int n = static_cast<int>(tab.size());
    // Downwards, so each place takes what its predecessor had before.
    for (int k = n - 2; k >= 0; --k) {
        tab[k + 1]->m_fDistance = tab[k]->m_fDistance;
        tab[k + 1]->m_strDeplacement = tab[k]->m_strDeplacement;
        tab[k + 1]->m_strLeader = tab[k]->m_strLeader;
    }
    if (n > 0)
        tab[0]->m_fDistance = 0.0f;
    // Legs of 3, 4 and 0 are 0, 3 and 4 by now, so the reversal gives 4, 3 and 0.
    std::reverse(tab.begin(), tab.end());
    doc.UpdateAllViews();
}

bool CommandeResetHeures(CSentolyDoc& doc, IInvite& invite)
{
    if (invite.Demande("Reset des temps\n", EBoutonsInvite::OkAnnuler) != EReponseInvite::Ok)
        return false;
    ResetHeures(doc);
    return true;
}

bool CommandeInverseRaid(CSentolyDoc& doc, IInvite& invite)
{
    if (invite.Demande("Inversion du raid ?\n(avec reset des temps)\n", EBoutonsInvite::OkAnnuler) !=
        EReponseInvite::Ok)
        return false;
    InverseRaid(doc);
    return true;
}
