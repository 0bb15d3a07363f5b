#pragma once
// The application's menus, toolbars, accelerators and command strings.
#include "platform/FramePrincipal.h"

#include <QKeySequence>
#include <QList>
#include <QPair>

// Menu resources 2 (no document window), 3 (data), 4 (altigraph),
// 5 (statistics), 121 (raid graphic).
QList<SElementMenu> MenuRessource(int nIdRessource);
QList<int> RessourcesMenus();
// Toolbar resources 2, 3, 4, 5, 121; 0 is a separator.
QList<int> BarreOutilsRessource(int nIdRessource);
// The accelerator table (main frame and data windows alike).
QList<QPair<QKeySequence, int>> Accelerateurs();
// Fills the command table: every command's string (status text, tool tip)
// and its menu text (the first met in the menus).
void RemplitTableCommandes();
