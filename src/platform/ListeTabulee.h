#pragma once
// A read-only list box of text lines whose tabs align at tab stops given in
// dialog units of the list's font, without selection (a list box with
// LBS_USETABSTOPS and LBS_NOSEL). A tab moves the text to the first stop to
// the right of what is already drawn; beyond the last stop the stops go on at
// the last interval. Lines wider than the list scroll horizontally.
#include <QHash>
#include <QListWidget>
#include <QString>
#include <memory>
#include <vector>

// The cells of a line too long to be built whole: they are read only as far
// as the list shows them.
class CCellulesLigne
{
  public:
    virtual ~CCellulesLigne() = default;
    virtual qsizetype GetNbCellules() const = 0;
    virtual QString GetCellule(qsizetype k) const = 0;
};

class CListeTabulee : public QListWidget
{
    Q_OBJECT
  public:
    explicit CListeTabulee(QWidget* pParent = nullptr);

    // Increasing stops, in horizontal dialog units of the list's font.
    void SetTabulations(std::vector<int> tabUnites);
    const std::vector<int>& GetTabulations() const { return m_tabUnites; }

    void Vide();
    void AjouteLigne(const QString& strLigne);
    // A line read cell by cell: its cells are laid out as far as they are
    // drawn; beyond, the line's width counts one stop interval per cell.
    void AjouteLigne(std::shared_ptr<const CCellulesLigne> pCellules);
    QString GetLigne(int i) const;
    int GetNbLignes() const { return count(); }

    // Left edge, in pixels from the text's start, of each tab-separated part
    // of the line.
    std::vector<int> PositionsParties(const QString& strLigne) const;
    // The same, and the width of the whole line.
    std::vector<int> PositionsParties(const QString& strLigne, int& nLargeur) const;
    // The stop, in pixels from the text's start, that a tab at x moves to.
    int TabulationApres(int x) const;

    // Left edges of the cells of line i read cell by cell, laid out at
    // least as far as x or the last cell; nullptr for a line built whole.
    const std::vector<int>* PositionsJusque(int i, int x) const;
    const CCellulesLigne* GetCellules(int i) const;

  protected:
    void changeEvent(QEvent* pEvent) override;

  private:
    struct SLigneParCellules {
        std::shared_ptr<const CCellulesLigne> m_pCellules;
        mutable std::vector<int> m_tabPositions; // left edges of the cells laid out so far
    };
    void DisposeParCellules(QListWidgetItem& item) const;
    // Lays out the line's cells at least as far as x, and at least nMin of them.
    void Etend(const SLigneParCellules& ligne, int x, size_t nMin) const;
    std::vector<SLigneParCellules> m_tabParCellules;

    void CalculePixels();
    // Lays out the item's parts (kept with the item for drawing and sizing).
    void Dispose(QListWidgetItem& item) const;
    int Largeur(QStringView strPartie) const;

    std::vector<int> m_tabUnites;
    std::vector<int> m_tabPixels;
    int m_nPasFinal = 0; // interval of the stops beyond the last one, pixels
    // A page of a million places has some hundred thousand day titles.
    static constexpr qsizetype MAX_LARGEURS = 1 << 18;
    mutable QHash<QString, int> m_tabLargeurs; // text widths in the list's font, kept until it changes
};
