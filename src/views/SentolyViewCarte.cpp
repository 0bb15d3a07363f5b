#include "SentolyViewCarte.h"

#include "IconesRaid.h"
#include "SentolyViewGrid.h"
#include "dialogs/FondCarteDlg.h"
#include "document/IdCommandes.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Langue.h"
#include "platform/Profil.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{
const QString SECTION = QStringLiteral("Carte");
const QString ENTREE_MODELE = QStringLiteral("Modele");
const QString ENTREE_ATTRIBUTION = QStringLiteral("Attribution");
const QString ENTREE_ACCORD = QStringLiteral("Accord"); // 1 yes, 0 no; absent: not asked yet
constexpr const char* VAR_MODELE = "SENTOLY_TILE_URL";
constexpr const char* VAR_ATTRIBUTION = "SENTOLY_TILE_ATTRIBUTION";

// Consecutive places per bounding box of the fast path.
constexpr int TAILLE_BLOC = 256;
// Raids of fewer places are always drawn in full.
constexpr size_t SEUIL_NIVEAUX = 20000;
// Largest zoom "Voir tout le raid" picks (a single place, a short raid).
constexpr int ZOOM_CADRE_MAX = 16;
// Free pixels kept around the raid when it is fitted.
constexpr int MARGE_CADRE = 40;
// Pixels beyond the view where a place still counts (icons, labels, lines).
constexpr int MARGE_VUE = 24;
// Label placement works on cells of this many pixels.
constexpr int CELLULE = 4;
// At most this many labels are measured per drawing.
constexpr int NB_ESSAIS_ETIQUETTES = 4000;
// A click picks a place drawn this close (pixels).
constexpr int RAYON_CLIC = 8;

const QColor COULEUR_FOND(244, 241, 234);
const QColor COULEUR_GRATICULE(200, 196, 186);
const QColor COULEUR_DEGRES(120, 115, 105);
const QColor COULEUR_COURANT(255, 0, 0);
// One colour per day, in turn.
const QColor s_tabCouleursJours[] = {
    QColor(215, 25, 28),  QColor(30, 90, 215), QColor(0, 140, 50),  QColor(235, 120, 0),
    QColor(140, 40, 180), QColor(0, 150, 160), QColor(200, 0, 120), QColor(120, 80, 20),
};
constexpr int NB_COULEURS_JOURS = int(std::size(s_tabCouleursJours));

QPen PlumeTroncon(const QColor& couleur, bool bTransport, int nLargeur)
{
    // Square caps and bevelled joins: round ones cost a curve at every place.
    QPen plume(couleur, nLargeur, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (bTransport) {
        plume.setCapStyle(Qt::FlatCap);
        plume.setDashPattern({2.0, 1.5});
    }
    return plume;
}

// Cells of the view taken by icons and labels.
class COccupation
{
  public:
    explicit COccupation(QSize taille)
        : m_nColonnes(taille.width() / CELLULE + 1), m_nLignes(taille.height() / CELLULE + 1),
          m_tab(size_t(std::max(0, m_nColonnes * m_nLignes)), 0)
    {
    }
    bool Libre(const QRect& r) const
    {
        const int c0 = r.left() / CELLULE, c1 = r.right() / CELLULE;
        const int l0 = r.top() / CELLULE, l1 = r.bottom() / CELLULE;
        if (r.left() < 0 || r.top() < 0 || c1 >= m_nColonnes || l1 >= m_nLignes)
            return false;
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                if (m_tab[size_t(l * m_nColonnes + c)])
                    return false;
        return true;
    }
    void Prend(const QRect& r)
    {
        const int c0 = std::max(0, r.left() / CELLULE), c1 = std::min(m_nColonnes - 1, r.right() / CELLULE);
        const int l0 = std::max(0, r.top() / CELLULE), l1 = std::min(m_nLignes - 1, r.bottom() / CELLULE);
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                m_tab[size_t(l * m_nColonnes + c)] = 1;
    }

  private:
    int m_nColonnes, m_nLignes;
    std::vector<uint8_t> m_tab;
};

// A round length for the scale bar: 1, 2 or 5 times a power of ten metres,
// the largest under dMax.
double LongueurRonde(double dMax)
{
    double dPuissance = std::pow(10.0, std::floor(std::log10(dMax)));
    for (double d : {5.0, 2.0, 1.0})
        if (d * dPuissance <= dMax)
            return d * dPuissance;
    return dPuissance;
}
} // namespace

// ---- Tile source ----

SFondCarte SFondCarte::ParDefaut()
{
    return {QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"),
            QStringLiteral("© OpenStreetMap contributors")};
}

SFondCarte SFondCarte::Courant()
{
    const SFondCarte defaut = ParDefaut();
    if (qEnvironmentVariableIsSet(VAR_MODELE)) {
        const QString strModele = qEnvironmentVariable(VAR_MODELE);
        // The default service keeps its attribution unless another is given.
        return {strModele,
                qEnvironmentVariable(VAR_ATTRIBUTION,
                                     strModele == defaut.m_strModele ? defaut.m_strAttribution : QString())};
    }
    return {CProfil::GetProfileString(SECTION, ENTREE_MODELE, defaut.m_strModele),
            CProfil::GetProfileString(SECTION, ENTREE_ATTRIBUTION, defaut.m_strAttribution)};
}

