#include "SentolyViewAlti.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "GlyphesMonochromes.h"
#include "IconesRaid.h"
#include "document/IdCommandes.h"
#include "OutilsDessin.h"
#include "dialogs/SaisieNombreDlg.h"
#include "model/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "printing/HardCopie.h"
#include "platform/Langue.h"

namespace
{
// Coordinates are computed in 64 bits and handed to the painter within this
// range, so absurd altitudes or distances neither overflow nor hang.
constexpr int64_t PIXEL_MAX = int64_t(1) << 29;

int Px(int64_t n)
{
    return static_cast<int>(std::clamp(n, -PIXEL_MAX, PIXEL_MAX));
}

// Truncation toward zero; NaN gives 0 and huge values saturate.
int64_t Tronque(float f)
{
    if (std::isnan(f))
        return 0;
    return static_cast<int64_t>(std::clamp(f, -1e15f, 1e15f));
}

// Draws the marks k = nPremier ... nDernier in order at positions pos(k),
// monotone in k. The marks of one position are drawn wholly over one another
// (same line, a text never narrower: the numbers grow and digits have one
// width), so only the last of each position is drawn; a position past the
// visible range [nMin, nMax] in the direction of travel ends the loop.
template <class FnPosition, class FnDessin>
void DessineGraduations(int64_t nPremier, int64_t nDernier, FnPosition pos, int64_t nMin, int64_t nMax,
                        FnDessin dessine)
{
    if (nPremier > nDernier)
        return;
    const bool bCroissant = pos(nDernier) >= pos(nPremier);
    int64_t k = nPremier;
    while (k <= nDernier) {
        const int64_t p = pos(k);
        if (bCroissant ? p > nMax : p < nMin)
            break;
        // The last mark at p: doubling steps, then halving.
        int64_t nBas = k, nPas = 1;
        while (nBas + nPas <= nDernier && pos(nBas + nPas) == p) {
            nBas += nPas;
            nPas *= 2;
        }
        int64_t nHaut = std::min(nBas + nPas, nDernier + 1);
        while (nHaut - nBas > 1) {
            const int64_t m = nBas + (nHaut - nBas) / 2;
            (pos(m) == p ? nBas : nHaut) = m;
        }
        if (p >= nMin && p <= nMax)
            dessine(nBas, static_cast<int>(p));
        k = nBas + 1;
    }
}

// The view's own font (frame texts and place names) and the data labels' one.
const QFont& PoliceVue()
{
    static const QFont s_police = PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12);
    return s_police;
}

const QFont& PoliceDonnees()
{
    static const QFont s_police = PoliceSansLissage(QStringLiteral("Courrier"), 11);
    return s_police;
}

// The glyph masks of a font, made again when the face it resolves to
// changes (substitutions registered after a first drawing).
const CGlyphesMonochromes& Glyphes(const QFont& police, std::unique_ptr<CGlyphesMonochromes>& pGlyphes,
                                   QString& strFace)
{
    const QString strResolue = QFontInfo(police).family();
    if (!pGlyphes || strResolue != strFace) {
        pGlyphes = std::make_unique<CGlyphesMonochromes>(police);
        strFace = strResolue;
    }
    return *pGlyphes;
}

const CGlyphesMonochromes& GlyphesNoms()
{
    static std::unique_ptr<CGlyphesMonochromes> s_pGlyphes;
    static QString s_strFace;
    return Glyphes(PoliceVue(), s_pGlyphes, s_strFace);
}

const CGlyphesMonochromes& GlyphesDonnees()
{
    static std::unique_ptr<CGlyphesMonochromes> s_pGlyphes;
    static QString s_strFace;
    return Glyphes(PoliceDonnees(), s_pGlyphes, s_strFace);
}

