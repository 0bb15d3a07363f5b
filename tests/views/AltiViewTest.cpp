// The altigraph view: its picture drawn into images of a fixed size and
// probed pixel by pixel, its commands and their menu states, the handles
// dragged with the mouse, the number dialog, and the hardcopy it prints,
// previews and copies.
#include "../dialogs/AutomateDialogues.h"
#include "../printing/AideImpression.h"
#include "../support/RaidAleatoire.h"
#include "dialogs/SaisieNombreDlg.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/ImprTravail.h"
#include "platform/Plateforme.h"
#include "platform/FramePrincipal.h"
#include "views/GlyphesMonochromes.h"
#include "views/IconesRaid.h"
#include "document/IdCommandes.h"
#include "views/OutilsDessin.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewAlti.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace
{
bool Noir(const QImage& image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

int NoirsLigne(const QImage& image, int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += Noir(image, x, y);
    return n;
}

int NoirsColonne(const QImage& image, int x, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += Noir(image, x, y);
    return n;
}

// The image holds the bitmap, pixel for pixel, with its top-left corner at (x, y).
bool Contient(const QImage& image, const QImage& bitmap, int x, int y)
{
    for (int v = 0; v < bitmap.height(); ++v)
        for (int u = 0; u < bitmap.width(); ++u)
            if (image.pixel(x + u, y + v) != bitmap.pixel(u, v))
                return false;
    return true;
}

struct SLieu {
    const char* szNom;
    int nAltitude;
    float fDistance;
    const char* szDeplacement = "Ski";
    bool bEtape = false;
    int nProfondeur = 0;
    const char* szCouchage = "Tente";
    int nArrivee = 0; // minutes
    int nDepart = 0;
};

// Records the spans the data labels ask for.
class CLectureEssai : public CLectureDonneesAlti
{
  public:
    std::string TexteTroncon(CSentolyDoc& doc, int i, int k) const override
    {
        m_tabTroncons.emplace_back(i, k);
        return CLectureDonneesAlti::TexteTroncon(doc, i, k);
    }
    std::string TexteJour(CSentolyDoc& doc, int i) const override
    {
        m_tabJours.push_back(i);
        return CLectureDonneesAlti::TexteJour(doc, i);
    }
    mutable std::vector<std::pair<int, int>> m_tabTroncons;
    mutable std::vector<int> m_tabJours;
};

class AltiView : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        InitPlateforme(); // the faces as the application maps them
        pDocument = new CRaidOuvert;
        doc = &pDocument->GetDoc();
        pVue = std::make_unique<CSentolyViewAlti>();
        pDocument->AddView(pVue.get());
    }
    void TearDown() override { pVue.reset(); } // the document goes with its last view

    void Raid(const std::vector<SLieu>& tabLieux)
    {
        while (doc->GetNbLieux() > 0)
            doc->SupprimeLieu(0);
        for (const SLieu& l : tabLieux) {
            CLieu* p = doc->AjouteLieu();
            p->m_strNom = l.szNom;
            p->m_nAltitude = l.nAltitude;
            p->m_fDistance = l.fDistance;
            p->m_strDeplacement = l.szDeplacement;
            p->m_bEtape = l.bEtape;
            p->m_nProfondeur = l.nProfondeur;
            p->m_strCouchage = l.szCouchage;
            p->m_tsArrivee = CTimeSpan(l.nArrivee * 60);
            p->m_tsDepart = CTimeSpan(l.nDepart * 60);
        }
    }
    QImage Rendu(QSize taille, const CLectureDonneesAlti* pLecture = nullptr)
    {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::red); // the drawing erases it
        QPainter dc(&image);
        pVue->Dessine(dc, taille, *doc, pLecture);
        return image;
    }
    bool Commande(int nId) { return ExecuteCommande({pVue.get(), pDocument}, nId); }
    SEtatCommande Etat(int nId) { return EtatCommande({pVue.get(), pDocument}, nId); }

    CRaidOuvert* pDocument = nullptr;
    CSentolyDoc* doc = nullptr;
    std::unique_ptr<CSentolyViewAlti> pVue;
};

// 540 x 335: graph from x = 40 to xR = 520, yT = 115 to yB = 315 (200 pixels).
const QSize TAILLE(540, 335);
constexpr int XR = 520, YB = 315, YT = 115;
} // namespace

// Erased in white; the two axes, the handles, and the place name written up
// from the top of the graph.
TEST_F(AltiView, FrameAxesAndHandles)
{
    Raid({{"A", 1000, 10.0f}, {"B", 1500, 0.0f}});
    pVue->m_bAfficheDonnees = false;
    const QImage image = Rendu(TAILLE);
    EXPECT_EQ(image.pixel(530, 5), qRgb(255, 255, 255));
    EXPECT_TRUE(Noir(image, 40, 200));
    EXPECT_TRUE(Noir(image, 40, YT + 1));
    EXPECT_TRUE(Noir(image, 300, YB));
    EXPECT_TRUE(Noir(image, XR - 1, YB));
    EXPECT_FALSE(Noir(image, 300, YB - 3));
    EXPECT_FALSE(Noir(image, 45, 200));
    EXPECT_EQ(pVue->m_rectPoigneeNoms, QRect(XR - 6, YT, 6, 6));
    EXPECT_TRUE(pVue->m_rectPoigneeDonnees.isEmpty());
    pVue->m_bAfficheDonnees = true;
    Rendu(TAILLE);
    EXPECT_EQ(pVue->m_rectPoigneeDonnees, QRect(XR - 6, YB - 5, 6, 6));
    // Name labels: in the zone above the graph only.
    EXPECT_GT(NoirsLigne(Rendu(TAILLE), YT - 5, 30, 50), 0);
}

// Optimal altitude axis: the next thousand strictly above the highest place,
// 1000 m when every place is at 0 or below; one dotted grid row per step.
TEST_F(AltiView, OptimalAltitudeScale)
{
    struct SCas {
        int nMax, nBas;
        int nLegende;
        int nSommet; // axis top A
    };
    const SCas tabCas[] = {{2999, 0, 1000, 3000}, {3000, 0, 1000, 4000},    {2450, 100, 1000, 3000},
                           {0, 0, 1000, 1000},    {-200, -300, 1000, 1000}, {2999, 0, 500, 3000}};
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.nMax);
        Raid({{"A", cas.nMax, 1.0f}, {"B", cas.nBas, 0.0f}});
        pVue->m_bAfficheDonnees = false;
        pVue->m_nLegendeAltitude = cas.nLegende;
        const QImage image = Rendu(TAILLE);
        std::vector<int> tabLignes;
        for (int y = YT - 3; y < YB - 1; ++y) {
            const int n = NoirsLigne(image, y, 60, 500);
            if (n > 180 && n < 260) // every other pixel
                tabLignes.push_back(y);
        }
        ASSERT_EQ(int(tabLignes.size()), cas.nSommet / cas.nLegende);
        const int nPremiere = YB - 200 * cas.nLegende / cas.nSommet;
        EXPECT_NEAR(tabLignes.back(), nPremiere, 1);
        EXPECT_NEAR(tabLignes.front(), YT, 1);
    }
}

