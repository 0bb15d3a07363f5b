/*
 * Keeps the map view's state and turns it into pixels: a world position from 0 to 1 on both axes
 * is multiplied by the tile size times 2 to the zoom, then shifted by the centre. An update first
 * settles the tile source, then projects the raid, then frames it or brings the current place into
 * view, each step reading what the one before left. Mouse handlers change only zoom, centre or
 * current place, and ask for a repaint. Screen, clipboard and printer all draw through Dessine
 * with that same state.
 */
#include "SentolyViewCarte.h"
#include "SentolyViewCarteCommun.h"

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

using namespace carte;

// ---- Tile source ----

SFondCarte SFondCarte::ParDefaut()
{
    return {QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"),
            QStringLiteral("© OpenStreetMap contributors")};
}

// The environment replaces the settings as a pair: the stored attribution is not shown beside a
// template that came from the environment. A variable that is set but empty still counts, and
// gives an empty template.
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

// Leaves the stored answer of Accord alone; OnFondCarte writes that one itself.
void SFondCarte::Enregistre() const
{
    CProfil::WriteProfileString(SECTION, ENTREE_MODELE, m_strModele);
    CProfil::WriteProfileString(SECTION, ENTREE_ATTRIBUTION, m_strAttribution);
}

// The environment is tested before the stored answer, so it wins even over an earlier no, and
// nothing is written in that case.
bool SFondCarte::Accord(QWidget* pParent)
{
    if (qEnvironmentVariableIsSet(VAR_MODELE))
        return true;
    // -1 stands for never answered, 1 for yes, and another value is taken as no.
    const int nAccord = CProfil::GetProfileInt(SECTION, ENTREE_ACCORD, -1);
    if (nAccord != -1)
        return nAccord == 1;
    // A template without a host, such as a local file, is shown whole in the question instead.
    const QString strServeur = QUrl(Courant().m_strModele).host();
    const bool bOui =
        AfficheMessage({CTr::tr("Le fond de carte est chargé depuis %1 : ce service apprend ainsi "
                                "la région du raid.\nCharger les tuiles depuis ce service ?")
                            .arg(strServeur.isEmpty() ? Courant().m_strModele : strServeur),
                        GetTitreApplication(), MB_YESNO | MB_ICONQUESTION, pParent}) == IDYES;
    // A no is stored too, so the question does not come back at the next start.
    CProfil::WriteProfileInt(SECTION, ENTREE_ACCORD, bOui ? 1 : 0);
    return bOui;
}

// ---- View ----

CSentolyViewCarte::CSentolyViewCarte(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_CARTE, IDR_CARTE, pParent)
{
    // Qt no longer erases the window before painting, so paintEvent has to cover the whole area,
    // even when no raid is open.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A tile arriving later only schedules a repaint, so drawing never has to wait for one. The
    // overload is named because QWidget::update has several.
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
    // Set before the question is asked: its message loop can let another update in, which would
    // otherwise ask a second time.
    m_bFondCharge = true;
    m_fond = SFondCarte::Courant();
    // The order matters: without a template there is nothing to load, so no question is asked.
    const bool bPermis = !m_fond.m_strModele.isEmpty() && SFondCarte::Accord(window());
    // After a refusal only the loader gets an empty template; m_fond keeps the real one, which the
    // dialog then offers for editing.
    m_tuiles.SetModele(bPermis ? m_fond.m_strModele : QString());
}

void CSentolyViewCarte::OnUpdate(CVue* pSender, long lHint)
{
    ChargeFond();
    // Until Projette has run again, the stored points may describe an older raid; CadreRaid and
    // LieuEn test this flag and project on demand.
    m_bProjete = false;
    CSentolyViewGrid* pGrille = VueDonnees();
    // The data window can open, close or be replaced between two updates, so the link is checked
    // each time. The destroyed signal clears the pointer, which keeps the disconnect below from
    // touching a deleted view.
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
        // The raid may have lost places since the last update; an index past the end becomes -1,
        // no current place.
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

// The double modulo keeps the index in range for negative days as well. With a palette of 8, day
// 10 gives 2 and day -1 gives -1 + 8 = 7.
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

// Marks the source as loaded, so a first update coming later does not replace it with the one in
// the settings. Accord is not consulted here.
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
    // Old and new positions are walked side by side, j being the next old one to match. Going from
    // A B C to A C, C differs from B but equals the one after, so j skips B and C's projection is
    // reused. For an inserted place j stays put and only the new one is computed. A missed match
    // costs time, not accuracy.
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
        // Tested after the day count, so a stage without a position still starts a new day for the
        // places that follow.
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
    // Blocks and thinned levels hold copies of the points, so a change in any field, or in their
    // number, makes them stale.
    if (!bMemes) {
        m_tabBlocs = Blocs(m_tabPoints);
        m_tabNiveaux.clear();
    }
    m_bProjete = true;
}

