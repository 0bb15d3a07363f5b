#pragma once
// Dialog data exchange (DDX) and validation (DDV) between a CDialogue's
// members and its controls, with the framework's English messages.
//
// Calls run in the order written in DoDataExchange. While saving, the first
// refused value shows its message (application message box), puts the focus
// on the last control prepared (its text selected) and marks the exchange
// failed: every later DDX/DDV call of that exchange does nothing, and
// UpdateData returns false, which keeps the dialog open. Own checks in
// DoDataExchange follow the same rule:
//
//   if (pDX->m_bSaveAndValidate && !pDX->Echoue() && m_nMin > m_nMax) {
//       pDX->PrepareCtrl(IDC_MIN); AfxMessageBox(...); pDX->Fail();
//   }
//
// Text members of type std::string hold Windows-1252 bytes (the model's form);
// QString members take the text as is.
#include <QDateTime>
#include <QString>
#include <string>

class CDialogue;
class QWidget;

class CDataExchange
{
  public:
    CDataExchange(CDialogue* pDlg, bool bSaveAndValidate);

    // Records the control the next validation refers to; returns it.
    QWidget* PrepareCtrl(int nId);
    QWidget* PrepareEditCtrl(int nId) { return PrepareCtrl(nId); }
    // Puts the focus back on the last prepared control (selecting its text)
    // and marks the exchange failed.
    void Fail();
    bool Echoue() const { return m_bEchec; }
    QWidget* DernierControle() const { return m_pDernier; }

    const bool m_bSaveAndValidate;
    CDialogue* const m_pDlgWnd;

  private:
    QWidget* m_pDernier = nullptr;
    bool m_bEchec = false;
};

// The framework's messages.
QString MessageEntier();                        // "Please enter an integer."
QString MessageEntierEntre(int nMin, int nMax); // "Please enter an integer between %1 and %2."
QString MessageNombre();                        // "Please enter a number."
QString MessageNombreEntre(const QString& strMin, const QString& strMax);
QString MessageMaxCaracteres(int nMax);
QString MessageDateHeure(); // "Please enter a date and/or time."
QString MessageCp1252();    // "Please enter only characters of the Western European set."

// Text conversions used by DDX_Text: blanks and tabs around the value are
// allowed, anything else makes the value refused.
bool LitEntier(const QString& strTexte, int& nValeur);
bool LitNombre(const QString& strTexte, double& fValeur);
QString FormateFloat(float fValeur);   // "%.6g"
QString FormateDouble(double fValeur); // "%.15g"

// Line edits (also the text of an editable combo box, or a label).
void DDX_Text(CDataExchange* pDX, int nId, int& nValeur);
void DDX_Text(CDataExchange* pDX, int nId, float& fValeur);
void DDX_Text(CDataExchange* pDX, int nId, double& fValeur);
void DDX_Text(CDataExchange* pDX, int nId, QString& strValeur);
// Refuses characters that have no Windows-1252 form.
void DDX_Text(CDataExchange* pDX, int nId, std::string& strValeur);
// Date and/or time in the user's locale form (QLocale()): shown as its short
// date with a four-digit year and its time with seconds ("14/07/2002
// 08:00:00" in French); read in that form, without seconds, as a date alone
// (midnight) or a time alone (on the value's date), with one or two digits
// for the day, month, hour, minute and second.
void DDX_Text(CDataExchange* pDX, int nId, QDateTime& dtValeur);
// The form DDX_Text shows a date and time in.
QString FormatDateHeureLocale();

// Check boxes: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nId, int& nValeur);
void DDX_Check(CDataExchange* pDX, int nId, bool& bValeur);
// Radio group named by its first button: index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIdPremier, int& nValeur);
// Combo boxes: index of the selection (-1 none).
void DDX_CBIndex(CDataExchange* pDX, int nId, int& nIndex);
// Combo boxes: text. Loading selects the first item that begins with the
// value (case-insensitive); when none does, an editable combo shows the value
// as typed text and a drop-down list shows no selection.
void DDX_CBString(CDataExchange* pDX, int nId, QString& strValeur);
void DDX_CBString(CDataExchange* pDX, int nId, std::string& strValeur);
// Combo boxes: text; loading selects only an item equal to the value.
void DDX_CBStringExact(CDataExchange* pDX, int nId, QString& strValeur);
void DDX_CBStringExact(CDataExchange* pDX, int nId, std::string& strValeur);
// List widgets: index of the current row (-1 none).
void DDX_LBIndex(CDataExchange* pDX, int nId, int& nIndex);

// Validation of the value just exchanged (only while saving, except
// DDV_MaxChars, which also limits the edit's length while loading).
void DDV_MinMaxInt(CDataExchange* pDX, int nValeur, int nMin, int nMax);
void DDV_MinMaxFloat(CDataExchange* pDX, float fValeur, float fMin, float fMax);
void DDV_MinMaxDouble(CDataExchange* pDX, double fValeur, double fMin, double fMax);
void DDV_MaxChars(CDataExchange* pDX, const QString& strValeur, int nMax);
void DDV_MaxChars(CDataExchange* pDX, const std::string& strValeur, int nMax);