// Distance ticks: the optimal axis is the whole kilometre above the total
// (23.7 -> 24, 24.0 -> 25); ticks strictly below the axis end; none in
// equal spacing. Time ticks: whole hours from 0h up to the axis end included.
TEST_F(AltiView, DistanceAndTimeTicks)
{
    struct SCas {
        bool bDistance;
        float fTotal; // km of the one leg
        int nEchelle; // m_nEchelleDistance or m_nEchelleTemps
        int nLegende;
        int nMinutes;          // elapsed time of the leg
        std::vector<int> tabX; // tick columns
    };
    // sx = 480 / L: 24 km -> 20 px/km, 25 km -> 19.2, 20 km -> 24, 60 km -> 8.
    const SCas tabCas[] = {
        {true, 23.7f, -1, 10, 0, {240, 440}},
        {true, 24.0f, -1, 10, 0, {232, 424}},
        {true, 19.5f, -1, 10, 0, {280}},
        {true, 23.7f, -1, 5, 0, {140, 240, 340, 440}},
        {true, 59.5f, -1, 20, 0, {200, 360}},
        {true, 30.0f, 50, 20, 0, {232, 424}},
        {true, 23.7f, -2, 10, 0, {}},
        {false, 0, 4, 0, 0, {40, 160, 280, 400, 520}},
        {false, 0, -1, 0, 240, {40, 160, 280, 400, 520}},
        {false, 0, -1, 0, 270, {40, 146, 253, 360, 466}},
        {false, 0, 8, 0, 0, {40, 100, 160, 220, 280, 340, 400, 460, 520}},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(testing::Message()
                     << cas.bDistance << " " << cas.fTotal << " " << cas.nEchelle << " " << cas.nMinutes);
        Raid({{"A", 0, cas.fTotal, "Ski", true, 0, "", 0, 0},
              {"B", 0, 0.0f, "Ski", true, 0, "", cas.nMinutes, 0}});
        pVue->m_bAfficheDonnees = false;
        pVue->m_bEnDistance = cas.bDistance;
        (cas.bDistance ? pVue->m_nEchelleDistance : pVue->m_nEchelleTemps) = cas.nEchelle;
        if (cas.bDistance)
            pVue->m_nLegendeDistance = cas.nLegende;
        const QImage image = Rendu(TAILLE);
        std::vector<int> tabX;
        for (int x = 38; x < TAILLE.width(); ++x)
            if (Noir(image, x, YB + 3))
                tabX.push_back(x);
        EXPECT_EQ(tabX, cas.tabX);
    }
}

// Place lines: proportional to the distances (solid), equally spaced
// (dotted), or at the arrival time counted from 0:00.
TEST_F(AltiView, PlacePositions)
{
    const int yMilieu = 250;
    // 59.5 km: a 60 km axis, 8 pixels a kilometre.
    Raid({{"A", 0, 10.0f}, {"B", 0, 20.0f}, {"C", 0, 29.5f}, {"D", 0, 0.0f}});
    pVue->m_bAfficheDonnees = false;
    QImage image = Rendu(TAILLE);
    for (int x : {120, 280, 516}) {
        EXPECT_EQ(NoirsColonne(image, x, YT + 40, YB - 2), YB - 2 - YT - 40 + 1) << x;
        EXPECT_FALSE(Noir(image, x - 1, yMilieu)) << x;
        EXPECT_FALSE(Noir(image, x + 1, yMilieu)) << x;
    }
    EXPECT_EQ(NoirsLigne(image, yMilieu, 42, 530), 3);

    // Equal spacing: 120 pixels apart, dotted.
    Raid({{"A", 0, 1.0f}, {"B", 0, 50.0f}, {"C", 0, 1.0f}, {"D", 0, 1.0f}, {"E", 0, 1.0f}});
    pVue->m_nEchelleDistance = -2;
    image = Rendu(TAILLE);
    for (int x : {160, 280, 400, 520}) {
        const int n = NoirsColonne(image, x, YT + 40, YT + 139);
        EXPECT_GE(n, 45) << x;
        EXPECT_LE(n, 55) << x;
    }
    EXPECT_EQ(NoirsLigne(image, yMilieu, 42, 530) + NoirsLigne(image, yMilieu + 1, 42, 530), 4);

    // Time: a first arrival at 8:00 is 8 hours right of the axis, the
    // profile starting with a level segment from the axis. 12 hours on 720
    // pixels: one pixel a minute.
    Raid({{"A", 1000, 1.0f, "Ski", true, 0, "", 480, 480},
          {"B", 1000, 1.0f, "Ski", false, 0, "", 600, 610},
          {"C", 1000, 1.0f, "Ski", true, 0, "", 690, 0}});
    pVue->m_bEnDistance = false;
    pVue->m_nEchelleTemps = 12;
    pVue->m_nEchelleAltitude = 2000;
    const QSize large(780, 335);
    image = Rendu(large);
    const int yProfil = YB - 100;
    EXPECT_EQ(NoirsLigne(image, yProfil, 42, 519), 519 - 42 + 1);
    for (int x : {640, 730})
        EXPECT_EQ(NoirsColonne(image, x, YT + 40, YB - 2), YB - 2 - YT - 40 + 1) << x;
    EXPECT_FALSE(Noir(image, 520, YT + 40)); // the first place has no line
}

// Legs not self-propelled are dotted, with the vehicle's icon halfway,
// matched on the exact text of the leg's start place.
TEST_F(AltiView, TransportLegsDottedWithTheirVehicle)
{
    struct SCas {
        const char* szDeplacement;
        int nIcone;
    };
    const SCas tabCas[] = {{"Car", IDB_CAR},     {"Taxi", IDB_VOITURE}, {"Voiture", IDB_VOITURE},
                           {"Benne", IDB_BENNE}, {"Train", IDB_TRAIN},  {"T\xE9leski", IDB_TELESKI},
                           {"velo", IDB_BENNE}};
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.szDeplacement);
        // 60 km on 480 pixels, 3000 m on 200: (40, 249) -> (200, 182) -> (516, 215).
        Raid({{"A", 1000, 20.0f, cas.szDeplacement}, {"B", 2000, 39.5f, "Ski"}, {"C", 1500, 0.0f}});
        pVue->m_bAfficheDonnees = false;
        pVue->m_nEchelleAltitude = 3000;
        const QImage image = Rendu(TAILLE);
        const QImage& icone = IconeRaid(cas.nIcone);
        // Centred on x = 40 + 160 / 2, its top halfway between the two heights.
        EXPECT_TRUE(Contient(image, icone, 120 - icone.width() / 2, 215));
        EXPECT_FALSE(Contient(image, icone, 120 - icone.width() / 2, 216));
        int nNoires = 0, nColonnes = 0;
        for (int x = 50; x < 190; ++x) {
            if (x >= 120 - icone.width() / 2 - 1 && x <= 120 + icone.width() / 2 + 1)
                continue;
            const int y = 249 - (x - 40) * 67 / 160;
            ++nColonnes;
            nNoires += NoirsColonne(image, x, y - 1, y + 1) > 0;
        }
        EXPECT_GT(nNoires, nColonnes / 4);
        EXPECT_LT(nNoires, nColonnes * 3 / 4);
        // The next leg, on skis, is solid.
        for (int x = 230; x < 510; ++x) {
            const int y = 182 + (x - 200) * 33 / 316;
            EXPECT_GT(NoirsColonne(image, x, y - 1, y + 1), 0) << x;
        }
    }
}

