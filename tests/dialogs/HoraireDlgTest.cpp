/*
 * Checks the two timetable dialogs, one with a single speed and one with three, for their
 * defaults, layout, input limits and the values they hand back. Fields are reached by numeric
 * control id, and UpdateData(true) carries their texts into the dialog's members or refuses them.
 * The refusal tests create a CPresentateurTest before that call, so the message can be read from
 * it, and then check which field has the focus. The last test goes through DoModal and the OK
 * button instead of calling UpdateData itself.
 */
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/HoraireVitessesDlg.h"
#include "platform/BoiteMessage.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// The ids used below are 154 for the pause, 153 for the descent speed, 152 for the linear speed,
// 151 for the climbing speed and 155 for the departure.
QLineEdit* Edit(CDialogue& dlg, int nId)
{
    return dlg.Controle<QLineEdit>(nId);
}

TEST(HoraireDlg, DefaultsShowAtEveryOpening)
{
    // The first pass reads 4 into its dialog; the second has to show 3.5 again, which proves that
    // a new dialog does not inherit earlier input.
    for (int nEssai = 0; nEssai < 2; ++nEssai) {
        CHoraireLineaireDlg dlg;
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Calcul d'horaires"));
        EXPECT_EQ(Edit(dlg, 154)->text(), QStringLiteral("5"));
        EXPECT_EQ(Edit(dlg, 152)->text(), QStringLiteral("3.5"));
        EXPECT_EQ(Edit(dlg, 155)->text(), QStringLiteral("08:00"));
        EXPECT_EQ(Edit(dlg, 155)->maxLength(), 5);
        // Heights are given in dialog units, where one vertical unit is an eighth of the base
        // height. With a base of 16, 105 units make 210 pixels.
        EXPECT_EQ(dlg.height(), 105 * dlg.Unites().m_nBaseY / 8); // a row for "Valeurs d'origine"
        Edit(dlg, 152)->setText(QStringLiteral("4"));
        ASSERT_TRUE(dlg.UpdateData(true));
    }
    CHoraireVitessesDlg dlg;
    dlg.show();
    EXPECT_EQ(Edit(dlg, 154)->text(), QStringLiteral("5"));
    EXPECT_EQ(Edit(dlg, 153)->text(), QStringLiteral("900"));
    EXPECT_EQ(Edit(dlg, 152)->text(), QStringLiteral("3.5"));
    EXPECT_EQ(Edit(dlg, 151)->text(), QStringLiteral("500"));
    EXPECT_EQ(Edit(dlg, 155)->text(), QStringLiteral("08:00"));
    EXPECT_EQ(dlg.height(), 183 * dlg.Unites().m_nBaseY / 8);
    // Tab order: the buttons, then the fields from the linear speed to the departure.
    std::vector<int> tabOrdre;
    QWidget* p = dlg.Controle<QPushButton>(IDOK);
    // The focus chain is a ring, so the limit of 30 steps ends the walk if fewer than five line
    // edits are found. Buttons are passed over and do not appear in the result.
    for (int k = 0; k < 30 && tabOrdre.size() < 5; ++k, p = p->nextInFocusChain())
        if (auto* pEdit = qobject_cast<QLineEdit*>(p))
            tabOrdre.push_back(dlg.GetDlgCtrlID(pEdit));
    EXPECT_EQ(tabOrdre, (std::vector<int>{152, 151, 153, 154, 155}));
}

