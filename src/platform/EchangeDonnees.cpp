/*
 * Moves values between a dialog's members and its controls, in the direction m_bSaveAndValidate
 * gives, and refuses text that does not parse or values out of bounds. Each DDX call prepares its
 * control, which becomes the one Fail focuses, so a DDV check belongs right after the DDX call of
 * its value. The typed overloads share helpers: EchangeNombre for numbers, EchangeOctets for
 * Windows-1252 bytes, EchangeIndex and EchangeCombo for lists. A refusal goes through Refuse and
 * sets the flag that later calls test through Echoue.
 */
#include "EchangeDonnees.h"
#include "Langue.h"

#include "Codec.h"
#include "Dialogue.h"
#include "base/Validation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

CDataExchange::CDataExchange(CDialogue* pDlg, bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlg)
{
}

QWidget* CDataExchange::PrepareCtrl(int nId)
{
    QWidget* p = m_pDlgWnd->GetDlgItem(nId);
    // When no control is found the previous one stays recorded, and a refusal puts the focus
    // there.
    if (p)
        m_pDernier = p;
    return p;
}

void CDataExchange::Fail()
{
    // Set before the test below: the exchange fails even when no control has been prepared.
    m_bEchec = true;
    if (!m_pDernier)
        return;
    m_pDernier->setFocus(Qt::OtherFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(m_pDernier))
        pEdit->selectAll();
    else if (auto* pCombo = qobject_cast<QComboBox*>(m_pDernier); pCombo && pCombo->lineEdit())
        pCombo->lineEdit()->selectAll();
}

namespace
{

// The framework's English message as the base layer words it (sentoly-cli
// prints it too), or its French when the interface is French.
QString Cadre(const std::string& strAnglais, const char* szFormat, const QStringList& tabValeurs = {})
{
    // strAnglais arrives with its values already inserted; tabValeurs serves the French pattern
    // alone. Each arg call fills the lowest-numbered marker left, so the values must come in
    // marker order: 1 then 10 turns "%1 ... %2" into "1 ... 10".
    if (LangueCourante() != ELangue::Francais)
        return QString::fromStdString(strAnglais);
    QString str = CTrCadre::tr(szFormat);
    for (const QString& strValeur : tabValeurs)
        str = str.arg(strValeur);
    return str;
}

} // namespace

QString MessageEntier()
{
    return Cadre(Validation::MessageEntier(), QT_TRANSLATE_NOOP("Cadre", "Please enter an integer."));
}

QString MessageEntierEntre(int nMin, int nMax)
{
    return Cadre(Validation::MessageEntierEntre(nMin, nMax),
                 QT_TRANSLATE_NOOP("Cadre", "Please enter an integer between %1 and %2."),
                 {QString::number(nMin), QString::number(nMax)});
}

QString MessageNombre()
{
    return Cadre(Validation::MessageNombre(), QT_TRANSLATE_NOOP("Cadre", "Please enter a number."));
}

QString MessageNombreEntre(const QString& strMin, const QString& strMax)
{
    return Cadre(Validation::MessageNombreEntre(strMin.toStdString(), strMax.toStdString()),
                 QT_TRANSLATE_NOOP("Cadre", "Please enter a number between %1 and %2."), {strMin, strMax});
}

QString MessageMaxCaracteres(int nMax)
{
    return Cadre(Validation::MessageMaxCaracteres(nMax),
                 QT_TRANSLATE_NOOP("Cadre", "Please enter no more than %1 characters."), {QString::number(nMax)});
}

QString MessageDateHeure()
{
    return Cadre(Validation::MessageDateHeure(), QT_TRANSLATE_NOOP("Cadre", "Please enter a date and/or time."));
}

QString MessageCp1252()
{
    return Cadre(Validation::MessageCp1252(),
                 QT_TRANSLATE_NOOP("Cadre", "Please enter only characters of the Western European set."));
}

