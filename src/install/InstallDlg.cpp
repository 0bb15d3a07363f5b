/*
 * Runs the installer's main window: install, update, uninstall and quit. The profile holds the
 * installed version and its directory, and the manifest beside it holds the digest of each
 * installed file and the directories created. OnInitDialog loads the profile and sets the buttons;
 * Installe and OnDesinstaller first change the disk, then the manifest, and record the new state
 * last. AUCUNE as the installed version means that nothing is installed. A user's raid is told
 * from a shipped one by its digest, both when examples are copied and when files are planned for
 * removal.
 */
#include "InstallDlg.h"

#include "AProposInstallDlg.h"
#include "Affichage.h"
#include "Bureau.h"
#include "ConfirmationDlg.h"
#include "Fichiers.h"
#include "Images.h"
#include "ProgressionDlg.h"
#include "RepertoireDlg.h"

#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Profil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <filesystem>

namespace
{

constexpr int VERSION_MAJEURE = SENTOLY_VERSION_MAJEURE;
constexpr int VERSION_MINEURE = SENTOLY_VERSION_MINEURE;

// Windows-1252 bytes for the printf-style boxes.
std::string C(const QString& str)
{
    // Returns a temporary: its c_str() lasts only until the end of the statement, so it has to be
    // used directly as an argument of the call.
    return VersCp1252Remplace(str);
}

std::string Chemin(const QString& str)
{
    // File names use the file system's encoding, not the Windows-1252 of the message boxes; the
    // two conversions must not be swapped.
    return QFile::encodeName(str).toStdString();
}

std::filesystem::path Canonique(const QString& str)
{
    std::error_code ec;
    std::filesystem::path chemin = std::filesystem::weakly_canonical(Chemin(str), ec);
    // When the path can't be resolved, the comparison falls back on its plain spelling.
    return ec ? std::filesystem::path(Chemin(str)) : chemin;
}

// One line per entry, indented, at most a screenful.
QString ListeEntrees(const std::vector<std::string>& tab)
{
    constexpr size_t MAX = 12;
    QString str;
    // The list becomes part of a printf format, so "%" is doubled: "50%.sen" goes in as "50%%.sen"
    // and is shown as "50%.sen".
    for (size_t n = 0; n < tab.size() && n < MAX; ++n)
        str += QStringLiteral("   ") + QFile::decodeName(tab[n].c_str()).replace(u'%', QStringLiteral("%%")) + u'\n';
    // With 15 entries, 12 are listed and the last line announces 3 more.
    if (tab.size() > MAX)
        str += QStringLiteral("   ... et %1 autres\n").arg(tab.size() - MAX);
    return str;
}

bool LitManifesteInstalle(SManifeste& manifeste)
{
    QFile fichier(CInstallDlg::CheminManifeste());
    // A manifest above 1 MiB (1 << 20 bytes) is not loaded and counts as absent, so the caller
    // goes on as for an installation without one.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > (1 << 20))
        return false;
    const QByteArray octets = fichier.readAll();
    return LitManifeste(std::string_view(octets.constData(), static_cast<size_t>(octets.size())), manifeste);
}

bool EcritManifeste(const SManifeste& manifeste)
{
    // QSaveFile doesn't create directories, so the one that holds the manifest is made first.
    if (!QDir().mkpath(QFileInfo(CInstallDlg::CheminManifeste()).absolutePath()))
        return false;
    const std::string str = TexteManifeste(manifeste);
    // The text goes to a temporary file that replaces the manifest only at commit(); a failed
    // write leaves the previous manifest whole.
    QSaveFile fichier(CInstallDlg::CheminManifeste());
    return fichier.open(QIODevice::WriteOnly) &&
           fichier.write(str.data(), static_cast<qint64>(str.size())) == static_cast<qint64>(str.size()) &&
           fichier.commit();
}

bool Existe(const std::string& strChemin)
{
    std::error_code ec;
    // The entry itself is tested, so a dangling link counts as present and isn't taken for a free
    // name.
    return std::filesystem::exists(std::filesystem::symlink_status(strChemin, ec));
}

} // namespace

