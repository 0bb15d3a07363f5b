/*
 * Runs the place editors on the raid's places, one after another. Each loop fetches or appends a
 * place, copies it, shows the editor, then refreshes the views and reports the place to the
 * callback. The index is the loop's steering: the editor moves it to a neighbour or sets it to -1
 * to finish. The full editor works on the place itself, the simplified one on copies of four
 * values.
 */
#include "EditionLieux.h"
#include "LieuDlg.h"
#include "LieuSimplifieDlg.h"
#include "model/SentolyDoc.h"

namespace
{
int s_nModeEditeur = 0;

// Coordinates count only when both places have a position, so leftover values in a place without
// one make no difference.
bool MemeLieu(const CLieu& a, const CLieu& b)
{
    return a.m_strNom == b.m_strNom && a.m_nProfondeur == b.m_nProfondeur && a.m_bEtape == b.m_bEtape &&
           a.m_strRestauration == b.m_strRestauration && a.m_strCouchage == b.m_strCouchage &&
           a.m_strDeplacement == b.m_strDeplacement && a.m_nAltitude == b.m_nAltitude &&
           a.m_fDistance == b.m_fDistance && a.m_tsArrivee == b.m_tsArrivee && a.m_tsDepart == b.m_tsDepart &&
           a.m_strLeader == b.m_strLeader && a.m_strCommentaire == b.m_strCommentaire &&
           a.APosition() == b.APosition() &&
           (!a.APosition() || (a.m_dLatitude == b.m_dLatitude && a.m_dLongitude == b.m_dLongitude));
}
} // namespace

int GetModeEditeurLieu()
{
    return s_nModeEditeur;
}
void SetModeEditeurLieu(int nMode)
{
    s_nModeEditeur = nMode;
}

bool EditeLieu(CLieu& lieu, int& nIndex, QWidget* pParent)
{
    CLieuDlg dlg(pParent);
    dlg.m_pLieu = &lieu;
    dlg.m_nMode = s_nModeEditeur;
    const int nResultat = dlg.DoModal();
    // Kept after "Annuler" too, so the next place opens in the mode last chosen.
    s_nModeEditeur = dlg.m_nMode;
    if (dlg.m_nNavigation == -1)
        --nIndex;
    else if (dlg.m_nNavigation == 1)
        ++nIndex;
    else
        nIndex = -1;
    return nResultat != IDCANCEL;
}

bool EditeLieuSimplifie(CLieu& lieu, int& nIndex, QWidget* pParent)
{
    CLieuSimplifieDlg dlg(pParent);
    dlg.m_strNom = lieu.m_strNom;
    // Any depth other than 0 shows as unticked and comes back as 1 on OK, so a depth of 2 becomes
    // 1.
    dlg.m_bLegende = lieu.m_nProfondeur == 0;
    dlg.m_fDistance = lieu.m_fDistance;
    dlg.m_nAltitude = lieu.m_nAltitude;
    dlg.m_pnIndex = &nIndex;
    if (dlg.DoModal() != IDOK)
        return false;
    lieu.m_strNom = dlg.m_strNom;
    lieu.m_nProfondeur = dlg.m_bLegende ? 0 : 1;
    lieu.m_fDistance = dlg.m_fDistance;
    lieu.m_nAltitude = dlg.m_nAltitude;
    return true;
}

bool EditeLieux(CSentolyDoc& doc, int nIndex, QWidget* pParent, const FnLieuEdite& fnEdite)
{
    for (;;) {
        CLieu* pLieu = doc.ModifieLieu(nIndex);
        const bool bAjoute = pLieu == nullptr;
        if (bAjoute) {
            // Only the index just past the end appends: with 3 places, ">>" from index 2 gives 3
            // and adds a place, while a start at 7 ends at once.
            if (nIndex != doc.GetNbLieux())
                return true;
            pLieu = doc.AjouteLieu();
        }
        // Saved now because the editor changes nIndex before the callback needs the number of the
        // place shown.
        const int nLieu = nIndex;
        doc.UpdateAllViews();
        CLieu avant;
        avant.Copie(*pLieu);
        const auto signale = [&] {
            if (fnEdite)
                fnEdite(nLieu, bAjoute ? nullptr : &avant);
        };
        if (!EditeLieu(*pLieu, nIndex, pParent)) {
            // The full editor may have written to the place before "Annuler", so only a comparison
            // with the copy tells whether the raid changed.
            if (!MemeLieu(avant, *pLieu)) {
                doc.UpdateAllViews();
                doc.SetModifiedFlag(true);
            }
            signale();
            return false;
        }
        doc.UpdateAllViews();
        doc.SetModifiedFlag(true);
        signale();
        if (nIndex == -1)
            return true;
    }
}

void SaisieSimplifiee(CSentolyDoc& doc, QWidget* pParent, const FnLieuEdite& fnEdite)
{
    int nIndex = 0;
    for (;;) {
        CLieu* pLieu = doc.ModifieLieu(nIndex);
        const bool bAjoute = pLieu == nullptr;
        if (bAjoute)
            pLieu = doc.AjouteLieu();
        // After an append the new place is the last one: 4 places give number 3.
        const int nLieu = bAjoute ? doc.GetNbLieux() - 1 : nIndex;
        CLieu avant;
        avant.Copie(*pLieu);
        doc.UpdateAllViews();
        const bool bOk = EditeLieuSimplifie(*pLieu, nIndex, pParent);
        if (bOk) {
            // EditeLieuSimplifie writes depth 1 when the legend is unticked; a stage is put back
            // to 0 here, before the views redraw.
            if (pLieu->m_bEtape)
                pLieu->m_nProfondeur = 0;
            doc.UpdateAllViews();
            doc.SetModifiedFlag(true);
        }
        if (fnEdite)
            fnEdite(nLieu, bAjoute ? nullptr : &avant);
        if (!bOk || nIndex == -1)
            return;
    }
}
