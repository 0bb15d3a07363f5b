/*
 * Shows a raid as a virtual grid, a row for each place that passes the filter and a column for
 * each field, and turns clicks, typing and menu choices into undoable changes. Rafraichit prepares
 * the row list and the column descriptors, and Cellule answers the grid's requests from them, so a
 * change to places, filter or fields must be followed by a refresh. Row 0 holds the titles; column
 * 0 holds the place numbers and, as data, the index that leads from a row back to its place. The
 * current place, -1 when there is none, is what the line commands act on. Printing takes its text
 * from the same cells.
 */
#include "SentolyViewGrid.h"

#include "document/CommandesDocument.h"

#include "base/Validation.h"
#include "document/IdCommandes.h"
#include "platform/EchangeDonnees.h"
#include "dialogs/EditionLieux.h"
#include "dialogs/FormatDlg.h"
#include "dialogs/InsertionChampDlg.h"
#include "document/IdCommandes.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/ImprTravail.h"
#include "platform/FramePrincipal.h"
#include "platform/GridWidget.h"
#include "printing/ImpressionTexte.h"
#include "printing/MiseEnPageDlg.h"
#include "platform/Langue.h"
#include "dialogs/DescriptionsChamps.h"
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{
constexpr int LARGEUR_COLONNE_NUMEROS = 24; // pixels
constexpr int PIXELS_PAR_CARACTERE = 8;     // column widths on screen
constexpr int LARGEUR_COLONNE_MAX = 4096;   // pixels drawn for the widest column

// A width in characters comes from the file as any 32-bit value and is kept;
// what is drawn stays between 0 and LARGEUR_COLONNE_MAX pixels.
int LargeurPixels(int32_t nLargeur)
{
    // The product is made in 64 bits, since a large 32-bit width times 8 would overflow an int. 20
    // characters give 160 pixels, 600 give 4096 and a negative width gives 0.
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{nLargeur} * PIXELS_PAR_CARACTERE, 0, LARGEUR_COLONNE_MAX));
}
// Turns screen pixels into printed characters: a column of 20 characters is 160 pixels wide on
// screen and gets 160 / 9 = 17 characters on paper.
constexpr int PIXELS_PAR_CARACTERE_IMPRIME = 9;
constexpr int32_t CODE_LIEU = 2; // the place's name
constexpr int IMAGE_TIRET = 0;     // secondary place followed by another secondary place
constexpr int IMAGE_TIRET_FIN = 1; // secondary place followed by a main place (same picture)

QString EnQString(const std::string& str)
{
    return DepuisCp1252(str);
}

} // namespace

// The document command "Saisie simplifiée", always enabled (also on a frozen raid).
void AjouteCommandeSaisieSimplifiee(CRaidOuvert& doc)
{
    // The handler keeps a reference to doc, which must therefore outlive the command.
    doc.AjouteCommande(ID_EDITION_SAISIE_SIMPLIFIEE, [&doc] {
        CFramePrincipal* pPrincipal = AfxGetMainWnd();
        SaisieSimplifiee(doc.GetDoc(), pPrincipal ? static_cast<QWidget*>(pPrincipal) : nullptr,
                         [&doc](int nLieu, const CLieu* pAvant) {
                             doc.EnregistreLieu(CTr::tr("la saisie simplifiée"), nLieu, pAvant);
                         });
    });
}

