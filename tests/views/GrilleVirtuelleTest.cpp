// The data grid computes only the cells it draws: what it shows must be, cell
// for cell, what a refresh computing every cell in order with the plain
// evaluation shows, on random raids, layouts and filters, and after edits
// through every path that writes places.
#include "../dialogs/AutomateDialogues.h"
#include "../files/FabriqueDos.h"
#include "../support/RaidAleatoire.h"
#include "dialogs/EditionLieux.h"
#include "dialogs/LieuDlg.h"
#include "dialogs/LieuSimplifieDlg.h"
#include "dialogs/SuuntoAltitudeDlg.h"
#include "dialogs/SuuntoParametresDlg.h"
#include "files/FichierRaid.h"
#include "files/ImportDos.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Dialogue.h"
#include "platform/GridWidget.h"
#include "schedule/Extrapolation.h"
#include "schedule/HoraireTheorique.h"
#include "schedule/Invite.h"
#include "schedule/ResetInversion.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"
#include "views/SentolyViewGrid.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// A cell as the grid holds it.
struct SCellule {
    // CompareAvecRefreshComplet fills this struct by position from a CGridCell, so a field moved
    // or added here has to be moved or added there too. The defaults are what the header row and
    // the place-number column are expected to keep: no image, state 0, white and no background
    // flag.
    QString strTexte;
    qintptr nDonnee = 0;
    int nImage = -1;
    unsigned nEtat = 0;
    QRgb clrFond = qRgb(255, 255, 255);
    bool bFond = false;
    bool bCombo = false;
    QStringList tabOptions;
    // Defaulted, so a new field joins the comparison by itself; Decrit has to be extended by hand
    // for a mismatch on that field to be readable.
    bool operator==(const SCellule&) const = default;
};

// Puts the compared fields into one line for the failure message, the colour in hexadecimal and
// the flags as 0 or 1.
std::string Decrit(const SCellule& c)
{
    return QStringLiteral("'%1' data %2 image %3 state %4 background %5/%6 combo %7 [%8]")
        .arg(c.strTexte)
        .arg(c.nDonnee)
        .arg(c.nImage)
        .arg(c.nEtat)
        .arg(c.clrFond, 0, 16)
        .arg(c.bFond)
        .arg(c.bCombo)
        .arg(c.tabOptions.join(QLatin1Char(',')))
        .toStdString();
}

using Grille = std::vector<std::vector<SCellule>>;

