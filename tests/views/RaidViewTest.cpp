// The raid view: the row sequence and texts of the table (read back from a
// recording paint device), its geometry and icons rendered into a QImage, the
// partial drawing of the visible rows, the scroll sizes and the printout.
#include "../printing/AideImpression.h"
#include "platform/ImprTravail.h"
#include "platform/ZoneDefilante.h"
#include "views/IconesRaid.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewRaid.h"

#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>

namespace
{
// A paint device that keeps what is drawn on it: texts at their baseline,
// images at their target, rectangles with their brush.
class CEnregistreur : public QPaintDevice
{
  public:
    struct STexte {
        QPointF point;
        QString strTexte;
    };
    struct SImage {
        QRectF rect;
        QImage image;
    };
    struct SRect {
        QRect rect;
        Qt::BrushStyle nBrosse;
        QColor couleur;
    };
    std::vector<STexte> m_tabTextes;
    std::vector<SImage> m_tabImages;
    std::vector<SRect> m_tabRects;

    QPaintEngine* paintEngine() const override { return &m_moteur; }

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 3000;
        case PdmHeight:
            return 6000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

  private:
    class CMoteur : public QPaintEngine
    {
      public:
        explicit CMoteur(CEnregistreur& dev) : QPaintEngine(QPaintEngine::AllFeatures), m_dev(dev) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF& r, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
        {
            m_dev.m_tabImages.push_back({r, image});
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            m_dev.m_tabTextes.push_back({p, item.text()});
        }
        void drawRects(const QRect* pRects, int n) override
        {
            for (int k = 0; k < n; ++k)
                m_dev.m_tabRects.push_back(
                    {pRects[k], painter()->brush().style(), painter()->brush().color()});
        }
        void drawRects(const QRectF* pRects, int n) override
        {
            for (int k = 0; k < n; ++k)
                m_dev.m_tabRects.push_back(
                    {pRects[k].toRect(), painter()->brush().style(), painter()->brush().color()});
        }
        Type type() const override { return QPaintEngine::User; }

      private:
        CEnregistreur& m_dev;
    };
    mutable CMoteur m_moteur{*this};
};

// Whether the part of image at (x, y) holds the icon's pixels, each one an
// s x s block.
bool IconeEn(const QImage& image, int x, int y, const QImage& icone, int s = 1)
{
    for (int j = 0; j < icone.height() * s; ++j)
        for (int i = 0; i < icone.width() * s; ++i)
            if (image.pixel(x + i, y + j) != icone.pixel(i / s, j / s))
                return false;
    return !icone.isNull();
}

// Name of an icon for the row descriptions.
QString NomIcone(const QImage& image)
{
    for (int n : {112, 113, 114, 116, 117, 140, 141, 142, 143, 146, 148, 149, 150, 151})
        if (image.size() == IconeRaid(n).size() && IconeEn(image, 0, 0, IconeRaid(n)))
            return QStringLiteral("[%1]").arg(n);
    return QStringLiteral("[?]");
}

class RaidView : public ::testing::Test
{
  protected:
    void SetUp() override { Recommence(); }
    // A new view on a new empty raid; the document goes with its last view.
    void Recommence()
    {
        pVue.reset();
        pDocument = new CRaidOuvert;
        doc = &pDocument->GetDoc();
        pVue = std::make_unique<CSentolyViewRaid>();
        pDocument->AddView(pVue.get());
    }

