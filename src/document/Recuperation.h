#pragma once
// Recovery files: every modified raid is written every minute, and when
// SIGTERM arrives, to a file of its own under the XDG state directory
// ($XDG_STATE_HOME/sentoly, or ~/.local/state/sentoly), atomically, in the
// raid file format, beside a small file naming the original (title, path).
// A raid's file goes when it is saved or closed and at a normal quit; it
// stays when the program ends on SIGTERM or dies.
//
// Each running program holds a lock (QLockFile) named after its instance;
// its files are "<instance>-<n>.sen" and "<instance>-<n>.nom". At start-up
// the files whose instance's lock is gone are offered, one by one, to be
// reopened or thrown away; those of a running program are left alone. A file
// that cannot be read is set aside (renamed, never deleted) with a message.
//
// SIGTERM is noted by its handler through a self-pipe; the event loop then
// writes the files and ends the program.
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

class CRaidOuvert;
class QSocketNotifier;

class CRecuperation : public QObject
{
    Q_OBJECT
  public:
    static constexpr int INTERVALLE_MS = 60 * 1000;
    // Exit status after SIGTERM.
    static constexpr int CODE_SIGTERM = 128 + 15;

    // Takes this instance's lock and starts the minute writes and the SIGTERM
    // watch. One at a time; the raid documents find it through Instance().
    explicit CRecuperation(QObject* pParent = nullptr);
    // Removes this instance's files (unless SIGTERM ended it) and its lock.
    ~CRecuperation() override;

    static CRecuperation* Instance();
    // The directory of the recovery files (created when missing).
    static QString Repertoire();

    // Called by the raid documents: watch one; its raid was saved (the file
    // goes); it is closing (the file goes).
    void Suit(CRaidOuvert* pDoc);
    void Enregistre(CRaidOuvert* pDoc);
    void Oublie(CRaidOuvert* pDoc);

    // Writes every modified raid changed since its last write; removes the
    // file of a raid no longer modified.
    void EcritTout();
    void SetIntervalle(int nMs) { m_minuterie.start(nMs); }
    // The recovery file of a raid ("" when it has none yet).
    QString Fichier(const CRaidOuvert* pDoc) const;

    // The files left by programs that are gone: asks, for each, to reopen it
    // (a new modified raid titled after the original) or to throw it away;
    // "Annuler" keeps it for the next start.
    void Propose();

  private:
    struct SSuivi {
        int m_nNumero = 0;
        uint64_t m_nRevisionEcrite = 0;
        bool m_bEcrit = false;
    };
    QString Base(int nNumero) const;
    void Ecrit(CRaidOuvert* pDoc, SSuivi& suivi);
    void Efface(SSuivi& suivi);
    void SurSigterm();
    // One file left by a gone program: reopened, thrown away or kept.
    void ProposeFichier(const QString& strBase);

    QString m_strInstance;
    QLockFile m_verrou;
    QTimer m_minuterie;
    QSocketNotifier* m_pNotificateur = nullptr;
    std::map<CRaidOuvert*, SSuivi> m_tabSuivis;
    int m_nProchainNumero = 1;
    bool m_bGarde = false; // SIGTERM: the files stay
};
