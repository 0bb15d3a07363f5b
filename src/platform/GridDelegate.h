#pragma once
// Painting and in-place editing of the grid's cells: a frameless line edit for
// plain cells, an editable drop-down combo for combo cells (it offers the
// cell's options and accepts a typed value; picking an option ends the edit).
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class CGridModel;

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

  protected:
    bool eventFilter(QObject* pObjet, QEvent* pEvenement) override;

  private:
    // The cell as the style draws it, its text from a laid-out copy.
    void DessineElement(QPainter* pPainter, const QStyleOptionViewItem& opt, QStyle* pStyle,
                        const QWidget* pWidget) const;

    CGridModel* m_pModele;
    mutable bool m_bOuvrirListe = false;
    mutable QHash<QString, QStaticText> m_textes; // by text, for m_policeTextes
    mutable QFont m_policeTextes;
};