// A lodging icon on every intermediate stage (double line), none on the first
// or last place, on places that are not stages, or on secondary points.
TEST_F(AltiView, LodgingsOfTheIntermediateStages)
{
    // Equal spacing: x = 40, 136, 232, 328, 424, 520.
    Raid({{"A", 0, 1.0f, "Ski", true, 0, "Hotel"},
          {"B", 0, 1.0f, "Ski", true, 0, "Ref gard\xE9"},
          {"C", 0, 1.0f, "Ski", true, 0, "Refuge"},
          {"D", 0, 1.0f, "Ski", false, 0, "Hotel"},
          {"E", 0, 1.0f, "Ski", true, 1, "Tente"},
          {"F", 0, 1.0f, "Ski", true, 0, "Tente"}});
    pVue->m_bAfficheDonnees = false;
    pVue->m_nEchelleDistance = -2;
    const QImage image = Rendu(TAILLE);
    // "Ref gardé" is the guarded hut whatever its case.
    const QImage& garde = IconeRaid(IDB_REFUGE_GARDE);
    const QImage& refuge = IconeRaid(IDB_REFUGE);
    EXPECT_TRUE(Contient(image, garde, 136 - garde.width() / 2, YT + 15));
    EXPECT_TRUE(Contient(image, refuge, 232 - 7, YT + 15));
    struct SColonne {
        int x;
        bool bLigne, bDouble;
    };
    const SColonne tabColonnes[] = {
        {136, true, true}, {232, true, true}, {328, true, false}, {424, false, false}, {520, true, false}};
    for (const SColonne& c : tabColonnes) {
        EXPECT_EQ(NoirsColonne(image, c.x, YT + 40, YT + 139) > 40, c.bLigne) << c.x;
        EXPECT_EQ(NoirsColonne(image, c.x + 1, YT + 40, YT + 139) > 40, c.bDouble) << c.x;
        EXPECT_EQ(NoirsLigne(image, YT + 20, c.x - 9, c.x + 9) > 4, c.bDouble) << c.x; // an icon
    }
    EXPECT_EQ(NoirsLigne(image, YT + 20, 43, 60), 0);
}

// Labels for main places only: the name of every main place, and with the
// data the leg label spanning back to the previous main place and the day
// label, never for the first place.
TEST_F(AltiView, LabelsOfTheMainPlaces)
{
    // Equal spacing: x = 40, 160, 280, 400, 520.
    Raid({{"A", 1000, 5.0f, "Ski", true, 0, "", 0, 480},
          {"B", 1500, 3.0f, "Ski", false, 1, "", 600, 620},
          {"C", 1200, 10.0f, "Car", false, 0, "", 660, 690},
          {"D", 800, 4.0f, "Marche", true, 0, "", 720, 540},
          {"E", 1300, 1.0f, "Ski", true, 0, "", 660, 0}});
    pVue->m_nEchelleDistance = -2;
    CLectureEssai lecture;
    const QImage image = Rendu(TAILLE, &lecture);
    std::sort(lecture.m_tabTroncons.begin(), lecture.m_tabTroncons.end());
    std::sort(lecture.m_tabJours.begin(), lecture.m_tabJours.end());
    EXPECT_EQ(lecture.m_tabTroncons, (std::vector<std::pair<int, int>>{{2, 0}, {3, 2}, {4, 3}}));
    EXPECT_EQ(lecture.m_tabJours, (std::vector<int>{2, 3, 4}));
    auto ecrit = [&](int x, int y0, int y1) {
        int n = 0;
        for (int u = x; u < x + 8; ++u)
            n += NoirsColonne(image, u, y0, y1);
        return n > 0;
    };
    // Names from x - 5, day labels from x + 10, in the name zone.
    for (int x : {40, 280, 400, 520})
        EXPECT_TRUE(ecrit(x - 5, YT - 60, YT - 3)) << x;
    EXPECT_FALSE(ecrit(160 - 5, 20, YT - 3));
    EXPECT_FALSE(ecrit(40 + 10, 20, YT - 3));
    for (int x : {280, 400})
        EXPECT_TRUE(ecrit(x + 10, YT - 60, YT - 3)) << x;
    // Leg labels halfway between main places, up from 5 pixels above the axis.
    for (int x : {160, 340, 460})
        EXPECT_TRUE(ecrit(x, YB - 80, YB - 6)) << x;
    for (int x : {100, 220})
        EXPECT_FALSE(ecrit(x, YB - 80, YB - 6)) << x;

    // The texts: self-propelled distance, climbs and descents since the
    // previous main place (the car leg adds its time only), and the day.
    EXPECT_EQ(lecture.TexteTroncon(*doc, 3, 0), "8.0  km  500m -300m   4:00");
    EXPECT_EQ(lecture.TexteJour(*doc, 3), "8.0  km  500m -300m   4:00");
    EXPECT_EQ(lecture.TexteJour(*doc, 4), "4.0  km  500m 0m   2:00");
}

// Vertical text: the horizontal rendering turned so that it reads upwards,
// monochrome, background included, cut to the length asked.
TEST(DessineTexteVertical, SamePixelsAsTheRotatedText)
{
    const QFont police = PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12);
    const QString strTexte = QStringLiteral("Col (2750)");
    const QFontMetrics mesure(police);
    const int w = mesure.horizontalAdvance(strTexte), h = mesure.height();
    QImage horizontal(w, h, QImage::Format_RGB32);
    horizontal.fill(Qt::white);
    {
        QPainter dc(&horizontal);
        dc.setFont(police);
        dc.drawText(0, mesure.ascent(), strTexte);
    }
    for (const int nLongueur : {-1, 30, w + 40, 0, -2}) {
        SCOPED_TRACE(nLongueur);
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 255));
        {
            QPainter dc(&image);
            dc.setFont(police);
            DessineTexteVertical(dc, 20, 150, strTexte, nLongueur);
        }
        const int nColonnes = nLongueur == -1 ? w : std::max(0, std::min(nLongueur, w));
        int nDifferences = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const int u = 150 - y, v = x - 20;
                QRgb attendu = qRgb(0, 0, 255);
                if (u >= 0 && u < nColonnes && v >= 0 && v < h)
                    attendu = qGray(horizontal.pixel(u, v)) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                nDifferences += image.pixel(x, y) != attendu;
            }
        }
        EXPECT_EQ(nDifferences, 0);
    }
}