QPen Stylo(int nLargeur, bool bPointille)
{
    QPen stylo(Qt::black, nLargeur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (bPointille)
        stylo.setDashPattern({1, 1});
    return stylo;
}

QString Nombre(int64_t n, const char* szSuffixe = "")
{
    return QString::number(n) + QLatin1String(szSuffixe);
}

// A tick of the horizontal axis and its text, drawn over the columns
// xMin ... xMax only.
struct SGraduation {
    int x;
    std::string strTexte;
    int xMin = INT_MAX, xMax = INT_MIN;
};

// A label written upwards from (x, y), at most nLongueur pixels long. Its
// text is read when it is needed, for the labels that show.
struct SEtiquette {
    int x, y, nLongueur;
    const CGlyphesMonochromes* pGlyphes; // its font
    int i, k;                            // place, previous main place (data labels)
    int nSorte;                          // ETIQUETTE_NOM, _TRONCON or _JOUR
    std::string strTexte;                // once read (Windows-1252)
    int nLargeur = -1;                   // text width, once measured
    bool bGlyphes = true;                // drawn glyph by glyph
    bool bCouverte = false;              // every pixel of it on the device is drawn over by later labels
    int xMin = INT_MIN, xMax = INT_MAX;  // the device columns where later labels leave some of it
};
enum { ETIQUETTE_NOM, ETIQUETTE_TRONCON, ETIQUETTE_JOUR };

void Mesure(SEtiquette& e, bool bGlyphes)
{
    e.nLargeur = bGlyphes ? e.pGlyphes->Largeur(e.strTexte) : -1;
    e.bGlyphes = e.nLargeur >= 0;
    if (!e.bGlyphes)
        e.nLargeur = QFontMetrics(e.pGlyphes->Police()).horizontalAdvance(DepuisCp1252(e.strTexte));
}

void DessineEtiquette(QPainter& dc, const SEtiquette& e)
{
    if (e.bGlyphes)
        e.pGlyphes->Dessine(dc, e.x, e.y, e.strTexte, e.nLongueur, e.nLargeur, e.xMin, e.xMax);
    else
        DessineTexteVertical(dc, e.x, e.y, DepuisCp1252(e.strTexte), e.nLongueur, e.pGlyphes->Police(),
                             e.nLargeur);
}

// Marks the labels whose visible part later labels of the same baseline
// cover entirely (labels are opaque, so drawing them changes nothing), and
// reads and measures the others. In each column a label of a baseline
// covers the rows from the baseline up to its length.
template <class FnTexte>
void MarqueEtiquettesCouvertes(std::vector<SEtiquette>& tabEtiquettes, int W, int H, FnTexte texte)
{
    std::vector<std::pair<int, std::vector<int>>> tabCouvertures; // baseline, rows covered per column
    for (auto it = tabEtiquettes.rbegin(); it != tabEtiquettes.rend(); ++it) {
        SEtiquette& e = *it;
        const int c0 = std::max(e.x, 0);
        const int c1 = int(std::min<int64_t>(int64_t(e.x) + e.pGlyphes->Hauteur(), W));
        const int64_t nMax = e.nLongueur == -1 ? INT32_MAX : e.nLongueur;
        if (nMax <= 0 || c0 >= c1 || e.y < 0 || e.y - nMax + 1 >= H) {
            e.bCouverte = true;
            continue;
        }
        auto pCouverture = std::find_if(tabCouvertures.begin(), tabCouvertures.end(),
                                        [&](const auto& c) { return c.first == e.y; });
        if (pCouverture == tabCouvertures.end())
            pCouverture = tabCouvertures.insert(tabCouvertures.end(), {e.y, std::vector<int>(size_t(W), 0)});
        std::vector<int>& tabLignes = pCouverture->second;
        auto couverte = [&](int64_t nLongueur) {
            const int64_t nVisibles = std::min<int64_t>(nLongueur, int64_t(e.y) + 1);
            e.xMin = INT_MAX;
            e.xMax = INT_MIN;
            for (int c = c0; c < c1; ++c) {
                if (tabLignes[size_t(c)] < nVisibles) {
                    e.xMin = std::min(e.xMin, c);
                    e.xMax = c;
                }
            }
            return e.xMax < e.xMin;
        };
        if (couverte(nMax)) {
            e.bCouverte = true;
            continue;
        }
        e.strTexte = texte(e);
        Mesure(e, true);
        const int nLongueur = int(std::min<int64_t>(nMax, e.nLargeur));
        if (nLongueur <= 0 || couverte(nLongueur)) {
            e.bCouverte = true;
            continue;
        }
        for (int c = c0; c < c1; ++c)
            tabLignes[size_t(c)] = std::max(tabLignes[size_t(c)], nLongueur);
    }
}

enum EMode { TOUJOURS, EN_DISTANCE, EN_TEMPS };

struct SReglage {
    int nId;
    int32_t CSentolyViewAlti::*pMembre;
    int32_t nValeur;
    EMode nMode;
};

const SReglage s_tabReglages[] = {
    {ID_ECHELLE_ALTI_OPTIMALE, &CSentolyViewAlti::m_nEchelleAltitude, -1, TOUJOURS},
    {ID_ECHELLE_ALTI_9000, &CSentolyViewAlti::m_nEchelleAltitude, 9000, TOUJOURS},
    {ID_ECHELLE_ALTI_7000, &CSentolyViewAlti::m_nEchelleAltitude, 7000, TOUJOURS},
    {ID_ECHELLE_ALTI_5000, &CSentolyViewAlti::m_nEchelleAltitude, 5000, TOUJOURS},
    {ID_ECHELLE_ALTI_4000, &CSentolyViewAlti::m_nEchelleAltitude, 4000, TOUJOURS},
    {ID_ECHELLE_ALTI_3000, &CSentolyViewAlti::m_nEchelleAltitude, 3000, TOUJOURS},
    {ID_ECHELLE_ALTI_2000, &CSentolyViewAlti::m_nEchelleAltitude, 2000, TOUJOURS},
    {ID_LEGENDE_ALTI_500, &CSentolyViewAlti::m_nLegendeAltitude, 500, TOUJOURS},
    {ID_LEGENDE_ALTI_1000, &CSentolyViewAlti::m_nLegendeAltitude, 1000, TOUJOURS},
    {ID_ECHELLE_DIST_HORS_KM, &CSentolyViewAlti::m_nEchelleDistance, -2, EN_DISTANCE},
    {ID_ECHELLE_DIST_OPTIMALE, &CSentolyViewAlti::m_nEchelleDistance, -1, EN_DISTANCE},
    {ID_ECHELLE_DIST_50, &CSentolyViewAlti::m_nEchelleDistance, 50, EN_DISTANCE},
    {ID_ECHELLE_DIST_75, &CSentolyViewAlti::m_nEchelleDistance, 75, EN_DISTANCE},
    {ID_ECHELLE_DIST_100, &CSentolyViewAlti::m_nEchelleDistance, 100, EN_DISTANCE},
    {ID_ECHELLE_DIST_150, &CSentolyViewAlti::m_nEchelleDistance, 150, EN_DISTANCE},
    {ID_ECHELLE_DIST_200, &CSentolyViewAlti::m_nEchelleDistance, 200, EN_DISTANCE},
    {ID_LEGENDE_DIST_5, &CSentolyViewAlti::m_nLegendeDistance, 5, EN_DISTANCE},
    {ID_LEGENDE_DIST_10, &CSentolyViewAlti::m_nLegendeDistance, 10, EN_DISTANCE},
    {ID_LEGENDE_DIST_20, &CSentolyViewAlti::m_nLegendeDistance, 20, EN_DISTANCE},
    {ID_LEGENDE_DIST_50, &CSentolyViewAlti::m_nLegendeDistance, 50, EN_DISTANCE},
    {ID_LEGENDE_DIST_100, &CSentolyViewAlti::m_nLegendeDistance, 100, EN_DISTANCE},
    {ID_ECHELLE_TEMPS_OPTIMALE, &CSentolyViewAlti::m_nEchelleTemps, -1, EN_TEMPS},
    {ID_ECHELLE_TEMPS_2, &CSentolyViewAlti::m_nEchelleTemps, 2, EN_TEMPS},
    {ID_ECHELLE_TEMPS_4, &CSentolyViewAlti::m_nEchelleTemps, 4, EN_TEMPS},
    {ID_ECHELLE_TEMPS_6, &CSentolyViewAlti::m_nEchelleTemps, 6, EN_TEMPS},
    {ID_ECHELLE_TEMPS_8, &CSentolyViewAlti::m_nEchelleTemps, 8, EN_TEMPS},
    {ID_ECHELLE_TEMPS_12, &CSentolyViewAlti::m_nEchelleTemps, 12, EN_TEMPS},
};
} // namespace

