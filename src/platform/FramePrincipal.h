#pragma once
// The main frame (MDI): menu bar and toolbar of the active window kind,
// status bar, accelerators, and the command route.
//
// Route of a command: the active child frame's view, that view's document,
// the child frame, the main frame, the application (CApplication). With no
// document window, only the last two. Menus are updated on that route just
// before they open; toolbar buttons while idle (and on MetAJourBarreOutils).
#include "CibleCommande.h"

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <functional>
#include <vector>

class CApplication;
class CDocument;
class CFrameEnfant;
class CVue;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QTranslator;

// One item of a menu resource.
struct SElementMenu {
    enum EGenre {
        Commande,   // an item with a command number
        Separateur, // a separator
        Popup,      // a submenu
        Grise,      // a greyed top-level item without submenu
        Inerte,     // an enabled top-level item without submenu or command
    };
    EGenre m_nGenre = Commande;
    int m_nId = 0;
    QString m_strTexte;
    QList<SElementMenu> m_tabEnfants;
    bool m_bListeFenetres = false; // this popup receives the window list

    static SElementMenu Cmd(int nId, const QString& strTexte) { return {Commande, nId, strTexte, {}, false}; }
    static SElementMenu Sep() { return {Separateur, 0, {}, {}, false}; }
    static SElementMenu Sous(const QString& strTexte, QList<SElementMenu> tab, bool bFenetres = false)
    {
        return {Popup, 0, strTexte, std::move(tab), bFenetres};
    }
};

class CFramePrincipal : public QMainWindow, public CCibleCommande
{
    Q_OBJECT
  public:
    explicit CFramePrincipal(CApplication* pApp);
    ~CFramePrincipal() override;

    QMdiArea* ZoneMdi() const { return m_pZoneMdi; }
    QToolBar* BarreOutils() const { return m_pBarreOutils; }

    // ---- Window kinds ----
    CFrameEnfant* GetActiveFrame() const { return m_pFrameActif; }
    CVue* GetActiveView() const;
    CDocument* GetActiveDocument() const;
    void AjouteFrame(CFrameEnfant* pFrame);
    void RetireFrame(CFrameEnfant* pFrame);
    QList<CFrameEnfant*> Frames() const;
    // Makes pFrame the active child frame (as a click on it would).
    void ActiveFrame(CFrameEnfant* pFrame);
    // Lays the windows out from the top left corner, each a title bar lower and
    // to the right of the previous one, the active one on top.
    void Cascade();

    // ---- Menus ----
    void DefinitMenu(int nIdRessource, QList<SElementMenu> tabMenu);
    // Replaces the menu bar by the resource's menus.
    void ChangeMenu(int nIdRessource);
    int MenuCourant() const { return m_nMenuCourant; }
    // The menu used while no document window is active.
    void SetMenuParDefaut(int nIdRessource) { m_nMenuDefaut = nIdRessource; }
    // Display texts of the recent files ("&1 Haute-Route.sen"), for the
    // placeholder item ID_FILE_MRU_FILE1.
    void SetSourceFichiersRecents(std::function<QStringList()> fn) { m_fnRecents = std::move(fn); }
    // Updates every item of the menu (and its submenus) from the route.
    void MetAJourMenu(QMenu* pMenu);

    // ---- Toolbars ----
    // Buttons in order; 0 is a separator.
    void DefinitBarreOutils(int nIdRessource, QList<int> tabBoutons);
    void SetSourceIcones(std::function<QIcon(int)> fn) { m_fnIcone = std::move(fn); }
    // Loads that toolbar's buttons into the main toolbar.
    void ChangeBarreOutils(int nIdRessource);
    int BarreOutilsCourante() const { return m_nBarreCourante; }
    void MetAJourBarreOutils();

    // ---- Accelerators ----
    void DefinitAccelerateurs(const QList<QPair<QKeySequence, int>>& tab);
    // The key sequence a menu text shows after its tab ("Ctrl+I", "Maj+F12",
    // "F12", "Alt+D"); empty when it shows none.
    static QKeySequence RaccourciTexte(const QString& strTexte);

    // ---- Commands ----
    std::vector<CCibleCommande*> Route() const;
    SEtatCommande Etat(int nId) const;
    // Runs the command when enabled; true when it ran.
    bool ExecuteCommande(int nId);

    // The status bar's message pane; empty text shows "Ready".
    void SetMessage(const QString& strTexte);
    QString Message() const;
    // Retitles the main window: "<application> - <active window>" (the raid's
    // title, ":n" added when the raid has several windows), or the application's
    // name alone without a document window. The title keeps that form whatever
    // else changes it.
    void MetAJourTitre();
    // The bars have no context menu: "&Fenêtre" shows and hides them.
    QMenu* createPopupMenu() override { return nullptr; }

  signals:
    void FrameActiveChangee(CFrameEnfant* pFrame);

  protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

  private:
    void SurActivation(QMdiSubWindow* pFenetre);
    QMenu* ConstruitPopup(const SElementMenu& element, QWidget* pParent);
    void RemplitFichiersRecents(QMenu* pMenu);
    void RemplitListeFenetres(QMenu* pMenu);
    // Binds the shortcuts the current menus show, except those the
    // accelerator table binds already and an Alt+letter that opens a
    // top-level menu of this bar.
    void LieRaccourcisMenu();
    // "Autres fenêtres...": every open window, one to activate.
    void ChoisitFenetre();
    QAction* ActionCommande(int nId, const QString& strTexte, QObject* pParent);

    CApplication* m_pApp;
    QMdiArea* m_pZoneMdi;
    QToolBar* m_pBarreOutils;
    QLabel* m_pMessage;
    QTimer* m_pInactif;
    CFrameEnfant* m_pFrameActif = nullptr;
    QList<CFrameEnfant*> m_tabFrames;
    QMap<int, QList<SElementMenu>> m_tabMenus;
    QMap<int, QList<int>> m_tabBarres;
    int m_nMenuCourant = 0;
    int m_nMenuDefaut = 0;
    int m_nBarreCourante = 0;
    QList<QKeySequence> m_tabAccelerateurs;
    QList<QObject*> m_tabRaccourcisMenu;
    std::function<QStringList()> m_fnRecents;
    std::function<QIcon(int)> m_fnIcone;
    QString m_strTitre;
    bool m_bTitreEnCours = false;
    QTranslator* m_pTraducteur;
};

// The main frame of the running application (nullptr before it exists).
CFramePrincipal* AfxGetMainWnd();
