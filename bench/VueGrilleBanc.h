#pragma once
// A grid view of an open raid, shown and painted once.
#include "document/RaidOuvert.h"
#include "platform/GridWidget.h"
#include "views/SentolyViewGrid.h"
#include <QApplication>
#include <memory>

// The document goes with its last view.
inline std::unique_ptr<CSentolyViewGrid> MontreVue(CRaidOuvert* pDocument)
{
    auto pVue = std::make_unique<CSentolyViewGrid>();
    pDocument->AddView(pVue.get());
    pVue->resize(1200, 800);
    pVue->show();
    pVue->OnInitialUpdate();
    QApplication::processEvents();
    pVue->GetGrid()->viewport()->repaint();
    return pVue;
}