std::vector<std::string> CInstallDlg::s_tabEmpreintesIntegrees;

ERefusDesinstallation RefusDesinstallation(const QString& strRepertoire)
{
    return VerifieRepertoire(Chemin(strRepertoire), Chemin(QDir::homePath()));
}

CInstallDlg::CInstallDlg(QWidget* pParent)
    : CDialogue(pParent),
      m_strSource(RepertoireSource(QStringLiteral("."), QCoreApplication::applicationDirPath()))
{
    setObjectName(QStringLiteral("InstallDlg"));
    SetTitre(QStringLiteral("Install"));
    SetTailleDU(330, 246);
    AjouteBouton(IDC_INSTALLER, QStringLiteral("Installer"), 136, 145, 103, 14);
    AjouteBouton(IDC_DESINSTALLER, QStringLiteral("Désinstaller"), 136, 166, 103, 14);
    AjouteBouton(IDC_QUITTER, QStringLiteral("Quitter"), 136, 187, 103, 14);
    connect(Bouton(IDC_INSTALLER), &QPushButton::clicked, this, &CInstallDlg::OnInstaller);
    connect(Bouton(IDC_DESINSTALLER), &QPushButton::clicked, this, &CInstallDlg::OnDesinstaller);
    connect(Bouton(IDC_QUITTER), &QPushButton::clicked, this, &CInstallDlg::OnQuitter);
}

QPushButton* CInstallDlg::Bouton(int nId) const
{
    return Controle<QPushButton>(nId);
}

QString CInstallDlg::RepertoireParDefaut()
{
    return RepertoireDonneesUtilisateur() + QStringLiteral("/Sentoly");
}

QString CInstallDlg::Normalise(const QString& strRepertoire)
{
    // Without this an empty path would turn into the current directory.
    if (strRepertoire.isEmpty())
        return strRepertoire;
    // With the home at /home/u, "~/Jeux/../Sentoly" becomes "/home/u/Sentoly". Only "~" alone or
    // before "/" is expanded; "~x" is an ordinary relative name. The result is absolute and free
    // of ".." below the root, which VerifieRepertoire later asks of the recorded directory.
    QString str = strRepertoire;
    if (str == u'~' || str.startsWith(QStringLiteral("~/")))
        str = QDir::homePath() + str.mid(1);
    return QDir::cleanPath(QDir::current().absoluteFilePath(str));
}

QString CInstallDlg::RepertoireSource(const QString& strTravail, const QString& strProgramme)
{
    const auto bContientSentoly = [](const QString& strRepertoire) {
        std::error_code ec;
        return std::filesystem::is_regular_file(Chemin(strRepertoire) + "/Sentoly", ec);
    };
    // The program's directory is used only when it holds the Sentoly file and the working
    // directory doesn't; with both or neither, the working directory is kept.
    return !bContientSentoly(strTravail) && bContientSentoly(strProgramme) ? strProgramme : strTravail;
}

QString CInstallDlg::CheminManifeste()
{
    QString str = CProfil::Fichier();
    // The manifest sits beside the profile under the same base name: "x.ini" gives "x.manifeste".
    if (str.endsWith(QStringLiteral(".ini")))
        str.chop(4);
    return str + QStringLiteral(".manifeste");
}

