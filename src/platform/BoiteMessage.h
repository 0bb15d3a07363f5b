#pragma once
// Message boxes of the application. Every box goes through one replaceable
// presenter (IPresentateurMessage), so tests can answer boxes without a real
// modal window; the default presenter shows a real modal QMessageBox, which
// widget tests can also answer through QApplication::activeModalWidget().
#include <QList>
#include <QString>

class QWidget;

// Buttons, icons and flags (combine with |).
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_TYPEMASK = 0xF,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_TOPMOST = 0x40000,
};

// Answers.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

struct SMessage {
    QString m_strTexte;
    QString m_strTitre;
    unsigned m_nType = MB_OK;
    QWidget* m_pParent = nullptr;
};

class IPresentateurMessage
{
  public:
    virtual ~IPresentateurMessage() = default;
    // Shows the box and returns the answer (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int Affiche(const SMessage& message) = 0;
};

// Installs a presenter (nullptr restores the real boxes). The caller keeps
// ownership. Returns the previous presenter.
IPresentateurMessage* SetPresentateurMessage(IPresentateurMessage* pPresentateur);

// Shows any box through the current presenter.
int AfficheMessage(const SMessage& message);

// Caption of the application's boxes; default "SENTOLY Windows Application".
void SetTitreApplication(const QString& strTitre);
QString GetTitreApplication();

// The application message box: caption = application title, owned by the
// active window.
int AfxMessageBox(const QString& strTexte, unsigned nType = MB_OK | MB_ICONEXCLAMATION);

// The error box: printf-style format on Windows-1252 bytes, caption "ERREUR",
// error icon, OK, kept on top. The formatted text holds at most 511 bytes
// (longer text is cut). Returns the box's answer.
int AfficheErreur(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

// The real presenter, a modal QMessageBox.
class CPresentateurQt : public IPresentateurMessage
{
  public:
    int Affiche(const SMessage& message) override;
};

// A presenter for tests: records every box and answers from a queue (then
// with nDefaut, or with the box's first button when nDefaut is 0).
class CPresentateurTest : public IPresentateurMessage
{
  public:
    CPresentateurTest();
    ~CPresentateurTest() override;
    int Affiche(const SMessage& message) override;

    QList<SMessage> m_tabMessages;
    QList<int> m_tabReponses;
    int m_nDefaut = 0;

  private:
    IPresentateurMessage* m_pPrecedent;
};
