/*
 * Runs the MDI main window: child frames, menus, toolbar, shortcuts, status bar and command
 * routing. An activation reported by the MDI area, or forced by ActiveFrame, ends in
 * SurActivation, which tells the views, swaps the menu and refreshes title and toolbar. Menu
 * items, buttons and shortcuts carry a command id and go through ExecuteCommande, which sends it
 * along a route starting at the active view. DefinitMenu and DefinitBarreOutils just store their
 * tables, so they must run before ChangeMenu or ChangeBarreOutils is asked for the same id; an
 * unknown id leaves the present bar in place.
 */
#include "FramePrincipal.h"

#include "Application.h"
#include "BoiteMessage.h"
#include "Document.h"
#include "FrameEnfant.h"
#include "Langue.h"
#include "IdStandard.h"
#include "ModeleDocument.h"
#include "TableCommandes.h"
#include "Vue.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

CFramePrincipal* s_pFramePrincipal = nullptr;

const char* const PROP_ID = "idCommande";

// Returns 0 for an action without an id, such as a separator or a popup; the refresh loops skip
// those.
int IdAction(const QAction* pAction)
{
    const QVariant v = pAction->property(PROP_ID);
    return v.isValid() ? v.toInt() : 0;
}

// While a maximised child shows its system buttons in the menu bar, Qt appends
// " - [child title]" to the main window's title unless the title already holds
// "- [child title]". The title made here ends with "- child title": that is
// the form Qt is told to look for, so it leaves the title alone.
class CTraducteurTitre : public QTranslator
{
  public:
    using QTranslator::QTranslator;
    // No catalogue is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* szContexte, const char* szSource, const char* szAmbiguite,
                      int n) const override
    {
        if (qstrcmp(szContexte, "QMdiSubWindow") == 0 && qstrcmp(szSource, "- [%1]") == 0)
            return QStringLiteral("- %1");
        return QTranslator::translate(szContexte, szSource, szAmbiguite, n);
    }
};

} // namespace

// Null before the main window is built and after it is destroyed, so callers test it.
CFramePrincipal* AfxGetMainWnd()
{
    return s_pFramePrincipal;
}

