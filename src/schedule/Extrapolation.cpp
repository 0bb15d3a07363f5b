/*
 * Fills missing times between two timed places by sharing the elapsed time over the distances or
 * height differences between them. Both commands first go through PeutExtrapoler, which may alter
 * the end places and whose refusal ends the command. A time of 0 means missing, and an anchor time
 * put back to 0 blocks filling until the next timed place. By heights, the first pass fills
 * stretches that keep one direction, the averages are taken from its result, and the second pass
 * uses them on stretches that mix climbs and descents.
 */
#include "schedule/Extrapolation.h"

#include <cstdio>
#include <string>

namespace
{
bool AUnHoraire(const CLieu& lieu)
{
    return lieu.m_tsArrivee != 0 || lieu.m_tsDepart != 0;
}

// A place that is not a stage and has one of its two times gets the other.
void CompleteHoraire(CLieu& lieu)
{
    // A stage's arrival ends one day and its departure starts the next, so neither can stand in
    // for the other.
    if (lieu.m_bEtape)
        return;
    if (lieu.m_tsDepart == 0)
        lieu.m_tsDepart = lieu.m_tsArrivee;
    if (lieu.m_tsArrivee == 0)
        lieu.m_tsArrivee = lieu.m_tsDepart;
}

std::string Formate(const char* szFormat, double d1, double d2)
{
    char sz[256];
    std::snprintf(sz, sizeof sz, szFormat, d1, d2);
    return sz;
}

std::string Formate(const char* szFormat, int n1, int n2)
{
    char sz[256];
    std::snprintf(sz, sizeof sz, szFormat, n1, n2);
    return sz;
}

const char* const szTousRenseignes = "Tous vos horaires sont renseign\xE9s.\n Extrapolation inutile.\n";

// Height arithmetic wraps like the 32-bit values it works on, as in the model.
int32_t Ecart(int32_t nAltitude, int32_t nDepuis)
{
    return EnrouleSur32Bits(int64_t(nAltitude) - nDepuis);
}

int32_t Somme(int32_t n1, int32_t n2)
{
    return EnrouleSur32Bits(int64_t(n1) + n2);
}

int32_t Denivele(const CSentolyDoc& doc, int i)
{
    return i > 0 ? Ecart(doc.GetLieu(i)->m_nAltitude, doc.GetLieu(i - 1)->m_nAltitude) : 0;
}

// Each turn either extends the stretch since the last timed place or closes it. On closing, the
// height sum over the elapsed time gives a signed speed, which then times each leg in between.
// Leaving 1000 m at 8:00 and reaching 1500 m at 10:00 is 250 m/h, so a place at 1200 m gets 8:48.
void PremierePasseDenivele(CSentolyDoc& doc)
{
    int nAncre = -1;
    CTimeSpan tsAncre = 0;
    int32_t nSomme = 0;
    bool bMontee = true;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        CLieu& lieu = *doc.ModifieLieu(i);
        const int32_t h = Denivele(doc, i);
        bool bChange = false;
        // A zero sum means no direction is known yet, so flat legs after an anchor put off the
        // choice until the first real height change.
        if (nSomme == 0)
            bMontee = h > 0;
        else if (bMontee)
            bChange = h < 0;
        else
            bChange = h > 0;
        nSomme = Somme(nSomme, h);

        if (!AUnHoraire(lieu)) {
            // A reversal or an untimed stage inside the stretch voids the anchor; the second pass
            // takes up the reversals but stops at such stages too.
            if (bChange || lieu.m_bEtape)
                tsAncre = 0;
            continue;
        }
        CompleteHoraire(lieu);
        if (!bChange && nAncre != i - 1 && tsAncre != 0 && lieu.m_tsArrivee != 0) {
            const float fVitesse = static_cast<float>(VitesseHoraire(nSomme, lieu.m_tsArrivee - tsAncre));
            int32_t nAltitude = doc.GetLieu(nAncre)->m_nAltitude;
            for (int j = nAncre + 1; j < i; ++j) {
                CLieu& entre = *doc.ModifieLieu(j);
                tsAncre += DureePour(Ecart(entre.m_nAltitude, nAltitude), fVitesse);
                entre.m_tsArrivee = entre.m_tsDepart = tsAncre;
                nAltitude = entre.m_nAltitude;
            }
        }
        nSomme = 0;
        nAncre = i;
        tsAncre = lieu.m_tsDepart;
    }
}

