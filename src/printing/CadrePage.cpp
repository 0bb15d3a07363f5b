/*
 * Measures a page on the device and draws the header and footer around the area left free for a
 * picture. The constructor does the measuring once and stamps the date; Dessine then only reads
 * those figures, so it can run for each page of a job. The device context is held by reference and
 * must outlive the frame.
 */
#include "printing/CadrePage.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdio>
#include <ctime>

#include "platform/ImprContexte.h"

namespace
{
QFont PolicePage(const CImprContexte& dc)
{
    // At 600 pixels per inch the height is 600 * 10 / 72 = 83, passed negative to ask for a
    // character height.
    return dc.CreePolice(QStringLiteral("Courrier"), -(dc.GetPixelsParPouceY() * 10 / 72), 400, true);
}
} // namespace

QString CCadrePage::DateImpression()
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char szDate[64];
    std::strftime(szDate, sizeof szDate, "%d/%m/%y  %H:%M", &local);
    return QString::fromLatin1(szDate);
}

CCadrePage::CCadrePage(CImprContexte& dc, const QString& strTitre)
    : m_dc(dc), m_strTitre(strTitre), m_strDate(DateImpression())
{
    // Slots of one line of the device's default font, as the text printouts
    // count them: header in slots 0 to 2, the zone from slot 4 to P + 1,
    // footer in slots P + 2 and P + 3.
    const QFontMetrics fm(dc.GetPoliceDefaut(), dc.GetPeintre().device());
    m_nHauteurLigne = std::max(1, fm.height() + fm.leading());
    // With a height of 3000 and lines of 50, P is 60 - 4 = 56: the zone runs from y = 200 to 2899,
    // and the footer's text slot, 59, ends at 2999.
    m_nDernierCase = dc.GetHauteur() / m_nHauteurLigne - 4;
    m_nMarge = dc.GetLargeur() / 10;
    m_zone = QRect(QPoint(m_nMarge, 4 * m_nHauteurLigne),
                   QPoint(dc.GetLargeur() - 1, (m_nDernierCase + 2) * m_nHauteurLigne - 1));
}

void CCadrePage::Dessine(int nPage, int nPages) const
{
    QPainter& peintre = m_dc.GetPeintre();
    peintre.save();
    peintre.setFont(PolicePage(m_dc));
    peintre.setPen(Qt::black);
    const int lh = m_nHauteurLigne, W = m_dc.GetLargeur();
    // Clipping to the slot keeps a long title off its neighbours. Centring is within the band
    // right of the margin, not the full page width.
    auto texte = [&](int nCase, const QString& str, bool bCentre) {
        const QRect bande(m_nMarge, nCase * lh, W - m_nMarge, lh);
        peintre.save();
        peintre.setClipRect(bande);
        peintre.drawText(bande, (bCentre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine,
                         str);
        peintre.restore();
    };
    auto regle = [&](int y) {
        peintre.save();
        peintre.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
        peintre.drawLine(m_nMarge, y, W, y);
        peintre.restore();
    };
    texte(0, m_strTitre, false);
    regle(2 * lh + lh / 2);
    regle((m_nDernierCase + 2) * lh + lh / 2);
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d / %d", nPage, nPages);
    texte(m_nDernierCase + 3, m_strDate, false);
    texte(m_nDernierCase + 3, QString::fromLatin1(szPage), true);
    peintre.restore();
}
