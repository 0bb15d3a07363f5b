// The map view: tiles fetched from a local server (which ones, how often, the
// disk cache, failures), the picture of the example raid probed by pixel,
// the mouse, following the data window, printing and copying.
#include "../printing/AideImpression.h"
#include "RaidCarte.h"
#include "ServeurTuiles.h"
#include "document/RaidOuvert.h"
#include "platform/BoiteMessage.h"
#include "platform/ImprTravail.h"
#include "platform/Plateforme.h"
#include "views/IconesRaid.h"
#include "views/SentolyViewCarte.h"
#include "views/SentolyViewGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace
{
const QSize TAILLE(800, 600);

// Saves a picture where SENTOLY_CAPTURES points (to look at it), nowhere otherwise.
void Capture(const QImage& image, const char* szNom)
{
    if (qEnvironmentVariableIsSet("SENTOLY_CAPTURES"))
        image.save(qEnvironmentVariable("SENTOLY_CAPTURES") + u'/' + QLatin1String(szNom) +
                   QStringLiteral(".png"));
}

QString Cle(int z, int x, int y)
{
    return QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
}

// The tile under a device pixel of the view, as "z/x/y".
QString TuileEn(const CSentolyViewCarte& vue, QPointF pt)
{
    const double W = 256.0 * (1 << vue.m_nZoom);
    const double x = vue.m_ptCentre.x() + (pt.x() - vue.width() / 2.0) / W;
    const double y = vue.m_ptCentre.y() + (pt.y() - vue.height() / 2.0) / W;
    return Cle(vue.m_nZoom, int(std::floor(x * (1 << vue.m_nZoom))), int(std::floor(y * (1 << vue.m_nZoom))));
}

// Every tile that meets the view.
QSet<QString> TuilesVisibles(const CSentolyViewCarte& vue)
{
    QSet<QString> tab;
    for (int y = 0; y < vue.height(); y += 8)
        for (int x = 0; x < vue.width(); x += 8)
            tab.insert(TuileEn(vue, QPointF(x, y)));
    for (int y = 0; y < vue.height(); y += 8)
        tab.insert(TuileEn(vue, QPointF(vue.width() - 1, y)));
    for (int x = 0; x < vue.width(); x += 8)
        tab.insert(TuileEn(vue, QPointF(x, vue.height() - 1)));
    return tab;
}

class CarteView : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        InitPlateforme();
        ASSERT_TRUE(m_cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    }
    void TearDown() override
    {
        Ferme();
        qunsetenv("SENTOLY_TILE_URL");
        qunsetenv("SENTOLY_TILE_ATTRIBUTION");
    }
    // A map window on the example raid, fitted, tiles from strModele.
    CSentolyViewCarte& Ouvre(const QString& strModele)
    {
        qputenv("SENTOLY_TILE_URL", strModele.toUtf8());
        qputenv("SENTOLY_TILE_ATTRIBUTION", "Tuiles de test");
        m_pDocument = new CRaidOuvert;
        ChargeHauteRoute(m_pDocument->GetDoc());
        m_pVue = std::make_unique<CSentolyViewCarte>();
        m_pVue->resize(TAILLE);
        m_pDocument->AddView(m_pVue.get());
        m_pVue->OnInitialUpdate();
        return *m_pVue;
    }
    void Ferme()
    {
        m_pGrille.reset();
        m_pVue.reset(); // the document goes with its last view
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Repaints until every tile of tab is in memory.
    bool Charge(CSentolyViewCarte& vue, const QSet<QString>& tab)
    {
        return QTest::qWaitFor(
            [&] {
                vue.Image();
                for (const QString& str : tab) {
                    const QStringList t = str.split(u'/');
                    if (!vue.GetTuiles().Tuile(t[0].toInt(), t[1].toInt(), t[2].toInt(), false))
                        return false;
                }
                return true;
            },
            10000);
    }
    // Repaints until no request is queued or under way.
    bool Attend(CSentolyViewCarte& vue)
    {
        return QTest::qWaitFor(
            [&] {
                vue.Image();
                QCoreApplication::processEvents();
                return vue.GetTuiles().NbEnCours() == 0 && vue.GetTuiles().NbEnAttente() == 0;
            },
            10000);
    }
    QPointF Ecran(int i) const
    {
        const CLieu& l = *m_pDocument->GetDoc().GetLieu(i);
        return m_pVue->VersEcran(VersMercator(l.m_dLatitude, l.m_dLongitude), m_pVue->size());
    }

    QTemporaryDir m_cache;
    CPresentateurTest m_boites; // no box is expected
    CRaidOuvert* m_pDocument = nullptr;
    std::unique_ptr<CSentolyViewCarte> m_pVue;
    std::unique_ptr<CSentolyViewGrid> m_pGrille;
};

int Pixels(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == couleur;
    return n;
}

bool ContientIcone(const QImage& image, const QImage& icone)
{
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    const QImage b = icone.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + b.height() <= a.height(); ++y)
        for (int x = 0; x + b.width() <= a.width(); ++x) {
            bool bEgal = true;
            for (int v = 0; v < b.height() && bEgal; ++v)
                for (int u = 0; u < b.width() && bEgal; ++u)
                    bEgal = a.pixel(x + u, y + v) == b.pixel(u, v);
            if (bEgal)
                return true;
        }
    return false;
}

} // namespace