// Height gained and height lost are summed apart; descents are charged at the average speed and
// the climbs share the time left. With +600 m and -450 m in 3 h at -900 m/h, the descent takes 30
// min, leaving 2.5 h for the climb, or 240 m/h. Timed places other than stages already have both
// times from the first pass.
void SecondePasseDenivele(CSentolyDoc& doc, float fDescenteMoyenne)
{
    int nAncre = -1;
    CTimeSpan tsAncre = 0;
    int32_t nMontee = 0;
    int32_t nDescente = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        CLieu& lieu = *doc.ModifieLieu(i);
        const int32_t h = Denivele(doc, i);
        if (h > 0)
            nMontee = Somme(nMontee, h);
        else
            nDescente = Somme(nDescente, h);

        if (!AUnHoraire(lieu)) {
            if (lieu.m_bEtape)
                tsAncre = 0;
            continue;
        }
        if (nAncre != i - 1 && tsAncre != 0 && lieu.m_tsArrivee != 0) {
            const CTimeSpan tsDescente = DureePour(nDescente, fDescenteMoyenne);
            const CTimeSpan tsMontee = lieu.m_tsArrivee - tsAncre - tsDescente;
            const float fMontee = static_cast<float>(VitesseHoraire(nMontee, tsMontee));
            int32_t nAltitude = doc.GetLieu(nAncre)->m_nAltitude;
            for (int j = nAncre + 1; j < i; ++j) {
                CLieu& entre = *doc.ModifieLieu(j);
                const int32_t g = Ecart(entre.m_nAltitude, nAltitude);
                tsAncre += g < 0 ? DureePour(g, fDescenteMoyenne) : DureePour(g, fMontee);
                entre.m_tsArrivee = entre.m_tsDepart = tsAncre;
                nAltitude = entre.m_nAltitude;
            }
        }
        nMontee = 0;
        nDescente = 0;
        nAncre = i;
        tsAncre = lieu.m_tsDepart;
    }
}
} // namespace

bool PeutExtrapoler(CSentolyDoc& doc, IInvite& invite)
{
    int nComplets = 0;
    int nJours = 0;
    int nJour = 1;
    bool bMatin = false;
    bool bTousRenseignes = true;

    const int n = doc.GetNbLieux();
    if (n == 0) {
        invite.Demande(szTousRenseignes, EBoutonsInvite::Ok);
        return false;
    }
    // A day is judged at the stage that closes it, from the departure of the stage before and its
    // own arrival. Cancelling at an incomplete day abandons the whole command.
    for (int i = 0; i < n; ++i) {
        CLieu& lieu = *doc.ModifieLieu(i);
        if (i == 0 || i == n - 1)
            lieu.m_bEtape = 1;
        if (lieu.m_bEtape) {
            if (i == 0) {
                // The first place ends no day; the copy makes it complete, or wholly untimed when
                // its departure is 0.
                lieu.m_tsArrivee = lieu.m_tsDepart;
            } else {
                if (lieu.m_tsArrivee != 0 && bMatin) {
                    ++nComplets;
                } else {
                    char sz[128];
                    std::snprintf(sz, sizeof sz, "Le jour %d ne pourra pas etre extrapol\xE9.\n\n", nJour);
                    std::string strTexte = sz;
                    if (!bMatin)
                        strTexte += "Il manque l'heure de d\xE9part le matin.\n";
                    // The literal is split after \xE9 because the e that follows is a hexadecimal
                    // digit and would be read as part of the escape.
                    if (lieu.m_tsArrivee == 0)
                        strTexte += "Il manque l'heure d'arriv\xE9"
                                    "e le soir.\n";
                    if (invite.Demande(strTexte, EBoutonsInvite::OkAnnuler) == EReponseInvite::Annuler)
                        return false;
                }
                ++nJours;
                ++nJour;
            }
            bMatin = lieu.m_tsDepart != 0;
        }
        // Stages need both times too, so a last place without a departure keeps the raid
        // incomplete.
        if (lieu.m_tsDepart == 0 || lieu.m_tsArrivee == 0)
            bTousRenseignes = false;
    }
    if (bTousRenseignes) {
        invite.Demande(szTousRenseignes, EBoutonsInvite::Ok);
        return false;
    }
    if (nComplets == 0) {
        // With a single day, the message for that day has already explained the refusal.
        if (nJours > 1)
            invite.Demande("Aucune extrapolation possible sur ce raid.\nIl faut rajouter des horaires.\n",
                           EBoutonsInvite::Ok);
        return false;
    }
    const std::string strTexte = Formate(
        "Il est possible d'extrapoler %d jours sur les %d jours du raid.\n\n Confirmer l'extrapolation ?\n",
        nComplets, nJours);
    return invite.Demande(strTexte, EBoutonsInvite::OkAnnuler) == EReponseInvite::Ok;
}