CFramePrincipal::CFramePrincipal(CApplication* pApp) : m_pApp(pApp)
{
    s_pFramePrincipal = this;
    m_pTraducteur = new CTraducteurTitre(this);
    QCoreApplication::installTranslator(m_pTraducteur);
    m_pZoneMdi = new QMdiArea(this);
    m_pZoneMdi->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_pZoneMdi);
    connect(m_pZoneMdi, &QMdiArea::subWindowActivated, this, &CFramePrincipal::SurActivation);

    m_pBarreOutils = new QToolBar(this);
    m_pBarreOutils->setObjectName(QStringLiteral("BarreOutils"));
    m_pBarreOutils->setIconSize(QSize(16, 15));
    m_pBarreOutils->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pBarreOutils->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, m_pBarreOutils);

    m_pMessage = new QLabel(this);
    statusBar()->addWidget(m_pMessage, 1);
    for (const char* sz : {"CAP", "NUM", "SCRL"}) {
        auto* p = new QLabel(QString::fromLatin1(sz), this);
        p->setObjectName(QString::fromLatin1(sz));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        // The lock keys' states cannot be read here: the indicators stay dim.
        p->setEnabled(false);
        statusBar()->addPermanentWidget(p);
    }
    statusBar()->setSizeGripEnabled(true);
    m_pMessage->setText(CTrCadre::tr("Ready"));

    // The tick reads isHidden, which concerns the bar itself. isVisible is also false while the
    // main window is not shown, and the tick would drop with it.
    AjouteCommande(
        ID_VIEW_TOOLBAR, [this] { m_pBarreOutils->setVisible(!m_pBarreOutils->isVisible()); },
        [this](CCmdUI* p) { p->SetCheck(!m_pBarreOutils->isHidden()); });
    AjouteCommande(
        ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](CCmdUI* p) { p->SetCheck(!statusBar()->isHidden()); });
    // Shared by the window layout commands, which stay disabled while no frame is active.
    auto fnAvecFenetre = [this](CCmdUI* p) { p->Enable(m_pFrameActif != nullptr); };
    AjouteCommande(
        ID_WINDOW_CASCADE, [this] { Cascade(); }, fnAvecFenetre);
    AjouteCommande(
        ID_WINDOW_TILE_HORZ, [this] { m_pZoneMdi->tileSubWindows(); }, fnAvecFenetre);
    AjouteCommande(
        ID_WINDOW_ARRANGE,
        [this] {
            // Minimised windows are laid along the bottom of the area.
            int x = 0;
            for (QMdiSubWindow* p : m_pZoneMdi->subWindowList()) {
                if (p->isMinimized()) {
                    // Each minimised window sits on the bottom edge, to the right of the one
                    // before: with widths of 160, x runs 0, 160, 320.
                    p->move(x, m_pZoneMdi->viewport()->height() - p->height());
                    x += p->width();
                }
            }
        },
        fnAvecFenetre);
    // The id is an offset into the frame list, looked up when the command runs.
    // RemplitListeFenetres numbers its entries from the same list, so both must keep the same
    // order.
    for (int i = 0; i < 9; ++i) {
        AjouteCommande(ID_PREMIERE_FENETRE_MDI + i, [this, i] {
            const QList<CFrameEnfant*> tab = Frames();
            if (i < tab.size())
                tab[i]->BringWindowToTop();
        });
    }
    AjouteCommande(ID_PREMIERE_FENETRE_MDI + 9, [this] { ChoisitFenetre(); });

    // Command states depend on views and documents that do not report their changes here, so the
    // toolbar asks again five times a second. Menus need no timer: they refresh when they open.
    m_pInactif = new QTimer(this);
    m_pInactif->setInterval(200);
    connect(m_pInactif, &QTimer::timeout, this, &CFramePrincipal::MetAJourBarreOutils);
    m_pInactif->start();
}

CFramePrincipal::~CFramePrincipal()
{
    // Works on a copy because Detruit calls RetireFrame, which shortens m_tabFrames. The global
    // pointer is cleared after the loop, as Detruit reaches this window through it.
    for (CFrameEnfant* pFrame : QList<CFrameEnfant*>(m_tabFrames))
        pFrame->Detruit();
    if (s_pFramePrincipal == this)
        s_pFramePrincipal = nullptr;
    QCoreApplication::removeTranslator(m_pTraducteur);
}

// ---- Window kinds ----

void CFramePrincipal::Cascade()
{
    // Each window steps down by one title bar and keeps at least half the area
    // each way; past that the steps start again from the corner.
    QList<QMdiSubWindow*> tab;
    // Stacking order lists the lowest window first. Raising them in that order below keeps the
    // stack as it was, with the top window furthest down the cascade.
    for (QMdiSubWindow* p : m_pZoneMdi->subWindowList(QMdiArea::StackingOrder))
        if (!p->isHidden() && !p->isMinimized())
            tab.append(p);
    if (tab.isEmpty())
        return;
    const QSize zone = m_pZoneMdi->viewport()->size();
    // The floor of 8 keeps the step usable, and the division below possible, when the style
    // reports a tiny or zero title bar.
    const int nPas =
        std::max(8, tab.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, tab.front()));
    // In an area of 1000 x 600 with steps of 30 there are 600 / 2 / 30 + 1 = 11 positions. Three
    // windows take three steps and measure 940 x 540, so the last one, at offset 60, just reaches
    // the far edges. A twelfth window starts again at offset 0.
    const int nPositions = std::max(1, std::min(zone.width(), zone.height()) / 2 / nPas + 1);
    const int nEtages = std::min<int>(tab.size(), nPositions);
    const QSize taille(std::max(zone.width() / 2, zone.width() - (nEtages - 1) * nPas),
                       std::max(zone.height() / 2, zone.height() - (nEtages - 1) * nPas));
    for (int i = 0; i < tab.size(); ++i) {
        QMdiSubWindow* p = tab[i];
        if (p->isMaximized())
            p->showNormal();
        const int nDecalage = (i % nPositions) * nPas;
        p->setGeometry(QRect(QPoint(nDecalage, nDecalage), taille));
        p->raise();
    }
}