// The faster paths (labels and ticks drawn only where later ones leave them,
// glyph masks, pixels set directly, place lines drawn once a column) give the
// picture of the plain drawing, on the example raids and on dense raids whose
// labels crowd over one another, in every mode.
TEST_F(AltiView, FastDrawingGivesTheSamePixelsAsThePlainOne)
{
    std::vector<std::function<void()>> tabRaids;
    for (const char* szExemple : {"Haute-Route", "Tour-du-Mont-Blanc", "Route-des-Cols"})
        tabRaids.push_back([this, szExemple] {
            ASSERT_TRUE(CFichierRaid::Charge(
                            std::string(SENTOLY_SOURCE_DIR "/resources/examples/") + szExemple + ".sen", *doc)
                            .m_bSucces);
        });
    for (const int nLieux : {60, 700, 2500})
        tabRaids.push_back([this, nLieux] {
            std::mt19937 alea(nLieux);
            for (int i = 0; i < nLieux; ++i) {
                CLieu* p = doc->AjouteLieu();
                p->m_strNom = "Col " + std::to_string(Tire(alea, 1, 99999));
                p->m_nAltitude = Tire(alea, 200, 4200);
                p->m_bEtape = Tire(alea, 0, 6) == 0;
                p->m_nProfondeur = Tire(alea, 0, 4) == 0 ? 1 : 0;
                p->m_strCouchage = Tire(alea, 0, 1) ? "Hotel" : "Tente";
                p->m_strDeplacement = Tire(alea, 0, 9) == 0 ? DeplacementAleatoire(alea) : "Ski";
                p->m_fDistance = float(Tire(alea, 0, 200)) / 10.0f;
                p->m_tsArrivee = CTimeSpan(Tire(alea, 6 * 60, 20 * 60) * 60);
                p->m_tsDepart = p->m_tsArrivee + CTimeSpan(Tire(alea, 0, 30) * 60);
            }
        });
    tabRaids.push_back([this] {
        std::mt19937 alea(7);
        RemplitRaidAleatoire(*doc, alea, 300, EEtapes::Melange);
    });
    const QSize taille(900, 500);
    for (size_t nRaid = 0; nRaid < tabRaids.size(); ++nRaid) {
        Raid({});
        tabRaids[nRaid]();
        for (const int nMode : {0, 1, 2}) { // optimal distance, equal spacing, time
            for (const bool bDonnees : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "raid " << nRaid << " mode " << nMode << " data " << bDonnees);
                pVue->m_bEnDistance = nMode != 2;
                pVue->m_nEchelleDistance = nMode == 1 ? -2 : -1;
                pVue->m_bAfficheDonnees = bDonnees;
                pVue->m_nLegendeDistance = 5;
                const QImage rapide = Rendu(taille);
                QImage reference(taille, QImage::Format_RGB888); // no direct pixel access
                {
                    QPainter dc(&reference);
                    pVue->Dessine(dc, taille, *doc, nullptr, false);
                }
                const QImage attendu = reference.convertToFormat(QImage::Format_RGB32);
                int nDifferences = 0;
                for (int y = 0; y < taille.height(); ++y)
                    for (int x = 0; x < taille.width(); ++x)
                        nDifferences += rapide.pixel(x, y) != attendu.pixel(x, y);
                EXPECT_EQ(nDifferences, 0);
            }
        }
    }
}

// Labels drawn glyph by glyph: the pixels of the rendered text, in both
// fonts of the view, over all printable bytes; a band of columns asked for
// draws those columns only.
TEST(GlyphesMonochromes, SamePixelsAsTheRenderedText)
{
    InitPlateforme(); // "Courrier" as the application maps it
    const std::string tabTextes[] = {"Col (2750)", "Fen\xEAtre du Saleina (3261)",
                                     "23.0 km  587m -1701m  11:25", "T\xE9leski \x80 \x9C \xAB\xBB fj"};
    const QRgb fond = qRgb(0, 0, 255);
    for (const QFont& police : {PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12),
                                PoliceSansLissage(QStringLiteral("Courrier"), 11)}) {
        const CGlyphesMonochromes glyphes(police);
        std::string strTous; // every byte with a glyph of its own
        for (int c = 0x20; c < 256; ++c)
            if (glyphes.Largeur(std::string(1, char(c))) >= 0)
                strTous += char(c);
        EXPECT_GE(strTous.size(), 210u);
        std::vector<std::string> tabTous(std::begin(tabTextes), std::end(tabTextes));
        tabTous.push_back(strTous);
        for (const std::string& strTexte : tabTous) {
            SCOPED_TRACE(strTexte);
            const QString strQt = DepuisCp1252(strTexte);
            const int w = glyphes.Largeur(strTexte);
            ASSERT_EQ(w, QFontMetrics(police).horizontalAdvance(strQt));
            for (const int nLongueur : {-1, 60}) {
                QImage attendu(40, 3000, QImage::Format_RGB32), image(40, 3000, QImage::Format_RGB32),
                    bande(40, 3000, QImage::Format_RGB32);
                for (QImage* p : {&attendu, &image, &bande})
                    p->fill(fond);
                {
                    QPainter dc(&attendu);
                    DessineTexteVertical(dc, 10, 2990, strQt, nLongueur, &police);
                }
                {
                    QPainter dc(&image);
                    glyphes.Dessine(dc, 10, 2990, strTexte, nLongueur, w);
                }
                {
                    QPainter dc(&bande);
                    glyphes.Dessine(dc, 10, 2990, strTexte, nLongueur, w, 12, 14);
                }
                int nDifferences = 0, nDifferencesBande = 0;
                for (int y = 0; y < 3000; ++y) {
                    for (int x = 0; x < 40; ++x) {
                        nDifferences += image.pixel(x, y) != attendu.pixel(x, y);
                        nDifferencesBande +=
                            bande.pixel(x, y) != (x >= 12 && x <= 14 ? attendu.pixel(x, y) : fond);
                    }
                }
                EXPECT_EQ(nDifferences, 0) << nLongueur;
                EXPECT_EQ(nDifferencesBande, 0) << nLongueur;
            }
        }
    }
    // Horizontal opaque text, as the ticks write it.
    const QFont police = PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12);
    const CGlyphesMonochromes glyphes(police);
    for (const char* szTexte : {"0", "10", "2340", "17h", "9000"}) {
        SCOPED_TRACE(szTexte);
        QImage attendu(60, 30, QImage::Format_RGB32), image(60, 30, QImage::Format_RGB32);
        attendu.fill(qRgb(0, 0, 255));
        image.fill(qRgb(0, 0, 255));
        {
            QPainter dc(&attendu);
            dc.setFont(police);
            DessineTexteOpaque(dc, 7, 5, QString::fromLatin1(szTexte));
        }
        {
            QPainter dc(&image);
            ASSERT_TRUE(glyphes.DessineOpaque(dc, 7, 5, szTexte));
        }
        EXPECT_EQ(image, attendu);
    }
    // A control character is left to the general path.
    EXPECT_EQ(CGlyphesMonochromes(PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12)).Largeur("a\tb"), -1);
}