TEST(Mercator, CornersCentreAndInverse)
{
    const struct {
        double dLat, dLon, x, y;
    } tabCas[] = {
        {0, 0, 0.5, 0.5},
        {85.0511287798066, -180, 0, 0},
        {-85.0511287798066, 180, 1, 1},
        {89.9, 0, 0.5, 0},                    // beyond the square: on its edge
        {46.02, 7.749, 0.5215250, 0.3556818}, // Zermatt
    };
    for (const auto& c : tabCas) {
        const SMercator m = VersMercator(c.dLat, c.dLon);
        EXPECT_NEAR(m.x, c.x, 1e-6) << c.dLat << ' ' << c.dLon;
        EXPECT_NEAR(m.y, c.y, 1e-6) << c.dLat << ' ' << c.dLon;
        if (std::abs(c.dLat) < 85) {
            EXPECT_NEAR(LatitudeMercator(m.y), c.dLat, 1e-9);
        }
    }
    EXPECT_EQ(CTuilesCarte::UrlTuile(QStringLiteral("http://h/{z}/{x}/{y}.png?k={z}"), 12, 2136, 1458),
              QStringLiteral("http://h/12/2136/1458.png?k=12"));
}

TEST_F(CarteView, FetchesEachTileCoveringTheFittedRaidOnceThenReadsTheDiskCache)
{
    CServeurTuiles serveur;
    CSentolyViewCarte& vue = Ouvre(serveur.Modele());
    const QSet<QString> tabAttendues = TuilesVisibles(vue);
    for (int i = 0; i < m_pDocument->GetDoc().GetNbLieux(); ++i) {
        ASSERT_TRUE(QRectF(vue.rect()).contains(Ecran(i))) << i; // fitted
        EXPECT_TRUE(tabAttendues.contains(TuileEn(vue, Ecran(i)))) << i;
    }
    ASSERT_TRUE(Charge(vue, tabAttendues));
    ASSERT_TRUE(Attend(vue));
    EXPECT_EQ(QSet<QString>(serveur.m_tabRequetes.begin(), serveur.m_tabRequetes.end()), tabAttendues);
    EXPECT_EQ(serveur.m_tabRequetes.size(), tabAttendues.size()); // each once
    EXPECT_EQ(serveur.m_nEnCoursMax, 2);
    ASSERT_EQ(serveur.m_tabAgents.size(), 1);
    EXPECT_TRUE(serveur.m_tabAgents.begin()->startsWith("Sentoly/" SENTOLY_VERSION_TEXTE));
    // The tiles show where the raid does not cover them.
    const QImage image = vue.Image();
    const QStringList t = TuileEn(vue, QPointF(TAILLE.width() - 1, 0)).split(u'/');
    EXPECT_EQ(image.pixelColor(TAILLE.width() - 1, 0),
              CServeurTuiles::Couleur(t[0].toInt(), t[1].toInt(), t[2].toInt()));
    Capture(image, "carte-tuiles");
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());

    // A second window reads them back from the disk, asking nothing.
    Ferme();
    CSentolyViewCarte& vue2 = Ouvre(serveur.Modele());
    EXPECT_EQ(TuilesVisibles(vue2), tabAttendues);
    ASSERT_TRUE(Charge(vue2, tabAttendues));
    EXPECT_EQ(serveur.m_tabRequetes.size(), tabAttendues.size());
}