// Every cell of the grid built the way the data view did before it was
// virtual: all rows, all columns, in order, the texts by the plain evaluation
// of a copy of the places (LitteraleAlignee).
Grille GrilleComplete(CSentolyDoc& doc, CEvaluationLitterale& ref, bool bQueEtapes, int nProfondeurMax)
{
    // Column 0 carries the place numbers, so field j sits in column j + 1 and a row has n + 1
    // cells. Row 0 holds the titles and exists even for an empty raid.
    const int n = doc.GetNbChamps();
    Grille grille(1, std::vector<SCellule>(size_t(n) + 1));
    for (int j = 0; j < n; ++j)
        grille[0][size_t(j) + 1].strTexte = DepuisCp1252(doc.GetChamp(j)->m_strTitre);
    for (int i = 0; i < ref.GetNbLieux(); ++i) {
        const CLieu& lieu = ref.m_lieux[size_t(i)];
        // The view's two filters. A maximum depth of 0 keeps just the places that are not nested.
        if ((bQueEtapes && !lieu.m_bEtape) || lieu.m_nProfondeur > nProfondeurMax)
            continue;
        std::vector<SCellule> ligne(size_t(n) + 1);
        // The number shown counts from 1 and the data counts from 0, both over the unfiltered
        // raid: if only places 0 and 3 pass the filters, the rows read 1 and 4 and hold 0 and 3.
        ligne[0].strTexte = QString::number(i + 1);
        ligne[0].nDonnee = i;
        for (int j = 0; j < n; ++j) {
            const CChamp& champ = *doc.GetChamp(j);
            SCellule& c = ligne[size_t(j) + 1];
            c.strTexte = DepuisCp1252(ref.GetChampTexte(champ.m_nCode, i, false));
            // Computed durations read with their sign in front on screen.
            if (champ.m_nSaisie == SAISIE_CALCULEE)
                c.strTexte = DepuisCp1252(DureeAffichee(ref.GetChampTexte(champ.m_nCode, i, false)));
            // Only the first field of a nested place has an image: 1 when the place after it is
            // back at depth 0, otherwise 0. Depths 0, 1, 1, 0 give -1, 0, 1, -1. A nested place
            // that ends the raid has no follower and gets 0. The follower is looked up in the
            // raid, whether or not the filters show it.
            if (j == 0 && lieu.m_nProfondeur > 0)
                c.nImage = i + 1 < ref.GetNbLieux() && ref.m_lieux[size_t(i) + 1].m_nProfondeur == 0 ? 1 : 0;
            // Start from a read-only cell in the entry colour; the branches below open or recolour
            // it. A choice field with an empty text matches none of them and stays as set here.
            c.nEtat = CGridCell::EtatLectureSeule;
            c.clrFond = CSentolyViewGrid::COULEUR_SAISIE;
            c.bFond = true;
            // Tested first, so that in a frozen document even typed and choice fields are
            // read-only and take the computed colour.
            if (doc.EstFige() || champ.m_nSaisie == SAISIE_CALCULEE) {
                c.clrFond = CSentolyViewGrid::COULEUR_CALCULEE;
            } else if (champ.m_nSaisie == SAISIE_TAPEE) {
                c.nEtat = CGridCell::EtatNormal;
            } else if (champ.m_nSaisie == SAISIE_CHOIX && !c.strTexte.isEmpty()) {
                // A choice cell that has a text is editable through a list, which must offer the
                // field's choices in their own order.
                c.nEtat = CGridCell::EtatNormal;
                c.bCombo = true;
                for (const std::string& str : champ.m_tabChoix)
                    c.tabOptions.append(DepuisCp1252(str));
            }
        }
        grille.push_back(std::move(ligne));
    }
    return grille;
}

void DispositionAleatoire(CSentolyDoc& doc, std::mt19937& alea)
{
    // Both bounds of Tire can be drawn: 0 to 3 select a built-in presentation, 4 and 5 go on to a
    // layout made up below.
    const int nChoix = Tire(alea, 0, 5);
    if (nChoix <= 3) {
        doc.SetPresentation(nChoix);
        return;
    }
    // Any fields in any order, the same one twice now and then.
    doc.m_tabChamps.Vide();
    // At least one column, so the layout is never empty; up to 30 makes the horizontal scrolling
    // matter.
    const int nColonnes = Tire(alea, 1, 30);
    for (int k = 0; k < nColonnes; ++k)
        doc.m_tabChamps.AjouteCopie(*doc.m_tabCatalogue.GetChamp(Tire(alea, 0, NB_CODES_CHAMPS - 1)));
    // The list no longer matches a built-in presentation, so the number is changed along with it.
    doc.m_nPresentation = PRESENTATION_PERSONNALISEE;
}

