/*
 * Shows a raid as text built by the derived class's ConstruitTexte and prints what the widget
 * holds. OnUpdate refills the widget, and OnPrint reads it back through Texte, so the printout
 * matches the last update rather than a fresh reading of the raid.
 */
#include "VueProvisoire.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CVueProvisoire::CVueProvisoire(CSentolyDocument::EGenre nGenre, int nIdBarre, QWidget* pParent)
    : CVueSentoly(nGenre, nIdBarre, pParent), m_pTexte(new QPlainTextEdit(this))
{
    m_pTexte->setReadOnly(true);
    m_pTexte->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pTexte->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* pDisposition = new QVBoxLayout(this);
    pDisposition->setContentsMargins(0, 0, 0, 0);
    pDisposition->addWidget(m_pTexte);
    setFocusProxy(m_pTexte);
}

void CVueProvisoire::OnUpdate(CVue* pSender, long lHint)
{
    CVueSentoly::OnUpdate(pSender, lHint);
    if (CSentolyDoc* pDoc = GetDoc())
        m_pTexte->setPlainText(ConstruitTexte(*pDoc));
}

QString CVueProvisoire::Texte() const
{
    return m_pTexte->toPlainText();
}

bool CVueProvisoire::OnPreparePrinting(CInfoImpression& info)
{
    info.SetMaxPage(1);
    return true;
}

void CVueProvisoire::OnPrint(CImprContexte& dc, CInfoImpression&)
{
    dc.DebutPage();
    QPainter& p = dc.GetPeintre();
    // Ten points turned into device pixels with integer division: at 600 pixels per inch, 600 * 10
    // / 72 gives 83, passed as -83.
    QFont police = dc.CreePolice(QStringLiteral("Courrier"), -(dc.GetPixelsParPouceY() * 10 / 72), 400, true);
    p.setFont(police);
    // A tenth of the page width serves as the margin on all four sides.
    const int nMarge = dc.GetLargeur() / 10;
    p.drawText(QRect(nMarge, nMarge, dc.GetLargeur() - 2 * nMarge, dc.GetHauteur() - 2 * nMarge),
               Qt::AlignLeft | Qt::AlignTop, Texte());
    dc.FinPage();
}
