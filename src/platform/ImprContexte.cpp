/*
 * Gives printing code the size, resolution, fonts and page calls of the device behind an active
 * QPainter. Measures are read from the device on each call, while the page state is kept here:
 * DebutPage opens a page, and FinPage must close it before the next DebutPage can start another
 * sheet. Fonts are sized in pixels of that same device.
 */
#include "platform/ImprContexte.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

CImprContexte::CImprContexte(QPainter& peintre, bool bPagesParPilote)
    : m_peintre(peintre), m_pPagine(dynamic_cast<QPagedPaintDevice*>(peintre.device())),
      m_bPagesParPilote(bPagesParPilote), m_policeDefaut(QStringLiteral("DejaVu Sans"), 10)
{
    m_peintre.setFont(m_policeDefaut);
}

int CImprContexte::GetLargeur() const
{
    return m_peintre.device()->width();
}

int CImprContexte::GetHauteur() const
{
    return m_peintre.device()->height();
}

int CImprContexte::GetPixelsParPouceX() const
{
    return m_peintre.device()->logicalDpiX();
}

int CImprContexte::GetPixelsParPouceY() const
{
    return m_peintre.device()->logicalDpiY();
}

void CImprContexte::DebutPage()
{
    // In driver mode the return comes before the counter, so GetNbPagesOuvertes stays at 0.
    if (m_bPagesParPilote || m_bPageOuverte)
        return;
    // The first sheet exists as soon as the job starts.
    if (m_nPagesOuvertes > 0 && m_pPagine)
        m_pPagine->newPage();
    m_bPageOuverte = true;
    ++m_nPagesOuvertes;
}

void CImprContexte::FinPage()
{
    m_bPageOuverte = false;
}

QFont CreePoliceSur(const QPaintDevice* pDevice, const QString& strFace, int nHauteur, int nPoids,
                    bool bPasFixe)
{
    QFont police(strFace);
    police.setStyleHint(bPasFixe ? QFont::TypeWriter : QFont::AnyStyle);
    police.setFixedPitch(bPasFixe);
    police.setWeight(static_cast<QFont::Weight>(std::clamp(nPoids, 1, 1000)));
    if (nHauteur < 0) {
        police.setPixelSize(-nHauteur);
    } else if (nHauteur > 0) {
        // Qt sizes fonts by their em; scale so that ascent + descent = nHauteur.
        const int nReference = 1000;
        police.setPixelSize(nReference);
        const qreal cellule = QFontMetricsF(police, pDevice).height();
        // With nHauteur 40 and a reference cell of 1250 pixels, the em becomes 40 * 1000 / 1250 =
        // 32. A null cell height falls back to nHauteur itself.
        const int nTaille =
            cellule > 0 ? static_cast<int>(std::lround(nHauteur * nReference / cellule)) : nHauteur;
        police.setPixelSize(std::max(1, nTaille));
    }
    return police;
}

QFont CImprContexte::CreePolice(const QString& strFace, int nHauteur, int nPoids, bool bPasFixe) const
{
    QFont police = CreePoliceSur(m_peintre.device(), strFace, nHauteur, nPoids, bPasFixe);
    // CreePoliceSur sets no size for 0, hence the point size of the default font here.
    if (nHauteur == 0)
        police.setPointSize(m_policeDefaut.pointSize());
    return police;
}