QImage CSentolyViewGrid::BitmapImages()
{
    // Images are 17 pixels wide, the width Initialise gives to Cree, so the second starts at x =
    // 17. The two widths must change together.
    QImage image(60, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Images 0 and 1: a black dash 15 pixels long on the ninth row; image 2 empty.
    for (int nImage = 0; nImage < 2; ++nImage)
        for (int x = 1; x <= 15; ++x)
            image.setPixel(nImage * 17 + x, 8, qRgb(0, 0, 0));
    return image;
}

// Builds the grid, wires its signals and registers the view's commands, each with a rule that
// enables or checks it. No document is attached yet, so rules and handlers look at m_pDoc when
// they run and not here.
CSentolyViewGrid::CSentolyViewGrid(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_DONNEES, IDR_SENTOLTYPE, pParent), m_grid(new CGridWidget(this))
{
    m_grid->setObjectName(QStringLiteral("grid"));
    auto* pDisposition = new QVBoxLayout(this);
    pDisposition->setContentsMargins(0, 0, 0, 0);
    pDisposition->addWidget(m_grid);
    setFocusProxy(m_grid);

    connect(m_grid, &CGridWidget::Clic, this, &CSentolyViewGrid::OnGridClick);
    connect(m_grid, &CGridWidget::ClicDroit, this, &CSentolyViewGrid::OnGridRClick);
    connect(m_grid, &CGridWidget::FinEdition, this, &CSentolyViewGrid::OnGridEndEdit);
    // Typing in an empty raid makes its first place, as "Inserrer à la fin" does.
    connect(m_grid, &CGridWidget::SaisieSurGrilleVide, this, [this] {
        if (m_pDoc && m_pDoc->GetNbLieux() == 0)
            ExecuteCommande(std::vector<CCibleCommande*>{this, GetDocument()}, ID_EDITION_AJOUT_FIN);
    });
    // Ctrl+Space makes the current cell's place the current place, as a click on
    // its number does, so that the line commands work from the keyboard.
    auto* pChoixLigne = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), m_grid, nullptr, nullptr,
                                      Qt::WidgetWithChildrenShortcut);
    connect(pChoixLigne, &QShortcut::activated, this, [this] {
        const QModelIndex index = m_grid->currentIndex();
        if (!m_pDoc || !index.isValid())
            return;
        // The Qt model does not count the fixed rows, whereas LieuDeLigne and TexteStatut do:
        // model row 0 is grid row 1.
        const int nLigne = index.row() + m_grid->GetNbLignesFixes();
        m_nLieuCourant = LieuDeLigne(nLigne);
        MontreStatut(TexteStatut(nLigne, 0));
        SignaleLieuCourant();
    });

    // Makes the rule for one layout: always enabled, checked while the document uses that number.
    auto fnPresentation = [this](int nPresentation) {
        return [this, nPresentation](CCmdUI* p) {
            p->Enable(true);
            p->SetCheck(m_pDoc && m_pDoc->m_nPresentation == nPresentation);
        };
    };
    AjouteCommande(
        ID_DONNEES_RANDONNEE, [this] { OnPresentation(0); }, fnPresentation(0));
    AjouteCommande(
        ID_DONNEES_FOND, [this] { OnPresentation(1); }, fnPresentation(1));
    AjouteCommande(
        ID_DONNEES_MIXTE, [this] { OnPresentation(2); }, fnPresentation(2));
    AjouteCommande(
        ID_DONNEES_VELO, [this] { OnPresentation(3); }, fnPresentation(3));
    AjouteCommande(
        ID_DONNEES_PERSONALISEE, [this] { OnPersonalise(); }, fnPresentation(4));
    AjouteCommande(
        ID_DONNEES_ETAPES, [this] { OnQueEtapes(); },
        [this](CCmdUI* p) {
            p->Enable(true);
            p->SetCheck(m_bQueEtapes);
        });
    AjouteCommande(
        ID_DONNEES_LEGENDE, [this] { OnLegende(); },
        [this](CCmdUI* p) {
            p->Enable(LieuCourant());
            const CLieu* pLieu = m_pDoc ? m_pDoc->GetLieu(m_nLieuCourant) : nullptr;
            // The check mark stands for a depth of 0, the state that OnLegende switches.
            p->SetCheck(pLieu && pLieu->m_nProfondeur == 0);
        });

    auto fnLieuCourant = [this](CCmdUI* p) { p->Enable(LieuCourant()); };
    // LieuCourant comes first because it also makes sure that m_pDoc is set before it is read.
    auto fnPressePapier = [this](CCmdUI* p) { p->Enable(LieuCourant() && m_pDoc->m_bPressePapierPlein); };
    // The place commands act on the current place as one undoable step each.
    enum EOperation { COLLER, SUPPRIMER, INSERER, INSERER_COLLER };
    // Returns a handler that reads the current place when the command runs. It does not test for
    // -1 itself and counts on the rules fnLieuCourant and fnPressePapier. The name is kept as a
    // plain pointer, so it must be a literal; it is translated at each run.
    auto fnSurLieu = [this](const char* szNom, EOperation eOperation) {
        return [this, szNom, eOperation] {
            const int i = m_nLieuCourant;
            // The number of existing places the command touches: pasting and deleting cover [i, i
            // + 1), while an insertion replaces nothing and passes the empty range [i, i).
            const int nLongueur = eOperation == COLLER || eOperation == SUPPRIMER ? 1 : 0;
            GetSentolyDocument()->Modifie(CTr::tr(szNom), i, i + nLongueur, [this, eOperation, i] {
                switch (eOperation) {
                case COLLER:
                    m_pDoc->CollerLieu(i);
                    break;
                case SUPPRIMER:
                    m_pDoc->SupprimeLieu(i);
                    break;
                case INSERER:
                    m_pDoc->InsereLieu(i);
                    break;
                case INSERER_COLLER:
                    m_pDoc->InsereEtColleLieu(i);
                    break;
                }
            });
        };
    };
    AjouteCommande(
        ID_EDITION_EDITER, [this] { OnEditer(); }, [this](CCmdUI* p) { p->Enable(LieuAEditer() >= 0); });
    AjouteCommande(
        ID_EDIT_COPY, [this] { m_pDoc->CopieLieu(m_nLieuCourant); }, fnLieuCourant);
    AjouteCommande(ID_EDIT_PASTE, fnSurLieu(QT_TRANSLATE_NOOP("Sentoly", "le collage d'un lieu"), COLLER),
                   fnPressePapier);
    AjouteCommande(ID_EDITION_SUPPRIMER,
                   fnSurLieu(QT_TRANSLATE_NOOP("Sentoly", "la suppression d'un lieu"), SUPPRIMER),
                   fnLieuCourant);
    AjouteCommande(ID_EDITION_INSERER,
                   fnSurLieu(QT_TRANSLATE_NOOP("Sentoly", "l'insertion d'un lieu"), INSERER), fnLieuCourant);
    AjouteCommande(
        ID_EDITION_INSERER_COLLER,
        fnSurLieu(QT_TRANSLATE_NOOP("Sentoly", "l'insertion et le collage d'un lieu"), INSERER_COLLER),
        fnPressePapier);
    // Registered without a handler and always disabled, so "cut" stays grey in this view.
    AjouteCommande(ID_EDIT_CUT, {}, [](CCmdUI* p) { p->Enable(false); });

    // The first field, index 0, can be neither deleted nor pushed aside by an insertion before it.
    auto fnColonne = [this](CCmdUI* p) { p->Enable(m_nColonneCourante > 0); };
    AjouteCommande(
        ID_COLONNE_SUPPRIMER, [this] { OnSupprimeColonne(); }, fnColonne);
    AjouteCommande(
        ID_COLONNE_INSERER, [this] { OnInsereColonne(); }, fnColonne);

    AjouteCommande(
        ID_FILE_PRINT,
        [this] {
            ProposeFichierPdf(GetDocument()); // a PDF beside the raid
            ImprimeTexte(this);
        },
        [](CCmdUI* p) { p->Enable(true); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW, [this] { ApercuTexte(window()); },
        [this](CCmdUI* p) { p->Enable(ApercuPossible()); });
    AjouteCommande(
        ID_FILE_PAGE_SETUP, [this] { OnMiseEnPage(); }, [](CCmdUI* p) { p->Enable(true); });
}