void SFondCarte::Enregistre() const
{
    CProfil::WriteProfileString(SECTION, ENTREE_MODELE, m_strModele);
    CProfil::WriteProfileString(SECTION, ENTREE_ATTRIBUTION, m_strAttribution);
}

bool SFondCarte::Accord(QWidget* pParent)
{
    if (qEnvironmentVariableIsSet(VAR_MODELE))
        return true;
    const int nAccord = CProfil::GetProfileInt(SECTION, ENTREE_ACCORD, -1);
    if (nAccord != -1)
        return nAccord == 1;
    const QString strServeur = QUrl(Courant().m_strModele).host();
    const bool bOui =
        AfficheMessage({CTr::tr("Le fond de carte est chargé depuis %1 : ce service apprend ainsi "
                                "la région du raid.\nCharger les tuiles depuis ce service ?")
                            .arg(strServeur.isEmpty() ? Courant().m_strModele : strServeur),
                        GetTitreApplication(), MB_YESNO | MB_ICONQUESTION, pParent}) == IDYES;
    CProfil::WriteProfileInt(SECTION, ENTREE_ACCORD, bOui ? 1 : 0);
    return bOui;
}

// ---- View ----

CSentolyViewCarte::CSentolyViewCarte(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_CARTE, IDR_CARTE, pParent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_tuiles, &CTuilesCarte::TuilesChangees, this, qOverload<>(&QWidget::update));
    AjouteCommande(ID_CARTE_TOUT, [this] { VoirTout(); });
    AjouteCommande(ID_CARTE_FOND, [this] { OnFondCarte(); });
    AjouteCommande(ID_FILE_PRINT, [this] { OnImprime(); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW, [this] { OnApercu(); }, [this](CCmdUI* p) { p->Enable(ApercuPossible()); });
    AjouteCommande(ID_EDIT_COPY, [this] { OnCopie(); });
}

CSentolyViewCarte::~CSentolyViewCarte()
{
    Detache();
}

void CSentolyViewCarte::ChargeFond()
{
    if (m_bFondCharge)
        return;
    m_bFondCharge = true;
    m_fond = SFondCarte::Courant();
    const bool bPermis = !m_fond.m_strModele.isEmpty() && SFondCarte::Accord(window());
    m_tuiles.SetModele(bPermis ? m_fond.m_strModele : QString());
}

void CSentolyViewCarte::OnUpdate(CVue* pSender, long lHint)
{
    ChargeFond();
    m_bProjete = false;
    CSentolyViewGrid* pGrille = VueDonnees();
    if (pGrille != m_pVueSuivie) {
        if (m_pVueSuivie)
            disconnect(m_pVueSuivie, nullptr, this, nullptr);
        m_pVueSuivie = pGrille;
        if (pGrille) {
            connect(pGrille, &CSentolyViewGrid::LieuCourantChange, this, &CSentolyViewCarte::SuitLieuCourant);
            connect(pGrille, &QObject::destroyed, this, [this] { m_pVueSuivie = nullptr; });
            m_nLieuCourant = pGrille->m_nLieuCourant;
        }
    }
    if (const CSentolyDoc* pDoc = GetDoc()) {
        if (m_nLieuCourant >= pDoc->GetNbLieux())
            m_nLieuCourant = -1;
        Projette(*pDoc);
    }
    if (!m_bCadre)
        VoirTout();
    else
        MontreLieuCourant();
    CVueSentoly::OnUpdate(pSender, lHint);
}

CSentolyViewGrid* CSentolyViewCarte::VueDonnees() const
{
    CRaidOuvert* p = GetSentolyDocument();
    return p ? qobject_cast<CSentolyViewGrid*>(p->GetVue(CRaidOuvert::GENRE_DONNEES)) : nullptr;
}

QColor CSentolyViewCarte::CouleurJour(int nJour)
{
    return s_tabCouleursJours[((nJour % NB_COULEURS_JOURS) + NB_COULEURS_JOURS) % NB_COULEURS_JOURS];
}

QColor CSentolyViewCarte::CouleurFond()
{
    return COULEUR_FOND;
}

void CSentolyViewCarte::SuitLieuCourant(int nLieu)
{
    m_nLieuCourant = nLieu;
    MontreLieuCourant();
    update();
}

void CSentolyViewCarte::SetFond(const SFondCarte& fond)
{
    m_bFondCharge = true;
    m_fond = fond;
    m_tuiles.SetModele(fond.m_strModele);
    update();
}

// ---- Projection and framing ----

