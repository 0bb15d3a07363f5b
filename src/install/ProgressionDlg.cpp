/*
 * Builds the progress window and keeps it current while the caller's work occupies the
 * user-interface thread. Both setters change their widget and then call Peint, since control may
 * not return to the event loop before the next step.
 */
#include "ProgressionDlg.h"
#include "platform/Langue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace
{

// Shows the change now: the steps run on the user-interface thread.
void Peint(QWidget* pWidget)
{
    if (pWidget->isVisible())
        pWidget->repaint();
    // Lets pending paint and window-system events through, but leaves clicks and keys queued, so
    // that user input cannot start another action in the middle of a step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CProgressionDlg::CProgressionDlg(QWidget* pParent) : CDialogue(pParent)
{
    setObjectName(QStringLiteral("ProgressionDlg"));
    SetTitre(CTr::tr("Installation Sentoly"));
    SetTailleDU(186, 95);
    m_pTexte = AjouteTexte(IDC_PROGRESSION_TEXTE, CTr::tr("Installation en cours ..."), 5, 20, 176, 20,
                           Qt::AlignCenter);
    m_pBarre = new QProgressBar;
    m_pBarre->setRange(0, 100);
    m_pBarre->setValue(0);
    m_pBarre->setTextVisible(false);
    AjouteControle(IDC_PROGRESSION, m_pBarre, 18, 55, 150, 10);
}

void CProgressionDlg::SetTexte(const QString& strTexte)
{
    m_pTexte->setText(strTexte);
    Peint(m_pTexte);
}

void CProgressionDlg::SetPosition(int nPosition)
{
    m_pBarre->setValue(nPosition);
    Peint(m_pBarre);
}

QString CProgressionDlg::Texte() const
{
    return m_pTexte->text();
}

int CProgressionDlg::Position() const
{
    return m_pBarre->value();
}
