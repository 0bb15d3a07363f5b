/*
 * Test base that saves a built raid to a temporary file, starts the application on that path and
 * gives access to its main frame, active raid and data grid. Demarre has to run, and succeed,
 * before the accessors, which dereference m_pApp and the frame without a check. Tape and Colonne
 * find a column by its title in row 0 of the grid. TearDown closes the application step by step
 * while the directory still exists.
 */
#pragma once
// A running application on a raid written to a file just before and opened
// from it, its menus chosen as a user chooses them.
#include "shell/SentolyApp.h"

#include "../schedule/HoraireFixture.h"
#include "PiloteMenus.h"
#include "document/RaidOuvert.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/FramePrincipal.h"
#include "platform/GridWidget.h"
#include "views/SentolyViewGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ApplicationSurRaid : public ::testing::Test
{
  protected:
    // A failed ASSERT leaves this function but not the calling test, which has to look at
    // HasFatalFailure if it must stop there.
    void Demarre(const std::vector<horaire_test::SLieuTest>& tabLieux)
    {
        ASSERT_TRUE(m_rep.isValid());
        CSentolyDoc doc;
        horaire_test::Construit(doc, tabLieux);
        m_strChemin = m_rep.filePath(QStringLiteral("raid.sen"));
        ASSERT_TRUE(CFichierRaid::Sauve(QFile::encodeName(m_strChemin).toStdString(), doc).m_bSucces);
        m_pApp = std::make_unique<CSentolyApp>(QStringList{m_strChemin});
        ASSERT_TRUE(m_pApp->InitInstance());
        ASSERT_NE(Document(), nullptr);
    }
    void TearDown() override
    {
        if (!m_pApp)
            return;
        m_pApp->CloseAllDocuments();
        m_pApp->ExitInstance();
        m_pApp.reset();
        // No event loop runs at this point, so objects waiting on deleteLater are deleted by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CFramePrincipal* Frame() const { return m_pApp->GetMainWnd(); }
    CRaidOuvert* Document() const { return qobject_cast<CRaidOuvert*>(Frame()->GetActiveDocument()); }
    CSentolyViewGrid* Vue() const
    {
        return qobject_cast<CSentolyViewGrid*>(Document()->GetVue(CRaidOuvert::GENRE_DONNEES));
    }
    QString Grille() const
    {
        CSentolyViewGrid* pGrille = Vue();
        return pGrille ? pGrille->Texte() : QString();
    }
    // Types into the grid cell of place nLieu, in the column titled strTitre.
    void Tape(int nLieu, const QString& strTitre, const QString& strTexte)
    {
        CSentolyViewGrid* pVue = Vue();
        CGridWidget* pGrille = pVue->GetGrid();
        for (int k = 1; k < pGrille->GetNbColonnes(); ++k)
            if (pGrille->GetTexte(0, k) == strTitre) {
                // Row 0 holds the titles: place 0 is written in row 1.
                pGrille->SetTexte(nLieu + 1, k, strTexte);
                // Emitted after the text is set, so a slot that reads the cell finds the new
                // value.
                emit pGrille->FinEdition(nLieu + 1, k);
                return;
            }
        ADD_FAILURE() << "no column " << strTitre.toStdString();
    }
    int Colonne(const QString& strTitre) const
    {
        CGridWidget* pGrille = Vue()->GetGrid();
        for (int k = 1; k < pGrille->GetNbColonnes(); ++k)
            if (pGrille->GetTexte(0, k) == strTitre)
                return k;
        // Tape reports an unknown title as a failure; here the caller gets -1 and has to test it.
        return -1;
    }
    QAction* Item(int nId) const { return ItemMenu(Frame(), nId); }
    bool Choisit(int nId) { return ChoisitMenu(Frame(), nId); }

    QTemporaryDir m_rep;
    QString m_strChemin;
    std::unique_ptr<CSentolyApp> m_pApp;
    CPresentateurTest m_boites;
};
