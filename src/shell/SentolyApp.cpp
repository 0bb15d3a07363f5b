/*
 * Brings the application up around five document templates that all create the same document
 * class, CRaidOuvert, and differ in their menu resource, frame and view. The constructor only
 * keeps the arguments and registers commands; InitInstance builds the templates, then the main
 * window, and opens the first raid once both are ready. The command handlers rely on the data
 * template and main window stored there, so they are meant to run after it. The destructor
 * withdraws the templates from CRaidOuvert.
 */
#include "SentolyApp.h"

#include "AboutDlg.h"
#include "Aide.h"
#include "Icones.h"
#include "Menus.h"
#include "SentolyFrames.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "document/Recuperation.h"
#include "platform/BoiteMessage.h"
#include "platform/FramePrincipal.h"
#include "platform/ImprTravail.h"
#include "platform/ModeleDocument.h"
#include "platform/Plateforme.h"
#include "views/SentolyViewAlti.h"
#include "views/SentolyViewCarte.h"
#include "views/SentolyViewGrid.h"
#include "views/SentolyViewRaid.h"
#include "views/SentolyViewStat.h"

#include <QApplication>

namespace
{
const QString TITRE_APPLICATION = QStringLiteral("SENTOLY Windows Application");

CDocument* NouveauDocument()
{
    return new CRaidOuvert;
}
CFrameEnfant* FramePlain()
{
    return new CFrameEnfant;
}
} // namespace

CSentolyApp::CSentolyApp(QStringList tabArguments) : m_tabArguments(std::move(tabArguments))
{
    // The handlers capture this, so the command table must not be used once the application object
    // is gone.
    AjouteCommande(ID_APP_ABOUT, [this] { OnAppAbout(); });
    AjouteCommande(ID_AIDE, [this] { OnAide(); });
    AjouteCommande(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

CSentolyApp::~CSentolyApp()
{
    // The templates were handed over through a static function, so their pointers could outlast
    // this object unless each kind is reset to null.
    for (int n = 0; n < CRaidOuvert::NB_GENRES; ++n)
        CRaidOuvert::SetModele(static_cast<CRaidOuvert::EGenre>(n), nullptr);
}

bool CSentolyApp::InitInstance()
{
    InitPlateforme();
    SetTitreApplication(TITRE_APPLICATION);
    RemplitTableCommandes();
    // The per-user store lives under "Sentoly"/"SENTOLY Windows Application".
    LoadStdProfileSettings(4);
    // Before any raid: each one is watched from its creation.
    m_pRecuperation = std::make_unique<CRecuperation>();

    m_pTemplateDonnees = new CModeleDocument(
        IDR_SENTOLTYPE, QStringLiteral("\nSentol\nSENTOL Document\nSentoly Files (*.sen)\n.sen"),
        NouveauDocument, [] { return new CSentolyFrameChild; }, [] { return new CSentolyViewGrid; });
    AddDocTemplate(m_pTemplateDonnees);
    m_pTemplateAltigraph = new CModeleDocument(IDR_ALTIGRAPH, QString(), NouveauDocument, FramePlain,
                                               [] { return new CSentolyViewAlti; });
    AddDocTemplate(m_pTemplateAltigraph);
    m_pTemplateRaid = new CModeleDocument(IDR_RAID, QString(), NouveauDocument, FramePlain,
                                          [] { return new CSentolyViewRaid; });
    AddDocTemplate(m_pTemplateRaid);
    m_pTemplateStats = new CModeleDocument(
        IDR_STATISTIQUES, QString(), NouveauDocument, [] { return new CSentolyFrameStats; },
        [] { return new CSentolyViewStat; });
    AddDocTemplate(m_pTemplateStats);
    m_pTemplateCarte = new CModeleDocument(IDR_CARTE, QString(), NouveauDocument, FramePlain,
                                           [] { return new CSentolyViewCarte; });
    AddDocTemplate(m_pTemplateCarte);
    // Files each template under its kind, so that CRaidOuvert can find the one for another window
    // on a raid without knowing the application object.
    CRaidOuvert::SetModele(CRaidOuvert::GENRE_DONNEES, m_pTemplateDonnees);
    CRaidOuvert::SetModele(CRaidOuvert::GENRE_ALTIGRAPH, m_pTemplateAltigraph);
    CRaidOuvert::SetModele(CRaidOuvert::GENRE_RAID, m_pTemplateRaid);
    CRaidOuvert::SetModele(CRaidOuvert::GENRE_STATS, m_pTemplateStats);
    CRaidOuvert::SetModele(CRaidOuvert::GENRE_CARTE, m_pTemplateCarte);

    // Windows without an icon of their own (altigraph, raid, statistics) show the program's.
    QApplication::setWindowIcon(IconeApplication());
    auto* pFrame = new CFramePrincipal(this);
    pFrame->setWindowIcon(IconeApplication());
    // One resource number selects both a menu and its toolbar; the pairs are defined before
    // ChangeMenu and ChangeBarreOutils pick the one to show.
    for (int nId : RessourcesMenus()) {
        pFrame->DefinitMenu(nId, MenuRessource(nId));
        pFrame->DefinitBarreOutils(nId, BarreOutilsRessource(nId));
    }
    pFrame->SetSourceIcones(IconeBouton);
    // Passed as a function rather than a list, so each call reads the recent files as they stand
    // then.
    pFrame->SetSourceFichiersRecents([this] { return FichiersRecents().TextesMenu(); });
    pFrame->DefinitAccelerateurs(Accelerateurs());
    pFrame->SetMenuParDefaut(IDR_MAINFRAME);
    pFrame->ChangeMenu(IDR_MAINFRAME);
    pFrame->ChangeBarreOutils(IDR_MAINFRAME);
    pFrame->MetAJourTitre();
    pFrame->resize(1000, 700);
    m_pMainWnd = pFrame;
    // The templates were built before the frame existed; they get it here, ahead of the first
    // document opened below.
    for (CModeleDocument* p : Modeles())
        p->SetFramePrincipal(pFrame);

    // Without an argument the program starts on a new raid; otherwise only the first argument is
    // opened, so "a.sen b.sen" opens a.sen alone. If that fails, the function returns before the
    // main window is shown and main ends with code 1.
    if (m_tabArguments.isEmpty())
        OnFileNew();
    else if (!OpenDocumentFile(m_tabArguments.front()))
        return false;

    pFrame->showMaximized();
    m_pRecuperation->Propose();
    return true;
}

void CSentolyApp::OnFileNew()
{
    // The empty path stands for a new raid rather than a file. The data template is null until
    // InitInstance has created it.
    m_pTemplateDonnees->OpenDocumentFile(QString());
}

void CSentolyApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainWnd);
    dlg.DoModal();
}

void CSentolyApp::OnAide()
{
    AfficheAide(m_pMainWnd);
}

void CSentolyApp::OnFilePrintSetup()
{
    ConfigurationImprimante(m_pMainWnd);
}
