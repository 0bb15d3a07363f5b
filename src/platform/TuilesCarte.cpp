/*
 * Serves map tiles from memory and fetches the absent ones over HTTP. Tuile answers at once and,
 * on a miss, queues the tile's key; Lance turns queued keys into requests while a slot is free,
 * and Recue stores the image or records the failure, then calls Lance again. One packed key per
 * tile links the memory cache, the queue, the requests under way and the failures. TuilesChangees
 * tells the view to repaint, and that repaint is what asks for tiles again.
 */
#include "platform/TuilesCarte.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace
{
// A key holds y in bits 0 to 28, x in bits 29 to 57 and z above. At ZOOM_MAX, x and y need 19 bits
// each, so the fields cannot overlap.
constexpr int BITS_XY = 29;
constexpr quint64 MASQUE_XY = (quint64(1) << BITS_XY) - 1;
// About 100 MB of decoded tiles (256 KB each).
constexpr int NB_TUILES_MEMOIRE = 400;
constexpr qint64 TAILLE_CACHE_DISQUE = qint64(500) * 1024 * 1024;
} // namespace

// Latitude 0, longitude 0 gives (0.5, 0.5). The clamp keeps y within the square near the poles,
// where the tangent grows without bound; longitude is not clamped.
SMercator VersMercator(double dLatitude, double dLongitude)
{
    constexpr double LIMITE = 85.0511287798066; // the square's edge
    const double dLat = std::clamp(dLatitude, -LIMITE, LIMITE) * std::numbers::pi / 180;
    return {(dLongitude + 180) / 360, (1 - std::asinh(std::tan(dLat)) / std::numbers::pi) / 2};
}

// Inverse of the y formula above: 0.5 gives 0 degrees, 0 gives about 85.05.
double LatitudeMercator(double y)
{
    return std::atan(std::sinh(std::numbers::pi * (1 - 2 * y))) * 180 / std::numbers::pi;
}

CTuilesCarte::CTuilesCarte(const QString& strDossierCache, QObject* pParent)
    : QObject(pParent), m_pReseau(new QNetworkAccessManager(this)), m_tuiles(NB_TUILES_MEMOIRE)
{
    auto* pCache = new QNetworkDiskCache(m_pReseau);
    pCache->setCacheDirectory(strDossierCache.isEmpty() ? DossierCacheParDefaut() : strDossierCache);
    pCache->setMaximumCacheSize(TAILLE_CACHE_DISQUE);
    m_pReseau->setCache(pCache);
    m_horloge.start();
}

CTuilesCarte::~CTuilesCarte()
{
    for (QNetworkReply* p : std::as_const(m_tabEnCours)) {
        // abort() emits finished, which would run Recue and change the hash during this loop;
        // hence the disconnection first.
        p->disconnect(this);
        p->abort();
    }
}

QString CTuilesCarte::DossierCacheParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/sentoly/tuiles");
}

QByteArray CTuilesCarte::AgentUtilisateur()
{
    return QByteArrayLiteral("Sentoly/" SENTOLY_VERSION_TEXTE " (desktop trek planner)");
}

QString CTuilesCarte::UrlTuile(const QString& strModele, int z, int x, int y)
{
    QString str = strModele;
    str.replace(QLatin1String("{z}"), QString::number(z));
    str.replace(QLatin1String("{x}"), QString::number(x));
    str.replace(QLatin1String("{y}"), QString::number(y));
    return str;
}

// Expects coordinates already in range: a negative x would spill over the bits of z.
quint64 CTuilesCarte::Cle(int z, int x, int y)
{
    return (quint64(z) << (2 * BITS_XY)) | (quint64(x) << BITS_XY) | quint64(y);
}

void CTuilesCarte::SetModele(const QString& strModele)
{
    if (strModele == m_strModele)
        return;
    m_strModele = strModele;
    m_tuiles.clear();
    m_tabAttente.clear();
    m_tabEchecs.clear();
    for (QNetworkReply* p : std::as_const(m_tabEnCours)) {
        p->disconnect(this);
        p->abort();
        // Recue normally releases the reply, but it is now disconnected.
        p->deleteLater();
    }
    m_tabEnCours.clear();
}