std::string CLectureDonneesAlti::TexteTroncon(CSentolyDoc& doc, int i, int k) const
{
    return Formate("%skm  %dm %dm  %s", doc.GetDistanceCumuleeTexte(i, k).c_str(),
                   doc.SommeDenivele(i, k, true), doc.SommeDenivele(i, k, false),
                   doc.GetDureeTotaleTexte(i, k).c_str());
}

std::string CLectureDonneesAlti::TexteJour(CSentolyDoc& doc, int i) const
{
    return Formate("%skm  %sm %sm  %s", doc.GetChampTexte(10, i, false).c_str(),
                   doc.GetChampTexte(6, i, false).c_str(), doc.GetChampTexte(7, i, false).c_str(),
                   doc.GetDureeTotaleTexte(i, ARRET_JOUR).c_str());
}

CSentolyViewAlti::CSentolyViewAlti(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_ALTIGRAPH, IDR_ALTIGRAPH, pParent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int n : {IDB_SAC_COUCHAGE, IDB_TENTE, IDB_REFUGE, IDB_REFUGE_GARDE, IDB_HOTEL, IDB_VOITURE, IDB_CAR,
                  IDB_TRAIN, IDB_TELESKI, IDB_BENNE})
        IconeRaid(n); // loaded with the view, kept by the program
    AjouteReglages();
}

