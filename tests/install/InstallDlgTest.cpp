/*
 * Runs CInstallDlg through installing, updating, uninstalling and quitting with no user present.
 * The fixture points the home and data directories into a temporary tree, writes a small
 * distribution in dist, and Demarre opens a dialog on it. Since a click returns once the whole
 * operation is over, the answers to the modal dialogs are queued in a CAutomateDialogues
 * beforehand, while CBoites answers and records the message boxes. A test then compares the box
 * texts, the files on disk, the buttons and the record kept through CProfil. That record stands
 * for the machine's history, so it has to be written before Demarre.
 */
#include "../dialogs/AutomateDialogues.h"
#include "ArbreTemporaire.h"

#include "install/Bureau.h"
#include "install/ConfirmationDlg.h"
#include "install/InstallDlg.h"
#include "install/Manifeste.h"
#include "install/ProgressionDlg.h"
#include "install/RepertoireDlg.h"

#include "platform/BoiteMessage.h"
#include "platform/Profil.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <functional>

namespace
{

// Answers every box, and lets a test look at the installer while a box is up.
class CBoites : public CPresentateurTest
{
  public:
    int Affiche(const SMessage& message) override
    {
        // Calling an empty std::function throws, and most tests set no hook. The hook runs before
        // the base class answers, so it sees the installer in the state it has while the box is
        // up.
        if (m_fnPendant)
            m_fnPendant(message);
        return CPresentateurTest::Affiche(message);
    }
    // Gives the texts in the order shown, so comparing the whole list also catches a box too many.
    QStringList Textes() const
    {
        QStringList tab;
        for (const SMessage& m : m_tabMessages)
            tab << m.m_strTexte;
        return tab;
    }
    std::function<void(const SMessage&)> m_fnPendant;
};

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

} // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in QString's own global
// namespace and not in the unnamed one above. Failures then show readable text.
void PrintTo(const QString& str, std::ostream* pFlux)
{
    *pFlux << '"' << str.toStdString() << '"';
}

// Each test gets its own tree, environment and empty record. Tests act through Demarre and the
// planning helpers, then read the outcome back with Version, Repertoire and EtatBoutons.
class InstallDlg : public ::testing::Test
{
  protected:
    InstallDlg()
        : m_home("HOME", m_arbre.Repertoire("home")),
          m_donnees("XDG_DATA_HOME", m_arbre.Repertoire("home/.local/share"))
    {
        // The names decide which file CProfil uses, so they are set before Fichier is asked for.
        // Removing that file makes the test start as on a machine where nothing was ever
        // installed.
        CProfil::SetNoms(QStringLiteral("Telqan"), QStringLiteral("Install"));
        QFile::remove(CProfil::Fichier());
        m_arbre.Fichier("dist/Sentoly", "programme");
        m_arbre.Fichier("dist/Install", "installateur");
        m_arbre.Fichier("dist/Sentoly.hlp", "aide");
        // With no content given, the file holds its own path, "dist/Haute-Route.sen". The update
        // test relies on this to write an example identical to the shipped one.
        m_arbre.Fichier("dist/Haute-Route.sen");
        m_arbre.Fichier("dist/Route-des-Cols.sen");
        m_arbre.Fichier("dist/notes.txt");
        fs::permissions(m_arbre / "dist/Sentoly", fs::perms::owner_all);
    }
    ~InstallDlg() override { QFile::remove(CProfil::Fichier()); }

