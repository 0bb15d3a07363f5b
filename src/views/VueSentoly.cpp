/*
 * Ties a view to its raid document and gives it the print commands. OnUpdate and paintEvent both
 * register the view under its kind before the base class runs, and OnDestroy withdraws it. GetDoc
 * goes through GetSentolyDocument, so callers must handle a null raid.
 */
#include "VueSentoly.h"

#include "document/IdCommandes.h"
#include "platform/FramePrincipal.h"
#include "platform/ImprTravail.h"

CVueSentoly::CVueSentoly(CRaidOuvert::EGenre nGenre, int nIdBarre, QWidget* pParent)
    : CVue(pParent), m_nGenre(nGenre), m_nIdBarre(nIdBarre)
{
    // The cast waits until a command is used or its state is asked for: during this constructor
    // the derived part does not exist yet, and the cast would give null even for a printable view.
    auto fnImprimable = [this] { return dynamic_cast<CImprimable*>(this); };
    auto fnTitre = [this] { return GetDocument() ? GetDocument()->GetTitle() : QString(); };
    AjouteCommande(
        ID_FILE_PRINT,
        [this, fnImprimable, fnTitre] {
            if (CImprimable* p = fnImprimable()) {
                ProposeFichierPdf(GetDocument());
                ImprimeVue(*p, fnTitre(), true, window());
            }
        },
        [fnImprimable](CCmdUI* p) { p->Enable(fnImprimable() != nullptr); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW,
        [this, fnImprimable] {
            if (CImprimable* p = fnImprimable())
                ApercuVue(*p, window());
        },
        [this, fnImprimable](CCmdUI* p) { p->Enable(fnImprimable() != nullptr && ApercuPossible()); });
}

CVueSentoly::~CVueSentoly()
{
    Detache();
}

CRaidOuvert* CVueSentoly::GetSentolyDocument() const
{
    // Null both without a document and when the document is of another class.
    return qobject_cast<CRaidOuvert*>(GetDocument());
}

CSentolyDoc* CVueSentoly::GetDoc() const
{
    CRaidOuvert* p = GetSentolyDocument();
    return p ? &p->GetDoc() : nullptr;
}

void CVueSentoly::EnregistreLien()
{
    if (CRaidOuvert* p = GetSentolyDocument())
        p->SetVue(m_nGenre, this);
}

void CVueSentoly::OnUpdate(CVue* pSender, long lHint)
{
    EnregistreLien();
    CVue::OnUpdate(pSender, lHint);
}

void CVueSentoly::paintEvent(QPaintEvent* pEvent)
{
    EnregistreLien();
    CVue::paintEvent(pEvent);
}

void CVueSentoly::OnActivateView(bool bActivate, CVue* pActivateView, CVue*)
{
    // Deactivation, or the activation of another view, leaves the toolbar alone.
    if (bActivate && pActivateView == this && AfxGetMainWnd())
        AfxGetMainWnd()->ChangeBarreOutils(m_nIdBarre);
}

void CVueSentoly::OnDestroy()
{
    CRaidOuvert* p = GetSentolyDocument();
    if (p)
        p->ClearVue(m_nGenre, this);
}

bool CVueSentoly::ApercuPossible() const
{
    return GetDoc() && GetDoc()->GetNbLieux() > 0;
}
