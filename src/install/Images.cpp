/*
 * Hands out the pictures and files compiled into the installer, making sure their Qt resources are
 * registered before each access.
 */
#include "Images.h"

#include <QFile>

// Q_INIT_RESOURCE names a global function: called outside any namespace.
static void InitRessources()
{
    // The static's initialiser runs once, at the first call; later calls cost only a test.
    static const bool s_bFait = [] {
        Q_INIT_RESOURCE(Install);
        return true;
    }();
    (void)s_bFait;
}

QIcon IconeInstall()
{
    InitRessources();
    QIcon icone(QStringLiteral(":/install/icone128.png"));
    icone.addFile(QStringLiteral(":/install/icone128-16.png"));
    return icone;
}

QPixmap Bitmap129()
{
    InitRessources();
    return QPixmap(QStringLiteral(":/install/bitmap129.png"));
}

QByteArray Ressource(const QString& strChemin)
{
    InitRessources();
    QFile fichier(strChemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return fichier.readAll();
}