    // A new start of the installer.
    std::unique_ptr<CInstallDlg> Demarre()
    {
        auto pDlg = std::make_unique<CInstallDlg>();
        // A zero pause keeps the tests fast; the painting test sets its own. The source is set
        // here because the files would otherwise be looked for outside the tree.
        pDlg->m_nPause = 0;
        pDlg->m_strSource = Q(m_arbre / "dist");
        pDlg->show();
        return pDlg;
    }
    // Writes the two values an earlier installation would have left. Call it before Demarre, since
    // the buttons and any warning at startup follow from them.
    static void Enregistre(const QString& strVersion, const QString& strRepertoire)
    {
        CProfil::WriteProfileString(QStringLiteral("Sentoly"), QStringLiteral("Version en cours"),
                                    strVersion);
        CProfil::WriteProfileString(QStringLiteral("Sentoly"), QStringLiteral("Répertoire"), strRepertoire);
    }
    // The default "(rien)" means the value was never written, which differs from "aucune", the
    // text the installer writes when it resets the record.
    static QString Version()
    {
        return CProfil::GetProfileString(QStringLiteral("Sentoly"), QStringLiteral("Version en cours"),
                                         QStringLiteral("(rien)"));
    }
    // Reads the recorded directory; the overload taking a CAutomateDialogues plans a dialog
    // instead.
    static QString Repertoire()
    {
        return CProfil::GetProfileString(QStringLiteral("Sentoly"), QStringLiteral("Répertoire"),
                                         QStringLiteral("(rien)"));
    }
    // Expects the state table: whether "Installer" shows, its caption, whether
    // "Désinstaller" is enabled.
    static void EtatBoutons(const CInstallDlg& dlg, bool bInstaller, const QString& strLegende,
                            bool bDesinstaller)
    {
        // isVisible is true only once the window itself is shown, which Demarre sees to. The
        // caption is checked even when the button is hidden.
        EXPECT_EQ(dlg.Bouton(IDC_INSTALLER)->isVisible(), bInstaller);
        EXPECT_EQ(dlg.Bouton(IDC_INSTALLER)->text(), strLegende);
        EXPECT_EQ(dlg.Bouton(IDC_DESINSTALLER)->isEnabled(), bDesinstaller);
    }
    // Plans the directory dialog: checks its proposal, types strRepertoire, "Suivant ".
    void Repertoire(CAutomateDialogues& automate, const QString& strRepertoire)
    {
        // The text is captured by value because the lambda runs when the dialog opens, long after
        // this function has returned.
        automate.Ajoute([strRepertoire](QDialog* p) {
            auto* pDlg = qobject_cast<CRepertoireDlg*>(p);
            ASSERT_NE(pDlg, nullptr);
            EXPECT_EQ(pDlg->Controle<QLineEdit>(IDC_REPERTOIRE)->text(), CInstallDlg::RepertoireParDefaut());
            pDlg->Controle<QLineEdit>(IDC_REPERTOIRE)->setText(strRepertoire);
            pDlg->Controle<QPushButton>(IDOK)->click();
        });
    }
    // nBouton chooses the way out: IDOK goes on, IDC_PRECEDENT returns to the directory dialog,
    // IDCANCEL gives up. The string behind pstrTexte is filled when the dialog appears, so it must
    // live until then.
    void Confirmation(CAutomateDialogues& automate, int nBouton, QString* pstrTexte = nullptr)
    {
        automate.Ajoute([nBouton, pstrTexte](QDialog* p) {
            auto* pDlg = qobject_cast<CConfirmationDlg*>(p);
            ASSERT_NE(pDlg, nullptr);
            if (pstrTexte)
                *pstrTexte = pDlg->Controle<QLabel>(IDC_TEXTE)->text();
            pDlg->Controle<QPushButton>(nBouton)->click();
        });
    }
    // Records strRepertoire as installed, starts, presses "Désinstaller" and
    // expects the refusal with strRaison.
    std::unique_ptr<CInstallDlg> DesinstallationRefusee(const QString& strRepertoire, const QString& strRaison)
    {
        Enregistre(QStringLiteral("1.8"), strRepertoire);
        // The list is emptied before the start, so the comparison below covers startup as well: a
        // warning there, or a question before the refusal, would add an entry.
        m_boites.m_tabMessages.clear();
        auto pDlg = Demarre();
        pDlg->Bouton(IDC_DESINSTALLER)->click();
        EXPECT_EQ(m_boites.Textes(), QStringList{QStringLiteral("Désinstallation refusée :\nLe répertoire\n   ") +
                                                 strRepertoire + u'\n' + strRaison +
                                                 QStringLiteral("\n\nRien n'a été supprimé.")})
            << strRepertoire.toStdString();
        // The dialog is handed back so that the caller can check its buttons after the refusal.
        return pDlg;
    }
    // Installs a clean machine into strRepertoire.
    void Installe(CInstallDlg& dlg, const QString& strRepertoire)
    {
        // Both answers are queued before the click, which does not return until the dialogs have
        // closed and the installation has ended.
        CAutomateDialogues automate;
        Repertoire(automate, strRepertoire);
        Confirmation(automate, IDOK);
        dlg.Bouton(IDC_INSTALLER)->click();
        // This proves that both dialogs came up, not that anything was installed, so the helper
        // also serves the directory that cannot be created.
        EXPECT_TRUE(automate.Fini());
    }

    // Members are initialised in the order declared here, whatever the constructor's list says.
    // The tree has to come first because the two variables take directories made in it, and it is
    // destroyed after them.
    CArbre m_arbre;
    CVariable m_home, m_donnees;
    CBoites m_boites;
};

TEST_F(InstallDlg, CleanMachine)
{
    auto pDlg = Demarre();
    EtatBoutons(*pDlg, true, QStringLiteral("Installer"), false);
    EXPECT_EQ(pDlg->m_strVersionInstallee, QStringLiteral("aucune"));
    EXPECT_EQ(pDlg->m_strRepertoire, QString());
    EXPECT_EQ(pDlg->windowTitle(), QStringLiteral("Install"));
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    EXPECT_EQ(CInstallDlg::RepertoireParDefaut(), Q(m_arbre / "home/.local/share/Sentoly"));
    EXPECT_EQ(CInstallDlg::TextePanneau(QStringLiteral("aucune"), QString()),
              QStringLiteral("\nVersion actuelle : aucune\nRépertoire : \nVersion disponnible : 1.8"));

    // The picture at the top left, the panel over it.
    const QImage image = pDlg->grab().toImage();
    const QImage bitmap(QStringLiteral(":/install/bitmap129.png"));
    ASSERT_FALSE(bitmap.isNull());
    // The same coordinates in the window and in the bitmap show that the picture is drawn from the
    // corner, unscaled.
    EXPECT_EQ(image.pixel(3, 3), bitmap.pixel(3, 3));
    // The next two points fall on the panel and have its fixed colours; the last one lies beside
    // it, where the picture must show through.
    EXPECT_EQ(image.pixel(100, 135), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(380, 205), qRgb(100, 219, 253));
    EXPECT_EQ(image.pixel(390, 150), bitmap.pixel(390, 150));
}

