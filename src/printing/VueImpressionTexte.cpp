/*
 * Runs a view's text printout, either directly through CImpressionTexte::Imprime or through the
 * preview, which calls this view's hooks.
 */
#include "printing/VueImpressionTexte.h"

CVueImpressionTexte::~CVueImpressionTexte() = default;

void CVueImpressionTexte::ImprimeTexte(QWidget* pParent)
{
    m_pImpression = std::make_unique<CImpressionTexte>();
    RemplitImpression(*m_pImpression);
    m_pImpression->Imprime(true, pParent);
    m_pImpression.reset();
}

void CVueImpressionTexte::ApercuTexte(QWidget* pParent)
{
    m_pImpression = std::make_unique<CImpressionTexte>();
    RemplitImpression(*m_pImpression);
    // The preview works on the job filled just above, which OnBeginPrinting finds and keeps.
    ApercuVue(*this, pParent);
    m_pImpression.reset();
}

void CVueImpressionTexte::OnBeginPrinting(CImprContexte& dc, CInfoImpression& info)
{
    // Covers a print loop started without ApercuTexte: the job is then filled here, and
    // OnEndPrinting drops it.
    if (!m_pImpression) {
        m_pImpression = std::make_unique<CImpressionTexte>();
        RemplitImpression(*m_pImpression);
    }
    m_pImpression->OnBeginPrinting(dc, info);
}

void CVueImpressionTexte::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    if (m_pImpression)
        m_pImpression->OnPrint(dc, info);
}

void CVueImpressionTexte::OnEndPrinting(CInfoImpression&)
{
    m_pImpression.reset();
}
