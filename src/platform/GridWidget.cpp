/*
 * Shows the model as one grid in which the fixed row and column are really the table's headers,
 * while callers use a single set of grid coordinates. Cell setters write straight to the model and
 * do not repaint, so a batch of them ends with Redessine. Mouse events from the table and from
 * both headers meet in TraiteSouris, which turns them into cell clicks. An edit starts in edit(),
 * is stored by the model, which signals it, and is reported by FinEdition only when closeEditor
 * runs. Points that name a cell hold the column in x and the row in y.
 */
#include "GridWidget.h"
#include "GridDelegate.h"
#include "GridModel.h"
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <utility>

namespace
{
constexpr int MARGE_POIGNEE = 4;    // pixels either side of the fixed column's edge that grab it
constexpr int LARGEUR_MINIMALE = 4; // narrowest column the mouse can make

// The fixed column: the row numbers use its whole width, and a number still too
// wide for it is drawn narrower rather than cut (three digits in 24 pixels).
class CColonneNumeros : public QHeaderView
{
  public:
    explicit CColonneNumeros(QWidget* pParent) : QHeaderView(Qt::Vertical, pParent) {}

  protected:
    // Draws a section in two passes: the style paints the header without its content, then the
    // number goes on top in a font narrowed to the width.
    void paintSection(QPainter* pPainter, const QRect& rect, int nSection) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader opt;
        initStyleOptionForIndex(&opt, nSection);
        opt.rect = rect;
        const QString strTexte = opt.text;
        // The text is copied first, then cleared together with the icon, so that the style does
        // not draw the number a second time at its normal width.
        opt.text.clear();
        opt.icon = QIcon();
        // The style leaves the painter clipped to nothing: draw the text apart.
        pPainter->save();
        style()->drawControl(QStyle::CE_Header, &opt, pPainter, this);
        pPainter->restore();
        // One pixel is left free on each side: a 24-pixel column gives the number 22.
        const QRect zone = rect.adjusted(1, 0, -1, 0);
        pPainter->save();
        pPainter->setFont(PoliceAjustee(font(), strTexte, zone.width(), 50));
        pPainter->setPen(opt.palette.color(QPalette::ButtonText));
        pPainter->drawText(zone, Qt::AlignCenter, strTexte);
        pPainter->restore();
    }
};
} // namespace

CGridWidget::CGridWidget(QWidget* pParent)
    : QTableView(pParent), m_pModele(new CGridModel(this)), m_pDelegue(new CGridDelegate(m_pModele, this))
{
    // Must come before the settings below: the event filter, width and resize mode go to whichever
    // header is in place when they are set.
    setVerticalHeader(new CColonneNumeros(this));
    setModel(m_pModele);
    setItemDelegate(m_pDelegue);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    QHeaderView* pHaut = horizontalHeader();
    pHaut->setSectionResizeMode(QHeaderView::Interactive);
    pHaut->setMinimumSectionSize(LARGEUR_MINIMALE);
    pHaut->setDefaultAlignment(Qt::AlignCenter);
    pHaut->setHighlightSections(false);
    // Qt delivers a header's mouse events to its viewport, so the filter sits there and not on the
    // header.
    pHaut->viewport()->installEventFilter(this);

    QHeaderView* pGauche = verticalHeader();
    pGauche->setSectionResizeMode(QHeaderView::Fixed);
    pGauche->setDefaultSectionSize(fontMetrics().height() + 6);
    pGauche->setMinimumSectionSize(8);
    pGauche->setDefaultAlignment(Qt::AlignCenter);
    pGauche->setHighlightSections(false);
    // Same value as the member, which GetLargeurColonne returns for the fixed column.
    pGauche->setFixedWidth(m_nLargeurColonneFixe);
    pGauche->viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the pointer could not change
    // shape over the column's edge.
    pGauche->viewport()->setMouseTracking(true);

    // Only noted here: the editor is still open at this point, and closeEditor reports the edit
    // once it is gone.
    connect(m_pModele, &CGridModel::TexteEdite, this, [this](int nLigne, int nColonne) {
        m_bEditee = true;
        m_celluleEditee = QPoint(nColonne, nLigne);
    });
    MetAJourEnTetes();
}