TEST_F(InstallDlg, InstallCreatesTheDirectoryLevelByLevelAndRecordsIt)
{
    // Neither Outils nor Rando exists yet, so three levels have to be created.
    const QString strCible = Q(m_arbre / "Outils/Rando/Sentoly");
    auto pDlg = Demarre();
    QString strProgression;
    int nPosition = -1;
    m_boites.m_fnPendant = [&](const SMessage&) {
        // The progress window lives only as long as the operation. Its text and position are
        // therefore copied while the closing box is up; after the click Progression() is null.
        ASSERT_NE(pDlg->Progression(), nullptr);
        strProgression = pDlg->Progression()->Texte();
        nPosition = pDlg->Progression()->Position();
    };
    CAutomateDialogues automate;
    Repertoire(automate, strCible);
    QString strConfirmation;
    Confirmation(automate, IDOK, &strConfirmation);
    pDlg->Bouton(IDC_INSTALLER)->click();
    EXPECT_TRUE(automate.Fini());

    EXPECT_EQ(strConfirmation, QStringLiteral("Installation de Sentoly 1.8\n\n   Répertoire : ") + strCible);
    EXPECT_EQ(m_boites.Textes(), QStringList{QStringLiteral("  La version 1.8 est installé.  ")});
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, QStringLiteral("Installation Sentoly"));
    EXPECT_EQ(strProgression, QStringLiteral("Installation 1.8 terminée."));
    EXPECT_EQ(nPosition, 100);
    EXPECT_EQ(pDlg->Progression(), nullptr);
    // The exact set shows what is selected: the .sen files go into Exemples, notes.txt stays
    // behind, and Sentoly.png appears although dist has none.
    EXPECT_EQ(Liste(strCible.toStdString()),
              (std::set<std::string>{"Sentoly", "Install", "Sentoly.hlp", "Sentoly.png", "Exemples/",
                                     "Exemples/Haute-Route.sen", "Exemples/Route-des-Cols.sen"}));
    EXPECT_EQ(Contenu(strCible.toStdString() + "/Sentoly"), "programme");
    EXPECT_TRUE(fs::exists(CheminEntreeBureau().toStdString()));
    EXPECT_EQ(Version(), QStringLiteral("1.8"));
    EXPECT_EQ(Repertoire(), strCible);
    // The record's levels: organisation, application, section, value.
    EXPECT_TRUE(CProfil::Fichier().endsWith(QStringLiteral("/Telqan/Install.ini")));
    // Reading the file with QSettings checks the stored layout without going through CProfil,
    // whose reading and writing could agree on a wrong key.
    const QSettings record(CProfil::Fichier(), QSettings::IniFormat);
    EXPECT_EQ(record.value(QStringLiteral("Sentoly/Répertoire")).toString(), strCible);
    // With the current version in place there is nothing to install, so the button is hidden while
    // its caption is kept.
    EtatBoutons(*pDlg, false, QStringLiteral("Installer"), true);

    // A new start shows the same state, and quits without asking.
    pDlg.reset();
    m_boites.m_tabMessages.clear();
    // The old dialog was released first because an assignment alone would build the new one while
    // the old one still existed.
    pDlg = Demarre();
    EtatBoutons(*pDlg, false, QStringLiteral("Installer"), true);
    // The hook set above is still active and demands a progress window, so a box shown here would
    // fail on that too.
    pDlg->Bouton(IDC_QUITTER)->click();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

TEST_F(InstallDlg, DefaultDirectoryAndTypedForms)
{
    auto pDlg = Demarre();
    Installe(*pDlg, CInstallDlg::RepertoireParDefaut());
    EXPECT_EQ(Repertoire(), Q(m_arbre / "home/.local/share/Sentoly"));
    // The directory and the program share the name, hence the doubled Sentoly.
    EXPECT_TRUE(fs::exists(m_arbre / "home/.local/share/Sentoly/Sentoly"));

    // The tilde becomes HOME, the doubled slash is reduced to one and the trailing one dropped.
    EXPECT_EQ(CInstallDlg::Normalise(QStringLiteral("~/Logiciels//Sentoly/")),
              Q(m_arbre / "home/Logiciels/Sentoly"));
    EXPECT_EQ(CInstallDlg::Normalise(QStringLiteral("/opt/./Sentoly")), QStringLiteral("/opt/Sentoly"));
    EXPECT_EQ(CInstallDlg::Normalise(QStringLiteral("Sentoly")), QDir::current().absoluteFilePath("Sentoly"));
    // An empty entry stays empty; resolved like the relative name above, it would turn into the
    // working directory.
    EXPECT_EQ(CInstallDlg::Normalise(QString()), QString());

    // The files come from the working directory, or from the installer's
    // own when only that one holds Sentoly.
    const QString strDist = Q(m_arbre / "dist"), strVide = Q(m_arbre.Repertoire("vide"));
    // The first argument is the working directory, the second the installer's. The first wins when
    // it holds Sentoly, even if the second does too.
    EXPECT_EQ(CInstallDlg::RepertoireSource(strDist, strVide), strDist);
    EXPECT_EQ(CInstallDlg::RepertoireSource(strVide, strDist), strDist);
    EXPECT_EQ(CInstallDlg::RepertoireSource(strDist, strDist + QStringLiteral("/.")), strDist);
    // Here neither holds the program, as vide/.. is the root of the tree, and the answer falls
    // back to the first.
    EXPECT_EQ(CInstallDlg::RepertoireSource(strVide, strVide + QStringLiteral("/..")), strVide);
}

