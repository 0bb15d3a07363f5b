#pragma once
// Icons of the program: the application (resource 2), the data windows
// (resource 3), and the toolbar buttons (16 x 15).
#include <QIcon>

QIcon IconeApplication();
QIcon IconeDocument();
// The button image resources/toolbar/<id>.png, compiled into the program,
// with resources/toolbar/svg/<id>.svg drawn for pixel ratios 2 to 4 where
// there is one; a plain drawn button when there is none.
QIcon IconeBouton(int nId);
// Adds to the icon the SVG drawing rendered at taille times 2, 3 and 4.
void AjouteRenduSvg(QIcon& icone, const QString& strSvg, QSize taille);
// Directory holding the program's files (the help file).
QString RepertoireProgramme();
