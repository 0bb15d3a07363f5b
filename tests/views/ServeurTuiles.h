/*
 * Serves map tiles over plain HTTP and records what the client asked for. Bytes from each socket
 * gather in a buffer of their own until a request head is whole; its path is then logged, the
 * reply built and a timer set to send it. A request counts as in progress until that timer fires,
 * which yields the peak number in flight. Nothing moves unless the Qt event loop runs.
 */
#pragma once
// A tile server on 127.0.0.1 for the map tests: answers GET /z/x/y.png with
// a plain 256 × 256 PNG of a colour made from (z, x, y), cacheable for a day;
// or with 404, or with bytes that are no image. Each answer waits a little,
// so that requests overlap and the client's limit on parallel requests shows.
#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

class CServeurTuiles : public QObject
{
  public:
    enum EReponse { TUILES, ERREUR_404, DECHETS };

    explicit CServeurTuiles(EReponse nReponse = TUILES) : m_nReponse(nReponse)
    {
        // No port is given, so the system picks a free one; Modele() reads it back and needs this
        // call first.
        m_serveur.listen(QHostAddress::LocalHost);
        QObject::connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* p = m_serveur.nextPendingConnection())
                QObject::connect(p, &QTcpSocket::readyRead, this, [this, p] { Lit(p); });
        });
    }

    QString Modele() const
    {
        return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(m_serveur.serverPort());
    }
    static QColor Couleur(int z, int x, int y)
    {
        // Red rises with the zoom, while green and blue stay within 90 to 239: x = 5 gives 90 +
        // 185 % 150 = 125.
        return QColor(60 + z * 9, 90 + (x * 37) % 150, 90 + (y * 53) % 150);
    }

    // "z/x/y" of every request, in order.
    QStringList m_tabRequetes;
    QSet<QByteArray> m_tabAgents;
    int m_nEnCoursMax = 0;

  private:
    void Lit(QTcpSocket* p)
    {
        QByteArray& tampon = m_tabTampons[p];
        tampon += p->readAll();
        int nFin;
        // A head may come in several reads, or several heads in one: the loop takes each complete
        // one and leaves the remainder for the next call.
        while ((nFin = tampon.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray entete = tampon.left(nFin);
            tampon.remove(0, nFin + 4);
            static const QRegularExpression re(QStringLiteral("^GET /(\\d+)/(\\d+)/(\\d+)\\.png"));
            const QRegularExpressionMatch m = re.match(QString::fromLatin1(entete));
            for (const QByteArray& ligne : entete.split('\n'))
                if (ligne.toLower().startsWith("user-agent:"))
                    m_tabAgents.insert(ligne.mid(11).trimmed());
            if (!m.hasMatch())
                continue;
            m_tabRequetes.append(m.captured(1) + u'/' + m.captured(2) + u'/' + m.captured(3));
            m_nEnCoursMax = std::max(m_nEnCoursMax, ++m_nEnCours);
            const QByteArray reponse =
                Reponse(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            QTimer::singleShot(20, p, [this, p, reponse] {
                --m_nEnCours;
                p->write(reponse);
            });
        }
    }
    QByteArray Reponse(int z, int x, int y) const
    {
        QByteArray corps;
        QByteArray statut = "200 OK";
        if (m_nReponse == TUILES) {
            QImage image(256, 256, QImage::Format_RGB32);
            image.fill(Couleur(z, x, y));
            QBuffer tampon(&corps);
            tampon.open(QIODevice::WriteOnly);
            image.save(&tampon, "PNG");
        } else if (m_nReponse == DECHETS) {
            corps = "this is not a picture";
        } else {
            statut = "404 Not Found";
            corps = "no such tile";
        }
        // Junk and 404 bodies also go out as image/png, so only the status or the decoding tells
        // them apart. Content-Length marks where the body ends, as the connection is not closed
        // here.
        return "HTTP/1.1 " + statut + "\r\nContent-Type: image/png\r\nCache-Control: max-age=86400\r\n" +
               "Content-Length: " + QByteArray::number(corps.size()) + "\r\n\r\n" + corps;
    }

    EReponse m_nReponse;
    QTcpServer m_serveur;
    QMap<QTcpSocket*, QByteArray> m_tabTampons;
    int m_nEnCours = 0;
};
