/*
 * Sends the application's message boxes to one current presenter and returns the chosen answer.
 * AfxMessageBox and AfficheErreur fill an SMessage with caption, flags and owner, and
 * AfficheMessage hands it to the installed presenter or, with none installed, to the Qt one. The
 * Qt presenter translates the flags into a modal QMessageBox and its button back into an answer
 * code. The test presenter installs itself while it lives and answers without a window. The
 * presenter pointer and the title are shared by all callers.
 */
#include "BoiteMessage.h"

#include "Codec.h"
#include "FramePrincipal.h"
#include "Langue.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdarg>
#include <cstdio>

namespace
{

CPresentateurQt s_presentateurQt;
IPresentateurMessage* s_pPresentateur = nullptr;

QString& TitreApplication()
{
    // Built at the first call, so the title can be used whatever the order in which other static
    // objects are initialised.
    static QString s_str = QStringLiteral("SENTOLY Windows Application");
    return s_str;
}

// The open modal dialog, else the main window.
QWidget* Proprietaire()
{
    if (QWidget* p = QApplication::activeModalWidget())
        return p;
    if (QWidget* p = AfxGetMainWnd())
        return p;
    return QApplication::activeWindow();
}

// Matches the first button of the tables in CPresentateurQt::Affiche, so an unscripted test answer
// equals the real default button. MB_OKCANCEL falls under default and gives IDOK.
int PremierBouton(unsigned nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

} // namespace

IPresentateurMessage* SetPresentateurMessage(IPresentateurMessage* pPresentateur)
{
    IPresentateurMessage* pPrecedent = s_pPresentateur;
    s_pPresentateur = pPresentateur;
    return pPrecedent;
}

int AfficheMessage(const SMessage& message)
{
    return (s_pPresentateur ? s_pPresentateur : &s_presentateurQt)->Affiche(message);
}

void SetTitreApplication(const QString& strTitre)
{
    TitreApplication() = strTitre;
}

QString GetTitreApplication()
{
    return TitreApplication();
}

int AfxMessageBox(const QString& strTexte, unsigned nType)
{
    return AfficheMessage({strTexte, TitreApplication(), nType, Proprietaire()});
}

int AfficheErreur(const char* szFormat, ...)
{
    char szTexte[512];
    va_list args;
    va_start(args, szFormat);
    // Cuts at the buffer size and still terminates the text, so the conversion below reads a
    // complete string.
    std::vsnprintf(szTexte, sizeof szTexte, szFormat, args);
    va_end(args);
    return AfficheMessage(
        {DepuisCp1252(szTexte), CTr::tr("ERREUR"), MB_OK | MB_ICONERROR | MB_TOPMOST, Proprietaire()});
}

int CPresentateurQt::Affiche(const SMessage& message)
{
    QMessageBox box(message.m_pParent);
    box.setWindowTitle(message.m_strTitre);
    box.setText(message.m_strTexte);
    // Without this, Qt would guess the format and could render a text containing tags as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // The icon is a number inside the mask, not separate bits: MB_ICONEXCLAMATION (0x30) contains
    // both 0x10 and 0x20, so the masked value is compared whole. MB_YESNO | MB_ICONQUESTION is
    // 0x24: icon 0x20, buttons 0x4.
    switch (message.m_nType & MB_ICONMASK) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if (message.m_nType & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    struct SBouton {
        QMessageBox::StandardButton m_bouton;
        int m_nReponse;
    };
    // The order matters: the first entry becomes the default button, the last one the Escape
    // answer.
    QList<SBouton> tabBoutons;
    switch (message.m_nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        tabBoutons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        tabBoutons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case MB_YESNOCANCEL:
        tabBoutons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default:
        tabBoutons = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons boutons;
    for (const SBouton& b : tabBoutons)
        boutons |= b.m_bouton;
    box.setStandardButtons(boutons);
    box.setDefaultButton(tabBoutons.front().m_bouton);
    // Escape (and the close box) answers Cancel where there is one, else the
    // only/last button.
    box.setEscapeButton(tabBoutons.back().m_bouton);
    box.exec();
    const auto clique = box.standardButton(box.clickedButton());
    for (const SBouton& b : tabBoutons) {
        if (b.m_bouton == clique)
            return b.m_nReponse;
    }
    // Reached when the clicked button matches no entry; it gives the same answer as Escape.
    return tabBoutons.back().m_nReponse;
}

// Keeps the presenter it replaces and puts it back on destruction, so nested test presenters must
// be destroyed in reverse order of creation.
CPresentateurTest::CPresentateurTest() : m_pPrecedent(SetPresentateurMessage(this)) {}

CPresentateurTest::~CPresentateurTest()
{
    SetPresentateurMessage(m_pPrecedent);
}

int CPresentateurTest::Affiche(const SMessage& message)
{
    // Recorded before the answer is chosen, so a test sees the box whichever way it is answered.
    m_tabMessages.append(message);
    if (!m_tabReponses.isEmpty())
        return m_tabReponses.takeFirst();
    return m_nDefaut ? m_nDefaut : PremierBouton(message.m_nType);
}