CGridWidget::~CGridWidget() = default;

// A header is visible only while it has a fixed row or column to show, so this must follow each
// change of the fixed counts.
void CGridWidget::MetAJourEnTetes()
{
    horizontalHeader()->setVisible(m_pModele->GetNbLignesFixes() > 0);
    verticalHeader()->setVisible(m_pModele->GetNbColonnesFixes() > 0);
}

void CGridWidget::SetNbLignesFixes(int nLignes)
{
    m_pModele->SetNbFixes(nLignes, m_pModele->GetNbColonnesFixes());
    MetAJourEnTetes();
}

void CGridWidget::SetNbColonnesFixes(int nColonnes)
{
    m_pModele->SetNbFixes(m_pModele->GetNbLignesFixes(), nColonnes);
    MetAJourEnTetes();
}

int CGridWidget::GetNbLignesFixes() const
{
    return m_pModele->GetNbLignesFixes();
}
int CGridWidget::GetNbColonnesFixes() const
{
    return m_pModele->GetNbColonnesFixes();
}
void CGridWidget::SetNbLignes(int nLignes)
{
    m_pModele->SetNbLignes(nLignes);
}
void CGridWidget::SetNbColonnes(int nColonnes)
{
    m_pModele->SetNbColonnes(nColonnes);
}
int CGridWidget::GetNbLignes() const
{
    return m_pModele->GetNbLignes();
}
int CGridWidget::GetNbColonnes() const
{
    return m_pModele->GetNbColonnes();
}

// The fixed column is the vertical header, whose width is set as a whole; another column is a
// section of the horizontal header. A column out of range is ignored and a negative width counts
// as 0.
void CGridWidget::SetLargeurColonne(int nColonne, int nPixels)
{
    if (nColonne < 0 || nColonne >= GetNbColonnes())
        return;
    nPixels = std::max(nPixels, 0);
    if (nColonne < GetNbColonnesFixes()) {
        m_nLargeurColonneFixe = nPixels;
        verticalHeader()->setFixedWidth(nPixels);
    } else {
        // Sections leave out the fixed column: with one fixed column, grid column 3 is section 2.
        horizontalHeader()->resizeSection(nColonne - GetNbColonnesFixes(), nPixels);
    }
}

int CGridWidget::GetLargeurColonne(int nColonne) const
{
    if (nColonne < 0 || nColonne >= GetNbColonnes())
        return 0;
    if (nColonne < GetNbColonnesFixes())
        return m_nLargeurColonneFixe;
    return horizontalHeader()->sectionSize(nColonne - GetNbColonnesFixes());
}

// The default height, not that of a row resized on its own.
int CGridWidget::GetHauteurLigne() const
{
    return verticalHeader()->defaultSectionSize();
}

void CGridWidget::SetLignesRedimensionnables(bool bOui)
{
    verticalHeader()->setSectionResizeMode(bOui ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void CGridWidget::SetColonnesRedimensionnables(bool bOui)
{
    horizontalHeader()->setSectionResizeMode(bOui ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// Kept as a dynamic property, which TraiteSouris reads when a row number is clicked.
void CGridWidget::SetSelectionLigneUnique(bool bOui)
{
    setProperty("selectionLigneUnique", bOui);
}
void CGridWidget::SetSelectionColonneUnique(bool bOui)
{
    setProperty("selectionColonneUnique", bOui);
}

void CGridWidget::SetListeImages(const CGridImageList& images)
{
    // The model holds a bare pointer, so it is given this widget's own copy, which does not depend
    // on how long the caller's list lives.
    m_images = images;
    m_pModele->SetListeImages(&m_images);
}

// A cell out of range is silently ignored. Neither the view nor the edit signals hear of the
// change, so the caller must repaint.
void CGridWidget::SetTexte(int nLigne, int nColonne, const QString& strTexte)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne))
        p->m_strTexte = strTexte;
}

QString CGridWidget::GetTexte(int nLigne, int nColonne) const
{
    // The const overload is chosen on purpose. Through the plain pointer, even in a const method,
    // the writable one would be called and would mark a virtual cell as kept until the next
    // refresh.
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p ? p->m_strTexte : QString();
}

void CGridWidget::SetDonnee(int nLigne, int nColonne, qintptr nDonnee)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne))
        p->m_nDonnee = nDonnee;
}

