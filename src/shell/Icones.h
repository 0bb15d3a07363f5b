#pragma once
// Icons of the program: the application (resource 2), the data windows
// (resource 3), and the toolbar buttons (16 x 15).
#include <QIcon>

QIcon IconeApplication();
QIcon IconeDocument();
// The button image resources/toolbar/<id>.png, compiled into the program; a
// plain drawn button when there is none.
QIcon IconeBouton(int nId);
// Directory holding the program's files (the help file).
QString RepertoireProgramme();
