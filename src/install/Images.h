#pragma once
// Pictures of the installer, compiled in: icon 128 (the installer) and
// bitmap 129 (500 x 400, a raid in the mountains), plus the files it writes
// for the desktop (the application's icon, desktop entry and file type).
#include <QByteArray>
#include <QIcon>
#include <QPixmap>

QIcon IconeInstall();
QPixmap Bitmap129();
// The resource's bytes (":/linux/sentoly.desktop" and so on).
QByteArray Ressource(const QString& strChemin);
