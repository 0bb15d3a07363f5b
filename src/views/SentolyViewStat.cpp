#include "SentolyViewStat.h"

#include "IdCommandes.h"
#include "platform/Codec.h"

CSentolyViewStat::CSentolyViewStat(QWidget* pParent)
    : CVueProvisoire(CSentolyDocument::GENRE_STATS, IDR_STATISTIQUES, pParent)
{
}

QString CSentolyViewStat::ConstruitTexte(CSentolyDoc& doc) const
{
    const int nDernier = doc.GetNbLieux() - 1;
    return QStringLiteral("Statistiques du raid\n\nLieux : %1\nDistance : %2 km\nMontée : %3 m\n"
                          "Descente : %4 m\nAltitude max : %5 m\n")
        .arg(doc.GetNbLieux())
        .arg(double(doc.GetDistanceTotale(false)), 0, 'f', 1)
        .arg(nDernier >= 0 ? doc.SommeDenivele(nDernier, ARRET_DEPART, true) : 0)
        .arg(nDernier >= 0 ? doc.SommeDenivele(nDernier, ARRET_DEPART, false) : 0)
        .arg(doc.GetAltitudeMax());
}
