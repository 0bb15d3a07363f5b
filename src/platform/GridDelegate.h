#pragma once
// Painting and in-place editing of the grid's cells: a frameless line edit for
// plain cells, an editable drop-down combo for combo cells (it offers the
// cell's options and accepts a typed value; picking an option ends the edit).
// A combo cell shows its drop-down mark only while it is the current cell or
// under the pointer; otherwise its value has the whole width. A choice too
// long for its cell is drawn narrower rather than cut.
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <functional>
#include <utility>

class CGridModel;

// The font narrowed in steps of 5 % (down to nEtirementMin %) until strTexte
// fits in nLargeur pixels; unchanged when it fits already. fnLargeur, when
// given, measures the text in a font (QFontMetrics otherwise).
QFont PoliceAjustee(QFont police, const QString& strTexte, int nLargeur, int nEtirementMin,
                    const std::function<qreal(const QFont&)>& fnLargeur = {});

class CGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
  public:
    CGridDelegate(CGridModel* pModele, QObject* pParent);

    // When set, the next combo editor opens its list at once (edit begun with the mouse).
    void SetOuvrirListe(bool bOuvrir) { m_bOuvrirListe = bOuvrir; }

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* pEditeur, const QModelIndex& index) const override;
    void setModelData(QWidget* pEditeur, QAbstractItemModel* pModele,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* pEditeur, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // True when the cell is painted with its drop-down mark.
    static bool MontreFleche(const QStyleOptionViewItem& option, const QModelIndex& index);

  protected:
    bool eventFilter(QObject* pObjet, QEvent* pEvenement) override;

  private:
    // The cell as the style draws it, its text from a laid-out copy.
    void DessineElement(QPainter* pPainter, const QStyleOptionViewItem& opt, QStyle* pStyle,
                        const QWidget* pWidget) const;

    CGridModel* m_pModele;
    mutable bool m_bOuvrirListe = false;
    // The style's margin either side of an item's text, pixels.
    static int MargeTexte(const QStyle* pStyle, const QWidget* pWidget);
    // The text laid out in the font, kept between paints.
    const QStaticText& TextePrepare(const QFont& police, const QString& strTexte) const;

    // By stretch and text, for m_policeTextes at any stretch.
    mutable QHash<std::pair<int, QString>, QStaticText> m_textes;
    mutable QFont m_policeTextes;
};
