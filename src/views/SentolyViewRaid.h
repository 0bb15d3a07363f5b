#pragma once
// The raid graphic window's view: the raid as a table drawn day by day. A
// header row holds the titles of the layout's place fields; each day has a
// title ("Jour n") followed by alternating place rows (a grey box per place
// field) and leg rows (icons with the distance, the height difference and the
// time, or the vehicle of a transport leg). A stage place has two rows, one
// closing its day and one opening the next. Read-only; scrolls; prints at
// scale 3 on as many pages as its rows need, the header row on each, under
// the raid's name and over a footer.
//
// Layout units: a cell of width w at (column, row) covers the device pixels
// (column × s, row × s) to ((column + w) × s, (row + 20) × s), s being the
// scale (1 on screen, 3 when printing); every row is 20 units high. The
// scroll offsets are subtracted from every column and row start.
#include "VueSentoly.h"
#include "platform/ImprTravail.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CChamp;
class CSentolyDoc;
class CZoneDefilante;
class QPainter;

class CSentolyViewRaid : public CVueSentoly, public CImprimable
{
    Q_OBJECT
  public:
    explicit CSentolyViewRaid(QWidget* pParent = nullptr);
    ~CSentolyViewRaid() override;

    void OnInitialUpdate() override;
    void OnUpdate(CVue* pSender, long lHint) override;

    // Print hooks: pages of whole rows at scale 3 between the page's title
    // and footer, the header row repeated at the top of each.
    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info) override;
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override;

    // Draws the table with the current offsets and scale on the painter and
    // returns its extent in layout units, relative to the offsets. Rows that
    // do not meet rectVisible (device pixels) are not drawn, but count in the
    // extent. bImprimante: the device is a printer or a print preview (icons
    // are then enlarged by pixel replication).
    QSize DessineRaid(QPainter& peintre, const QRect& rectVisible, bool bImprimante);

    CZoneDefilante* GetZone() const { return m_pZone; }

    // Layout state while drawing (layout units).
    int m_nLigne = 0;
    int m_nColonne = 0;
    int m_nDecalageX = 0;
    int m_nDecalageY = 0;
    int m_nEchelle = 1; // device pixels per layout unit
    // The ten 10 x 10 leg icons: marker stone, rising arrow, falling arrow,
    // clock, six blank ones.
    std::vector<QImage> m_tabIcones;

  private:
    void Peint(QPainter& peintre, const QRect& rectZone);
    // Rows of the table a printed page holds below its header, in that zone
    // (device pixels).
    int LignesParPage(const QRect& zone) const;

    // Cell primitives; none of them changes m_nLigne.
    void CaseBoite(const std::string& strTexte, int w, int nAlignement);
    void CaseTexte(const std::string& strTexte, int w, int nAlignement);
    void CaseBitmap(const QImage& bitmap, int w);
    void CaseIconeTexte(int nIndex, const std::string& strTexte1, const std::string& strTexte2, int w);
    // Outline of the pixels of rect, its edges included.
    void Cadre(const QRect& rect);

    void TitreJour(int k);
    void LigneLieu(int nIndex, bool bDebutJour);
    void LigneTroncon(int nIndex);
    // Per place i (0 ... count) the stages among places 1 ... i - 1 that
    // open a day after them, kept while the raid does not change.
    const std::vector<int>& EtapesAvant(const CSentolyDoc& doc);
    // Whether the row starting at m_nLigne meets the visible area.
    bool LigneVisible() const;
    QRect RectCellule(int w) const;
    void TexteCellule(const QRect& rect, const std::string& strTexte, int nAlignement);
    static int DrapeauxAlignement(int nAlignement);
    // Metrics of the font at that stretch (0: as it is), kept from paint to paint.
    const QFontMetrics& Mesure(const QFont& police, int nEtirement);

    CZoneDefilante* m_pZone;
    bool m_bPremierePeinture = true;
    int m_nNbPages = 1;         // of the printout
    std::vector<int> m_tabEtapesAvant;
    const CSentolyDoc* m_pDocEtapes = nullptr;
    uint64_t m_nRevisionEtapes = 0;
    bool m_bEnteteFixe = false; // the header row ignores m_nDecalageY

    // Drawing state of one DessineRaid.
    QPainter* m_pPeintre = nullptr;
    QRect m_rectVisible;
    bool m_bImprimante = false;
    bool m_bDessine = true; // the current row is drawn
    QColor m_crFondTexte;   // background of opaque text, as the device keeps it
    QFont m_policePropre;   // the device's own font, for the day titles
    QFont m_police13;
    QFont m_police11;
    struct SMesure {
        QFont police;
        int nEtirement;
        QFontMetrics mesure;
    };
    std::deque<SMesure> m_tabMesures; // stable addresses
};
