#pragma once
// The altigraph window's view: the altitude profile of the raid against the
// distance travelled or the time of arrival, with the main places marked,
// lodging icons on the intermediate stages, transport legs dotted with their
// vehicle, and optional data labels per leg and per day.
//
// One drawing function (Dessine) serves the screen, the printer, the tests
// and anything else that needs the picture: a layout step (MiseEnPageAlti)
// places everything, then one painter per layer draws it. Printing and the
// preview run it at the page's resolution under the raid's name and a
// footer; copying puts the view's picture on the clipboard. The settings
// live as long as the window and start from their defaults.
#include "MiseEnPageAlti.h"
#include "VueSentoly.h"
#include "platform/ImprTravail.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <string>

class CGlyphesMonochromes;

// Where the drawing reads the texts of its data labels: the raid's derived
// values. A benchmark gives another reader to compare ways of computing them.
class CLectureDonneesAlti
{
  public:
    virtual ~CLectureDonneesAlti() = default;
    // Legs from main place k to main place i: "%skm  %dm %dm  %s" (self-propelled
    // distance, climbs, descents, elapsed time).
    virtual std::string TexteTroncon(CSentolyDoc& doc, int i, int k) const;
    // The day up to place i: "%skm  %sm %sm  %s".
    virtual std::string TexteJour(CSentolyDoc& doc, int i) const;
};

class CSentolyViewAlti : public CVueSentoly, public CImprimable
{
    Q_OBJECT
  public:
    explicit CSentolyViewAlti(QWidget* pParent = nullptr);
    ~CSentolyViewAlti() override;

    // Draws the whole profile of doc on a client area of that size, starting
    // by erasing it in white. Recomputes the two handle rectangles and may
    // put m_nDecalageDonnees back to 5 (data labels too close to the top).
    // Without bRaccourcis every label, tick and line is drawn in full
    // through the painter: the same picture, slower (the faster paths'
    // reference). Without bReduit every place is drawn, even where many
    // share a device column (the reference of the reduced layout).
    void Dessine(QPainter& dc, QSize taille, CSentolyDoc& doc, const CLectureDonneesAlti* pLecture = nullptr,
                 bool bRaccourcis = true, bool bReduit = true);
    // The picture as the window shows it now, rubber line included.
    QImage Image();

    void OnUpdate(CVue* pSender, long lHint) override;

    // The settings below, for the layout.
    SReglagesAlti Reglages() const;

    // Settings (defaults as at creation).
    int32_t m_nEchelleAltitude = -1; // axis top in m; -1 optimal, -3 fitted to the raid
    int32_t m_nLegendeAltitude = 1000;
    bool m_bEnDistance = true;
    int32_t m_nEchelleDistance = -1; // axis length in km; -1 optimal, -2 equal spacing
    int32_t m_nLegendeDistance = 10;
    int32_t m_nEchelleTemps = -1; // axis length in hours; -1 optimal
    bool m_bAfficheDonnees = true;
    int32_t m_nHauteurNoms = 100;   // height of the name zone above the graph
    int32_t m_nDecalageDonnees = 5; // leg labels start this far above the axis

    // Interaction state.
    QRect m_rectPoigneeNoms;
    QRect m_rectPoigneeDonnees; // empty while the data labels are hidden
    bool m_bTireNoms = false;
    bool m_bTireDonnees = false;
    // Row of the rubber line shown, -1 for none.
    int GetLigneXor() const { return m_nLigneXor; }

    // The view's area in screen coordinates; empty while it is hidden or its
    // window minimised.
    QRect RectEcranClient() const;

    // Command handlers.
    void OnHauteurLegende();
    void OnImprime();
    void OnApercu();
    void OnCopie();

    // Printout: one page, the picture the window shows (its size and
    // settings) drawn to fit the page between a title and a footer.
    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info) override;
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override;
    void OnEndPrinting(CInfoImpression& info) override;

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

  private:
    // Draws a layout of doc: the grid, the place lines and icons, the data
    // labels, the names and the profile, in that order (the labels' painters
    // are in the source file).
    void Peint(QPainter& dc, const SMiseEnPageAlti& m, CSentolyDoc& doc, const CLectureDonneesAlti* pLecture,
               bool bRaccourcis);
    void PeintGrille(QPainter& dc, const SMiseEnPageAlti& m, bool bPixels);
    void PeintIcones(QPainter& dc, const SMiseEnPageAlti& m, const CSentolyDoc& doc, bool bPixels);
    void PeintProfil(QPainter& dc, const SMiseEnPageAlti& m, const CSentolyDoc& doc);

    void AjouteReglages();
    // The picture must be drawn again.
    void Redessine();
    // Moves the inverted rubber line to that row (-1: hides it).
    void LigneXor(int nLigne);
    void PrepareImage();

    int m_nLigneXor = -1;
    QImage m_image; // last drawing of the window
    // The last layout and what it was made from: drawing the same raid
    // again at the same size and settings lays nothing out.
    struct SCleMiseEnPage {
        const CSentolyDoc* pDoc = nullptr;
        uint64_t nRevision = 0;
        QSize taille;
        SReglagesAlti reglages;
        bool bReduit = true;
        bool operator==(const SCleMiseEnPage&) const = default;
    };
    SCleMiseEnPage m_cleMiseEnPage;
    std::unique_ptr<SMiseEnPageAlti> m_pMiseEnPage;
    bool m_bImageAJour = false;
};