TEST_F(CarteView, FailingTilesStayBlankWithoutAMessageAndAreNotAskedAgainAtOnce)
{
    QTcpServer ferme; // a port nobody listens on
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost));
    const QString strSansServeur =
        QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(ferme.serverPort());
    ferme.close();
    for (auto nCas : {CServeurTuiles::ERREUR_404, CServeurTuiles::DECHETS, CServeurTuiles::TUILES}) {
        CServeurTuiles serveur(nCas);
        const bool bSansServeur = nCas == CServeurTuiles::TUILES;
        CSentolyViewCarte& vue = Ouvre(bSansServeur ? strSansServeur : serveur.Modele());
        ASSERT_TRUE(Attend(vue)) << nCas;
        const qsizetype nRequetes = serveur.m_tabRequetes.size();
        if (!bSansServeur) {
            EXPECT_EQ(nRequetes, TuilesVisibles(vue).size()) << nCas;
        }
        // Blank squares: the plain background and its graticule, the route on it.
        const QImage image = vue.Image();
        EXPECT_EQ(image.pixelColor(TAILLE.width() - 1, TAILLE.height() / 2 + 3),
                  CSentolyViewCarte::CouleurFond())
            << nCas;
        EXPECT_GT(Pixels(image, CSentolyViewCarte::CouleurJour(1)), 50) << nCas;
        if (bSansServeur)
            Capture(image, "carte-sans-serveur");
        // Painting again does not ask again.
        vue.Image();
        QTest::qWait(100);
        EXPECT_EQ(serveur.m_tabRequetes.size(), nRequetes) << nCas;
        EXPECT_EQ(vue.GetTuiles().NbEnAttente(), 0) << nCas;
        EXPECT_TRUE(m_boites.m_tabMessages.isEmpty()) << nCas;
        Ferme();
    }
}

TEST_F(CarteView, DaysHutsDashedTransportAndTheCurrentPlace)
{
    CSentolyViewCarte& vue = Ouvre(QString()); // no tiles
    vue.m_nLieuCourant = 11;
    const QImage image = vue.Image();
    Capture(image, "carte-graticule");
    // Six days, six colours.
    for (int nJour = 0; nJour < 6; ++nJour)
        EXPECT_GT(Pixels(image, CSentolyViewCarte::CouleurJour(nJour)), 20) << nJour;
    for (int n : {IDB_HOTEL, IDB_REFUGE, IDB_REFUGE_GARDE})
        EXPECT_TRUE(ContientIcone(image, IconeRaid(n))) << n;
    // Share of the pixels along a leg's middle that have its day's colour:
    // about all of them on foot, some by taxi (dashed).
    auto part = [&](int i, int nJour) {
        const QPointF a = Ecran(i), b = Ecran(i + 1);
        int nCouleur = 0, nTotal = 0;
        for (double t = 0.3; t <= 0.7; t += 0.005, ++nTotal)
            nCouleur +=
                image.pixelColor((a + (b - a) * t).toPoint()) == CSentolyViewCarte::CouleurJour(nJour);
        return double(nCouleur) / nTotal;
    };
    EXPECT_LT(part(9, 2), 0.8); // Champex-Lac to Bourg-Saint-Pierre by taxi
    EXPECT_GT(part(9, 2), 0.2);
    EXPECT_GT(part(16, 4), 0.9); // Chanrion to the Pigne d'Arolla on skis
    // The current place is ringed in red.
    const QPoint c = Ecran(11).toPoint();
    EXPECT_TRUE(image.pixelColor(c + QPoint(8, 0)) == QColor(255, 0, 0) ||
                image.pixelColor(c + QPoint(-8, 0)) == QColor(255, 0, 0));
}

