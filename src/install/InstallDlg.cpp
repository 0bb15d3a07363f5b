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
#include "platform/Langue.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

namespace
{

constexpr int VERSION_MAJEURE = SENTOLY_VERSION_MAJEURE;
constexpr int VERSION_MINEURE = SENTOLY_VERSION_MINEURE;

// Windows-1252 bytes for the printf-style boxes.
std::string C(const QString& str)
{
    return VersCp1252Remplace(str);
}

std::string Chemin(const QString& str)
{
    return QFile::encodeName(str).toStdString();
}

std::filesystem::path Canonique(const QString& str)
{
    std::error_code ec;
    std::filesystem::path chemin = std::filesystem::weakly_canonical(Chemin(str), ec);
    return ec ? std::filesystem::path(Chemin(str)) : chemin;
}

// True when b is a or lies under it.
bool Contient(const std::filesystem::path& a, const std::filesystem::path& b)
{
    auto itA = a.begin(), itB = b.begin();
    for (; itA != a.end() && !itA->empty(); ++itA, ++itB) {
        if (itB == b.end() || *itA != *itB)
            return false;
    }
    return true;
}

} // namespace

ERefusDesinstallation RefusDesinstallation(const QString& strRepertoire)
{
    if (strRepertoire.isEmpty())
        return ERefusDesinstallation::SansProgramme;
    const std::filesystem::path chemin = Canonique(strRepertoire);
    if (chemin == chemin.root_path())
        return ERefusDesinstallation::Racine;
    if (Contient(chemin, Canonique(QDir::homePath())))
        return ERefusDesinstallation::Personnel;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(chemin / "Sentoly", ec))
        return ERefusDesinstallation::SansProgramme;
    return ERefusDesinstallation::Aucun;
}

CInstallDlg::CInstallDlg(QWidget* pParent)
    : CDialogue(pParent),
      m_strSource(RepertoireSource(QStringLiteral("."), QCoreApplication::applicationDirPath()))
{
    setObjectName(QStringLiteral("InstallDlg"));
    SetTitre(CTr::tr("Install"));
    SetTailleDU(330, 246);
    AjouteBouton(IDC_INSTALLER, CTr::tr("Installer"), 136, 145, 103, 14);
    AjouteBouton(IDC_DESINSTALLER, CTr::tr("Désinstaller"), 136, 166, 103, 14);
    AjouteBouton(IDC_QUITTER, CTr::tr("Quitter"), 136, 187, 103, 14);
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
    if (strRepertoire.isEmpty())
        return strRepertoire;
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
    return !bContientSentoly(strTravail) && bContientSentoly(strProgramme) ? strProgramme : strTravail;
}

QString CInstallDlg::TextePanneau(const QString& strVersion, const QString& strRepertoire)
{
    // The record keeps "aucune"; the panel shows it in the interface's language.
    const QString strAffichee = strVersion == AUCUNE ? CTr::tr("aucune") : strVersion;
    return CTr::tr("\nVersion actuelle : ") + strAffichee + CTr::tr("\nRépertoire : ") +
           strRepertoire + CTr::tr("\nVersion disponnible : ") +
           QString::asprintf("%d.%d", VERSION_MAJEURE, VERSION_MINEURE);
}