namespace
{

// The text as C characters; false when it holds anything outside ASCII, which
// no number contains.
bool VersAscii(const QString& strTexte, std::string& str)
{
    for (QChar c : strTexte) {
        // A no-break space pasted as a thousands separator (U+00A0) stops here. What passes is one
        // byte per character in UTF-8, so the conversion below is exact.
        if (c.unicode() > 0x7F)
            return false;
    }
    str = strTexte.toStdString();
    return true;
}

QString TexteControle(QWidget* p)
{
    // A null control fails each cast in turn and ends as an empty string.
    if (auto* pEdit = qobject_cast<QLineEdit*>(p))
        return pEdit->text();
    if (auto* pCombo = qobject_cast<QComboBox*>(p))
        return pCombo->currentText();
    if (auto* pLabel = qobject_cast<QLabel*>(p))
        return pLabel->text();
    if (auto* pBouton = qobject_cast<QAbstractButton*>(p))
        return pBouton->text();
    return p ? p->windowTitle() : QString();
}

void SetTexteControle(QWidget* p, const QString& strTexte)
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(p))
        pEdit->setText(strTexte);
    else if (auto* pCombo = qobject_cast<QComboBox*>(p)) {
        // A drop-down list cannot show free text: it selects the item equal to strTexte, or
        // nothing when findText returns -1.
        if (pCombo->isEditable())
            pCombo->setEditText(strTexte);
        else
            pCombo->setCurrentIndex(pCombo->findText(strTexte));
    } else if (auto* pLabel = qobject_cast<QLabel*>(p))
        pLabel->setText(strTexte);
    else if (auto* pBouton = qobject_cast<QAbstractButton*>(p))
        pBouton->setText(strTexte);
}

// Reads or writes the control's text; returns the control.
QWidget* EchangeTexte(CDataExchange* pDX, int nId, QString& strTexte)
{
    QWidget* p = pDX->PrepareEditCtrl(nId);
    if (pDX->m_bSaveAndValidate)
        strTexte = TexteControle(p);
    else
        SetTexteControle(p, strTexte);
    return p;
}

void Refuse(CDataExchange* pDX, const QString& strMessage)
{
    // The message comes first, so that Fail sets the focus after the box has been answered.
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

} // namespace

bool LitEntier(const QString& strTexte, int& nValeur)
{
    std::string str;
    // Read into a local so that nValeur keeps its old content when the text is refused.
    int32_t n = 0;
    if (!VersAscii(strTexte, str) || !Validation::LitEntier(str, n))
        return false;
    nValeur = n;
    return true;
}

bool LitNombre(const QString& strTexte, double& fValeur)
{
    std::string str;
    return VersAscii(strTexte, str) && Validation::LitNombre(str, fValeur);
}

QString FormateFloat(float fValeur)
{
    return QString::fromStdString(Validation::TexteFloat(fValeur));
}

QString FormateDouble(double fValeur)
{
    return QString::fromStdString(Validation::TexteDouble(fValeur));
}

