/*
 * Lays out and draws lines whose tab-separated parts start at tab stops, measuring each part once
 * and keeping the results for painting and sizing. A line added as text has its edges and width
 * stored in its item; a line read cell by cell stores only an index into m_tabParCellules, whose
 * edges grow as painting reaches further right. The delegate reads these positions back and draws
 * just the parts in view. CalculePixels turns the stops into pixels and lays all lines out again,
 * so it must run whenever the stops or the font change.
 */
#include "platform/ListeTabulee.h"

#include "platform/Dialogue.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace
{
// Space between the list's edge and the text, pixels.
constexpr int MARGE_TEXTE = 2;
// Item data: the left edge of each part (QList<int>) and the text's width.
constexpr int ROLE_POSITIONS = Qt::UserRole;
constexpr int ROLE_LARGEUR = Qt::UserRole + 1;
// Index of a line read cell by cell among the list's such lines.
constexpr int ROLE_PAR_CELLULES = Qt::UserRole + 2;
// Cells of such a line laid out when it is added.
constexpr int CELLULES_DISPOSEES = 64;

class CDelegueTabulations : public QStyledItemDelegate
{
  public:
    // The list is also the delegate's QObject parent, which ties the delegate's lifetime to the
    // list it refers to.
    explicit CDelegueTabulations(CListeTabulee& liste) : QStyledItemDelegate(&liste), m_liste(liste) {}

    void paint(QPainter* pPeintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        pPeintre->save();
        pPeintre->setFont(option.font);
        pPeintre->setPen(option.palette.color(QPalette::Text));
        // Only the parts in sight are drawn: a page of many days makes long lines.
        const int xDroite = m_liste.viewport()->width();
        // Scrolling right makes option.rect.left() negative, so -xTexte is the view's left edge
        // measured from the start of the text.
        const int xTexte = option.rect.left() + MARGE_TEXTE;
        if (const std::vector<int>* pPositions = m_liste.PositionsJusque(index.row(), xDroite - xTexte)) {
            // Not null here: GetCellules and PositionsJusque test the same item and the same role.
            const CCellulesLigne& cellules = *m_liste.GetCellules(index.row());
            const std::vector<int>& tab = *pPositions;
            // The first cell whose next one does not start left of the view.
            size_t k = size_t(std::upper_bound(tab.begin(), tab.end(), -xTexte) - tab.begin());
            // Steps back to the cell that straddles the left edge. With edges 0, 40, 80, 120 and
            // xTexte = -90, the search for 90 stops at 120 (k = 3), and k becomes 2: the cell at
            // 80 is drawn from x = -10.
            k = k > 0 ? k - 1 : 0;
            for (; k < tab.size() && xTexte + tab[k] <= xDroite; ++k) {
                const QString strPartie = cellules.GetCellule(qsizetype(k));
                if (strPartie.isEmpty() || (k + 1 < tab.size() && xTexte + tab[k + 1] < 0))
                    continue;
                DessinePartie(*pPeintre, option, xTexte + tab[k], strPartie);
            }
            pPeintre->restore();
            return;
        }
        const QString strLigne = index.data(Qt::DisplayRole).toString();
        const QList<int> positions = index.data(ROLE_POSITIONS).value<QList<int>>();
        qsizetype nDebut = 0;
        for (qsizetype k = 0; k < positions.size() && xTexte + positions[k] <= xDroite; ++k) {
            qsizetype nFin = strLigne.indexOf(QLatin1Char('\t'), nDebut);
            if (nFin < 0)
                nFin = strLigne.size();
            // A stop lies strictly right of the text before it, so a part whose successor starts
            // left of the view is itself wholly out of sight.
            const bool bAGauche = k + 1 < positions.size() && xTexte + positions[k + 1] < 0;
            if (nFin > nDebut && !bAGauche) {
                DessinePartie(*pPeintre, option, xTexte + positions[k], strLigne.mid(nDebut, nFin - nDebut));
            }
            // Advances for skipped and empty parts too, otherwise the text would fall out of step
            // with positions, which has one entry per part.
            nDebut = nFin + 1;
        }
        pPeintre->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {index.data(ROLE_LARGEUR).toInt() + 2 * MARGE_TEXTE, option.fontMetrics.height()};
    }

  private:
    static void DessinePartie(QPainter& peintre, const QStyleOptionViewItem& option, int x,
                              const QString& strPartie)
    {
        peintre.drawText(QRect(x, option.rect.top(), option.fontMetrics.horizontalAdvance(strPartie) + 1,
                               option.rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strPartie);
    }

    CListeTabulee& m_liste;
};
} // namespace

CListeTabulee::CListeTabulee(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CDelegueTabulations(*this));
    // Needed even without stops: it gives m_nPasFinal a value of at least 1, and TabulationApres
    // divides by it.
    CalculePixels();
}