    // A three-place raid in two days, place 1 being a stage; the layout holds
    // the place fields with special texts and four leg fields.
    void RemplitTroisLieux(const char* szDeplacement1 = "Ski", bool bEtape1 = true)
    {
        const struct {
            const char* szNom;
            int nAltitude;
            float fDistance;
            const char* szDeplacement;
            int nArrivee, nDepart;
            const char* szCouchage;
            const char* szLeader;
        } tab[] = {
            {"Depart", 1000, 5.0f, "Ski", 0, 8 * 60, "Refuge", "Ana"},
            {"Cabane", 1350, 3.0f, szDeplacement1, 11 * 60, 8 * 60 + 30, "Refuge", "Bob"},
            {"Col", 1230, 0.0f, "Ski", 10 * 60, 0, "Hotel", ""},
        };
        for (const auto& l : tab) {
            CLieu* p = doc->AjouteLieuLu();
            p->m_strNom = l.szNom;
            p->m_nAltitude = l.nAltitude;
            p->m_fDistance = l.fDistance;
            p->m_strDeplacement = l.szDeplacement;
            p->m_tsArrivee = CTimeSpan(l.nArrivee * 60);
            p->m_tsDepart = CTimeSpan(l.nDepart * 60);
            p->m_bEtape = bEtape1 || l.szNom != std::string("Cabane");
            p->m_strCouchage = l.szCouchage;
            p->m_strLeader = l.szLeader;
        }
        Disposition({2, 1, 17, 3, 6, 7, 10, 12, 13, 14, 22, 29, 15, 4, 20});
    }
    void Disposition(std::initializer_list<int> codes)
    {
        doc->m_tabChamps.Vide();
        for (int nCode : codes)
            doc->m_tabChamps.AjouteCopie(*doc->m_tabCatalogue.TrouveCode(nCode));
    }

    // What each 20-pixel row shows, at scale 1 from offset 0, left to right:
    // texts (trimmed), icons as [resource], lodging frames as [cadre].
    std::vector<QString> Lignes()
    {
        CEnregistreur dev;
        {
            QPainter p(&dev);
            pVue->m_nEchelle = 1;
            pVue->m_nDecalageX = pVue->m_nDecalageY = 0;
            m_etendue = pVue->DessineRaid(p, QRect(0, 0, 3000, 6000), false);
        }
        std::map<int, std::multimap<double, QString>> lignes;
        auto fnLigne = [](double y) { return int(y - 10) / 20; };
        for (const auto& t : dev.m_tabTextes)
            lignes[fnLigne(t.point.y())].emplace(t.point.x(), t.strTexte.trimmed());
        for (const auto& i : dev.m_tabImages)
            lignes[fnLigne(i.rect.top())].emplace(i.rect.left(), NomIcone(i.image));
        for (const auto& r : dev.m_tabRects)
            if (r.nBrosse == Qt::NoBrush)
                lignes[fnLigne(r.rect.top())].emplace(r.rect.left() - 0.5, QStringLiteral("[cadre]"));
        std::vector<QString> tab(size_t(fnLigne(m_etendue.height() - 1) + 1));
        for (const auto& [nLigne, cellules] : lignes) {
            QStringList tabCellules;
            for (const auto& [x, str] : cellules)
                tabCellules << str;
            tab.at(size_t(nLigne)) = tabCellules.join(QLatin1Char('|'));
        }
        return tab;
    }

