// The data grid view on a real raid document, driven through the grid widget,
// its context menus and the modal dialogs it opens.
#include "../dialogs/AutomateDialogues.h"
#include "dialogs/InsertionChampDlg.h"
#include "dialogs/LieuDlg.h"
#include "platform/BoiteMessage.h"
#include "platform/GridWidget.h"
#include "printing/ImpressionTexte.h"
#include "printing/MiseEnPageDlg.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewGrid.h"
#include "views/SentolyViewStat.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Chooses an item of the next context menu, as a user would with the mouse.
void ChoisitDansMenu(const QString& strTexte, QStringList* pTextes = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(pMenu, nullptr) << "no menu for " << strTexte.toStdString();
        for (QAction* p : pMenu->actions()) {
            if (pTextes)
                pTextes->append(p->text());
        }
        for (QAction* p : pMenu->actions()) {
            if (p->text() == strTexte) {
                QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(p).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << strTexte.toStdString();
        pMenu->close();
    });
}

class GridView : public ::testing::Test
{
  protected:
    // The view's printout as a PDF, read back page by page with pdftotext.
    QStringList ImprimeEnPdf(CImpressionTexte& impression)
    {
        QTemporaryDir dossier;
        const QString strPdf = dossier.filePath(QStringLiteral("grille.pdf"));
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(strPdf);
        pVue->RemplitImpression(impression);
        EXPECT_TRUE(impression.Imprime(imprimante));
        QStringList tabPages;
        for (int nPage = 1; nPage <= impression.GetNbPages(); ++nPage) {
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(nPage),
                             QStringLiteral("-l"), QString::number(nPage), strPdf, QStringLiteral("-")});
            EXPECT_TRUE(pdftotext.waitForFinished(30000));
            tabPages << QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        return tabPages;
    }
    // Twelve places; places 1, 6 and 11 (numbers in the raid) are stages;
    // places 2 and 3 are secondary points, place 4 a main place.
    void SetUp() override
    {
        pDocument = new CRaidOuvert;
        doc = &pDocument->GetDoc();
        for (int i = 0; i < 12; ++i) {
            CLieu* p = doc->AjouteLieu();
            p->m_strNom = "Lieu " + std::to_string(i + 1);
            p->m_nAltitude = 950 + 100 * i;
            p->m_bEtape = i % 5 == 0;
            p->m_nProfondeur = (i == 1 || i == 2) ? 1 : 0;
            p->m_tsArrivee = CTimeSpan(8 * 3600 + i * 1800);
            p->m_tsDepart = CTimeSpan(8 * 3600 + i * 1800 + 600);
        }
        doc->SetModifiedFlag(false);
        pVue = new CSentolyViewGrid;
        pDocument->AddView(pVue);
        pVue->resize(1200, 500);
        pVue->OnInitialUpdate();
        pVue->show();
        pVue->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pVue));
        grille = pVue->GetGrid();
    }
    void TearDown() override { delete pVue; } // the document goes with its last view

    // Grid column of the first layout column titled strTitre.
    int Colonne(const char* szTitre) const
    {
        for (int k = 1; k < grille->GetNbColonnes(); ++k)
            if (grille->GetTexte(0, k) == QString::fromLatin1(szTitre))
                return k;
        return -1;
    }
    void Clique(int nLigne, int nColonne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        grille->scrollTo(grille->model()->index(std::max(nLigne - 1, 0), std::max(nColonne - 1, 0)));
        const QRect r = grille->RectangleCellule(nLigne, nColonne);
        ASSERT_FALSE(r.isEmpty()) << nLigne << "," << nColonne;
        QWidget* pCible = grille->childAt(r.center());
        QTest::mouseClick(pCible, bouton, {}, pCible->mapFrom(grille, r.center()));
    }
    void Touche(Qt::Key touche)
    {
        QWidget* p = QApplication::focusWidget();
        QTest::keyClick(p ? p : grille->viewport(), touche);
        QCoreApplication::processEvents();
    }
    bool Commande(int nId) { return ExecuteCommande({pVue, pDocument}, nId); }
    SEtatCommande Etat(int nId) { return EtatCommande({pVue, pDocument}, nId); }
    std::vector<std::string> Titres()
    {
        std::vector<std::string> tab;
        for (int j = 0; j < doc->GetNbChamps(); ++j)
            tab.push_back(doc->GetChamp(j)->m_strTitre);
        return tab;
    }

    CRaidOuvert* pDocument = nullptr;
    CSentolyDoc* doc = nullptr;
    CSentolyViewGrid* pVue = nullptr;
    CGridWidget* grille = nullptr;
    CPresentateurTest messages;
};