void CListeTabulee::SetTabulations(std::vector<int> tabUnites)
{
    m_tabUnites = std::move(tabUnites);
    CalculePixels();
}

void CListeTabulee::Vide()
{
    // The text widths stay: a refilled page shows mostly the same values.
    clear();
    // Emptied together with the items, which hold indexes into it; new lines are then numbered
    // from 0 again.
    m_tabParCellules.clear();
}

void CListeTabulee::AjouteLigne(std::shared_ptr<const CCellulesLigne> pCellules)
{
    auto* pItem = new QListWidgetItem;
    // The size before the push is the index of the entry added next. Entries are only appended or
    // cleared as a whole, so stored indexes keep their meaning.
    pItem->setData(ROLE_PAR_CELLULES, int(m_tabParCellules.size()));
    m_tabParCellules.push_back({std::move(pCellules), {}});
    // Done before the item joins the list, so that its width is known when the view first asks for
    // its size.
    DisposeParCellules(*pItem);
    addItem(pItem);
}

const CCellulesLigne* CListeTabulee::GetCellules(int i) const
{
    const QListWidgetItem* pItem = item(i);
    // An item without this role is a line built whole; item() gives null for an index out of
    // range.
    if (pItem == nullptr || !pItem->data(ROLE_PAR_CELLULES).isValid())
        return nullptr;
    return m_tabParCellules[size_t(pItem->data(ROLE_PAR_CELLULES).toInt())].m_pCellules.get();
}

const std::vector<int>* CListeTabulee::PositionsJusque(int i, int x) const
{
    const QListWidgetItem* pItem = item(i);
    if (pItem == nullptr || !pItem->data(ROLE_PAR_CELLULES).isValid())
        return nullptr;
    const SLigneParCellules& ligne = m_tabParCellules[size_t(pItem->data(ROLE_PAR_CELLULES).toInt())];
    Etend(ligne, x, 0);
    // Points into m_tabParCellules: adding a cell-by-cell line or calling Vide can invalidate it,
    // so use it at once and don't keep it.
    return &ligne.m_tabPositions;
}

void CListeTabulee::Etend(const SLigneParCellules& ligne, int x, size_t nMin) const
{
    std::vector<int>& tab = ligne.m_tabPositions;
    const size_t n = size_t(ligne.m_pCellules->GetNbCellules());
    if (tab.empty() && n > 0)
        tab.push_back(0);
    // Stops at the first edge beyond x, once nMin edges exist. With stops 40 and 80, cells 10
    // pixels wide and x = 100, the edges are 0, 40, 80, 120. A line without cells fails the first
    // test, so back() is not called on an empty vector.
    while (tab.size() < n && (tab.back() <= x || tab.size() < nMin)) {
        const QString str = ligne.m_pCellules->GetCellule(qsizetype(tab.size()) - 1);
        tab.push_back(TabulationApres(tab.back() + Largeur(str)));
    }
}

void CListeTabulee::DisposeParCellules(QListWidgetItem& item) const
{
    const SLigneParCellules& ligne = m_tabParCellules[size_t(item.data(ROLE_PAR_CELLULES).toInt())];
    // Edges computed with earlier stops or an earlier font would be wrong, and Etend only adds to
    // what it finds.
    ligne.m_tabPositions.clear();
    Etend(ligne, 0, CELLULES_DISPOSEES);
    const std::vector<int>& tab = ligne.m_tabPositions;
    const size_t n = size_t(ligne.m_pCellules->GetNbCellules());
    // Exact when every cell is laid out; otherwise the cells beyond count one
    // stop interval each, which is what short cells take.
    int nLargeur = 0;
    if (n > 0 && tab.size() == n)
        nLargeur = tab.back() + Largeur(ligne.m_pCellules->GetCellule(qsizetype(n) - 1));
    else if (n > 0)
        nLargeur = tab.back() + int(n - tab.size() + 1) * m_nPasFinal;
    // For 1000 cells with 64 laid out, the width is the last edge plus 937 intervals: the 64th
    // cell and the 936 after it. Scrolling further lays out more cells but leaves this estimate
    // unchanged.
    item.setData(ROLE_LARGEUR, nLargeur);
}

void CListeTabulee::AjouteLigne(const QString& strLigne)
{
    auto* pItem = new QListWidgetItem(strLigne);
    Dispose(*pItem);
    addItem(pItem);
}