    QImage Image(int nEchelle, bool bImprimante, QRect rectVisible = QRect(0, 0, 2400, 1400))
    {
        QImage image(2400, 1400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        pVue->m_nEchelle = nEchelle;
        pVue->m_nDecalageX = pVue->m_nDecalageY = 0;
        m_etendue = pVue->DessineRaid(p, rectVisible, bImprimante);
        return image;
    }

    CRaidOuvert* pDocument = nullptr;
    CSentolyDoc* doc = nullptr;
    std::unique_ptr<CSentolyViewRaid> pVue;
    QSize m_etendue;
};
} // namespace

TEST_F(RaidView, RowsOfTheThreePlaceRaid)
{
    RemplitTroisLieux();
    const std::vector<QString> attendues = {
        "LIEU|DODO|ALTI|D+/j|D-/j|Di/j|HArr|HDep|H/j",
        "",
        "Jour 1",
        "Depart|1000m|0m|0m|0.0 km|8:00|0:00",
        "[148]|5.0  km|[149]|350m|[151]|3:00|116m/h  7.0%  Ana",
        "Cabane|[cadre]|[114]|1350m|350m|0m|5.0  km|11:00|3:00",
        "",
        "Jour 2",
        "Cabane|[cadre]|[114]|1350m|0m|0m|0.0 km|8:30|0:00",
        "[148]|3.0  km|[150]|-120m|[151]|1:30|-80m/h  -4.0%  Bob",
        "Col|1230m|0m|-120m|3.0  km|10:00|1:30",
    };
    EXPECT_EQ(Lignes(), attendues);
    // Extent: the header's last column (LIEU 140, DODO 25, ALTI 42, five of
    // 49 and Di/j 42, each sharing a border) and the eleven rows below row 10.
    EXPECT_EQ(m_etendue, QSize(30 + 139 + 24 + 41 + 5 * 48 + 41, 10 + 11 * 20));

    // Without stages but the first, the same places make one day: the
    // middle place has one row and no lodging icon.
    Recommence();
    RemplitTroisLieux("Ski", false);
    const std::vector<QString> unJour = Lignes();
    ASSERT_EQ(unJour.size(), 8u);
    EXPECT_EQ(unJour[5], "Cabane|1350m|350m|0m|5.0  km|11:00|8:30|3:00");

    // The other day fields: at the start of a day the speeds are empty and
    // the day's climbing, descending and pause times "0:00"; at its end they
    // hold the values.
    Recommence();
    RemplitTroisLieux();
    Disposition({2, 24, 25, 31, 32, 33});
    const std::vector<QString> champsJour = Lignes();
    EXPECT_EQ(champsJour.at(0), "LIEU|VDM/jo|VDD/jo|H+/j|H-/j|Hp/j");
    EXPECT_EQ(champsJour.at(5), "Cabane|116m/h|0m/h|3:00|0:00|0:00");
    EXPECT_EQ(champsJour.at(8), "Cabane|0:00|0:00|0:00");
}

TEST_F(RaidView, TransportLegShowsOnlyItsVehicleAndTime)
{
    const struct {
        const char* szDeplacement;
        const char* szLigne;
    } tabCas[] = {
        {"Benne", "[141]|[151]|1:30"}, {"Voiture", "[140]|[151]|1:30"}, {"Taxi", "[140]|[151]|1:30"},
        {"Car", "[142]|[151]|1:30"},   {"Train", "[143]|[151]|1:30"},   {"T\xE9leski", "[146]|[151]|1:30"},
        {"ski", "[141]|[151]|1:30"}, // not a self-propelled text: a cable car
    };
    for (const auto& c : tabCas) {
        Recommence();
        RemplitTroisLieux(c.szDeplacement);
        EXPECT_EQ(Lignes().at(9), c.szLigne) << c.szDeplacement;
    }
    // The vehicle's cell width moves the clock: car 25, coach and train 30, others 20.
    const struct {
        const char* szDeplacement;
        int nLargeur;
    } tabLargeurs[] = {{"Voiture", 25}, {"Car", 30}, {"Train", 30}, {"T\xE9leski", 20}, {"Benne", 20}};
    for (const auto& c : tabLargeurs) {
        Recommence();
        RemplitTroisLieux(c.szDeplacement);
        const QImage image = Image(1, false);
        const int xHorloge = 60 + c.nLargeur + 4, yHorloge = 10 + 9 * 20 + 5;
        EXPECT_TRUE(IconeEn(image, xHorloge, yHorloge, IconeRaid(IDB_HORLOGE))) << c.szDeplacement;
    }
}

TEST_F(RaidView, CellsAndIconsRenderedIntoAnImage)
{
    RemplitTroisLieux();
    const QImage image = Image(1, false);
    const QRgb noir = qRgb(0, 0, 0), gris = qRgb(240, 240, 240);
    // Header boxes: LIEU from x 30 to 169, DODO sharing its border at 169.
    EXPECT_EQ(image.pixel(30, 20), noir);
    EXPECT_EQ(image.pixel(100, 10), noir);
    EXPECT_EQ(image.pixel(100, 29), noir);
    EXPECT_EQ(image.pixel(169, 20), noir);
    EXPECT_EQ(image.pixel(31, 12), gris);
    EXPECT_EQ(image.pixel(168, 27), gris);
    EXPECT_EQ(image.pixel(29, 20), qRgb(255, 255, 255));
    // Leg row 4 (y 90): marker stone 4 pixels into the cell at 60, rising
    // arrow after 20 + 40 units, clock after another 60.
    EXPECT_TRUE(IconeEn(image, 64, 95, IconeRaid(IDB_BORNE)));
    EXPECT_TRUE(IconeEn(image, 124, 95, IconeRaid(IDB_MONTEE)));
    EXPECT_TRUE(IconeEn(image, 184, 95, IconeRaid(IDB_HORLOGE)));
    // Leg row 9 descends.
    EXPECT_TRUE(IconeEn(image, 124, 195, IconeRaid(IDB_DESCENTE)));
    // The hut of the intermediate stage in its frame (DODO at column 169,
    // row 5 at y 110): icon 15 x 15 at x 169 + 4, y 110 + 2; frame to
    // (194, 129).
    EXPECT_TRUE(IconeEn(image, 173, 112, IconeRaid(IDB_REFUGE)));
    EXPECT_EQ(image.pixel(169, 110), noir);
    EXPECT_EQ(image.pixel(194, 129), noir);
    EXPECT_EQ(image.pixel(180, 110), noir);

    // Printing: scale 3, every icon pixel a 3 x 3 block from the anchor
    // 3 × column + width ÷ 2 + 4.
    const QImage page = Image(3, true);
    EXPECT_TRUE(IconeEn(page, 180 + 9, 3 * 95, IconeRaid(IDB_BORNE), 3));
    EXPECT_TRUE(IconeEn(page, 3 * 169 + 7 + 4, 3 * 112, IconeRaid(IDB_REFUGE), 3));
    EXPECT_EQ(page.pixel(90, 60), noir); // header box corner
    EXPECT_EQ(page.pixel(92, 63), gris);
    EXPECT_EQ(m_etendue.height(), 10 + 11 * 20); // in layout units, whatever the scale
}

TEST_F(RaidView, OnlyTheVisibleRowsAreDrawn)
{
    RemplitTroisLieux();
    const QImage entiere = Image(1, false);
    const QSize etendue = m_etendue;
    for (const QRect& rect : {QRect(0, 135, 2400, 40), QRect(0, 0, 2400, 15), QRect(0, 200, 2400, 1200)}) {
        const QImage partielle = Image(1, false, rect);
        EXPECT_EQ(m_etendue, etendue);
        // Every row meeting the area is drawn whole, as in the full drawing.
        const int yHaut = 10 + std::max(0, rect.top() - 10) / 20 * 20;
        const int yBas = std::min(240, 10 + ((rect.bottom() - 10) / 20 + 1) * 20);
        for (int y = std::max(0, yHaut); y < yBas; y += 3)
            for (int x = 0; x < 700; x += 3)
                ASSERT_EQ(partielle.pixel(x, y), entiere.pixel(x, y)) << x << "," << y;
        // Nothing far from it.
        for (int y : {rect.top() - 45, rect.bottom() + 45})
            for (int x = 0; x < 700; ++x)
                if (y >= 0 && y < 240) {
                    ASSERT_EQ(partielle.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
                }
    }
}

TEST_F(RaidView, LayoutWithoutPlaceFieldsDrawsTextOnWhite)
{
    RemplitTroisLieux();
    auto fnFondTitre = [this] {
        CEnregistreur dev;
        QPainter p(&dev);
        pVue->m_nEchelle = 1;
        pVue->DessineRaid(p, QRect(0, 0, 3000, 6000), false);
        // The opaque background behind "Jour 1" (row 2, from x 10).
        for (const auto& r : dev.m_tabRects)
            if (r.rect.top() >= 50 && r.rect.bottom() < 70 && r.rect.left() == 10)
                return r.couleur;
        return QColor();
    };
    EXPECT_EQ(fnFondTitre(), QColor(240, 240, 240));
    Disposition({4, 22, 20, 15});
    EXPECT_EQ(fnFondTitre(), QColor(Qt::white));
    const std::vector<QString> lignes = Lignes();
    EXPECT_EQ(lignes[0], "");
    EXPECT_EQ(lignes[3], "");
    EXPECT_EQ(lignes[4], "[148]|5.0  km|[149]|350m|[151]|3:00|116m/h  Ana");
    EXPECT_EQ(m_etendue.width(), 30);
}

TEST_F(RaidView, PaintSetsLinkAndScrollSizes)
{
    pVue->resize(500, 300);
    pVue->show();
    pVue->OnInitialUpdate();
    CZoneDefilante& zone = *pVue->GetZone();
    EXPECT_EQ(zone.GetTotalSize(), QSize(100, 100));
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_RAID), pVue.get()); // by the update
    pDocument->SetVue(CRaidOuvert::GENRE_RAID, nullptr);
    pVue->grab();
    // An empty raid: the first paint's sizes stay.
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_RAID), pVue.get());
    EXPECT_EQ(zone.GetTotalSize(), QSize(200, 400));
    EXPECT_EQ(zone.GetPageSize(), QSize(20, 40));
    EXPECT_EQ(zone.GetLineSize(), QSize(2, 4));
    EXPECT_FALSE(EtatCommande({pVue.get(), pDocument}, ID_FILE_PRINT_PREVIEW).m_bActif);
    EXPECT_TRUE(EtatCommande({pVue.get(), pDocument}, ID_FILE_PRINT).m_bActif);

    for (int i = 0; i < 40; ++i) {
        CLieu* p = doc->AjouteLieuLu();
        p->m_strNom = "Lieu " + std::to_string(i);
        p->m_bEtape = i % 5 == 0;
    }
    pVue->OnUpdate(nullptr, 0);
    EXPECT_TRUE(EtatCommande({pVue.get(), pDocument}, ID_FILE_PRINT_PREVIEW).m_bActif);
    pVue->grab();
    Image(1, false);
    const QSize etendue = m_etendue;
    EXPECT_EQ(zone.GetTotalSize(), QSize(etendue.width() + 20, etendue.height() + 20));
    // Scrolled: the sizes still cover the whole table.
    zone.verticalScrollBar()->setValue(300);
    zone.horizontalScrollBar()->setValue(50);
    pVue->grab();
    EXPECT_EQ(pVue->m_nDecalageY, 300);
    EXPECT_EQ(pVue->m_nDecalageX, 50);
    EXPECT_EQ(pVue->m_nEchelle, 1);
    EXPECT_EQ(zone.GetTotalSize(), QSize(etendue.width() + 20, etendue.height() + 20));
    // A page step is a tenth of the table.
    zone.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(zone.GetScrollPosition().y(), 300 + (etendue.height() + 20) / 10);
}

