#pragma once
// The grid control of the data window: a table with a fixed header row and a
// fixed first column (0 or 1 of each), per-cell text, item data, read-only
// state, background colour and image, plain and drop-down combo cells.
//
// Coordinates are grid rows and columns, fixed ones included: with one fixed
// row and column, cell (0, k) is the title of column k and (r, 0) the number
// of row r. Out-of-range cells are ignored by setters and read as empty.
//
// Setting cells does not repaint; call Redessine() once after a batch.
//
// Virtual mode: the grid keeps no cells; a callback fills each cell when it
// is drawn, edited or read (texts, colours, read-only state, image, item data,
// plain or combo kind and options), so that the cost of a grid follows what it
// shows, not its size. Setters then change the cell until the next
// Redessine(), which forgets every cell: the callback is asked again.
//
// Notifications (signals, each with the row and column concerned; row and
// column are -1 when the event is on no cell):
//   Clic        left click (button released on the cell where it was pressed)
//   ClicDroit   right click
//   DoubleClic  double click
//   FinEdition  an in-place edit or a combo choice ended and the cell holds the
//               new text (it is sent even when the text did not change), or
//               the Delete key cleared an editable cell. Escape cancels an edit
//               and sends nothing.
// Keyboard: typing on an editable cell (combo cells too) replaces its text with
// the typed key; F2 or a double click edits the current text; Enter commits and
// moves down, Tab commits and moves right (Shift+Tab left). Enter on a read-only
// cell acts as a left click on it. Delete clears the current cell, but not when
// a whole line or column was chosen by its number or title.
#include "GridCell.h"
#include "GridImageList.h"
#include "GridModel.h"
#include <QTableView>
#include <type_traits>

class CGridModel;
class CGridDelegate;

class CGridWidget : public QTableView
{
    Q_OBJECT
  public:
    explicit CGridWidget(QWidget* pParent = nullptr);
    ~CGridWidget() override;

    // Layout
    void SetNbLignesFixes(int nLignes);
    void SetNbColonnesFixes(int nColonnes);
    int GetNbLignesFixes() const;
    int GetNbColonnesFixes() const;
    void SetNbLignes(int nLignes);
    void SetNbColonnes(int nColonnes);
    int GetNbLignes() const;
    int GetNbColonnes() const;
    void SetLargeurColonne(int nColonne, int nPixels);
    int GetLargeurColonne(int nColonne) const;
    int GetHauteurLigne() const;
    void SetLignesRedimensionnables(bool bOui);
    void SetColonnesRedimensionnables(bool bOui);
    void SetSelectionLigneUnique(bool bOui);
    void SetSelectionColonneUnique(bool bOui);
    // Cell images; the list is copied.
    void SetListeImages(const CGridImageList& images);
    const CGridImageList& GetListeImages() const { return m_images; }

    // Cells
    void SetTexte(int nLigne, int nColonne, const QString& strTexte);
    QString GetTexte(int nLigne, int nColonne) const;
    void SetDonnee(int nLigne, int nColonne, qintptr nDonnee);
    qintptr GetDonnee(int nLigne, int nColonne) const;
    void SetEtat(int nLigne, int nColonne, unsigned nEtat);
    unsigned GetEtat(int nLigne, int nColonne) const;
    void SetCouleurFond(int nLigne, int nColonne, QRgb clrFond);
    QRgb GetCouleurFond(int nLigne, int nColonne) const; // white when none was set
    void SetImage(int nLigne, int nColonne, int nImage);
    int GetImage(int nLigne, int nColonne) const;
    // Text, image (-1 none), state and background at once.
    void SetCellule(int nLigne, int nColonne, const QString& strTexte, int nImage, unsigned nEtat,
                    QRgb clrFond);
    // Cell class: CGridCell (plain) or CGridCellCombo. Changing the class of a cell
    // clears its options.
    template <class Classe> void SetClasseCellule(int nLigne, int nColonne)
    {
        static_assert(std::is_same_v<Classe, CGridCell> || std::is_same_v<Classe, CGridCellCombo>);
        SetCombo(nLigne, nColonne, std::is_same_v<Classe, CGridCellCombo>);
    }
    bool EstCombo(int nLigne, int nColonne) const;
    // Options of a combo cell, in the order given.
    void SetOptions(int nLigne, int nColonne, const QStringList& tabOptions);
    QStringList GetOptions(int nLigne, int nColonne) const;
    const CGridCell* GetCellule(int nLigne, int nColonne) const;

    // Virtual mode with this callback (grid coordinates, fixed cells included);
    // an empty callback goes back to stored cells, all empty.
    void SetModeVirtuel(CGridModel::FnCellule fnCellule);
    bool EstVirtuel() const;

    // Full repaint, background included; in virtual mode every cell is asked for again.
    void Redessine();
    // True while an in-place editor is open.
    bool EnEdition() const { return state() == QAbstractItemView::EditingState; }

    // Rectangle of a cell in this widget's coordinates (headers included); empty
    // when the cell is out of range or scrolled away. For tests and tool tips.
    QRect RectangleCellule(int nLigne, int nColonne) const;
    // The grid cell under a point of this widget, (-1, -1) for none.
    QPoint CelluleEn(const QPoint& point) const;

  signals:
    void Clic(int nLigne, int nColonne);
    void ClicDroit(int nLigne, int nColonne);
    void DoubleClic(int nLigne, int nColonne);
    void FinEdition(int nLigne, int nColonne);
    // A key was typed in a grid without a data line; a first line made by the
    // receiver then gets the key in its first cell that takes typing.
    void SaisieSurGrilleVide();

  protected:
    bool eventFilter(QObject* pObjet, QEvent* pEvenement) override;
    void mousePressEvent(QMouseEvent* pEvenement) override;
    void mouseReleaseEvent(QMouseEvent* pEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvenement) override;
    void keyPressEvent(QKeyEvent* pEvenement) override;
    bool edit(const QModelIndex& index, EditTrigger declencheur, QEvent* pEvenement) override;
    void closeEditor(QWidget* pEditeur, QAbstractItemDelegate::EndEditHint indice) override;
    // Typing on a read-only cell does nothing: no jump to a cell beginning with the key.
    void keyboardSearch(const QString&) override {}

  private:
    void SetCombo(int nLigne, int nColonne, bool bCombo);
    QPoint CelluleDuPoint(QObject* pObjet, const QPoint& point) const;
    bool TraiteSouris(QObject* pObjet, QEvent* pEvenement);
    void DeplaceCourant(int nDeltaLigne, int nDeltaColonne);
    QModelIndex PremiereCelluleModifiable() const;
    void MetAJourEnTetes();

    CGridModel* m_pModele;
    CGridDelegate* m_pDelegue;
    CGridImageList m_images;
    QPoint m_celluleAppui{-1, -1};
    Qt::MouseButton m_boutonAppui = Qt::NoButton;
    QObject* m_pObjetAppui = nullptr;
    QPoint m_celluleEditee{-1, -1};
    bool m_bEditee = false;
    int m_nLargeurColonneFixe = 24;
    bool m_bGlisseColonneFixe = false;
};
