/*
 * Registers the program with the user's desktop and removes that registration. InstalleBureau
 * writes the icon beside the program, then the menu entry and the MIME package under the user's
 * data directory. DesinstalleBureau rebuilds the expected Exec line and package bytes and deletes
 * an entry or a package only if it still matches. A change to LigneExec or to the embedded package
 * therefore affects whether earlier installations are recognised.
 */
#include "Bureau.h"

#include "Images.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{

const QString NOM_ICONE = QStringLiteral("Sentoly.png");

QString RepertoireMime()
{
    return RepertoireDonneesUtilisateur() + QStringLiteral("/mime");
}

// A string value of a desktop entry.
QString EchappeValeur(QString str)
{
    // Backslashes go first; done later, this would double those added by the other replacements.
    str.replace(u'\\', QStringLiteral("\\\\"));
    str.replace(u'\n', QStringLiteral("\\n"));
    str.replace(u'\t', QStringLiteral("\\t"));
    str.replace(u'\r', QStringLiteral("\\r"));
    return str;
}

QString LigneExec(const QString& strRepertoire)
{
    // %f stays outside the quotes, because field codes are not to be used inside a quoted
    // argument.
    return QStringLiteral("Exec=") + ArgumentExec(strRepertoire + QStringLiteral("/Sentoly")) +
           QStringLiteral(" %f");
}

bool Ecrit(const QString& strChemin, const QByteArray& octets)
{
    if (!QDir().mkpath(QFileInfo(strChemin).absolutePath()))
        return false;
    // QSaveFile writes a temporary file and replaces the target at commit, so a failed write
    // leaves the previous file intact.
    QSaveFile fichier(strChemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.commit();
}

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray Lit(const QString& strChemin)
{
    QFile fichier(strChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

void MetAJourMime()
{
    const QString strOutil = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (strOutil.isEmpty())
        return;
    QProcess outil;
    outil.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    outil.setStandardOutputFile(QProcess::nullDevice());
    outil.start(strOutil, {RepertoireMime()});
    // The outcome is not examined, so a failed refresh does not fail the installation. A tool
    // still running after 30 seconds is killed by the QProcess destructor.
    outil.waitForFinished(30000);
}

// With no package left, the database holds only what update-mime-database
// generated from nothing: those files go, and the directories if empty.
void EffaceBaseMimeVide()
{
    QDir mime(RepertoireMime());
    // rmdir removes only an empty directory. If packages is still there it holds something, and
    // the database must stay.
    mime.rmdir(QStringLiteral("packages"));
    if (mime.exists(QStringLiteral("packages")))
        return;
    for (const char* szGenere : {"mime.cache", "globs", "globs2", "magic", "aliases", "subclasses", "types",
                                 "icons", "generic-icons", "XMLnamespaces", "treemagic", "version"})
        mime.remove(QString::fromLatin1(szGenere));
    mime.remove(QStringLiteral("application/x-sentoly.xml"));
    mime.rmdir(QStringLiteral("application"));
    QDir().rmdir(mime.path());
}

} // namespace

QString RepertoireDonneesUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString CheminEntreeBureau()
{
    return RepertoireDonneesUtilisateur() + QStringLiteral("/applications/sentoly.desktop");
}

QString CheminTypeMime()
{
    return RepertoireMime() + QStringLiteral("/packages/sentoly.xml");
}

QString ArgumentExec(const QString& strArgument)
{
    QString str;
    for (const QChar c : strArgument) {
        // Two layers of escaping apply. For /a$b this loop gives /a\$b, then EchappeValeur doubles
        // the backslash, so the file holds "/a\\$b". A percent sign is doubled so that it is not
        // taken for a field code.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            str += u'\\';
        str += c;
        if (c == u'%')
            str += u'%';
    }
    return EchappeValeur(u'"' + str + u'"');
}

QByteArray EntreeBureau(const QString& strRepertoire)
{
    const QString strModele = QString::fromUtf8(Ressource(QStringLiteral(":/linux/sentoly.desktop")));
    QStringList tabLignes = strModele.split(u'\n');
    // Only the Exec= and Icon= lines depend on the directory; the others pass through unchanged.
    for (QString& strLigne : tabLignes) {
        if (strLigne.startsWith(QStringLiteral("Exec=")))
            strLigne = LigneExec(strRepertoire);
        else if (strLigne.startsWith(QStringLiteral("Icon=")))
            strLigne = QStringLiteral("Icon=") + EchappeValeur(strRepertoire + u'/' + NOM_ICONE);
    }
    return tabLignes.join(u'\n').toUtf8();
}

bool InstalleBureau(const QString& strRepertoire)
{
    bool bOk = Ecrit(strRepertoire + u'/' + NOM_ICONE, Ressource(QStringLiteral(":/linux/sentoly-128.png")));
    // The write stands before "&& bOk" so that it is attempted even when an earlier one failed.
    bOk = Ecrit(CheminEntreeBureau(), EntreeBureau(strRepertoire)) && bOk;
    bOk = Ecrit(CheminTypeMime(), Ressource(QStringLiteral(":/linux/sentoly.xml"))) && bOk;
    MetAJourMime();
    return bOk;
}

void DesinstalleBureau(const QString& strRepertoire)
{
    const QStringList tabLignes = QString::fromUtf8(Lit(CheminEntreeBureau())).split(u'\n');
    // An entry whose Exec line names another directory belongs to another installation and is
    // kept.
    if (tabLignes.contains(LigneExec(strRepertoire))) {
        QFile::remove(CheminEntreeBureau());
        QDir().rmdir(QFileInfo(CheminEntreeBureau()).absolutePath());
    }
    if (QFile::exists(CheminTypeMime()) &&
        Lit(CheminTypeMime()) == Ressource(QStringLiteral(":/linux/sentoly.xml"))) {
        QFile::remove(CheminTypeMime());
        // If other packages remain, the database is generated again without this type; otherwise
        // its generated files are deleted.
        if (QDir(QFileInfo(CheminTypeMime()).absolutePath()).isEmpty())
            EffaceBaseMimeVide();
        else
            MetAJourMime();
    }
}
