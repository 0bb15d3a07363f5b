/*
 * Checks the dialog that asks for the start, interval and altitude of a manual entry, and the one
 * that asks for the altitude of a single record. The start is shown and read in the form of the
 * default QLocale, so the tests set that locale through a guard object before building the dialog.
 * UpdateData(true) reads the altitude first and the start second; at the first refusal it shows
 * one message, leaves the focus on that field and returns false. Accepted values are then checked
 * in the dialog's members.
 */
#include "dialogs/SuuntoAltitudeDlg.h"
#include "dialogs/SuuntoParametresDlg.h"
#include "platform/BoiteMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// The user's locale for one test.
class CLocaleEssai
{
  public:
    // m_precedente is initialised before this body runs, and a default-built QLocale takes the
    // current default. The old locale is therefore saved before it is replaced.
    explicit CLocaleEssai(const QLocale& locale) { QLocale::setDefault(locale); }
    // Puts the earlier default back even when an ASSERT leaves the test early, so later tests are
    // not affected.
    ~CLocaleEssai() { QLocale::setDefault(m_precedente); }

  private:
    QLocale m_precedente;
};

QLineEdit* Edit(CDialogue& dlg, int nId)
{
    return dlg.Controle<QLineEdit>(nId);
}

} // namespace

TEST(SuuntoDlg, ParametersShowTheirDefaultsInTheUsersLocale)
{
    // Declared before the dialog so that the locale is in force when the dialog is built and is
    // restored only after it is gone.
    CLocaleEssai francais(QLocale(QLocale::French, QLocale::France));
    CSuuntoParametresDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral(u"SUUNTO : Caract\u00e9ristiques saisie"));
    EXPECT_EQ(dlg.height(), 103 * dlg.Unites().m_nBaseY / 8);
    auto* pListe = dlg.Controle<QComboBox>(CSuuntoParametresDlg::IDC_INTERVALLE);
    ASSERT_EQ(pListe->count(), 6);
    EXPECT_FALSE(pListe->isEditable());
    EXPECT_EQ(pListe->currentText(), QStringLiteral("1 minute"));
    EXPECT_EQ(pListe->itemText(5), QStringLiteral("1 heure"));
    EXPECT_EQ(Edit(dlg, CSuuntoParametresDlg::IDC_ALTITUDE)->text(), QStringLiteral("1500"));
    // The default start is second 0 of 1970 in local time. Computing the expected text the same
    // way keeps the test independent of the machine's zone: one hour ahead of UTC it reads
    // 01:00:00.
    EXPECT_EQ(Edit(dlg, CSuuntoParametresDlg::IDC_DEBUT)->text(),
              QDateTime::fromSecsSinceEpoch(0).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    EXPECT_EQ(dlg.Controle<QPushButton>(IDOK)->text(), QStringLiteral(u"Saisir les donn\u00e9es"));
    // Tab order: the start, the interval, the buttons, the start altitude.
    std::vector<int> tabOrdre;
    QWidget* p = Edit(dlg, CSuuntoParametresDlg::IDC_DEBUT);
    // Widgets that take no focus or have no control id are skipped. The chain is circular, so the
    // step limit guarantees an end.
    for (int k = 0; k < 30 && tabOrdre.size() < 5; ++k, p = p->nextInFocusChain())
        if (p->focusPolicy() != Qt::NoFocus && dlg.GetDlgCtrlID(p) != -1)
            tabOrdre.push_back(dlg.GetDlgCtrlID(p));
    EXPECT_EQ(tabOrdre, (std::vector<int>{175, 174, IDOK, IDCANCEL, 178}));

    // Seconds for each list index; index 1 is the default of one minute and index 5 is one hour.
    const int tabSecondes[] = {20, 60, 120, 300, 600, 3600};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CSuuntoParametresDlg::SecondesIntervalle(i), tabSecondes[i]);
}