// Opens a raid in a real view and compares the grid with GrilleComplete. Two copies of the places
// are taken before each refresh: pRef gives the expected texts, and pAvant shows whether
// displaying the raid changed it. A test calls Ouvre, then CompareAvecRefreshComplet for the first
// refresh, then RafraichitEtCompare after each change.
class GrilleVirtuelle : public ::testing::Test
{
  protected:
    // A document on the given raid, its grid view opened on it.
    void Ouvre(const std::function<void(CSentolyDoc&)>& fnRemplit)
    {
        pDocument = new CRaidOuvert;
        doc = &pDocument->GetDoc();
        fnRemplit(*doc);
        // Filling may have marked the document as modified; the view is to open on an unchanged
        // one.
        doc->SetModifiedFlag(false);
        // The first refresh is the one that meets the raid as it was made.
        Reference();
        pVue = new CSentolyViewGrid;
        pDocument->AddView(pVue);
        pVue->resize(900, 420);
        pVue->OnInitialUpdate();
        pVue->show();
        pVue->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pVue));
        // The grid comes from the view, so this pointer has to be fetched again for each view
        // opened.
        grille = pVue->GetGrid();
    }
    void TearDown() override { delete pVue; } // the document goes with its last view

    // Paints the grid at a few scroll positions (cells are asked for in the
    // order the table draws them), then compares every cell with the full
    // refresh of the places as they were before this view's last refresh.
    void CompareAvecRefreshComplet(std::mt19937& alea, const std::string& strContexte)
    {
        // grab() renders the widget into a pixmap, which forces a paint at each scroll position.
        // Three random positions make the cells be asked for in an order unlike the row by row
        // order of GrilleComplete.
        QScrollBar* pVertical = grille->verticalScrollBar();
        QScrollBar* pHorizontal = grille->horizontalScrollBar();
        for (int k = 0; k < 3; ++k) {
            pVertical->setValue(Tire(alea, 0, std::max(pVertical->maximum(), 0)));
            pHorizontal->setValue(Tire(alea, 0, std::max(pHorizontal->maximum(), 0)));
            grille->grab();
        }
        // Uses the filters the view has now, so they must not change between its last refresh and
        // this call.
        const Grille attendue = GrilleComplete(*doc, *pRef, pVue->m_bQueEtapes, pVue->m_nProfondeurMax);
        // Both sizes count the header row and the number column. They are checked first because
        // the loops below index the expected grid with the real grid's sizes.
        ASSERT_EQ(grille->GetNbLignes(), int(attendue.size())) << strContexte;
        ASSERT_EQ(grille->GetNbColonnes(), doc->GetNbChamps() + 1) << strContexte;
        for (int r = 0; r < grille->GetNbLignes(); ++r)
            for (int c = 0; c < grille->GetNbColonnes(); ++c) {
                // The comparison also reads cells that none of the paints above reached.
                const CGridCell& g = *grille->GetCellule(r, c);
                const SCellule vue{g.m_strTexte, g.m_nDonnee, g.m_nImage, g.m_nEtat,
                                   g.m_clrFond,  g.m_bFond,   g.m_bCombo, g.m_tabOptions};
                ASSERT_EQ(vue, attendue[size_t(r)][size_t(c)])
                    << strContexte << ": cell " << r << "," << c << "\n  grid " << Decrit(vue) << "\n  full "
                    << Decrit(attendue[size_t(r)][size_t(c)]);
            }
        // Showing the raid wrote nothing.
        ASSERT_EQ(doc->GetNbLieux(), pAvant->GetNbLieux()) << strContexte;
        // Compared with the copy taken before the refresh, so a value written back while a cell
        // was computed shows up here.
        for (int i = 0; i < doc->GetNbLieux(); ++i)
            ASSERT_TRUE(MemesLieux(*doc->GetLieu(i), pAvant->m_lieux[size_t(i)]))
                << strContexte << ": place " << i;
    }
    // Must run before the view refreshes: taken later, the copies would already contain whatever
    // the refresh wrote. Two are needed because GrilleComplete evaluates on pRef through a
    // non-const reference, while pAvant is only read.
    void Reference()
    {
        pRef = std::make_unique<CEvaluationLitterale>(LitteraleAlignee(*doc));
        pAvant = std::make_unique<CEvaluationLitterale>(*doc);
    }
    // Refreshes the view again on the current places and compares.
    void RafraichitEtCompare(std::mt19937& alea, const std::string& strContexte)
    {
        Reference();
        pVue->OnUpdate(nullptr, 0);
        CompareAvecRefreshComplet(alea, strContexte);
    }

    CRaidOuvert* pDocument = nullptr;
    CSentolyDoc* doc = nullptr;
    CSentolyViewGrid* pVue = nullptr;
    CGridWidget* grille = nullptr;
    std::unique_ptr<CEvaluationLitterale> pRef;
    std::unique_ptr<CEvaluationLitterale> pAvant; // the places before the refresh
    CPresentateurTest messages;
};
} // namespace

