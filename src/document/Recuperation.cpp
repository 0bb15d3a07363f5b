/*
 * Keeps a recovery copy of each modified raid and, at a later start, offers the copies left by
 * programs that ended early. A timer drives EcritTout, which walks the followed raids, writes
 * those whose revision moved and removes the files of those no longer modified. SIGTERM takes the
 * same path: the handler writes one byte to a pipe, a socket notifier wakes the event loop, and
 * SurSigterm writes the files before leaving. The instance lock ties both halves together: files
 * are written only while it is held, and Propose touches another instance's files only after
 * taking that instance's lock.
 */
#include "document/Recuperation.h"

#include "document/RaidOuvert.h"
#include "files/EcritureAtomique.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Langue.h"
#include "platform/MessagesTraduits.h"
#include "platform/ModeleDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
CRecuperation* s_pInstance = nullptr;
// Read end, then write end; -1 means there is no pipe. They live at file scope because the handler
// receives only a signal number, and they stay open when the object goes, so a later instance
// reuses them.
int s_tabTube[2] = {-1, -1};

const QString EXTENSION_RAID = QStringLiteral(".sen");
const QString EXTENSION_NOM = QStringLiteral(".nom");
const QString EXTENSION_VERROU = QStringLiteral(".lock");
const QString EXTENSION_ILLISIBLE = QStringLiteral(".illisible");

extern "C" void SurSignal(int)
{
    const char c = 1;
    // Nothing else is safe in a signal handler; a full pipe already holds a note.
    [[maybe_unused]] const ssize_t n = ::write(s_tabTube[1], &c, 1);
}

bool EcritTexte(const QString& strChemin, const QString& strTexte)
{
    const QByteArray octets = strTexte.toUtf8();
    int nErreur = 0;
    return EcritAtomique(VersCheminNatif(strChemin), std::vector<unsigned char>(octets.begin(), octets.end()),
                         nErreur);
}

// The instance of a file name "<instance>-<n>.<ext>".
QString InstanceDe(const QString& strNom)
{
    // The instance itself holds no dash, so the last one separates the number: "412_00ab-3.sen"
    // gives "412_00ab". A name without a dash, or starting with its only one, gives an empty
    // string, which Propose skips.
    const int n = strNom.lastIndexOf(QLatin1Char('-'));
    return n > 0 ? strNom.left(n) : QString();
}

} // namespace