TEST_F(InstallDlg, BackBringsBackTheDefaultDirectory)
{
    auto pDlg = Demarre();
    {
        // The block ends this automaton before automate2 is created, so that one at a time deals
        // with the dialogs.
        CAutomateDialogues automate;
        Repertoire(automate, Q(m_arbre / "tape"));
        // Going back discards "tape": the dialog opens a second time with the default, as the
        // helper asserts.
        Confirmation(automate, IDC_PRECEDENT);
        Repertoire(automate, Q(m_arbre / "tape2")); // checks the default is proposed again
        Confirmation(automate, IDCANCEL);
        pDlg->Bouton(IDC_INSTALLER)->click();
        EXPECT_TRUE(automate.Fini());
    }
    // Neither typed directory exists, because creation waits for the confirmation to be accepted.
    EXPECT_FALSE(fs::exists(m_arbre / "tape"));
    EXPECT_FALSE(fs::exists(m_arbre / "tape2"));
    EXPECT_EQ(Version(), QStringLiteral("(rien)"));
    EtatBoutons(*pDlg, true, QStringLiteral("Installer"), false);

    CAutomateDialogues automate2;
    automate2.Ajoute([](QDialog* p) { p->reject(); });
    pDlg->Bouton(IDC_INSTALLER)->click();
    // One dialog handled means that rejecting the directory ended the operation without a
    // confirmation.
    EXPECT_EQ(automate2.NbTraites(), 1);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

TEST_F(InstallDlg, DirectoryThatCannotBeCreated)
{
    // A plain file in the middle of the path blocks the creation whatever rights the tests run
    // with, which a read-only directory would not do for root.
    m_arbre.Fichier("fichier");
    auto pDlg = Demarre();
    Installe(*pDlg, Q(m_arbre / "fichier/Sentoly"));
    EXPECT_EQ(m_boites.Textes(),
              QStringList{QStringLiteral("Pb d'installation :\nLe répertoire\n   ") +
                          Q(m_arbre / "fichier/Sentoly") + QStringLiteral("\nne peut pas etre créé.\n")});
    EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, QStringLiteral("ERREUR"));
    // The failure comes before anything is recorded: no version, no desktop entry, and the button
    // still offers the installation for another try.
    EXPECT_EQ(Version(), QStringLiteral("(rien)"));
    EXPECT_FALSE(fs::exists(CheminEntreeBureau().toStdString()));
    EtatBoutons(*pDlg, true, QStringLiteral("Installer"), false);
    EXPECT_EQ(pDlg->Progression(), nullptr);
}