void CSentolyViewCarte::Projette(const CSentolyDoc& doc)
{
    // A notification does not say what changed: positions met again in the
    // same order keep their projection (a trigonometric call each).
    std::vector<SPoint> tabAnciens;
    std::vector<std::pair<double, double>> tabAnciennes;
    tabAnciens.swap(m_tabPoints);
    tabAnciennes.swap(m_tabPositions);
    m_tabPoints.reserve(tabAnciens.size());
    m_tabPositions.reserve(tabAnciens.size());
    size_t j = 0;
    int nJour = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        // The leg leaving a stage opens the next day.
        if (lieu.m_bEtape && i > 0)
            ++nJour;
        if (!lieu.APosition())
            continue;
        const std::pair<double, double> position(lieu.m_dLatitude, lieu.m_dLongitude);
        if (j + 1 < tabAnciennes.size() && tabAnciennes[j] != position && tabAnciennes[j + 1] == position)
            ++j; // a place removed
        SMercator m;
        if (j < tabAnciennes.size() && tabAnciennes[j] == position)
            m = tabAnciens[j++].m;
        else
            m = VersMercator(position.first, position.second);
        m_tabPoints.push_back({m, i, nJour, !lieu.EstHorsTransport(), lieu.m_bEtape != 0, lieu.m_nProfondeur == 0});
        m_tabPositions.push_back(position);
    }
    // The boxes and the thinned out raids hold while no point changed.
    const bool bMemes = std::equal(m_tabPoints.begin(), m_tabPoints.end(), tabAnciens.begin(), tabAnciens.end(),
                                   [](const SPoint& a, const SPoint& b) {
                                       return a.m.x == b.m.x && a.m.y == b.m.y && a.nLieu == b.nLieu &&
                                              a.nJour == b.nJour && a.bTransport == b.bTransport &&
                                              a.bEtape == b.bEtape && a.bPrincipal == b.bPrincipal;
                                   });
    if (!bMemes) {
        m_tabBlocs = Blocs(m_tabPoints);
        m_tabNiveaux.clear();
    }
    m_bProjete = true;
}

std::vector<CSentolyViewCarte::SBloc> CSentolyViewCarte::Blocs(const std::vector<SPoint>& tabPoints)
{
    std::vector<SBloc> tab;
    const size_t n = tabPoints.size();
    for (size_t s = 0; s < n; s += TAILLE_BLOC) {
        const size_t e = std::min(n - 1, s + TAILLE_BLOC);
        SBloc b{tabPoints[s].m.x, tabPoints[s].m.y, tabPoints[s].m.x, tabPoints[s].m.y};
        for (size_t k = s + 1; k <= e; ++k) {
            b.x0 = std::min(b.x0, tabPoints[k].m.x);
            b.x1 = std::max(b.x1, tabPoints[k].m.x);
            b.y0 = std::min(b.y0, tabPoints[k].m.y);
            b.y1 = std::max(b.y1, tabPoints[k].m.y);
        }
        tab.push_back(b);
    }
    return tab;
}

const CSentolyViewCarte::SNiveau* CSentolyViewCarte::Niveau(int nZoom)
{
    if (m_tabPoints.size() < SEUIL_NIVEAUX)
        return nullptr;
    auto it = m_tabNiveaux.find(nZoom);
    if (it == m_tabNiveaux.end()) {
        // A place is kept when it is a pixel away from the last one kept at
        // that zoom, or a stage, or where the legs change colour or kind.
        SNiveau niveau;
        const double W = double(CTuilesCarte::TAILLE) * double(1 << nZoom);
        double x = -10, y = -10;
        const SPoint* pPrecedent = nullptr;
        for (size_t k = 0; k < m_tabPoints.size(); ++k) {
            const SPoint& p = m_tabPoints[k];
            const double px = p.m.x * W, py = p.m.y * W;
            if (!pPrecedent || k + 1 == m_tabPoints.size() || p.bEtape || std::abs(px - x) >= 1 ||
                std::abs(py - y) >= 1 || p.nJour != pPrecedent->nJour ||
                p.bTransport != pPrecedent->bTransport) {
                niveau.tabPoints.push_back(p);
                x = px;
                y = py;
            }
            pPrecedent = &p;
        }
        // Not worth its memory when it keeps most places.
        if (niveau.tabPoints.size() > m_tabPoints.size() / 2)
            niveau.tabPoints.clear();
        else
            niveau.tabBlocs = Blocs(niveau.tabPoints);
        it = m_tabNiveaux.emplace(nZoom, std::move(niveau)).first;
    }
    return it->second.tabPoints.empty() ? nullptr : &it->second;
}

QPointF CSentolyViewCarte::VersEcran(const SMercator& m, QSize taille) const
{
    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    return {(m.x - m_ptCentre.x()) * W + taille.width() / 2.0,
            (m.y - m_ptCentre.y()) * W + taille.height() / 2.0};
}

