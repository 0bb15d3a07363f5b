#include "IconesRaid.h"

#include <QHash>

const QImage& IconeRaid(int nRessource)
{
    static QHash<int, QImage> s_icones;
    static const QImage s_vide;
    auto it = s_icones.find(nRessource);
    if (it == s_icones.end()) {
        Q_INIT_RESOURCE(IconesRaid);
        QImage image(QStringLiteral(":/icones/%1.png").arg(nRessource));
        if (image.isNull())
            return s_vide;
        it = s_icones.insert(nRessource, image.convertToFormat(QImage::Format_RGB32));
    }
    return *it;
}

int RessourceCouchage(const std::string& strCouchage)
{
    if (strCouchage == "Tente")
        return IDB_TENTE;
    if (strCouchage == "Refuge")
        return IDB_REFUGE;
    if (strCouchage == "Ref Gard\xE9")
        return IDB_REFUGE_GARDE;
    if (strCouchage == "Hotel")
        return IDB_HOTEL;
    return IDB_SAC_COUCHAGE;
}

int RessourceDeplacement(const std::string& strDeplacement)
{
    if (strDeplacement == "Voiture" || strDeplacement == "Taxi")
        return IDB_VOITURE;
    if (strDeplacement == "Car")
        return IDB_CAR;
    if (strDeplacement == "Train")
        return IDB_TRAIN;
    if (strDeplacement == "T\xE9leski")
        return IDB_TELESKI;
    return IDB_BENNE;
}