// Each row: the texts of the fields in reading order, the message, the field
// that gets the focus.
TEST(HoraireDlg, FirstRefusedValueInReadingOrderKeepsTheDialogOpen)
{
    struct Cas {
        std::vector<const char*> tabTextes; // 154, 153, 152, 151, 155 (153 and 151 only in dialog 119)
        const char* szMessage;
        int nChamp;
    };
    // The first row has several bad values, and only the pause may be reported. The comma row
    // shows that a decimal point is required, and "nan" must not pass as a number.
    const Cas tabLineaire[] = {
        {{"60", "0", "123456"}, "Please enter an integer between 0 and 59.", 154},
        {{"a", "3.5", "8:00"}, "Please enter an integer.", 154},
        {{"5", "0.09", "8:00"}, "Please enter a number between 0.1 and 200.", 152},
        {{"5", "200.5", "8:00"}, "Please enter a number between 0.1 and 200.", 152},
        {{"5", "nan", "8:00"}, "Please enter a number.", 152},
        {{"5", "3,5", "8:00"}, "Please enter a number.", 152},
        {{"5", "3.5", "08:000"}, "Please enter no more than 5 characters.", 155},
    };
    for (const Cas& cas : tabLineaire) {
        CHoraireLineaireDlg dlg;
        dlg.show();
        // QApplication::focusWidget() looks in the active window, so the focus check needs the
        // dialog to be active.
        QApplication::setActiveWindow(&dlg);
        // With its normal limit of 5 the edit would cut "123456" to "12345" by itself. Raising the
        // limit lets the long text reach the check in UpdateData.
        Edit(dlg, 155)->setMaxLength(100);
        const int tabIds[] = {154, 152, 155};
        for (int k = 0; k < 3; ++k)
            Edit(dlg, tabIds[k])->setText(QString::fromLatin1(cas.tabTextes[k]));
        CPresentateurTest boites;
        EXPECT_FALSE(dlg.UpdateData(true)) << cas.szMessage;
        // Exactly one message means that reading stops at the first refused field.
        ASSERT_EQ(boites.m_tabMessages.size(), 1) << cas.szMessage;
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QString::fromLatin1(cas.szMessage));
        EXPECT_EQ(QApplication::focusWidget(), Edit(dlg, cas.nChamp)) << cas.szMessage;
    }
    // In row one 0.5, 0 and 0 are all out of range, and 153 wins because it is read first. The
    // linear speed goes up to 250 here but to 200 in the other dialog; 250 itself passes, since
    // the later rows report the field after it.
    const Cas tabVitesses[] = {
        {{"5", "0.5", "0", "0", "8:00"}, "Please enter a number between 1 and 50000.", 153},
        {{"5", "900", "250.5", "0", "8:00"}, "Please enter a number between 0.1 and 250.", 152},
        {{"5", "900", "250", "50001", "8:00"}, "Please enter a number between 1 and 50000.", 151},
        {{"5", "900", "250", "nan", "8:00"}, "Please enter a number.", 151},
        {{"5", "900", "250", "1", "123456"}, "Please enter no more than 5 characters.", 155},
    };
    for (const Cas& cas : tabVitesses) {
        CHoraireVitessesDlg dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        Edit(dlg, 155)->setMaxLength(100);
        // Must keep the order of the texts in tabVitesses, because both are indexed by the same k.
        const int tabIds[] = {154, 153, 152, 151, 155};
        for (int k = 0; k < 5; ++k)
            Edit(dlg, tabIds[k])->setText(QString::fromLatin1(cas.tabTextes[k]));
        CPresentateurTest boites;
        EXPECT_FALSE(dlg.UpdateData(true)) << cas.szMessage;
        ASSERT_EQ(boites.m_tabMessages.size(), 1) << cas.szMessage;
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QString::fromLatin1(cas.szMessage));
        EXPECT_EQ(QApplication::focusWidget(), Edit(dlg, cas.nChamp)) << cas.szMessage;
    }
}

TEST(HoraireDlg, ComputeReadsTheValues)
{
    CHoraireVitessesDlg dlg;
    // The zero-delay timer fires once DoModal runs its event loop, so the fields are filled and OK
    // is clicked while the dialog is open. The captured dlg outlives that loop.
    QTimer::singleShot(0, [&dlg] {
        // A leading blank is accepted, and 0 is the lowest pause allowed.
        Edit(dlg, 154)->setText(QStringLiteral(" 0"));
        Edit(dlg, 153)->setText(QStringLiteral("1000"));
        Edit(dlg, 152)->setText(QStringLiteral("250"));
        Edit(dlg, 151)->setText(QStringLiteral("1"));
        Edit(dlg, 155)->setText(QStringLiteral("7:30"));
        dlg.Controle<QPushButton>(IDOK)->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nPause, 0);
    // Exact comparison works because 1000, 250 and 1 have exact float representations.
    EXPECT_EQ(dlg.m_fVitesseDescente, 1000.0f);
    EXPECT_EQ(dlg.m_fVitesseLineaire, 250.0f);
    EXPECT_EQ(dlg.m_fVitesseMontee, 1.0f);
    // The departure is kept as typed, without a leading zero being added.
    EXPECT_EQ(dlg.m_strDepart, "7:30");
    EXPECT_EQ(dlg.Controle<QPushButton>(IDOK)->text(), QStringLiteral("Calculer"));
    EXPECT_TRUE(dlg.Controle<QPushButton>(IDOK)->isDefault());
}
} // namespace