const QImage* CTuilesCarte::Tuile(int z, int x, int y, bool bDemande)
{
    if (z < 0 || z > ZOOM_MAX)
        return nullptr;
    const int n = 1 << z;
    if (y < 0 || y >= n)
        return nullptr;
    // The second modulo handles negative values: at zoom 2, n is 4, so x = -1 becomes 3 and x = 5
    // becomes 1.
    x = ((x % n) + n) % n;
    const quint64 nCle = Cle(z, x, y);
    if (const QImage* p = m_tuiles.object(nCle))
        return p;
    if (!bDemande || m_strModele.isEmpty() || m_tabEnCours.contains(nCle) || m_tabAttente.contains(nCle))
        return nullptr;
    const auto it = m_tabEchecs.constFind(nCle);
    if (it != m_tabEchecs.cend() && m_horloge.elapsed() - it->nQuand < it->nDelai)
        return nullptr;
    m_tabAttente.append(nCle);
    // Sent from the event loop, once the view has asked for all it shows.
    if (m_tabAttente.size() == 1)
        QTimer::singleShot(0, this, &CTuilesCarte::Lance);
    return nullptr;
}

void CTuilesCarte::OublieAttente()
{
    m_tabAttente.clear();
}

void CTuilesCarte::Insere(int z, int x, int y, const QImage& image)
{
    // The cache owns the copy. Each tile has the default cost of 1, so the cache's limit counts
    // tiles, not bytes.
    m_tuiles.insert(Cle(z, x, y), new QImage(image));
}

void CTuilesCarte::Lance()
{
    while (m_tabEnCours.size() < NB_REQUETES_MAX && !m_tabAttente.isEmpty()) {
        const quint64 nCle = m_tabAttente.takeFirst();
        const int z = int(nCle >> (2 * BITS_XY));
        const int x = int((nCle >> BITS_XY) & MASQUE_XY);
        const int y = int(nCle & MASQUE_XY);
        QNetworkRequest requete(QUrl(UrlTuile(m_strModele, z, x, y)));
        requete.setHeader(QNetworkRequest::UserAgentHeader, AgentUtilisateur());
        // A fresh cached copy is used without a request; a stale one is revalidated.
        requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
        requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
        // A stalled transfer is aborted after 30 s; otherwise it would hold one of the few slots.
        requete.setTransferTimeout(30000);
        QNetworkReply* pReponse = m_pReseau->get(requete);
        m_tabEnCours.insert(nCle, pReponse);
        connect(pReponse, &QNetworkReply::finished, this, [this, pReponse, nCle] { Recue(pReponse, nCle); });
    }
}

void CTuilesCarte::Recue(QNetworkReply* pReponse, quint64 nCle)
{
    // Deferred, because this runs inside the reply's own signal.
    pReponse->deleteLater();
    m_tabEnCours.remove(nCle);
    QImage image;
    if (pReponse->error() == QNetworkReply::NoError)
        image.loadFromData(pReponse->readAll());
    if (image.isNull()) {
        const auto it = m_tabEchecs.constFind(nCle);
        // Successive failures wait 30 s, 60 s, 120 s and so on up to 1920 s, then 3600 s. A
        // success erases the entry, so the delay starts again at 30 s.
        const qint64 nDelai =
            it == m_tabEchecs.cend() ? DELAI_NOUVEL_ESSAI : std::min(DELAI_MAX, 2 * it->nDelai);
        m_tabEchecs.insert(nCle, {m_horloge.elapsed(), nDelai});
        QTimer::singleShot(std::chrono::milliseconds(nDelai), this, &CTuilesCarte::TuilesChangees);
    } else {
        m_tabEchecs.remove(nCle);
        m_tuiles.insert(nCle, new QImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        emit TuilesChangees();
    }
    // Success or failure, a slot is now free for the next key.
    Lance();
}
