#pragma once
// Screen hardcopy: a captured rectangle of the screen, printed alone on one
// page, scaled by a whole factor and centred.
#include <QPixmap>
#include <QRect>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;
class CImprContexte;

class CHardCopie
{
  public:
    CHardCopie() = default;
    CHardCopie(const CHardCopie&) = delete;
    CHardCopie& operator=(const CHardCopie&) = delete;

    // Replaces the picture by the screen pixels of r (screen coordinates,
    // clipped to the screen). An empty rectangle, or one wholly off the
    // screen, leaves no picture.
    void Capture(const QRect& r);
    // The rectangle (0, 0)-(10000, 10000), that is the whole screen.
    void CaptureEcran();

    // The screen pixels of r clipped to the screen, or a null pixmap. Real
    // screen pixels where the platform can read them; elsewhere the
    // rendering of the application's own windows over that area.
    static QPixmap CaptureZone(const QRect& r);

    // Prints the picture (captured from the whole screen first when there is
    // none) on one page of a new, unnamed job on the application's current
    // printer, after the print dialog when bAvecDialogue. Returns false when
    // the dialog was cancelled or the job could not start.
    bool Imprime(bool bAvecDialogue, QWidget* pParent = nullptr);
    bool Imprime(QPrinter& imprimante);

    // Draws the picture on the open page of dc: scaled by
    // f = min(W ÷ w, H ÷ h) and centred; a device that cannot stretch
    // pictures gets its top-left 400 x 200 unscaled at (500, 500), one that
    // cannot copy them nothing. Draws nothing without a picture.
    void DessineSur(CImprContexte& dc);

    // The captured picture; null until a capture succeeds.
    std::unique_ptr<QPixmap> m_pBmpHardCopie;

  private:
    void ImprimeTravail(CImprContexte& dc);
};
