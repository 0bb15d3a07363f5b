#include "SentolyViewCarte.h"

#include "IconesRaid.h"
#include "SentolyViewGrid.h"
#include "dialogs/FondCarteDlg.h"
#include "document/IdCommandes.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Profil.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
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
    QColor(215, 25, 28), QColor(30, 90, 215), QColor(0, 140, 50), QColor(235, 120, 0),
    QColor(140, 40, 180), QColor(0, 150, 160), QColor(200, 0, 120), QColor(120, 80, 20),
};
constexpr int NB_COULEURS_JOURS = int(std::size(s_tabCouleursJours));

QPen PlumeTroncon(const QColor& couleur, bool bTransport, int nLargeur)
{
    QPen plume(couleur, nLargeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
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
    if (qEnvironmentVariableIsSet(VAR_MODELE))
        return {qEnvironmentVariable(VAR_MODELE), qEnvironmentVariable(VAR_ATTRIBUTION)};
    const SFondCarte defaut = ParDefaut();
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
        AfficheMessage({QStringLiteral("Le fond de carte est chargé depuis %1 : ce service apprend ainsi "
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
    setMouseTracking(false);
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

void CSentolyViewCarte::OnInitialUpdate()
{
    if (!m_bFondCharge) {
        m_bFondCharge = true;
        m_fond = SFondCarte::Courant();
        const bool bPermis = !m_fond.m_strModele.isEmpty() && SFondCarte::Accord(window());
        m_tuiles.SetModele(bPermis ? m_fond.m_strModele : QString());
    }
    CVueSentoly::OnInitialUpdate();
}

void CSentolyViewCarte::OnUpdate(CVue* pSender, long lHint)
{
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
    m_fond = fond;
    m_tuiles.SetModele(fond.m_strModele);
    update();
}

// ---- Projection and framing ----

void CSentolyViewCarte::Projette(const CSentolyDoc& doc)
{
    m_tabPoints.clear();
    m_tabBlocs.clear();
    int nJour = 0;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        // The leg leaving a stage opens the next day.
        if (lieu.m_bEtape && i > 0)
            ++nJour;
        if (lieu.APosition())
            m_tabPoints.push_back({VersMercator(lieu.m_dLatitude, lieu.m_dLongitude), i, nJour,
                                   !lieu.EstHorsTransport(), lieu.m_bEtape != 0, lieu.m_nProfondeur == 0});
    }
    const size_t n = m_tabPoints.size();
    for (size_t s = 0; s < n; s += TAILLE_BLOC) {
        const size_t e = std::min(n - 1, s + TAILLE_BLOC);
        SBloc b{m_tabPoints[s].m.x, m_tabPoints[s].m.y, m_tabPoints[s].m.x, m_tabPoints[s].m.y};
        for (size_t k = s + 1; k <= e; ++k) {
            b.x0 = std::min(b.x0, m_tabPoints[k].m.x);
            b.x1 = std::max(b.x1, m_tabPoints[k].m.x);
            b.y0 = std::min(b.y0, m_tabPoints[k].m.y);
            b.y1 = std::max(b.y1, m_tabPoints[k].m.y);
        }
        m_tabBlocs.push_back(b);
    }
    m_bProjete = true;
}

QPointF CSentolyViewCarte::VersEcran(const SMercator& m, QSize taille) const
{
    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    return {(m.x - m_ptCentre.x()) * W + taille.width() / 2.0, (m.y - m_ptCentre.y()) * W + taille.height() / 2.0};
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
    const int ty1 = std::min(n - 1, int(std::floor((taille.height() - 1 - dOrigineY) / CTuilesCarte::TAILLE)));
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const QRect cible(ox + tx * CTuilesCarte::TAILLE, oy + ty * CTuilesCarte::TAILLE, CTuilesCarte::TAILLE,
                              CTuilesCarte::TAILLE);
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
                dc.drawImage(cible, *p,
                             QRect((txm - ((txm >> k) << k)) * nCote, (ty - ((ty >> k) << k)) * nCote, nCote, nCote));
                break;
            }
        }
    }
}

void CSentolyViewCarte::DessineEchelle(QPainter& dc, QSize taille)
{
    const double dLat = LatitudeMercator(std::clamp(m_ptCentre.y(), 0.0, 1.0));
    const double dMetresParPixel = 156543.03392 * std::cos(dLat * std::numbers::pi / 180) / double(1 << m_nZoom);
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
    if (!bRaccourcis || !m_bProjete)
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
    const QRectF vue(m_ptCentre.x() - (taille.width() / 2.0 + MARGE_VUE) / W,
                     m_ptCentre.y() - (taille.height() / 2.0 + MARGE_VUE) / W, (taille.width() + 2 * MARGE_VUE) / W,
                     (taille.height() + 2 * MARGE_VUE) / W);
    const QRect rectVue(-MARGE_VUE, -MARGE_VUE, taille.width() + 2 * MARGE_VUE, taille.height() + 2 * MARGE_VUE);
    auto blocVisible = [&](size_t b) {
        const SBloc& r = m_tabBlocs[b];
        return !bRaccourcis || (r.x1 >= vue.left() && r.x0 <= vue.right() && r.y1 >= vue.top() && r.y0 <= vue.bottom());
    };
    auto pixel = [&](const SPoint& p) {
        const QPointF e = VersEcran(p.m, taille);
        // Far away points stay far away without overflowing an int.
        return QPoint(int(std::clamp(std::lround(e.x()), -1000000L, 1000000L)),
                      int(std::clamp(std::lround(e.y()), -1000000L, 1000000L)));
    };
    const size_t n = m_tabPoints.size();

    // Legs: one batch of lines per colour and kind, a white halo under each.
    constexpr int NB_LOTS = 2 * NB_COULEURS_JOURS;
    std::vector<QLine> tabLots[NB_LOTS];
    if (bRaccourcis) {
        for (size_t b = 0; b < m_tabBlocs.size(); ++b) {
            if (!blocVisible(b))
                continue;
            const size_t s = b * TAILLE_BLOC, e = std::min(n - 1, s + TAILLE_BLOC);
            QPoint pt0 = pixel(m_tabPoints[s]);
            bool bSuite = false; // pt0 ends the last line drawn
            QPoint ptAncre = pt0;
            for (size_t k = s; k < e; ++k) {
                const SPoint& p = m_tabPoints[k];
                const QPoint pt1 = pixel(m_tabPoints[k + 1]);
                const QPoint ptDebut = bSuite ? ptAncre : pt0;
                pt0 = pt1;
                if ((ptDebut.x() < rectVue.left() && pt1.x() < rectVue.left()) ||
                    (ptDebut.x() > rectVue.right() && pt1.x() > rectVue.right()) ||
                    (ptDebut.y() < rectVue.top() && pt1.y() < rectVue.top()) ||
                    (ptDebut.y() > rectVue.bottom() && pt1.y() > rectVue.bottom())) {
                    bSuite = false;
                    continue;
                }
                if (pt1 == ptDebut) { // shorter than a pixel: merged with the next leg
                    ptAncre = ptDebut;
                    bSuite = true;
                    continue;
                }
                tabLots[(p.nJour % NB_COULEURS_JOURS) * 2 + (p.bTransport ? 1 : 0)].emplace_back(ptDebut, pt1);
                ptAncre = pt1;
                bSuite = true;
            }
        }
        for (int nLargeur : {5, 3}) {
            for (int l = 0; l < NB_LOTS; ++l) {
                if (tabLots[l].empty())
                    continue;
                const bool bTransport = l % 2 == 1;
                dc.setPen(PlumeTroncon(nLargeur == 5 ? QColor(Qt::white) : CouleurJour(l / 2), bTransport,
                                       nLargeur));
                dc.drawLines(tabLots[l].data(), int(tabLots[l].size()));
            }
        }
    } else {
        for (int nLargeur : {5, 3}) {
            for (size_t k = 0; k + 1 < n; ++k) {
                const SPoint& p = m_tabPoints[k];
                dc.setPen(PlumeTroncon(nLargeur == 5 ? QColor(Qt::white)
                                                     : CouleurJour(p.nJour),
                                       p.bTransport, nLargeur));
                dc.drawLine(pixel(p), pixel(m_tabPoints[k + 1]));
            }
        }
    }

    // Calls fn on each place of the boxes in view, in raid order, while it returns true.
    auto parcours = [&](auto&& fn) {
        for (size_t b = 0; b < m_tabBlocs.size(); ++b) {
            if (!blocVisible(b))
                continue;
            const size_t s = b * TAILLE_BLOC, e = std::min(n, s + TAILLE_BLOC);
            for (size_t k = s; k < e; ++k)
                if (!fn(m_tabPoints[k]))
                    return;
        }
    };

    // Main places: a small dot, one per pixel.
    dc.setPen(QPen(Qt::black, 1));
    dc.setBrush(Qt::white);
    QPoint ptDernier(INT_MIN, INT_MIN);
    parcours([&](const SPoint& p) {
        const QPoint pt = pixel(p);
        if (p.bPrincipal && (pt != ptDernier || !bRaccourcis) && rectVue.contains(pt)) {
            ptDernier = pt;
            dc.drawRect(pt.x() - 2, pt.y() - 2, 4, 4);
        }
        return true;
    });
    dc.setBrush(Qt::NoBrush);

    // The current place, ringed under the icons.
    const auto itCourant = std::lower_bound(m_tabPoints.begin(), m_tabPoints.end(), m_nLieuCourant,
                                            [](const SPoint& p, int i) { return p.nLieu < i; });
    if (itCourant != m_tabPoints.end() && itCourant->nLieu == m_nLieuCourant) {
        const QPoint pt = pixel(*itCourant);
        dc.setPen(QPen(Qt::white, 5));
        dc.drawEllipse(pt, 8, 8);
        dc.setPen(QPen(COULEUR_COURANT, 3));
        dc.drawEllipse(pt, 8, 8);
    }

    // Stages: their lodging icon, where no other icon is.
    COccupation occupation(taille);
    parcours([&](const SPoint& p) {
        if (!p.bEtape)
            return true;
        const QImage& icone = IconeRaid(RessourceCouchage(doc.GetLieu(p.nLieu)->m_strCouchage));
        const QPoint pt = pixel(p);
        // Above the point, on a white tag so that it shows on any tile.
        const QRect r(pt.x() - icone.width() / 2 - 2, pt.y() - icone.height() - 8, icone.width() + 4,
                      icone.height() + 4);
        if (bRaccourcis && !occupation.Libre(r))
            return true;
        occupation.Prend(r);
        dc.fillRect(r, Qt::white);
        dc.setPen(QPen(Qt::black, 1));
        dc.drawRect(r.adjusted(0, 0, -1, -1));
        dc.drawLine(pt.x(), r.bottom() + 1, pt.x(), pt.y() - 3);
        dc.drawImage(r.left() + 2, r.top() + 2, icone);
        return true;
    });

    // Names: stages first, then main places, then the others, each where it
    // covers no icon and no other name.
    QFont police = dc.font();
    police.setPixelSize(12);
    dc.setFont(police);
    const QFontMetrics fm(police);
    int nEssais = 0;
    for (int nPasse = 0; nPasse < 3 && nEssais < NB_ESSAIS_ETIQUETTES; ++nPasse) {
        QPoint ptPrecedent(INT_MIN, INT_MIN);
        parcours([&](const SPoint& p) {
            const int nRang = p.bEtape ? 0 : p.bPrincipal ? 1 : 2;
            const QPoint pt = pixel(p);
            if (nRang != nPasse || pt == ptPrecedent || !QRect(QPoint(0, 0), taille).contains(pt))
                return true;
            ptPrecedent = pt;
            const std::string& strNom = doc.GetLieu(p.nLieu)->m_strNom;
            if (strNom.empty())
                return true;
            const QString strTexte = DepuisCp1252(strNom);
            const int w = fm.horizontalAdvance(strTexte) + 4, h = fm.height();
            const QRect tabPlaces[] = {
                QRect(pt.x() + 7, pt.y() - h / 2, w, h),  QRect(pt.x() - 7 - w, pt.y() - h / 2, w, h),
                QRect(pt.x() - w / 2, pt.y() + 6, w, h),  QRect(pt.x() - w / 2, pt.y() - 6 - h, w, h),
                QRect(pt.x() + 5, pt.y() + 4, w, h),      QRect(pt.x() + 5, pt.y() - 4 - h, w, h),
                QRect(pt.x() - 5 - w, pt.y() + 4, w, h), QRect(pt.x() - 5 - w, pt.y() - 4 - h, w, h),
            };
            for (const QRect& r : tabPlaces) {
                if (!occupation.Libre(r))
                    continue;
                occupation.Prend(r);
                dc.fillRect(r, QColor(255, 255, 255, 190));
                dc.setPen(Qt::black);
                dc.drawText(r, Qt::AlignCenter, strTexte);
                break;
            }
            return ++nEssais < NB_ESSAIS_ETIQUETTES;
        });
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