// Left to Qt, the child widget would go in the base class destructor, after members such as
// m_tabColonnes, and a late request for a cell would read destroyed data.
CSentolyViewGrid::~CSentolyViewGrid()
{
    // The grid asks this view for cells until it is gone: it goes first.
    delete m_grid;
    m_grid = nullptr;
}

bool CSentolyViewGrid::LieuCourant() const
{
    return m_pDoc && m_nLieuCourant != -1;
}

// The place "Editer" opens: the current one or, when no row is selected by its number, the one
// under the cell cursor. It returns -1 when there is neither. Both the enabling rule and OnEditer
// use it, so they agree.
int CSentolyViewGrid::LieuAEditer() const
{
    if (!m_pDoc)
        return -1;
    if (m_nLieuCourant != -1)
        return m_nLieuCourant;
    const QModelIndex index = m_grid->currentIndex();
    if (!index.isValid())
        return -1;
    const int i = LieuDeLigne(index.row() + m_grid->GetNbLignesFixes());
    return i >= 0 && i < m_pDoc->GetNbLieux() ? i : -1;
}

bool CSentolyViewGrid::ApercuPossible() const
{
    return m_pDoc && m_pDoc->GetNbLieux() > 0;
}

// Runs once, from whichever of OnInitialUpdate and OnUpdate comes first. The fixed row and column
// must exist before Rafraichit sets sizes and counts.
void CSentolyViewGrid::Initialise()
{
    m_bInitialise = true;
    m_grid->SetNbLignesFixes(1);
    m_grid->SetNbColonnesFixes(1);
    m_grid->SetLignesRedimensionnables(false);
    m_grid->SetColonnesRedimensionnables(true);
    m_grid->SetSelectionLigneUnique(true);
    m_grid->SetSelectionColonneUnique(true);
    m_images.Cree(BitmapImages(), 17, qRgb(255, 255, 255));
    m_grid->SetListeImages(m_images);
}

void CSentolyViewGrid::OnInitialUpdate()
{
    if (!m_bInitialise)
        Initialise();
    CVueSentoly::OnInitialUpdate();
}

void CSentolyViewGrid::OnUpdate(CVue* pSender, long lHint)
{
    if (!m_bInitialise)
        Initialise();
    // Taken at the first update and kept; until then the m_pDoc tests elsewhere make the view do
    // nothing.
    if (!m_pDoc)
        m_pDoc = GetDoc();
    CVueSentoly::OnUpdate(pSender, lHint);
    Rafraichit();
}

bool CSentolyViewGrid::Passe(const CLieu& lieu) const
{
    // Both conditions must hold: with "stages only" on, a stage deeper than m_nProfondeurMax is
    // still hidden. Rafraichit compares the two settings read here, so a further criterion would
    // have to join SFiltre as well.
    return (!m_bQueEtapes || lieu.m_bEtape) && lieu.m_nProfondeur <= m_nProfondeurMax;
}

// Reads the index that Cellule stores in column 0. It is meant for rows 1 and up, as the title row
// carries no index.
int CSentolyViewGrid::LieuDeLigne(int nLigne) const
{
    return static_cast<int>(m_grid->GetDonnee(nLigne, 0));
}

