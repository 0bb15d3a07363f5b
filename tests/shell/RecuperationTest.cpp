// Recovery files seen from outside: a second copy of this test program runs
// the application on a raid, types a value and then is killed, ends on
// SIGTERM or quits; the application started afterwards offers what was kept.
#include "ApplicationSurRaid.h"

#include "document/IdCommandes.h"
#include "document/Recuperation.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace
{
using namespace horaire_test;

const std::vector<SLieuTest> RAID = {{"P1", 1000, 4.0f}, {"P2", 1400, 2.0f}, {"P3", 1800, 2.0f}};

class Recovery : public ApplicationSurRaid
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_etat.isValid());
        m_strEtatPrecedent = qgetenv("XDG_STATE_HOME");
        // The child works in the directory of its parent.
        if (!qEnvironmentVariableIsSet("SENTOLY_TEST_ENFANT"))
            qputenv("XDG_STATE_HOME", QFile::encodeName(m_etat.path()));
    }
    void TearDown() override
    {
        ApplicationSurRaid::TearDown();
        qputenv("XDG_STATE_HOME", m_strEtatPrecedent);
    }
    QStringList Fichiers(const QString& strFiltre) const
    {
        return QDir(m_etat.path() + QStringLiteral("/sentoly")).entryList({strFiltre}, QDir::Files);
    }
    // This program again, running the child scenario strFin on the raid file.
    void LanceEnfant(const QString& strFin)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SENTOLY_TEST_ENFANT"), strFin);
        env.insert(QStringLiteral("SENTOLY_TEST_RAID"), m_strChemin);
        m_enfant.setProcessEnvironment(env);
        m_enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_enfant.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=Recovery.DISABLED_ChildScenario"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(m_enfant.waitForStarted());
    }
    // Waits for the child to print the line; what it printed otherwise.
    ::testing::AssertionResult Attend(const QByteArray& strLigne)
    {
        QByteArray strVu;
        while (m_enfant.state() == QProcess::Running || m_enfant.bytesAvailable()) {
            if (m_enfant.canReadLine()) {
                const QByteArray strLue = m_enfant.readLine();
                if (strLue.trimmed() == strLigne)
                    return ::testing::AssertionSuccess();
                strVu += strLue;
                continue;
            }
            if (!m_enfant.waitForReadyRead(20000))
                break;
        }
        return ::testing::AssertionFailure() << strVu.toStdString() << m_enfant.readAll().toStdString();
    }
    // Writes the raid file then removes the application that wrote it, leaving
    // the directory as the child will find it.
    void EcritRaid()
    {
        Demarre(RAID);
        ApplicationSurRaid::TearDown();
    }
    // A recovery file of a program that is gone, as it would have left it.
    void Abandonne(const QString& strBase, const QByteArray& octetsRaid, const QString& strNom)
    {
        const QString strRep = CRecuperation::Repertoire() + QLatin1Char('/');
        QFile raid(strRep + strBase + QStringLiteral(".sen"));
        ASSERT_TRUE(raid.open(QIODevice::WriteOnly));
        raid.write(octetsRaid);
        QFile nom(strRep + strBase + QStringLiteral(".nom"));
        ASSERT_TRUE(nom.open(QIODevice::WriteOnly));
        nom.write(strNom.toUtf8());
    }
    void DemarreSansFichier()
    {
        m_pApp = std::make_unique<CSentolyApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
    }
    QList<CRaidOuvert*> Raids() const
    {
        QList<CRaidOuvert*> tab;
        for (CDocument* p : m_pApp->Documents())
            tab.append(qobject_cast<CRaidOuvert*>(p));
        return tab;
    }

    QTemporaryDir m_etat;
    QByteArray m_strEtatPrecedent;
    QProcess m_enfant;
};

// The child's side: the application on the raid, one typed altitude, then the
// scenario's end.
TEST_F(Recovery, DISABLED_ChildScenario)
{
    const QString strFin = qEnvironmentVariable("SENTOLY_TEST_ENFANT");
    m_pApp = std::make_unique<CSentolyApp>(QStringList{qEnvironmentVariable("SENTOLY_TEST_RAID")});
    ASSERT_TRUE(m_pApp->InitInstance());
    Tape(1, QStringLiteral("ALTI"), QStringLiteral("1850"));
    ASSERT_EQ(Document()->GetDoc().GetLieu(1)->m_nAltitude, 1850);
    CRecuperation* pRecuperation = m_pApp->GetRecuperation();
    if (strFin != QStringLiteral("terme")) {
        pRecuperation->SetIntervalle(20);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pRecuperation->Fichier(Document()).isEmpty(); }));
    }
    std::printf("PRET\n");
    std::fflush(stdout);
    if (strFin == QStringLiteral("quitte")) {
        m_boites.m_tabReponses = {IDNO}; // do not save
        Frame()->ExecuteCommande(ID_APP_EXIT);
        ApplicationSurRaid::TearDown();
        std::printf("FINI\n");
        std::fflush(stdout);
        return;
    }
    const int nCode = QApplication::exec(); // until killed, or SIGTERM
    m_pApp.reset();
    std::fflush(stdout);
    std::_Exit(nCode);
}

