#pragma once
// The map window's view: the raid drawn on raster map tiles. Each place with
// a position is joined to the next one that has a position (places without
// one are passed over), in the colour of the day of the leg leaving it, dashed
// when that leg is a transport; stages carry the lodging icons of the other graphic views; named
// places are labelled where their label does not cover another; the current
// place is ringed. Under the tiles lies a plain background with a graticule,
// which is all there is without a tile template or a network; a scale bar and
// the tiles' attribution are drawn on top.
//
// The wheel zooms around the cursor, a drag pans, a click on a place makes it
// the current place of the data window, whose current place the map follows
// (panning only when it leaves the view). The zoom and centre stay while the
// raid changes; "Voir tout le raid" fits the raid.
//
// One drawing function (Dessine) serves the screen, the printer, the
// clipboard, the tests and the benchmark. It draws only what is in view,
// merges consecutive legs that end in the same pixel and, far out on a large
// raid, keeps a place per pixel.
#include "VueSentoly.h"
#include "platform/ImprTravail.h"
#include "platform/TuilesCarte.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <map>
#include <vector>

class CSentolyViewGrid;

// Where the tiles come from: the URL template (empty: none) and the text of
// the attribution shown with them.
struct SFondCarte {
    QString m_strModele;
    QString m_strAttribution;

    // The default: the standard tiles of OpenStreetMap, whose usage policy
    // accepts desktop programs that identify themselves, honour the cache
    // lifetimes, keep to two connections and never fetch in bulk.
    static SFondCarte ParDefaut();
    // The settings ("Carte"/"Modele", "Carte/Attribution"; the default while
    // never set), overridden by the environment: SENTOLY_TILE_URL and, with
    // it, SENTOLY_TILE_ATTRIBUTION (default: the default's attribution for
    // the default template, none for another).
    static SFondCarte Courant();
    // Writes the settings (an empty template is kept: no tiles).
    void Enregistre() const;
    // Whether tiles may be loaded from the current template: asks once (the
    // answer is kept); SENTOLY_TILE_URL or a template chosen in the
    // "Fond de carte..." dialog counts as a yes.
    static bool Accord(QWidget* pParent);
};

class CSentolyViewCarte : public CVueSentoly, public CImprimable
{
    Q_OBJECT
  public:
    explicit CSentolyViewCarte(QWidget* pParent = nullptr);
    ~CSentolyViewCarte() override;

    // On its first update the view takes the tile source of the settings,
    // asking whether it may load tiles from it when it never did.
    void OnUpdate(CVue* pSender, long lHint) override;

    // Draws the map of doc on a client area of that size with the current
    // zoom and centre. Without bRaccourcis the plain way: every place
    // projected again, every leg drawn on its own through the painter, in
    // view or not, none merged, icons drawn over one another (the reference
    // the fast way is checked and timed against).
    void Dessine(QPainter& dc, QSize taille, const CSentolyDoc& doc, bool bRaccourcis = true);
    // The map as the window shows it now.
    QImage Image();

    // The colour of the legs of day n (0: the first), in turn from a palette.
    static QColor CouleurJour(int nJour);
    // The plain background under the tiles.
    static QColor CouleurFond();

    // Zoom (0 to CTuilesCarte::ZOOM_MAX) and centre (normalised Mercator).
    int m_nZoom = 2;
    QPointF m_ptCentre{0.5, 0.5};
    // The current place: the data window's while it is open.
    int m_nLieuCourant = -1;

    CTuilesCarte& GetTuiles() { return m_tuiles; }
    const SFondCarte& GetFond() const { return m_fond; }
    // Takes a new tile source (empty template: no tiles) and repaints.
    void SetFond(const SFondCarte& fond);

    // The largest zoom at which the raid's positions fit in that size, and the
    // centre of their box; false when no place has a position.
    bool CadreRaid(QSize taille, int& nZoom, QPointF& ptCentre);
    // "Voir tout le raid".
    void VoirTout();
    // Zooms by nPas steps keeping the map point under ptEcran in place.
    void Zoome(int nPas, QPointF ptEcran);
    // The place drawn nearest to ptEcran within a few pixels, or -1.
    int LieuEn(QPoint ptEcran);
    // Device pixel of a normalised Mercator position in a client area of that size.
    QPointF VersEcran(const SMercator& m, QSize taille) const;

    // Command handlers.
    void OnFondCarte();
    void OnImprime();
    void OnApercu();
    void OnCopie();

    // Print and preview: one page, the map as on screen scaled to the page.
    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info) override;
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override;

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

  private:
    // One place with a position, projected.
    struct SPoint {
        SMercator m;
        int nLieu;
        int nJour;       // 0 for the first day
        bool bTransport; // the leg leaving it is not self-propelled
        bool bEtape;
        bool bPrincipal; // depth 0
    };
    // Bounding box of a run of consecutive points (and of the leg leaving the last).
    struct SBloc {
        double x0, y0, x1, y1;
    };
    void ChargeFond();
    // The raid thinned out for a zoom.
    struct SNiveau {
        std::vector<SPoint> tabPoints;
        std::vector<SBloc> tabBlocs;
    };
    static std::vector<SBloc> Blocs(const std::vector<SPoint>& tabPoints);
    // The places to draw at that zoom when thinning them out pays (a large
    // raid seen from far), made on first use; nullptr: every place.
    const SNiveau* Niveau(int nZoom);
    // Projects the raid's positions after a notification.
    void Projette(const CSentolyDoc& doc);
    void DessineGraticule(QPainter& dc, QSize taille);
    void DessineTuiles(QPainter& dc, QSize taille);
    void DessineEchelle(QPainter& dc, QSize taille);
    void DessineAttribution(QPainter& dc, QSize taille);
    CSentolyViewGrid* VueDonnees() const;
    void SuitLieuCourant(int nLieu);
    // Pans so that the current place is in view, when it is not.
    void MontreLieuCourant();

    CTuilesCarte m_tuiles;
    SFondCarte m_fond;
    bool m_bFondCharge = false;
    bool m_bCadre = false;     // fitted once
    bool m_bCadreAuto = false; // fitted and not moved since: a resize fits again
    int m_nMolette = 0;        // wheel angle not yet turned into zoom steps
    std::vector<SPoint> m_tabPoints;
    std::vector<std::pair<double, double>> m_tabPositions; // latitude and longitude of each point
    std::vector<SBloc> m_tabBlocs;
    std::map<int, SNiveau> m_tabNiveaux;
    bool m_bProjete = false;
    // Drag state.
    bool m_bAppuye = false;
    bool m_bGlisse = false;
    QPoint m_ptAppui;
    QPointF m_ptCentreAppui;
    CSentolyViewGrid* m_pVueSuivie = nullptr;
};
