#pragma once
// Drawing context of a print job or a print preview: a QPainter begun on the
// device, the device's metrics in device pixels, its default font and raster
// capabilities, and page opening and closing.
#include <QFont>
#include <cstdint>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;
class QString;

// A font with the sizes of pDevice: nHauteur > 0 is the cell height (ascent +
// descent) and nHauteur < 0 the character height (em), both in device pixels.
// nPoids is 400 (normal) or 700 (bold); bPasFixe asks for a fixed pitch.
QFont CreePoliceSur(const QPaintDevice* pDevice, const QString& strFace, int nHauteur, int nPoids,
                    bool bPasFixe);

// Colour as 0x00BBGGRR (blue × 65536 + green × 256 + red).
using COLORREF = std::uint32_t;
constexpr COLORREF CouleurRGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Raster capabilities of a device.
enum : int {
    RC_BITBLT = 0x0001,
    RC_STRETCHBLT = 0x0800,
};

class CImprContexte
{
  public:
    // pPeintre must be active. With bPagesParPilote the driver that runs the
    // job opens and closes the pages itself (print preview, and printing from
    // the preview window): DebutPage and FinPage then do nothing. Otherwise
    // DebutPage starts a new sheet for every page after the first.
    // The painter gets the device's default font.
    CImprContexte(QPainter& peintre, bool bPagesParPilote);

    QPainter& GetPeintre() const { return m_peintre; }

    // Printable area in device pixels (horizontal and vertical resolution).
    int GetLargeur() const;
    int GetHauteur() const;
    // Device pixels per inch.
    int GetPixelsParPouceX() const;
    int GetPixelsParPouceY() const;

    // The font a freshly opened device has: 10-point "DejaVu Sans".
    const QFont& GetPoliceDefaut() const { return m_policeDefaut; }

    // RC_STRETCHBLT | RC_BITBLT for every Qt device; tests may restrict them.
    int GetCapacitesRaster() const { return m_nCapacitesRaster; }
    void SetCapacitesRaster(int nCapacites) { m_nCapacitesRaster = nCapacites; }

    bool GetPagesParPilote() const { return m_bPagesParPilote; }

    // Opens a page; does nothing while a page is open. Closing a page that is
    // not open does nothing either, so a job may nest page calls.
    void DebutPage();
    void FinPage();
    // Pages opened so far by DebutPage.
    int GetNbPagesOuvertes() const { return m_nPagesOuvertes; }

    // A font with the device's own font sizes: nHauteur > 0 is the cell
    // height (ascent + descent) and nHauteur < 0 the character height (em),
    // both in device pixels; 0 keeps the default size. nPoids is 400 (normal)
    // or 700 (bold).
    QFont CreePolice(const QString& strFace, int nHauteur, int nPoids, bool bPasFixe) const;

  private:
    QPainter& m_peintre;
    QPagedPaintDevice* m_pPagine;
    bool m_bPagesParPilote;
    bool m_bPageOuverte = false;
    int m_nPagesOuvertes = 0;
    int m_nCapacitesRaster = RC_BITBLT | RC_STRETCHBLT;
    QFont m_policeDefaut;
};