QString CListeTabulee::GetLigne(int i) const
{
    if (const CCellulesLigne* pCellules = GetCellules(i)) {
        QString str;
        for (qsizetype k = 0; k < pCellules->GetNbCellules(); ++k) {
            if (k > 0)
                str += QLatin1Char('\t');
            str += pCellules->GetCellule(k);
        }
        return str;
    }
    const QListWidgetItem* pItem = item(i);
    return pItem ? pItem->text() : QString();
}

void CListeTabulee::CalculePixels()
{
    const int nBaseX = UnitesDialogue(font()).m_nBaseX;
    // A horizontal dialog unit is a quarter of the base width. Multiplying first rounds only once:
    // 30 units at a base of 7 give 210 / 4 = 52 pixels.
    m_tabPixels.clear();
    for (int nUnites : m_tabUnites)
        m_tabPixels.push_back(nUnites * nBaseX / 4);
    const size_t n = m_tabPixels.size();
    // Stops at 40 and 100 go on every 60 pixels; a single stop at 50 repeats every 50.
    m_nPasFinal = n >= 2 ? m_tabPixels[n - 1] - m_tabPixels[n - 2] : n == 1 ? m_tabPixels[0] : 0;
    // Without stops, a tab is 8 average characters wide.
    if (m_nPasFinal <= 0)
        m_nPasFinal = std::max(1, 8 * nBaseX);
    // The widths belong to the previous font and must go before the loop below, which measures
    // through this memo.
    m_tabLargeurs.clear();
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(ROLE_PAR_CELLULES).isValid())
            DisposeParCellules(*item(i));
        else
            Dispose(*item(i));
    }
    scheduleDelayedItemsLayout();
}

int CListeTabulee::TabulationApres(int x) const
{
    // Strictly greater: text ending exactly on a stop moves to the next one, so even an empty part
    // advances.
    const auto it = std::upper_bound(m_tabPixels.begin(), m_tabPixels.end(), x);
    if (it != m_tabPixels.end())
        return *it;
    const int nDerniere = m_tabPixels.empty() ? 0 : m_tabPixels.back();
    // With the last stop at 80 and an interval of 40, x = 90 gives 120 and x = 120 gives 160.
    return nDerniere + ((x - nDerniere) / m_nPasFinal + 1) * m_nPasFinal;
}

int CListeTabulee::Largeur(QStringView strPartie) const
{
    // Pages repeat the same few values many times over, and so do the pages
    // of successive rebuilds; the memo is bounded. It is looked up without a
    // copy of the text.
    const QString strCle = QString::fromRawData(strPartie.data(), strPartie.size());
    auto it = m_tabLargeurs.constFind(strCle);
    if (it == m_tabLargeurs.cend()) {
        if (m_tabLargeurs.size() >= MAX_LARGEURS)
            m_tabLargeurs.clear();
        // The lookup key only borrows the caller's characters. The stored key needs its own copy,
        // since it outlives them.
        const QString strTexte = strPartie.toString();
        it = m_tabLargeurs.insert(strTexte, fontMetrics().horizontalAdvance(strTexte));
    }
    return *it;
}

std::vector<int> CListeTabulee::PositionsParties(const QString& strLigne) const
{
    int nLargeur = 0;
    return PositionsParties(strLigne, nLargeur);
}

std::vector<int> CListeTabulee::PositionsParties(const QString& strLigne, int& nLargeur) const
{
    std::vector<int> positions{0};
    int x = 0;
    qsizetype nDebut = 0;
    for (qsizetype nTab = strLigne.indexOf(QLatin1Char('\t')); nTab >= 0;
         nTab = strLigne.indexOf(QLatin1Char('\t'), nDebut)) {
        x = TabulationApres(x + Largeur(QStringView(strLigne).mid(nDebut, nTab - nDebut)));
        positions.push_back(x);
        nDebut = nTab + 1;
    }
    // The part after the last tab counts even when empty: "ab", tab, "c", tab with stops 40 and 80
    // and short texts gives edges 0, 40, 80 and a width of 80.
    nLargeur = x + Largeur(QStringView(strLigne).mid(nDebut));
    return positions;
}

void CListeTabulee::Dispose(QListWidgetItem& item) const
{
    int nLargeur = 0;
    const std::vector<int> positions = PositionsParties(item.text(), nLargeur);
    item.setData(ROLE_POSITIONS, QVariant::fromValue(QList<int>(positions.begin(), positions.end())));
    item.setData(ROLE_LARGEUR, nLargeur);
}

void CListeTabulee::changeEvent(QEvent* pEvent)
{
    QListWidget::changeEvent(pEvent);
    // The stops, given in dialog units, and the text widths both depend on the font.
    if (pEvent->type() == QEvent::FontChange)
        CalculePixels();
}