TEST_F(GridView, RefreshLaysOutTitlesWidthsNumbersAndLink)
{
    EXPECT_EQ(pDocument->GetVue(CRaidOuvert::GENRE_DONNEES), static_cast<CVue*>(pVue));
    ASSERT_EQ(grille->GetNbColonnes(), 28);
    ASSERT_EQ(grille->GetNbLignes(), 13);
    EXPECT_EQ(grille->GetTexte(0, 0), QString());
    EXPECT_EQ(grille->GetTexte(0, 1), QStringLiteral("LIEU"));
    EXPECT_EQ(grille->GetLargeurColonne(0), 24);
    EXPECT_EQ(grille->GetLargeurColonne(1), 160);
    EXPECT_EQ(grille->GetLargeurColonne(2), 16);
    EXPECT_EQ(grille->GetTexte(12, 0), QStringLiteral("12"));
    EXPECT_EQ(grille->GetDonnee(12, 0), 11);
    EXPECT_EQ(grille->GetTexte(1, Colonne("ALTI")), QStringLiteral("950 "));
    // Dragged widths are reset by the next refresh.
    grille->SetLargeurColonne(1, 300);
    doc->UpdateAllViews();
    EXPECT_EQ(grille->GetLargeurColonne(1), 160);
    // The dash of secondary places: place 2 is followed by a secondary place,
    // place 3 by a main place.
    EXPECT_EQ(grille->GetImage(2, 1), 0);
    EXPECT_EQ(grille->GetImage(3, 1), 1);
    EXPECT_EQ(grille->GetImage(4, 1), -1);
    EXPECT_EQ(grille->GetImage(2, 2), -1);
    // The link is cleared when the view goes (another view keeps the raid open:
    // the raid closes with its last view).
    CRaidOuvert* pAutre = new CRaidOuvert;
    auto* pGarde = new CSentolyViewGrid;
    pAutre->AddView(pGarde);
    auto* pSeconde = new CSentolyViewGrid;
    pAutre->AddView(pSeconde);
    pSeconde->OnInitialUpdate();
    EXPECT_EQ(pAutre->GetVue(CRaidOuvert::GENRE_DONNEES), static_cast<CVue*>(pSeconde));
    pSeconde->Detache();
    delete pSeconde;
    EXPECT_EQ(pAutre->GetVue(CRaidOuvert::GENRE_DONNEES), nullptr);
    pGarde->Detache();
    delete pGarde;
}

TEST_F(GridView, HostileColumnWidthsAreKeptAndDrawnWithinBounds)
{
    // Widths read from a file may be anything: they are kept, and what is
    // drawn is computed without overflow and kept within 0 ... 4096 pixels.
    const struct {
        int32_t nLargeur;
        int nPixels;
    } tabCas[] = {{INT32_MIN, 0}, {-1, 0},         {0, 0},           {512, 4096},
                  {513, 4096},    {1 << 28, 4096}, {INT32_MAX, 4096}};
    for (const auto& c : tabCas) {
        doc->GetChamp(0)->m_nLargeur = c.nLargeur;
        doc->UpdateAllViews();
        EXPECT_EQ(grille->GetLargeurColonne(1), c.nPixels) << c.nLargeur;
        EXPECT_EQ(doc->GetChamp(0)->m_nLargeur, c.nLargeur);
    }
}