TEST_F(GrilleVirtuelle, VisibleCellsMatchTheFullRefreshOnRandomRaidsAndLayouts)
{
    // The fixed seed repeats the same draws on each run, so the draw and variant named in a
    // failure can be found again.
    std::mt19937 alea(41);
    for (int nTirage = 0; nTirage < 12; ++nTirage) {
        // Remainder 1 gives raids without stages, 2 raids of stages only, 0 and 3 a mixture:
        // three, three and six of the twelve draws.
        const EEtapes etapes = nTirage % 4 == 1   ? EEtapes::Aucune
                               : nTirage % 4 == 2 ? EEtapes::Toutes
                                                  : EEtapes::Melange;
        // Draw 0 is the empty raid, whose grid has only its header row.
        const int nLieux = nTirage == 0 ? 0 : Tire(alea, 1, 70);
        Ouvre([&](CSentolyDoc& d) {
            RemplitRaidAleatoire(d, alea, nLieux, etapes);
            DispositionAleatoire(d, alea);
        });
        const std::string strTirage = "draw " + std::to_string(nTirage);
        // Needs no Reference call: Ouvre took the copies before it created the view.
        CompareAvecRefreshComplet(alea, strTirage + " first refresh");
        for (int nVariante = 0; nVariante < 4; ++nVariante) {
            // Layout, filters and freezing change here without the view being told;
            // RafraichitEtCompare then refreshes it. Nothing in this loop unfreezes the document,
            // so a freeze carries over to the later variants of the same draw.
            DispositionAleatoire(*doc, alea);
            pVue->m_bQueEtapes = Tire(alea, 0, 2) == 0;
            pVue->m_nProfondeurMax = Tire(alea, 0, 1) ? 5 : 0;
            if (Tire(alea, 0, 4) == 0)
                doc->FigerDonnees();
            RafraichitEtCompare(alea, strTirage + " variant " + std::to_string(nVariante));
        }
        // Closes this raid before the next Ouvre replaces the pointers. The null keeps TearDown
        // from deleting the view a second time.
        delete pVue;
        pVue = nullptr;
    }
}

// The first place's pause reads its arrival as its departure whatever the
// order of the columns, from the first refresh on, and showing it writes nothing.
TEST_F(GrilleVirtuelle, FirstPlacesPauseIsZeroFromTheFirstRefresh)
{
    // Each place arrives at 8:00; they leave at 8:20, 8:30 and 8:40. Plain subtraction would give
    // the first place a pause of 0:20, but 0:00 is expected, while the second keeps its 0:30.
    Ouvre([](CSentolyDoc& d) {
        for (int i = 0; i < 3; ++i) {
            CLieu& l = *d.AjouteLieuLu();
            l.m_tsArrivee = CTimeSpan(8 * 3600);
            l.m_tsDepart = CTimeSpan(8 * 3600 + 1200 + i * 600);
        }
        d.m_tabChamps.Vide();
        // The pause, code 21, stands both before and after another field, so a result that
        // depended on the order of evaluation would differ between columns 1 and 3.
        for (int32_t nCode : {21, 14, 21})
            d.m_tabChamps.AjouteCopie(*d.m_tabCatalogue.TrouveCode(nCode));
    });
    std::mt19937 alea(1);
    CompareAvecRefreshComplet(alea, "first refresh");
    EXPECT_EQ(grille->GetTexte(1, 1), QStringLiteral("0:00"));
    EXPECT_EQ(grille->GetTexte(1, 3), QStringLiteral("0:00"));
    EXPECT_EQ(grille->GetTexte(2, 1), QStringLiteral(" 0:30"));
    // The document itself must still hold the 8:00 arrival after the pause has been shown.
    EXPECT_EQ(doc->GetLieu(0)->m_tsArrivee, CTimeSpan(8 * 3600));
    RafraichitEtCompare(alea, "second refresh");
    EXPECT_EQ(grille->GetTexte(1, 1), QStringLiteral("0:00"));
}

