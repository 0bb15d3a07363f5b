/*
 * Draws the places as a table of day titles, place rows and the leg rows between them, for screen
 * and printer alike. Peint and OnPrint set the scroll or page offset and the scale, then call
 * DessineRaid, which moves a running position (m_nLigne, m_nColonne) in layout units and turns it
 * into device pixels only when a cell is drawn. OnBeginPrinting runs the same layout with nothing
 * visible to count the pages, so it must come before OnPrint. The row and cell helpers share that
 * position, the painter and m_bDessine as members, so they work only inside a DessineRaid call.
 */
#include "SentolyViewRaid.h"

#include "IconesRaid.h"
#include "platform/Langue.h"
#include "document/IdCommandes.h"
#include "model/Texte.h"
#include "platform/Codec.h"
#include "platform/Plateforme.h"
#include "platform/ZoneDefilante.h"
#include "printing/CadrePage.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
constexpr int HAUTEUR_LIGNE = 20; // layout units
// Device pixels per layout unit on paper; the screen uses 1. Fonts, rows and icons all grow by it,
// so the page count and the drawing must use the same value.
constexpr int ECHELLE_IMPRESSION = 3;
const QColor GRIS_BOITE(240, 240, 240);
constexpr int ETIREMENT_MIN = 60; // narrowest a cut text is drawn, percent

// Field codes the rows treat apart.
enum : int32_t {
    CODE_ETAPE = 1,
    CODE_DIST = 4,
    CODE_DENI = 5,
    CODE_DPLUS_JOUR = 6,
    CODE_DMOINS_JOUR = 7,
    CODE_DIST_JOUR = 10,
    CODE_LEADER = 15,
    CODE_ARRIVEE = 12,
    CODE_DEPART = 13,
    CODE_HEURES_JOUR = 14,
    CODE_COUCHAGE = 17,
    CODE_DEPLACEMENT = 18,
    CODE_TEMPS_SUIVANT = 20,
    CODE_VDM_JOUR = 24,
    CODE_VDD_JOUR = 25,
    CODE_PENTE_DEGRES = 28,
    CODE_PENTE = 29,
    CODE_MONTEE_JOUR = 31,
    CODE_DESCENTE_JOUR = 32,
    CODE_PAUSE_JOUR = 33,
};

// Cell width of a vehicle icon.
int LargeurVehicule(int nRessource)
{
    switch (nRessource) {
    case IDB_VOITURE:
        return 25;
    case IDB_TRAIN:
    case IDB_CAR:
        return 30;
    default:
        return 20;
    }
}
} // namespace

CSentolyViewRaid::CSentolyViewRaid(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_RAID, IDR_RAID, pParent), m_pZone(new CZoneDefilante(this))
{
    InitPlateforme();
    auto* pDisposition = new QVBoxLayout(this);
    pDisposition->setContentsMargins(0, 0, 0, 0);
    pDisposition->addWidget(m_pZone);
    setFocusProxy(m_pZone);
    m_pZone->SetDessin([this](QPainter& peintre, const QRect& rect) { Peint(peintre, rect); });
    // Entry k holds icon IDB_PREMIERE_ICONE_RAID + k; LigneTroncon picks its icons by these
    // positions, so the order matters.
    for (int k = 0; k < NB_ICONES_RAID; ++k)
        m_tabIcones.push_back(IconeRaid(IDB_PREMIERE_ICONE_RAID + k));
}

CSentolyViewRaid::~CSentolyViewRaid() = default;

void CSentolyViewRaid::OnInitialUpdate()
{
    CVueSentoly::OnInitialUpdate();
    m_pZone->SetScrollSizes(QSize(100, 100));
}

// Whatever the hint, the whole viewport is repainted: the layout is computed anew at each
// painting, and the one table kept between paintings, in EtapesAvant, checks the document's
// revision itself.
void CSentolyViewRaid::OnUpdate(CVue* pSender, long lHint)
{
    CVueSentoly::OnUpdate(pSender, lHint);
    m_pZone->viewport()->update();
}