bool CSentolyViewCarte::CadreRaid(QSize taille, int& nZoom, QPointF& ptCentre)
{
    if (!m_bProjete && GetDoc())
        Projette(*GetDoc());
    if (m_tabPoints.empty())
        return false;
    double x0 = 2, y0 = 2, x1 = -1, y1 = -1;
    for (const SBloc& b : m_tabBlocs) {
        x0 = std::min(x0, b.x0);
        y0 = std::min(y0, b.y0);
        x1 = std::max(x1, b.x1);
        y1 = std::max(y1, b.y1);
    }
    ptCentre = QPointF((x0 + x1) / 2, (y0 + y1) / 2);
    const double w = std::max(1, taille.width() - 2 * MARGE_CADRE);
    const double h = std::max(1, taille.height() - 2 * MARGE_CADRE);
    nZoom = ZOOM_CADRE_MAX;
    while (nZoom > 0) {
        const double W = double(CTuilesCarte::TAILLE) * double(1 << nZoom);
        if ((x1 - x0) * W <= w && (y1 - y0) * W <= h)
            break;
        --nZoom;
    }
    return true;
}

void CSentolyViewCarte::VoirTout()
{
    if (CadreRaid(size(), m_nZoom, m_ptCentre))
        m_bCadre = m_bCadreAuto = true;
    update();
}

void CSentolyViewCarte::MontreLieuCourant()
{
    const auto it = std::lower_bound(m_tabPoints.begin(), m_tabPoints.end(), m_nLieuCourant,
                                     [](const SPoint& p, int i) { return p.nLieu < i; });
    if (it == m_tabPoints.end() || it->nLieu != m_nLieuCourant)
        return;
    const QPointF p = VersEcran(it->m, size());
    if (!QRectF(rect()).contains(p))
        m_ptCentre = QPointF(it->m.x, it->m.y);
}

void CSentolyViewCarte::Zoome(int nPas, QPointF ptEcran)
{
    const int nZoom = std::clamp(m_nZoom + nPas, 0, CTuilesCarte::ZOOM_MAX);
    if (nZoom == m_nZoom)
        return;
    const QPointF ecart = ptEcran - QPointF(width() / 2.0, height() / 2.0);
    const double W0 = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    const double W1 = double(CTuilesCarte::TAILLE) * double(1 << nZoom);
    const QPointF m = m_ptCentre + ecart / W0;
    m_nZoom = nZoom;
    m_ptCentre = m - ecart / W1;
    update();
}

int CSentolyViewCarte::LieuEn(QPoint ptEcran)
{
    if (!m_bProjete && GetDoc())
        Projette(*GetDoc());
    int nMeilleur = -1;
    double dMeilleur = RAYON_CLIC * RAYON_CLIC + 0.5;
    for (const SPoint& p : m_tabPoints) {
        const QPointF e = VersEcran(p.m, size()) - QPointF(ptEcran);
        const double d = e.x() * e.x() + e.y() * e.y();
        if (d < dMeilleur) {
            dMeilleur = d;
            nMeilleur = p.nLieu;
        }
    }
    return nMeilleur;
}

// ---- Drawing ----

void CSentolyViewCarte::DessineGraticule(QPainter& dc, QSize taille)
{
    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    const double xm0 = m_ptCentre.x() - taille.width() / 2.0 / W;
    const double xm1 = m_ptCentre.x() + taille.width() / 2.0 / W;
    const double ym0 = std::clamp(m_ptCentre.y() - taille.height() / 2.0 / W, 0.0, 1.0);
    const double ym1 = std::clamp(m_ptCentre.y() + taille.height() / 2.0 / W, 0.0, 1.0);
    // A step of at least 80 pixels between meridians.
    double dPas = 30;
    for (double d : {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0})
        if (d / 360 * W >= 80) {
            dPas = d;
            break;
        }
    dc.setPen(QPen(COULEUR_GRATICULE, 1));
    QFont police = dc.font();
    police.setPixelSize(10);
    dc.setFont(police);
    const int nDecimales = dPas >= 1 ? 0 : dPas >= 0.1 ? 1 : dPas >= 0.01 ? 2 : 3;
    const double dLon0 = std::ceil((xm0 * 360 - 180) / dPas) * dPas;
    for (double dLon = dLon0; dLon <= xm1 * 360 - 180; dLon += dPas) {
        const int x = int(std::lround(VersEcran(VersMercator(0, dLon), taille).x()));
        dc.setPen(COULEUR_GRATICULE);
        dc.drawLine(x, 0, x, taille.height());
        dc.setPen(COULEUR_DEGRES);
        dc.drawText(x + 2, 11, QStringLiteral("%1°").arg(dLon, 0, 'f', nDecimales));
    }
    const double dLatHaut = LatitudeMercator(ym0), dLatBas = LatitudeMercator(ym1);
    for (double dLat = std::ceil(dLatBas / dPas) * dPas; dLat <= dLatHaut; dLat += dPas) {
        const int y = int(std::lround(VersEcran(VersMercator(dLat, 0), taille).y()));
        dc.setPen(COULEUR_GRATICULE);
        dc.drawLine(0, y, taille.width(), y);
        dc.setPen(COULEUR_DEGRES);
        dc.drawText(2, y - 2, QStringLiteral("%1°").arg(dLat, 0, 'f', nDecimales));
    }
}

