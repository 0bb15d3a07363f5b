#include "SentolyViewGrid.h"

#include "IdCommandes.h"
#include "platform/Codec.h"

CSentolyViewGrid::CSentolyViewGrid(QWidget* pParent)
    : CVueProvisoire(CSentolyDocument::GENRE_DONNEES, IDR_SENTOLTYPE, pParent)
{
}

QString CSentolyViewGrid::ConstruitTexte(CSentolyDoc& doc) const
{
    QString str = QStringLiteral("%1  %2  %3  %4\n")
                      .arg(QStringLiteral("N°"), -4)
                      .arg(QStringLiteral("Lieu"), -30)
                      .arg(QStringLiteral("Alti"), 6)
                      .arg(QStringLiteral("Dist"), 6);
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu* p = doc.GetLieu(i);
        str += QStringLiteral("%1  %2  %3  %4\n")
                   .arg(i + 1, -4)
                   .arg(DepuisCp1252(p->m_strNom), -30)
                   .arg(p->m_nAltitude, 6)
                   .arg(double(p->m_fDistance), 6, 'f', 1);
    }
    if (doc.EstFige())
        str += QStringLiteral(" ---  Données figées\n");
    return str;
}