CVue* CFramePrincipal::GetActiveView() const
{
    return m_pFrameActif ? m_pFrameActif->GetActiveView() : nullptr;
}

CDocument* CFramePrincipal::GetActiveDocument() const
{
    return m_pFrameActif ? m_pFrameActif->GetActiveDocument() : nullptr;
}

void CFramePrincipal::AjouteFrame(CFrameEnfant* pFrame)
{
    if (m_tabFrames.contains(pFrame))
        return;
    // Listed before it joins the area: SurActivation treats a frame missing from m_tabFrames as no
    // frame, and would ignore an activation reported from addSubWindow.
    m_tabFrames.append(pFrame);
    m_pZoneMdi->addSubWindow(pFrame);
}

void CFramePrincipal::RetireFrame(CFrameEnfant* pFrame)
{
    m_tabFrames.removeOne(pFrame);
    if (m_pFrameActif != pFrame)
        return;
    // The leaving frame has already detached its view. Clearing the pointer first means
    // SurActivation finds no old view to deactivate.
    m_pFrameActif = nullptr;
    // The most recently activated remaining window takes over.
    CFrameEnfant* pSuivant = nullptr;
    const QList<QMdiSubWindow*> tab = m_pZoneMdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The history ends with the latest activation, hence the walk from the back. Hidden windows
    // and those already taken off the list are passed over.
    for (auto it = tab.crbegin(); it != tab.crend() && !pSuivant; ++it) {
        auto* p = qobject_cast<CFrameEnfant*>(*it);
        if (p && p != pFrame && m_tabFrames.contains(p) && p->isVisible())
            pSuivant = p;
    }
    if (pSuivant)
        ActiveFrame(pSuivant);
    else
        SurActivation(nullptr);
}

QList<CFrameEnfant*> CFramePrincipal::Frames() const
{
    return m_tabFrames;
}

void CFramePrincipal::ActiveFrame(CFrameEnfant* pFrame)
{
    if (!pFrame)
        return;
    m_pZoneMdi->setActiveSubWindow(pFrame);
    // Offscreen or while the main window is inactive the area may not report
    // the activation: make sure it is taken.
    if (m_pFrameActif != pFrame)
        SurActivation(pFrame);
}

void CFramePrincipal::SurActivation(QMdiSubWindow* pFenetre)
{
    // A frame that has left the list is being torn down and counts as none.
    auto* pFrame = qobject_cast<CFrameEnfant*>(pFenetre);
    if (pFrame && !m_tabFrames.contains(pFrame))
        pFrame = nullptr;
    // The area reports no window while the application is inactive (a modal
    // dialog is open): the active frame stays.
    if (!pFrame && m_pFrameActif && m_tabFrames.contains(m_pFrameActif))
        return;
    // Without a frame the call goes on while another menu than the default is up. That is how the
    // default menu returns after the last window closes, when RetireFrame has already cleared
    // m_pFrameActif.
    if (pFrame == m_pFrameActif && (pFrame || m_nMenuCourant == m_nMenuDefaut))
        return;
    CFrameEnfant* pAncien = m_pFrameActif;
    // Switched before the callbacks, so that code they run sees the new active frame and view.
    m_pFrameActif = pFrame;
    if (pFrame)
        pFrame->OnActivation();
    // The old frame is used only if still listed. Its view is deactivated before the new one is
    // activated, and each is told of the other.
    CVue* pVueAncienne = pAncien && m_tabFrames.contains(pAncien) ? pAncien->GetActiveView() : nullptr;
    CVue* pVueNouvelle = pFrame ? pFrame->GetActiveView() : nullptr;
    if (pVueAncienne && pVueAncienne != pVueNouvelle)
        pVueAncienne->OnActivateView(false, pVueNouvelle, pVueAncienne);
    if (pVueNouvelle)
        pVueNouvelle->OnActivateView(true, pVueNouvelle, pVueAncienne);
    ChangeMenu(pFrame && pFrame->GetModele() ? pFrame->GetModele()->GetIdRessource() : m_nMenuDefaut);
    MetAJourTitre();
    MetAJourBarreOutils();
    // Emitted last, once menu, title and toolbar agree with the new frame.
    emit FrameActiveChangee(pFrame);
}