CSentolyViewAlti::~CSentolyViewAlti()
{
    Detache();
}

void CSentolyViewAlti::AjouteReglages()
{
    for (const SReglage& r : s_tabReglages) {
        AjouteCommande(
            r.nId,
            [this, r] {
                if (this->*r.pMembre == r.nValeur)
                    return;
                this->*r.pMembre = r.nValeur;
                Redessine();
            },
            [this, r](CCmdUI* p) {
                p->Enable(r.nMode == TOUJOURS || (r.nMode == EN_DISTANCE) == m_bEnDistance);
                p->SetCheck(this->*r.pMembre == r.nValeur);
            });
    }
    for (const bool bDistance : {true, false}) {
        AjouteCommande(
            bDistance ? ID_ALTI_DISTANCE : ID_ALTI_TEMPS,
            [this, bDistance] {
                if (m_bEnDistance == bDistance)
                    return;
                m_bEnDistance = bDistance;
                Redessine();
            },
            [this, bDistance](CCmdUI* p) { p->SetCheck(m_bEnDistance == bDistance); });
    }
    AjouteCommande(
        ID_ALTI_AFFICHER_DONNEES,
        [this] {
            m_bAfficheDonnees = !m_bAfficheDonnees;
            Redessine();
        },
        [this](CCmdUI* p) { p->SetCheck(m_bAfficheDonnees); });
    AjouteCommande(ID_LEGENDE_HAUTEUR, [this] { OnHauteurLegende(); });
    AjouteCommande(ID_FILE_PRINT, [this] { OnImprime(); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW, [this] { OnApercu(); }, [this](CCmdUI* p) { p->Enable(ApercuPossible()); });
    AjouteCommande(ID_EDIT_COPY, [this] { OnCopie(); });
}

void CSentolyViewAlti::Dessine(QPainter& dc, QSize taille, CSentolyDoc& doc,
                               const CLectureDonneesAlti* pLecture, bool bRaccourcis)
{
    static const CLectureDonneesAlti s_lecture;
    const CLectureDonneesAlti& lecture = pLecture ? *pLecture : s_lecture;

    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setRenderHint(QPainter::TextAntialiasing, false);
    dc.setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc.fillRect(QRect(QPoint(0, 0), taille), Qt::white);
    dc.setFont(PoliceVue());
    dc.setBrush(Qt::NoBrush);

    // 1. Frame.
    const int64_t W = taille.width(), H = taille.height();
    const int64_t xR = W - 20, yB = H - 20, yT = int64_t(m_nHauteurNoms) + 15;
    const int n = doc.GetNbLieux();

    // 2. Altitude scale.
    const int64_t A =
        m_nEchelleAltitude == -1 ? (int64_t(doc.GetAltitudeMax()) / 1000 + 1) * 1000 : m_nEchelleAltitude;
    const float sy = A > 0 ? float(yB - yT) / float(A) : 0.0f;
    auto yAltitude = [&](int64_t a) { return yB - Tronque(float(a) * sy); };

    // 3, 4. Horizontal scale and the place positions. An axis of length 0 or
    // less (equal spacing of fewer than two places, a negative total
    // distance, an elapsed time under a minute) puts every place on the
    // vertical axis.
    const bool bEgal = m_bEnDistance && m_nEchelleDistance == -2;
    int64_t nLongueur = 0; // km or minutes
    float sx = 0.0f;
    if (m_bEnDistance) {
        if (bEgal)
            nLongueur = n - 1;
        else if (m_nEchelleDistance == -1)
            nLongueur = Tronque(doc.GetDistanceTotale(false)) + 1;
        else
            nLongueur = m_nEchelleDistance;
    } else {
        nLongueur = m_nEchelleTemps == -1 ? doc.GetDureeTotale(n - 1, ARRET_DEPART).GetTotalSeconds() / 60
                                          : int64_t(m_nEchelleTemps) * 60;
    }
    if (nLongueur > 0)
        sx = float(xR - 40) / float(nLongueur);
    std::vector<float> tabX(size_t(std::max(n, 0)));
    float x = 40.0f;
    for (int i = 0; i < n; ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        if (m_bEnDistance) {
            tabX[size_t(i)] = x;
            x += bEgal ? sx : sx * lieu.m_fDistance;
        } else {
            tabX[size_t(i)] = float(lieu.m_tsArrivee.GetTotalSeconds() / 60) * sx + 40.0f;
        }
    }

    // 5. Axes and legends. Drawing straight to the pixels of an image, the
    // texts and lines that later ones cover wholly are left out.
    const bool bPixels = bRaccourcis && dc.transform().isIdentity() && dc.device();
    const int nLargeurDevice = bPixels ? dc.device()->width() : 0;
    dc.setPen(Stylo(2, false));
    dc.drawLine(40, Px(yT), 40, Px(yB));
    dc.drawLine(40, Px(yB), Px(xR), Px(yB));
    const QPen pointille = Stylo(1, true);
    dc.setPen(pointille);
    auto dessinePoignee = [&](const QRect& r) {
        dc.fillRect(r, Qt::white);
        dc.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    };
    m_rectPoigneeNoms = QRect(Px(xR - 6), Px(yT), 6, 6);
    dessinePoignee(m_rectPoigneeNoms);
    if (m_bAfficheDonnees) {
        if (yB - m_nDecalageDonnees <= 20)
            m_nDecalageDonnees = 5;
        m_rectPoigneeDonnees = QRect(Px(xR - 6), Px(yB - m_nDecalageDonnees), 6, 6);
        dessinePoignee(m_rectPoigneeDonnees);
    } else {
        m_rectPoigneeDonnees = QRect();
    }
    dc.setPen(Qt::black);
    DessineTexteOpaque(dc, 30, Px(yB), QStringLiteral("0"));
    if (m_nLegendeAltitude > 0)
        DessineGraduations(
            1, A / m_nLegendeAltitude, [&](int64_t k) { return yAltitude(k * m_nLegendeAltitude); }, -20,
            H + 5,
            [&](int64_t k, int y) {
                LigneHorizontale(dc, 36, Px(xR), y, true);
                DessineTexteOpaque(dc, 0, y - 5, Nombre(k * m_nLegendeAltitude));
            });
    // The ticks, listed first: each text box is drawn only over the columns
    // the later ones leave (they all have the same rows).
    std::vector<SGraduation> tabGraduations;
    if (m_bEnDistance && !bEgal && m_nLegendeDistance > 0)
        DessineGraduations(
            1, (nLongueur - 1) / m_nLegendeDistance,
            [&](int64_t k) { return Tronque(float(k * m_nLegendeDistance) * sx) + 40; }, -100, W + 8,
            [&](int64_t k, int x) {
                tabGraduations.push_back({x, std::to_string(k * m_nLegendeDistance)});
            });
    else if (!m_bEnDistance)
        DessineGraduations(
            0, nLongueur / 60, [&](int64_t k) { return Tronque(float(k * 60) * sx) + 40; }, -100, W + 8,
            [&](int64_t k, int x) {
                tabGraduations.push_back({x, std::to_string(k) + 'h'});
            });
    const CGlyphesMonochromes& glyphesVue = GlyphesNoms();
    if (bPixels) {
        std::vector<char> tabCouvertes(size_t(nLargeurDevice), 0);
        for (auto it = tabGraduations.rbegin(); it != tabGraduations.rend(); ++it) {
            const int64_t x0 = int64_t(it->x) - 8, x1 = x0 + std::max(glyphesVue.Largeur(it->strTexte), 0);
            for (int64_t x = std::max<int64_t>(x0, 0); x < std::min<int64_t>(x1, nLargeurDevice); ++x) {
                if (!tabCouvertes[size_t(x)]) {
                    tabCouvertes[size_t(x)] = 1;
                    it->xMin = std::min(it->xMin, int(x));
                    it->xMax = int(x);
                }
            }
        }
    }
    for (const SGraduation& g : tabGraduations) {
        LigneVerticale(dc, g.x, Px(yB), Px(yB + 5));
        if (!bPixels || !glyphesVue.DessineOpaque(dc, g.x - 8, Px(yB + 4), g.strTexte, g.xMin, g.xMax))
            DessineTexteOpaque(dc, g.x - 8, Px(yB + 4), QString::fromLatin1(g.strTexte));
    }
    // 6. Place lines and lodging icons; the lines keep the pen of the
    // legends, dotted in equal spacing and thin and solid otherwise. All
    // place lines of a column are the same pixels, so a column that holds
    // one is drawn again only over the rows icons have covered since.
    struct SColonne {
        bool bTracee = false;
        int yHaut = INT_MAX, yBas = INT_MIN; // rows drawn over since
    };
    std::vector<SColonne> tabColonnes(static_cast<size_t>(nLargeurDevice));
    const int yHautLignes = Px(std::min(yT, yB)), yBasLignes = Px(std::max(yT, yB));
    auto lignePlace = [&](int x) {
        if (!bPixels) {
            LigneVerticale(dc, x, Px(yB), Px(yT), bEgal);
            return;
        }
        if (x < 0 || x >= nLargeurDevice)
            return;
        SColonne& c = tabColonnes[size_t(x)];
        if (!c.bTracee)
            LigneVerticale(dc, x, yHautLignes, yBasLignes, bEgal);
        else if (c.yHaut <= c.yBas && c.yHaut <= yBasLignes && c.yBas >= yHautLignes)
            LigneVerticale(dc, x, std::max(c.yHaut, yHautLignes), std::min(c.yBas, yBasLignes), bEgal);
        c = {true, INT_MAX, INT_MIN};
    };
    for (int i = 1; i < n; ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        if (lieu.m_nProfondeur != 0)
            continue;
        const int xi = Px(Tronque(tabX[size_t(i)]));
        lignePlace(xi);
        if (lieu.m_bEtape && i != n - 1) {
            lignePlace(xi + 1);
            const QImage& icone = IconeRaid(RessourceCouchage(lieu.m_strCouchage));
            const int yIcone = Px(yT + 15);
            DessineBitmap(dc, icone, xi, yIcone);
            const int64_t x0 = int64_t(xi) - icone.width() / 2;
            for (int64_t x = std::max<int64_t>(x0, 0);
                 x < std::min<int64_t>(x0 + icone.width(), nLargeurDevice); ++x) {
                SColonne& c = tabColonnes[size_t(x)];
                c.yHaut = std::min(c.yHaut, yIcone);
                c.yBas = std::max(c.yBas, yIcone + icone.height() - 1);
            }
        }
    }

    // 7. Labels and profile. The labels are listed first, so that those
    // wholly covered by later ones are not rendered for nothing.
    const CGlyphesMonochromes& glyphesNoms = GlyphesNoms();
    const CGlyphesMonochromes& glyphesDonnees = GlyphesDonnees();
    std::vector<SEtiquette> tabEtiquettes;
    tabEtiquettes.reserve(size_t(std::max(n, 0)) * (m_bAfficheDonnees ? 3 : 1));
    {
        int k = 0;
        float xk = 40.0f;
        for (int i = 0; i < n; ++i) {
            if (doc.GetLieu(i)->m_nProfondeur != 0)
                continue;
            const float xi = tabX[size_t(i)];
            const int nXi = Px(Tronque(xi));
            tabEtiquettes.push_back(
                {nXi - 5, Px(yT - 2), m_nHauteurNoms, &glyphesNoms, i, k, ETIQUETTE_NOM, {}});
            if (!m_bAfficheDonnees)
                continue;
            if (i > 0) {
                tabEtiquettes.push_back({Px(Tronque(xk + xi) / 2),
                                         Px(yB - m_nDecalageDonnees),
                                         Px(yB - 50),
                                         &glyphesDonnees,
                                         i,
                                         k,
                                         ETIQUETTE_TRONCON,
                                         {}});
                tabEtiquettes.push_back(
                    {nXi + 10, Px(yT - 2), m_nHauteurNoms, &glyphesDonnees, i, k, ETIQUETTE_JOUR, {}});
            }
            k = i;
            xk = xi;
        }
    }
    auto texte = [&](const SEtiquette& e) {
        const CLieu& lieu = *doc.GetLieu(e.i);
        switch (e.nSorte) {
        case ETIQUETTE_TRONCON:
            return lecture.TexteTroncon(doc, e.i, e.k);
        case ETIQUETTE_JOUR:
            return lecture.TexteJour(doc, e.i);
        default:
            return m_bAfficheDonnees ? Formate("%s (%d)", lieu.m_strNom.c_str(), lieu.m_nAltitude)
                                     : lieu.m_strNom;
        }
    };
    const bool bTriees = bPixels;
    if (bTriees)
        MarqueEtiquettesCouvertes(tabEtiquettes, dc.device()->width(), dc.device()->height(), texte);

    QPoint courant(40, n > 0 ? Px(yAltitude(doc.GetLieu(0)->m_nAltitude)) : Px(yB));
    size_t nEtiquette = 0;
    for (int i = 0; i < n; ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        const float xi = tabX[size_t(i)];
        if (lieu.m_nProfondeur == 0) {
            const size_t nFin = nEtiquette + (m_bAfficheDonnees && i > 0 ? 3 : 1);
            for (; nEtiquette < nFin; ++nEtiquette) {
                SEtiquette& e = tabEtiquettes[nEtiquette];
                if (e.bCouverte)
                    continue;
                if (!bTriees) {
                    e.strTexte = texte(e);
                    Mesure(e, bRaccourcis);
                }
                DessineEtiquette(dc, e);
            }
        }
        const QPoint point(Px(Tronque(xi)), Px(yAltitude(lieu.m_nAltitude)));
        const CLieu* pPrecedent = i > 0 ? doc.GetLieu(i - 1) : nullptr;
        const bool bTransport = pPrecedent && !doc.EstTronconHorsTransport(i - 1);
        LigneVers(dc, courant, point, bTransport);
        if (bTransport) {
            const float xPrecedent = tabX[size_t(i) - 1];
            const int64_t mx = Tronque(xPrecedent) + Tronque((xi - xPrecedent) / 2);
            const int64_t my =
                std::min(courant.y(), point.y()) + std::abs(int64_t(point.y()) - courant.y()) / 2;
            DessineBitmap(dc, IconeRaid(RessourceDeplacement(pPrecedent->m_strDeplacement)), Px(mx), Px(my));
        }
        courant = point;
    }
    dc.restore();
}

void CSentolyViewAlti::OnUpdate(CVue* pSender, long lHint)
{
    CVueSentoly::OnUpdate(pSender, lHint);
    Redessine();
}

void CSentolyViewAlti::Redessine()
{
    m_bImageAJour = false;
    update();
}

void CSentolyViewAlti::PrepareImage()
{
    if (m_bImageAJour && m_image.size() == size())
        return;
    m_image = QImage(size(), QImage::Format_RGB32);
    m_bImageAJour = true;
    if (m_image.isNull())
        return;
    QPainter dc(&m_image);
    if (CSentolyDoc* pDoc = GetDoc())
        Dessine(dc, size(), *pDoc);
    else
        dc.fillRect(m_image.rect(), Qt::white);
}

QImage CSentolyViewAlti::Image()
{
    PrepareImage();
    QImage image = m_image.copy();
    if (m_nLigneXor != -1) {
        QPainter dc(&image);
        dc.setCompositionMode(QPainter::RasterOp_NotDestination);
        dc.fillRect(0, m_nLigneXor, 2000, 1, Qt::black);
    }
    return image;
}

void CSentolyViewAlti::paintEvent(QPaintEvent*)
{
    EnregistreLien();
    PrepareImage();
    QPainter dc(this);
    dc.drawImage(0, 0, m_image);
    if (m_nLigneXor != -1) {
        dc.setCompositionMode(QPainter::RasterOp_NotDestination);
        dc.fillRect(0, m_nLigneXor, 2000, 1, Qt::black);
    }
}

void CSentolyViewAlti::resizeEvent(QResizeEvent* pEvent)
{
    CVueSentoly::resizeEvent(pEvent);
    Redessine();
}

void CSentolyViewAlti::LigneXor(int nLigne)
{
    if (m_nLigneXor != -1)
        update(0, m_nLigneXor, width(), 1);
    m_nLigneXor = nLigne;
    if (nLigne != -1)
        update(0, nLigne, width(), 1);
}

void CSentolyViewAlti::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QPoint p = pEvent->position().toPoint();
    if (m_rectPoigneeNoms.contains(p)) {
        LigneXor(p.y());
        m_bTireNoms = true;
    } else if (m_rectPoigneeDonnees.contains(p)) {
        LigneXor(p.y());
        m_bTireDonnees = true;
    }
}

