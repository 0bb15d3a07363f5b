#pragma once
// The data window's view: one row per place (those passing the only-stages and
// depth filters), one column per field of the raid's column layout, edited in
// place. The view keeps no raid data: the grid is virtual, its cells are
// computed from the document when they are drawn or read, and a document
// update only renews the columns, and the rows when the places they filter or
// the filter changed (see Rafraichit); every change goes to the raid document. Rows reach their place
// through the item data of their number cell, so filtered rows act on the
// right place.
#include "VueSentoly.h"
#include "platform/GridImageList.h"
#include "printing/VueImpressionTexte.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CGridCell;
class CGridWidget;
class QMenu;

class CSentolyViewGrid : public CVueSentoly, public CVueImpressionTexte
{
    Q_OBJECT
  public:
    enum { IDD = 139, IDC_GRID = 183, IDB_IMAGES = 118 };
    // Cell backgrounds.
    static constexpr QRgb COULEUR_CALCULEE = qRgb(242, 242, 242);
    static constexpr QRgb COULEUR_SAISIE = qRgb(255, 255, 255);

    explicit CSentolyViewGrid(QWidget* pParent = nullptr);
    ~CSentolyViewGrid() override;

    void OnInitialUpdate() override;
    void OnUpdate(CVue* pSender, long lHint) override;

    // Print and print preview (the preview drives these hooks).
    bool OnPreparePrinting(CInfoImpression& info) override;
    // Header and lines of the printout, from the grid as it is shown.
    void RemplitImpression(CImpressionTexte& impression) const override;

    CGridWidget* GetGrid() const { return m_grid; }
    // What the grid shows: one line per row, the title row first, cells
    // separated by tabs.
    QString Texte() const;
    // Last status text shown for a click (also sent to the status bar).
    const QString& GetTexteStatut() const { return m_strStatut; }
    // Status text of a cell.
    QString TexteStatut(int nLigne, int nColonne) const;
    // The bitmap of the cell images: 60 x 18 pixels, three 17-pixel pictures.
    static QImage BitmapImages();

    // Makes place i the current place, as a click on its row number does, and
    // brings its row into view (nothing when no row shows it).
    void SetLieuCourant(int i);

    CGridWidget* m_grid;
    CGridImageList m_images;
    CSentolyDoc* m_pDoc = nullptr;
    int m_nColonneCourante = -1;
    int m_nLieuCourant = -1;
    bool m_bQueEtapes = false;
    int m_nProfondeurMax = 5;
    int m_nMarge = 10;
    int m_nTailleCaractere = 55;
    bool m_bGras = false;

  signals:
    // The current place changed (-1: none).
    void LieuCourantChange(int nLieu);

  protected:
    bool ApercuPossible() const override;
    // Context menus run here; tests may answer them like a user.
    void MontreMenu(QMenu& menu);

  private:
    void Initialise();
    void Rafraichit();
    // Fills one cell of the virtual grid from the document (grid coordinates).
    void Cellule(int nLigne, int nColonne, CGridCell& cellule) const;
    bool Passe(const CLieu& lieu) const;
    int LieuDeLigne(int nLigne) const;
    void MontreStatut(const QString& strTexte);
    bool LieuCourant() const;
    // The place "&Editer" works on: the chosen line's, else the current cell's.
    int LieuAEditer() const;
    // Sends LieuCourantChange when m_nLieuCourant differs from the last one sent.
    void SignaleLieuCourant();
    void ExecuteDepuisMenu(int nId);

    void OnGridClick(int nLigne, int nColonne);
    void OnGridRClick(int nLigne, int nColonne);
    void OnGridEndEdit(int nLigne, int nColonne);
    void MenuLigne();
    void MenuColonne();

    // Enters a text into a field as one undoable step.
    void SaisitChamp(int nLieu, int nColonne, const std::string& strTexte);
    void OnEditer();
    void OnPresentation(int nPresentation);
    void OnPersonalise();
    void OnQueEtapes();
    void OnLegende();
    void OnSupprimeColonne();
    void OnInsereColonne();
    void OnMiseEnPage();

    // One column of the layout as the latest refresh found it.
    struct SColonne {
        int32_t m_nCode = 0;
        int32_t m_nSaisie = 0;
        QString m_strTitre;
        QStringList m_tabChoix;
    };

    bool m_bInitialise = false;
    int m_nLieuSignale = -1;
    QString m_strStatut;
    std::vector<SColonne> m_tabColonnes;
    // What the rows were filtered from: the document's places and the filter.
    struct SFiltre {
        uint64_t m_nRevision = ~uint64_t(0);
        bool m_bQueEtapes = false;
        int m_nProfondeurMax = 0;
        bool operator==(const SFiltre&) const = default;
    };
    SFiltre m_filtreLignes;
    // The place of row r: r - 1 when every place is shown, else the list's entry r - 1.
    bool m_bToutesLignes = true;
    int m_nLignesLieux = 0;
    std::vector<int> m_tabLieuDeLigne;
};