qintptr CGridWidget::GetDonnee(int nLigne, int nColonne) const
{
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p ? p->m_nDonnee : 0;
}

void CGridWidget::SetEtat(int nLigne, int nColonne, unsigned nEtat)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne))
        p->m_nEtat = nEtat;
}

unsigned CGridWidget::GetEtat(int nLigne, int nColonne) const
{
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p ? p->m_nEtat : 0;
}

void CGridWidget::SetCouleurFond(int nLigne, int nColonne, QRgb clrFond)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne)) {
        p->m_clrFond = clrFond;
        // The flag is what makes the colour count: until it is set, the model reports no
        // background and GetCouleurFond answers white.
        p->m_bFond = true;
    }
}

QRgb CGridWidget::GetCouleurFond(int nLigne, int nColonne) const
{
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p && p->m_bFond ? p->m_clrFond : qRgb(255, 255, 255);
}

void CGridWidget::SetImage(int nLigne, int nColonne, int nImage)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne))
        p->m_nImage = nImage;
}

int CGridWidget::GetImage(int nLigne, int nColonne) const
{
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p ? p->m_nImage : -1;
}

// Sets the text, image, state and background together; the cell's data, combo flag and options
// stay as they were.
void CGridWidget::SetCellule(int nLigne, int nColonne, const QString& strTexte, int nImage, unsigned nEtat,
                             QRgb clrFond)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne)) {
        p->m_strTexte = strTexte;
        p->m_nImage = nImage;
        p->m_nEtat = nEtat;
        p->m_clrFond = clrFond;
        p->m_bFond = true;
    }
}

void CGridWidget::SetCombo(int nLigne, int nColonne, bool bCombo)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne)) {
        p->m_bCombo = bCombo;
        // Options are dropped whether the combo is switched on or off, so SetOptions must come
        // after SetCombo.
        p->m_tabOptions.clear();
    }
}

bool CGridWidget::EstCombo(int nLigne, int nColonne) const
{
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p && p->m_bCombo;
}

void CGridWidget::SetOptions(int nLigne, int nColonne, const QStringList& tabOptions)
{
    if (CGridCell* p = m_pModele->GetCellule(nLigne, nColonne))
        p->m_tabOptions = tabOptions;
}

QStringList CGridWidget::GetOptions(int nLigne, int nColonne) const
{
    const CGridCell* p = std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
    return p ? p->m_tabOptions : QStringList();
}

const CGridCell* CGridWidget::GetCellule(int nLigne, int nColonne) const
{
    return std::as_const(*m_pModele).GetCellule(nLigne, nColonne);
}

void CGridWidget::SetModeVirtuel(CGridModel::FnCellule fnCellule)
{
    m_pModele->SetModeVirtuel(std::move(fnCellule));
}

bool CGridWidget::EstVirtuel() const
{
    return m_pModele->EstVirtuel();
}