namespace
{
// Types an altitude, a distance and (full editor) an arrival, then OK; a value
// the editor still refuses (a random name may not fit) ends with Cancel.
CAutomateDialogues::FnAction Editeur(bool bComplet, const QString& strAltitude, const QString& strArrivee)
{
    // Captures by value: the action is only queued here and runs later, once the dialog is open
    // and the arguments are gone.
    return [=](QDialog* p) {
        auto* pDlg = static_cast<CDialogue*>(p);
        pDlg->Controle<QLineEdit>(CLieuDlg::IDC_ALTITUDE)->setText(strAltitude);
        pDlg->Controle<QLineEdit>(CLieuDlg::IDC_DISTANCE)->setText(QStringLiteral("3.3"));
        if (bComplet) {
            pDlg->Controle<QLineEdit>(CLieuDlg::IDC_ARRIVEE)->setText(strArrivee);
            pDlg->Controle<QLineEdit>(CLieuDlg::IDC_DEPART)->setText(QString());
        }
        pDlg->Controle<QPushButton>(IDOK)->click();
        if (p->isVisible())
            pDlg->Controle<QPushButton>(IDCANCEL)->click();
    };
}

// The altimeter-watch entry: 20 s apart from 1500 m, then the altitudes, then "Terminer".
void SaisitSuunto(CAutomateDialogues& automate, const std::vector<int>& tabAltitudes)
{
    // Queues one action per dialog in the order they will open: the settings, one for each
    // altitude, then the closing one. Four altitudes make six actions.
    automate.Ajoute([](QDialog* p) {
        auto* pDlg = static_cast<CDialogue*>(p);
        pDlg->Controle<QComboBox>(CSuuntoParametresDlg::IDC_INTERVALLE)->setCurrentIndex(0);
        pDlg->Controle<QLineEdit>(CSuuntoParametresDlg::IDC_ALTITUDE)->setText(QStringLiteral("1500"));
        pDlg->Controle<QPushButton>(IDOK)->click();
    });
    // The altitude is captured by value because the loop is over by the time the action runs.
    for (int nAltitude : tabAltitudes)
        automate.Ajoute([nAltitude](QDialog* p) {
            auto* pDlg = static_cast<CDialogue*>(p);
            pDlg->Controle<QLineEdit>(CSuuntoAltitudeDlg::IDC_ALTITUDE)->setText(QString::number(nAltitude));
            pDlg->Controle<QPushButton>(IDOK)->click();
        });
    automate.Ajoute([](QDialog* p) { static_cast<CDialogue*>(p)->Controle<QPushButton>(IDCANCEL)->click(); });
}
} // namespace