TEST_F(RaidView, PrintsAtScaleThreeUnderATitleAndFooter)
{
    RemplitTroisLieux();
    QTemporaryDir dossier;
    const QString strPdf = dossier.filePath(QStringLiteral("raid.pdf"));
    auto pImprimante = ImprimantePdf(strPdf, 1800, 1200);
    ASSERT_TRUE(ImprimeVueSur(*pVue, *pImprimante, QStringLiteral("raid")));
    // A sheet of 3 x 2 inches holds eight rows under the header: the eleven
    // rows go on two pages, the header row repeated, none lost or doubled.
    EXPECT_EQ(NbPagesPdf(strPdf), 2);
    const QStringList pages = PagesTexte(strPdf);
    ASSERT_EQ(pages.size(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(pages[k].contains(QStringLiteral("LIEU")));
        EXPECT_TRUE(pages[k].contains(QStringLiteral("%1 / 2").arg(k + 1)));
    }
    for (const char* sz : {"Jour 1", "Jour 2", "Depart", "Cabane", "1350m", "116m/h"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(sz))) << sz;
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Col")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Depart")));
    EXPECT_EQ(pVue->m_nEchelle, 3);
    // The marker stone of the first leg, pixel for pixel at 600 dpi, 285
    // pixels below the top of the zone under the title.
    const QImage page = ImagePage(strPdf, 1, 600, dossier);
    ASSERT_FALSE(page.isNull());
    int yBorne = -1;
    for (int y = 285; y < page.height() - 30 && yBorne < 0; ++y)
        if (IconeEn(page, 189, y, IconeRaid(IDB_BORNE), 3))
            yBorne = y;
    EXPECT_GT(yBorne, 285);

    // A raid without places prints one page with its frame only.
    Recommence();
    const QString strVide = dossier.filePath(QStringLiteral("vide.pdf"));
    auto pImprimanteVide = ImprimantePdf(strVide, 1800, 1200);
    ASSERT_TRUE(ImprimeVueSur(*pVue, *pImprimanteVide, QStringLiteral("vide")));
    EXPECT_EQ(NbPagesPdf(strVide), 1);
    const QString strPageVide = PagesTexte(strVide).join(QString()).simplified();
    EXPECT_TRUE(strPageVide.endsWith(QStringLiteral("1 / 1")));
    EXPECT_FALSE(strPageVide.contains(QStringLiteral("LIEU")));
}