void CSentolyViewAlti::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bTireNoms || m_bTireDonnees)
        LigneXor(pEvent->position().toPoint().y());
}

void CSentolyViewAlti::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    const int y = pEvent->position().toPoint().y();
    auto ajoute = [](int32_t& nValeur, int64_t nEcart) {
        nValeur = int32_t(std::clamp<int64_t>(nValeur + nEcart, INT32_MIN, INT32_MAX));
    };
    if (m_bTireNoms) {
        LigneXor(-1);
        m_bTireNoms = false;
        ajoute(m_nHauteurNoms, int64_t(y) - m_rectPoigneeNoms.top());
        Redessine();
    } else if (m_bTireDonnees) {
        LigneXor(-1);
        m_bTireDonnees = false;
        ajoute(m_nDecalageDonnees, int64_t(m_rectPoigneeDonnees.top()) - y);
        Redessine();
    }
}

void CSentolyViewAlti::OnHauteurLegende()
{
    CSaisieNombreDlg dlg(window());
    dlg.m_strInvite = CTr::tr("Hauteur zone noms des lieux ?");
    dlg.m_nNombre = m_nHauteurNoms;
    if (dlg.DoModal() != IDOK)
        return;
    m_nHauteurNoms = dlg.m_nNombre;
    Redessine();
}