// Brings the grid in line with the document: columns, then rows, then descriptors, and a redraw at
// the end. Counts are set only when they differ.
void CSentolyViewGrid::Rafraichit()
{
    if (!m_pDoc)
        return;
    CSentolyDoc& doc = *m_pDoc;
    // Done once; from then on the grid stores no texts and calls Cellule for them.
    if (!m_grid->EstVirtuel())
        m_grid->SetModeVirtuel(
            [this](int nLigne, int nColonne, CGridCell& cellule) { Cellule(nLigne, nColonne, cellule); });
    const int n = doc.GetNbChamps();
    if (m_grid->GetNbColonnes() != n + 1) {
        m_grid->SetNbColonnes(n + 1);
        m_grid->SetLargeurColonne(0, LARGEUR_COLONNE_NUMEROS);
    }
    // The rows stay while the places they filter and the filter stay.
    const SFiltre filtre{doc.RevisionLignes(), m_bQueEtapes, m_nProfondeurMax};
    // Going through all the places is the costly part, so it is skipped after a change that
    // touches neither the rows nor the filter, such as a typed value.
    if (!(filtre == m_filtreLignes)) {
        // Every place shown, the usual case, needs no list.
        m_tabLieuDeLigne.clear();
        m_bToutesLignes = true;
        for (int i = 0; i < doc.GetNbLieux(); ++i) {
            if (!Passe(*doc.GetLieu(i))) {
                // At the first place refused, the list takes in all those before it, which had
                // been accepted without being noted. With 5 places and number 2 refused it becomes
                // 0, 1, 3, 4. It is always ascending, and SetLieuCourant relies on that for its
                // binary search.
                if (m_bToutesLignes)
                    for (int k = 0; k < i; ++k)
                        m_tabLieuDeLigne.push_back(k);
                m_bToutesLignes = false;
            } else if (!m_bToutesLignes) {
                m_tabLieuDeLigne.push_back(i);
            }
        }
        m_nLignesLieux = m_bToutesLignes ? doc.GetNbLieux() : static_cast<int>(m_tabLieuDeLigne.size());
        if (m_bToutesLignes)
            m_tabLieuDeLigne.shrink_to_fit();
        m_filtreLignes = filtre;
    }
    const int nLignes = m_nLignesLieux;
    if (m_grid->GetNbLignes() != nLignes + 1)
        m_grid->SetNbLignes(nLignes + 1);

    // The descriptors (with entry kind and choices from the catalogue) do not
    // change between refreshes: fetch each once.
    m_tabColonnes.assign(static_cast<size_t>(n), SColonne());
    for (int j = 0; j < n; ++j) {
        const CChamp* pChamp = doc.GetChamp(j);
        if (!pChamp)
            continue;
        SColonne& colonne = m_tabColonnes[size_t(j)];
        colonne.m_nCode = pChamp->m_nCode;
        colonne.m_nSaisie = pChamp->m_nSaisie;
        colonne.m_strTitre = EnQString(pChamp->m_strTitre);
        m_grid->SetLargeurColonne(j + 1, LargeurPixels(pChamp->m_nLargeur));
        for (const std::string& strChoix : pChamp->m_tabChoix)
            colonne.m_tabChoix.append(EnQString(strChoix));
    }

    // The grid does not see changes made in the document, so it has to be told to ask for its
    // cells again, even when the counts are the same.
    m_grid->Redessine();
}