TEST_F(CarteView, ZoomPanAndChangesOfTheRaid)
{
    CSentolyViewCarte& vue = Ouvre(QString());
    vue.show();
    const int nZoomCadre = vue.m_nZoom;
    // The wheel zooms in around the cursor: the map point under it stays.
    const QPointF pt = Ecran(16);
    QWheelEvent molette(pt, vue.mapToGlobal(pt), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&vue, &molette);
    EXPECT_EQ(vue.m_nZoom, nZoomCadre + 1);
    EXPECT_NEAR((Ecran(16) - pt).manhattanLength(), 0, 1e-6);
    // A drag pans by as much, and picks no place.
    const QPointF avant = Ecran(16);
    QTest::mousePress(&vue, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(&vue, QPoint(430, 320));
    QTest::mouseMove(&vue, QPoint(450, 340));
    QTest::mouseRelease(&vue, Qt::LeftButton, {}, QPoint(450, 340));
    EXPECT_NEAR(Ecran(16).x() - avant.x(), 50, 1e-6);
    EXPECT_NEAR(Ecran(16).y() - avant.y(), 40, 1e-6);
    EXPECT_EQ(vue.m_nLieuCourant, -1);
    // The raid changes: zoom and centre stay.
    const QPointF centre = vue.m_ptCentre;
    m_pDocument->GetDoc().AjouteLieuNumerote();
    EXPECT_EQ(vue.m_nZoom, nZoomCadre + 1);
    EXPECT_EQ(vue.m_ptCentre, centre);
    // "Voir tout le raid" fits it again.
    vue.VoirTout();
    EXPECT_EQ(vue.m_nZoom, nZoomCadre);
}

TEST_F(CarteView, ClickMakesThePlaceCurrentInTheDataWindowWhichTheMapFollows)
{
    CSentolyViewCarte& vue = Ouvre(QString());
    m_pGrille = std::make_unique<CSentolyViewGrid>();
    m_pDocument->AddView(m_pGrille.get());
    m_pGrille->OnInitialUpdate();
    m_pDocument->UpdateAllViews(nullptr, 0);
    vue.show();

    QTest::mouseClick(&vue, Qt::LeftButton, {}, Ecran(7).toPoint() + QPoint(2, 1));
    EXPECT_EQ(m_pGrille->m_nLieuCourant, 7);
    EXPECT_EQ(vue.m_nLieuCourant, 7);
    // A click on no place changes nothing.
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(m_pGrille->m_nLieuCourant, 7);

    // Zoomed in on the start, the map pans when the data window's current
    // place leaves the view, and not while it stays in it.
    vue.m_nZoom = 13;
    const CLieu& depart = *m_pDocument->GetDoc().GetLieu(0);
    const SMercator m = VersMercator(depart.m_dLatitude, depart.m_dLongitude);
    vue.m_ptCentre = QPointF(m.x, m.y);
    m_pGrille->SetLieuCourant(1);
    EXPECT_EQ(vue.m_nLieuCourant, 1);
    EXPECT_EQ(vue.m_ptCentre, QPointF(m.x, m.y));
    m_pGrille->SetLieuCourant(22);
    EXPECT_EQ(vue.m_nLieuCourant, 22);
    EXPECT_TRUE(QRectF(vue.rect()).contains(Ecran(22)));
    EXPECT_EQ(vue.m_nZoom, 13);
}

TEST_F(CarteView, PrintsTheMapScaledToThePageAndCopiesIt)
{
    CSentolyViewCarte& vue = Ouvre(QString());
    QTemporaryDir dossier;
    const QString strPdf = dossier.filePath(QStringLiteral("carte.pdf"));
    auto pImprimante = ImprimantePdf(strPdf, 4961, 7016);
    ASSERT_TRUE(ImprimeVueSur(vue, *pImprimante, QStringLiteral("Haute-Route")));
    pImprimante.reset();
    ASSERT_EQ(NbPagesPdf(strPdf), 1);
    const QString strTexte = PagesTexte(strPdf).join(u'\n');
    for (const char* sz : {"Zermatt", "Cabane de Chanrion", "Argentière"})
        EXPECT_TRUE(strTexte.contains(QString::fromUtf8(sz))) << sz;
    // Scaled to the page's width: the map's left and right ends are near the edges.
    const QImage page = ImagePage(strPdf, 1, 50, dossier);
    ASSERT_FALSE(page.isNull());
    Capture(page, "carte-page");
    int nGauche = page.width(), nDroite = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) == CSentolyViewCarte::CouleurFond()) {
                nGauche = std::min(nGauche, x);
                nDroite = std::max(nDroite, x);
            }
    EXPECT_LT(nGauche, page.width() / 10);
    EXPECT_GT(nDroite, page.width() * 9 / 10);

    vue.OnCopie();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), vue.Image());
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

