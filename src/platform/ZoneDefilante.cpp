/*
 * Keeps two scroll bars in step with a total size and the visible area, and leaves the drawing to
 * the owner's function. SetScrollSizes and each resize recompute the bars through MetAJourBarres;
 * each scroll repaints the viewport, where the owner reads the new position.
 */
#include "platform/ZoneDefilante.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace
{
// The page actions of a bar move by nPage instead of the thumb's size.
void PasDePage(QScrollBar* pBarre, const int& nPage)
{
    // nPage is a reference to a dimension of m_page, so later SetScrollSizes calls take effect
    // here. The signal comes before value() changes, so the target is still computed from the old
    // position: 100 with a page of 40 and a maximum of 120 goes to 120.
    QObject::connect(pBarre, &QAbstractSlider::actionTriggered, pBarre, [pBarre, &nPage](int nAction) {
        if (nAction == QAbstractSlider::SliderPageStepAdd)
            pBarre->setSliderPosition(std::min(pBarre->maximum(), pBarre->value() + nPage));
        else if (nAction == QAbstractSlider::SliderPageStepSub)
            pBarre->setSliderPosition(std::max(pBarre->minimum(), pBarre->value() - nPage));
    });
}
} // namespace

CZoneDefilante::CZoneDefilante(QWidget* pParent) : QAbstractScrollArea(pParent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    PasDePage(horizontalScrollBar(), m_page.rwidth());
    PasDePage(verticalScrollBar(), m_page.rheight());
}

void CZoneDefilante::SetScrollSizes(QSize total, QSize page, QSize ligne)
{
    m_total = total.expandedTo(QSize(0, 0));
    // The line default derives from the page, so the order matters: a total of 1000 x 600 gives
    // pages of 100 x 60 and lines of 10 x 6. The floor of 1 comes last, so that a tiny total still
    // scrolls.
    m_page = page.isEmpty() ? m_total / 10 : page;
    m_ligne = ligne.isEmpty() ? m_page / 10 : ligne;
    m_page = m_page.expandedTo(QSize(1, 1));
    m_ligne = m_ligne.expandedTo(QSize(1, 1));
    MetAJourBarres();
}

QPoint CZoneDefilante::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CZoneDefilante::ScrollToPosition(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void CZoneDefilante::MetAJourBarres()
{
    const QSize client = viewport()->size();
    // A total width of 1000 in a 300-pixel client gives 0 to 700; a total that fits gives an empty
    // range, which hides the bar.
    horizontalScrollBar()->setRange(0, std::max(0, m_total.width() - client.width()));
    // This step sets the thumb's length; the distance of a page click comes from PasDePage.
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    horizontalScrollBar()->setSingleStep(m_ligne.width());
    verticalScrollBar()->setRange(0, std::max(0, m_total.height() - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
    verticalScrollBar()->setSingleStep(m_ligne.height());
}

void CZoneDefilante::paintEvent(QPaintEvent* pEvent)
{
    if (!m_fnDessin)
        return;
    QPainter peintre(viewport());
    m_fnDessin(peintre, pEvent->rect());
}

void CZoneDefilante::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    MetAJourBarres();
}

void CZoneDefilante::scrollContentsBy(int, int)
{
    // Everything is repainted, since the drawing depends on the scroll position.
    viewport()->update();
}