// Collects the digests that count as shipped: the built-in list, the running program, the icon and
// the files in the source directory. When the source is the installation itself, its files are
// left out, because a raid the user changed there would otherwise pass for a shipped one and could
// be removed.
std::set<std::string> CInstallDlg::EmpreintesLivrees(const QString& strRepertoire) const
{
    std::set<std::string> set(s_tabEmpreintesIntegrees.begin(), s_tabEmpreintesIntegrees.end());
    const auto Ajoute = [&set](const std::string& strChemin) {
        // An empty digest must stay out of the set, as it stands for a file that couldn't be
        // hashed.
        const std::string str = EmpreinteFichier(strChemin);
        if (!str.empty())
            set.insert(str);
    };
    Ajoute(Chemin(QCoreApplication::applicationFilePath()));
    QFile icone(QStringLiteral(":/linux/sentoly-128.png"));
    if (icone.open(QIODevice::ReadOnly)) {
        const QByteArray octets = icone.readAll();
        set.insert(Empreinte(std::string_view(octets.constData(), static_cast<size_t>(octets.size()))));
    }
    // Run from the installation itself, its files prove nothing.
    if (Canonique(m_strSource) != Canonique(strRepertoire)) {
        const std::string strSource = Chemin(m_strSource);
        for (const char* szNom : {"/Sentoly", "/Install", "/Sentoly.hlp"})
            Ajoute(strSource + szNom);
        // The examples lie directly in the source directory; only their installed copies are in
        // "Exemples".
        for (const SElementTrouve& element : Cherche(strSource, "*.sen"))
            if (!element.m_bRepertoire)
                Ajoute(element.m_strChemin);
    }
    return set;
}

QString CInstallDlg::TextePanneau(const QString& strVersion, const QString& strRepertoire)
{
    return QStringLiteral("\nVersion actuelle : ") + strVersion + QStringLiteral("\nRépertoire : ") +
           strRepertoire + QStringLiteral("\nVersion disponnible : ") +
           QString::asprintf("%d.%d", VERSION_MAJEURE, VERSION_MINEURE);
}

bool CInstallDlg::OnInitDialog()
{
    CDialogue::OnInitDialog();
    setWindowIcon(IconeInstall());
    m_strVersionInstallee = CProfil::GetProfileString(SECTION, ENTREE_VERSION, AUCUNE);
    m_strRepertoire = CProfil::GetProfileString(SECTION, ENTREE_REPERTOIRE, QString());
    // The record is stale when it names a version without a directory, or a directory that no
    // longer exists. AUCUNE with an empty directory is the normal state before a first
    // installation.
    const bool bPerime =
        m_strRepertoire.isEmpty() ? m_strVersionInstallee != AUCUNE : !EstRepertoire(Chemin(m_strRepertoire));
    if (bPerime) {
        AfficheErreur(C(QStringLiteral("La version %s n'est plus accessible par l'installateur.\n\n"
                                       "Vous devrez la désinstaller à la main !"))
                          .c_str(),
                      C(m_strVersionInstallee).c_str());
        // The stale record is cleared at once, so the window goes on as if nothing were installed
        // and the message doesn't return at the next start.
        m_strVersionInstallee = AUCUNE;
        m_strRepertoire.clear();
        Enregistre();
    }
    m_strVersionDisponible = QString::asprintf("%d.%d", VERSION_MAJEURE, VERSION_MINEURE);
    // With the available version already installed there is nothing to offer. Any other installed
    // version, older or newer, leaves the button in place, renamed below.
    if (m_strVersionDisponible.isEmpty() || m_strVersionInstallee == m_strVersionDisponible)
        Bouton(IDC_INSTALLER)->hide();
    if (m_strVersionInstallee == AUCUNE) {
        Bouton(IDC_DESINSTALLER)->setEnabled(false);
        return true;
    }
    Bouton(IDC_DESINSTALLER)->setEnabled(true);
    if (m_strVersionInstallee != m_strVersionDisponible)
        Bouton(IDC_INSTALLER)->setText(QStringLiteral("Mise à jour"));
    return true;
}

void CInstallDlg::Enregistre()
{
    CProfil::WriteProfileString(SECTION, ENTREE_VERSION, m_strVersionInstallee);
    CProfil::WriteProfileString(SECTION, ENTREE_REPERTOIRE, m_strRepertoire);
}

