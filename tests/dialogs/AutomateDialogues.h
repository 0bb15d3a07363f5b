#pragma once
// Answers the modal dialogs a piece of code opens, in order: each new modal
// dialog gets the next action. Message boxes go through the test presenter
// (CPresentateurTest), so they never block.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class CAutomateDialogues
{
  public:
    using FnAction = std::function<void(QDialog*)>;

    CAutomateDialogues()
    {
        m_minuterie.setInterval(5);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] { Verifie(); });
        m_minuterie.start();
    }
    void Ajoute(FnAction fn) { m_actions.push_back(std::move(fn)); }
    int NbTraites() const { return m_nTraites; }
    bool Fini() const { return m_actions.empty(); }

  private:
    void Verifie()
    {
        auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (pDlg && pDlg == m_pDernier && m_depuis.elapsed() > 5000) {
            ADD_FAILURE() << "a dialog was left open";
            pDlg->reject(); // an action that failed must not hang the tests
            return;
        }
        if (!pDlg || pDlg == m_pDernier || !pDlg->isVisible())
            return;
        m_depuis.start();
        m_pDernier = pDlg;
        ++m_nTraites;
        if (m_actions.empty()) {
            pDlg->reject(); // nothing planned: never hang
            return;
        }
        FnAction fn = std::move(m_actions.front());
        m_actions.pop_front();
        // Run outside the polling timer, which cannot fire again while its own
        // slot runs: an action may open a nested dialog that needs answering.
        QTimer::singleShot(0, pDlg, [fn = std::move(fn), pDlg] { fn(pDlg); });
    }

    QTimer m_minuterie;
    std::deque<FnAction> m_actions;
    QPointer<QDialog> m_pDernier;
    QElapsedTimer m_depuis;
    int m_nTraites = 0;
};
