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

class CDelegueTabulations : public QStyledItemDelegate
{
  public:
    explicit CDelegueTabulations(CListeTabulee& liste) : QStyledItemDelegate(&liste), m_liste(liste) {}

    void paint(QPainter* pPeintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QString strLigne = index.data(Qt::DisplayRole).toString();
        const QList<int> positions = index.data(ROLE_POSITIONS).value<QList<int>>();
        pPeintre->save();
        pPeintre->setFont(option.font);
        pPeintre->setPen(option.palette.color(QPalette::Text));
        // Only the parts in sight are drawn: a page of many days makes long lines.
        const int xDroite = m_liste.viewport()->width();
        const int xTexte = option.rect.left() + MARGE_TEXTE;
        qsizetype nDebut = 0;
        for (qsizetype k = 0; k < positions.size() && xTexte + positions[k] <= xDroite; ++k) {
            qsizetype nFin = strLigne.indexOf(QLatin1Char('\t'), nDebut);
            if (nFin < 0)
                nFin = strLigne.size();
            const bool bAGauche = k + 1 < positions.size() && xTexte + positions[k + 1] < 0;
            if (nFin > nDebut && !bAGauche) {
                const QString strPartie = strLigne.mid(nDebut, nFin - nDebut);
                pPeintre->drawText(QRect(xTexte + positions[k], option.rect.top(),
                                         option.fontMetrics.horizontalAdvance(strPartie) + 1,
                                         option.rect.height()),
                                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strPartie);
            }
            nDebut = nFin + 1;
        }
        pPeintre->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {index.data(ROLE_LARGEUR).toInt() + 2 * MARGE_TEXTE, option.fontMetrics.height()};
    }

  private:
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
}

void CListeTabulee::AjouteLigne(const QString& strLigne)
{
    auto* pItem = new QListWidgetItem(strLigne);
    Dispose(*pItem);
    addItem(pItem);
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
    m_tabLargeurs.clear();
    for (int i = 0; i < count(); ++i)
        Dispose(*item(i));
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
    if (pEvent->type() == QEvent::FontChange)
        CalculePixels();
}