void CInstallDlg::Pause()
{
    // The window keeps painting; clicks and keys wait for the end of the step.
    QEventLoop boucle;
    // A negative delay counts as 0. The loop is also the timer's context object, so the timer
    // can't outlive it.
    QTimer::singleShot(qMax(0, m_nPause), &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

void CInstallDlg::OuvreProgression()
{
    m_pProgression = new CProgressionDlg(this);
    m_pProgression->setModal(false);
    m_pProgression->show();
    // The copies run on this same thread, so the box gets its chance to paint before they start;
    // user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CInstallDlg::FermeProgression()
{
    delete m_pProgression;
    // OnCancel reads a null pointer as "no step running", so it has to be reset here.
    m_pProgression = nullptr;
    update();
}

void CInstallDlg::OnInstaller()
{
    // An update goes into the recorded directory and asks only for a confirmation; the choice of a
    // directory is for a first installation.
    if (m_strVersionInstallee != AUCUNE) {
        if (DemandeConfirmation("Sentoly",
                                "Remplacement de votre version %s\n Par la version %s\n\n Confirmer ?\n",
                                C(m_strVersionInstallee).c_str(), C(m_strVersionDisponible).c_str()))
            Installe(m_strRepertoire);
        return;
    }
    // One turn per choice of directory: cancelling either dialog leaves, "Précédent" ends with
    // IDOK but m_bInstall cleared and starts again. The dialogs are new at each turn, so the
    // default directory is proposed again.
    for (;;) {
        CRepertoireDlg dlgRepertoire(this);
        dlgRepertoire.m_strRepertoire = RepertoireParDefaut();
        if (dlgRepertoire.DoModal() != IDOK)
            return;
        const QString strRepertoire = Normalise(dlgRepertoire.m_strRepertoire);
        CConfirmationDlg dlgConfirmation(this);
        dlgConfirmation.m_strTexte = QStringLiteral("Installation de Sentoly ") + m_strVersionDisponible +
                                     QStringLiteral("\n\n   Répertoire : ") + strRepertoire;
        if (dlgConfirmation.DoModal() != IDOK)
            return;
        if (dlgConfirmation.m_bInstall) {
            Installe(strRepertoire);
            return;
        }
    }
}

// Copies the program, the examples and the desktop files into strRepertoire, noting in a new
// manifest what was really written, then merges what still holds from the previous manifest. The
// profile is updated at the end. Only a directory that can't be created stops it early, with the
// recorded state unchanged.
void CInstallDlg::Installe(const QString& strRepertoire)
{
    OuvreProgression();
    const QString strPrefixe =
        QStringLiteral("Installation ") + m_strVersionDisponible + QStringLiteral(" en cours : ");
    m_pProgression->SetTexte(strPrefixe);
    Pause();
    m_pProgression->SetPosition(1);
    m_pProgression->SetTexte(strPrefixe + QStringLiteral("Création répertoire installation"));
    m_pProgression->SetPosition(10);
    const std::string strCible = Chemin(strRepertoire);
    // Has to be read before CreeChemin, after which the directory exists in either case.
    const bool bCree = !EstRepertoire(strCible);
    if (!CreeChemin(strCible)) {
        AfficheErreur(
            C(QStringLiteral("Pb d'installation :\nLe répertoire\n   %s\nne peut pas etre créé.\n")).c_str(),
            C(strRepertoire).c_str());
        FermeProgression();
        return;
    }
    // What an installation over this one put there before: its manifest, or
    // for an older installation without one, the files this installer ships.
    const bool bMiseAJour = m_strVersionInstallee != AUCUNE && strRepertoire == m_strRepertoire;
    SManifeste ancien, manifeste;
    const bool bAncien = bMiseAJour && LitManifesteInstalle(ancien);
    const std::set<std::string> setLivrees = EmpreintesLivrees(strRepertoire);
    // Tells whether an existing file came from an installation. With the old manifest, the digest
    // must be the one recorded under that name; without it, any shipped digest will do, whatever
    // the name.
    const auto EstANous = [&](const std::string& strRelatif, const std::string& strEmpreinte) {
        if (bAncien) {
            const auto it = ancien.m_mapFichiers.find(strRelatif);
            return it != ancien.m_mapFichiers.end() && it->second == strEmpreinte;
        }
        return setLivrees.count(strEmpreinte) > 0;
    };
    // "." allows an uninstallation to remove the directory itself. It is recorded for a directory
    // created now or for an older installation without a manifest; one that the user already had
    // is left out and therefore survives, even when empty.
    if (bCree || (bMiseAJour && !bAncien))
        manifeste.m_setRepertoires.insert(".");
    const auto Copie = [&](const std::string& strSource, const std::string& strRelatif) {
        const bool bOk = CopieFichier(strSource, strCible + '/' + strRelatif);
        // The digest is taken from the file in place, after the copy. A file that wasn't copied or
        // can't be read back gets no entry from this step.
        const std::string strEmpreinte = bOk ? EmpreinteFichier(strCible + '/' + strRelatif) : std::string();
        if (!strEmpreinte.empty())
            manifeste.m_mapFichiers[strRelatif] = strEmpreinte;
        return bOk;
    };
    const std::string strSource = Chemin(m_strSource);
    m_pProgression->SetTexte(strPrefixe + QStringLiteral("Copy des éxecutables ..."));
    m_pProgression->SetPosition(20);
    Copie(strSource + "/Sentoly", "Sentoly");
    m_pProgression->SetPosition(27);
    Copie(strSource + "/Install", "Install");
    m_pProgression->SetPosition(34);
    Copie(strSource + "/Sentoly.hlp", "Sentoly.hlp");
    m_pProgression->SetTexte(strPrefixe + QStringLiteral("Copy des exemples ..."));
    m_pProgression->SetPosition(70);
    std::vector<std::string> tabConserves = CopieExemples(strCible, manifeste, EstANous, bMiseAJour && !bAncien);
    // Comes before the icon is hashed below, because this call writes Sentoly.png into the
    // directory.
    InstalleBureau(strRepertoire);
    {
        const std::string strIcone = EmpreinteFichier(strCible + "/Sentoly.png");
        if (!strIcone.empty())
            manifeste.m_mapFichiers["Sentoly.png"] = strIcone;
    }
    // What the previous installation left and nobody changed stays ours.
    for (const auto& [strRelatif, strEmpreinte] : ancien.m_mapFichiers) {
        // This covers, for example, a raid that this version no longer ships. If its digest still
        // matches, the entry is carried over; if the user has changed it, the entry is dropped and
        // the file will not be removed later.
        if (!manifeste.m_mapFichiers.count(strRelatif) &&
            EmpreinteFichier(strCible + '/' + strRelatif) == strEmpreinte)
            manifeste.m_mapFichiers[strRelatif] = strEmpreinte;
    }
    // Directories made by an earlier installation already exist now, so bCree can't report them;
    // without this merge an update would lose the right to remove them.
    manifeste.m_setRepertoires.insert(ancien.m_setRepertoires.begin(), ancien.m_setRepertoires.end());
    EcritManifeste(manifeste);
    // In an update strRepertoire is a reference to m_strRepertoire itself, so the member must not
    // be changed before this point.
    m_strRepertoire = strRepertoire;
    m_pProgression->SetTexte(QStringLiteral("Installation ") + m_strVersionDisponible +
                             QStringLiteral(" terminée."));
    m_pProgression->SetPosition(100);
    m_strVersionInstallee = m_strVersionDisponible;
    Enregistre();
    Pause();
    QString strTexte = QStringLiteral("  La version %s est installé.  ");
    // Adds a second %s, for the directory. Without the list the format has only one, and printf
    // formatting ignores the extra argument passed below.
    if (!tabConserves.empty())
        strTexte += QStringLiteral("\n\nVos raids, gardés tels quels dans %s :\n") + ListeEntrees(tabConserves);
    AfficheInfo("Installation Sentoly", C(strTexte).c_str(), C(m_strVersionDisponible).c_str(),
                C(strRepertoire).c_str());
    Bouton(IDC_INSTALLER)->hide();
    Bouton(IDC_DESINSTALLER)->setEnabled(true);
    FermeProgression();
}

// Copies the shipped raids into "Exemples", enters them in the manifest and returns the entries
// left alone, relative to strCible. fnEstANous decides whether an existing file may be
// overwritten. If any copy fails, the additions are undone and the installation goes on without
// them.
std::vector<std::string>
CInstallDlg::CopieExemples(const std::string& strCible, SManifeste& manifeste,
                           const std::function<bool(const std::string&, const std::string&)>& fnEstANous,
                           bool bAncienSansManifeste)
{
    const std::string strExemples = strCible + "/Exemples";
    const bool bCree = !EstRepertoire(strExemples);
    if ((bCree && !CreeRepertoire(strExemples)) || !EstRepertoire(strExemples))
        return {};
    // As with ".", the directory is recorded only when it was created here or belongs to an older
    // installation without a manifest.
    if (bCree || bAncienSansManifeste)
        manifeste.m_setRepertoires.insert("Exemples");
    std::vector<std::string> tabConserves, tabAjouts;
    std::set<std::string> setLivres;
    bool bOk = true;
    for (const SElementTrouve& element : Cherche(Chemin(m_strSource), "*.sen")) {
        const std::string strRelatif = "Exemples/" + element.m_strNom;
        const std::string strDestination = strCible + '/' + strRelatif;
        // Noted even when the raid is then skipped, so the last pass doesn't list a kept raid a
        // second time.
        setLivres.insert(strRelatif);
        // Read before the copy; afterwards a new file could no longer be told from a replaced one,
        // and the undo must delete only new ones.
        const bool bExiste = Existe(strDestination);
        if (element.m_bRepertoire) {
            std::string strSansObjet;
            // A directory can match "*.sen" as well; it is copied whole, but only where nothing
            // bears its name. The call comes before "&& bOk" so that it runs even after an earlier
            // failure.
            if (!bExiste && element.m_strNom != "." && element.m_strNom != "..")
                bOk = CopieElement(strSansObjet, strExemples, element, true, nullptr, nullptr) && bOk;
            continue;
        }
        // A raid the user changed, or put there under a shipped name, stays.
        if (bExiste && !fnEstANous(strRelatif, EmpreinteFichier(strDestination))) {
            tabConserves.push_back(strRelatif);
            continue;
        }
        // Here the destination is either missing or an unchanged shipped file, so replacing it
        // costs the user nothing.
        if (!CopieFichier(element.m_strChemin, strDestination)) {
            bOk = false;
            continue;
        }
        if (!bExiste)
            tabAjouts.push_back(strDestination);
        const std::string strEmpreinte = EmpreinteFichier(strDestination);
        if (!strEmpreinte.empty())
            manifeste.m_mapFichiers[strRelatif] = strEmpreinte;
    }
    if (!bOk) {
        // Undone: what this copy added goes, what was there stays.
        for (const std::string& str : tabAjouts)
            std::filesystem::remove(str);
        // The examples leave the new manifest, since some of those entries name files just
        // deleted. Installe afterwards takes back the old entries whose files are still there
        // unchanged. erase returns the next element, hence no increment in that case.
        for (auto it = manifeste.m_mapFichiers.begin(); it != manifeste.m_mapFichiers.end();)
            it = it->first.starts_with("Exemples/") ? manifeste.m_mapFichiers.erase(it) : std::next(it);
        if (bCree)
            DetruitRepertoire(strExemples, true);
        return tabConserves;
    }
    // The raids the user added beside the examples stay as well.
    for (const std::string& str : EntreesSous(strExemples)) {
        // EntreesSous gives paths relative to "Exemples", so the prefix is put back before
        // comparing and listing.
        if (!setLivres.count("Exemples/" + str))
            tabConserves.push_back("Exemples/" + str);
    }
    std::sort(tabConserves.begin(), tabConserves.end());
    return tabConserves;
}

// Runs in a fixed order: check the directory, plan, ask, then delete. Nothing is changed on disk
// before the user confirms, and a refusal leaves both the files and the record as they were.
void CInstallDlg::OnDesinstaller()
{
    const char* szRefus = nullptr;
    // These texts go straight into the message box, so their accents are written as Windows-1252
    // bytes and not passed through C(). A \x escape takes in every hex digit behind it, so a
    // letter from a to f right after one would need a split literal.
    const auto Raison = [](ERefusDesinstallation e) -> const char* {
        switch (e) {
        case ERefusDesinstallation::Racine:
            return "est la racine du syst\xe8me de fichiers.";
        case ERefusDesinstallation::Personnel:
            return "est ou contient votre r\xe9pertoire personnel.";
        case ERefusDesinstallation::SansProgramme:
            return "ne contient pas le programme Sentoly.";
        case ERefusDesinstallation::CheminDouteux:
            return "n'est pas un chemin absolu sans niveau \".\" ni \"..\".";
        case ERefusDesinstallation::Lien:
            return "est un lien symbolique.";
        case ERefusDesinstallation::Etranger:
            return "ne contient aucun fichier install\xe9 par cet installateur.";
        case ERefusDesinstallation::Aucun:
            break;
        }
        return nullptr;
    };
    szRefus = Raison(RefusDesinstallation(m_strRepertoire));
    SManifeste manifeste;
    const bool bManifeste = LitManifesteInstalle(manifeste);
    const std::string strRepertoire = Chemin(m_strRepertoire);
    SPlanDesinstallation plan;
    // The content is read only once the path itself has been accepted. A null manifest makes the
    // plan fall back on the fixed names.
    if (!szRefus) {
        plan = PlanifieDesinstallation(strRepertoire, bManifeste ? &manifeste : nullptr,
                                       EmpreintesLivrees(m_strRepertoire));
        // A Sentoly file is present, but no candidate has a digest that proves it was shipped, so
        // the directory is treated as foreign.
        if (plan.m_tabSupprimes.empty())
            szRefus = Raison(ERefusDesinstallation::Etranger);
    }
    if (szRefus) {
        AfficheErreur(C(QStringLiteral("Désinstallation refusée :\nLe répertoire\n   %s\n%s\n\n"
                                       "Rien n'a été supprimé."))
                          .c_str(),
                      C(m_strRepertoire).c_str(), szRefus);
        return;
    }
    std::vector<std::string> tabSupprimes;
    for (const auto& paire : plan.m_tabSupprimes)
        tabSupprimes.push_back(paire.first);
    // The two %s are filled with the version and the directory; the lists added behind them have
    // their "%" doubled and take no argument.
    QString strQuestion = QStringLiteral("Confirmer la désinstallation de votre logiciel\n\n Sentoly %s\n\n"
                                         "Seront supprimés de %s :\n") +
                          ListeEntrees(tabSupprimes);
    if (!plan.m_tabConserves.empty())
        strQuestion += QStringLiteral("\nSeront conservés :\n") + ListeEntrees(plan.m_tabConserves);
    if (!DemandeConfirmation("Sentoly", C(strQuestion).c_str(), C(m_strVersionInstallee).c_str(),
                             C(m_strRepertoire).c_str()))
        return;
    OuvreProgression();
    const QString strPrefixe = QStringLiteral("Désinstallation Sentoly en cours : ");
    m_pProgression->SetTexte(strPrefixe);
    m_pProgression->SetPosition(10);
    m_pProgression->SetTexte(strPrefixe + QStringLiteral("Suppression des répertoires"));
    m_pProgression->SetPosition(30);
    // The desktop entry goes before the program it starts. A planned file that has disappeared by
    // the time Desinstalle reaches it no longer matches its digest and is skipped.
    DesinstalleBureau(m_strRepertoire);
    const std::vector<std::string> tabRestes = Desinstalle(strRepertoire, plan);
    // Left in place, the manifest would describe files that are gone to the next uninstallation,
    // which reads it again.
    QFile::remove(CheminManifeste());
    m_pProgression->SetTexte(QStringLiteral("Désinstallation Sentoly terminée."));
    m_pProgression->SetPosition(100);
    // Copied because the member is cleared just below and the closing message still names the
    // directory.
    const QString strAncien = m_strRepertoire;
    m_strVersionInstallee = AUCUNE;
    m_strRepertoire.clear();
    Enregistre();
    Pause();
    QString strTexte = QStringLiteral("  Sentoly est désinstallé.  ");
    if (!tabRestes.empty())
        strTexte += QStringLiteral("\n\nConservés dans %s :\n") + ListeEntrees(tabRestes);
    AfficheInfo(C(QStringLiteral("Désinstallation Sentoly")).c_str(), C(strTexte).c_str(),
                C(strAncien).c_str());
    FermeProgression();
    Bouton(IDC_DESINSTALLER)->setEnabled(false);
    if (!m_strVersionDisponible.isEmpty())
        Bouton(IDC_INSTALLER)->show();
}

void CInstallDlg::OnQuitter()
{
    // Asks when the available version isn't the installed one, so also after a declined update;
    // answering no keeps the window open.
    if (!m_strVersionDisponible.isEmpty() && m_strVersionDisponible != m_strVersionInstallee &&
        !DemandeConfirmation(
            "Sentoly",
            C(QStringLiteral(
                  "Vous n'avez pas installé Sentoly %s,\n\nConfirmer l'abandon de l'installation ?\n"))
                .c_str(),
            C(m_strVersionDisponible).c_str()))
        return;
    EndDialog(IDOK);
}

void CInstallDlg::OnCancel()
{
    // While the progress box is open, Installe or OnDesinstaller is still running further up the
    // stack, so the request to close is ignored.
    if (!m_pProgression)
        EndDialog(IDCANCEL);
}

void CInstallDlg::OnAPropos()
{
    CAProposInstallDlg dlg(this);
    dlg.DoModal();
}

void CInstallDlg::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    if (isMinimized()) {
        const QPixmap icone = IconeInstall().pixmap(32, 32);
        dc.drawPixmap((width() - icone.width()) / 2, (height() - icone.height()) / 2, icone);
        return;
    }
    AfficheBitmap(dc, Bitmap129(), 0, 0);
    dc.setPen(QPen(Qt::black, 0));
    // A directory too long for the panel loses its middle rather than its end.
    const QFontMetrics fm(font());
    // 390 - 105 - 5 leaves 280 pixels inside the panel, which spans 100 to 390; the label before
    // the directory comes off that. A label 80 pixels wide leaves 200 for the path.
    const int nLibre = 390 - 105 - 5 - fm.horizontalAdvance(QStringLiteral("Répertoire : "));
    const QString strRepertoire = fm.elidedText(m_strRepertoire, Qt::ElideMiddle, nLibre);
    DessineCadreTexte(dc, TextePanneau(m_strVersionInstallee, strRepertoire), 100, 135, 390, 214, Qt::black,
                      QColor(100, 219, 253), true, false);
}

void CInstallDlg::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuFenetre"));
    menu.addAction(QStringLiteral("&A propos de Install..."), this, &CInstallDlg::OnAPropos);
    menu.exec(pEvent->globalPos());
}
