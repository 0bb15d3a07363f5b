#pragma once
// A read-only list box of text lines whose tabs align at tab stops given in
// dialog units of the list's font, without selection (a list box with
// LBS_USETABSTOPS and LBS_NOSEL). A tab moves the text to the first stop to
// the right of what is already drawn; beyond the last stop the stops go on at
// the last interval. Lines wider than the list scroll horizontally.
#include <QHash>
#include <QListWidget>
#include <QString>
#include <vector>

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
    QString GetLigne(int i) const;
    int GetNbLignes() const { return count(); }

    // Left edge, in pixels from the text's start, of each tab-separated part
    // of the line.
    std::vector<int> PositionsParties(const QString& strLigne) const;
    // The same, and the width of the whole line.
    std::vector<int> PositionsParties(const QString& strLigne, int& nLargeur) const;
    // The stop, in pixels from the text's start, that a tab at x moves to.
    int TabulationApres(int x) const;

  protected:
    void changeEvent(QEvent* pEvent) override;

  private:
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