// Fills in one cell at the grid's request. Each early return leaves the cell as it was handed
// over, which is how rows or columns outside the prepared lists come out blank. It runs for each
// cell drawn or read, so it works from the descriptors fetched by Rafraichit.
void CSentolyViewGrid::Cellule(int nLigne, int nColonne, CGridCell& cellule) const
{
    if (!m_pDoc || nLigne < 0 || nColonne < 0)
        return;
    const CSentolyDoc& doc = *m_pDoc;
    if (nLigne == 0) {
        if (nColonne >= 1 && size_t(nColonne) <= m_tabColonnes.size())
            cellule.m_strTexte = m_tabColonnes[size_t(nColonne) - 1].m_strTitre;
        return;
    }
    if (nLigne > m_nLignesLieux)
        return;
    // Row 1 is the first place. With the list 0, 1, 3, 4, row 3 shows place 3; without a list it
    // would show place 2.
    const int i = m_bToutesLignes ? nLigne - 1 : m_tabLieuDeLigne[size_t(nLigne) - 1];
    const CLieu* pLieu = doc.GetLieu(i);
    if (!pLieu)
        return;
    if (nColonne == 0) {
        char szNumero[16];
        // The number in the whole raid and not in the filtered view: the list 0, 1, 3, 4 reads 1,
        // 2, 4, 5.
        std::snprintf(szNumero, sizeof szNumero, "%d", i + 1);
        cellule.m_strTexte = QString::fromLatin1(szNumero);
        cellule.m_nDonnee = i;
        return;
    }
    if (size_t(nColonne) > m_tabColonnes.size())
        return;
    const SColonne& colonne = m_tabColonnes[size_t(nColonne) - 1];
    if (colonne.m_nCode == 0)
        return;
    QString strTexte = EnQString(doc.GetChampTexte(colonne.m_nCode, i, false));
    // A computed duration reads "-7:30"; typed cells keep the text they are edited from.
    if (colonne.m_nSaisie == SAISIE_CALCULEE && strTexte.contains(QStringLiteral(":-")))
        strTexte = QString::fromLatin1(DureeAffichee(strTexte.toLatin1().toStdString()));
    int nImage = -1;
    if (nColonne == 1 && pLieu->m_nProfondeur > 0) {
        // The last place has no next one: it gets the plain dash.
        const CLieu* pSuivant = doc.GetLieu(i + 1);
        nImage = pSuivant && pSuivant->m_nProfondeur == 0 ? IMAGE_TIRET_FIN : IMAGE_TIRET;
    }
    // Read-only unless a case below lifts it. Toggle fields keep the input colour but stay
    // read-only, since a click changes them without an editor. A choice field with an empty text
    // also stays read-only and shows no list.
    unsigned nEtat = CGridCell::EtatLectureSeule;
    QRgb clrFond = COULEUR_SAISIE;
    bool bCombo = false;
    if (doc.EstFige() || colonne.m_nSaisie == SAISIE_CALCULEE) {
        clrFond = COULEUR_CALCULEE;
    } else if (colonne.m_nSaisie == SAISIE_TAPEE) {
        nEtat = CGridCell::EtatNormal;
    } else if (colonne.m_nSaisie == SAISIE_CHOIX && !strTexte.isEmpty()) {
        nEtat = CGridCell::EtatNormal;
        bCombo = true;
    }
    cellule.m_strTexte = strTexte;
    cellule.m_nImage = nImage;
    cellule.m_nEtat = nEtat;
    cellule.m_clrFond = clrFond;
    cellule.m_bFond = true;
    cellule.m_bCombo = bCombo;
    if (bCombo)
        cellule.m_tabOptions = colonne.m_tabChoix;
}

// The grid as text, tabs between columns and a newline after each row, titles and place numbers
// included.
QString CSentolyViewGrid::Texte() const
{
    QString str;
    for (int r = 0; r < m_grid->GetNbLignes(); ++r) {
        for (int k = 0; k < m_grid->GetNbColonnes(); ++k) {
            if (k > 0)
                str += QLatin1Char('\t');
            str += m_grid->GetTexte(r, k);
        }
        str += QLatin1Char('\n');
    }
    return str;
}

// The tests go from general to particular: a frozen raid says so whatever the field, the title row
// gets the description without a typing hint, and then the kind of entry decides. The grid column
// is one more than the field's index, as column 0 holds the numbers.
QString CSentolyViewGrid::TexteStatut(int nLigne, int nColonne) const
{
    if (nLigne < 0 || nColonne < 0)
        return {};
    if (nColonne == 0)
        return CTr::tr("Sélection de ligne (clic droit pour un menu contextuel, Ctrl+Espace au clavier)");
    const CChamp* pChamp = m_pDoc ? m_pDoc->GetChamp(nColonne - 1) : nullptr;
    if (!pChamp)
        return {};
    QString str =
        QStringLiteral(" <%1> : %2").arg(EnQString(pChamp->m_strTitre), DescriptionAffichee(pChamp->m_strDescription));
    if (m_pDoc->EstFige())
        str += CTr::tr(" ---  Données figées");
    else if (nLigne == 0)
        ;
    else if (pChamp->m_nSaisie == SAISIE_TAPEE)
        str += CTr::tr(" ---  Taper la valeur");
    else if (pChamp->m_nSaisie == SAISIE_CHOIX)
        str += CTr::tr(" ---  Sélectionner la valeur souhaitée");
    else if (pChamp->m_nSaisie == SAISIE_BASCULE)
        str += CTr::tr(" ---  Taper RETURN pour inverser le champ");
    else
        str += CTr::tr(" ---  Champ calculé");
    return str;
}

void CSentolyViewGrid::MontreStatut(const QString& strTexte)
{
    m_strStatut = strTexte;
    if (CFramePrincipal* p = AfxGetMainWnd())
        p->SetMessage(strTexte);
}

// Remembers the place before emitting, so a receiver that answers by selecting the same place
// again does not start a loop.
void CSentolyViewGrid::SignaleLieuCourant()
{
    if (m_nLieuCourant == m_nLieuSignale)
        return;
    m_nLieuSignale = m_nLieuCourant;
    emit LieuCourantChange(m_nLieuCourant);
}