namespace
{

bool LitFloat(const QString& strTexte, float& fValeur)
{
    std::string str;
    return VersAscii(strTexte, str) && Validation::LitFloat(str, fValeur);
}

// Shows the value as strTexte; while saving, parses it back or refuses it.
template <class T>
void EchangeNombre(CDataExchange* pDX, int nId, T& valeur, QString strTexte,
                   bool (*fnLit)(const QString&, T&), const QString& strMessage)
{
    // strTexte is a working copy. It comes in as the member's formatted value; loading shows it,
    // while saving replaces it with the control's text, which fnLit then parses into valeur. The
    // caller formats the value in both directions, but that text is used in loading only.
    if (pDX->Echoue())
        return;
    EchangeTexte(pDX, nId, strTexte);
    if (pDX->m_bSaveAndValidate && !fnLit(strTexte, valeur))
        Refuse(pDX, strMessage);
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nId, int& nValeur)
{
    EchangeNombre(pDX, nId, nValeur, QString::number(nValeur), LitEntier, MessageEntier());
}

void DDX_Text(CDataExchange* pDX, int nId, double& fValeur)
{
    EchangeNombre(pDX, nId, fValeur, FormateDouble(fValeur), LitNombre, MessageNombre());
}

void DDX_Text(CDataExchange* pDX, int nId, float& fValeur)
{
    EchangeNombre(pDX, nId, fValeur, FormateFloat(fValeur), LitFloat, MessageNombre());
}

void DDX_Text(CDataExchange* pDX, int nId, QString& strValeur)
{
    if (pDX->Echoue())
        return;
    EchangeTexte(pDX, nId, strValeur);
}

namespace
{

// Converts while saving; refuses text that Windows-1252 cannot hold.
void EchangeOctets(CDataExchange* pDX, const QString& strTexte, std::string& strValeur)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    // The bytes are built aside and moved in on success, so a refused text leaves the member as it
    // was. Callers must have run the text exchange first, since strTexte has to hold the control's
    // content by now.
    std::string str;
    if (!VersCp1252(strTexte, str))
        Refuse(pDX, MessageCp1252());
    else
        strValeur = std::move(str);
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nId, std::string& strValeur)
{
    if (pDX->Echoue())
        return;
    QString str = DepuisCp1252(strValeur);
    EchangeTexte(pDX, nId, str);
    EchangeOctets(pDX, str, strValeur);
}

namespace
{

// Rewrites every run of one letter outside quotes of a date-time pattern
// through fn(letter, length); quoted literals and other characters stay.
template <class Fn> QString RemplaceMotifs(const QString& strFormat, Fn fn)
{
    QString str;
    bool bCite = false;
    for (qsizetype i = 0; i < strFormat.size();) {
        const QChar c = strFormat[i];
        // The quote itself is copied and flips the state, so in "d 'de' MMMM" the letters of "de"
        // are left alone. A doubled quote flips twice and changes nothing for what follows.
        if (c == QLatin1Char('\'')) {
            bCite = !bCite;
            str += c;
            ++i;
            continue;
        }
        if (bCite || !c.isLetter()) {
            str += c;
            ++i;
            continue;
        }
        qsizetype n = 1;
        while (i + n < strFormat.size() && strFormat[i + n] == c)
            ++n;
        str += fn(c, static_cast<int>(n));
        i += n;
    }
    return str;
}

// A locale pattern with a four-digit year (two digits would read 02 as
// 1902) and without the time zone.
QString FormatComplet(const QString& strFormat)
{
    // "dd/MM/yy" becomes "dd/MM/yyyy". "HH:mm:ss t" loses its t and is left with a trailing blank,
    // which simplified removes; otherwise the pattern would demand a blank that the trimmed input
    // no longer has.
    return RemplaceMotifs(strFormat,
                          [](QChar c, int n) {
                              if (c == QLatin1Char('t'))
                                  return QString();
                              if (c == QLatin1Char('y') && n == 2)
                                  return QStringLiteral("yyyy");
                              return QString(n, c);
                          })
        .simplified();
}

// The same pattern taking one or two digits for the day, month, hour,
// minute and second.
QString FormatSouple(const QString& strFormat)
{
    // Only runs of exactly two shrink: "dd/MM/yyyy" becomes "d/M/yyyy" and "HH:mm:ss" becomes
    // "H:m:s", while a month name such as "MMMM" keeps its length.
    return RemplaceMotifs(strFormat, [](QChar c, int n) {
        return n == 2 && QStringLiteral("dMHhms").contains(c) ? QString(c) : QString(n, c);
    });
}

QString FormatDateLocale()
{
    return FormatComplet(QLocale().dateFormat(QLocale::ShortFormat));
}

} // namespace

QString FormatDateHeureLocale()
{
    return FormatDateLocale() + QLatin1Char(' ') + FormatComplet(QLocale().timeFormat(QLocale::LongFormat));
}

void DDX_Text(CDataExchange* pDX, int nId, QDateTime& dtValeur)
{
    if (pDX->Echoue())
        return;
    const QLocale locale;
    QString str = dtValeur.isValid() ? locale.toString(dtValeur, FormatDateHeureLocale()) : QString();
    EchangeTexte(pDX, nId, str);
    if (!pDX->m_bSaveAndValidate)
        return;
    const QString strNet = str.trimmed();
    const QString strDate = FormatSouple(FormatDateLocale());
    const QString strHeureLongue = FormatSouple(FormatComplet(locale.timeFormat(QLocale::LongFormat)));
    const QString strHeureCourte = FormatSouple(FormatComplet(locale.timeFormat(QLocale::ShortFormat)));
    // The readings go from fullest to barest: date with long time, date with short time, date
    // alone, time alone. The first valid one is stored and ends the call. Empty text matches none
    // of them and is refused at the end.
    for (const QString& strHeure : {strHeureLongue, strHeureCourte}) {
        const QDateTime dt = locale.toDateTime(strNet, strDate + QLatin1Char(' ') + strHeure);
        if (dt.isValid()) {
            dtValeur = dt;
            return;
        }
    }
    if (const QDate d = locale.toDate(strNet, strDate); d.isValid()) {
        dtValeur = QDateTime(d, QTime(0, 0));
        return;
    }
    for (const QString& strHeure : {strHeureLongue, strHeureCourte}) {
        const QTime t = locale.toTime(strNet, strHeure);
        if (t.isValid()) {
            // A time alone keeps the day the member already has: 9:30 typed over 14/07/2002
            // 08:00:00 gives 14/07/2002 09:30:00. An invalid member has no day to keep and takes
            // the fixed one.
            dtValeur = QDateTime(dtValeur.isValid() ? dtValeur.date() : QDate(1899, 12, 30), t);
            return;
        }
    }
    Refuse(pDX, MessageDateHeure());
}

void DDX_Check(CDataExchange* pDX, int nId, int& nValeur)
{
    if (pDX->Echoue())
        return;
    auto* p = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(nId));
    if (!p)
        return;
    if (pDX->m_bSaveAndValidate) {
        nValeur = p->checkState() == Qt::Checked ? 1 : p->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        // Tristate is switched on just when the value needs it; loading 0 or 1 leaves the box's
        // own setting alone. Values other than 1 and 2 show as unchecked.
        if (nValeur == 2)
            p->setTristate(true);
        p->setCheckState(nValeur == 1 ? Qt::Checked : nValeur == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void DDX_Check(CDataExchange* pDX, int nId, bool& bValeur)
{
    // Seeding n from bValeur keeps the member unchanged when the id names no check box. An
    // indeterminate box reads as 2 and therefore as true.
    int n = bValeur ? 1 : 0;
    DDX_Check(pDX, nId, n);
    if (pDX->m_bSaveAndValidate && !pDX->Echoue())
        bValeur = n != 0;
}

void DDX_Radio(CDataExchange* pDX, int nIdPremier, int& nValeur)
{
    if (pDX->Echoue())
        return;
    pDX->PrepareCtrl(nIdPremier);
    const QList<QRadioButton*> tab = pDX->m_pDlgWnd->GroupeRadio(nIdPremier);
    if (pDX->m_bSaveAndValidate) {
        nValeur = -1;
        for (int i = 0; i < tab.size(); ++i) {
            if (tab[i]->isChecked()) {
                nValeur = i;
                break;
            }
        }
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // states are set. Without this, nValeur -1 could not clear the group. The former setting is
    // put back afterwards.
    QButtonGroup* pGroupe = tab.isEmpty() ? nullptr : tab.front()->group();
    const bool bExclusif = pGroupe && pGroupe->exclusive();
    if (pGroupe)
        pGroupe->setExclusive(false);
    for (int i = 0; i < tab.size(); ++i)
        tab[i]->setChecked(i == nValeur);
    if (pGroupe)
        pGroupe->setExclusive(bExclusif);
}

namespace
{

// Index of the current item of a list-like control (-1 none).
template <class T, class FnLit, class FnEcrit>
void EchangeIndex(CDataExchange* pDX, int nId, int& nIndex, FnLit fnLit, FnEcrit fnEcrit)
{
    if (pDX->Echoue())
        return;
    auto* p = qobject_cast<T*>(pDX->PrepareCtrl(nId));
    if (!p)
        return;
    // An index outside the list loads as no selection: with three items, 3 becomes -1. The list
    // must therefore be filled before the exchange runs.
    if (pDX->m_bSaveAndValidate)
        nIndex = fnLit(p);
    else
        fnEcrit(p, nIndex >= 0 && nIndex < p->count() ? nIndex : -1);
}

} // namespace

void DDX_CBIndex(CDataExchange* pDX, int nId, int& nIndex)
{
    EchangeIndex<QComboBox>(
        pDX, nId, nIndex, [](QComboBox* p) { return p->currentIndex(); },
        [](QComboBox* p, int n) { p->setCurrentIndex(n); });
}

namespace
{

void ChargeCombo(QComboBox* p, const QString& strValeur, bool bExact)
{
    int nIndex = -1;
    if (bExact) {
        // MatchFixedString ignores case unless MatchCaseSensitive goes with it.
        nIndex = p->findText(strValeur, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    } else {
        for (int i = 0; i < p->count(); ++i) {
            if (p->itemText(i).startsWith(strValeur, Qt::CaseInsensitive)) {
                nIndex = i;
                break;
            }
        }
    }
    // The index comes before the edit text because setting -1 empties the line of an editable
    // combo and would wipe the value just shown.
    p->setCurrentIndex(nIndex);
    if (p->isEditable() && nIndex == -1)
        p->setEditText(strValeur);
}

void EchangeCombo(CDataExchange* pDX, int nId, QString& strValeur, bool bExact)
{
    if (pDX->Echoue())
        return;
    auto* p = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nId));
    if (!p)
        return;
    if (pDX->m_bSaveAndValidate)
        strValeur = p->currentText();
    else
        ChargeCombo(p, strValeur, bExact);
}

void EchangeComboOctets(CDataExchange* pDX, int nId, std::string& strValeur, bool bExact)
{
    if (pDX->Echoue())
        return;
    QString str = DepuisCp1252(strValeur);
    EchangeCombo(pDX, nId, str, bExact);
    EchangeOctets(pDX, str, strValeur);
}

} // namespace

void DDX_CBString(CDataExchange* pDX, int nId, QString& strValeur)
{
    EchangeCombo(pDX, nId, strValeur, false);
}

void DDX_CBString(CDataExchange* pDX, int nId, std::string& strValeur)
{
    EchangeComboOctets(pDX, nId, strValeur, false);
}

void DDX_CBStringExact(CDataExchange* pDX, int nId, QString& strValeur)
{
    EchangeCombo(pDX, nId, strValeur, true);
}

void DDX_CBStringExact(CDataExchange* pDX, int nId, std::string& strValeur)
{
    EchangeComboOctets(pDX, nId, strValeur, true);
}

void DDX_LBIndex(CDataExchange* pDX, int nId, int& nIndex)
{
    EchangeIndex<QListWidget>(
        pDX, nId, nIndex, [](QListWidget* p) { return p->currentRow(); },
        [](QListWidget* p, int n) { p->setCurrentRow(n); });
}

void DDV_MinMaxInt(CDataExchange* pDX, int nValeur, int nMin, int nMax)
{
    if (pDX->Echoue() || !pDX->m_bSaveAndValidate)
        return;
    // Both bounds are accepted. The DDX call before has already stored the value in the member, so
    // a refusal here does not restore the old one; it marks the exchange as failed.
    if (nValeur < nMin || nValeur > nMax)
        Refuse(pDX, MessageEntierEntre(nMin, nMax));
}

void DDV_MinMaxFloat(CDataExchange* pDX, float fValeur, float fMin, float fMax)
{
    if (pDX->Echoue() || !pDX->m_bSaveAndValidate)
        return;
    if (!(fValeur >= fMin && fValeur <= fMax)) // NaN is out of every range
        Refuse(pDX, MessageNombreEntre(FormateFloat(fMin), FormateFloat(fMax)));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double fValeur, double fMin, double fMax)
{
    if (pDX->Echoue() || !pDX->m_bSaveAndValidate)
        return;
    // Written as a negation because comparisons with NaN are false: testing for "below or above"
    // would let NaN through.
    if (!(fValeur >= fMin && fValeur <= fMax))
        Refuse(pDX, MessageNombreEntre(FormateDouble(fMin), FormateDouble(fMax)));
}

// Loading works on the last prepared control, so this must directly follow the DDX call of the
// same field. With nMax 10 and 14 characters shown, the limit becomes 14; saving those 14
// unchanged is then refused.
void DDV_MaxChars(CDataExchange* pDX, const QString& strValeur, int nMax)
{
    if (pDX->Echoue())
        return;
    if (!pDX->m_bSaveAndValidate) {
        // Limits typing only: a longer value already shown is kept whole (and
        // refused on saving) rather than silently cut.
        if (auto* p = qobject_cast<QLineEdit*>(pDX->DernierControle()))
            p->setMaxLength(std::max<int>(nMax, int(p->text().size())));
        return;
    }
    if (strValeur.size() > nMax)
        Refuse(pDX, MessageMaxCaracteres(nMax));
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& strValeur, int nMax)
{
    // Counted after conversion, so nMax means characters in both overloads.
    DDV_MaxChars(pDX, DepuisCp1252(strValeur), nMax);
}
