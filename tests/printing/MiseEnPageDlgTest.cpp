// Page setup dialog 138: loading, validation with the framework's messages,
// OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/BoiteMessage.h"
#include "printing/MiseEnPageDlg.h"

namespace
{
// The tests use the result unchecked, so nId has to name a line edit of the dialog, not its check
// box or a button.
QLineEdit* Edition(CMiseEnPageDlg& dlg, int nId)
{
    return dlg.Controle<QLineEdit>(nId);
}
} // namespace

// A refused value shows its message, selects the field and keeps the dialog
// open; the margin is read before the size.
TEST(MiseEnPageDlg, RefusesOutOfRangeValues)
{
    struct SCas {
        const char* szMarge;
        const char* szTaille;
        const char* szMessage;
        int nChampRefuse;
    };
    // 21, -1, 0 and 301 lie one step outside the limits. In the "dix" / "0" row both fields are
    // bad and only the margin's message is expected, which fixes the reading order. 5.5 gets the
    // same message as plain text because it is not a whole number.
    const SCas tabCas[] = {
        {"21", "55", "Please enter an integer between 0 and 20.", CMiseEnPageDlg::IDC_MARGE},
        {"-1", "55", "Please enter an integer between 0 and 20.", CMiseEnPageDlg::IDC_MARGE},
        {"10", "0", "Please enter an integer between 1 and 300.", CMiseEnPageDlg::IDC_TAILLE_CARACTERE},
        {"10", "301", "Please enter an integer between 1 and 300.", CMiseEnPageDlg::IDC_TAILLE_CARACTERE},
        {"dix", "0", "Please enter an integer.", CMiseEnPageDlg::IDC_MARGE},
        {"10", "5.5", "Please enter an integer.", CMiseEnPageDlg::IDC_TAILLE_CARACTERE},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(testing::Message() << cas.szMarge << " / " << cas.szTaille);
        CPresentateurTest boites;
        CMiseEnPageDlg dlg;
        bool bResteOuvert = false;
        bool bChampSelectionne = false;
        // Queued before DoModal because that call does not return until the dialog closes; the
        // lambda then runs inside the dialog's own event loop.
        QTimer::singleShot(0, &dlg, [&] {
            Edition(dlg, CMiseEnPageDlg::IDC_MARGE)->setText(QString::fromLatin1(cas.szMarge));
            Edition(dlg, CMiseEnPageDlg::IDC_TAILLE_CARACTERE)->setText(QString::fromLatin1(cas.szTaille));
            qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK))->click();
            // click() has run the OK handling by the time it returns, so both flags have to be
            // read here, before Cancel closes the dialog.
            bResteOuvert = dlg.isVisible();
            bChampSelectionne = Edition(dlg, cas.nChampRefuse)->hasSelectedText();
            // Without this click the dialog that refused the value would stay open and DoModal
            // would not return.
            qobject_cast<QPushButton*>(dlg.GetDlgItem(IDCANCEL))->click();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(bResteOuvert);
        EXPECT_TRUE(bChampSelectionne);
        // One message even when both fields are wrong; the ASSERT also guards the index 0 below.
        ASSERT_EQ(boites.m_tabMessages.size(), 1);
        EXPECT_EQ(boites.m_tabMessages[0].m_strTexte, QString::fromLatin1(cas.szMessage));
    }
}

// The values come in, the limits are accepted, OK gives them back.
TEST(MiseEnPageDlg, LoadsAndReturnsTheValues)
{
    CPresentateurTest boites;
    CMiseEnPageDlg dlg;
    dlg.m_nMarge = 12;
    dlg.m_nTailleCaractere = 80;
    dlg.m_bGras = true;
    QString strMargeLue, strTailleLue;
    bool bGrasLu = false;
    QTimer::singleShot(0, &dlg, [&] {
        strMargeLue = Edition(dlg, CMiseEnPageDlg::IDC_MARGE)->text();
        strTailleLue = Edition(dlg, CMiseEnPageDlg::IDC_TAILLE_CARACTERE)->text();
        auto* pGras = dlg.Controle<QCheckBox>(CMiseEnPageDlg::IDC_GRAS);
        bGrasLu = pGras->isChecked();
        Edition(dlg, CMiseEnPageDlg::IDC_MARGE)->setText(QStringLiteral("0"));
        // Blanks around the number have to be ignored, giving the upper limit of the size; the 0
        // above is the lower limit of the margin.
        Edition(dlg, CMiseEnPageDlg::IDC_TAILLE_CARACTERE)->setText(QStringLiteral(" 300 "));
        pGras->setChecked(false);
        qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK))->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(strMargeLue, QStringLiteral("12"));
    EXPECT_EQ(strTailleLue, QStringLiteral("80"));
    EXPECT_TRUE(bGrasLu);
    EXPECT_TRUE(boites.m_tabMessages.isEmpty());
    EXPECT_EQ(dlg.m_nMarge, 0);
    EXPECT_EQ(dlg.m_nTailleCaractere, 300);
    EXPECT_FALSE(dlg.m_bGras);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Mise en page"));
}