// Each row: locale, start text, altitude text, the message (none: read) and
// the field that keeps the focus, or the date and time read.
TEST(SuuntoDlg, ParametersAreReadInOrderAndTheStartInTheLocaleForm)
{
    struct SCas {
        QLocale locale;
        const char* szDebut;
        const char* szAltitude;
        // Null marks a row that must be accepted; nChamp is then unused. In refused rows dtLu
        // stays empty instead.
        const char* szMessage;
        int nChamp;
        QDateTime dtLu;
    };
    const QLocale fr(QLocale::French, QLocale::France), us(QLocale::English, QLocale::UnitedStates);
    const QDateTime dt14(QDate(2002, 7, 14), QTime(8, 0));
    // French input may have outer blanks, a one-digit month and no seconds, and a date alone means
    // midnight. The year needs four digits. The same text depends on the locale: 14/07/2002 fails
    // in the US form, where 14 would be the month. In 2050 the seconds since 1970 exceed
    // 2147483647, the signed 32-bit maximum.
    const SCas tabCas[] = {
        {fr, "14/07/2002 08:00:00", "1200", nullptr, 0, dt14},
        {fr, " 14/7/2002 8:00 ", "0", nullptr, 0, dt14},
        {fr, "14/07/2002", "9000", nullptr, 0, QDateTime(QDate(2002, 7, 14), QTime(0, 0))},
        {us, "7/14/2002 8:00:00 AM", "1200", nullptr, 0, dt14},
        {us, "7/14/2002 8:00:00 PM", "1200", nullptr, 0, QDateTime(QDate(2002, 7, 14), QTime(20, 0))},
        {fr, "31/02/2002 08:00:00", "1200", "Please enter a date and/or time.", 175, {}},
        {fr, "demain", "1200", "Please enter a date and/or time.", 175, {}},
        {fr, "14/07/02 08:00:00", "1200", "Please enter a date and/or time.", 175, {}},
        {us, "14/07/2002 08:00:00", "1200", "Please enter a date and/or time.", 175, {}},
        // The raid keeps the start in 32-bit seconds since 1970.
        {fr, "14/07/2050 08:00:00", "1200", "Please enter a date and/or time.", 175, {}},
        // The altitude is read before the start.
        {fr, "demain", "9500", "Please enter an integer between 0 and 9000.", 178, {}},
        {fr, "14/07/2002 08:00:00", "-1", "Please enter an integer between 0 and 9000.", 178, {}},
        {fr, "14/07/2002 08:00:00", "12a", "Please enter an integer.", 178, {}},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.szDebut);
        // Comes before the dialog for this row, and goes back to the previous locale at the end of
        // each pass, also after continue.
        CLocaleEssai locale(cas.locale);
        CSuuntoParametresDlg dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        // Index 3 is not the default, so finding it in m_nIntervalle later proves that the choice
        // was read.
        dlg.Controle<QComboBox>(CSuuntoParametresDlg::IDC_INTERVALLE)->setCurrentIndex(3);
        Edit(dlg, CSuuntoParametresDlg::IDC_DEBUT)->setText(QString::fromLatin1(cas.szDebut));
        Edit(dlg, CSuuntoParametresDlg::IDC_ALTITUDE)->setText(QString::fromLatin1(cas.szAltitude));
        CPresentateurTest boites;
        const bool bLu = dlg.UpdateData(true);
        if (!cas.szMessage) {
            EXPECT_TRUE(bLu);
            EXPECT_EQ(boites.m_tabMessages.size(), 0);
            EXPECT_EQ(dlg.m_nIntervalle, 3);
            EXPECT_EQ(dlg.m_nAltitude, QString::fromLatin1(cas.szAltitude).trimmed().toInt());
            // Date and time are compared separately, so the check is on the calendar values the
            // user typed.
            EXPECT_EQ(dlg.m_dtDebut.date(), cas.dtLu.date());
            EXPECT_EQ(dlg.m_dtDebut.time(), cas.dtLu.time());
            // An accepted row ends here; the checks below apply to refusals only.
            continue;
        }
        EXPECT_FALSE(bLu);
        ASSERT_EQ(boites.m_tabMessages.size(), 1);
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QString::fromLatin1(cas.szMessage));
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(cas.nChamp));
    }
}

TEST(SuuntoDlg, AltitudeDialogShowsItsRecordAndRefusesAnAltitudeOutOfRange)
{
    CSuuntoAltitudeDlg dlg;
    // The members are filled before show(), which then has to display them; for this dialog they
    // are input as well as result.
    dlg.m_nAltitude = 1250;
    dlg.m_strTitre = QStringLiteral(u"Enregistrement n\u00b0 2");
    dlg.m_strHorodate = QStringLiteral("14/07/02 08:10:00");
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("SUUNTO : saisie des altitudes"));
    EXPECT_EQ(dlg.height(), 95 * dlg.Unites().m_nBaseY / 8);
    EXPECT_EQ(Edit(dlg, CSuuntoAltitudeDlg::IDC_ALTITUDE)->text(), QStringLiteral("1250"));
    EXPECT_EQ(dlg.Controle<QLabel>(CSuuntoAltitudeDlg::IDC_TITRE)->text(), dlg.m_strTitre);
    EXPECT_EQ(dlg.Controle<QLabel>(CSuuntoAltitudeDlg::IDC_HORODATE)->text(), dlg.m_strHorodate);
    // The title above the time stamp.
    EXPECT_LT(dlg.GetDlgItem(CSuuntoAltitudeDlg::IDC_TITRE)->y(),
              dlg.GetDlgItem(CSuuntoAltitudeDlg::IDC_HORODATE)->y());
    EXPECT_EQ(dlg.Controle<QPushButton>(IDOK)->text(), QStringLiteral("Suivante"));
    EXPECT_EQ(dlg.Controle<QPushButton>(IDCANCEL)->text(), QStringLiteral("Terminer"));

    // One value above the range, one below and one that is no number. The first letter of "douze"
    // selects the other message in the comparison.
    for (const char* sz : {"9500", "-5", "douze"}) {
        Edit(dlg, CSuuntoAltitudeDlg::IDC_ALTITUDE)->setText(QString::fromLatin1(sz));
        CPresentateurTest boites;
        EXPECT_FALSE(dlg.UpdateData(true)) << sz;
        ASSERT_EQ(boites.m_tabMessages.size(), 1);
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte,
                  sz[0] == 'd' ? QStringLiteral("Please enter an integer.")
                               : QStringLiteral("Please enter an integer between 0 and 9000."));
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(CSuuntoAltitudeDlg::IDC_ALTITUDE));
    }
    // The same dialog must still accept a good value after three refusals, and only then is
    // m_nAltitude expected to change to 1300.
    Edit(dlg, CSuuntoAltitudeDlg::IDC_ALTITUDE)->setText(QStringLiteral("1300"));
    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nAltitude, 1300);
}