void CSentolyViewCarte::DessineTuiles(QPainter& dc, QSize taille)
{
    if (m_tuiles.GetModele().isEmpty())
        return;
    m_tuiles.OublieAttente();
    const int n = 1 << m_nZoom;
    const double W = double(CTuilesCarte::TAILLE) * n;
    const double dOrigineX = taille.width() / 2.0 - m_ptCentre.x() * W;
    const double dOrigineY = taille.height() / 2.0 - m_ptCentre.y() * W;
    const int ox = int(std::lround(dOrigineX)), oy = int(std::lround(dOrigineY));
    const int tx0 = int(std::floor(-dOrigineX / CTuilesCarte::TAILLE));
    const int tx1 = int(std::floor((taille.width() - 1 - dOrigineX) / CTuilesCarte::TAILLE));
    const int ty0 = std::max(0, int(std::floor(-dOrigineY / CTuilesCarte::TAILLE)));
    const int ty1 =
        std::min(n - 1, int(std::floor((taille.height() - 1 - dOrigineY) / CTuilesCarte::TAILLE)));
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const QRect cible(ox + tx * CTuilesCarte::TAILLE, oy + ty * CTuilesCarte::TAILLE,
                              CTuilesCarte::TAILLE, CTuilesCarte::TAILLE);
            if (const QImage* p = m_tuiles.Tuile(m_nZoom, tx, ty)) {
                dc.drawImage(cible, *p);
                continue;
            }
            // Meanwhile, the part of a coarser tile already in memory.
            const int txm = ((tx % n) + n) % n;
            for (int k = 1; k <= std::min(m_nZoom, 8); ++k) {
                const QImage* p = m_tuiles.Tuile(m_nZoom - k, txm >> k, ty >> k, false);
                if (!p)
                    continue;
                const int nCote = CTuilesCarte::TAILLE >> k;
                dc.drawImage(
                    cible, *p,
                    QRect((txm - ((txm >> k) << k)) * nCote, (ty - ((ty >> k) << k)) * nCote, nCote, nCote));
                break;
            }
        }
    }
}

void CSentolyViewCarte::DessineEchelle(QPainter& dc, QSize taille)
{
    const double dLat = LatitudeMercator(std::clamp(m_ptCentre.y(), 0.0, 1.0));
    const double dMetresParPixel =
        156543.03392 * std::cos(dLat * std::numbers::pi / 180) / double(1 << m_nZoom);
    if (!(dMetresParPixel > 0))
        return;
    const double dLongueur = LongueurRonde(120 * dMetresParPixel);
    const int nPixels = int(dLongueur / dMetresParPixel);
    char szTexte[32];
    if (dLongueur >= 1000)
        std::snprintf(szTexte, sizeof szTexte, "%g km", dLongueur / 1000);
    else
        std::snprintf(szTexte, sizeof szTexte, "%g m", dLongueur);
    const int x = 10, y = taille.height() - 14;
    QFont police = dc.font();
    police.setPixelSize(11);
    dc.setFont(police);
    const QString strTexte = QString::fromLatin1(szTexte);
    const int nLargeurTexte = QFontMetrics(police).horizontalAdvance(strTexte);
    dc.fillRect(QRect(x - 4, y - 16, std::max(nPixels, nLargeurTexte) + 8, 24), QColor(255, 255, 255, 200));
    dc.fillRect(QRect(x, y, nPixels, 4), Qt::black);
    dc.fillRect(QRect(x, y - 4, 1, 8), Qt::black);
    dc.fillRect(QRect(x + nPixels - 1, y - 4, 1, 8), Qt::black);
    dc.setPen(Qt::black);
    dc.drawText(x, y - 5, strTexte);
}

void CSentolyViewCarte::DessineAttribution(QPainter& dc, QSize taille)
{
    if (m_tuiles.GetModele().isEmpty() || m_fond.m_strAttribution.isEmpty())
        return;
    QFont police = dc.font();
    police.setPixelSize(11);
    dc.setFont(police);
    const QFontMetrics fm(police);
    const int w = fm.horizontalAdvance(m_fond.m_strAttribution) + 8;
    const QRect r(taille.width() - w, taille.height() - fm.height() - 2, w, fm.height() + 2);
    dc.fillRect(r, QColor(255, 255, 255, 210));
    dc.setPen(QColor(40, 40, 40));
    dc.drawText(r, Qt::AlignCenter, m_fond.m_strAttribution);
}

