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

class CDelegueTabulations : public QStyledItemDelegate
{
  public:
    explicit CDelegueTabulations(CListeTabulee& liste) : QStyledItemDelegate(&liste), m_liste(liste) {}

    void paint(QPainter* pPeintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QString strLigne = index.data(Qt::DisplayRole).toString();
        const QStringList parties = strLigne.split(QLatin1Char('\t'));
        const std::vector<int> positions = m_liste.PositionsParties(strLigne);
        pPeintre->save();
        pPeintre->setFont(option.font);
        pPeintre->setPen(option.palette.color(QPalette::Text));
        // Only the parts in sight are drawn: a page of many days makes long lines.
        const int xDroite = m_liste.viewport()->width();
        const int xTexte = option.rect.left() + MARGE_TEXTE;
        for (qsizetype k = 0; k < parties.size(); ++k) {
            const int x = xTexte + positions[size_t(k)];
            if (x > xDroite)
                break;
            if (parties[k].isEmpty() || (k + 1 < parties.size() && xTexte + positions[size_t(k) + 1] < 0))
                continue;
            pPeintre->drawText(QRect(x, option.rect.top(),
                                     option.fontMetrics.horizontalAdvance(parties[k]) + 1,
                                     option.rect.height()),
                               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parties[k]);
        }
        pPeintre->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString strLigne = index.data(Qt::DisplayRole).toString();
        const int nFin = strLigne.lastIndexOf(QLatin1Char('\t')) + 1;
        const int nLargeur = m_liste.PositionsParties(strLigne).back() +
                             option.fontMetrics.horizontalAdvance(strLigne.mid(nFin));
        return {nLargeur + 2 * MARGE_TEXTE, option.fontMetrics.height()};
    }

  private:
    CListeTabulee& m_liste;
};
} // namespace

CListeTabulee::CListeTabulee(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CDelegueTabulations(*this));
    CalculePixels();
}

void CListeTabulee::SetTabulations(std::vector<int> tabUnites)
{
    m_tabUnites = std::move(tabUnites);
    CalculePixels();
}

void CListeTabulee::AjouteLigne(const QString& strLigne)
{
    addItem(strLigne);
}

QString CListeTabulee::GetLigne(int i) const
{
    const QListWidgetItem* pItem = item(i);
    return pItem ? pItem->text() : QString();
}

void CListeTabulee::CalculePixels()
{
    const int nBaseX = UnitesDialogue(font()).m_nBaseX;
    m_tabPixels.clear();
    for (int nUnites : m_tabUnites)
        m_tabPixels.push_back(nUnites * nBaseX / 4);
    const size_t n = m_tabPixels.size();
    m_nPasFinal = n >= 2 ? m_tabPixels[n - 1] - m_tabPixels[n - 2] : n == 1 ? m_tabPixels[0] : 0;
    // Without stops, a tab is 8 average characters wide.
    if (m_nPasFinal <= 0)
        m_nPasFinal = std::max(1, 8 * nBaseX);
    scheduleDelayedItemsLayout();
}

int CListeTabulee::TabulationApres(int x) const
{
    const auto it = std::upper_bound(m_tabPixels.begin(), m_tabPixels.end(), x);
    if (it != m_tabPixels.end())
        return *it;
    const int nDerniere = m_tabPixels.empty() ? 0 : m_tabPixels.back();
    return nDerniere + ((x - nDerniere) / m_nPasFinal + 1) * m_nPasFinal;
}

std::vector<int> CListeTabulee::PositionsParties(const QString& strLigne) const
{
    const QFontMetrics fm(font());
    std::vector<int> positions{0};
    int x = 0;
    qsizetype nDebut = 0;
    for (qsizetype nTab = strLigne.indexOf(QLatin1Char('\t')); nTab >= 0;
         nTab = strLigne.indexOf(QLatin1Char('\t'), nDebut)) {
        x = TabulationApres(x + fm.horizontalAdvance(strLigne.mid(nDebut, nTab - nDebut)));
        positions.push_back(x);
        nDebut = nTab + 1;
    }
    return positions;
}

void CListeTabulee::changeEvent(QEvent* pEvent)
{
    QListWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::FontChange)
        CalculePixels();
}