TEST_F(CarteView, MissingTileShowsItsQuarterOfTheCoarserTileInMemory)
{
    CServeurTuiles serveur(CServeurTuiles::ERREUR_404);
    CSentolyViewCarte& vue = Ouvre(serveur.Modele());
    // The coarser tile holds four colours, one per quarter.
    const QColor tabQuarts[2][2] = {{Qt::red, Qt::green}, {Qt::blue, Qt::yellow}}; // [row][column]
    // The corners, above the scale bar and the attribution.
    const QPointF tabPixels[] = {{0, 0},
                                 {TAILLE.width() - 1.0, 0},
                                 {0, TAILLE.height() - 40.0},
                                 {TAILLE.width() - 1.0, TAILLE.height() - 40.0}};
    for (const QPointF& pt : tabPixels) {
        const QStringList t = TuileEn(vue, pt).split(u'/');
        const int x = t[1].toInt(), y = t[2].toInt();
        QImage grosse(256, 256, QImage::Format_RGB32);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                QPainter(&grosse).fillRect(c * 128, r * 128, 128, 128, tabQuarts[r][c]);
        vue.GetTuiles().Insere(vue.m_nZoom - 1, x / 2, y / 2, grosse);
    }
    ASSERT_TRUE(Attend(vue));
    const QImage image = vue.Image();
    for (const QPointF& pt : tabPixels) {
        const QStringList t = TuileEn(vue, pt).split(u'/');
        EXPECT_EQ(image.pixelColor(pt.toPoint()), tabQuarts[t[2].toInt() % 2][t[1].toInt() % 2])
            << pt.x() << ' ' << pt.y();
    }
}

