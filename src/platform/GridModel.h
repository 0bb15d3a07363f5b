#pragma once
// Table model behind CGridWidget. It keeps every cell of the grid, fixed ones
// included, row-major; the fixed row and the fixed column are shown by the
// view's headers, the other cells by the table itself. Setting a cell does not
// repaint: the owner calls Rafraichit() once after a batch of changes.
//
// In virtual mode the model keeps no cells: a callback fills the cells that
// are asked for (those drawn, edited or read), and the model remembers the
// latest ones it was given. A cell set meanwhile (an edit) keeps its value;
// Rafraichit() forgets everything, so the next request asks the callback again.
#include "GridCell.h"
#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class CGridImageList;

class CGridModel : public QAbstractTableModel
{
    Q_OBJECT
  public:
    enum { RoleCombo = Qt::UserRole + 1 };

    explicit CGridModel(QObject* pParent = nullptr);

    int GetNbLignes() const { return m_nLignes; }
    int GetNbColonnes() const { return m_nColonnes; }
    int GetNbLignesFixes() const { return m_nLignesFixes; }
    int GetNbColonnesFixes() const { return m_nColonnesFixes; }
    void SetNbLignes(int nLignes);
    void SetNbColonnes(int nColonnes);
    // Only 0 or 1 fixed rows and columns are supported; larger counts are cut to 1.
    void SetNbFixes(int nLignesFixes, int nColonnesFixes);

    // Fills the cell (nLigne, nColonne), given as a default cell; grid coordinates.
    using FnCellule = std::function<void(int nLigne, int nColonne, CGridCell& cellule)>;
    // Virtual mode with this callback; an empty callback goes back to stored
    // cells (all empty). The cell counts are kept.
    void SetModeVirtuel(FnCellule fnCellule);
    bool EstVirtuel() const { return static_cast<bool>(m_fnCellule); }

    // Null for a cell out of range. In virtual mode the pointer is good until
    // the next call of either.
    CGridCell* GetCellule(int nLigne, int nColonne);
    const CGridCell* GetCellule(int nLigne, int nColonne) const;
    void SetListeImages(const CGridImageList* pImages) { m_pImages = pImages; }
    const CGridImageList* GetListeImages() const { return m_pImages; }

    // Tells every attached view that all cells and headers may have changed.
    void Rafraichit();

    // Grid coordinates of a model index and back.
    int LigneGrille(const QModelIndex& index) const { return index.row() + m_nLignesFixes; }
    int ColonneGrille(const QModelIndex& index) const { return index.column() + m_nColonnesFixes; }
    QModelIndex IndexDe(int nLigne, int nColonne) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int nRole) override;

  signals:
    // A cell's text was replaced by its editor (grid coordinates).
    void TexteEdite(int nLigne, int nColonne);

  private:
    struct SCelluleVirtuelle {
        CGridCell m_cellule;
        bool m_bGardee = false; // set by the grid: kept until the next Rafraichit()
    };

    QVariant DonneeCellule(const CGridCell& cellule, int nRole) const;
    void Redimensionne(int nLignes, int nColonnes);
    SCelluleVirtuelle& CelluleVirtuelle(int nLigne, int nColonne) const;

    int m_nLignes = 0;
    int m_nColonnes = 0;
    int m_nLignesFixes = 0;
    int m_nColonnesFixes = 0;
    std::vector<CGridCell> m_cellules; // stored mode
    const CGridImageList* m_pImages = nullptr;
    FnCellule m_fnCellule;
    mutable std::unordered_map<uint64_t, SCelluleVirtuelle> m_cache;
};