// A line from a to b sets the pixels nearest to it, b left out; dotted,
// every other one from a. The same through the painter when the pixels of
// the device are not at hand.
TEST(LigneVers, PixelsOfTheLine)
{
    struct SCas {
        QPoint a, b;
        bool bPointillee;
        std::vector<QPoint> tabPixels;
    };
    const SCas tabCas[] = {
        {{2, 3}, {6, 3}, false, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {{6, 3}, {2, 3}, true, {{6, 3}, {4, 3}}},
        {{1, 1}, {4, 7}, false, {{1, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}}},
        {{5, 5}, {5, 5}, false, {}},
        {{-3, 2}, {2, 2}, false, {{0, 2}, {1, 2}}},
        // Far ends: only the part across the image is walked.
        {{0, -1000000},
         {8, 1000000},
         false,
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}}},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(testing::Message()
                     << cas.a.x() << "," << cas.a.y() << " " << cas.b.x() << "," << cas.b.y());
        for (const QImage::Format nFormat : {QImage::Format_RGB32, QImage::Format_RGB888}) {
            QImage image(10, 10, nFormat);
            image.fill(Qt::white);
            {
                QPainter dc(&image);
                LigneVers(dc, cas.a, cas.b, cas.bPointillee);
            }
            std::vector<QPoint> tabPixels;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x)
                    if (Noir(image, x, y))
                        tabPixels.push_back({x, y});
            auto ordre = [](QPoint p, QPoint q) { return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x()); };
            std::vector<QPoint> tabAttendus = cas.tabPixels;
            std::sort(tabAttendus.begin(), tabAttendus.end(), ordre);
            EXPECT_EQ(tabPixels, tabAttendus) << nFormat;
        }
    }
}

// The name handle dragged 30 pixels down lowers the graph by 30; the data
// handle released near the top puts the labels back 5 pixels above the axis.
// The inverted rubber line follows the pointer meanwhile.
TEST_F(AltiView, HandlesDraggedWithTheMouse)
{
    Raid({{"A", 1000, 10.0f}, {"B", 1500, 0.0f}});
    pVue->resize(TAILLE);
    pVue->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pVue.get()));
    const QImage avant = pVue->Image();
    EXPECT_EQ(pVue->m_rectPoigneeNoms, QRect(XR - 6, YT, 6, 6));

    QTest::mousePress(pVue.get(), Qt::LeftButton, {}, QPoint(XR - 4, YT + 2));
    EXPECT_TRUE(pVue->m_bTireNoms);
    EXPECT_EQ(pVue->GetLigneXor(), YT + 2);
    QTest::mouseMove(pVue.get(), QPoint(XR - 4, YT + 30));
    EXPECT_EQ(pVue->GetLigneXor(), YT + 30);
    const QImage pendant = pVue->Image();
    for (int x : {5, 200, 539})
        EXPECT_EQ(pendant.pixel(x, YT + 30), ~avant.pixel(x, YT + 30) | 0xFF000000) << x;
    EXPECT_EQ(pendant.pixel(200, YT + 2), avant.pixel(200, YT + 2));
    QTest::mouseRelease(pVue.get(), Qt::LeftButton, {}, QPoint(XR - 4, YT + 30));
    EXPECT_FALSE(pVue->m_bTireNoms);
    EXPECT_EQ(pVue->GetLigneXor(), -1);
    EXPECT_EQ(pVue->m_nHauteurNoms, 130);
    pVue->Image();
    EXPECT_EQ(pVue->m_rectPoigneeNoms.top(), YT + 30);

    struct SCas {
        int yRelache;
        int nDecalage;
    };
    for (const SCas& cas : {SCas{YB - 40, 40}, SCas{15, 5}}) {
        const QPoint poignee = pVue->m_rectPoigneeDonnees.topLeft() + QPoint(2, 2);
        QTest::mousePress(pVue.get(), Qt::LeftButton, {}, poignee);
        EXPECT_TRUE(pVue->m_bTireDonnees);
        QTest::mouseRelease(pVue.get(), Qt::LeftButton, {}, QPoint(poignee.x(), cas.yRelache));
        EXPECT_FALSE(pVue->m_bTireDonnees);
        pVue->Image();
        EXPECT_EQ(pVue->m_nDecalageDonnees, cas.nDecalage);
        EXPECT_EQ(pVue->m_rectPoigneeDonnees.top(), YB - cas.nDecalage);
    }

    // Anywhere else, or on the data handle while the data are hidden: nothing.
    pVue->m_bAfficheDonnees = false;
    pVue->OnUpdate(nullptr, 0);
    pVue->Image();
    for (const QPoint p : {QPoint(200, 200), QPoint(XR - 4, YB - 3)}) {
        QTest::mousePress(pVue.get(), Qt::LeftButton, {}, p);
        EXPECT_EQ(pVue->GetLigneXor(), -1);
        QTest::mouseRelease(pVue.get(), Qt::LeftButton, {}, QPoint(p.x(), 40));
    }
    EXPECT_EQ(pVue->m_nHauteurNoms, 130);
    EXPECT_EQ(pVue->m_nDecalageDonnees, 5);
}