// ---- Menus ----

void CFramePrincipal::DefinitMenu(int nIdRessource, QList<SElementMenu> tabMenu)
{
    m_tabMenus[nIdRessource] = std::move(tabMenu);
}

QAction* CFramePrincipal::ActionCommande(int nId, const QString& strTexte, QObject* pParent)
{
    auto* pAction = new QAction(strTexte, pParent);
    // The property lets the refresh loops find the command behind an action; the connection below
    // carries its own copy of the id for running it.
    pAction->setProperty(PROP_ID, nId);
    // A command without a prompt blanks the pane while highlighted; "Ready"
    // comes back only when nothing is.
    const QString strStatut = nId >= ID_PREMIERE_FENETRE_MDI ? CTrCadre::tr("Activate this window")
                                                             : CTableCommandes::Instance().Statut(nId);
    pAction->setStatusTip(strStatut.isEmpty() ? QStringLiteral(" ") : strStatut);
    connect(pAction, &QAction::triggered, this, [this, nId] { ExecuteCommande(nId); });
    return pAction;
}

QMenu* CFramePrincipal::ConstruitPopup(const SElementMenu& element, QWidget* pParent)
{
    auto* pMenu = new QMenu(element.m_strTexte, pParent);
    pMenu->setToolTipsVisible(false);
    for (const SElementMenu& e : element.m_tabEnfants) {
        switch (e.m_nGenre) {
        case SElementMenu::Separateur:
            pMenu->addSeparator();
            break;
        case SElementMenu::Popup:
            pMenu->addMenu(ConstruitPopup(e, pMenu));
            break;
        default:
            pMenu->addAction(ActionCommande(e.m_nId, e.m_strTexte, pMenu));
            break;
        }
    }
    if (element.m_bListeFenetres)
        pMenu->setProperty("listeFenetres", true);
    // The two lists are filled before the states are refreshed, so that entries just added are
    // enabled or disabled as well.
    connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] {
        RemplitFichiersRecents(pMenu);
        RemplitListeFenetres(pMenu);
        MetAJourMenu(pMenu);
    });
    return pMenu;
}

void CFramePrincipal::ChangeMenu(int nIdRessource)
{
    if (!m_tabMenus.contains(nIdRessource))
        return;
    m_nMenuCourant = nIdRessource;
    // The bar is refilled, not replaced: a maximised child keeps its system
    // buttons in the bar's corners.
    QMenuBar* pBarre = menuBar();
    // Taken before clear, which detaches the actions without freeing the popups owned by the bar.
    // Deletion is deferred because the change may come from a command of one of these very menus.
    // A popup's entry belongs to the popup and goes with it.
    const QList<QAction*> tabAnciennes = pBarre->actions();
    pBarre->clear();
    for (QAction* p : tabAnciennes) {
        if (QMenu* pMenu = p->menu(); pMenu && pMenu->parent() == pBarre)
            pMenu->deleteLater();
        else if (p->parent() == pBarre)
            p->deleteLater();
    }
    for (const SElementMenu& e : m_tabMenus[nIdRessource]) {
        switch (e.m_nGenre) {
        case SElementMenu::Popup:
            pBarre->addMenu(ConstruitPopup(e, pBarre));
            break;
        case SElementMenu::Grise:
        // Neither kind is tied to a command: Grise is disabled, Inerte looks enabled but triggers
        // nothing.
        case SElementMenu::Inerte: {
            QAction* pAction = pBarre->addAction(e.m_strTexte);
            pAction->setEnabled(e.m_nGenre == SElementMenu::Inerte);
            break;
        }
        default:
            pBarre->addAction(ActionCommande(e.m_nId, e.m_strTexte, pBarre));
            break;
        }
    }
    LieRaccourcisMenu();
}