// The lock's path is built from m_strInstance, so that member must stay declared before m_verrou.
// The random part keeps a reused process id from matching the files of an earlier program.
CRecuperation::CRecuperation(QObject* pParent)
    : QObject(pParent),
      m_strInstance(QStringLiteral("%1_%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))),
      m_verrou(Repertoire() + QLatin1Char('/') + m_strInstance + EXTENSION_VERROU)
{
    s_pInstance = this;
    // A lock is stale only when its program is gone, however old it is.
    m_verrou.setStaleLockTime(0);
    // Does not wait. The result is not tested here: EcritTout asks isLocked() at each pass and
    // writes nothing without the lock.
    m_verrou.tryLock(0);
    connect(&m_minuterie, &QTimer::timeout, this, &CRecuperation::EcritTout);
    m_minuterie.start(INTERVALLE_MS);

    // Non-blocking on both ends: the handler must not wait on a full pipe, and the read loop in
    // SurSigterm must end once the pipe is empty. If the pipe can't be made, SIGTERM keeps its
    // current action and only the timed writes remain.
    if (s_tabTube[0] < 0 && ::pipe2(s_tabTube, O_CLOEXEC | O_NONBLOCK) != 0)
        s_tabTube[0] = s_tabTube[1] = -1;
    if (s_tabTube[0] >= 0) {
        m_pNotificateur = new QSocketNotifier(s_tabTube[0], QSocketNotifier::Read, this);
        connect(m_pNotificateur, &QSocketNotifier::activated, this, &CRecuperation::SurSigterm);
        struct sigaction action = {};
        action.sa_handler = SurSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
    }
}

CRecuperation::~CRecuperation()
{
    // The default action comes back before the notifier goes; otherwise a later SIGTERM would only
    // leave a byte in a pipe that nobody reads.
    if (m_pNotificateur)
        std::signal(SIGTERM, SIG_DFL);
    if (!m_bGarde)
        for (auto& [pDoc, suivi] : m_tabSuivis)
            Efface(suivi);
    m_verrou.unlock();
    // Another instance may have registered itself since; its pointer must survive.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

CRecuperation* CRecuperation::Instance()
{
    return s_pInstance;
}

QString CRecuperation::Repertoire()
{
    QString strBase = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG rule: a relative path is ignored.
    if (strBase.isEmpty() || QDir::isRelativePath(strBase))
        strBase = QDir::homePath() + QStringLiteral("/.local/state");
    const QString strRepertoire = strBase + QStringLiteral("/sentoly");
    QDir().mkpath(strRepertoire);
    return strRepertoire;
}

QString CRecuperation::Base(int nNumero) const
{
    return Repertoire() + QLatin1Char('/') + m_strInstance + QLatin1Char('-') + QString::number(nNumero);
}

void CRecuperation::Suit(CRaidOuvert* pDoc)
{
    // Numbers only grow and are not given back by Oublie, so two raids followed in one run never
    // share a file name.
    m_tabSuivis[pDoc].m_nNumero = m_nProchainNumero++;
}

void CRecuperation::Enregistre(CRaidOuvert* pDoc)
{
    // The entry stays after the files go: the raid is still followed, and its next change is
    // written again under the same number.
    if (auto it = m_tabSuivis.find(pDoc); it != m_tabSuivis.end())
        Efface(it->second);
}

// Must run before pDoc is destroyed: the map holds bare pointers, and EcritTout dereferences each
// of them at the next tick.
void CRecuperation::Oublie(CRaidOuvert* pDoc)
{
    auto it = m_tabSuivis.find(pDoc);
    if (it == m_tabSuivis.end())
        return;
    // After SIGTERM the documents may still close on the way out; their copies must outlive that.
    if (!m_bGarde)
        Efface(it->second);
    m_tabSuivis.erase(it);
}

QString CRecuperation::Fichier(const CRaidOuvert* pDoc) const
{
    const auto it = m_tabSuivis.find(const_cast<CRaidOuvert*>(pDoc));
    return it != m_tabSuivis.end() && it->second.m_bEcrit ? Base(it->second.m_nNumero) + EXTENSION_RAID
                                                          : QString();
}

void CRecuperation::Ecrit(CRaidOuvert* pDoc, SSuivi& suivi)
{
    // A copy written at revision 7 is left alone at each tick until the raid reaches 8. Both
    // fields are set only after the two writes succeed, so a failed write is tried again at the
    // next tick.
    if (suivi.m_bEcrit && suivi.m_nRevisionEcrite == pDoc->Revision())
        return;
    const QString strBase = Base(suivi.m_nNumero);
    // The name first: a raid file is never without it.
    if (!EcritTexte(strBase + EXTENSION_NOM, pDoc->GetTitle() + QLatin1Char('\n') + pDoc->GetPathName()))
        return;
    if (!CFichierRaid::Sauve(VersCheminNatif(strBase + EXTENSION_RAID), pDoc->GetDoc()).m_bSucces)
        return;
    suivi.m_bEcrit = true;
    suivi.m_nRevisionEcrite = pDoc->Revision();
}

void CRecuperation::Efface(SSuivi& suivi)
{
    const QString strBase = Base(suivi.m_nNumero);
    QFile::remove(strBase + EXTENSION_RAID);
    QFile::remove(strBase + EXTENSION_NOM);
    suivi.m_bEcrit = false;
}

void CRecuperation::EcritTout()
{
    // Without the lock another program could take the files for a dead one's.
    if (!m_verrou.isLocked())
        return;
    for (auto& [pDoc, suivi] : m_tabSuivis) {
        if (pDoc->IsModified())
            Ecrit(pDoc, suivi);
        else if (suivi.m_bEcrit)
            Efface(suivi);
    }
}

void CRecuperation::SurSigterm()
{
    char tampon[16];
    // Empties the pipe, 16 bytes at a time, so that several signals noted together are handled
    // once and the notifier does not fire again for them.
    while (::read(s_tabTube[0], tampon, sizeof tampon) > 0) {
    }
    EcritTout();
    // Set before the exit request, so that Oublie and the destructor, which run later, leave the
    // files just written. The exit status is 128 + 15 = 143.
    m_bGarde = true;
    QCoreApplication::exit(CODE_SIGTERM);
}

// Lock files are listed as well as raid files, so that a lock left by a gone program without any
// raid file is also taken, then removed by unlock().
void CRecuperation::Propose()
{
    const QDir repertoire(Repertoire());
    // Every instance with files or a lock, but this one.
    QStringList tabInstances;
    for (const QString& strNom :
         repertoire.entryList({QLatin1Char('*') + EXTENSION_RAID, QLatin1Char('*') + EXTENSION_VERROU},
                              QDir::Files, QDir::Name)) {
        const QString strInstance =
            strNom.endsWith(EXTENSION_VERROU) ? strNom.chopped(EXTENSION_VERROU.size()) : InstanceDe(strNom);
        if (!strInstance.isEmpty() && strInstance != m_strInstance && !tabInstances.contains(strInstance))
            tabInstances.append(strInstance);
    }
    for (const QString& strInstance : tabInstances) {
        QLockFile verrou(repertoire.filePath(strInstance + EXTENSION_VERROU));
        verrou.setStaleLockTime(0);
        // Taking the lock proves that its program is gone. It is held until all the files of that
        // instance have been dealt with, so another program starting meanwhile does not offer the
        // same ones.
        if (!verrou.tryLock(0))
            continue; // its program runs
        const QStringList tabFichiers = repertoire.entryList(
            {strInstance + QStringLiteral("-*") + EXTENSION_RAID}, QDir::Files, QDir::Name);
        for (const QString& strNom : tabFichiers)
            ProposeFichier(repertoire.filePath(strNom.chopped(EXTENSION_RAID.size())));
        verrou.unlock();
    }
}

// strBase is the full path without extension. Each way out decides what becomes of the copy:
// unreadable, it is renamed; on "Annuler" or when no raid can be opened, it stays for the next
// start; otherwise both files are removed at the end.
void CRecuperation::ProposeFichier(const QString& strBase)
{
    const QString strFichier = strBase + EXTENSION_RAID;
    QString strTitre = QFileInfo(strFichier).fileName();
    QString strOriginal;
    QFile nom(strBase + EXTENSION_NOM);
    if (nom.open(QIODevice::ReadOnly)) {
        // Same order as in Ecrit: the title, then the path, which is empty for a raid that had
        // none. Without a readable name file, the title shown is the raid file's own name.
        const QStringList tab = QString::fromUtf8(nom.readAll()).split(QLatin1Char('\n'));
        strTitre = tab.value(0, strTitre);
        strOriginal = tab.value(1);
    }

    // Tried on a throwaway raid before the question, so that the user is never asked about a copy
    // that cannot be loaded.
    CSentolyDoc essai;
    const SResultatFichier res = CFichierRaid::Charge(VersCheminNatif(strFichier), essai);
    if (!res.m_bSucces) {
        const QString strAcote = strFichier + EXTENSION_ILLISIBLE;
        // QFile::rename does not replace an existing file, so an older one set aside under that
        // name goes first. The new ending no longer matches "*.sen", and the copy is not offered
        // again.
        QFile::remove(strAcote);
        QFile::rename(strFichier, strAcote);
        AfxMessageBox(CTr::tr("La copie de secours de « %1 » ne peut pas être lue (%2).\n"
                              "Elle est mise de côté sous le nom :\n%3")
                          .arg(strTitre, TraduitMessage(DepuisCp1252(res.m_strMessage)), strAcote),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    const QString strDate = QFileInfo(strFichier).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    const int nReponse = AfxMessageBox(CTr::tr("Sentoly s'est arrêté sans enregistrer « %1 ».\n"
                                               "Une copie de secours du %2 en a été gardée.\n\n"
                                               "Oui : la rouvrir\nNon : la jeter\n"
                                               "Annuler : la garder pour le prochain démarrage")
                                           .arg(strTitre, strDate),
                                       MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nReponse == IDCANCEL)
        return;
    if (nReponse == IDYES) {
        CModeleDocument* pModele = CRaidOuvert::GetModele(CRaidOuvert::GENRE_DONNEES);
        auto* pDoc = pModele ? qobject_cast<CRaidOuvert*>(pModele->OpenDocumentFile(QString())) : nullptr;
        if (!pDoc)
            return; // kept for the next start
        CFichierRaid::Charge(VersCheminNatif(strFichier), pDoc->GetDoc());
        // With an original path the raid takes it back; a raid that had none only recovers its
        // title.
        if (strOriginal.isEmpty())
            pDoc->SetTitle(strTitre);
        else
            pDoc->SetPathName(strOriginal, false);
        // The copy on disk is about to be removed, so the raid must count as unsaved; EcritTout
        // also passes over raids whose flag is clear.
        pDoc->SetModifiedFlag(true);
        pDoc->GetDoc().UpdateAllViews();
    }
    QFile::remove(strFichier);
    QFile::remove(strBase + EXTENSION_NOM);
}