TEST_F(GrilleVirtuelle, EditsThroughEveryPathKeepTheDerivedValuesAndTheGridRight)
{
    std::mt19937 alea(77);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString strFichier = dossier.filePath(QStringLiteral("autre.sen"));
    {
        // Lives only long enough to be saved; the file then serves the "file load" edit in each
        // sequence.
        CSentolyDoc autre;
        RemplitRaidAleatoire(autre, alea, 23, EEtapes::Melange);
        ASSERT_TRUE(CFichierRaid::Sauve(strFichier.toStdString(), autre).m_bSucces);
    }
    SetModeEditeurLieu(0);
    for (int nSequence = 0; nSequence < 3; ++nSequence) {
        Ouvre([&](CSentolyDoc& d) {
            RemplitRaidAleatoire(d, alea, Tire(alea, 2, 25),
                                 nSequence == 1 ? EEtapes::Aucune : EEtapes::Melange);
            d.SetPresentation(nSequence % 2 == 0 ? PRESENTATION_RANDONNEE : PRESENTATION_VELO);
        });
        CAutomateDialogues automate;
        CInviteScriptee invite;
        // Thirty edits over fifteen cases take each path twice per sequence, on a raid already
        // altered by the edits before.
        for (int nEdition = 0; nEdition < 30; ++nEdition) {
            const int n = doc->GetNbLieux();
            // Clamped so that an emptied raid still gives a valid range, always drawing 0.
            const int i = Tire(alea, 0, std::max(n - 1, 0));
            // Row 0 is the header, so rows are drawn from 1. With no places this still gives 1, a
            // row that does not exist, hence the row count tests in the cases that use it.
            const int nLigne = Tire(alea, 1, std::max(grille->GetNbLignes() - 1, 1));
            std::string strEdition;
            // Before the edit the grid has drawn from a snapshot of the old raid.
            grille->grab();
            switch (nEdition % 15) {
            case 0: {
                // Typed in the grid, in an editable cell of a random row: an
                // altitude, a time, a name or a means of travel.
                std::vector<int> tabModifiables;
                // The row count is part of the loop condition, so a grid with only its header
                // collects no column and the edit is skipped; the checks after the switch still
                // run.
                for (int k = 1; k < grille->GetNbColonnes() && grille->GetNbLignes() > 1; ++k)
                    if (!(grille->GetEtat(nLigne, k) & CGridCell::EtatLectureSeule))
                        tabModifiables.push_back(k);
                strEdition = "typed in row " + std::to_string(nLigne);
                if (tabModifiables.empty())
                    break;
                const int k = tabModifiables[size_t(Tire(alea, 0, int(tabModifiables.size()) - 1))];
                strEdition += " column " + std::to_string(k);
                pVue->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(pVue));
                // The model leaves out the header row and the number column: grid cell (3, 2) is
                // model index (2, 1).
                grille->setCurrentIndex(grille->model()->index(nLigne - 1, k - 1));
                grille->setFocus();
                // The text is drawn without regard to the field, so a time or a word may land in
                // an altitude. 2147483000 lies just below the largest 32-bit signed integer,
                // 2147483647.
                static const char* const tabTextes[] = {"2147483000", "23:59", "Car", "Marche", "7"};
                // The focus widget is looked up again for each key, since the first one may open
                // an editor that takes the focus.
                for (const char* p = tabTextes[Tire(alea, 0, 4)]; *p; ++p)
                    QTest::keyClick(QApplication::focusWidget(), *p);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            }
            case 1:
                strEdition = "stage toggled in the grid";
                // Grid column 2 shows field 1, so the click is sent only if the layout has the
                // stage field there.
                if (grille->GetNbLignes() > 1 && doc->GetChamp(1)->m_nCode == 1)
                    emit grille->Clic(nLigne, 2);
                break;
            case 2:
                strEdition = "line command delete";
                pVue->m_nLieuCourant = i;
                ExecuteCommande({pVue, pDocument}, ID_EDITION_SUPPRIMER);
                break;
            case 3:
                strEdition = "line commands copy, insert and paste";
                // Copies one place, then moves the current place before pasting, so source and
                // target usually differ.
                pVue->m_nLieuCourant = i;
                ExecuteCommande({pVue, pDocument}, ID_EDIT_COPY);
                pVue->m_nLieuCourant = Tire(alea, 0, std::max(n - 1, 0));
                ExecuteCommande({pVue, pDocument}, ID_EDITION_INSERER_COLLER);
                break;
            case 4:
                strEdition = "line commands insert, paste, append";
                pVue->m_nLieuCourant = i;
                ExecuteCommande({pVue, pDocument}, ID_EDITION_INSERER);
                ExecuteCommande({pVue, pDocument}, ID_EDIT_PASTE);
                ExecuteCommande({pVue, pDocument}, ID_EDITION_AJOUT_FIN);
                break;
            case 5:
                strEdition = "full editor";
                // The script is queued first because EditeLieux opens the dialog during the call.
                // An arrival of 30:00 goes past midnight: one day and 6 hours.
                automate.Ajoute(
                    Editeur(true, QString::number(Tire(alea, -400, 8800)), QStringLiteral("30:00")));
                EditeLieux(*doc, -1 == i ? 0 : i, pVue);
                break;
            case 6:
                strEdition = "simplified editor";
                automate.Ajoute(Editeur(false, QString::number(Tire(alea, 0, 4000)), QString()));
                SaisieSimplifiee(*doc, pVue);
                break;
            case 7:
                strEdition = "linear timetable";
                CalculeHoraireLineaire(*doc, "7:30", 4.5f, Tire(alea, 0, 20));
                break;
            case 8:
                strEdition = "timetable by speeds";
                CalculeHoraireVitesses(*doc, "6:00", 4.0f, 350.0f, 600.0f, 10);
                break;
            case 9:
                strEdition = "extrapolations";
                ExtrapoleDistance(*doc, invite);
                ExtrapoleDenivele(*doc, invite);
                break;
            case 10:
                // The label drawn here also selects the call below, so a failure message names the
                // edit that ran.
                strEdition = Tire(alea, 0, 1) ? "reversal" : "times reset";
                if (strEdition == "reversal")
                    InverseRaid(*doc);
                else
                    ResetHeures(*doc);
                break;
            case 11:
                strEdition = "file load";
                ASSERT_TRUE(pDocument->OnOpenDocument(strFichier));
                doc->UpdateAllViews();
                break;
            case 12: {
                // What the MS-DOS import command does once its file is chosen.
                strEdition = "MS-DOS import";
                // Together with the negative zero in the first record, this feeds the import
                // distances that ordinary typing would not give; the draw decides whether the
                // second record has NaN or 1.5.
                const float fNan = std::numeric_limits<float>::quiet_NaN();
                const std::string strFichierDos =
                    FichierDos(3, 4,
                               {{1, "Col", 2450, -0.0f},
                                {0, "Lac", 2100, Tire(alea, 0, 1) ? fNan : 1.5f},
                                {7, "Refuge", 0xFF9C, 3.25f},
                                {0, "Fin", 1800, 0.0f}});
                // The views are told only if at least one place was read.
                if (CImportDos::ImporteMemoire(reinterpret_cast<const unsigned char*>(strFichierDos.data()),
                                               strFichierDos.size(), *doc)
                        .m_nLus > 0)
                    doc->UpdateAllViews();
                break;
            }
            case 13:
                // The command wants an empty raid.
                strEdition = "emptied, then the altimeter-watch entry";
                while (doc->GetNbLieux() > 0)
                    doc->SupprimeLieu(0);
                SaisitSuunto(automate, {1520, 1490, 1490, 1700});
                ExecuteCommande({pVue, pDocument}, ID_EDITION_SAISIE_SUUNTO);
                // Every queued action must have been used, otherwise a leftover would answer the
                // dialog of a later edit.
                ASSERT_TRUE(automate.Fini());
                // The starting altitude of 1500 m makes a place of its own, followed by the four
                // typed ones.
                ASSERT_EQ(doc->GetNbLieux(), 5);
                break;
            default:
                strEdition = "legend toggled";
                pVue->m_nLieuCourant = i;
                ExecuteCommande({pVue, pDocument}, ID_DONNEES_LEGENDE);
                break;
            }
            const std::string strContexte = "sequence " + std::to_string(nSequence) + ", edit " +
                                            std::to_string(nEdition) + ": " + strEdition;
            // Checks the document's own derived values before the view is refreshed, so an error
            // in the edit is reported apart from an error in the grid.
            ASSERT_EQ(PremierEcart(*doc, nEdition % 4 == 0, false), "") << strContexte;
            // Takes new copies of the edited places and refreshes explicitly, since some of the
            // edits above, such as the timetables, do not update the views in this test.
            RafraichitEtCompare(alea, strContexte);
        }
        delete pVue;
        pVue = nullptr;
    }
}