void CSentolyViewCarte::Dessine(QPainter& dc, QSize taille, const CSentolyDoc& doc, bool bRaccourcis)
{
    if (!m_bProjete)
        Projette(doc);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setRenderHint(QPainter::TextAntialiasing, false);
    dc.setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc.setClipRect(QRect(QPoint(0, 0), taille));
    dc.fillRect(QRect(QPoint(0, 0), taille), COULEUR_FOND);
    DessineGraticule(dc, taille);
    DessineTuiles(dc, taille);

    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    const double ox = taille.width() / 2.0 - m_ptCentre.x() * W;
    const double oy = taille.height() / 2.0 - m_ptCentre.y() * W;
    // Device pixel of a position, rounded; far away points stay far away
    // without overflowing an int.
    auto pixel = [W, ox, oy](const SMercator& m) {
        constexpr double LIMITE = 1e6;
        const double x = std::clamp(m.x * W + ox, -LIMITE, LIMITE) + LIMITE + 0.5;
        const double y = std::clamp(m.y * W + oy, -LIMITE, LIMITE) + LIMITE + 0.5;
        return QPoint(int(x) - int(LIMITE), int(y) - int(LIMITE));
    };
    const QRect rectVue(-MARGE_VUE, -MARGE_VUE, taille.width() + 2 * MARGE_VUE,
                        taille.height() + 2 * MARGE_VUE);
    const QRect rectClient(QPoint(0, 0), taille);
    const size_t n = m_tabPoints.size();

    // What is drawn, gathered first: legs in polylines per colour and kind,
    // dots of the main places, stages and label candidates by rank.
    constexpr int NB_LOTS = 2 * NB_COULEURS_JOURS;
    std::vector<QPolygon> tabLots[NB_LOTS];
    std::vector<QRect> tabPoints;
    std::vector<std::pair<int, QPoint>> tabRangs[3]; // stages, main places, the others
    if (bRaccourcis) {
        // Far out, the raid thinned out to a place per pixel.
        const SNiveau* pNiveau = Niveau(m_nZoom);
        const std::vector<SPoint>& tabVus = pNiveau ? pNiveau->tabPoints : m_tabPoints;
        const std::vector<SBloc>& tabBlocs = pNiveau ? pNiveau->tabBlocs : m_tabBlocs;
        const size_t nVus = tabVus.size();
        const QRectF vue(-ox / W + rectVue.left() / W, -oy / W + rectVue.top() / W, rectVue.width() / W,
                         rectVue.height() / W);
        // One candidate of each kind per cell of the view.
        const int nColonnes = rectVue.width() / CELLULE + 1;
        std::vector<uint8_t> tabCellules(size_t(nColonnes) * size_t(rectVue.height() / CELLULE + 1), 0);
        auto premier = [&](QPoint pt, uint8_t nBit) {
            uint8_t& c = tabCellules[size_t((pt.y() - rectVue.top()) / CELLULE) * size_t(nColonnes) +
                                     size_t((pt.x() - rectVue.left()) / CELLULE)];
            const bool b = !(c & nBit);
            c |= nBit;
            return b;
        };
        for (size_t b = 0; b < tabBlocs.size(); ++b) {
            const SBloc& r = tabBlocs[b];
            if (r.x1 < vue.left() || r.x0 > vue.right() || r.y1 < vue.top() || r.y0 > vue.bottom())
                continue;
            const size_t s = b * TAILLE_BLOC;
            const size_t e = std::min(nVus - 1, s + TAILLE_BLOC); // the block's last leg ends there
            const size_t f = b + 1 == tabBlocs.size() ? nVus : e; // places of this block
            // Plain ints, not QPoints: a point chosen between two through
            // memory stalls the loop on every place.
            const QPoint pt0 = pixel(tabVus[s].m);
            int x = pt0.x(), y = pt0.y();
            int xAncre = 0, yAncre = 0; // end of the polyline being drawn
            bool bSuite = false;        // the leg from (x, y) continues it
            int nLot = -1;
            for (size_t k = s; k < f; ++k) {
                const SPoint& p = tabVus[k];
                if (x >= rectVue.left() && x <= rectVue.right() && y >= rectVue.top() &&
                    y <= rectVue.bottom()) {
                    if (p.bPrincipal && premier(QPoint(x, y), 1))
                        tabPoints.emplace_back(x - 2, y - 2, 4, 4);
                    const int nRang = p.bEtape ? 0 : p.bPrincipal ? 1 : 2;
                    if (premier(QPoint(x, y), uint8_t(2 << nRang)))
                        tabRangs[nRang].emplace_back(p.nLieu, QPoint(x, y));
                }
                if (k >= e)
                    break;
                const QPoint ptSuivant = pixel(tabVus[k + 1].m);
                const int x1 = ptSuivant.x(), y1 = ptSuivant.y();
                const int x0 = bSuite ? xAncre : x, y0 = bSuite ? yAncre : y;
                x = x1;
                y = y1;
                if ((x0 < rectVue.left() && x1 < rectVue.left()) ||
                    (x0 > rectVue.right() && x1 > rectVue.right()) ||
                    (y0 < rectVue.top() && y1 < rectVue.top()) ||
                    (y0 > rectVue.bottom() && y1 > rectVue.bottom())) {
                    bSuite = false;
                    continue;
                }
                if (x1 == x0 && y1 == y0) { // shorter than a pixel: merged with the next leg
                    xAncre = x0;
                    yAncre = y0;
                    bSuite = true;
                    continue;
                }
                const int l = (p.nJour % NB_COULEURS_JOURS) * 2 + (p.bTransport ? 1 : 0);
                if (bSuite && l == nLot && !tabLots[l].empty())
                    tabLots[l].back().append(QPoint(x1, y1));
                else
                    tabLots[l].push_back(QPolygon({QPoint(x0, y0), QPoint(x1, y1)}));
                nLot = l;
                xAncre = x1;
                yAncre = y1;
                bSuite = true;
            }
        }
        for (int nLargeur : {5, 3}) {
            for (int l = 0; l < NB_LOTS; ++l) {
                if (tabLots[l].empty())
                    continue;
                dc.setPen(PlumeTroncon(nLargeur == 5 ? QColor(Qt::white) : CouleurJour(l / 2), l % 2 == 1,
                                       nLargeur));
                for (const QPolygon& poly : tabLots[l])
                    dc.drawPolyline(poly);
            }
        }
    } else {
        // Every place projected again, every leg drawn on its own.
        std::vector<QPoint> tabPixels;
        for (const auto& [dLatitude, dLongitude] : m_tabPositions)
            tabPixels.push_back(pixel(VersMercator(dLatitude, dLongitude)));
        for (int nLargeur : {5, 3}) {
            for (size_t k = 0; k + 1 < n; ++k) {
                const SPoint& p = m_tabPoints[k];
                dc.setPen(PlumeTroncon(nLargeur == 5 ? QColor(Qt::white) : CouleurJour(p.nJour), p.bTransport,
                                       nLargeur));
                dc.drawLine(tabPixels[k], tabPixels[k + 1]);
            }
        }
        for (size_t k = 0; k < n; ++k) {
            const SPoint& p = m_tabPoints[k];
            const QPoint pt = tabPixels[k];
            if (!rectVue.contains(pt))
                continue;
            if (p.bPrincipal)
                tabPoints.emplace_back(pt.x() - 2, pt.y() - 2, 4, 4);
            tabRangs[p.bEtape ? 0 : p.bPrincipal ? 1 : 2].emplace_back(p.nLieu, pt);
        }
    }

    // Main places: a small dot.
    dc.setPen(QPen(Qt::black, 1));
    dc.setBrush(Qt::white);
    if (!tabPoints.empty())
        dc.drawRects(tabPoints.data(), int(tabPoints.size()));
    dc.setBrush(Qt::NoBrush);

    // The current place, ringed under the icons.
    const auto itCourant = std::lower_bound(m_tabPoints.begin(), m_tabPoints.end(), m_nLieuCourant,
                                            [](const SPoint& p, int i) { return p.nLieu < i; });
    if (itCourant != m_tabPoints.end() && itCourant->nLieu == m_nLieuCourant) {
        const QPoint pt = pixel(itCourant->m);
        dc.setPen(QPen(Qt::white, 5));
        dc.drawEllipse(pt, 8, 8);
        dc.setPen(QPen(COULEUR_COURANT, 3));
        dc.drawEllipse(pt, 8, 8);
    }

    // Stages: their lodging icon, where no other icon is.
    COccupation occupation(taille);
    for (const auto& [i, pt] : tabRangs[0]) {
        const QImage& icone = IconeRaid(RessourceCouchage(doc.GetLieu(i)->m_strCouchage));
        // Above the point, on a white tag so that it shows on any tile.
        const QRect r(pt.x() - icone.width() / 2 - 2, pt.y() - icone.height() - 8, icone.width() + 4,
                      icone.height() + 4);
        if (bRaccourcis && !occupation.Libre(r))
            continue;
        occupation.Prend(r);
        dc.fillRect(r, Qt::white);
        dc.setPen(QPen(Qt::black, 1));
        dc.drawRect(r.adjusted(0, 0, -1, -1));
        dc.drawLine(pt.x(), r.bottom() + 1, pt.x(), pt.y() - 3);
        dc.drawImage(r.left() + 2, r.top() + 2, icone);
    }

    // Names: stages first, then main places, then the others, each where it
    // covers no icon and no other name.
    QFont police = dc.font();
    police.setPixelSize(12);
    dc.setFont(police);
    const QFontMetrics fm(police);
    const int h = fm.height();
    // No glyph of the face is narrower than this: a label cannot be shorter.
    const int nLargeurMin = std::max(1, fm.horizontalAdvance(QLatin1Char('i')));
    int nEssais = 0;
    for (const auto& tabRang : tabRangs) {
        for (const auto& [i, pt] : tabRang) {
            if (nEssais >= NB_ESSAIS_ETIQUETTES || !rectClient.contains(pt))
                continue;
            const std::string& strNom = doc.GetLieu(i)->m_strNom;
            if (strNom.empty())
                continue;
            auto places = [&pt, h](int w) {
                return std::array<QRect, 8>{
                    QRect(pt.x() + 7, pt.y() - h / 2, w, h), QRect(pt.x() - 7 - w, pt.y() - h / 2, w, h),
                    QRect(pt.x() - w / 2, pt.y() + 6, w, h), QRect(pt.x() - w / 2, pt.y() - 6 - h, w, h),
                    QRect(pt.x() + 5, pt.y() + 4, w, h),     QRect(pt.x() + 5, pt.y() - 4 - h, w, h),
                    QRect(pt.x() - 5 - w, pt.y() + 4, w, h), QRect(pt.x() - 5 - w, pt.y() - 4 - h, w, h),
                };
            };
            // Where even the shortest label of that many letters finds no room,
            // the text is not measured.
            const auto tabMin = places(int(strNom.size()) * nLargeurMin + 4);
            if (std::none_of(tabMin.begin(), tabMin.end(),
                             [&](const QRect& r) { return occupation.Libre(r); }))
                continue;
            ++nEssais;
            const QString strTexte = DepuisCp1252(strNom);
            for (const QRect& r : places(fm.horizontalAdvance(strTexte) + 4)) {
                if (!occupation.Libre(r))
                    continue;
                occupation.Prend(r);
                dc.fillRect(r, QColor(255, 255, 255, 190));
                dc.setPen(Qt::black);
                dc.drawText(r, Qt::AlignCenter, strTexte);
                break;
            }
        }
    }

    DessineEchelle(dc, taille);
    DessineAttribution(dc, taille);
    dc.restore();
}