// Culling, merging and thinning out lose no leg: on a dense raid of bare
// legs (no names, dots or icons) every leg pixel of the fast drawing lies
// within two pixels of one of the plain drawing, and the other way round
// within four (the plain one is thicker: a square cap ends each of its lines).
TEST_F(CarteView, FastDrawingShowsTheSameLegsAsThePlainOne)
{
    Ouvre(QString());
    CSentolyDoc& doc = m_pDocument->GetDoc();
    while (doc.GetNbLieux() > 0)
        doc.SupprimeLieu(0);
    double dLat = 45.9, dLon = 7.0;
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> pas(-0.002, 0.002);
    for (int i = 0; i < 30000; ++i) {
        CLieu* p = doc.AjouteLieuLu();
        p->m_strNom.clear();
        p->m_nProfondeur = 1;
        p->m_bEtape = 0;
        p->m_strDeplacement = i % 700 < 40 ? "Car" : "Ski";
        dLat += pas(alea) + 0.0001;
        dLon += pas(alea) + 0.0002;
        p->SetPosition(dLat, dLon);
    }
    m_pDocument->UpdateAllViews(nullptr, 0);
    CSentolyViewCarte& vue = *m_pVue;
    vue.VoirTout();
    // Leg pixels: the day's colour or the white halo.
    auto trace = [](const QImage& image) {
        std::vector<uint8_t> tab(size_t(image.width() * image.height()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                tab[size_t(y * image.width() + x)] = c == CSentolyViewCarte::CouleurJour(0) || c == Qt::white;
            }
        return tab;
    };
    // Pixels of a not within r pixels of one of b.
    auto isoles = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int r) {
        int n = 0;
        for (int y = 0; y < TAILLE.height(); ++y)
            for (int x = 0; x < TAILLE.width(); ++x) {
                if (!a[size_t(y * TAILLE.width() + x)])
                    continue;
                bool bProche = false;
                for (int v = std::max(0, y - r); v <= std::min(TAILLE.height() - 1, y + r) && !bProche; ++v)
                    for (int u = std::max(0, x - r); u <= std::min(TAILLE.width() - 1, x + r) && !bProche;
                         ++u)
                        bProche = b[size_t(v * TAILLE.width() + u)];
                n += !bProche;
            }
        return n;
    };
    for (const int nZoomEnPlus : {0, 3}) {
        vue.m_nZoom += nZoomEnPlus;
        QImage simple(TAILLE, QImage::Format_RGB32);
        {
            QPainter dc(&simple);
            vue.Dessine(dc, TAILLE, doc, false);
        }
        const std::vector<uint8_t> tabRapide = trace(vue.Image()), tabSimple = trace(simple);
        EXPECT_GT(std::count(tabRapide.begin(), tabRapide.end(), 1), 2000) << nZoomEnPlus;
        EXPECT_EQ(isoles(tabRapide, tabSimple, 2), 0) << nZoomEnPlus;
        EXPECT_EQ(isoles(tabSimple, tabRapide, 4), 0) << nZoomEnPlus;
    }
}

// After each change of the raid the map shows what a window opened afresh on
// it shows: projections kept from before a notification are only those of
// unmoved places.
TEST_F(CarteView, AfterEachChangeTheMapIsAsAFreshOne)
{
    CSentolyViewCarte& vue = Ouvre(QString());
    CSentolyDoc& doc = m_pDocument->GetDoc();
    const std::function<void()> tabChangements[] = {
        [&] { doc.ModifieLieu(5)->SetPosition(45.90, 7.10); }, // moved
        [&] {
            doc.InsereLieu(3);
            doc.ModifieLieu(3)->SetPosition(45.97, 6.99);
        },                                                                   // inserted
        [&] { doc.SupprimeLieu(8); },                                        // removed
        [&] { doc.ModifieLieu(12)->m_bEtape = !doc.GetLieu(12)->m_bEtape; }, // a day more
        [&] { doc.ModifieLieu(2)->EffacePosition(); },                       // position lost
    };
    int n = 0;
    for (const auto& fnChange : tabChangements) {
        fnChange();
        m_pDocument->UpdateAllViews(nullptr, 0);
        CSentolyViewCarte neuve;
        neuve.resize(TAILLE);
        m_pDocument->AddView(&neuve);
        neuve.SetFond({});
        neuve.OnUpdate(nullptr, 0);
        neuve.m_nZoom = vue.m_nZoom;
        neuve.m_ptCentre = vue.m_ptCentre;
        EXPECT_EQ(vue.Image(), neuve.Image()) << n++;
        neuve.Detache();
    }
}
