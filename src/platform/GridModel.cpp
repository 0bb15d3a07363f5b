/*
 * Serves grid cells to Qt's views from one of two stores: a row-major vector, or a cache filled on
 * demand by a callback. Reads and writes both reach a cell through GetCellule, which checks the
 * range and picks the store. Grid coordinates count the fixed row and column, model indexes do
 * not, so each crossing between the two adds or subtracts the fixed counts. Changes of size are
 * announced to the views around the change itself; changes of content wait for Rafraichit, except
 * an edit through setData, which announces its own cell.
 */
#include "GridModel.h"
#include "GridImageList.h"
#include <QBrush>
#include <QColor>
#include <algorithm>

namespace
{
// Cells remembered in virtual mode before the oldest fetched ones are dropped:
// many screens of cells.
constexpr size_t CELLULES_GARDEES = 32768;
} // namespace

CGridModel::CGridModel(QObject* pParent) : QAbstractTableModel(pParent) {}

// Both stores are emptied, and the vector gets default cells again only when the callback is
// empty. The counts stay the same, so no row or column is announced and a refresh is enough.
void CGridModel::SetModeVirtuel(FnCellule fnCellule)
{
    m_fnCellule = std::move(fnCellule);
    m_cache.clear();
    m_cellules.clear();
    if (!m_fnCellule)
        m_cellules.resize(static_cast<size_t>(m_nLignes) * static_cast<size_t>(m_nColonnes));
    Rafraichit();
}

CGridModel::SCelluleVirtuelle& CGridModel::CelluleVirtuelle(int nLigne, int nColonne) const
{
    // The row fills the high 32 bits and the column the low 32: row 2, column 3 gives
    // 0x0000000200000003.
    const uint64_t nCle = (uint64_t(uint32_t(nLigne)) << 32) | uint32_t(nColonne);
    if (auto it = m_cache.find(nCle); it != m_cache.end())
        return it->second;
    // A full cache loses at once the cells that were only read. Those handed out for writing stay,
    // so the map can grow past the limit.
    if (m_cache.size() >= CELLULES_GARDEES)
        std::erase_if(m_cache, [](const auto& paire) { return !paire.second.m_bGardee; });
    // The reference survives later insertions, since an unordered_map does not move its elements
    // when it rehashes; only erasing or clearing ends it.
    SCelluleVirtuelle& cellule = m_cache[nCle];
    m_fnCellule(nLigne, nColonne, cellule.m_cellule);
    return cellule;
}

// Emits nothing itself: SetNbColonnes calls it between the begin and end calls that announce the
// change.
void CGridModel::Redimensionne(int nLignes, int nColonnes)
{
    if (EstVirtuel()) {
        m_nLignes = nLignes;
        m_nColonnes = nColonnes;
        m_cache.clear();
        return;
    }
    // A cell's place depends on the column count, so a plain resize would mix up the rows: going
    // from 3 to 4 columns, cell (1, 0) moves from position 3 to position 4.
    std::vector<CGridCell> cellules(static_cast<size_t>(nLignes) * static_cast<size_t>(nColonnes));
    const int nLignesGardees = std::min(nLignes, m_nLignes);
    const int nColonnesGardees = std::min(nColonnes, m_nColonnes);
    for (int r = 0; r < nLignesGardees; ++r)
        for (int c = 0; c < nColonnesGardees; ++c)
            cellules[static_cast<size_t>(r) * nColonnes + c] =
                std::move(m_cellules[static_cast<size_t>(r) * m_nColonnes + c]);
    m_cellules = std::move(cellules);
    m_nLignes = nLignes;
    m_nColonnes = nColonnes;
}

void CGridModel::SetNbLignes(int nLignes)
{
    nLignes = std::max(nLignes, 0);
    if (nLignes == m_nLignes)
        return;
    // Counts without the fixed row, as the views see them. With one fixed row, going from 3 to 5
    // rows gives 2 before and 4 after, so model rows 2 and 3 are inserted.
    const int nAvant = rowCount();
    const int nApres = std::max(nLignes - m_nLignesFixes, 0);
    // Run between the begin and end calls, as Qt requires. In a row-major vector, rows are added
    // or cut at the tail and the others keep their place.
    const auto Change = [this, nLignes] {
        if (EstVirtuel())
            m_cache.clear();
        else
            m_cellules.resize(static_cast<size_t>(nLignes) * m_nColonnes);
        m_nLignes = nLignes;
    };
    if (nApres > nAvant) {
        beginInsertRows({}, nAvant, nApres - 1);
        Change();
        endInsertRows();
    } else if (nApres < nAvant) {
        beginRemoveRows({}, nApres, nAvant - 1);
        Change();
        endRemoveRows();
    } else {
        // Only fixed rows changed.
        Change();
        emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
    }
}

void CGridModel::SetNbColonnes(int nColonnes)
{
    nColonnes = std::max(nColonnes, 0);
    if (nColonnes == m_nColonnes)
        return;
    const int nAvant = columnCount();
    const int nApres = std::max(nColonnes - m_nColonnesFixes, 0);
    if (nApres > nAvant) {
        beginInsertColumns({}, nAvant, nApres - 1);
        Redimensionne(m_nLignes, nColonnes);
        endInsertColumns();
    } else if (nApres < nAvant) {
        beginRemoveColumns({}, nApres, nAvant - 1);
        Redimensionne(m_nLignes, nColonnes);
        endRemoveColumns();
    } else {
        Redimensionne(m_nLignes, nColonnes);
        emit headerDataChanged(Qt::Vertical, 0, std::max(rowCount() - 1, 0));
    }
}

