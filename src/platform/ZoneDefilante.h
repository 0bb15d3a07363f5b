#pragma once
// The scrolling area of a scrolling view: a client area that a view draws
// itself, with scroll bars over a total size in pixels (text mapping: one
// pixel per unit, y downwards). Each bar shows when the total size exceeds
// the client area; its thumb shows the visible part. The page step (a click
// in the bar's trough) and the line step (an arrow, a wheel notch) are those
// given to SetScrollSizes; by default a page is a tenth of the total size and
// a line a tenth of a page.
//
// The owner draws through SetDessin: the function receives a painter on the
// client area and the rectangle to repaint, in client pixels. Drawing is not
// translated: the owner reads GetScrollPosition and offsets what it draws.
#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <functional>

class QPainter;

class CZoneDefilante : public QAbstractScrollArea
{
    Q_OBJECT
  public:
    using FnDessin = std::function<void(QPainter&, const QRect&)>;

    explicit CZoneDefilante(QWidget* pParent = nullptr);

    void SetDessin(FnDessin fnDessin) { m_fnDessin = std::move(fnDessin); }

    // Empty page or line sizes take the defaults.
    void SetScrollSizes(QSize total, QSize page = QSize(), QSize ligne = QSize());
    QSize GetTotalSize() const { return m_total; }
    QSize GetPageSize() const { return m_page; }
    QSize GetLineSize() const { return m_ligne; }
    // Top-left corner of the visible part, in pixels of the total size.
    QPoint GetScrollPosition() const;
    void ScrollToPosition(QPoint position);

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void MetAJourBarres();

    FnDessin m_fnDessin;
    QSize m_total{1, 1};
    QSize m_page{0, 0};
    QSize m_ligne{0, 0};
};