// Selects a place from outside the grid. A place hidden by the filter, or out of range, changes
// nothing: the current place stays and no signal goes out.
void CSentolyViewGrid::SetLieuCourant(int i)
{
    int nLigne = i + 1;
    if (!m_bToutesLignes) {
        const auto it = std::lower_bound(m_tabLieuDeLigne.begin(), m_tabLieuDeLigne.end(), i);
        // With the list 0, 1, 3, 4, place 3 is found at position 2 and gives row 3. The search for
        // place 2 also stops on 3, which is not equal, so the row becomes 0 and is refused below.
        nLigne = it == m_tabLieuDeLigne.end() || *it != i ? 0 : int(it - m_tabLieuDeLigne.begin()) + 1;
    }
    if (!m_pDoc || i < 0 || nLigne < 1 || nLigne > m_nLignesLieux)
        return;
    m_nLieuCourant = i;
    m_grid->selectRow(nLigne - m_grid->GetNbLignesFixes());
    m_grid->scrollTo(m_grid->currentIndex());
    MontreStatut(TexteStatut(nLigne, 0));
    SignaleLieuCourant();
}

void CSentolyViewGrid::OnGridClick(int nLigne, int nColonne)
{
    if (nLigne < 0 || !m_pDoc)
        return;
    // A click on a cell leaves no current place; only a click on a number sets one. The signal
    // waits until the final value is known, so going from one number to another does not announce
    // -1 in between.
    m_nLieuCourant = -1;
    MontreStatut(TexteStatut(nLigne, nColonne));
    if (nColonne == 0 && nLigne >= 1)
        m_nLieuCourant = LieuDeLigne(nLigne);
    SignaleLieuCourant();
    if (nColonne >= 1 && nLigne >= 1 && !m_pDoc->EstFige()) {
        const int i = LieuDeLigne(nLigne);
        const CChamp* pChamp = m_pDoc->GetChamp(nColonne - 1);
        // A toggle needs no text from the user, so the click alone starts the change and an empty
        // string is passed.
        if (pChamp && pChamp->m_nSaisie == SAISIE_BASCULE)
            SaisitChamp(i, nColonne - 1, std::string());
    }
}

void CSentolyViewGrid::OnGridRClick(int nLigne, int nColonne)
{
    if (nLigne < 0 || !m_pDoc)
        return;
    m_nLieuCourant = -1;
    MontreStatut(TexteStatut(nLigne, nColonne));
    SignaleLieuCourant();
    if (nColonne == 0 && nLigne >= 1) {
        // Set before the menu opens, because the commands chosen there act on the current place.
        m_nLieuCourant = LieuDeLigne(nLigne);
        SignaleLieuCourant();
        MenuLigne();
    } else if (nColonne >= 1 && nLigne == 0) {
        // From here on a field index, one less than the grid column; the column commands use it as
        // such.
        m_nColonneCourante = nColonne - 1;
        MenuColonne();
    }
}

void CSentolyViewGrid::MontreMenu(QMenu& menu)
{
    // The enabling rule is evaluated again when the chosen command is routed.
    if (QAction* pChoix = menu.exec(QCursor::pos()))
        ExecuteDepuisMenu(pChoix->data().toInt());
}

// The main window is used only while this view is its active one. Otherwise the command is given
// directly to this view, then to its document, so that it acts on the grid that was clicked.
void CSentolyViewGrid::ExecuteDepuisMenu(int nId)
{
    CFramePrincipal* pPrincipal = AfxGetMainWnd();
    if (pPrincipal && pPrincipal->GetActiveView() == this)
        pPrincipal->ExecuteCommande(nId);
    else
        ::ExecuteCommande({this, GetDocument()}, nId);
}

void CSentolyViewGrid::MenuLigne()
{
    QMenu menu(this);
    for (auto [nId, szTexte] : {std::pair<int, const char*>{ID_EDITION_EDITER, "&Editer"},
                                {ID_EDITION_SUPPRIMER, "&Supprimer"},
                                {ID_EDIT_COPY, "&Copier"},
                                {ID_EDIT_PASTE, "&Coller"},
                                {ID_EDITION_INSERER, "&Ins\xC3\xA9rer"},
                                {ID_EDITION_INSERER_COLLER, "&Ins\xC3\xA9rer et Coller"}})
        menu.addAction(QString::fromUtf8(szTexte))->setData(nId);
    MontreMenu(menu);
}

void CSentolyViewGrid::MenuColonne()
{
    // OnGridRClick has already checked m_pDoc. A frozen raid gets no column menu.
    const CChamp* pChamp = m_pDoc->GetChamp(m_nColonneCourante);
    if (m_pDoc->EstFige() || !pChamp)
        return;
    MontreStatut(
        QStringLiteral("<%1> : %2").arg(EnQString(pChamp->m_strTitre), DescriptionAffichee(pChamp->m_strDescription)));
    QMenu menu(this);
    menu.addAction(CTr::tr("&Insérer"))->setData(int(ID_COLONNE_INSERER));
    menu.addAction(CTr::tr("&Supprimer"))->setData(int(ID_COLONNE_SUPPRIMER));
    MontreMenu(menu);
}