// A text too wide for its cell is drawn narrower, whole, or ends in "…" when
// even the narrowest face cannot hold it; its ink stays inside the cell.
TEST_F(RaidView, CutTextsAreNarrowedOrEllipsed)
{
    RemplitTroisLieux();
    doc->ModifieLieu(0)->m_strNom = "Les Contamines-Montjoie";
    doc->ModifieLieu(2)->m_strNom = "Refuge des Conscrits par le glacier de Tre-la-Tete";
    const std::vector<QString> lignes = Lignes();
    EXPECT_TRUE(lignes.at(0).startsWith(QStringLiteral("LIEU|DODO|ALTI"))); // "DODO" narrowed, whole
    EXPECT_TRUE(lignes.at(3).startsWith(QStringLiteral("Les Contamines-Montjoie|")));
    EXPECT_TRUE(lignes.at(10).startsWith(QStringLiteral("Refuge des Conscrits")));
    EXPECT_TRUE(lignes.at(10).section(QLatin1Char('|'), 0, 0).endsWith(QChar(0x2026)));
    // LIEU's box spans x 30 ... 169: its last 3 pixels inside hold no ink.
    const QImage image = Image(1, false);
    for (const int nLigne : {3, 10})
        for (int y = 10 + nLigne * 20 + 1; y < 10 + nLigne * 20 + 19; ++y)
            for (int x = 166; x < 169; ++x)
                EXPECT_EQ(image.pixel(x, y), qRgb(240, 240, 240)) << x << "," << y;
}

