/*
 * Walks the places in order with a running clock: an arrival is the previous departure plus the
 * leg, and a departure adds a pause or, at a stage, goes back to the start time. The leg and pause
 * rules are separate functions that touch no document, so day lengths can be computed from bare
 * figures with the same results.
 */
#include "schedule/HoraireTheorique.h"

bool PeutCalculerHoraire(const CSentolyDoc& doc)
{
    return doc.GetNbLieux() >= 2;
}

CTimeSpan PauseApres(CTimeSpan tsTroncon, int32_t nPauseParHeure)
{
    const int32_t nMinutes = tsTroncon.GetTotalSeconds() / 60;
    double dPause = static_cast<double>(nMinutes) * 0.016666666666666666;
    dPause = dPause * static_cast<double>(nPauseParHeure);
    // The cast cuts the fraction: 90 min at 5 gives 7.5, hence a pause of 7 min.
    return CTimeSpan(static_cast<int32_t>(dPause) * 60);
}

void CalculeHoraireLineaire(CSentolyDoc& doc, const std::string& strDepart, float fVitesseLineaire,
                            int32_t nPauseParHeure)
{
    const CTimeSpan tsDebut = TexteVersTemps(strDepart);
    CTimeSpan ts = tsDebut;
    CTimeSpan tsTroncon = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        CLieu* pLieu = doc.ModifieLieu(i);
        pLieu->m_tsArrivee = ts + tsTroncon;
        if (pLieu->m_bEtape)
            pLieu->m_tsDepart = tsDebut;
        else
            pLieu->m_tsDepart = pLieu->m_tsArrivee + PauseApres(tsTroncon, nPauseParHeure);
        ts = pLieu->m_tsDepart;
        // Kept for the next turn, since m_fDistance is the distance to the following place.
        tsTroncon = DureePour(pLieu->m_fDistance, fVitesseLineaire);
    }
    doc.UpdateAllViews();
}

CTimeSpan TempsTronconVitesses(int32_t nAltitudeDepart, float fDistance, int32_t nAltitudeArrivee,
                               const SVitesses& vitesses)
{
    // Wraps like the model's 32-bit height differences.
    const int32_t nDenivele = EnrouleSur32Bits(int64_t(nAltitudeArrivee) - nAltitudeDepart);
    // Climbing 600 m at 500 m/h takes 72 min, against 60 min for 3.5 km at 3.5 km/h, so the leg
    // lasts 72 min. A descent is negated because its speed is given as a positive figure here.
    const CTimeSpan tsVertical = nDenivele > 0
                                     ? DureePour(nDenivele, vitesses.m_fMontee)
                                     : DureePour(EnrouleSur32Bits(-int64_t(nDenivele)), vitesses.m_fDescente);
    const CTimeSpan tsHorizontal = DureePour(fDistance, vitesses.m_fLineaire);
    return tsVertical < tsHorizontal ? tsHorizontal : tsVertical;
}

void CalculeHoraireVitesses(CSentolyDoc& doc, const std::string& strDepart, float fVitesseLineaire,
                            float fVitesseMontee, float fVitesseDescente, int32_t nPauseParHeure)
{
    const SVitesses vitesses{fVitesseLineaire, fVitesseMontee, fVitesseDescente, nPauseParHeure};
    const CTimeSpan tsDebut = TexteVersTemps(strDepart);
    CTimeSpan ts = tsDebut;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        CLieu* pLieu = doc.ModifieLieu(i);
        CTimeSpan tsTroncon = 0;
        if (i > 0) {
            const CLieu* pPrecedent = doc.GetLieu(i - 1);
            tsTroncon = TempsTronconVitesses(pPrecedent->m_nAltitude, pPrecedent->m_fDistance,
                                             pLieu->m_nAltitude, vitesses);
            ts += tsTroncon;
        }
        pLieu->m_tsArrivee = ts;
        // The first place leaves at the start time even when it is not marked as a stage.
        if (i > 0 && !pLieu->m_bEtape)
            ts += PauseApres(tsTroncon, nPauseParHeure);
        else
            ts = tsDebut;
        pLieu->m_tsDepart = ts;
    }
    doc.UpdateAllViews();
}