void CSentolyViewGrid::OnGridEndEdit(int nLigne, int nColonne)
{
    if (nLigne < 0 || !m_pDoc)
        return;
    m_nLieuCourant = -1;
    SignaleLieuCourant();
    if (nColonne < 1 || nLigne < 1)
        return;
    const CChamp* pChamp = m_pDoc->GetChamp(nColonne - 1);
    const int i = LieuDeLigne(nLigne);
    if (m_pDoc->EstFige() || !pChamp)
        return;
    std::string strNouveau;
    if (!VersCp1252(m_grid->GetTexte(nLigne, nColonne), strNouveau)) {
        // Text the raid file cannot hold is refused; the cell shows the stored value again.
        AfxMessageBox(MessageCp1252(), MB_OK | MB_ICONEXCLAMATION);
        Rafraichit();
        return;
    }
    // Read with the same arguments as in Cellule, so the comparison is with what the cell showed.
    // Leaving a cell without changing it therefore adds no undo step.
    const std::string strAncien = m_pDoc->GetChampTexte(pChamp->m_nCode, i, false);
    if (strNouveau != strAncien && (pChamp->m_nSaisie == SAISIE_TAPEE || pChamp->m_nSaisie == SAISIE_CHOIX))
        SaisitChamp(i, nColonne - 1, strNouveau);
}

// nColonne is a field index here, not a grid column. The text is captured by reference, which
// holds because Modifie runs the function before it returns.
void CSentolyViewGrid::SaisitChamp(int nLieu, int nColonne, const std::string& strTexte)
{
    const CChamp* pChamp = m_pDoc->GetChamp(nColonne);
    const QString strNom = CTr::tr("la saisie de %1").arg(pChamp ? EnQString(pChamp->m_strTitre) : QString());
    GetSentolyDocument()->Modifie(strNom, nLieu, nLieu + 1, [this, nLieu, nColonne, &strTexte] {
        m_pDoc->SetChampTexte(nLieu, nColonne, strTexte);
    });
}

void CSentolyViewGrid::OnEditer()
{
    const int i = LieuAEditer();
    if (i < 0)
        return;
    CRaidOuvert* pRaid = GetSentolyDocument();
    // Unlike the other commands this one does not go through Modifie: the editor changes the
    // places itself and reports through the callback, which records the undo step.
    EditeLieux(*m_pDoc, i, this, [pRaid](int nLieu, const CLieu* pAvant) {
        pRaid->EnregistreLieu(CTr::tr("l'édition d'un lieu"), nLieu, pAvant);
    });
}

// The presets do not mark the raid modified; they are undone like any change.
void CSentolyViewGrid::OnPresentation(int nPresentation)
{
    if (!m_pDoc || m_pDoc->m_nPresentation == nPresentation)
        return;
    // The range 0, 0 names no place, as the columns alone change. Choosing the layout already in
    // use has returned above, so it leaves no empty undo step.
    GetSentolyDocument()->Modifie(
        CTr::tr("la présentation des colonnes"), 0, 0,
        [this, nPresentation] { m_pDoc->SetPresentation(nPresentation); }, false);
    OnUpdate(nullptr, 0);
}

void CSentolyViewGrid::OnPersonalise()
{
    if (!m_pDoc)
        return;
    bool bChange = false;
    // The dialog runs inside Modifie so that what it changes forms one step. bChange is filled in
    // there and read afterwards; on a cancel the grid is not refreshed.
    GetSentolyDocument()->Modifie(CTr::tr("la présentation des colonnes"), 0, 0,
                                  [this, &bChange] { bChange = PersonaliseChamps(*m_pDoc, this); });
    if (bChange)
        OnUpdate(nullptr, 0);
}

void CSentolyViewGrid::OnQueEtapes()
{
    // The setting is part of the key compared in Rafraichit, so the update that follows rebuilds
    // the rows.
    m_bQueEtapes = !m_bQueEtapes;
    if (m_pDoc)
        m_pDoc->UpdateAllViews();
}

void CSentolyViewGrid::OnLegende()
{
    const CLieu* pLieu = m_pDoc ? m_pDoc->GetLieu(m_nLieuCourant) : nullptr;
    // A stage keeps its depth: the command does nothing on it.
    if (!pLieu || pLieu->m_bEtape)
        return;
    const int i = m_nLieuCourant;
    GetSentolyDocument()->Modifie(CTr::tr("la légende du graphique"), i, i + 1, [this, i] {
        CLieu* p = m_pDoc->ModifieLieu(i);
        // Any depth other than 0 becomes 0, and 0 becomes 1. A depth of 2 is thus not found again
        // by running the command twice. If the new depth exceeds m_nProfondeurMax, the row
        // disappears at the next refresh.
        p->m_nProfondeur = p->m_nProfondeur == 0 ? 1 : 0;
    });
    m_pDoc->UpdateAllViews();
}

void CSentolyViewGrid::OnSupprimeColonne()
{
    if (!m_pDoc || !m_pDoc->m_tabChamps.GetChamp(m_nColonneCourante))
        return;
    GetSentolyDocument()->Modifie(CTr::tr("la suppression d'une colonne"), 0, 0,
                                  [this] { m_pDoc->m_tabChamps.Supprime(m_nColonneCourante); });
    OnUpdate(nullptr, 0);
}