// Each box also takes in the first point of the next run, so the leg joining two runs lies inside
// one. With runs of 4, 10 points give 0 to 4, 4 to 8 and 8 to 9. An empty list never enters the
// loop, so n - 1 does not wrap.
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

// The pointer returned leads into m_tabNiveaux: it survives the making of other levels, but not a
// Projette that finds changed points.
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
            // Distance is measured from the last place kept, but day and transport are compared
            // with the place just before, kept or not. The first and last places are kept so that
            // the line has its true ends.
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
    // A level judged not worthwhile stays in the map, empty, so the scan is not repeated at each
    // drawing. Of 1000 places, 501 kept gives an empty level and 500 a used one.
    return it->second.tabPoints.empty() ? nullptr : &it->second;
}

QPointF CSentolyViewCarte::VersEcran(const SMercator& m, QSize taille) const
{
    const double W = double(CTuilesCarte::TAILLE) * double(1 << m_nZoom);
    return {(m.x - m_ptCentre.x()) * W + taille.width() / 2.0,
            (m.y - m_ptCentre.y()) * W + taille.height() / 2.0};
}

// The box comes from the blocks, which together cover every point. When there is no position,
// nZoom and ptCentre are left untouched.
bool CSentolyViewCarte::CadreRaid(QSize taille, int& nZoom, QPointF& ptCentre)
{
    if (!m_bProjete && GetDoc())
        Projette(*GetDoc());
    if (m_tabPoints.empty())
        return false;
    // Starting values outside the 0 to 1 range, so the first block replaces all four.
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
    // Goes down from the closest zoom until the box fits. With 256-pixel tiles, a box 0.01 wide
    // takes 1310 pixels at zoom 9 and 655 at zoom 8, so a width of 1000 gets 8. A single place has
    // an empty box and gets the closest zoom; zoom 0 is accepted even if too large.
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
    // With no position the flags stay as they were, so OnUpdate tries again until the raid has
    // something to frame.
    if (CadreRaid(size(), m_nZoom, m_ptCentre))
        m_bCadre = m_bCadreAuto = true;
    update();
}

void CSentolyViewCarte::MontreLieuCourant()
{
    // The binary search relies on Projette adding points in rising place order. A current place of
    // -1, or one without a position, is not found and the map stays put.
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
    // With 256-pixel tiles, zoom 2, centre 0.5 and the cursor 128 pixels right of the middle, the
    // point is 0.5 + 128/1024 = 0.625. At zoom 3 the centre becomes 0.625 - 128/2048 = 0.5625,
    // which puts that point 128 pixels right again.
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
    // Distances are compared squared. The extra half lets a place at exactly RAYON_CLIC pass the
    // strict comparison; between two equally near, the first in the raid wins.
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
    // A wheel notch is 120 units, but fine wheels and touchpads send less. Three turns of 50 add
    // up to 150: one step, with 30 carried over. Division rounds towards zero, so the remainder
    // keeps its sign both ways.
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
    // Moves are computed from the centre at the press, not from the previous move, so rounding
    // does not build up and a centre held at the edge comes back with the cursor.
    m_ptCentreAppui = m_ptCentre;
}

void CSentolyViewCarte::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bAppuye)
        return;
    const QPoint ecart = pEvent->position().toPoint() - m_ptAppui;
    // Less than 4 pixels of travel still counts as a click. Once a drag has begun, coming back
    // near the start does not cancel it.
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
    // The end of a drag selects nothing, even when it falls on a place.
    if (m_bGlisse) {
        m_bGlisse = false;
        return;
    }
    const int i = LieuEn(pEvent->position().toPoint());
    if (i < 0)
        return;
    // If the data window answers with LieuCourantChange, SuitLieuCourant has already run when this
    // returns and the test below finds nothing left to do.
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
    // Spaces around a pasted template would become part of the address; one made only of spaces
    // ends up empty, meaning no tiles.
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
    // A view without a size gives a null image; the clipboard then keeps what it held.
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
    // The size test also guards the divisions below.
    if (info.m_nCurPage != 1 || !pDoc || width() <= 0 || height() <= 0)
        return;
    const double W = dc.GetLargeur(), H = dc.GetHauteur();
    // The smaller ratio keeps the whole picture on the page. A view of 800 by 600 on a page of
    // 2400 by 3000 gives 3, not 5: it prints 2400 by 1800, with 600 left above and below.
    const double f = std::min(W / width(), H / height());
    QPainter& peintre = dc.GetPeintre();
    peintre.save();
    // Moved before scaling, because the margins are in page units and would otherwise be
    // multiplied by f.
    peintre.translate((W - f * width()) / 2, (H - f * height()) / 2);
    peintre.scale(f, f);
    Dessine(peintre, size(), *pDoc);
    peintre.restore();
}