QImage CSentolyViewCarte::Image()
{
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter dc(&image);
    if (const CSentolyDoc* pDoc = GetDoc())
        Dessine(dc, size(), *pDoc);
    else
        dc.fillRect(image.rect(), COULEUR_FOND);
    return image;
}

void CSentolyViewCarte::paintEvent(QPaintEvent*)
{
    EnregistreLien();
    QPainter dc(this);
    if (const CSentolyDoc* pDoc = GetDoc())
        Dessine(dc, size(), *pDoc);
    else
        dc.fillRect(rect(), COULEUR_FOND);
}

void CSentolyViewCarte::resizeEvent(QResizeEvent* pEvent)
{
    CVueSentoly::resizeEvent(pEvent);
    // Until the user moves the map, it keeps showing the whole raid.
    if (m_bCadreAuto)
        VoirTout();
}

// ---- Mouse ----

void CSentolyViewCarte::wheelEvent(QWheelEvent* pEvent)
{
    m_nMolette += pEvent->angleDelta().y();
    const int nPas = m_nMolette / 120;
    m_nMolette -= nPas * 120;
    if (nPas) {
        m_bCadreAuto = false;
        Zoome(nPas, pEvent->position());
    }
    pEvent->accept();
}

void CSentolyViewCarte::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_bAppuye = true;
    m_bGlisse = false;
    m_ptAppui = pEvent->position().toPoint();
    m_ptCentreAppui = m_ptCentre;
}