TEST_F(InstallDlg, OlderVersionIsUpdatedInPlaceAndKeepsItsCaption)
{
    const std::string strAncien = m_arbre.Repertoire("Sentoly17");
    m_arbre.Fichier("Sentoly17/Sentoly", "ancien");
    m_arbre.Fichier("Sentoly17/Exemples/Mon-raid.sen", "le mien");
    // A shipped example the user changed, and one as shipped.
    m_arbre.Fichier("Sentoly17/Exemples/Haute-Route.sen", "modifié");
    // The content is given explicitly to equal the file in dist. The default would have been this
    // file's own path, and the example would have counted as changed.
    m_arbre.Fichier("Sentoly17/Exemples/Route-des-Cols.sen", "dist/Route-des-Cols.sen");
    Enregistre(QStringLiteral("1.7"), Q(strAncien));
    auto pDlg = Demarre();
    EtatBoutons(*pDlg, true, QStringLiteral("Mise à jour"), true);

    // Cancel first: nothing happens.
    m_boites.m_tabReponses = {IDCANCEL};
    // Stays empty on purpose: an update reuses the recorded directory, so a dialog would be
    // unexpected.
    CAutomateDialogues automate;
    pDlg->Bouton(IDC_INSTALLER)->click();
    EXPECT_EQ(Contenu(strAncien + "/Sentoly"), "ancien");
    // The single queued answer was used up by the refusal, so this second click gets the default
    // answer and goes ahead.
    pDlg->Bouton(IDC_INSTALLER)->click();
    EXPECT_EQ(automate.NbTraites(), 0); // no directory asked
    // The question appears twice, for the refusal and for the real update. The report names the
    // changed Haute-Route.sen and the user's own Mon-raid.sen, but not Route-des-Cols.sen, which
    // equals the shipped file.
    EXPECT_EQ(m_boites.Textes(),
              (QStringList{
                  QStringLiteral("Remplacement de votre version 1.7\n Par la version 1.8\n\n Confirmer ?\n"),
                  QStringLiteral("Remplacement de votre version 1.7\n Par la version 1.8\n\n Confirmer ?\n"),
                  QStringLiteral("  La version 1.8 est installé.  \n\nVos raids, gardés tels quels dans ") +
                      Q(strAncien) +
                      QStringLiteral(" :\n   Exemples/Haute-Route.sen\n   Exemples/Mon-raid.sen\n")}));
    EXPECT_EQ(Contenu(strAncien + "/Sentoly"), "programme");
    EXPECT_EQ(Contenu(strAncien + "/Exemples/Mon-raid.sen"), "le mien");
    // The shipped version must not overwrite an example the user has edited.
    EXPECT_EQ(Contenu(strAncien + "/Exemples/Haute-Route.sen"), "modifié");
    EXPECT_EQ(Contenu(strAncien + "/Exemples/Route-des-Cols.sen"), "dist/Route-des-Cols.sen");
    EXPECT_EQ(Version(), QStringLiteral("1.8"));
    EXPECT_EQ(Repertoire(), Q(strAncien));
    EtatBoutons(*pDlg, false, QStringLiteral("Mise à jour"), true);

    // Uninstalled, the button comes back with the caption it had; the
    // user's raids stay.
    m_boites.m_tabMessages.clear();
    pDlg->Bouton(IDC_DESINSTALLER)->click();
    // Route-des-Cols.sen is as shipped and goes with the program; the two kept by the update are
    // kept again, and so is the directory that holds them.
    EXPECT_EQ(Liste(strAncien),
              (std::set<std::string>{"Exemples/", "Exemples/Haute-Route.sen", "Exemples/Mon-raid.sen"}));
    EtatBoutons(*pDlg, true, QStringLiteral("Mise à jour"), false);
}

TEST_F(InstallDlg, StaleRecordIsReportedOnceAndReset)
{
    struct SCas {
        QString m_strVersion;
        QString m_strRepertoire;
    };
    // Two ways for a record to be stale: an older version whose directory has disappeared, and the
    // current version with no directory recorded.
    const SCas tabCas[] = {
        {QStringLiteral("1.7"), Q(m_arbre / "efface")},
        {QStringLiteral("1.8"), QString()},
    };
    for (const SCas& cas : tabCas) {
        Enregistre(cas.m_strVersion, cas.m_strRepertoire);
        m_boites.m_tabMessages.clear();
        // The warning is expected as soon as the dialog starts, before any button is pressed.
        auto pDlg = Demarre();
        EXPECT_EQ(m_boites.Textes(),
                  QStringList{QStringLiteral("La version ") + cas.m_strVersion +
                              QStringLiteral(" n'est plus accessible par l'installateur.\n\n"
                                             "Vous devrez la désinstaller à la main !")});
        EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, QStringLiteral("ERREUR"));
        EtatBoutons(*pDlg, true, QStringLiteral("Installer"), false);
        // The reset writes "aucune" and an empty directory rather than removing the values, or
        // "(rien)" would come back here.
        EXPECT_EQ(Version(), QStringLiteral("aucune"));
        EXPECT_EQ(Repertoire(), QString());
        pDlg.reset();
        m_boites.m_tabMessages.clear();
        // The second start reads the record just reset, so it has nothing left to warn about.
        pDlg = Demarre();
        EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
    }
}