void CFramePrincipal::RemplitFichiersRecents(QMenu* pMenu)
{
    // Entries after the placeholder are recent files from a previous round.
    QList<QAction*> tab = pMenu->actions();
    QAction* pModele = nullptr;
    for (QAction* p : tab) {
        const int nId = IdAction(p);
        if (nId >= ID_FILE_MRU_FILE1 && nId <= ID_FILE_MRU_FILE4) {
            // The first entry in the id range is the placeholder and stays for good; it marks
            // where the list goes.
            if (!pModele) {
                pModele = p;
                continue;
            }
            pMenu->removeAction(p);
            p->deleteLater();
        }
    }
    if (!pModele)
        return;
    // The original text is saved on the first opening, before a file name replaces it, and comes
    // back when the list is empty.
    if (!pModele->property("texteModele").isValid())
        pModele->setProperty("texteModele", pModele->text());
    const QStringList tabTextes = m_fnRecents ? m_fnRecents() : QStringList();
    if (tabTextes.isEmpty()) {
        pModele->setText(pModele->property("texteModele").toString());
        pModele->setProperty(PROP_ID, ID_FILE_MRU_FILE1);
        return;
    }
    pModele->setText(tabTextes[0]);
    // The entry following the placeholder is the insertion point; null appends at the end. With
    // three recent files the placeholder takes the first, and two new entries with ids +1 and +2
    // go in before pAvant, in order. Beyond four files the rest is left out.
    QAction* pAvant = nullptr;
    const int nIndex = pMenu->actions().indexOf(pModele);
    if (nIndex + 1 < pMenu->actions().size())
        pAvant = pMenu->actions().at(nIndex + 1);
    for (int i = 1; i < tabTextes.size() && i < 4; ++i) {
        QAction* p = ActionCommande(ID_FILE_MRU_FILE1 + i, tabTextes[i], pMenu);
        pMenu->insertAction(pAvant, p);
    }
}

void CFramePrincipal::RemplitListeFenetres(QMenu* pMenu)
{
    if (!pMenu->property("listeFenetres").toBool())
        return;
    for (QAction* p : pMenu->actions()) {
        // The "fenetre" mark is put on all that this method adds, the separator included, so the
        // next opening removes exactly that and keeps the fixed entries.
        if (p->property("fenetre").toBool()) {
            pMenu->removeAction(p);
            p->deleteLater();
        }
    }
    const QList<CFrameEnfant*> tab = Frames();
    if (tab.isEmpty())
        return;
    QAction* pSep = pMenu->addSeparator();
    pSep->setProperty("fenetre", true);
    for (int i = 0; i < tab.size() && i < 9; ++i) {
        // The second window, titled "Plan", reads "&2 Plan": the digit is its mnemonic, which is
        // why the direct entries stop at nine.
        QAction* p = ActionCommande(ID_PREMIERE_FENETRE_MDI + i,
                                    QStringLiteral("&%1 %2").arg(i + 1).arg(tab[i]->windowTitle()), pMenu);
        p->setProperty("fenetre", true);
        // Only the active window is ticked; the others show no box.
        p->setCheckable(tab[i] == m_pFrameActif);
        p->setChecked(tab[i] == m_pFrameActif);
        pMenu->addAction(p);
    }
    if (tab.size() > 9) {
        QAction* p = ActionCommande(ID_PREMIERE_FENETRE_MDI + 9, CTr::tr("Autres fenêtres..."), pMenu);
        p->setProperty("fenetre", true);
        pMenu->addAction(p);
    }
}

