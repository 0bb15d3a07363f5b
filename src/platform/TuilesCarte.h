#pragma once
// Raster map tiles: the XYZ scheme of Web Mercator (256-pixel squares, zoom z
// splits the world into 2^z × 2^z tiles, x eastwards from 180° W, y
// southwards from 85.05° N), fetched from a URL template holding {z}, {x} and
// {y}.
//
// Loading is asynchronous and polite to a shared public service: every
// request names the program and its version in its User-Agent, at most two
// requests are under way at once, and replies go through an HTTP disk cache
// (QNetworkDiskCache) whose lifetimes are honoured, so a tile still fresh on
// disk is read back without a request. Decoded tiles are also kept in memory.
// A tile that fails (network error, HTTP error, not an image) is left out and
// asked again only after a delay, twice as long after each failure; nothing is
// ever reported to the user.
#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Positions in the normalised Web Mercator plane: x and y in [0, 1], (0, 0)
// the north-west corner, 1 unit = 256 × 2^z pixels at zoom z.
struct SMercator {
    double x = 0;
    double y = 0;
};
SMercator VersMercator(double dLatitude, double dLongitude);
// Latitude (degrees) of a Mercator y.
double LatitudeMercator(double y);

class CTuilesCarte : public QObject
{
    Q_OBJECT
  public:
    static constexpr int TAILLE = 256;
    static constexpr int ZOOM_MAX = 19;
    static constexpr int NB_REQUETES_MAX = 2;
    // A failed tile is asked again after this long (ms), doubled after each
    // further failure up to DELAI_MAX.
    static constexpr qint64 DELAI_NOUVEL_ESSAI = 30000;
    static constexpr qint64 DELAI_MAX = 3600000;

    // strDossierCache: directory of the disk cache (created when needed);
    // empty: DossierCacheParDefaut().
    explicit CTuilesCarte(const QString& strDossierCache = QString(), QObject* pParent = nullptr);
    ~CTuilesCarte() override;

    // $XDG_CACHE_HOME/sentoly/tuiles (GenericCacheLocation).
    static QString DossierCacheParDefaut();
    // "Sentoly/<version>": the User-Agent of every request.
    static QByteArray AgentUtilisateur();
    // The URL of a tile: {z}, {x} and {y} of the template replaced.
    static QString UrlTuile(const QString& strModele, int z, int x, int y);

    // The URL template; empty: no tiles at all (nothing is requested).
    // Changing it forgets the tiles in memory and the queue.
    void SetModele(const QString& strModele);
    const QString& GetModele() const { return m_strModele; }

    // The tile in memory, or nullptr. Without it, and with bDemande, its
    // loading is queued (once: a tile queued, under way or failed recently is
    // not asked again). x wraps around the world; y outside it has no tile.
    // The pointer is valid until control returns to the event loop.
    const QImage* Tuile(int z, int x, int y, bool bDemande = true);
    // Drops the queued requests not yet sent: a view calls it before asking
    // for what it shows now, so that tiles scrolled away are not fetched.
    void OublieAttente();
    // Puts a decoded tile in memory (tiles made by a test or a benchmark).
    void Insere(int z, int x, int y, const QImage& image);

    int NbEnCours() const { return static_cast<int>(m_tabEnCours.size()); }
    int NbEnAttente() const { return static_cast<int>(m_tabAttente.size()); }

  signals:
    // A tile arrived in memory, or a failed one may be asked again: repaint.
    void TuilesChangees();

  private:
    static quint64 Cle(int z, int x, int y);
    void Lance();
    void Recue(QNetworkReply* pReponse, quint64 nCle);

    QString m_strModele;
    QNetworkAccessManager* m_pReseau;
    QCache<quint64, QImage> m_tuiles;
    QList<quint64> m_tabAttente;
    QHash<quint64, QNetworkReply*> m_tabEnCours;
    struct SEchec {
        qint64 nQuand; // on m_horloge
        qint64 nDelai; // before the next try
    };
    QHash<quint64, SEchec> m_tabEchecs;
    QElapsedTimer m_horloge;
};