// Scrolled anywhere in a long raid of random days, the rows in sight are
// found without walking the places above them and drawn as the whole table
// draws them; the extent is the whole table's.
TEST_F(RaidView, ScrolledWindowMatchesTheWholeTable)
{
    std::mt19937 alea(5);
    for (int i = 0; i < 300; ++i) {
        CLieu* p = doc->AjouteLieuLu();
        p->m_strNom = "Lieu " + std::to_string(i);
        p->m_nAltitude = 1000 + int(alea() % 2000);
        p->m_bEtape = alea() % 5 == 0;
        p->m_fDistance = 1.5f;
        p->m_strDeplacement = alea() % 9 == 0 ? "Car" : "Ski";
    }
    Disposition({2, 1, 17, 3, 6, 10});
    const int W = 700;
    pVue->m_nEchelle = 1;
    pVue->m_nDecalageX = pVue->m_nDecalageY = 0;
    QSize etendue;
    {
        QImage vide(1, 1, QImage::Format_RGB32);
        QPainter p(&vide);
        etendue = pVue->DessineRaid(p, QRect(), false);
    }
    QImage entiere(W, etendue.height() + 20, QImage::Format_RGB32);
    entiere.fill(Qt::white);
    {
        QPainter p(&entiere);
        EXPECT_EQ(pVue->DessineRaid(p, entiere.rect(), false), etendue);
    }
    for (const int nDecalage : {0, 7, 433, 5000, 9999, etendue.height() - 390}) {
        SCOPED_TRACE(nDecalage);
        QImage fenetre(W, 400, QImage::Format_RGB32);
        fenetre.fill(Qt::white);
        pVue->m_nDecalageY = nDecalage;
        {
            QPainter p(&fenetre);
            EXPECT_EQ(pVue->DessineRaid(p, fenetre.rect(), false), QSize(etendue.width(), etendue.height() - nDecalage));
        }
        EXPECT_EQ(fenetre, entiere.copy(0, nDecalage, W, 400));
    }
}