QRect CSentolyViewAlti::RectEcranClient() const
{
    if (!isVisible() || window()->isMinimized())
        return {};
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void CSentolyViewAlti::OnImprime()
{
    repaint(); // the screen shows the view as it is now
    CHardCopie copie;
    copie.Capture(RectEcranClient());
    copie.Imprime(true, window());
}

void CSentolyViewAlti::OnApercu()
{
    repaint();
    if (!m_pHardCopie)
        m_pHardCopie = std::make_unique<CHardCopie>();
    m_pHardCopie->Capture(RectEcranClient());
    ApercuVue(*this, window());
}

void CSentolyViewAlti::OnCopie()
{
    const QRect r = RectEcranClient();
    if (r.isEmpty())
        return;
    repaint();
    const QPixmap image = CHardCopie::CaptureZone(r);
    if (image.isNull())
        return;
    QApplication::clipboard()->setPixmap(image);
    AfficheMessage(
        {QStringLiteral("hardcopie dans le presse papier."), QStringLiteral("DEBUG"), MB_OK, this});
}

void CSentolyViewAlti::OnBeginPrinting(CImprContexte&, CInfoImpression& info)
{
    info.SetMinPage(1);
    info.SetMaxPage(1);
}

void CSentolyViewAlti::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    if (info.m_nCurPage == 1 && m_pHardCopie)
        m_pHardCopie->DessineSur(dc);
}

void CSentolyViewAlti::OnEndPrinting(CInfoImpression&)
{
    m_pHardCopie.reset();
}