// Call once after a batch of setters. In virtual mode the refresh also forgets cells written since
// the last one, and the callback is asked again.
void CGridWidget::Redessine()
{
    m_pModele->Rafraichit();
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

// Works out the place in the viewport that shows the cell, then converts it to this widget's
// coordinates.
QRect CGridWidget::RectangleCellule(int nLigne, int nColonne) const
{
    const int nFr = GetNbLignesFixes();
    const int nFc = GetNbColonnesFixes();
    // Serves as the range check. In virtual mode it may run the callback for a cell not yet
    // remembered.
    if (!std::as_const(*m_pModele).GetCellule(nLigne, nColonne))
        return {};
    const QHeaderView* pHaut = horizontalHeader();
    const QHeaderView* pGauche = verticalHeader();
    int x, w, y, h;
    const QWidget* pBase;
    if (nColonne >= nFc) {
        // Counted from the left of the viewport with scrolling included, so it is negative for a
        // column scrolled off to the left.
        x = pHaut->sectionViewportPosition(nColonne - nFc);
        w = pHaut->sectionSize(nColonne - nFc);
    } else {
        x = 0;
        w = pGauche->width();
    }
    if (nLigne >= nFr) {
        y = pGauche->sectionViewportPosition(nLigne - nFr);
        h = pGauche->sectionSize(nLigne - nFr);
    } else {
        y = 0;
        h = pHaut->height();
    }
    if (nLigne >= nFr && nColonne >= nFc)
        pBase = viewport();
    else if (nLigne < nFr && nColonne >= nFc)
        pBase = pHaut->viewport();
    else if (nColonne < nFc && nLigne >= nFr)
        pBase = pGauche->viewport();
    else
        return QRect(pGauche->x(), pHaut->y(), pGauche->width(), pHaut->height());
    if (nLigne < nFr)
        y = 0;
    if (nColonne < nFc)
        x = 0;
    const QRect r(pBase->mapTo(this, QPoint(x, y)), QSize(w, h));
    // Cut to the widget, so a cell scrolled wholly outside it gives an empty rectangle.
    return r.intersected(rect());
}

// Takes a point in this widget's coordinates, finds which of the three viewports lies under it and
// lets CelluleDuPoint do the rest. Elsewhere, such as on a scroll bar, the answer is (-1, -1).
QPoint CGridWidget::CelluleEn(const QPoint& point) const
{
    QWidget* pCible = childAt(point);
    for (QObject* p :
         {static_cast<QObject*>(viewport()), static_cast<QObject*>(horizontalHeader()->viewport()),
          static_cast<QObject*>(verticalHeader()->viewport())}) {
        auto* pw = static_cast<QWidget*>(p);
        // The ancestor test covers a widget lying inside a viewport, such as an open editor: the
        // point still belongs to the cell beneath.
        if (pCible == pw || (pCible && pw->isAncestorOf(pCible)))
            return CelluleDuPoint(p, pw->mapFrom(this, point));
    }
    return {-1, -1};
}

// The point is in the coordinates of pObjet, one of the three viewports. With one fixed row and
// one fixed column, section 2 of the top header gives column 3, row 0; a point on no cell gives
// (-1, -1).
QPoint CGridWidget::CelluleDuPoint(QObject* pObjet, const QPoint& point) const
{
    if (pObjet == viewport()) {
        const QModelIndex index = indexAt(point);
        if (index.isValid())
            return {m_pModele->ColonneGrille(index), m_pModele->LigneGrille(index)};
    } else if (pObjet == horizontalHeader()->viewport()) {
        const int s = horizontalHeader()->logicalIndexAt(point.x());
        if (s >= 0 && GetNbLignesFixes() > 0)
            return {s + GetNbColonnesFixes(), 0};
    } else if (pObjet == verticalHeader()->viewport()) {
        const int s = verticalHeader()->logicalIndexAt(point.y());
        if (s >= 0 && GetNbColonnesFixes() > 0)
            return {0, s + GetNbLignesFixes()};
    }
    return {-1, -1};
}

// Press, release and double click on the table or on a header. A click is a
// press and a release of the same button on the same cell without a drag.
bool CGridWidget::TraiteSouris(QObject* pObjet, QEvent* pEvenement)
{
    auto* pSouris = static_cast<QMouseEvent*>(pEvenement);
    const QPoint pos = pSouris->position().toPoint();
    const QPoint cellule = CelluleDuPoint(pObjet, pos);
    switch (pEvenement->type()) {
    case QEvent::MouseButtonPress:
        // The press is only remembered; the release decides whether the two make a click.
        m_celluleAppui = cellule;
        m_boutonAppui = pSouris->button();
        m_pObjetAppui = pObjet;
        setProperty("posAppui", pos);
        break;
    case QEvent::MouseButtonRelease: {
        // The distance is measured as well as the cell, since a drag can begin and end inside one
        // wide cell.
        const bool bClic =
            pSouris->button() == m_boutonAppui && pObjet == m_pObjetAppui && cellule == m_celluleAppui &&
            (pos - property("posAppui").toPoint()).manhattanLength() < QApplication::startDragDistance();
        // The press is used up before any signal goes out, whether or not it made a click.
        m_boutonAppui = Qt::NoButton;
        m_pObjetAppui = nullptr;
        if (!bClic)
            break;
        const int nLigne = cellule.y();
        const int nColonne = cellule.x();
        if (pSouris->button() == Qt::LeftButton) {
            // A click on a title or a row number selects that column or row.
            if (nLigne >= 0 && nLigne < GetNbLignesFixes() && nColonne >= GetNbColonnesFixes() &&
                property("selectionColonneUnique").toBool() && m_pModele->rowCount() > 0) {
                const int c = nColonne - GetNbColonnesFixes();
                // Moves the current cell without touching the selection; the next call then
                // replaces the selection with the whole column in one step.
                selectionModel()->setCurrentIndex(m_pModele->index(0, c), QItemSelectionModel::NoUpdate);
                selectionModel()->select(
                    QItemSelection(m_pModele->index(0, c), m_pModele->index(m_pModele->rowCount() - 1, c)),
                    QItemSelectionModel::ClearAndSelect);
            } else if (nColonne >= 0 && nColonne < GetNbColonnesFixes() && nLigne >= GetNbLignesFixes() &&
                       property("selectionLigneUnique").toBool() && m_pModele->columnCount() > 0) {
                const int r = nLigne - GetNbLignesFixes();
                // As for a column: the current cell moves first, then the whole row is selected.
                selectionModel()->setCurrentIndex(m_pModele->index(r, 0), QItemSelectionModel::NoUpdate);
                selectionModel()->select(
                    QItemSelection(m_pModele->index(r, 0), m_pModele->index(r, m_pModele->columnCount() - 1)),
                    QItemSelectionModel::ClearAndSelect);
            }
            // Sent after the selection, so a receiver already sees the new one. A click on empty
            // space is reported too, with row and column -1, which receivers must expect.
            emit Clic(nLigne, nColonne);
        } else if (pSouris->button() == Qt::RightButton) {
            emit ClicDroit(nLigne, nColonne);
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The release that follows is not a second click.
        m_boutonAppui = Qt::NoButton;
        m_pObjetAppui = nullptr;
        if (pSouris->button() == Qt::LeftButton)
            emit DoubleClic(cellule.y(), cellule.x());
        break;
    default:
        break;
    }
    // Whatever was recognised, the event is left for its usual handling.
    return false;
}

// Watches the header viewports only. It handles dragging the fixed column's edge first, then
// passes what remains of the presses, releases and double clicks to TraiteSouris.
bool CGridWidget::eventFilter(QObject* pObjet, QEvent* pEvenement)
{
    const bool bEnTete = pObjet == horizontalHeader()->viewport() || pObjet == verticalHeader()->viewport();
    if (!bEnTete)
        return QTableView::eventFilter(pObjet, pEvenement);
    const QEvent::Type type = pEvenement->type();
    // The fixed column is the vertical header: its right edge is dragged here.
    if (pObjet == verticalHeader()->viewport() &&
        (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonRelease)) {
        auto* pSouris = static_cast<QMouseEvent*>(pEvenement);
        auto* pw = static_cast<QWidget*>(pObjet);
        const int x = pSouris->position().toPoint().x();
        // With a viewport 24 pixels wide, x from 20 to 28 counts as the edge.
        const bool bSurBord = std::abs(x - pw->width()) <= MARGE_POIGNEE;
        // The press is swallowed, so grabbing the edge neither selects a row nor starts a click.
        if (type == QEvent::MouseButtonPress && pSouris->button() == Qt::LeftButton && bSurBord) {
            m_bGlisseColonneFixe = true;
            return true;
        }
        if (m_bGlisseColonneFixe) {
            if (type == QEvent::MouseMove) {
                // The column starts at x = 0 of its own viewport, so the pointer's x is the new
                // width; going further left stops at 4 pixels.
                SetLargeurColonne(0, std::max(x, LARGEUR_MINIMALE));
            } else if (type == QEvent::MouseButtonRelease) {
                m_bGlisseColonneFixe = false;
                pw->unsetCursor();
            }
            // While the edge is held, moves, presses and releases are kept from the header, so the
            // release that ends the drag is not taken for a click.
            return true;
        }
        if (type == QEvent::MouseMove) {
            if (bSurBord)
                pw->setCursor(Qt::SplitHCursor);
            else
                pw->unsetCursor();
        }
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick)
        TraiteSouris(pObjet, pEvenement);
    // False lets the header go on with the event, which it needs for resizing its own sections.
    return false;
}

// Here and in the two handlers below the base class acts first, so the current cell and selection
// are up to date before TraiteSouris sends its signals.
void CGridWidget::mousePressEvent(QMouseEvent* pEvenement)
{
    QTableView::mousePressEvent(pEvenement);
    TraiteSouris(viewport(), pEvenement);
}

void CGridWidget::mouseReleaseEvent(QMouseEvent* pEvenement)
{
    QTableView::mouseReleaseEvent(pEvenement);
    TraiteSouris(viewport(), pEvenement);
}

void CGridWidget::mouseDoubleClickEvent(QMouseEvent* pEvenement)
{
    QTableView::mouseDoubleClickEvent(pEvenement);
    TraiteSouris(viewport(), pEvenement);
}

// Tries the grid's own keys in turn and returns at the first that applies; the rest go to the base
// class. These cases are skipped while a cell is being edited.
void CGridWidget::keyPressEvent(QKeyEvent* pEvenement)
{
    const bool bEdition = state() == QAbstractItemView::EditingState;
    // Digits of the numeric keypad carry this modifier and must count as plain typing.
    const Qt::KeyboardModifiers mod = pEvenement->modifiers() & ~Qt::KeypadModifier;
    // A grid without a data line: what is typed is for a first line.
    if (!bEdition && m_pModele->rowCount() == 0 && (mod & ~Qt::ShiftModifier) == Qt::NoModifier &&
        !pEvenement->text().isEmpty() && pEvenement->text().at(0).isPrint()) {
        // A directly connected receiver can add a row here, which is why the editable cell is
        // looked for afterwards. If none turns up, the key is still consumed.
        emit SaisieSurGrilleVide();
        const QModelIndex premiere = PremiereCelluleModifiable();
        if (premiere.isValid()) {
            setCurrentIndex(premiere);
            // The key event goes along so that the character typed becomes the first one in the
            // editor.
            edit(premiere, QAbstractItemView::AnyKeyPressed, pEvenement);
        }
        pEvenement->accept();
        return;
    }
    // A choice cell opens its list with F4 or Alt+Down, as a combo box does.
    if (!bEdition && (pEvenement->key() == Qt::Key_F4 || pEvenement->key() == Qt::Key_Down) &&
        mod == (pEvenement->key() == Qt::Key_F4 ? Qt::NoModifier : Qt::AltModifier)) {
        const QModelIndex courant = currentIndex();
        const CGridCell* pCellule =
            courant.isValid() ? GetCellule(m_pModele->LigneGrille(courant), m_pModele->ColonneGrille(courant))
                              : nullptr;
        if (pCellule && pCellule->m_bCombo && (m_pModele->flags(courant) & Qt::ItemIsEditable)) {
            // This trigger stands in for the mouse: edit() asks for an open list with any trigger
            // except the two keyboard ones.
            edit(courant, QAbstractItemView::DoubleClicked, nullptr); // opens at once, list shown
            pEvenement->accept();
            return;
        }
    }
    if (!bEdition && pEvenement->modifiers() == Qt::NoModifier) {
        const QModelIndex courant = currentIndex();
        // With no current cell these are only -1 plus the fixed counts, so each use below depends
        // on courant being valid.
        const int nLigne = m_pModele->LigneGrille(courant);
        const int nColonne = m_pModele->ColonneGrille(courant);
        const bool bModifiable = courant.isValid() && (m_pModele->flags(courant) & Qt::ItemIsEditable);
        if (courant.isValid() && pEvenement->key() == Qt::Key_Delete) {
            // A whole line or column chosen by its number or title is not a cell to clear.
            if (bModifiable && selectionModel()->selectedIndexes().size() <= 1) {
                // This bypasses setData, so the model signals nothing: the repaint and the end of
                // the edit have to be announced by hand.
                SetTexte(nLigne, nColonne, QString());
                update(courant);
                emit FinEdition(nLigne, nColonne);
            }
            // Consumed even when nothing was cleared, so Delete never reaches the base class from
            // here.
            pEvenement->accept();
            return;
        }
        // The space bar works a cell that toggles, as Return does.
        if (courant.isValid() && !bModifiable && pEvenement->key() == Qt::Key_Space) {
            // Passed on as a click, so a receiver needs no separate handling for the keyboard.
            emit Clic(nLigne, nColonne);
            pEvenement->accept();
            return;
        }
        if (courant.isValid() &&
            (pEvenement->key() == Qt::Key_Return || pEvenement->key() == Qt::Key_Enter)) {
            // Return opens an editor on an editable cell; on a read-only one it counts as a click.
            if (bModifiable)
                edit(courant, QAbstractItemView::EditKeyPressed, pEvenement);
            else
                emit Clic(nLigne, nColonne);
            pEvenement->accept();
            return;
        }
    }
    QTableView::keyPressEvent(pEvenement);
}

// The base call creates the editor through the delegate, so the flag must be set before it and
// cleared after it; otherwise a later edit begun from the keyboard would open its list as well.
bool CGridWidget::edit(const QModelIndex& index, EditTrigger declencheur, QEvent* pEvenement)
{
    // Begun with the mouse (a click on the current cell comes back later through
    // edit(index), with every trigger): a combo opens its list at once.
    m_pDelegue->SetOuvrirListe(declencheur != QAbstractItemView::AnyKeyPressed &&
                               declencheur != QAbstractItemView::EditKeyPressed);
    const bool bOuvert = QTableView::edit(index, declencheur, pEvenement);
    m_pDelegue->SetOuvrirListe(false);
    return bOuvert;
}

void CGridWidget::closeEditor(QWidget* pEditeur, QAbstractItemDelegate::EndEditHint indice)
{
    const bool bEditee = m_bEditee;
    const QPoint cellule = m_celluleEditee;
    // Copied and cleared before FinEdition goes out, because a receiver may start or end another
    // edit, which uses the same members.
    m_bEditee = false;
    // The hint is withheld from the base class, which would move by its own rules and open the
    // next editor. The switch below only moves the current cell.
    QTableView::closeEditor(pEditeur, QAbstractItemDelegate::NoHint);
    // Sent only if the model stored a text, so a cancelled edit stays silent. It comes before the
    // move, so rows added by a receiver are already counted in DeplaceCourant.
    if (bEditee)
        emit FinEdition(cellule.y(), cellule.x());
    switch (indice) {
    case QAbstractItemDelegate::EditNextItem:
        DeplaceCourant(0, 1);
        break;
    case QAbstractItemDelegate::EditPreviousItem:
        DeplaceCourant(0, -1);
        break;
    // Qt's stock delegate gives this hint for Return, which here goes down one row.
    case QAbstractItemDelegate::SubmitModelCache:
        DeplaceCourant(1, 0);
        break;
    default:
        break;
    }
}

// Looks along the first data row only, from left to right; an invalid index means there is no row
// or no editable cell in it.
QModelIndex CGridWidget::PremiereCelluleModifiable() const
{
    if (m_pModele->rowCount() == 0)
        return {};
    for (int c = 0; c < m_pModele->columnCount(); ++c) {
        const QModelIndex index = m_pModele->index(0, c);
        if (m_pModele->flags(index) & Qt::ItemIsEditable)
            return index;
    }
    return {};
}

void CGridWidget::DeplaceCourant(int nDeltaLigne, int nDeltaColonne)
{
    const QModelIndex courant = currentIndex();
    if (!courant.isValid() || m_pModele->rowCount() == 0 || m_pModele->columnCount() == 0)
        return;
    // Stops at the borders without wrapping: with 5 columns, moving right from column 4 gives 5,
    // cut back to 4, and the row does not change.
    const int r = std::clamp(courant.row() + nDeltaLigne, 0, m_pModele->rowCount() - 1);
    const int c = std::clamp(courant.column() + nDeltaColonne, 0, m_pModele->columnCount() - 1);
    setCurrentIndex(m_pModele->index(r, c));
}