TEST_F(GridView, CellKindsAndColours)
{
    ASSERT_TRUE(Commande(ID_DONNEES_FOND));
    struct Cas {
        const char* szTitre;
        int nLigne;
        bool bCombo, bLectureSeule;
        QRgb clr;
    };
    const QRgb gris = qRgb(242, 242, 242), blanc = qRgb(255, 255, 255);
    const Cas cas[] = {
        {"LIEU", 2, false, false, blanc}, {"ALTI", 2, false, false, blanc},
        {"E", 2, false, true, blanc},     {"Di/j", 2, false, true, gris},
        {"DEPL", 2, true, false, blanc},  {"DEPL", 12, false, true, blanc}, // last place: blank
        {"DODO", 6, true, false, blanc},  {"DODO", 5, false, true, blanc},  // not a stage: blank
        {"MIAM", 6, true, false, blanc},  {"MIAM", 1, true, false, blanc},
    };
    for (const Cas& c : cas) {
        const int k = Colonne(c.szTitre);
        SCOPED_TRACE(std::string(c.szTitre) + " row " + std::to_string(c.nLigne));
        ASSERT_GT(k, 0);
        EXPECT_EQ(grille->EstCombo(c.nLigne, k), c.bCombo);
        EXPECT_EQ((grille->GetEtat(c.nLigne, k) & CGridCell::EtatLectureSeule) != 0, c.bLectureSeule);
        EXPECT_EQ(grille->GetCouleurFond(c.nLigne, k), c.clr);
    }
    EXPECT_EQ(grille->GetOptions(6, Colonne("DODO")),
              QStringList({QStringLiteral("Bivouac"), QStringLiteral("Tente"), QStringLiteral("Refuge"),
                           QStringLiteral("Ref Gardé"), QStringLiteral("Hotel")}));
    // A stage whose food is the empty choice gets a blank read-only cell.
    doc->ModifieLieu(5)->m_strRestauration = "";
    doc->UpdateAllViews();
    EXPECT_FALSE(grille->EstCombo(6, Colonne("MIAM")));
    EXPECT_TRUE(grille->GetEtat(6, Colonne("MIAM")) & CGridCell::EtatLectureSeule);

    // Frozen: every data cell is grey and read-only.
    doc->FigerDonnees();
    for (int k = 1; k < grille->GetNbColonnes(); ++k) {
        EXPECT_EQ(grille->GetCouleurFond(6, k), gris) << k;
        EXPECT_FALSE(grille->EstCombo(6, k)) << k;
        EXPECT_TRUE(grille->GetEtat(6, k) & CGridCell::EtatLectureSeule) << k;
    }
}

TEST_F(GridView, EditingAltitudeComparesTheExactText)
{
    const int k = Colonne("ALTI");
    grille->setCurrentIndex(grille->model()->index(0, k - 1));
    grille->setFocus();
    // "950 " left as shown stores nothing.
    Touche(Qt::Key_F2);
    ASSERT_TRUE(grille->EnEdition());
    Touche(Qt::Key_Return);
    EXPECT_FALSE(doc->IsModified());
    // Removing only the trailing blank stores 950 again and marks modified.
    grille->setCurrentIndex(grille->model()->index(0, k - 1));
    Touche(Qt::Key_F2);
    Touche(Qt::Key_End);
    Touche(Qt::Key_Backspace);
    Touche(Qt::Key_Return);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetLieu(0)->m_nAltitude, 950);
    EXPECT_EQ(grille->GetTexte(1, k), QStringLiteral("950 "));
    // Typing over the value.
    grille->setCurrentIndex(grille->model()->index(0, k - 1));
    for (char c : std::string("1500"))
        QTest::keyClick(QApplication::focusWidget(), c);
    Touche(Qt::Key_Return);
    EXPECT_EQ(doc->GetLieu(0)->m_nAltitude, 1500);
    EXPECT_EQ(grille->GetTexte(1, k), QStringLiteral("1500"));
    // Delete clears a typed value: the name becomes empty.
    grille->setCurrentIndex(grille->model()->index(1, 0));
    Touche(Qt::Key_Delete);
    EXPECT_EQ(doc->GetLieu(1)->m_strNom, "");
    // Text a raid file cannot hold is refused and the stored value shows again.
    grille->SetTexte(3, 1, QStringLiteral("Ω col"));
    emit grille->FinEdition(3, 1);
    EXPECT_EQ(doc->GetLieu(2)->m_strNom, "Lieu 3");
    EXPECT_EQ(grille->GetTexte(3, 1), QStringLiteral("Lieu 3"));
    ASSERT_EQ(messages.m_tabMessages.size(), 1);
    EXPECT_EQ(messages.m_tabMessages[0].m_strTexte,
              QStringLiteral("Please enter only characters of the Western European set."));
}