void CSentolyViewRaid::Peint(QPainter& peintre, const QRect& rectZone)
{
    if (m_bPremierePeinture) {
        m_bPremierePeinture = false;
        EnregistreLien();
        m_pZone->SetScrollSizes(QSize(200, 400));
    }
    const CSentolyDoc* pDoc = GetDoc();
    if (!pDoc || pDoc->GetNbLieux() == 0)
        return;
    const QPoint position = m_pZone->GetScrollPosition();
    m_nDecalageX = position.x();
    m_nDecalageY = position.y();
    // Printing leaves its own scale and offsets in the same members, so each screen painting sets
    // all three again.
    m_nEchelle = 1;
    const QSize etendue = DessineRaid(peintre, rectZone, false);
    // The extent comes back shifted by the scroll offset, so the offset is added again, plus a
    // margin of 20. A table ending at 130 gives 150 unscrolled, and 80 + 50 + 20 = 150 when
    // scrolled by 50, so scrolling does not change the size.
    m_pZone->SetScrollSizes(QSize(etendue.width() + m_nDecalageX + 20, etendue.height() + m_nDecalageY + 20));
}

// A zone 3000 pixels high is 1000 layout units, less 30 for the header, which leaves 970 / 20 = 48
// rows. At least 1 is returned, as OnBeginPrinting divides by the result.
int CSentolyViewRaid::LignesParPage(const QRect& zone) const
{
    // Below the header row (rows 10 to 30 of the layout), whole rows only.
    return std::max(1, (zone.height() / ECHELLE_IMPRESSION - 30) / HAUTEUR_LIGNE);
}

void CSentolyViewRaid::OnBeginPrinting(CImprContexte& dc, CInfoImpression& info)
{
    // The table's rows below its header, laid out without drawing.
    m_nNbPages = 1;
    if (GetDoc() && GetDoc()->GetNbLieux() > 0) {
        m_nDecalageX = m_nDecalageY = 0;
        m_nEchelle = ECHELLE_IMPRESSION;
        QPainter& peintre = dc.GetPeintre();
        // An empty rectangle makes LigneVisible false for every row, so nothing is drawn while the
        // returned height still covers the whole table.
        const QSize etendue = DessineRaid(peintre, QRect(), true);
        const int nLignes = std::max(0, (etendue.height() - 30) / HAUTEUR_LIGNE);
        // This must give the same row count as OnPrint finds on its own frame, or the last rows
        // would be lost or blank pages added.
        const int R = LignesParPage(CCadrePage(dc, QString()).Zone());
        // Rounded up: 101 rows at 48 a page give (101 + 47) / 48 = 3 pages.
        m_nNbPages = std::max(1, (nLignes + R - 1) / R);
    }
    info.SetMinPage(1);
    info.SetMaxPage(m_nNbPages);
}

void CSentolyViewRaid::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    if (info.m_nCurPage < 1 || info.m_nCurPage > m_nNbPages)
        return;
    const CCadrePage cadre(dc, GetDocument() ? GetDocument()->GetTitle() : QString());
    cadre.Dessine(info.m_nCurPage, m_nNbPages);
    const QRect zone = cadre.Zone();
    const int R = LignesParPage(zone);
    m_nDecalageX = 0;
    // Page 2 with 48 rows a page skips 960 units: the row laid out at 990 then lands at 30, just
    // under the header.
    m_nDecalageY = (info.m_nCurPage - 1) * R * HAUTEUR_LIGNE;
    m_nEchelle = ECHELLE_IMPRESSION;
    const int s = m_nEchelle;
    QPainter& peintre = dc.GetPeintre();
    peintre.save();
    peintre.translate(0, zone.top());
    // The day titles print in the screen's font, enlarged as the rest.
    QFont police = m_pZone->viewport()->font();
    // QFontInfo gives the size in pixels even when the font was set in points, where
    // QFont::pixelSize() would return -1.
    police.setPixelSize(QFontInfo(police).pixelSize() * s);
    peintre.setFont(police);
    // The header row on every page, then the page's rows below it.
    m_bEnteteFixe = true;
    // The area starts below the header and ends one pixel before row R + 1, so a row belongs to
    // exactly one page.
    DessineRaid(peintre, QRect(QPoint(0, 30 * s), QPoint(dc.GetLargeur(), (30 + R * HAUTEUR_LIGNE) * s - 1)),
                true);
    // Must be cleared again, or the next screen painting would keep its header in place while the
    // rows scroll.
    m_bEnteteFixe = false;
    peintre.restore();
}