bool CInstallDlg::OnInitDialog()
{
    CDialogue::OnInitDialog();
    setWindowIcon(IconeInstall());
    m_strVersionInstallee = CProfil::GetProfileString(SECTION, ENTREE_VERSION, AUCUNE);
    m_strRepertoire = CProfil::GetProfileString(SECTION, ENTREE_REPERTOIRE, QString());
    const bool bPerime =
        m_strRepertoire.isEmpty() ? m_strVersionInstallee != AUCUNE : !EstRepertoire(Chemin(m_strRepertoire));
    if (bPerime) {
        AfficheErreur(C(CTr::tr("La version %s n'est plus accessible par l'installateur.\n\n"
                                       "Vous devrez la désinstaller à la main !"))
                          .c_str(),
                      C(m_strVersionInstallee).c_str());
        m_strVersionInstallee = AUCUNE;
        m_strRepertoire.clear();
        Enregistre();
    }
    m_strVersionDisponible = QString::asprintf("%d.%d", VERSION_MAJEURE, VERSION_MINEURE);
    if (m_strVersionDisponible.isEmpty() || m_strVersionInstallee == m_strVersionDisponible)
        Bouton(IDC_INSTALLER)->hide();
    if (m_strVersionInstallee == AUCUNE) {
        Bouton(IDC_DESINSTALLER)->setEnabled(false);
        return true;
    }
    Bouton(IDC_DESINSTALLER)->setEnabled(true);
    if (m_strVersionInstallee != m_strVersionDisponible)
        Bouton(IDC_INSTALLER)->setText(CTr::tr("Mise à jour"));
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
    QTimer::singleShot(qMax(0, m_nPause), &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

void CInstallDlg::OuvreProgression()
{
    m_pProgression = new CProgressionDlg(this);
    m_pProgression->setModal(false);
    m_pProgression->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CInstallDlg::FermeProgression()
{
    delete m_pProgression;
    m_pProgression = nullptr;
    update();
}

void CInstallDlg::OnInstaller()
{
    if (m_strVersionInstallee != AUCUNE) {
        if (DemandeConfirmation("Sentoly",
                                C(CTr::tr("Remplacement de votre version %s\n Par la version %s\n\n Confirmer ?\n")).c_str(),
                                C(m_strVersionInstallee).c_str(), C(m_strVersionDisponible).c_str()))
            Installe(m_strRepertoire);
        return;
    }
    for (;;) {
        CRepertoireDlg dlgRepertoire(this);
        dlgRepertoire.m_strRepertoire = RepertoireParDefaut();
        if (dlgRepertoire.DoModal() != IDOK)
            return;
        const QString strRepertoire = Normalise(dlgRepertoire.m_strRepertoire);
        CConfirmationDlg dlgConfirmation(this);
        dlgConfirmation.m_strTexte = CTr::tr("Installation de Sentoly ") + m_strVersionDisponible +
                                     CTr::tr("\n\n   Répertoire : ") + strRepertoire;
        if (dlgConfirmation.DoModal() != IDOK)
            return;
        if (dlgConfirmation.m_bInstall) {
            Installe(strRepertoire);
            return;
        }
    }
}

void CInstallDlg::Installe(const QString& strRepertoire)
{
    OuvreProgression();
    const QString strPrefixe =
        CTr::tr("Installation ") + m_strVersionDisponible + CTr::tr(" en cours : ");
    m_pProgression->SetTexte(strPrefixe);
    Pause();
    m_pProgression->SetPosition(1);
    m_pProgression->SetTexte(strPrefixe + CTr::tr("Création répertoire installation"));
    m_pProgression->SetPosition(10);
    const std::string strCible = Chemin(strRepertoire);
    if (!CreeChemin(strCible)) {
        AfficheErreur(
            C(CTr::tr("Pb d'installation :\nLe répertoire\n   %s\nne peut pas etre créé.\n")).c_str(),
            C(strRepertoire).c_str());
        FermeProgression();
        return;
    }
    const std::string strSource = Chemin(m_strSource);
    m_pProgression->SetTexte(strPrefixe + CTr::tr("Copy des éxecutables ..."));
    m_pProgression->SetPosition(20);
    CopieFichier(strSource + "/Sentoly", strCible + "/Sentoly");
    m_pProgression->SetPosition(27);
    CopieFichier(strSource + "/Install", strCible + "/Install");
    m_pProgression->SetPosition(34);
    CopieFichier(strSource + "/Sentoly.hlp", strCible + "/Sentoly.hlp");
    m_pProgression->SetTexte(strPrefixe + CTr::tr("Copy des exemples ..."));
    m_pProgression->SetPosition(70);
    CopieRepertoire(strSource, strCible + "/Exemples", "*.sen", true, nullptr, nullptr);
    InstalleBureau(strRepertoire);
    m_strRepertoire = strRepertoire;
    m_pProgression->SetTexte(CTr::tr("Installation ") + m_strVersionDisponible +
                             CTr::tr(" terminée."));
    m_pProgression->SetPosition(100);
    m_strVersionInstallee = m_strVersionDisponible;
    Enregistre();
    Pause();
    AfficheInfo(C(CTr::tr("Installation Sentoly")).c_str(), C(CTr::tr("  La version %s est installé.  ")).c_str(),
                C(m_strVersionDisponible).c_str());
    Bouton(IDC_INSTALLER)->hide();
    Bouton(IDC_DESINSTALLER)->setEnabled(true);
    FermeProgression();
}

void CInstallDlg::OnDesinstaller()
{
    QString strRefus;
    switch (RefusDesinstallation(m_strRepertoire)) {
    case ERefusDesinstallation::Racine:
        strRefus = CTr::tr("est la racine du système de fichiers.");
        break;
    case ERefusDesinstallation::Personnel:
        strRefus = CTr::tr("est ou contient votre répertoire personnel.");
        break;
    case ERefusDesinstallation::SansProgramme:
        strRefus = CTr::tr("ne contient pas le programme Sentoly.");
        break;
    case ERefusDesinstallation::Aucun:
        break;
    }
    if (!strRefus.isEmpty()) {
        AfficheErreur(C(CTr::tr("Désinstallation refusée :\nLe répertoire\n   %s\n%s\n\n"
                                       "Rien n'a été supprimé."))
                          .c_str(),
                      C(m_strRepertoire).c_str(), C(strRefus).c_str());
        return;
    }
    if (!DemandeConfirmation(
            "Sentoly",
            C(CTr::tr("Confirmer la désinstallation de votre logiciel\n\n Sentoly %s\n\n"
                             "Rq : le répertoire %s va etre entièrement détruit."))
                .c_str(),
            C(m_strVersionInstallee).c_str(), C(m_strRepertoire).c_str()))
        return;
    OuvreProgression();
    const QString strPrefixe = CTr::tr("Désinstallation Sentoly en cours : ");
    m_pProgression->SetTexte(strPrefixe);
    m_pProgression->SetPosition(10);
    m_pProgression->SetTexte(strPrefixe + CTr::tr("Suppression des répertoires"));
    m_pProgression->SetPosition(30);
    DesinstalleBureau(m_strRepertoire);
    DetruitRepertoire(Chemin(m_strRepertoire), true);
    m_pProgression->SetTexte(CTr::tr("Désinstallation Sentoly terminée."));
    m_pProgression->SetPosition(100);
    m_strVersionInstallee = AUCUNE;
    m_strRepertoire.clear();
    Enregistre();
    Pause();
    AfficheInfo(C(CTr::tr("Désinstallation Sentoly")).c_str(), "%s", C(CTr::tr("  Sentoly est désinstallé.  ")).c_str());
    FermeProgression();
    Bouton(IDC_DESINSTALLER)->setEnabled(false);
    if (!m_strVersionDisponible.isEmpty())
        Bouton(IDC_INSTALLER)->show();
}

void CInstallDlg::OnQuitter()
{
    if (!m_strVersionDisponible.isEmpty() && m_strVersionDisponible != m_strVersionInstallee &&
        !DemandeConfirmation(
            "Sentoly",
            C(CTr::tr("Vous n'avez pas installé Sentoly %s,\n\nConfirmer l'abandon de l'installation ?\n"))
                .c_str(),
            C(m_strVersionDisponible).c_str()))
        return;
    EndDialog(IDOK);
}

void CInstallDlg::OnCancel()
{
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
    const int nLibre = 390 - 105 - 5 - fm.horizontalAdvance(CTr::tr("Répertoire : "));
    const QString strRepertoire = fm.elidedText(m_strRepertoire, Qt::ElideMiddle, nLibre);
    DessineCadreTexte(dc, TextePanneau(m_strVersionInstallee, strRepertoire), 100, 135, 390, 214, Qt::black,
                      QColor(100, 219, 253), true, false);
}

void CInstallDlg::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuFenetre"));
    menu.addAction(CTr::tr("&A propos de Install..."), this, &CInstallDlg::OnAPropos);
    menu.exec(pEvent->globalPos());
}
