#include "SentolyViewAlti.h"

#include "IdCommandes.h"
#include "platform/Codec.h"

CSentolyViewAlti::CSentolyViewAlti(QWidget* pParent)
    : CVueProvisoire(CSentolyDocument::GENRE_ALTIGRAPH, IDR_ALTIGRAPH, pParent)
{
}

QString CSentolyViewAlti::ConstruitTexte(CSentolyDoc& doc) const
{
    QString str = QStringLiteral("Altigraph : altitude en fonction de la distance\n\n");
    const int nMax = qMax(1, doc.GetAltitudeMax());
    float fDistance = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu* p = doc.GetLieu(i);
        const int nBarre = int(qint64(qMax(0, p->m_nAltitude)) * 40 / nMax);
        str += QStringLiteral("%1 km %2 m %3 %4\n")
                   .arg(double(fDistance), 6, 'f', 1)
                   .arg(p->m_nAltitude, 5)
                   .arg(QString(nBarre, u'#'), -40)
                   .arg(DepuisCp1252(p->m_strNom));
        fDistance += p->m_fDistance;
    }
    return str;
}