// Lays the table out and draws the rows that meet rectVisible, given in device pixels after the
// offset. Returns the right edge and the bottom in layout units, still shifted by the offset;
// empty without a place. The caller sets m_nDecalageX, m_nDecalageY, m_nEchelle and m_bEnteteFixe
// first.
QSize CSentolyViewRaid::DessineRaid(QPainter& peintre, const QRect& rectVisible, bool bImprimante)
{
    CSentolyDoc* pDoc = GetDoc();
    // Without a place there is no table (the first place row needs one).
    if (!pDoc || pDoc->GetNbLieux() == 0)
        return {};
    CSentolyDoc& doc = *pDoc;
    const int s = m_nEchelle;
    m_pPeintre = &peintre;
    m_rectVisible = rectVisible;
    m_bImprimante = bImprimante;
    m_crFondTexte = Qt::white;
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(Qt::NoBrush);
    // Taken before the table's own fonts are set: the day titles are drawn in the font the caller
    // gave the painter.
    m_policePropre = peintre.font();
    m_police13 = CreePoliceSur(peintre.device(), QStringLiteral("Courrier"), 13 * s, 400, false);
    m_police11 = CreePoliceSur(peintre.device(), QStringLiteral("Courrier"), 11 * s, 400, false);

    m_nLigne = 10 - (m_bEnteteFixe ? 0 : m_nDecalageY);
    m_nColonne = 30 - m_nDecalageX;
    // Header row: it is always laid out, for the extent's width.
    m_bDessine = m_bEnteteFixe || LigneVisible();
    peintre.setFont(m_police13);
    for (int k = 0; k < doc.m_tabChamps.GetNbChamps(); ++k) {
        const CChamp& champ = *doc.m_tabChamps.GetChamp(k);
        // The fields, their order and their widths must match those in LigneLieu, or the titles
        // would not stand over their columns.
        if (!champ.m_bAuLieu || champ.m_nCode == CODE_ETAPE)
            continue;
        if (champ.m_nCode == CODE_COUCHAGE)
            CaseBoite(champ.m_strTitre, 25, ALIGNE_CENTRE);
        else
            CaseBoite(champ.m_strTitre, champ.m_nLargeur * 7, champ.m_nAlignement);
    }
    // Kept now, since the rows below reuse m_nColonne and may stop before their right edge.
    const int nLargeur = m_nColonne;
    m_nLigne += HAUTEUR_LIGNE;
    // A fixed header was placed without the offset; the rows after it need it.
    if (m_bEnteteFixe)
        m_nLigne -= m_nDecalageY;

    TitreJour(1);
    LigneLieu(0, true);
    // Place i's rows start after the first day's title and place row, two
    // rows for each place before it and three more for each stage before
    // it: the rows in sight are found without walking the places above.
    const int n = doc.GetNbLieux();
    const std::vector<int>& tabEtapes = EtapesAvant(doc);
    const int nDebut = m_nLigne;
    // Unscrolled, nDebut is 90: header to 30, a blank row, the title, place 0. If place 1 is a
    // stage, its leg and place rows take 90 to 130, the next day's blank row, title and place row
    // 130 to 190, and debut(2) = 90 + 40 + 60 = 190. A change in the height of any row or title
    // must be made here too.
    auto debut = [&](int i) { return nDebut + 2 * HAUTEUR_LIGNE * (i - 1) + 3 * HAUTEUR_LIGNE * tabEtapes[size_t(i)]; };
    // The first place whose rows end below the top of the visible area.
    int i = 1, nHaut = n;
    // A binary search, valid because debut grows with i. When every place ends above the area, i
    // reaches n and nothing is drawn. m + 1 is at most n, which the table of n + 1 entries covers;
    // the 64-bit product keeps long tables from overflowing.
    while (i < nHaut) {
        const int m = i + (nHaut - i) / 2;
        if (int64_t(debut(m + 1)) * s <= m_rectVisible.top())
            i = m + 1;
        else
            nHaut = m;
    }
    for (; i < n; ++i) {
        m_nLigne = debut(i);
        if (int64_t(m_nLigne) * s > m_rectVisible.bottom())
            break;
        LigneTroncon(i);
        LigneLieu(i, false);
        // A stage is shown twice: as the end of its day, then under the next title as the start of
        // the new one. The last place opens no day. With one stage before place i, the title is
        // day 3.
        if (doc.EstEtape(i) && i + 1 < n) {
            TitreJour(2 + tabEtapes[size_t(i)]);
            LigneLieu(i, true);
        }
    }
    peintre.restore();
    m_pPeintre = nullptr;
    // The height comes from the formula because the loop stops at the bottom of the visible area;
    // with a single place, m_nLigne is already the end.
    return {nLargeur, n > 1 ? debut(n) : m_nLigne};
}

