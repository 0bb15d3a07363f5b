#include "SentolyViewRaid.h"

#include "IdCommandes.h"
#include "platform/Codec.h"

CSentolyViewRaid::CSentolyViewRaid(QWidget* pParent)
    : CVueProvisoire(CSentolyDocument::GENRE_RAID, IDR_RAID, pParent)
{
}

QString CSentolyViewRaid::ConstruitTexte(CSentolyDoc& doc) const
{
    QString str;
    int nJour = 1;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu* p = doc.GetLieu(i);
        if (i == 0)
            str += QStringLiteral("Jour %1\n").arg(nJour);
        str += QStringLiteral("   %1 (%2 m) - %3, %4\n")
                   .arg(DepuisCp1252(p->m_strNom))
                   .arg(p->m_nAltitude)
                   .arg(DepuisCp1252(p->m_strCouchage), DepuisCp1252(p->m_strDeplacement));
        if (p->m_bEtape && i > 0 && i + 1 < doc.GetNbLieux())
            str += QStringLiteral("Jour %1\n").arg(++nJour);
    }
    return str;
}