void CSentolyViewCarte::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bAppuye)
        return;
    const QPoint ecart = pEvent->position().toPoint() - m_ptAppui;
    if (!m_bGlisse && ecart.manhattanLength() < 4)
        return;
    m_bGlisse = true;
    m_bCadreAuto = false;
    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    m_ptCentre = QPointF(std::clamp(m_ptCentreAppui.x() - ecart.x() / W, 0.0, 1.0),
                         std::clamp(m_ptCentreAppui.y() - ecart.y() / W, 0.0, 1.0));
    update();
}

void CSentolyViewCarte::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !m_bAppuye)
        return;
    m_bAppuye = false;
    if (m_bGlisse) {
        m_bGlisse = false;
        return;
    }
    const int i = LieuEn(pEvent->position().toPoint());
    if (i < 0)
        return;
    if (CSentolyViewGrid* pGrille = VueDonnees())
        pGrille->SetLieuCourant(i);
    if (m_nLieuCourant != i) // no data window, or its rows do not show that place
        SuitLieuCourant(i);
}

// ---- Commands ----

void CSentolyViewCarte::OnFondCarte()
{
    const SFondCarte defaut = SFondCarte::ParDefaut();
    CFondCarteDlg dlg(defaut.m_strModele, defaut.m_strAttribution, window());
    dlg.m_strModele = m_fond.m_strModele;
    dlg.m_strAttribution = m_fond.m_strAttribution;
    if (dlg.DoModal() != IDOK)
        return;
    const SFondCarte fond{dlg.m_strModele.trimmed(), dlg.m_strAttribution.trimmed()};
    fond.Enregistre();
    // A template chosen here is the user's choice of service.
    CProfil::WriteProfileInt(SECTION, ENTREE_ACCORD, 1);
    SetFond(fond);
}

void CSentolyViewCarte::OnImprime()
{
    ImprimeVue(*this, GetDocument() ? GetDocument()->GetTitle() : QString(), true, window());
}

void CSentolyViewCarte::OnApercu()
{
    ApercuVue(*this, window());
}

void CSentolyViewCarte::OnCopie()
{
    const QImage image = Image();
    if (!image.isNull())
        QApplication::clipboard()->setImage(image);
}

void CSentolyViewCarte::OnBeginPrinting(CImprContexte&, CInfoImpression& info)
{
    info.SetMinPage(1);
    info.SetMaxPage(1);
}

void CSentolyViewCarte::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    const CSentolyDoc* pDoc = GetDoc();
    if (info.m_nCurPage != 1 || !pDoc || width() <= 0 || height() <= 0)
        return;
    const double W = dc.GetLargeur(), H = dc.GetHauteur();
    const double f = std::min(W / width(), H / height());
    QPainter& peintre = dc.GetPeintre();
    peintre.save();
    peintre.translate((W - f * width()) / 2, (H - f * height()) / 2);
    peintre.scale(f, f);
    Dessine(peintre, size(), *pDoc);
    peintre.restore();
}