bool ExtrapoleDistance(CSentolyDoc& doc, IInvite& invite)
{
    if (!PeutExtrapoler(doc, invite))
        return false;
    int nAncre = -1;
    CTimeSpan tsAncre = 0;
    float fSomme = 0.0f;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        CLieu& lieu = *doc.ModifieLieu(i);
        if (!AUnHoraire(lieu)) {
            if (lieu.m_bEtape)
                tsAncre = 0;
            fSomme += lieu.m_fDistance;
            continue;
        }
        CompleteHoraire(lieu);
        // fSomme holds the legs from the anchor to this place, each distance being stored at the
        // place the leg leaves. With legs of 4 km and 6 km between 8:00 and 10:30, the speed is 4
        // km/h and the place between them gets 9:00.
        if (nAncre != i - 1 && tsAncre != 0 && lieu.m_tsArrivee != 0) {
            const float fVitesse = static_cast<float>(VitesseHoraire(fSomme, lieu.m_tsArrivee - tsAncre));
            float fDistance = doc.GetLieu(nAncre)->m_fDistance;
            for (int j = nAncre + 1; j < i; ++j) {
                CLieu& entre = *doc.ModifieLieu(j);
                tsAncre += DureePour(fDistance, fVitesse);
                entre.m_tsArrivee = entre.m_tsDepart = tsAncre;
                fDistance = entre.m_fDistance;
            }
        }
        nAncre = i;
        tsAncre = lieu.m_tsDepart;
        fSomme = lieu.m_fDistance;
    }
    doc.UpdateAllViews();
    return true;
}

CVitessesMoyennes CalculeVitessesMoyennes(const CSentolyDoc& doc)
{
    CVitessesMoyennes moyennes;
    float fSommeMontee = 0.0f;
    float fSommeDescente = 0.0f;
    int nMontees = 0;
    int nDescentes = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        if (lieu.m_tsDepart == 0 || lieu.m_tsArrivee == 0)
            moyennes.m_bHoraireManquant = true;
        if (i == 0)
            continue;
        const CLieu& precedent = *doc.GetLieu(i - 1);
        const int32_t h = Ecart(lieu.m_nAltitude, precedent.m_nAltitude);
        if (h == 0 || precedent.m_tsDepart == 0 || lieu.m_tsArrivee == 0)
            continue;
        // Measured from departure to arrival, so pauses stay out. Each leg weighs the same
        // whatever its length: climbs at 300 and 500 m/h average 400.
        const float fVitesse = static_cast<float>(VitesseHoraire(h, lieu.m_tsArrivee - precedent.m_tsDepart));
        if (fVitesse > 0.0f) {
            fSommeMontee += fVitesse;
            ++nMontees;
        } else {
            fSommeDescente += fVitesse;
            ++nDescentes;
        }
    }
    if (nMontees > 0)
        moyennes.m_fMontee = fSommeMontee / static_cast<float>(nMontees);
    if (nDescentes > 0)
        moyennes.m_fDescente = fSommeDescente / static_cast<float>(nDescentes);
    return moyennes;
}

bool ExtrapoleDenivele(CSentolyDoc& doc, IInvite& invite)
{
    if (!PeutExtrapoler(doc, invite))
        return false;
    PremierePasseDenivele(doc);
    const CVitessesMoyennes moyennes = CalculeVitessesMoyennes(doc);
    if (moyennes.m_bHoraireManquant) {
        // The views show the first pass while the question is open; cancelling keeps those times
        // and the command still returns true.
        doc.UpdateAllViews();
        const std::string strTexte =
            Formate("2i\xE8me passe d'extrapolation avec les vitesses moyennes "
                    "suivantes :\n montee : %4.0f m/h\ndescente : %4.0f m/h\n",
                    static_cast<double>(moyennes.m_fMontee), static_cast<double>(moyennes.m_fDescente));
        if (invite.Demande(strTexte, EBoutonsInvite::OkAnnuler) == EReponseInvite::Ok)
            SecondePasseDenivele(doc, moyennes.m_fDescente);
    }
    doc.UpdateAllViews();
    return true;
}