void CGridModel::SetNbFixes(int nLignesFixes, int nColonnesFixes)
{
    nLignesFixes = std::clamp(nLignesFixes, 0, 1);
    nColonnesFixes = std::clamp(nColonnesFixes, 0, 1);
    if (nLignesFixes == m_nLignesFixes && nColonnesFixes == m_nColonnesFixes)
        return;
    // The cells do not move, but the same model index now stands for another cell, so the views
    // must drop the indexes they hold.
    beginResetModel();
    m_nLignesFixes = nLignesFixes;
    m_nColonnesFixes = nColonnesFixes;
    endResetModel();
}

// Marks a virtual cell as kept even if the caller writes nothing; plain reads belong to the const
// overload.
CGridCell* CGridModel::GetCellule(int nLigne, int nColonne)
{
    if (nLigne < 0 || nLigne >= m_nLignes || nColonne < 0 || nColonne >= m_nColonnes)
        return nullptr;
    if (EstVirtuel()) {
        // Handed out for writing: what is written stays until the next refresh.
        SCelluleVirtuelle& cellule = CelluleVirtuelle(nLigne, nColonne);
        cellule.m_bGardee = true;
        return &cellule.m_cellule;
    }
    return &m_cellules[static_cast<size_t>(nLigne) * m_nColonnes + nColonne];
}

const CGridCell* CGridModel::GetCellule(int nLigne, int nColonne) const
{
    if (nLigne < 0 || nLigne >= m_nLignes || nColonne < 0 || nColonne >= m_nColonnes)
        return nullptr;
    if (EstVirtuel())
        return &CelluleVirtuelle(nLigne, nColonne).m_cellule;
    return &m_cellules[static_cast<size_t>(nLigne) * m_nColonnes + nColonne];
}

void CGridModel::Rafraichit()
{
    // Emptied before the signals, so that a view reading in answer to them gets new cells from the
    // callback.
    m_cache.clear();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // A header walks every section of the range it is told about, and repaints
    // from the first to the last: naming the two ends repaints it all.
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, 0);
    if (rowCount() > 1)
        emit headerDataChanged(Qt::Vertical, rowCount() - 1, rowCount() - 1);
}

// A fixed cell gives a negative row or column, for which index() returns an invalid index.
QModelIndex CGridModel::IndexDe(int nLigne, int nColonne) const
{
    return index(nLigne - m_nLignesFixes, nColonne - m_nColonnesFixes);
}

int CGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_nLignes - m_nLignesFixes, 0);
}

int CGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_nColonnes - m_nColonnesFixes, 0);
}

QVariant CGridModel::DonneeCellule(const CGridCell& cellule, int nRole) const
{
    switch (nRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellule.m_strTexte;
    case Qt::BackgroundRole:
        // Without a colour of its own the cell returns an empty variant, which leaves the
        // background to the view.
        if (cellule.m_bFond)
            return QBrush(QColor(cellule.m_clrFond));
        return {};
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::DecorationRole:
        if (m_pImages && cellule.m_nImage >= 0 && cellule.m_nImage < m_pImages->GetNbImages())
            return m_pImages->GetImage(cellule.m_nImage);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case RoleCombo:
        return cellule.m_bCombo;
    default:
        return {};
    }
}

QVariant CGridModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid())
        return {};
    const CGridCell* pCellule = GetCellule(LigneGrille(index), ColonneGrille(index));
    return pCellule ? DonneeCellule(*pCellule, nRole) : QVariant();
}

QVariant CGridModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    // A section number leaves out the fixed cells: with one fixed column, section 2 reads grid
    // cell (0, 3). Without a fixed row or column the pointer stays null and the header gets no
    // data.
    const CGridCell* pCellule = nullptr;
    if (orientation == Qt::Horizontal && m_nLignesFixes > 0)
        pCellule = GetCellule(0, nSection + m_nColonnesFixes);
    else if (orientation == Qt::Vertical && m_nColonnesFixes > 0)
        pCellule = GetCellule(nSection + m_nLignesFixes, 0);
    if (!pCellule)
        return {};
    if (nRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (nRole == Qt::DisplayRole || nRole == Qt::DecorationRole)
        return DonneeCellule(*pCellule, nRole);
    return {};
}

Qt::ItemFlags CGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const CGridCell* pCellule = GetCellule(LigneGrille(index), ColonneGrille(index));
    if (pCellule && !(pCellule->m_nEtat & CGridCell::EtatLectureSeule))
        f |= Qt::ItemIsEditable;
    return f;
}

bool CGridModel::setData(const QModelIndex& index, const QVariant& valeur, int nRole)
{
    if (nRole != Qt::EditRole || !index.isValid())
        return false;
    const int nLigne = LigneGrille(index);
    const int nColonne = ColonneGrille(index);
    // The writable overload, so in virtual mode the typed text outlives the cache's clean-up until
    // the next refresh.
    CGridCell* pCellule = GetCellule(nLigne, nColonne);
    if (!pCellule || (pCellule->m_nEtat & CGridCell::EtatLectureSeule))
        return false;
    pCellule->m_strTexte = valeur.toString();
    emit dataChanged(index, index);
    // Sent once the text is stored; CGridWidget notes the cell and reports the edit when the
    // editor closes.
    emit TexteEdite(nLigne, nColonne);
    return true;
}