// Menu 4: every setting item ticked on its value, the distance items only
// in distance mode, the time items only in time mode.
TEST_F(AltiView, AltigraphMenuStates)
{
    Raid({{"A", 1000, 10.0f}, {"B", 1500, 0.0f}});
    struct SCas {
        int nId;
        int nMode; // 0 always, 1 distance only, 2 time only
        bool bCocheDefaut;
    };
    const SCas tabCas[] = {
        {ID_ALTI_DISTANCE, 0, true},          {ID_ALTI_TEMPS, 0, false},
        {ID_ECHELLE_ALTI_OPTIMALE, 0, true},  {ID_ECHELLE_ALTI_9000, 0, false},
        {ID_ECHELLE_ALTI_7000, 0, false},     {ID_ECHELLE_ALTI_5000, 0, false},
        {ID_ECHELLE_ALTI_4000, 0, false},     {ID_ECHELLE_ALTI_3000, 0, false},
        {ID_ECHELLE_ALTI_2000, 0, false},     {ID_ECHELLE_ALTI_AJUSTEE, 0, false},
        {ID_LEGENDE_ALTI_500, 0, false},
        {ID_LEGENDE_ALTI_1000, 0, true},      {ID_ECHELLE_DIST_HORS_KM, 1, false},
        {ID_ECHELLE_DIST_OPTIMALE, 1, true},  {ID_ECHELLE_DIST_50, 1, false},
        {ID_ECHELLE_DIST_75, 1, false},       {ID_ECHELLE_DIST_100, 1, false},
        {ID_ECHELLE_DIST_150, 1, false},      {ID_ECHELLE_DIST_200, 1, false},
        {ID_LEGENDE_DIST_5, 1, false},        {ID_LEGENDE_DIST_10, 1, true},
        {ID_LEGENDE_DIST_20, 1, false},       {ID_LEGENDE_DIST_50, 1, false},
        {ID_LEGENDE_DIST_100, 1, false},      {ID_LEGENDE_HAUTEUR, 0, false},
        {ID_ECHELLE_TEMPS_OPTIMALE, 2, true}, {ID_ECHELLE_TEMPS_2, 2, false},
        {ID_ECHELLE_TEMPS_4, 2, false},       {ID_ECHELLE_TEMPS_6, 2, false},
        {ID_ECHELLE_TEMPS_8, 2, false},       {ID_ECHELLE_TEMPS_12, 2, false},
        {ID_ALTI_AFFICHER_DONNEES, 0, true},  {ID_FILE_PRINT, 0, false},
        {ID_FILE_PRINT_PREVIEW, 0, false},    {ID_EDIT_COPY, 0, false},
        {ID_FILE_PAGE_SETUP, -1, false},
    };
    for (const bool bDistance : {true, false}) {
        pVue->m_bEnDistance = bDistance;
        for (const SCas& cas : tabCas) {
            SCOPED_TRACE(testing::Message() << cas.nId << (bDistance ? " distance" : " time"));
            const SEtatCommande etat = Etat(cas.nId);
            EXPECT_EQ(etat.m_bActif, cas.nMode == 0 || cas.nMode == (bDistance ? 1 : 2));
            if (cas.nId != ID_ALTI_DISTANCE && cas.nId != ID_ALTI_TEMPS) {
                EXPECT_EQ(etat.m_bCoche, cas.bCocheDefaut);
            }
        }
    }
    EXPECT_FALSE(Etat(ID_ALTI_DISTANCE).m_bCoche);
    EXPECT_TRUE(Etat(ID_ALTI_TEMPS).m_bCoche);

    // A setting command stores its value and moves the tick; a disabled one
    // does not run.
    EXPECT_TRUE(Commande(ID_ECHELLE_TEMPS_8));
    EXPECT_EQ(pVue->m_nEchelleTemps, 8);
    EXPECT_FALSE(Commande(ID_ECHELLE_DIST_100));
    EXPECT_EQ(pVue->m_nEchelleDistance, -1);
    EXPECT_TRUE(Commande(ID_ALTI_DISTANCE));
    EXPECT_TRUE(pVue->m_bEnDistance);
    const struct {
        int nId;
        int32_t CSentolyViewAlti::*pMembre;
        int nValeur;
        int nAncien; // the item that loses its tick
    } tabReglages[] = {
        {ID_ECHELLE_ALTI_3000, &CSentolyViewAlti::m_nEchelleAltitude, 3000, ID_ECHELLE_ALTI_OPTIMALE},
        {ID_ECHELLE_ALTI_AJUSTEE, &CSentolyViewAlti::m_nEchelleAltitude, ECHELLE_ALTI_AJUSTEE, ID_ECHELLE_ALTI_3000},
        {ID_LEGENDE_ALTI_500, &CSentolyViewAlti::m_nLegendeAltitude, 500, ID_LEGENDE_ALTI_1000},
        {ID_ECHELLE_DIST_HORS_KM, &CSentolyViewAlti::m_nEchelleDistance, -2, ID_ECHELLE_DIST_OPTIMALE},
        {ID_ECHELLE_DIST_150, &CSentolyViewAlti::m_nEchelleDistance, 150, ID_ECHELLE_DIST_HORS_KM},
        {ID_LEGENDE_DIST_100, &CSentolyViewAlti::m_nLegendeDistance, 100, ID_LEGENDE_DIST_10},
    };
    for (const auto& r : tabReglages) {
        EXPECT_TRUE(Commande(r.nId));
        EXPECT_EQ((*pVue).*r.pMembre, r.nValeur);
        EXPECT_TRUE(Etat(r.nId).m_bCoche);
        EXPECT_FALSE(Etat(r.nAncien).m_bCoche);
    }
    EXPECT_TRUE(Commande(ID_ALTI_AFFICHER_DONNEES));
    EXPECT_FALSE(pVue->m_bAfficheDonnees);
    EXPECT_FALSE(Etat(ID_ALTI_AFFICHER_DONNEES).m_bCoche);

    // Preview needs a place; printing and copying do not.
    Raid({});
    EXPECT_FALSE(Etat(ID_FILE_PRINT_PREVIEW).m_bActif);
    EXPECT_TRUE(Etat(ID_FILE_PRINT).m_bActif);
    EXPECT_TRUE(Etat(ID_EDIT_COPY).m_bActif);
}

// "&Hauteur légende...": the current height under its prompt; OK stores
// any integer, Cancel nothing, and text that is no integer is refused.
TEST_F(AltiView, NameZoneHeightThroughTheDialog)
{
    CPresentateurTest messages;
    CAutomateDialogues automate;
    QString strInvite, strValeur, strTitre;
    automate.Ajoute([&](QDialog* p) {
        auto* pDlg = static_cast<CDialogue*>(p);
        strTitre = p->windowTitle();
        strInvite = pDlg->Controle<QLabel>(CSaisieNombreDlg::IDC_INVITE)->text();
        strValeur = pDlg->Controle<QLineEdit>(CSaisieNombreDlg::IDC_NOMBRE)->text();
        pDlg->Controle<QLineEdit>(CSaisieNombreDlg::IDC_NOMBRE)->setText(QStringLiteral("abc"));
        p->accept(); // refused: stays open
        EXPECT_TRUE(p->isVisible());
        pDlg->Controle<QLineEdit>(CSaisieNombreDlg::IDC_NOMBRE)->setText(QStringLiteral("-40"));
        p->accept();
    });
    automate.Ajoute([](QDialog* p) {
        static_cast<CDialogue*>(p)
            ->Controle<QLineEdit>(CSaisieNombreDlg::IDC_NOMBRE)
            ->setText(QStringLiteral("7"));
        p->reject();
    });
    EXPECT_TRUE(Commande(ID_LEGENDE_HAUTEUR));
    EXPECT_EQ(strTitre, QStringLiteral("Saisie de nombre"));
    EXPECT_EQ(strInvite, QStringLiteral("Hauteur zone noms des lieux ?"));
    EXPECT_EQ(strValeur, QStringLiteral("100"));
    EXPECT_EQ(pVue->m_nHauteurNoms, -40);
    ASSERT_EQ(messages.m_tabMessages.size(), 1);
    EXPECT_EQ(messages.m_tabMessages[0].m_strTexte, QStringLiteral("Please enter an integer."));
    EXPECT_TRUE(Commande(ID_LEGENDE_HAUTEUR));
    EXPECT_EQ(pVue->m_nHauteurNoms, -40);
    EXPECT_TRUE(automate.Fini());
}