TEST_F(InstallDlg, QuitAsksOnlyWhenNotInstalled)
{
    auto pDlg = Demarre();
    // One refusal is queued, so the first click leaves the window open and the second, with the
    // default answer, closes it.
    m_boites.m_tabReponses = {IDCANCEL};
    pDlg->Bouton(IDC_QUITTER)->click();
    EXPECT_TRUE(pDlg->isVisible());
    pDlg->Bouton(IDC_QUITTER)->click();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_EQ(m_boites.Textes(), QStringList(2, QStringLiteral("Vous n'avez pas installé Sentoly 1.8,\n\n"
                                                               "Confirmer l'abandon de l'installation ?\n")));

    // Escape ends at once.
    m_boites.m_tabMessages.clear();
    pDlg = Demarre();
    // Escape skips the question that the Quitter button asks, even though nothing is installed.
    QTest::keyClick(pDlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_EQ(pDlg->result(), IDCANCEL);
    EXPECT_TRUE(m_boites.m_tabMessages.isEmpty());
}

TEST_F(InstallDlg, UninstallDeletesTheTreeTheEntryAndTheRecord)
{
    const std::string strParent = m_arbre.Repertoire("Logiciels");
    // A neighbour of the installation, there to show that the deletion stops at the Sentoly
    // directory.
    m_arbre.Fichier("Logiciels/a-moi.txt");
    const QString strCible = Q(strParent + "/Sentoly");
    auto pDlg = Demarre();
    Installe(*pDlg, strCible);
    m_boites.m_tabMessages.clear();

    // The first click is refused and must leave both the files and the record as they were.
    m_boites.m_tabReponses = {IDCANCEL};
    pDlg->Bouton(IDC_DESINSTALLER)->click();
    EXPECT_TRUE(fs::exists(strCible.toStdString() + "/Sentoly"));
    EXPECT_EQ(Version(), QStringLiteral("1.8"));

    QString strProgression;
    m_boites.m_fnPendant = [&](const SMessage& m) {
        // The question comes up before the progress window exists, hence the test for null. The
        // closing box comes later, and its text is the one kept.
        if (pDlg->Progression())
            strProgression = pDlg->Progression()->Texte();
        // Set after the refused attempt, the hook checks the second question and the closing box
        // for the topmost flag.
        EXPECT_TRUE(m.m_nType & MB_TOPMOST);
    };
    pDlg->Bouton(IDC_DESINSTALLER)->click();
    // The files to be deleted are listed in sorted order by relative path, without a line for the
    // Exemples directory itself.
    const QString strQuestion =
        QStringLiteral("Confirmer la désinstallation de votre logiciel\n\n Sentoly 1.8\n\nSeront supprimés de ") +
        strCible +
        QStringLiteral(" :\n   Exemples/Haute-Route.sen\n   Exemples/Route-des-Cols.sen\n   Install\n   Sentoly\n"
                       "   Sentoly.hlp\n   Sentoly.png\n");
    EXPECT_EQ(m_boites.Textes(),
              (QStringList{strQuestion, strQuestion, QStringLiteral("  Sentoly est désinstallé.  ")}));
    EXPECT_EQ(m_boites.m_tabMessages[2].m_strTitre, QStringLiteral("Désinstallation Sentoly"));
    EXPECT_EQ(strProgression, QStringLiteral("Désinstallation Sentoly terminée."));
    // Once emptied, Sentoly is removed as well, but its parent stays with the user's file.
    EXPECT_EQ(Liste(strParent), (std::set<std::string>{"a-moi.txt"}));
    // An empty set means that directories created here by the installation have gone too, not just
    // the files in them.
    EXPECT_EQ(Liste(m_arbre / "home/.local/share"), (std::set<std::string>{}));
    EXPECT_EQ(Version(), QStringLiteral("aucune"));
    EXPECT_EQ(Repertoire(), QString());
    EtatBoutons(*pDlg, true, QStringLiteral("Installer"), false);
}

TEST_F(InstallDlg, UninstallRefusesRootHomeAndDirectoriesWithoutTheProgram)
{
    // With a file of the program's name in the home directory, a check for the program alone would
    // accept it; the refusal has to come from the rule on home.
    m_arbre.Fichier("home/Sentoly", "un Sentoly dans le répertoire personnel");
    m_arbre.Fichier("Documents/lettre.txt");
    struct SCas {
        QString m_strRepertoire;
        QString m_strRaison;
    };
    // A path is judged by its spelling as well as its target: home/../home/. leads to the home
    // directory but is refused for its dots. The root of the tree is refused because home lies
    // below it.
    const SCas tabCas[] = {
        {QStringLiteral("/"), QStringLiteral("est la racine du système de fichiers.")},
        {Q(m_arbre / "home"), QStringLiteral("est ou contient votre répertoire personnel.")},
        {Q(m_arbre / "home/../home/."), QStringLiteral("n'est pas un chemin absolu sans niveau \".\" ni \"..\".")},
        {Q(m_arbre.Racine()), QStringLiteral("est ou contient votre répertoire personnel.")},
        {Q(m_arbre / "Documents"), QStringLiteral("ne contient pas le programme Sentoly.")},
    };
    for (const SCas& cas : tabCas) {
        auto pDlg = DesinstallationRefusee(cas.m_strRepertoire, cas.m_strRaison);
        EXPECT_EQ(m_boites.m_tabMessages[0].m_strTitre, QStringLiteral("ERREUR"));
        // A refusal leaves the record alone, so the program still counts as installed and
        // "Désinstaller" stays enabled.
        EXPECT_EQ(Version(), QStringLiteral("1.8"));
        EXPECT_EQ(Repertoire(), cas.m_strRepertoire);
        EtatBoutons(*pDlg, false, QStringLiteral("Installer"), true);
    }
    EXPECT_TRUE(fs::exists(m_arbre / "home/Sentoly"));
    EXPECT_TRUE(fs::exists(m_arbre / "Documents/lettre.txt"));

    // A link to the home directory is the home directory.
    fs::create_directory_symlink(m_arbre / "home", m_arbre / "lien");
    EXPECT_EQ(RefusDesinstallation(Q(m_arbre / "lien")), ERefusDesinstallation::Personnel);
    // "/.." also leads to the root, but the rule on dots answers first; "//" has no such level and
    // is recognised as the root.
    EXPECT_EQ(RefusDesinstallation(QStringLiteral("/..")), ERefusDesinstallation::CheminDouteux);
    EXPECT_EQ(RefusDesinstallation(QStringLiteral("//")), ERefusDesinstallation::Racine);
    EXPECT_EQ(RefusDesinstallation(QString()), ERefusDesinstallation::SansProgramme);
    m_arbre.Fichier("Installe/Sentoly");
    // Aucun means that the path passed these tests, for which a file named Sentoly is enough.
    // Whether the files came from this installer is decided separately, as the crafted records
    // below show.
    EXPECT_EQ(RefusDesinstallation(Q(m_arbre / "Installe")), ERefusDesinstallation::Aucun);
}

TEST_F(InstallDlg, AboutBoxFromTheContextMenu)
{
    auto pDlg = Demarre();
    CAutomateDialogues automate;
    QString strTitre;
    // Queued first, because the About box opens from inside the menu's action.
    automate.Ajoute([&](QDialog* p) {
        strTitre = p->windowTitle();
        EXPECT_NE(p->findChild<QLabel*>(), nullptr);
        p->accept();
    });
    // The menu runs its own event loop and blocks sendEvent, so a timer armed beforehand has to
    // find it and act on it from within.
    QTimer::singleShot(20, [] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(pMenu, nullptr);
        ASSERT_EQ(pMenu->actions().size(), 1);
        EXPECT_EQ(pMenu->actions()[0]->text(), QStringLiteral("&A propos de Install..."));
        pMenu->actions()[0]->trigger();
        // Triggering an action from code does not close the menu. Without this its loop would go
        // on and sendEvent would not return.
        pMenu->close();
    });
    QContextMenuEvent evenement(QContextMenuEvent::Mouse, QPoint(20, 20), pDlg->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(pDlg.get(), &evenement);
    EXPECT_EQ(strTitre, QStringLiteral("A propos de Install"));
}

namespace
{

// Counts the paint events of the object it is installed on, as a sign that events are being
// processed.
class CPeintures : public QObject
{
  public:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPeintures;
        // False lets the event go on to the dialog; true would swallow the painting being
        // measured.
        return false;
    }
    int m_nPeintures = 0;
};

} // namespace