TEST_F(GridView, FrozenRaidRefusesEditsAndToggles)
{
    doc->FigerDonnees();
    const int k = Colonne("ALTI");
    grille->setCurrentIndex(grille->model()->index(0, k - 1));
    grille->setFocus();
    QTest::keyClick(grille->viewport(), '7');
    EXPECT_FALSE(grille->EnEdition());
    Clique(2, Colonne("E"));
    EXPECT_EQ(doc->GetLieu(1)->m_bEtape, 0);
    // Even an end of edit the grid reports is not sent to a frozen raid.
    grille->SetTexte(1, k, QStringLiteral("7"));
    emit grille->FinEdition(1, k);
    EXPECT_EQ(doc->GetLieu(0)->m_nAltitude, 950);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(pVue->GetTexteStatut(),
              QStringLiteral(" <E> : Ce lieu est une Etape ou non ---  Données figées"));
    // Line commands and the simplified entry stay available.
    Clique(3, 0);
    EXPECT_TRUE(Etat(ID_EDITION_SUPPRIMER).m_bActif);
    EXPECT_TRUE(Etat(ID_EDITION_SAISIE_SIMPLIFIEE).m_bActif);
    // No column menu on a frozen raid.
    QTimer::singleShot(0, [] { EXPECT_EQ(QApplication::activePopupWidget(), nullptr); });
    Clique(0, 2, Qt::RightButton);
    QCoreApplication::processEvents();
}