void CSentolyViewGrid::OnInsereColonne()
{
    if (!m_pDoc)
        return;
    CInsertionChampDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    if (dlg.DoModal() != IDOK || !dlg.m_pChampSelectionne)
        return;
    // A reference to what the dialog selected; dlg has to stay alive until Modifie has copied the
    // values.
    const CChamp& champ = *dlg.m_pChampSelectionne;
    GetSentolyDocument()->Modifie(CTr::tr("l'insertion d'une colonne"), 0, 0, [this, &champ] {
        m_pDoc->m_tabChamps.InsereChamp(m_nColonneCourante, champ.m_nCode, champ.m_strTitre, champ.m_nLargeur,
                                        champ.m_strDescription);
    });
    OnUpdate(nullptr, 0);
}

// Builds the printed page from the grid's own texts, so paper follows the filter, the column order
// and the widths on screen.
void CSentolyViewGrid::RemplitImpression(CImpressionTexte& impression) const
{
    impression.SetEntete(CTr::tr("Données du raid"),
                         GetDocument() ? GetDocument()->GetTitle() : QString(), m_nMarge, m_nTailleCaractere,
                         m_bGras);
    // Characters of each column; the place numbers are never cut.
    std::vector<int> tabCaracteres;
    for (int k = 0; k < m_grid->GetNbColonnes(); ++k)
        tabCaracteres.push_back(m_grid->GetLargeurColonne(k) / PIXELS_PAR_CARACTERE_IMPRIME);
    // The number column is 24 pixels wide, which makes 2 characters. A raid of 1000 places needs
    // 4, so it is widened to the length of the highest number.
    if (!tabCaracteres.empty())
        tabCaracteres[0] = std::max(tabCaracteres[0], int(QString::number(m_pDoc ? m_pDoc->GetNbLieux() : 0).size()));
    auto fnLigne = [this, &tabCaracteres](int nLigne) {
        std::string strLigne;
        for (int k = 0; k < m_grid->GetNbColonnes(); ++k) {
            const int W = tabCaracteres[size_t(k)];
            char szFormat[32];
            // A width of 17 gives "%-17.17s ": padded to 17, cut at 17, then one space. That space
            // is the + 1 in tabLargeurs below, and the two must agree for the columns to be split
            // in the right place.
            std::snprintf(szFormat, sizeof szFormat, "%%-%d.%ds ", W, W);
            // One byte per character after this conversion, so sizes in bytes are widths in
            // characters. Characters outside Windows-1252 are replaced, as printing has no way to
            // refuse them.
            std::string strCellule = VersCp1252Remplace(m_grid->GetTexte(nLigne, k));
            // A text cut by its column ends in "…" (Windows-1252 0x85).
            if (W >= 2 && strCellule.size() > size_t(W))
                strCellule = strCellule.substr(0, size_t(W) - 1) + '\x85';
            // The output takes W + 1 characters and the final zero, so W + 2 bytes suffice even
            // for an empty cell.
            std::vector<char> tampon(static_cast<size_t>(W) + strCellule.size() + 2);
            std::snprintf(tampon.data(), tampon.size(), szFormat, strCellule.c_str());
            strLigne += tampon.data();
        }
        return strLigne;
    };
    // Too wide for the page, the columns continue on further pages, the
    // place's number and name (LIEU) repeated on each.
    std::vector<int> tabLargeurs;
    std::vector<int> tabRepetees = {0};
    for (int k = 0; k < m_grid->GetNbColonnes(); ++k) {
        tabLargeurs.push_back(tabCaracteres[size_t(k)] + 1);
        // Looks for the name column by its code, as it may stand anywhere or be absent; then the
        // number alone is repeated.
        if (k >= 1 && size_t(k) <= m_tabColonnes.size() && m_tabColonnes[size_t(k) - 1].m_nCode == CODE_LIEU)
            tabRepetees.push_back(k);
    }
    impression.SetColonnes(std::move(tabLargeurs), std::move(tabRepetees));
    // The titles, an empty line, then the places; the loop starts at 1 because row 0 has just been
    // printed.
    impression.AjouteLigne(fnLigne(0), 0, 0);
    impression.AjouteLigneVide();
    for (int r = 1; r < m_grid->GetNbLignes(); ++r)
        impression.AjouteLigne(fnLigne(r), 0, 0);
}

bool CSentolyViewGrid::OnPreparePrinting(CInfoImpression& info)
{
    return CImprimable::OnPreparePrinting(info);
}

void CSentolyViewGrid::OnMiseEnPage()
{
    // The dialog works on copies, so a cancel leaves the settings alone. The values accepted serve
    // the next time RemplitImpression runs.
    CMiseEnPageDlg dlg(this);
    dlg.m_nMarge = m_nMarge;
    dlg.m_nTailleCaractere = m_nTailleCaractere;
    dlg.m_bGras = m_bGras;
    if (dlg.DoModal() == IDOK) {
        m_nMarge = dlg.m_nMarge;
        m_nTailleCaractere = dlg.m_nTailleCaractere;
        m_bGras = dlg.m_bGras;
    }
}