// Axes of no length (one place in equal spacing, under a minute of time,
// a negative total distance) and absurd values draw the axes and end.
TEST_F(AltiView, ZeroLengthAxesAndExtremeValues)
{
    struct SCas {
        std::vector<SLieu> tabLieux;
        bool bDistance;
        int nEchelle;
        bool bExtreme = false; // the altitude legends' boxes cover the vertical axis
    };
    const SCas tabCas[] = {
        {{{"A", 1000, 5.0f}}, true, -2},
        {{}, true, -2},
        {{{"A", 1000, 5.0f, "Ski", true, 0, "", 0, 480}, {"B", 1200, 0.0f, "Ski", true, 0, "", 480, 0}},
         false,
         -1},
        {{{"A", 1000, -3.0f}, {"B", 1200, 0.0f}}, true, -1},
        {{{"A", INT_MAX, 1e30f}, {"B", INT_MIN, 1e30f}, {"C", 0, 0.0f}}, true, -1, true},
        {{{"A", INT_MAX, 1e30f}, {"B", INT_MIN, -1e30f}, {"C", 5, 1e30f}}, true, -2, true},
        {{{"A", INT_MAX, 1.0f, "Ski", true, 0, "", 0, -20000}, {"B", 0, 0.0f, "Car", false, 0, "", 20000, 0}},
         false,
         -1,
         true},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(&cas - tabCas);
        Raid(cas.tabLieux);
        pVue->m_bEnDistance = cas.bDistance;
        (cas.bDistance ? pVue->m_nEchelleDistance : pVue->m_nEchelleTemps) = cas.nEchelle;
        const QImage image = Rendu(TAILLE);
        EXPECT_TRUE(Noir(image, 300, YB));
        // Without the labels, whose white boxes may cover it, the vertical axis.
        pVue->m_bAfficheDonnees = false;
        EXPECT_TRUE(Noir(Rendu(TAILLE), 40, 250) || cas.bExtreme);
        pVue->m_bAfficheDonnees = true;
    }
}

// The view is the document's altigraph from its first update until it goes.
TEST_F(AltiView, DocumentLink)
{
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_ALTIGRAPH), nullptr);
    pVue->OnUpdate(nullptr, 0);
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_ALTIGRAPH), pVue.get());
    auto pAutre = std::make_unique<CSentolyViewAlti>(); // keeps the document alive
    pDocument->AddView(pAutre.get());
    pVue->Detache();
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_ALTIGRAPH), nullptr);
    pAutre->show(); // a first paint sets it too
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pAutre.get()));
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_ALTIGRAPH), pAutre.get());
}

// Copy: the view's picture goes to the clipboard and the status bar says
// so, no box; with no area on screen nothing happens.
TEST_F(AltiView, CopyPutsThePictureOnTheClipboardAndSaysSo)
{
    Raid({{"A", 1000, 10.0f}, {"B", 1500, 0.0f}});
    CFramePrincipal principal(nullptr);
    CPresentateurTest messages;
    QApplication::clipboard()->clear();
    EXPECT_TRUE(Commande(ID_EDIT_COPY)); // not shown: nothing
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());

    pVue->setWindowFlags(Qt::FramelessWindowHint);
    pVue->setGeometry(0, 0, TAILLE.width(), TAILLE.height());
    pVue->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pVue.get()));
    EXPECT_TRUE(Commande(ID_EDIT_COPY));
    EXPECT_TRUE(messages.m_tabMessages.isEmpty());
    EXPECT_EQ(principal.Message(), QStringLiteral("Graphique copié dans le presse-papiers"));
    const QImage copie = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copie.size(), TAILLE);
    EXPECT_EQ(copie, pVue->Image());
}

namespace
{
// The largest image of a PDF's pages (pdfimages -list), width x height.
QSize PlusGrandeImage(const QString& strPdf)
{
    QSize plusGrande(0, 0);
    const QStringList tabLignes = Sortie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), strPdf})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype k = 2; k < tabLignes.size(); ++k) { // two header lines
        const QStringList tab = tabLignes[k].simplified().split(QLatin1Char(' '));
        if (tab.size() > 4 && tab[3].toInt() * tab[4].toInt() > plusGrande.width() * plusGrande.height())
            plusGrande = QSize(tab[3].toInt(), tab[4].toInt());
    }
    return plusGrande;
}
} // namespace

// Printed, the view draws itself for the page: its names, axis labels and
// data as text, lines as vectors (no image but the icons), under the raid's
// name and over a footer with the page number.
TEST_F(AltiView, PrintsItsOwnDrawingAsTextAndLines)
{
    Raid({{"Argentiere", 1250, 10.0f},
          {"Col du Chardonnet", 3323, 5.0f, "Ski", true, 0, "Refuge"},
          {"Champex", 1466, 0.0f}});
    pDocument->SetTitle(QStringLiteral("Haute Route"));
    pVue->resize(TAILLE);
    pVue->m_nHauteurNoms = 180; // room for the whole names
    QTemporaryDir dossier;
    const QString strPdf = dossier.filePath(QStringLiteral("alti.pdf"));
    auto pImprimante = ImprimantePdf(strPdf, 4960, 7016); // A4 at 600 dpi
    CPresentateurTest messages;
    ASSERT_TRUE(ImprimeVueSur(*pVue, *pImprimante, QStringLiteral("Haute Route")));
    EXPECT_TRUE(messages.m_tabMessages.isEmpty());
    ASSERT_EQ(NbPagesPdf(strPdf), 1);
    const QString strTexte = Sortie(QStringLiteral("pdftotext"), {strPdf, QStringLiteral("-")});
    for (const char* sz : {"Haute Route", "1 / 1", "Argentiere (1250)", "Col du Chardonnet (3323)",
                           "Champex (1466)", "1000", "2000", "3000", "10", "0"})
        EXPECT_TRUE(strTexte.contains(QString::fromUtf8(sz))) << sz;
    const QSize image = PlusGrandeImage(strPdf);
    EXPECT_LE(image.width(), 20);
    EXPECT_LE(image.height(), 20);
    // The profile is drawn: the page has ink inside the picture's zone.
    const QImage page = ImagePage(strPdf, 1, 60, dossier);
    int nNoirs = 0;
    for (int y = page.height() / 4; y < page.height() / 2; ++y)
        nNoirs += NoirsLigne(page, y, page.width() / 5, page.width() - 10);
    EXPECT_GT(nNoirs, 50);
}

