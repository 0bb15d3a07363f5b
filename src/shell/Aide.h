#pragma once
// The help command: "Sentoly.hlp" (HTML) beside the program, shown in a modal
// viewer; returns when the viewer is closed. A missing file does nothing.
class QWidget;
class QString;

QString CheminAide();
void AfficheAide(QWidget* pParent);
// The same viewer on a given file.
void AfficheFichierAide(QWidget* pParent, const QString& strChemin);