TEST_F(InstallDlg, WindowKeepsPaintingDuringThePauses)
{
    auto pDlg = Demarre();
    // Replaces the zero set by Demarre, since a pause must last long enough to be observed.
    pDlg->m_nPause = 400;
    CPeintures peintures;
    pDlg->installEventFilter(&peintures);
    QTimer repeint;
    // update() merely posts a request, and the paint event follows when the event loop runs. A
    // pause that blocked the loop would leave the count almost unchanged.
    QObject::connect(&repeint, &QTimer::timeout, pDlg.get(), [&] { pDlg->update(); });
    repeint.start(10);
    int nAvantBoite = -1;
    // Takes the count when the closing box appears, after the first pause. The starting -1 would
    // fail the last check if no box came.
    m_boites.m_fnPendant = [&](const SMessage&) { nAvantBoite = peintures.m_nPeintures; };
    QElapsedTimer duree;
    duree.start();
    Installe(*pDlg, Q(m_arbre / "Sentoly"));
    // Two pauses of 400 ms give the 800. In the first, a request every 10 ms allows about 40
    // repaints, and asking for 20 leaves room for a slow machine.
    EXPECT_GE(duree.elapsed(), 800); // two pauses
    // A repaint every 10 ms through the first pause; the dozen steps alone
    // could not give that many.
    EXPECT_GE(nAvantBoite, 20);
}

namespace
{

void EcritTexte(const std::string& strChemin, const std::string& strTexte)
{
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the caller goes on.
    std::ofstream(strChemin) << strTexte;
}

} // namespace

