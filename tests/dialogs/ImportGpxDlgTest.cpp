/*
 * Checks the GPX import dialog from its opening state to the SParametresGpx it produces. The first
 * test looks at the defaults, changes each setting, calls UpdateData(true) and then compares what
 * Parametres() returns. The second feeds bad tolerances and pauses, and expects one message, a
 * false result and the focus on the refused field. Time zones are either the machine's own or a
 * fixed offset, told apart by EstFixe().
 */
#include "dialogs/ImportGpxDlg.h"
#include "platform/BoiteMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

TEST(ImportGpxDlg, DefaultsColourAndChoices)
{
    CImportGpxDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Importation GPX"));
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(254, 243, 216));
    EXPECT_EQ(dlg.height(), 115 * dlg.Unites().m_nBaseY / 8);
    EXPECT_EQ(dlg.Controle<QLineEdit>(CImportGpxDlg::IDC_TOLERANCE)->text(), QStringLiteral("10"));
    EXPECT_EQ(dlg.Controle<QLineEdit>(CImportGpxDlg::IDC_PAUSE)->text(), QStringLiteral("10"));
    auto* pMoyen = dlg.Controle<QComboBox>(CImportGpxDlg::IDC_DEPLACEMENT);
    ASSERT_NE(pMoyen, nullptr);
    EXPECT_FALSE(pMoyen->isEditable());
    QStringList tab;
    for (int i = 0; i < pMoyen->count(); ++i)
        tab << pMoyen->itemText(i);
    EXPECT_EQ(tab, (QStringList{QStringLiteral("Ski"), QStringLiteral("Marche"), QStringLiteral("Velo")}));
    EXPECT_EQ(pMoyen->currentText(), QStringLiteral("Marche"));
    // The machine's zone first and chosen, then the fixed offsets.
    auto* pFuseau = dlg.Controle<QComboBox>(CImportGpxDlg::IDC_FUSEAU);
    ASSERT_NE(pFuseau, nullptr);
    EXPECT_EQ(pFuseau->currentIndex(), 0);
    EXPECT_TRUE(pFuseau->itemText(0).startsWith(QStringLiteral("Ordinateur (UTC")));
    // One entry for the machine's zone comes before the fixed offsets, so fixed offset number i
    // sits at index i + 1.
    EXPECT_EQ(pFuseau->count(), 1 + CImportGpxDlg::NbDecalages());
    EXPECT_EQ(pFuseau->itemText(1), QStringLiteral("UTC-12:00"));
    EXPECT_EQ(pFuseau->itemText(pFuseau->count() - 1), QStringLiteral("UTC+14:00"));
    // Entry 0 follows the machine and carries no fixed offset.
    EXPECT_FALSE(dlg.Parametres().m_fuseau.EstFixe());

    // Blanks around the number are accepted, and 500 is the upper limit itself; the pause of 1
    // below is the lower limit.
    dlg.Controle<QLineEdit>(CImportGpxDlg::IDC_TOLERANCE)->setText(QStringLiteral(" 500 "));
    dlg.Controle<QLineEdit>(CImportGpxDlg::IDC_PAUSE)->setText(QStringLiteral("1"));
    pMoyen->setCurrentIndex(2);
    // findText gives -1 for an unknown text, which would clear the choice, so the exact spelling
    // of the entry matters.
    pFuseau->setCurrentIndex(pFuseau->findText(QStringLiteral("UTC+05:45")));
    ASSERT_TRUE(dlg.UpdateData(true));
    // Taken after UpdateData(true), which has moved the new texts and choices out of the controls.
    const SParametresGpx p = dlg.Parametres();
    EXPECT_EQ(p.m_nTolerance, 500);
    EXPECT_EQ(p.m_nPause, 1);
    EXPECT_EQ(p.m_strDeplacement, "Velo");
    EXPECT_TRUE(p.m_fuseau.EstFixe());
    // The offset is in seconds: 5 h 45 min is 345 minutes, hence 20700.
    EXPECT_EQ(p.m_fuseau.GetDecalage(), (5 * 60 + 45) * 60);
}

TEST(ImportGpxDlg, FirstRefusedValueKeepsTheDialogOpen)
{
    struct Cas {
        const char* szTolerance;
        const char* szPause;
        const char* szMessage;
        int nChamp;
    };
    // In the second row both values are out of range and only the tolerance may be reported. "10
    // m" shows that text after the number is refused, and the empty pause counts as no integer
    // rather than as 0.
    const Cas tabCas[] = {
        {"0", "10", "Please enter an integer between 1 and 500.", CImportGpxDlg::IDC_TOLERANCE},
        {"501", "0", "Please enter an integer between 1 and 500.", CImportGpxDlg::IDC_TOLERANCE},
        {"10 m", "10", "Please enter an integer.", CImportGpxDlg::IDC_TOLERANCE},
        {"10", "601", "Please enter an integer between 1 and 600.", CImportGpxDlg::IDC_PAUSE},
        {"10", "", "Please enter an integer.", CImportGpxDlg::IDC_PAUSE},
    };
    for (const Cas& cas : tabCas) {
        CImportGpxDlg dlg;
        dlg.show();
        // Without an active window QApplication::focusWidget() could not show where the focus
        // went.
        QApplication::setActiveWindow(&dlg);
        dlg.Controle<QLineEdit>(CImportGpxDlg::IDC_TOLERANCE)->setText(QString::fromLatin1(cas.szTolerance));
        dlg.Controle<QLineEdit>(CImportGpxDlg::IDC_PAUSE)->setText(QString::fromLatin1(cas.szPause));
        // A new collector for each row, so the count of one below covers this refusal alone.
        CPresentateurTest boites;
        EXPECT_FALSE(dlg.UpdateData(true)) << cas.szMessage;
        ASSERT_EQ(boites.m_tabMessages.size(), 1) << cas.szMessage;
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QString::fromLatin1(cas.szMessage));
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(cas.nChamp)) << cas.szMessage;
    }
}

} // namespace
