/*
 * Finds the picture for a lodging or a means of transport. A text is compared as Windows-1252
 * bytes, in lower case for lodgings and exactly for transport, and gives a resource number, with a
 * default for unknown texts. That number names an embedded PNG, decoded on its first request and
 * kept in a table in RGB32.
 */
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
        // A number without a picture is not stored, so asking again tries the load again.
        if (image.isNull())
            return s_vide;
        it = s_icones.insert(nRessource, image.convertToFormat(QImage::Format_RGB32));
    }
    return *it;
}

namespace
{
// Windows-1252 lower case: the editors offer "Ref gardé" and "Ref Gardé".
std::string Minuscules(const std::string& str)
{
    std::string strMin = str;
    for (char& c : strMin) {
        const auto u = static_cast<unsigned char>(c);
        // 0xD7 is the multiplication sign, not a letter. Example: 0xC9 (É) becomes 0xE9 (é).
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = static_cast<char>(u + 0x20);
    }
    return strMin;
}
} // namespace

int RessourceCouchage(const std::string& strCouchage)
{
    const std::string str = Minuscules(strCouchage);
    if (str == "tente")
        return IDB_TENTE;
    if (str == "refuge")
        return IDB_REFUGE;
    if (str == "ref gard\xE9")
        return IDB_REFUGE_GARDE;
    if (str == "hotel")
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