TEST_F(InstallDlg, CraftedRecordsNeverWidenTheUninstall)
{
    // A directory of the user's holding a file called Sentoly, and a
    // manifest crafted to list the user's files with their true checksums.
    m_arbre.Fichier("victime/Sentoly", "mon Sentoly");
    m_arbre.Fichier("victime/lettre.txt", "ma lettre");
    m_arbre.Fichier("data/garde.txt");
    const std::string strInstalle = m_arbre / "installe";
    {
        // A genuine installation, whose own manifest is overwritten below. The dialog is closed by
        // then.
        auto pDlg = Demarre();
        Installe(*pDlg, Q(strInstalle));
    }
    SManifeste forge;
    // The checksums match the files in victime exactly, so the manifest alone would allow their
    // deletion. Sentoly is a shipped name, but its content here is not the shipped "programme".
    forge.m_mapFichiers = {{"Sentoly", Empreinte("mon Sentoly")}, {"lettre.txt", Empreinte("ma lettre")}};
    forge.m_setRepertoires = {"."};
    EcritTexte(CInstallDlg::CheminManifeste().toStdString(), TexteManifeste(forge));
    fs::create_directory_symlink(strInstalle, m_arbre / "lien");
    // Taken once everything is in place. Liste compares names and not contents, so rewriting the
    // record's values on each pass does not disturb the comparison.
    const auto avant = Liste(m_arbre.Racine());

    const QString strDouteux = QStringLiteral("n'est pas un chemin absolu sans niveau \".\" ni \"..\".");
    struct SCas {
        QString m_strRepertoire;
        QString m_strRaison;
    };
    // victime and dist fail for opposite reasons: the first holds files that are listed but not
    // shipped, the second files that are shipped but not listed with their checksum. A file must
    // be both to be deleted. The link comes in three spellings because a trailing slash makes the
    // system follow it, which would hide that it is a link.
    const SCas tabCas[] = {
        {Q(m_arbre / "victime"), QStringLiteral("ne contient aucun fichier installé par cet installateur.")},
        {Q(m_arbre / "data/../victime"), strDouteux},
        {QStringLiteral("."), strDouteux},
        {Q(m_arbre / "dist"), QStringLiteral("ne contient aucun fichier installé par cet installateur.")},
        {Q(m_arbre / "lien"), QStringLiteral("est un lien symbolique.")},
        {Q(m_arbre / "lien/"), QStringLiteral("est un lien symbolique.")},
        {Q(m_arbre / "lien//"), QStringLiteral("est un lien symbolique.")},
    };
    for (const SCas& cas : tabCas) {
        // The helper records the case's directory, presses the button and expects the refusal as
        // the sole message.
        DesinstallationRefusee(cas.m_strRepertoire, cas.m_strRaison);
        EXPECT_EQ(Version(), QStringLiteral("1.8"));
    }
    EXPECT_EQ(Liste(m_arbre.Racine()), avant);

    // On the real installation the crafted manifest removes nothing at all:
    // the files it lists are not shipped, and the shipped ones are not listed.
    Enregistre(QStringLiteral("1.8"), Q(strInstalle));
    m_boites.m_tabMessages.clear();
    auto pDlg = Demarre();
    pDlg->Bouton(IDC_DESINSTALLER)->click();
    EXPECT_EQ(Liste(m_arbre.Racine()), avant);
}

TEST_F(InstallDlg, UninstallKeepsTheUsersRaidsAndSaysSo)
{
    const std::string strCible = m_arbre / "Sentoly";
    // The outcome has to be the same with and without a manifest. In the second pass the files in
    // dist are the reference the test leaves for telling shipped files from the user's.
    for (const bool bManifeste : {true, false}) {
        m_boites.m_tabMessages.clear();
        auto pDlg = Demarre();
        Installe(*pDlg, Q(strCible));
        // Three kinds of things to keep: a new raid, a shipped example edited after the
        // installation, and a directory the installer did not create.
        m_arbre.Fichier("Sentoly/Exemples/Mon-raid.sen", "le mien");
        m_arbre.Fichier("Sentoly/Exemples/Haute-Route.sen", "modifié");
        m_arbre.Fichier("Sentoly/notes/a-moi.txt", "mes notes");
        if (!bManifeste) { // as an older installer left it
            ASSERT_TRUE(QFile::remove(CInstallDlg::CheminManifeste()));
        }
        m_boites.m_tabMessages.clear();
        pDlg->Bouton(IDC_DESINSTALLER)->click();
        // The same sorted list must appear in the question, before anything is deleted, and again
        // in the closing report.
        const QString strGardes =
            QStringLiteral("   Exemples/Haute-Route.sen\n   Exemples/Mon-raid.sen\n   notes/a-moi.txt\n");
        // An assertion that stops the test, because the next lines index the list and a missing
        // box would take them past its end.
        ASSERT_EQ(m_boites.Textes().size(), 2);
        EXPECT_EQ(m_boites.Textes()[0],
                  QStringLiteral("Confirmer la désinstallation de votre logiciel\n\n Sentoly 1.8\n\n"
                                 "Seront supprimés de ") +
                      Q(strCible) +
                      QStringLiteral(" :\n   Exemples/Route-des-Cols.sen\n   Install\n   Sentoly\n"
                                     "   Sentoly.hlp\n   Sentoly.png\n\nSeront conservés :\n") +
                      strGardes);
        EXPECT_EQ(m_boites.Textes()[1], QStringLiteral("  Sentoly est désinstallé.  \n\nConservés dans ") +
                                            Q(strCible) + QStringLiteral(" :\n") + strGardes);
        // Exemples stays because it still holds files, although the installer created it.
        EXPECT_EQ(Liste(strCible), (std::set<std::string>{"Exemples/", "Exemples/Haute-Route.sen",
                                                          "Exemples/Mon-raid.sen", "notes/", "notes/a-moi.txt"}))
            << bManifeste;
        // The manifest has to be gone after both passes: deleted by the uninstall in the first,
        // not written again in the second.
        EXPECT_FALSE(QFile::exists(CInstallDlg::CheminManifeste()));
        EXPECT_EQ(Version(), QStringLiteral("aucune"));
        // The kept files would otherwise still be there for the second pass. The record is already
        // reset, so the next start is that of a clean machine.
        fs::remove_all(strCible);
    }
}