TEST_F(Recovery, AfterAKillTheOfferReopensTheRaidWithTheEdit)
{
    EcritRaid();
    LanceEnfant(QStringLiteral("tue"));
    ASSERT_TRUE(Attend("PRET"));
    ASSERT_EQ(Fichiers(QStringLiteral("*.sen")).size(), 1);

    // A running program's file is left alone.
    DemarreSansFichier();
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    ApplicationSurRaid::TearDown();
    ASSERT_EQ(Fichiers(QStringLiteral("*.sen")).size(), 1);

    ::kill(pid_t(m_enfant.processId()), SIGKILL);
    ASSERT_TRUE(m_enfant.waitForFinished());

    m_boites.m_tabReponses = {IDYES};
    DemarreSansFichier();
    ASSERT_EQ(m_boites.m_tabMessages.size(), 1);
    EXPECT_TRUE(m_boites.m_tabMessages[0].m_strTexte.startsWith(
        QStringLiteral("Sentoly s'est arrêté sans enregistrer « raid.sen ».\n")))
        << m_boites.m_tabMessages[0].m_strTexte.toStdString();
    EXPECT_EQ(m_boites.m_tabMessages[0].m_nType, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    const QList<CRaidOuvert*> tabRaids = Raids();
    ASSERT_EQ(tabRaids.size(), 2); // the new raid of the start, and the one reopened
    CRaidOuvert* pRepris = tabRaids[0]->GetDoc().GetNbLieux() == 3 ? tabRaids[0] : tabRaids[1];
    EXPECT_EQ(pRepris->GetDoc().GetLieu(1)->m_nAltitude, 1850);
    EXPECT_TRUE(pRepris->IsModified());
    EXPECT_EQ(pRepris->GetTitle(), QStringLiteral("raid.sen"));
    EXPECT_EQ(pRepris->GetPathName(), QFileInfo(m_strChemin).absoluteFilePath());
    // Taken over: the dead program's files and lock are gone.
    EXPECT_EQ(Fichiers(QStringLiteral("*.sen")).size(), 0);
    ApplicationSurRaid::TearDown();
    EXPECT_TRUE(Fichiers(QStringLiteral("*")).isEmpty())
        << Fichiers(QStringLiteral("*")).join(u' ').toStdString();
}

TEST_F(Recovery, ACleanExitLeavesNoRecoveryFile)
{
    EcritRaid();
    LanceEnfant(QStringLiteral("quitte"));
    ASSERT_TRUE(Attend("PRET"));
    ASSERT_TRUE(Attend("FINI"));
    ASSERT_TRUE(m_enfant.waitForFinished());
    EXPECT_EQ(m_enfant.exitCode(), 0);
    EXPECT_TRUE(Fichiers(QStringLiteral("*")).isEmpty())
        << Fichiers(QStringLiteral("*")).join(u' ').toStdString();
}

TEST_F(Recovery, SigtermWritesTheRaidAndKeepsTheFile)
{
    EcritRaid();
    LanceEnfant(QStringLiteral("terme"));
    ASSERT_TRUE(Attend("PRET"));
    EXPECT_TRUE(Fichiers(QStringLiteral("*.sen")).isEmpty()); // not written yet: the minute has not come
    ::kill(pid_t(m_enfant.processId()), SIGTERM);
    ASSERT_TRUE(m_enfant.waitForFinished());
    EXPECT_EQ(m_enfant.exitCode(), CRecuperation::CODE_SIGTERM);
    const QStringList tab = Fichiers(QStringLiteral("*.sen"));
    ASSERT_EQ(tab.size(), 1);
    EXPECT_TRUE(Fichiers(QStringLiteral("*.lock")).isEmpty());
    CSentolyDoc doc;
    const QString strChemin = m_etat.path() + QStringLiteral("/sentoly/") + tab[0];
    ASSERT_TRUE(CFichierRaid::Charge(QFile::encodeName(strChemin).toStdString(), doc).m_bSucces);
    EXPECT_EQ(doc.GetLieu(1)->m_nAltitude, 1850);
}

TEST_F(Recovery, EachAnswerOfTheOfferAndAnUnreadableFile)
{
    CSentolyDoc doc;
    Construit(doc, RAID);
    const std::vector<unsigned char> octets = CFichierRaid::SauveOctets(doc);
    const QByteArray octetsRaid(reinterpret_cast<const char*>(octets.data()), qsizetype(octets.size()));
    Abandonne(QStringLiteral("1_a-1"), octetsRaid, QStringLiteral("Gardé.sen\n"));
    Abandonne(QStringLiteral("1_a-2"), octetsRaid, QStringLiteral("Jeté.sen\n"));
    Abandonne(QStringLiteral("1_a-3"), QByteArray("pas un raid"), QStringLiteral("Abîmé.sen\n"));
    m_boites.m_tabReponses = {IDCANCEL, IDNO};
    DemarreSansFichier();
    ASSERT_EQ(m_boites.m_tabMessages.size(), 3);
    EXPECT_TRUE(m_boites.m_tabMessages[0].m_strTexte.contains(QStringLiteral("« Gardé.sen »")));
    EXPECT_TRUE(m_boites.m_tabMessages[1].m_strTexte.contains(QStringLiteral("« Jeté.sen »")));
    EXPECT_TRUE(m_boites.m_tabMessages[2].m_strTexte.startsWith(
        QStringLiteral("La copie de secours de « Abîmé.sen » ne peut pas être lue")))
        << m_boites.m_tabMessages[2].m_strTexte.toStdString();
    EXPECT_EQ(Raids().size(), 1); // only the new raid of the start
    ApplicationSurRaid::TearDown();
    // Kept for the next start; thrown away; set aside, never deleted.
    EXPECT_EQ(Fichiers(QStringLiteral("*")),
              (QStringList{QStringLiteral("1_a-1.nom"), QStringLiteral("1_a-1.sen"),
                           QStringLiteral("1_a-3.nom"), QStringLiteral("1_a-3.sen.illisible")}));
}

} // namespace