TEST_F(GridView, ClickOnStageFieldTogglesItAtOnce)
{
    Clique(2, Colonne("E"));
    EXPECT_EQ(doc->GetLieu(1)->m_bEtape, 1);
    EXPECT_EQ(doc->GetLieu(1)->m_nProfondeur, 0);
    EXPECT_EQ(grille->GetTexte(2, Colonne("E")), QStringLiteral("X"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(pVue->m_nLieuCourant, -1);
    Clique(2, Colonne("E"));
    EXPECT_EQ(doc->GetLieu(1)->m_bEtape, 0);
}

TEST_F(GridView, StatusTexts)
{
    const int nE = Colonne("E"), nAlti = Colonne("ALTI"), nDodo = Colonne("DODO"), nDeni = Colonne("DENI");
    struct Cas {
        int nLigne, nColonne;
        QString strTexte;
    } cas[] = {
        {-1, 3, QString()},
        {4, 0,
         QStringLiteral("Sélection de ligne (clic droit pour un menu contextuel, Ctrl+Espace au clavier)")},
        {0, nAlti, QStringLiteral(" <ALTI> : Altitude du lieu")},
        {3, nAlti, QStringLiteral(" <ALTI> : Altitude du lieu ---  Taper la valeur")},
        {3, nDodo,
         QStringLiteral(" <DODO> : Type de coucher possible (bivouac, tente, ...) possible en ce lieu ---  "
                        "Sélectionner la valeur souhaitée")},
        {3, nE,
         QStringLiteral(" <E> : Ce lieu est une Etape ou non ---  Taper RETURN pour inverser le champ")},
        {3, nDeni, QStringLiteral(" <DENI> : Dénivellée pour aller au lieu suivant ---  Champ calculé")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pVue->TexteStatut(c.nLigne, c.nColonne), c.strTexte) << c.nLigne << "," << c.nColonne;
    Clique(5, 0);
    EXPECT_EQ(pVue->GetTexteStatut(), cas[1].strTexte);
    EXPECT_EQ(pVue->m_nLieuCourant, 4);
}

TEST_F(GridView, FilteredRowsActOnTheRightPlace)
{
    ASSERT_TRUE(Commande(ID_DONNEES_ETAPES));
    EXPECT_TRUE(Etat(ID_DONNEES_ETAPES).m_bCoche);
    ASSERT_EQ(grille->GetNbLignes(), 4);
    EXPECT_EQ(grille->GetTexte(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grille->GetTexte(2, 0), QStringLiteral("6"));
    EXPECT_EQ(grille->GetTexte(3, 0), QStringLiteral("11"));
    QStringList tabTextes;
    ChoisitDansMenu(QStringLiteral("&Supprimer"), &tabTextes);
    Clique(2, 0, Qt::RightButton);
    EXPECT_EQ(tabTextes, QStringList({QStringLiteral("&Editer"), QStringLiteral("&Supprimer"),
                                      QStringLiteral("&Copier"), QStringLiteral("&Coller"),
                                      QStringLiteral("&Insérer"), QStringLiteral("&Insérer et Coller")}));
    ASSERT_EQ(doc->GetNbLieux(), 11);
    EXPECT_EQ(doc->GetLieu(5)->m_strNom, "Lieu 7");
    EXPECT_EQ(doc->m_lieuPressePapier.m_strNom, "Lieu 6");
    // An edit in a filtered row reaches the place of that row.
    const int k = Colonne("ALTI");
    ASSERT_EQ(grille->GetTexte(2, 0), QStringLiteral("10"));
    grille->SetTexte(2, k, QStringLiteral("2222"));
    emit grille->FinEdition(2, k);
    EXPECT_EQ(doc->GetLieu(9)->m_nAltitude, 2222);
    EXPECT_EQ(pVue->m_nLieuCourant, -1);
}

TEST_F(GridView, LineCommandsFromTheLineMenu)
{
    // "&Coller" with an empty clipboard is disabled and does nothing, even from the menu.
    ChoisitDansMenu(QStringLiteral("&Coller"));
    Clique(3, 0, Qt::RightButton);
    EXPECT_EQ(pVue->m_nLieuCourant, 2);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(Etat(ID_EDIT_PASTE).m_bActif);

    ChoisitDansMenu(QStringLiteral("&Copier"));
    Clique(3, 0, Qt::RightButton);
    EXPECT_TRUE(doc->m_bPressePapierPlein);
    EXPECT_EQ(doc->m_lieuPressePapier.m_strNom, "Lieu 3");

    ChoisitDansMenu(QStringLiteral("&Coller"));
    Clique(5, 0, Qt::RightButton);
    EXPECT_EQ(doc->GetLieu(4)->m_strNom, "Lieu 3");

    ChoisitDansMenu(QStringLiteral("&Insérer"));
    Clique(2, 0, Qt::RightButton);
    ASSERT_EQ(doc->GetNbLieux(), 13);
    EXPECT_EQ(doc->GetLieu(1)->m_strNom, "lieu ?");
    EXPECT_EQ(doc->GetLieu(2)->m_strNom, "Lieu 2");

    ChoisitDansMenu(QStringLiteral("&Insérer et Coller"));
    Clique(1, 0, Qt::RightButton);
    ASSERT_EQ(doc->GetNbLieux(), 14);
    EXPECT_EQ(doc->GetLieu(0)->m_strNom, "Lieu 3");

    // "&Editer" runs the full editor loop from that place.
    CAutomateDialogues automate;
    automate.Ajoute([](QDialog* p) {
        static_cast<CDialogue*>(p)->Controle<QLineEdit>(CLieuDlg::IDC_NOM)->setText(QStringLiteral("Refuge"));
        p->accept();
    });
    ChoisitDansMenu(QStringLiteral("&Editer"));
    Clique(4, 0, Qt::RightButton);
    EXPECT_EQ(doc->GetLieu(3)->m_strNom, "Refuge");
    EXPECT_EQ(grille->GetTexte(4, 1), QStringLiteral("Refuge"));
}

TEST_F(GridView, ColumnInsertAndDeletePositions)
{
    // First layout column: the menu shows, both commands are disabled.
    QStringList tabTextes;
    ChoisitDansMenu(QStringLiteral("&Insérer"), &tabTextes);
    Clique(0, 1, Qt::RightButton);
    EXPECT_EQ(tabTextes, QStringList({QStringLiteral("&Insérer"), QStringLiteral("&Supprimer")}));
    EXPECT_EQ(pVue->GetTexteStatut(), QStringLiteral("<LIEU> : Nom du lieu"));
    EXPECT_EQ(doc->GetNbChamps(), 27);
    EXPECT_FALSE(Etat(ID_COLONNE_SUPPRIMER).m_bActif);

    // Second column: "&Insérer" puts the new column between the first and the second.
    CAutomateDialogues automate;
    automate.Ajoute([](QDialog* p) {
        auto* pListe = static_cast<CInsertionChampDlg*>(p)->m_pListe;
        pListe->scrollToItem(pListe->item(24));
        const QPoint centre = pListe->visualItemRect(pListe->item(24)).center();
        QTest::mouseClick(pListe->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(pListe->viewport(), Qt::LeftButton, {}, centre);
    });
    ChoisitDansMenu(QStringLiteral("&Insérer"));
    Clique(0, 2, Qt::RightButton);
    ASSERT_EQ(doc->GetNbChamps(), 28);
    EXPECT_EQ(Titres()[0], "LIEU");
    EXPECT_EQ(Titres()[1], "HPause");
    EXPECT_EQ(Titres()[2], "E");
    EXPECT_EQ(grille->GetTexte(0, 2), QStringLiteral("HPause"));
    EXPECT_EQ(grille->GetLargeurColonne(2), 56);
    EXPECT_TRUE(doc->IsModified());

    ChoisitDansMenu(QStringLiteral("&Supprimer"));
    Clique(0, 3, Qt::RightButton);
    EXPECT_EQ(doc->GetNbChamps(), 27);
    EXPECT_EQ(Titres()[2], "DODO");
    EXPECT_EQ(grille->GetNbColonnes(), 28);
    EXPECT_EQ(doc->m_nPresentation, 0); // column commands keep the preset number
}

TEST_F(GridView, PresetsDoNothingWhenAlreadyCurrent)
{
    ASSERT_TRUE(Commande(ID_DONNEES_RANDONNEE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(Etat(ID_DONNEES_RANDONNEE).m_bCoche);
    // A column inserted into the Randonnée layout survives "&Randonnée".
    doc->m_tabChamps.InsereChamp(1, 21, "HPause", 7, "");
    Commande(ID_DONNEES_RANDONNEE);
    EXPECT_EQ(doc->GetNbChamps(), 28);
    ASSERT_TRUE(Commande(ID_DONNEES_VELO));
    EXPECT_EQ(doc->GetNbChamps(), 17);
    EXPECT_EQ(grille->GetNbColonnes(), 18);
    EXPECT_EQ(grille->GetTexte(0, 2), QStringLiteral("ALTI"));
    EXPECT_TRUE(Etat(ID_DONNEES_VELO).m_bCoche);
    EXPECT_FALSE(Etat(ID_DONNEES_RANDONNEE).m_bCoche);
    EXPECT_FALSE(doc->IsModified());
    Commande(ID_DONNEES_RANDONNEE);
    EXPECT_EQ(doc->GetNbChamps(), 27);

    // Custom layout: cancel changes nothing, OK gives preset 4.
    CAutomateDialogues automate;
    automate.Ajoute([](QDialog* p) { p->reject(); });
    Commande(ID_DONNEES_PERSONALISEE);
    EXPECT_EQ(doc->m_nPresentation, 0);
    automate.Ajoute([](QDialog* p) { p->accept(); });
    Commande(ID_DONNEES_PERSONALISEE);
    EXPECT_EQ(doc->m_nPresentation, 4);
    EXPECT_TRUE(Etat(ID_DONNEES_PERSONALISEE).m_bCoche);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(GridView, LegendToggleOnCurrentPlace)
{
    EXPECT_FALSE(Etat(ID_DONNEES_LEGENDE).m_bActif);
    Clique(2, 0); // place 2, depth 1
    EXPECT_TRUE(Etat(ID_DONNEES_LEGENDE).m_bActif);
    EXPECT_FALSE(Etat(ID_DONNEES_LEGENDE).m_bCoche);
    Commande(ID_DONNEES_LEGENDE);
    EXPECT_EQ(doc->GetLieu(1)->m_nProfondeur, 0);
    EXPECT_TRUE(Etat(ID_DONNEES_LEGENDE).m_bCoche);
    EXPECT_TRUE(doc->IsModified());
    Clique(1, 0); // a stage: nothing happens
    Commande(ID_DONNEES_LEGENDE);
    EXPECT_EQ(doc->GetLieu(0)->m_nProfondeur, 0);
    // A click on a data cell leaves no current place.
    Clique(1, 4);
    EXPECT_FALSE(Etat(ID_EDITION_SUPPRIMER).m_bActif);
    EXPECT_TRUE(Etat(ID_FILE_PRINT).m_bActif);
    EXPECT_TRUE(Etat(ID_FILE_PRINT_PREVIEW).m_bActif);
    EXPECT_FALSE(Etat(ID_EDIT_CUT).m_bActif);
}

// The printout follows the grid's current widths: a 20-character column
// (160 pixels) prints 17 characters, the 24-pixel number column 2.
TEST_F(GridView, PrintoutReadBackFromPdf)
{
    while (doc->GetNbLieux() < 120)
        doc->AjouteLieu();
    doc->ModifieLieu(119)->m_strNom = "Col du Grand Saint-Bernard";
    doc->UpdateAllViews();
    CImpressionTexte impression;
    const QString strTexte = ImprimeEnPdf(impression).join(QLatin1Char('\f'));
    EXPECT_TRUE(strTexte.contains(QStringLiteral("Données du raid")));
    // pdftotext does not keep the blanks exactly: compare words.
    EXPECT_TRUE(strTexte.contains(QRegularExpression(QStringLiteral("LIEU\\s+E\\s+DODO\\s+ALTI\\s+DENI"))));
    // A name cut by its column ends in "…"; the place's number is whole.
    EXPECT_TRUE(strTexte.contains(QRegularExpression(QStringLiteral(u"\\n\\s*120\\s+Col du Grand Sai\u2026\\s"))));
    EXPECT_FALSE(strTexte.contains(QStringLiteral("Col du Grand Saint")));
    EXPECT_TRUE(strTexte.contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+Lieu 1\\s+X\\s"))));
}
} // namespace

namespace
{
// A layout of every field is far wider than a page: it continues on further
// pages across, each with the place's number and name, and no column is lost.
TEST_F(GridView, WideLayoutPrintsEveryColumnAcrossPages)
{
    doc->m_tabChamps.Copie(doc->m_tabCatalogue);
    doc->ModifieLieu(0)->m_strNom = "Refuge du Col";
    doc->UpdateAllViews();
    CImpressionTexte impression;
    const QStringList tabPages = ImprimeEnPdf(impression);
    EXPECT_GT(impression.GetNbBandes(), 1);
    EXPECT_EQ(impression.GetNbPages(), impression.GetNbBandes());
    ASSERT_EQ(tabPages.size(), impression.GetNbPages());
    // Every title, in the layout's order across the pages.
    QStringList tabMots;
    for (const QString& strPage : tabPages) {
        EXPECT_TRUE(strPage.contains(QStringLiteral("Refuge du Col"))) << qPrintable(strPage);
        const QString strTitres = strPage.section(QLatin1Char('\n'), 0, -1).split(QLatin1Char('\n'))
                                      .filter(QStringLiteral("LIEU")).value(0);
        tabMots += strTitres.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1); // LIEU itself repeats
    }
    QStringList tabAttendus;
    for (int j = 0; j < doc->GetNbChamps(); ++j)
        if (doc->GetChamp(j)->m_strTitre != "LIEU")
            tabAttendus << QString::fromLatin1(doc->GetChamp(j)->m_strTitre.c_str());
    ASSERT_EQ(tabMots.size(), tabAttendus.size()) << qPrintable(tabMots.join(QLatin1Char(' ')));
    for (qsizetype k = 0; k < tabMots.size(); ++k) {
        // A title wider than its column ends in "…".
        const QString& strMot = tabMots[k];
        EXPECT_TRUE(strMot == tabAttendus[k] ||
                    (strMot.endsWith(QChar(0x2026)) && tabAttendus[k].startsWith(strMot.chopped(1))))
            << qPrintable(strMot) << " for " << qPrintable(tabAttendus[k]);
    }
}
} // namespace

namespace
{
TEST_F(GridView, PreviewPageSetupAndEmptyRaid)
{
    // Page setup: OK stores the three values, Cancel leaves them.
    CAutomateDialogues automate;
    automate.Ajoute([](QDialog* p) {
        auto* pDlg = static_cast<CDialogue*>(p);
        pDlg->Controle<QLineEdit>(CMiseEnPageDlg::IDC_MARGE)->setText(QStringLiteral("15"));
        pDlg->Controle<QLineEdit>(CMiseEnPageDlg::IDC_TAILLE_CARACTERE)->setText(QStringLiteral("80"));
        p->accept();
    });
    automate.Ajoute([](QDialog* p) {
        static_cast<CDialogue*>(p)
            ->Controle<QLineEdit>(CMiseEnPageDlg::IDC_MARGE)
            ->setText(QStringLiteral("3"));
        p->reject();
    });
    Commande(ID_FILE_PAGE_SETUP);
    Commande(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(pVue->m_nMarge, 15);
    EXPECT_EQ(pVue->m_nTailleCaractere, 80);

    // The preview pages the job with the view's settings and destroys it at the end.
    automate.Ajoute([this](QDialog* p) {
        EXPECT_NE(pVue->GetImpression(), nullptr);
        if (pVue->GetImpression()) {
            EXPECT_EQ(pVue->GetImpression()->m_nMarge, 15);
            EXPECT_EQ(pVue->GetImpression()->m_tabLignes.size(), 14u); // title, blank, 12 places
            EXPECT_GE(pVue->GetImpression()->GetNbPages(), 1);
        }
        p->reject();
    });
    ASSERT_TRUE(Commande(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(pVue->GetImpression(), nullptr);

    // No place: preview disabled, print enabled; the printout is the title line alone.
    while (doc->GetNbLieux() > 0)
        doc->SupprimeLieu(0);
    EXPECT_FALSE(Etat(ID_FILE_PRINT_PREVIEW).m_bActif);
    EXPECT_TRUE(Etat(ID_FILE_PRINT).m_bActif);
    CImpressionTexte impression;
    pVue->RemplitImpression(impression);
    ASSERT_EQ(impression.m_tabLignes.size(), 2u);
    EXPECT_EQ(impression.m_strTitre, QStringLiteral("Données du raid"));
}
} // namespace