void CFramePrincipal::ChoisitFenetre()
{
    const QList<CFrameEnfant*> tab = Frames();
    if (tab.isEmpty())
        return;
    QDialog dlg(this);
    dlg.setWindowTitle(CTr::tr("Sélectionner une fenêtre"));
    auto* pListe = new QListWidget(&dlg);
    pListe->setAccessibleName(CTr::tr("Fenêtres"));
    for (CFrameEnfant* p : tab)
        pListe->addItem(p->windowTitle());
    // Without an active frame indexOf gives -1 and the first row is proposed.
    const qsizetype nActif = tab.indexOf(m_pFrameActif);
    pListe->setCurrentRow(nActif >= 0 ? int(nActif) : 0);
    auto* pBoutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    pBoutons->button(QDialogButtonBox::Cancel)->setText(CTr::tr("Annuler"));
    connect(pBoutons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(pBoutons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    connect(pListe, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
    auto* pDisposition = new QVBoxLayout(&dlg);
    pDisposition->addWidget(pListe);
    pDisposition->addWidget(pBoutons);
    pListe->setFocus();
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The list is read again: a window may have closed while the box was up.
    const int nChoix = pListe->currentRow();
    const QList<CFrameEnfant*> tabMaintenant = Frames();
    // The row refers to the list shown, not to the current one. The pointer is merely compared
    // until it is found among the frames still open.
    if (nChoix >= 0 && nChoix < tab.size() && tabMaintenant.contains(tab[nChoix]))
        tab[nChoix]->BringWindowToTop();
}

void CFramePrincipal::MetAJourMenu(QMenu* pMenu)
{
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->menu()) {
            MetAJourMenu(pAction->menu());
            continue;
        }
        const int nId = IdAction(pAction);
        if (!nId || pAction->isSeparator())
            continue;
        // Without recent files this entry is the placeholder, which is greyed here without asking
        // the command route.
        if (nId == ID_FILE_MRU_FILE1 && !(m_fnRecents && !m_fnRecents().isEmpty())) {
            pAction->setEnabled(false);
            continue;
        }
        const SEtatCommande etat = Etat(nId);
        pAction->setEnabled(etat.m_bActif);
        // Window entries got their tick and prompt when the list was filled; the code below would
        // overwrite both.
        if (pAction->property("fenetre").toBool())
            continue;
        // A prompt supplied by the command's current state wins over the fixed one of the table.
        if (!etat.m_strStatut.isEmpty())
            pAction->setStatusTip(etat.m_strStatut);
        else if (const QString strStatut = CTableCommandes::Instance().Statut(nId);
                 pAction->statusTip() != strStatut)
            pAction->setStatusTip(strStatut.isEmpty() ? QStringLiteral(" ") : strStatut);
        pAction->setCheckable(etat.m_bCoche); // an unticked item shows no box
        pAction->setChecked(etat.m_bCoche);
    }
}

// ---- Toolbars ----

void CFramePrincipal::DefinitBarreOutils(int nIdRessource, QList<int> tabBoutons)
{
    m_tabBarres[nIdRessource] = std::move(tabBoutons);
}

void CFramePrincipal::ChangeBarreOutils(int nIdRessource)
{
    if (!m_tabBarres.contains(nIdRessource))
        return;
    m_nBarreCourante = nIdRessource;
    // Loops over the list actions() returned, so removing from the bar is possible meanwhile.
    for (QAction* p : m_pBarreOutils->actions()) {
        m_pBarreOutils->removeAction(p);
        p->deleteLater();
    }
    const CTableCommandes& table = CTableCommandes::Instance();
    for (int nId : m_tabBarres[nIdRessource]) {
        if (nId == 0) {
            m_pBarreOutils->addSeparator();
            continue;
        }
        QAction* pAction = ActionCommande(nId, table.InfoBulle(nId), m_pBarreOutils);
        pAction->setIconText(table.InfoBulle(nId));
        pAction->setToolTip(table.InfoBulle(nId));
        pAction->setIcon(m_fnIcone ? m_fnIcone(nId) : QIcon());
        // A command without a tool tip has no text either, so its button shows none.
        m_pBarreOutils->addAction(pAction);
    }
    // Gives the new buttons their state now instead of at the next timer tick.
    MetAJourBarreOutils();
}

void CFramePrincipal::MetAJourBarreOutils()
{
    for (QAction* pAction : m_pBarreOutils->actions()) {
        const int nId = IdAction(pAction);
        if (!nId)
            continue;
        const SEtatCommande etat = Etat(nId);
        pAction->setEnabled(etat.m_bActif);
        pAction->setCheckable(etat.m_bCoche); // an unticked item shows no box
        pAction->setChecked(etat.m_bCoche);
    }
}

// ---- Accelerators ----

QKeySequence CFramePrincipal::RaccourciTexte(const QString& strTexte)
{
    // The keys follow a tab in the menu text: "Enregistrer\tCtrl+Maj+S" gives "Ctrl+Maj+S", then
    // "Ctrl+Shift+S". PortableText reads the English key names whatever the interface language.
    // Without a tab the result is an empty sequence.
    const qsizetype nTab = strTexte.indexOf(QLatin1Char('\t'));
    if (nTab < 0)
        return {};
    QString str = strTexte.mid(nTab + 1).trimmed();
    // French keyboards name the shift key "Maj".
    str.replace(QStringLiteral("Maj+"), QStringLiteral("Shift+"));
    return QKeySequence::fromString(str, QKeySequence::PortableText);
}

namespace
{
// Goes depth first in menu order, which decides who gets a key claimed twice: LieRaccourcisMenu
// keeps the first.
void CollecteRaccourcis(const QList<SElementMenu>& tab, QList<QPair<QKeySequence, int>>& tabRaccourcis)
{
    for (const SElementMenu& e : tab) {
        if (e.m_nGenre == SElementMenu::Commande && e.m_nId) {
            const QKeySequence touches = CFramePrincipal::RaccourciTexte(e.m_strTexte);
            if (!touches.isEmpty())
                tabRaccourcis.append({touches, e.m_nId});
        }
        CollecteRaccourcis(e.m_tabEnfants, tabRaccourcis);
    }
}
} // namespace

void CFramePrincipal::LieRaccourcisMenu()
{
    qDeleteAll(m_tabRaccourcisMenu);
    m_tabRaccourcisMenu.clear();
    const QList<SElementMenu>& tabMenu = m_tabMenus[m_nMenuCourant];
    // Fixed accelerators and the Alt letters of the bar are taken in advance. Two shortcuts on the
    // same keys would be ambiguous to Qt, and neither would fire its activated signal.
    QList<QKeySequence> tabPris = m_tabAccelerateurs;
    for (const SElementMenu& e : tabMenu) {
        // "&Données" opens with Alt+D: that letter is the menu's.
        const qsizetype n = e.m_strTexte.indexOf(QLatin1Char('&'));
        // "&&" stands for a literal ampersand, not a mnemonic, and reserves nothing.
        if (n >= 0 && n + 1 < e.m_strTexte.size() && e.m_strTexte[n + 1] != QLatin1Char('&'))
            tabPris.append(QKeySequence(Qt::ALT | QKeySequence(e.m_strTexte.mid(n + 1, 1).toUpper())[0].key()));
    }
    QList<QPair<QKeySequence, int>> tabRaccourcis;
    CollecteRaccourcis(tabMenu, tabRaccourcis);
    for (const auto& [touches, nId] : tabRaccourcis) {
        if (tabPris.contains(touches))
            continue;
        tabPris.append(touches);
        auto* p = new QShortcut(touches, this);
        p->setContext(Qt::WindowShortcut);
        p->setProperty(PROP_ID, nId);
        // A plain copy for the lambda, since structured bindings cannot be captured before C++20.
        const int nCommande = nId;
        connect(p, &QShortcut::activated, this, [this, nCommande] {
            // Like its menu item, a shortcut does nothing while the command is disabled.
            if (Etat(nCommande).m_bActif)
                ExecuteCommande(nCommande);
        });
        m_tabRaccourcisMenu.append(p);
    }
}

void CFramePrincipal::DefinitAccelerateurs(const QList<QPair<QKeySequence, int>>& tab)
{
    for (const auto& [touches, nId] : tab) {
        // Recorded so that menus do not bind the same keys again. LieRaccourcisMenu reads the list
        // when it runs, so accelerators should be set before the first ChangeMenu. A second call
        // adds to the first.
        m_tabAccelerateurs.append(touches);
        auto* p = new QShortcut(touches, this);
        p->setContext(Qt::WindowShortcut);
        p->setProperty(PROP_ID, nId);
        const int n = nId;
        connect(p, &QShortcut::activated, this, [this, n] { ExecuteCommande(n); });
    }
}

// ---- Commands ----

std::vector<CCibleCommande*> CFramePrincipal::Route() const
{
    // Goes from the most specific target to the most general: view, document, frame, main window,
    // application. It is rebuilt at each call, so it holds no pointer to a frame closed in
    // between.
    std::vector<CCibleCommande*> route;
    if (m_pFrameActif) {
        if (CVue* pVue = m_pFrameActif->GetActiveView()) {
            route.push_back(pVue);
            if (CDocument* pDoc = pVue->GetDocument())
                route.push_back(pDoc);
        }
        route.push_back(m_pFrameActif);
    }
    // The targets are not const, while asking for a command's state is a const operation.
    route.push_back(const_cast<CFramePrincipal*>(this));
    if (m_pApp)
        route.push_back(m_pApp);
    return route;
}

SEtatCommande CFramePrincipal::Etat(int nId) const
{
    return EtatCommande(Route(), nId);
}

bool CFramePrincipal::ExecuteCommande(int nId)
{
    // The leading :: picks the free function; without it the method would hide it.
    const bool bExecute = ::ExecuteCommande(Route(), nId);
    // The window may be gone (exit): only touch it when it still exists.
    if (bExecute && AfxGetMainWnd() == this)
        MetAJourBarreOutils();
    return bExecute;
}

void CFramePrincipal::SetMessage(const QString& strTexte)
{
    // Prompts (menu items, buttons) show over the idle text.
    if (strTexte.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(strTexte);
}

QString CFramePrincipal::Message() const
{
    const QString str = statusBar()->currentMessage();
    // With no prompt up, the text is that of the idle label.
    return str.isEmpty() ? m_pMessage->text() : str;
}

void CFramePrincipal::MetAJourTitre()
{
    // The active window's title: the raid's, numbered when it has several windows.
    const QString strApp = GetTitreApplication();
    const QString strFenetre = m_pFrameActif ? m_pFrameActif->windowTitle() : QString();
    // "App" and "Plan:2" give "App - Plan:2", the ending that CTraducteurTitre makes Qt look for.
    // The title is stored before it is set, so changeEvent finds both equal and leaves it.
    m_strTitre = strFenetre.isEmpty() ? strApp : strApp + QStringLiteral(" - ") + strFenetre;
    setWindowTitle(m_strTitre);
}

void CFramePrincipal::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    // A child leaving the maximised state puts back the title it found when it
    // was maximised, which may name a raid since renamed or closed.
    if (pEvent->type() == QEvent::WindowTitleChange && !m_bTitreEnCours && !m_strTitre.isNull() &&
        windowTitle() != m_strTitre) {
        // Setting the title raises another change event; the flag stops that one from coming back
        // here. Until MetAJourTitre has run, m_strTitre is null and titles are left alone.
        m_bTitreEnCours = true;
        setWindowTitle(m_strTitre);
        m_bTitreEnCours = false;
    }
}

void CFramePrincipal::closeEvent(QCloseEvent* pEvent)
{
    // All questions about saving come before any document is closed, so a cancel leaves the whole
    // session open.
    if (m_pApp && !m_pApp->SaveAllModified()) {
        pEvent->ignore();
        return;
    }
    if (m_pApp)
        m_pApp->CloseAllDocuments();
    pEvent->accept();
}
