/*
 * Gives views their default reactions: updates become repaints, and destruction goes through
 * Detache.
 */
#include "Vue.h"

#include "Document.h"

CVue::CVue(QWidget* pParent) : QWidget(pParent) {}

CVue::~CVue()
{
    Detache();
}

void CVue::Detache()
{
    if (!m_bDetruite) {
        // Set first, so a Detache called from OnDestroy cannot run it twice.
        m_bDetruite = true;
        OnDestroy();
    }
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CVue::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CVue::OnUpdate(CVue*, long)
{
    update();
}

void CVue::OnActivateView(bool, CVue*, CVue*) {}
