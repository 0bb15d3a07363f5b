#pragma once
// Menu items of the main window chosen as a user chooses them: each menu on
// the way is opened first (aboutToShow), so that the update rules have run.
#include "platform/Document.h"
#include "platform/FramePrincipal.h"
#include "shell/SentolyApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>

// The item of command nId in the menu bar (or in tab), nullptr when absent.
inline QAction* ItemMenu(CFramePrincipal* pFrame, int nId, QList<QAction*> tab = {})
{
    if (tab.isEmpty())
        tab = pFrame->menuBar()->actions();
    for (QAction* p : tab) {
        if (QMenu* pMenu = p->menu()) {
            emit pMenu->aboutToShow();
            if (QAction* pTrouve = ItemMenu(pFrame, nId, pMenu->actions()))
                return pTrouve;
        } else if (p->property("idCommande").toInt() == nId) {
            return p;
        }
    }
    return nullptr;
}

// Chooses the item; false when it is greyed.
inline bool ChoisitMenu(CFramePrincipal* pFrame, int nId)
{
    QAction* p = ItemMenu(pFrame, nId);
    EXPECT_NE(p, nullptr) << nId;
    if (!p || !p->isEnabled())
        return false;
    p->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Ends a test's application: every raid closed unsaved, no question asked.
inline void ArreteSansSauver(std::unique_ptr<CSentolyApp>& pApp)
{
    if (!pApp)
        return;
    for (CDocument* p : pApp->Documents())
        p->SetModifiedFlag(false);
    pApp->CloseAllDocuments();
    pApp->ExitInstance();
    pApp.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