// Print goes through the print dialog, which proposes a PDF beside the raid
// (Cancel prints nothing); the preview shows one page.
TEST_F(AltiView, PrintDialogProposesThePdfBesideTheRaid)
{
    Raid({{"A", 1000, 10.0f}, {"B", 2500, 5.0f}, {"C", 1500, 0.0f}});
    QTemporaryDir dossier;
    pDocument->SetPathName(dossier.filePath(QStringLiteral("Tour.sen")), false);
    CPresentateurTest messages;
    CAutomateDialogues automate;
    QPrinter& imprimante = ImprimanteCourante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString());
    const QString strPdf = dossier.filePath(QStringLiteral("Tour.pdf"));
    for (const bool bAccepte : {false, true}) {
        SCOPED_TRACE(bAccepte);
        QString strPropose;
        automate.Ajoute([&](QDialog* p) {
            EXPECT_NE(qobject_cast<QPrintDialog*>(p), nullptr);
            strPropose = ImprimanteCourante().outputFileName();
            bAccepte ? p->accept() : p->reject();
        });
        EXPECT_TRUE(Commande(ID_FILE_PRINT));
        EXPECT_EQ(strPropose, strPdf);
        EXPECT_EQ(QFile::exists(strPdf), bAccepte);
    }
    EXPECT_EQ(NbPagesPdf(strPdf), 1);
    EXPECT_TRUE(messages.m_tabMessages.isEmpty());

    int nPages = -1;
    automate.Ajoute([&](QDialog* p) {
        auto* pApercu = qobject_cast<QPrintPreviewDialog*>(p);
        ASSERT_NE(pApercu, nullptr);
        if (auto* pWidget = pApercu->findChild<QPrintPreviewWidget*>())
            nPages = pWidget->pageCount();
        p->reject();
    });
    EXPECT_TRUE(Commande(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(nPages, 1);
    EXPECT_TRUE(automate.Fini());
    imprimante.setOutputFileName(QString());
}

// Drawing per device column the extremes of what falls in it gives the very
// pixels of drawing every place, wherever no two places share a column: in
// every mode, with and without data labels, transports and stages included.
TEST_F(AltiView, ColumnReductionKeepsThePixelsWhereNoPlacesShareAColumn)
{
    const QSize taille(900, 500);
    for (const unsigned nGraine : {1u, 2u, 3u}) {
        std::mt19937 alea(nGraine);
        Raid({});
        int nMinutes = 7 * 60;
        for (int i = 0; i < 60; ++i) {
            CLieu* p = doc->AjouteLieu();
            p->m_strNom = "Col " + std::to_string(Tire(alea, 1, 99999));
            p->m_nAltitude = Tire(alea, 200, 4200);
            p->m_bEtape = i % 9 == 0;
            p->m_nProfondeur = Tire(alea, 0, 4) == 0 ? 1 : 0;
            p->m_strCouchage = Tire(alea, 0, 1) ? "Refuge" : "Tente";
            p->m_strDeplacement = Tire(alea, 0, 6) == 0 ? "Car" : "Ski";
            p->m_fDistance = float(Tire(alea, 3, 30)) / 10.0f; // columns 1.4 pixels apart at least
            nMinutes += Tire(alea, 10, 40);
            p->m_tsArrivee = CTimeSpan(nMinutes * 60);
            if (p->m_bEtape)
                nMinutes = 7 * 60;
            p->m_tsDepart = CTimeSpan(nMinutes * 60);
        }
        for (const int nMode : {0, 1, 2}) { // optimal distance, equal spacing, time over several days
            for (const bool bDonnees : {true, false}) {
                SCOPED_TRACE(testing::Message() << "seed " << nGraine << " mode " << nMode << " data " << bDonnees);
                pVue->m_bEnDistance = nMode != 2;
                pVue->m_nEchelleDistance = nMode == 1 ? -2 : -1;
                pVue->m_bAfficheDonnees = bDonnees;
                pVue->m_nLegendeDistance = 5;
                QImage reduite(taille, QImage::Format_RGB32), complete(taille, QImage::Format_RGB32);
                {
                    QPainter dc(&reduite);
                    pVue->Dessine(dc, taille, *doc, nullptr, true, true);
                }
                {
                    QPainter dc(&complete);
                    pVue->Dessine(dc, taille, *doc, nullptr, true, false);
                }
                EXPECT_EQ(reduite, complete);
            }
        }
    }
}

// At a device pixel ratio of 2 the picture is drawn at twice the pixels, not
// written into the top-left quarter: the axis and a place line land on
// doubled columns, the text is real text at that size.
TEST_F(AltiView, DevicePixelRatioTwoDrawsAtTwiceThePixels)
{
    Raid({{"A", 1000, 10.0f}, {"B", 2500, 10.0f}, {"C", 1500, 0.0f}});
    pVue->m_nLegendeDistance = 5;
    QImage image(TAILLE * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    {
        QPainter dc(&image);
        pVue->Dessine(dc, TAILLE, *doc);
    }
    image.setDevicePixelRatio(1);
    const QImage simple = Rendu(TAILLE);
    // Place B at x = 40 + 10 x 480 / 21 = 268 (trunc), its line from yT to yB.
    const int xB = 268;
    ASSERT_GT(NoirsColonne(simple, xB, YT + 20, YB - 20), 100);
    EXPECT_GT(NoirsColonne(image, 2 * xB, 2 * YT + 40, 2 * YB - 40), 2 * 100);
    EXPECT_LT(NoirsColonne(image, xB, 2 * YT + 40, 2 * YB - 40), 10); // crossing lines only
    // The vertical axis at x = 40 is 2 pixels wide on screen, 4 here.
    EXPECT_EQ(NoirsLigne(image, 2 * 200, 2 * 38, 2 * 42), NoirsLigne(simple, 200, 38, 42) * 2);
}

// A name longer than the name zone ends in "…" after the longest beginning
// that fits, never inside a character.
TEST_F(AltiView, LongNamesEndInAnEllipsis)
{
    Raid({{"A", 1000, 10.0f}, {"Col de la Barriere du Grand Glacier", 2000, 0.0f}});
    pVue->m_nHauteurNoms = 100;
    const QImage image = Rendu(TAILLE);
    const int xNom = int(40 + 10 * (480.0f / 11)) - 5; // place B, on an 11 km axis
    const QString strNom = QStringLiteral("Col de la Barriere du Grand Glacier (2000)");
    const QFont police = PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12);
    const QFontMetrics mesure(police);
    // The label as DessineTexteVertical draws a text, on a white image.
    auto etiquette = [&](const QString& str) {
        QImage i(TAILLE, QImage::Format_RGB32);
        i.fill(Qt::white);
        QPainter dc(&i);
        DessineTexteVertical(dc, xNom, YT - 2, str, 100, &police);
        return i.copy(xNom, YT - 2 - 99, mesure.height(), 100);
    };
    const QImage dessinee = image.copy(xNom, YT - 2 - 99, mesure.height(), 100);
    int nLongueur = -1;
    for (int n = int(strNom.size()); n >= 0 && nLongueur < 0; --n) {
        const QString str = strNom.left(n).trimmed() + QChar(0x2026);
        if (mesure.horizontalAdvance(str) <= 100)
            nLongueur = n;
    }
    ASSERT_GT(nLongueur, 0);
    EXPECT_LT(nLongueur, strNom.size());
    EXPECT_EQ(dessinee, etiquette(strNom.left(nLongueur).trimmed() + QChar(0x2026)));
}