// Entry i counts the stages among places 1 to i - 1 that open a new day, so neither place 0 nor
// the last place counts. With 5 places and stages at 2 and 4, the table is 0, 0, 0, 1, 1, 1. It is
// rebuilt when the document, its revision or its number of places changes.
const std::vector<int>& CSentolyViewRaid::EtapesAvant(const CSentolyDoc& doc)
{
    const int n = doc.GetNbLieux();
    if (m_pDocEtapes != &doc || m_nRevisionEtapes != doc.GetRevision() || m_tabEtapesAvant.size() != size_t(n) + 1) {
        m_tabEtapesAvant.assign(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            m_tabEtapesAvant[size_t(i)] =
                m_tabEtapesAvant[size_t(i) - 1] + (i - 1 >= 1 && i < n && doc.EstEtape(i - 1) ? 1 : 0);
        m_pDocEtapes = &doc;
        m_nRevisionEtapes = doc.GetRevision();
    }
    return m_tabEtapesAvant;
}

// True as soon as part of the current row lies in the visible area. Callers must have moved
// m_nLigne to the row first.
bool CSentolyViewRaid::LigneVisible() const
{
    const int s = m_nEchelle;
    return (m_nLigne + HAUTEUR_LIGNE) * s > m_rectVisible.top() && m_nLigne * s <= m_rectVisible.bottom();
}

// QRect corners are inclusive, hence the - 1: a width of 25 at scale 3 gives exactly 75 x 60
// pixels.
QRect CSentolyViewRaid::RectCellule(int w) const
{
    const int s = m_nEchelle;
    return QRect(QPoint(m_nColonne * s, m_nLigne * s),
                 QPoint((m_nColonne + w) * s - 1, (m_nLigne + HAUTEUR_LIGNE) * s - 1));
}

int CSentolyViewRaid::DrapeauxAlignement(int nAlignement)
{
    switch (nAlignement) {
    case ALIGNE_CENTRE:
        return Qt::AlignHCenter;
    case ALIGNE_DROITE:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void CSentolyViewRaid::TexteCellule(const QRect& rect, const std::string& strTexte, int nAlignement)
{
    if (strTexte.empty())
        return;
    QPainter& p = *m_pPeintre;
    QString str = DepuisCp1252(strTexte);
    const int nDrapeaux = DrapeauxAlignement(nAlignement) | Qt::AlignVCenter | Qt::TextSingleLine;
    // A text too wide for its cell is drawn narrower, as the grid does, and
    // ends in "…" where even the narrowest face cannot hold it.
    const QFont police = p.font();
    const QFontMetrics* pMesure = &Mesure(police, 0);
    const int nLargeurTexte = pMesure->horizontalAdvance(str);
    if (nLargeurTexte > rect.width()) {
        // The grid's steps of 5 %, starting from the one the widths call for
        // (advances follow the stretch) rather than from the top.
        int nEtirement = std::clamp(rect.width() * 100 / nLargeurTexte / 5 * 5 + 5, ETIREMENT_MIN, 95);
        pMesure = &Mesure(police, nEtirement);
        while (pMesure->horizontalAdvance(str) > rect.width() && nEtirement > ETIREMENT_MIN)
            pMesure = &Mesure(police, nEtirement -= 5);
        QFont etroite = police;
        etroite.setStretch(nEtirement);
        p.setFont(etroite);
        if (pMesure->horizontalAdvance(str) > rect.width())
            str = pMesure->elidedText(str, Qt::ElideRight, rect.width());
    }
    const QFontMetrics& fm = *pMesure;
    // Opaque text: the text's own box takes the device's text background.
    const QRect boite = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(nDrapeaux),
                                            QSize(fm.horizontalAdvance(str), fm.height()), rect);
    // Cut to the cell, so that a font taller than the row does not paint over the neighbouring
    // rows.
    p.fillRect(boite & rect, m_crFondTexte);
    p.drawText(rect, nDrapeaux, str);
    // The rows set their font once for all their cells, so the narrowed face must not reach the
    // next cell.
    p.setFont(police);
}

// Keeps the metrics by font and stretch, 0 meaning the font as it is. The table is emptied once it
// holds more than 64 entries, so a returned reference may end at the next call; callers keep only
// the latest one.
const QFontMetrics& CSentolyViewRaid::Mesure(const QFont& police, int nEtirement)
{
    for (const SMesure& m : m_tabMesures)
        if (m.nEtirement == nEtirement && m.police == police)
            return m.mesure;
    if (m_tabMesures.size() > 64)
        m_tabMesures.clear();
    QFont etroite = police;
    if (nEtirement > 0)
        etroite.setStretch(nEtirement);
    m_tabMesures.push_back({police, nEtirement, QFontMetrics(etroite)});
    return m_tabMesures.back().mesure;
}

void CSentolyViewRaid::CaseBoite(const std::string& strTexte, int w, int nAlignement)
{
    const QRect rect = RectCellule(w);
    // Set even when nothing is drawn, and kept afterwards: texts drawn later by CaseTexte take the
    // grey too, whichever rows are in sight.
    m_crFondTexte = GRIS_BOITE;
    if (m_bDessine) {
        QPainter& p = *m_pPeintre;
        p.setBrush(GRIS_BOITE);
        // drawRect with a one-pixel pen covers one pixel more than the size it is given, hence the
        // - 1.
        p.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
        p.setBrush(Qt::NoBrush);
        TexteCellule(rect.adjusted(3, 0, -3, 0), strTexte, nAlignement);
    }
    // One unit less than the width, so neighbouring boxes share a border: on screen, a box of 70
    // at 30 ends at pixel 99, where the next one begins.
    m_nColonne += w - 1;
}

void CSentolyViewRaid::CaseTexte(const std::string& strTexte, int w, int nAlignement)
{
    if (m_bDessine)
        TexteCellule(RectCellule(w), strTexte, nAlignement);
    m_nColonne += w;
}

void CSentolyViewRaid::CaseBitmap(const QImage& bitmap, int w)
{
    const int s = m_nEchelle;
    const int bw = bitmap.width(), bh = bitmap.height();
    // Centred in the row before scaling: an icon 16 high starts 2 units below the top of the row.
    const int y = ((HAUTEUR_LIGNE - bh) / 2 + m_nLigne) * s;
    const int xa = m_nColonne * s + bw / 2 + 4;
    if (m_bDessine && !bitmap.isNull()) {
        QPainter& p = *m_pPeintre;
        if (m_bImprimante) {
            // Every pixel becomes an s x s block; a run of equal pixels is one rectangle.
            for (int j = 0; j < bh; ++j) {
                for (int i = 0; i < bw;) {
                    const QRgb c = bitmap.pixel(i, j);
                    int nFin = i + 1;
                    while (nFin < bw && bitmap.pixel(nFin, j) == c)
                        ++nFin;
                    p.fillRect(xa + s * i, y + s * j, s * (nFin - i), s, QColor(c));
                    i = nFin;
                }
            }
        } else {
            // On a HiDPI screen, the icon's drawing in lines at the pixels it covers.
            const qreal rEcran = p.device()->devicePixelRatioF();
            const QImage& image = IconePourRapport(bitmap, rEcran > 1 ? rEcran * s : 1.0);
            // The target keeps the bitmap's size, so a finer image sharpens the icon without
            // moving the layout.
            if (s == 1)
                p.drawImage(QRect(xa - bw / 2, y, bw, bh), image);
            else
                p.drawImage(QRect(xa, y, s * bw, s * bh), image);
        }
    }
    m_nColonne += w;
}

// With a valid index the text starts 20 units on, 10 from CaseBitmap and 10 more here; otherwise
// only 10.
void CSentolyViewRaid::CaseIconeTexte(int nIndex, const std::string& strTexte1, const std::string& strTexte2,
                                      int w)
{
    if (nIndex >= 0 && nIndex < int(m_tabIcones.size()))
        CaseBitmap(m_tabIcones[size_t(nIndex)], 10);
    m_nColonne += 10;
    CaseTexte(strTexte1 + strTexte2, w, ALIGNE_GAUCHE);
}

void CSentolyViewRaid::Cadre(const QRect& rect)
{
    QPainter& p = *m_pPeintre;
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
    p.restore();
}

// Takes two rows, a blank one and the title, which debut in DessineRaid counts on. Visibility is
// tested after the blank row, for the title's own position.
void CSentolyViewRaid::TitreJour(int k)
{
    m_nLigne += HAUTEUR_LIGNE;
    m_nColonne = 10 - m_nDecalageX;
    m_bDessine = LigneVisible();
    if (m_bDessine)
        m_pPeintre->setFont(m_policePropre);
    // CaseTexte expects Windows-1252 bytes, so the translated title is converted, and TexteCellule
    // converts it back.
    CaseTexte(VersCp1252Remplace(CTr::tr("Jour %1").arg(k)), 120, ALIGNE_GAUCHE);
    m_nLigne += HAUTEUR_LIGNE;
}

// Draws the boxes of one place. bDebutJour tells the two rows of a stage apart: as the end of a
// day its departure is blank, as the start of the next its arrival is blank and its day totals are
// back to zero.
void CSentolyViewRaid::LigneLieu(int nIndex, bool bDebutJour)
{
    m_nColonne = 30 - m_nDecalageX;
    m_bDessine = LigneVisible();
    // A hidden row still takes its height, but none of its texts are asked of the document.
    if (!m_bDessine) {
        m_nLigne += HAUTEUR_LIGNE;
        return;
    }
    CSentolyDoc& doc = *GetDoc();
    const bool bEtape = doc.EstEtape(nIndex);
    const bool bDebutEtape = bEtape && bDebutJour;
    const bool bFinEtape = bEtape && !bDebutJour;
    const int s = m_nEchelle;
    m_pPeintre->setFont(m_police13);
    for (int k = 0; k < doc.m_tabChamps.GetNbChamps(); ++k) {
        const CChamp& champ = *doc.m_tabChamps.GetChamp(k);
        if (!champ.m_bAuLieu)
            continue;
        const int w = champ.m_nLargeur * 7;
        // Null means the document's text; an empty string is a real value and leaves the box
        // blank.
        const char* szSpecial = nullptr;
        switch (champ.m_nCode) {
        case CODE_ETAPE:
            continue;
        case CODE_DPLUS_JOUR:
        case CODE_DMOINS_JOUR:
            szSpecial = bDebutEtape ? "0m" : nullptr;
            break;
        case CODE_DIST_JOUR:
            szSpecial = bDebutEtape ? "0.0 km" : nullptr;
            break;
        case CODE_ARRIVEE:
        case CODE_VDM_JOUR:
        case CODE_VDD_JOUR:
            szSpecial = bDebutEtape ? "" : nullptr;
            break;
        case CODE_DEPART:
            szSpecial = bFinEtape ? "" : nullptr;
            break;
        case CODE_HEURES_JOUR:
        case CODE_MONTEE_JOUR:
        case CODE_DESCENTE_JOUR:
        case CODE_PAUSE_JOUR:
            szSpecial = bDebutEtape ? "0:00" : nullptr;
            break;
        case CODE_COUCHAGE:
            // The first and last places get an empty box even when they are stages. Either way the
            // cell is complete, so the continue skips the common box below.
            if (bEtape && nIndex > 0 && nIndex < doc.GetNbLieux() - 1) {
                Cadre(QRect(QPoint(m_nColonne * s, m_nLigne * s),
                            QPoint((m_nColonne + 25) * s, (m_nLigne + HAUTEUR_LIGNE - 1) * s)));
                CaseBitmap(IconeRaid(RessourceCouchage(doc.GetLieu(nIndex)->m_strCouchage)), 25);
            } else {
                CaseBoite(std::string(), 25, ALIGNE_GAUCHE);
            }
            continue;
        default:
            break;
        }
        CaseBoite(szSpecial ? std::string(szSpecial) : doc.GetChampTexte(champ.m_nCode, nIndex, true), w,
                  champ.m_nAlignement);
    }
    m_nLigne += HAUTEUR_LIGNE;
}

// Draws the leg from place i - 1 to place i, so i must be at least 1. A leg without transport
// shows distance, height difference, duration and the layout's leg fields; one with transport
// shows its vehicle and duration.
void CSentolyViewRaid::LigneTroncon(int i)
{
    m_nColonne = 60 - m_nDecalageX;
    m_bDessine = LigneVisible();
    if (!m_bDessine) {
        m_nLigne += HAUTEUR_LIGNE;
        return;
    }
    CSentolyDoc& doc = *GetDoc();
    const bool bHorsTransport = doc.EstTronconHorsTransport(i - 1);
    m_pPeintre->setFont(m_police11);
    if (bHorsTransport) {
        CaseIconeTexte(0, doc.GetDistanceCumuleeTexte(i, i - 1), "km", 40);
        const int32_t h = doc.GetDenivele(i - 1);
        // A difference of zero takes the same icon as a descent.
        CaseIconeTexte(h >= 1 ? 1 : 2, Formate("%dm", h), std::string(), 40);
    } else {
        const int nRessource = RessourceDeplacement(doc.GetLieu(i - 1)->m_strDeplacement);
        CaseBitmap(IconeRaid(nRessource), LargeurVehicule(nRessource));
    }
    CaseIconeTexte(3, doc.GetDureeTotaleTexte(i, i - 1), std::string(), 40);
    if (bHorsTransport) {
        // The leg fields of the layout: speeds describe the leg arriving at
        // a place, slopes and leader the one leaving it, so each is read at
        // the place that gives this leg's value.
        std::string strTexte;
        int nLargeurs = 0;
        for (int k = 0; k < doc.m_tabChamps.GetNbChamps(); ++k) {
            const CChamp& champ = *doc.m_tabChamps.GetChamp(k);
            if (champ.m_bAuLieu || champ.m_nCode == CODE_DIST || champ.m_nCode == CODE_DENI ||
                champ.m_nCode == CODE_DEPLACEMENT || champ.m_nCode == CODE_TEMPS_SUIVANT)
                continue;
            const bool bDepart = champ.m_nCode == CODE_PENTE_DEGRES || champ.m_nCode == CODE_PENTE ||
                                 champ.m_nCode == CODE_LEADER;
            strTexte += doc.GetChampTexte(champ.m_nCode, bDepart ? i - 1 : i, true) + "  ";
            nLargeurs += champ.m_nLargeur;
        }
        // The fields are drawn as one text, not as columns: widths of 8 and 6 give 120 + 9 * 14 =
        // 246 units, and a longer text is narrowed as a whole by TexteCellule.
        CaseTexte(strTexte, 120 + 9 * nLargeurs, ALIGNE_GAUCHE);
    }
    m_nLigne += HAUTEUR_LIGNE;
}
