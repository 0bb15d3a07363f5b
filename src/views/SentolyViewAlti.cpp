/*
 * Draws a raid's altitude profile with place names, data labels and icons, in a window, as a
 * clipboard picture and on paper. Commands, mouse drags and model notifications end in Redessine,
 * which only marks the cached image stale; the next paintEvent rebuilds it through PrepareImage
 * and Dessine. Dessine lays out again only when its key has changed, then Peint draws the layers
 * from grid to profile, in an order that matters because labels and boxes are opaque. Printing
 * calls Dessine directly on the scaled page painter, with the pixel shortcuts turned off.
 */
#include "SentolyViewAlti.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <algorithm>
#include <climits>
#include <vector>

#include "GlyphesMonochromes.h"
#include "MiseEnPageAlti.h"
#include "IconesRaid.h"
#include "document/IdCommandes.h"
#include "OutilsDessin.h"
#include "dialogs/SaisieNombreDlg.h"
#include "model/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/FramePrincipal.h"
#include "printing/CadrePage.h"
#include "printing/HardCopie.h"
#include "platform/Langue.h"

namespace
{
// The view's own font (frame texts and place names) and the data labels' one.
const QFont& PoliceVue()
{
    // Built on the first call and not at program start, because a QFont needs the application
    // object to exist.
    static const QFont s_police = PoliceSansLissage(QStringLiteral("DejaVu Sans"), 12);
    return s_police;
}

const QFont& PoliceDonnees()
{
    static const QFont s_police = PoliceSansLissage(QStringLiteral("Courrier"), 11);
    return s_police;
}

// The glyph masks of a font, made again when the face it resolves to
// changes (substitutions registered after a first drawing).
const CGlyphesMonochromes& Glyphes(const QFont& police, std::unique_ptr<CGlyphesMonochromes>& pGlyphes,
                                   QString& strFace)
{
    const QString strResolue = QFontInfo(police).family();
    if (!pGlyphes || strResolue != strFace) {
        // This destroys the previous masks, so a reference returned earlier may dangle. Callers
        // fetch the masks again for each drawing and do not keep them.
        pGlyphes = std::make_unique<CGlyphesMonochromes>(police);
        strFace = strResolue;
    }
    return *pGlyphes;
}

const CGlyphesMonochromes& GlyphesNoms()
{
    static std::unique_ptr<CGlyphesMonochromes> s_pGlyphes;
    static QString s_strFace;
    return Glyphes(PoliceVue(), s_pGlyphes, s_strFace);
}

const CGlyphesMonochromes& GlyphesDonnees()
{
    static std::unique_ptr<CGlyphesMonochromes> s_pGlyphes;
    static QString s_strFace;
    return Glyphes(PoliceDonnees(), s_pGlyphes, s_strFace);
}

QPen Stylo(int nLargeur, bool bPointille)
{
    QPen stylo(Qt::black, nLargeur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (bPointille)
        stylo.setDashPattern({1, 1});
    return stylo;
}

QString Nombre(int64_t n, const char* szSuffixe = "")
{
    return QString::number(n) + QLatin1String(szSuffixe);
}

// A tick of the horizontal axis and its text, drawn over the columns
// xMin ... xMax only.
struct SGraduation {
    int x;
    // Borrowed from the layout, which must outlive the tick.
    const std::string* pTexte;
    // Starts as an empty range (xMin above xMax) and grows as free columns are found; a box that
    // later ones hide entirely keeps it empty.
    int xMin = INT_MAX, xMax = INT_MIN;
};

// A label written upwards from (x, y), at most nLongueur pixels long. Its
// text is read when it is needed, for the labels that show.
struct SEtiquette {
    int x, y, nLongueur;
    const CGlyphesMonochromes* pGlyphes; // its font
    int i, k;                            // place, previous main place (data labels)
    SMiseEnPageAlti::ESorte nSorte;
    std::string strTexte;                // once read (Windows-1252)
    int nLargeur = -1;                   // text width, once measured
    bool bGlyphes = true;                // drawn glyph by glyph
    bool bCouverte = false;              // every pixel of it on the device is drawn over by later labels
    // Unlike a tick's range, this one starts unlimited, so labels that never go through the
    // covering test are drawn whole.
    int xMin = INT_MIN, xMax = INT_MAX;  // the device columns where later labels leave some of it
};
// Width of a Windows-1252 text in the font of those glyphs.
int Largeur(const CGlyphesMonochromes& glyphes, const std::string& strTexte)
{
    const int n = glyphes.Largeur(strTexte);
    // A negative width from the masks means they cannot give one for this text; the font's own
    // metrics then serve.
    return n >= 0 ? n : QFontMetrics(glyphes.Police()).horizontalAdvance(DepuisCp1252(strTexte));
}

void Mesure(SEtiquette& e, bool bGlyphes)
{
    // The -1 stands for "no glyph width", whether the caller refuses glyphs or the masks cannot
    // measure the text. Both cases lead to bGlyphes false and to the metrics below, so nLargeur is
    // set either way.
    e.nLargeur = bGlyphes ? e.pGlyphes->Largeur(e.strTexte) : -1;
    e.bGlyphes = e.nLargeur >= 0;
    if (!e.bGlyphes)
        e.nLargeur = QFontMetrics(e.pGlyphes->Police()).horizontalAdvance(DepuisCp1252(e.strTexte));
}

// The text, or as much of it as fits in nLongueur pixels followed by "…"
// (-1: no limit), so that no label stops inside a character.
std::string Abrege(const std::string& strTexte, int nLongueur, const CGlyphesMonochromes& glyphes)
{
    if (nLongueur < 0 || Largeur(glyphes, strTexte) <= nLongueur)
        return strTexte;
    static const std::string s_strPoints = "\x85";
    // Binary search on the length of the prefix. With 10 characters of which 6 fit, the bounds go
    // (0, 10), (5, 10), (5, 7), (6, 7) and 6 is kept. Cutting between any two bytes is sound
    // because Windows-1252 has one byte per character. Prefix 0 is taken to fit without being
    // measured, so a very small nLongueur gives the ellipsis alone.
    size_t nBas = 0, nHaut = strTexte.size(); // prefix nBas fits, nHaut does not
    while (nHaut - nBas > 1) {
        const size_t m = (nBas + nHaut) / 2;
        (Largeur(glyphes, strTexte.substr(0, m) + s_strPoints) <= nLongueur ? nBas : nHaut) = m;
    }
    std::string strDebut = strTexte.substr(0, nBas);
    // Spaces before the ellipsis are dropped; this only shortens the text, so it still fits.
    while (!strDebut.empty() && strDebut.back() == ' ')
        strDebut.pop_back();
    return strDebut + s_strPoints;
}

void DessineEtiquette(QPainter& dc, const SEtiquette& e)
{
    // Only the glyph path honours xMin and xMax. The other path draws the whole label, which gives
    // the same picture since the later labels are drawn over it afterwards.
    if (e.bGlyphes)
        e.pGlyphes->Dessine(dc, e.x, e.y, e.strTexte, e.nLongueur, e.nLargeur, e.xMin, e.xMax);
    else
        DessineTexteVertical(dc, e.x, e.y, DepuisCp1252(e.strTexte), e.nLongueur, e.pGlyphes->Police(),
                             e.nLargeur);
}

// Marks the labels whose visible part later labels of the same baseline
// cover entirely (labels are opaque, so drawing them changes nothing), and
// reads and measures the others. In each column a label of a baseline
// covers the rows from the baseline up to its length.
template <class FnTexte>
void MarqueEtiquettesCouvertes(std::vector<SEtiquette>& tabEtiquettes, int W, int H, FnTexte texte)
{
    std::vector<std::pair<int, std::vector<int>>> tabCouvertures; // baseline, rows covered per column
    // Runs backwards through the drawing order, so that when a label is looked at, everything that
    // will be drawn over it on its baseline is already recorded.
    for (auto it = tabEtiquettes.rbegin(); it != tabEtiquettes.rend(); ++it) {
        SEtiquette& e = *it;
        const int c0 = std::max(e.x, 0);
        // The text is turned, so the height of its font spans columns and its width spans rows.
        // The sum is made in 64 bits because x may be near the limit of int.
        const int c1 = int(std::min<int64_t>(int64_t(e.x) + e.pGlyphes->Hauteur(), W));
        const int64_t nMax = e.nLongueur == -1 ? INT32_MAX : e.nLongueur;
        // Nothing of the label can show: no length, no column on the device, a baseline above the
        // top edge, or a top row below the bottom edge. With H = 600 and a length of 50, a
        // baseline at 700 has its top row at 651 and is left out, while one at 640 reaches row 591
        // and stays.
        if (nMax <= 0 || c0 >= c1 || e.y < 0 || e.y - nMax + 1 >= H) {
            e.bCouverte = true;
            continue;
        }
        // Coverage is kept per baseline because only labels that start on the same row can be
        // compared by length alone.
        auto pCouverture = std::find_if(tabCouvertures.begin(), tabCouvertures.end(),
                                        [&](const auto& c) { return c.first == e.y; });
        if (pCouverture == tabCouvertures.end())
            pCouverture = tabCouvertures.insert(tabCouvertures.end(), {e.y, std::vector<int>(size_t(W), 0)});
        std::vector<int>& tabLignes = pCouverture->second;
        // Tells whether the later labels hide all columns for that length, and as a side effect
        // leaves in xMin and xMax the first and last columns that still show. Only rows 0 to y
        // exist on the device: with y = 99 and a length of 150, a recorded cover of 100 rows is
        // enough.
        auto couverte = [&](int64_t nLongueur) {
            const int64_t nVisibles = std::min<int64_t>(nLongueur, int64_t(e.y) + 1);
            e.xMin = INT_MAX;
            e.xMax = INT_MIN;
            for (int c = c0; c < c1; ++c) {
                if (tabLignes[size_t(c)] < nVisibles) {
                    e.xMin = std::min(e.xMin, c);
                    e.xMax = c;
                }
            }
            return e.xMax < e.xMin;
        };
        // First test, with the longest length the label may have: if even that is hidden, its text
        // need not be read from the model or measured.
        if (couverte(nMax)) {
            e.bCouverte = true;
            continue;
        }
        e.strTexte = texte(e);
        Mesure(e, true);
        // The second test uses the true length and also narrows xMin and xMax. With a limit of
        // 200, a cover of 120 and a text of 110 pixels, the first test fails and this one hides
        // the label.
        const int nLongueur = int(std::min<int64_t>(nMax, e.nLargeur));
        if (nLongueur <= 0 || couverte(nLongueur)) {
            e.bCouverte = true;
            continue;
        }
        // The maximum keeps the longer cover where a later label already reaches higher than this
        // one.
        for (int c = c0; c < c1; ++c)
            tabLignes[size_t(c)] = std::max(tabLignes[size_t(c)], nLongueur);
    }
}

// The kind of horizontal axis for which a setting can be chosen.
enum EMode { TOUJOURS, EN_DISTANCE, EN_TEMPS };

struct SReglage {
    int nId;
    // Rows that share a member form a group of exclusive choices: choosing one overwrites the
    // member, and the check mark moves because it is computed from the member.
    int32_t CSentolyViewAlti::*pMembre;
    int32_t nValeur;
    EMode nMode;
};

// One row per menu entry, read once by AjouteReglages. If a member holds a value that none of its
// rows has, no entry of that group is checked.
const SReglage s_tabReglages[] = {
    {ID_ECHELLE_ALTI_OPTIMALE, &CSentolyViewAlti::m_nEchelleAltitude, -1, TOUJOURS},
    {ID_ECHELLE_ALTI_9000, &CSentolyViewAlti::m_nEchelleAltitude, 9000, TOUJOURS},
    {ID_ECHELLE_ALTI_7000, &CSentolyViewAlti::m_nEchelleAltitude, 7000, TOUJOURS},
    {ID_ECHELLE_ALTI_5000, &CSentolyViewAlti::m_nEchelleAltitude, 5000, TOUJOURS},
    {ID_ECHELLE_ALTI_4000, &CSentolyViewAlti::m_nEchelleAltitude, 4000, TOUJOURS},
    {ID_ECHELLE_ALTI_3000, &CSentolyViewAlti::m_nEchelleAltitude, 3000, TOUJOURS},
    {ID_ECHELLE_ALTI_2000, &CSentolyViewAlti::m_nEchelleAltitude, 2000, TOUJOURS},
    {ID_ECHELLE_ALTI_AJUSTEE, &CSentolyViewAlti::m_nEchelleAltitude, ECHELLE_ALTI_AJUSTEE, TOUJOURS},
    {ID_LEGENDE_ALTI_500, &CSentolyViewAlti::m_nLegendeAltitude, 500, TOUJOURS},
    {ID_LEGENDE_ALTI_1000, &CSentolyViewAlti::m_nLegendeAltitude, 1000, TOUJOURS},
    {ID_ECHELLE_DIST_HORS_KM, &CSentolyViewAlti::m_nEchelleDistance, -2, EN_DISTANCE},
    {ID_ECHELLE_DIST_OPTIMALE, &CSentolyViewAlti::m_nEchelleDistance, -1, EN_DISTANCE},
    {ID_ECHELLE_DIST_50, &CSentolyViewAlti::m_nEchelleDistance, 50, EN_DISTANCE},
    {ID_ECHELLE_DIST_75, &CSentolyViewAlti::m_nEchelleDistance, 75, EN_DISTANCE},
    {ID_ECHELLE_DIST_100, &CSentolyViewAlti::m_nEchelleDistance, 100, EN_DISTANCE},
    {ID_ECHELLE_DIST_150, &CSentolyViewAlti::m_nEchelleDistance, 150, EN_DISTANCE},
    {ID_ECHELLE_DIST_200, &CSentolyViewAlti::m_nEchelleDistance, 200, EN_DISTANCE},
    {ID_LEGENDE_DIST_5, &CSentolyViewAlti::m_nLegendeDistance, 5, EN_DISTANCE},
    {ID_LEGENDE_DIST_10, &CSentolyViewAlti::m_nLegendeDistance, 10, EN_DISTANCE},
    {ID_LEGENDE_DIST_20, &CSentolyViewAlti::m_nLegendeDistance, 20, EN_DISTANCE},
    {ID_LEGENDE_DIST_50, &CSentolyViewAlti::m_nLegendeDistance, 50, EN_DISTANCE},
    {ID_LEGENDE_DIST_100, &CSentolyViewAlti::m_nLegendeDistance, 100, EN_DISTANCE},
    {ID_ECHELLE_TEMPS_OPTIMALE, &CSentolyViewAlti::m_nEchelleTemps, -1, EN_TEMPS},
    {ID_ECHELLE_TEMPS_2, &CSentolyViewAlti::m_nEchelleTemps, 2, EN_TEMPS},
    {ID_ECHELLE_TEMPS_4, &CSentolyViewAlti::m_nEchelleTemps, 4, EN_TEMPS},
    {ID_ECHELLE_TEMPS_6, &CSentolyViewAlti::m_nEchelleTemps, 6, EN_TEMPS},
    {ID_ECHELLE_TEMPS_8, &CSentolyViewAlti::m_nEchelleTemps, 8, EN_TEMPS},
    {ID_ECHELLE_TEMPS_12, &CSentolyViewAlti::m_nEchelleTemps, 12, EN_TEMPS},
};
// Returns the data labels first and the names after them; PeintDonnees and PeintNoms split the
// result at the number of data labels, so this order must be kept. The labels point to the glyph
// masks and are meant for the current drawing only.
std::vector<SEtiquette> PrepareEtiquettes(QPainter& dc, const SMiseEnPageAlti& m, CSentolyDoc& doc,
                                          const CLectureDonneesAlti& lecture, bool bAltitudes, bool bGlyphes,
                                          bool bPixels)
{
    using M = SMiseEnPageAlti;
    // The data labels, then the names over them, in drawing order; read,
    // measured, and marked when later ones cover them wholly, so that those
    // are not rendered for nothing.
    const CGlyphesMonochromes& glyphesNoms = GlyphesNoms();
    const CGlyphesMonochromes& glyphesDonnees = GlyphesDonnees();
    std::vector<SEtiquette> tabEtiquettes;
    tabEtiquettes.reserve(m.tabDonnees.size() + m.tabNoms.size());
    for (const auto* pTab : {&m.tabDonnees, &m.tabNoms})
        for (const M::SEtiquette& e : *pTab)
            tabEtiquettes.push_back({e.x, e.y, e.nLongueur,
                                     e.nSorte == M::ETIQUETTE_NOM ? &glyphesNoms : &glyphesDonnees, e.i, e.k,
                                     e.nSorte, {}});
    // Called only for labels whose text is needed, since it asks the model for sums and formatted
    // fields.
    auto texte = [&](const SEtiquette& e) {
        std::string str;
        switch (e.nSorte) {
        case M::ETIQUETTE_TRONCON:
            str = lecture.TexteTroncon(doc, e.i, e.k);
            break;
        case M::ETIQUETTE_JOUR:
            str = lecture.TexteJour(doc, e.i);
            break;
        default: {
            const CLieu& lieu = *doc.GetLieu(e.i);
            // With altitudes, a place called Col at 2100 is written "Col (2100)".
            str = bAltitudes ? Formate("%s (%d)", lieu.m_strNom.c_str(), lieu.m_nAltitude) : lieu.m_strNom.str();
        }
        }
        // Shortened before it is measured, so that the recorded width is that of the text really
        // drawn.
        return Abrege(str, e.nLongueur, *e.pGlyphes);
    };
    // Covering is worked out in device pixels, so it applies only when layout coordinates are
    // those pixels. Otherwise every label is read and measured, and none is marked as covered.
    if (bPixels) {
        MarqueEtiquettesCouvertes(tabEtiquettes, dc.device()->width(), dc.device()->height(), texte);
    } else {
        for (SEtiquette& e : tabEtiquettes) {
            e.strTexte = texte(e);
            Mesure(e, bGlyphes);
        }
    }
    return tabEtiquettes;
}

void PeintDonnees(QPainter& dc, const std::vector<SEtiquette>& tabEtiquettes, size_t nDonnees)
{
    for (size_t k = 0; k < nDonnees; ++k)
        if (!tabEtiquettes[k].bCouverte)
            DessineEtiquette(dc, tabEtiquettes[k]);
}

void PeintNoms(QPainter& dc, const std::vector<SEtiquette>& tabEtiquettes, size_t nDonnees)
{
    for (size_t k = nDonnees; k < tabEtiquettes.size(); ++k)
        if (!tabEtiquettes[k].bCouverte)
            DessineEtiquette(dc, tabEtiquettes[k]);
}

} // namespace

std::string CLectureDonneesAlti::TexteTroncon(CSentolyDoc& doc, int i, int k) const
{
    // The c_str() pointers come from temporary strings, which live until the end of the whole
    // expression and so outlast the call to Formate. The two sums differ only by their last
    // argument.
    return Formate("%skm  %dm %dm  %s", doc.GetDistanceCumuleeTexte(i, k).c_str(),
                   doc.SommeDenivele(i, k, true), doc.SommeDenivele(i, k, false),
                   doc.GetDureeTotaleTexte(i, k).c_str());
}

std::string CLectureDonneesAlti::TexteJour(CSentolyDoc& doc, int i) const
{
    // Same arrangement as TexteTroncon, but the figures come from the model as ready text, hence
    // %s in place of %d.
    return Formate("%skm  %sm %sm  %s", doc.GetChampTexte(10, i, false).c_str(),
                   doc.GetChampTexte(6, i, false).c_str(), doc.GetChampTexte(7, i, false).c_str(),
                   doc.GetDureeTotaleTexte(i, ARRET_JOUR).c_str());
}

CSentolyViewAlti::CSentolyViewAlti(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_ALTIGRAPH, IDR_ALTIGRAPH, pParent)
{
    // Qt then does not erase the background before paintEvent, which avoids flicker; in return
    // paintEvent must cover the whole widget, as it does with the cached image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int n : {IDB_SAC_COUCHAGE, IDB_TENTE, IDB_REFUGE, IDB_REFUGE_GARDE, IDB_HOTEL, IDB_VOITURE, IDB_CAR,
                  IDB_TRAIN, IDB_TELESKI, IDB_BENNE})
        IconeRaid(n); // loaded with the view, kept by the program
    AjouteReglages();
}

CSentolyViewAlti::~CSentolyViewAlti()
{
    Detache();
}

void CSentolyViewAlti::AjouteReglages()
{
    // Each lambda keeps its own copy of the row, so nothing refers to the loop variable later.
    for (const SReglage& r : s_tabReglages) {
        AjouteCommande(
            r.nId,
            [this, r] {
                // Choosing the value already in force costs no redraw.
                if (this->*r.pMembre == r.nValeur)
                    return;
                this->*r.pMembre = r.nValeur;
                Redessine();
            },
            [this, r](CCmdUI* p) {
                // Compares the row's axis with the current one. For an EN_TEMPS row in distance
                // mode this is false == true, so the entry is greyed; in time mode it is false ==
                // false, so it is enabled.
                p->Enable(r.nMode == TOUJOURS || (r.nMode == EN_DISTANCE) == m_bEnDistance);
                p->SetCheck(this->*r.pMembre == r.nValeur);
            });
    }
    for (const bool bDistance : {true, false}) {
        AjouteCommande(
            bDistance ? ID_ALTI_DISTANCE : ID_ALTI_TEMPS,
            [this, bDistance] {
                if (m_bEnDistance == bDistance)
                    return;
                m_bEnDistance = bDistance;
                Redessine();
            },
            [this, bDistance](CCmdUI* p) { p->SetCheck(m_bEnDistance == bDistance); });
    }
    AjouteCommande(
        ID_ALTI_AFFICHER_DONNEES,
        [this] {
            m_bAfficheDonnees = !m_bAfficheDonnees;
            Redessine();
        },
        [this](CCmdUI* p) { p->SetCheck(m_bAfficheDonnees); });
    AjouteCommande(ID_LEGENDE_HAUTEUR, [this] { OnHauteurLegende(); });
    AjouteCommande(ID_FILE_PRINT, [this] { OnImprime(); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW, [this] { OnApercu(); }, [this](CCmdUI* p) { p->Enable(ApercuPossible()); });
    AjouteCommande(ID_EDIT_COPY, [this] { OnCopie(); });
}

SReglagesAlti CSentolyViewAlti::Reglages() const
{
    // The values are given by position, so their order must follow the fields of SReglagesAlti;
    // swapping two of the same type would compile and go unnoticed.
    return {m_nEchelleAltitude, m_nLegendeAltitude, m_bEnDistance,    m_nEchelleDistance, m_nLegendeDistance,
            m_nEchelleTemps,    m_bAfficheDonnees,  m_nHauteurNoms, m_nDecalageDonnees};
}

void CSentolyViewAlti::Dessine(QPainter& dc, QSize taille, CSentolyDoc& doc,
                               const CLectureDonneesAlti* pLecture, bool bRaccourcis, bool bReduit)
{
    // Whatever the layout depends on has to be part of this key, or an outdated layout would be
    // drawn again after a change.
    const SCleMiseEnPage cle{&doc, doc.GetRevision(), taille, Reglages(), bReduit};
    if (!m_pMiseEnPage || !(cle == m_cleMiseEnPage)) {
        m_pMiseEnPage = std::make_unique<SMiseEnPageAlti>(MiseEnPageAlti(doc, taille, cle.reglages, bReduit));
        // Laying out reads derived values, which may bring the revision on.
        m_cleMiseEnPage = cle;
        // With the revision read before the layout, the next drawing would see a different key and
        // lay out again for nothing.
        m_cleMiseEnPage.nRevision = doc.GetRevision();
    }
    const SMiseEnPageAlti& m = *m_pMiseEnPage;
    // Kept for the mouse handlers, which test clicks against the handles as last drawn.
    m_rectPoigneeNoms = m.rectPoigneeNoms;
    m_rectPoigneeDonnees = m.rectPoigneeDonnees;
    // The layout's offset replaces the one asked for, so the next drag adds to the offset in use.
    m_nDecalageDonnees = m.nDecalageDonnees;
    Peint(dc, m, doc, pLecture, bRaccourcis);
}

void CSentolyViewAlti::Peint(QPainter& dc, const SMiseEnPageAlti& m, CSentolyDoc& doc,
                             const CLectureDonneesAlti* pLecture, bool bRaccourcis)
{
    // Default source of the label texts, used when the caller gives none, as printing does.
    static const CLectureDonneesAlti s_lecture;
    const CLectureDonneesAlti& lecture = pLecture ? *pLecture : s_lecture;

    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setRenderHint(QPainter::TextAntialiasing, false);
    dc.setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc.fillRect(QRect(0, 0, int(m.W), int(m.H)), Qt::white);
    dc.setFont(PoliceVue());
    dc.setBrush(Qt::NoBrush);
    // Drawing straight to the pixels of an image, what later layers or
    // labels cover wholly is left out; for a page or a scaled surface
    // everything is drawn as lines and text.
    const bool bPixels = bRaccourcis && dc.device() && !DessinVectoriel(dc);
    PeintGrille(dc, m, bPixels);
    PeintIcones(dc, m, doc, bPixels);
    // The setting that shows the data labels also adds the altitude to the place names, hence its
    // use as bAltitudes. Glyph masks are refused for pages and scaled surfaces, where real text is
    // drawn.
    const std::vector<SEtiquette> tabEtiquettes =
        PrepareEtiquettes(dc, m, doc, lecture, m_bAfficheDonnees, bRaccourcis && !DessinVectoriel(dc), bPixels);
    PeintDonnees(dc, tabEtiquettes, m.tabDonnees.size());
    PeintNoms(dc, tabEtiquettes, m.tabDonnees.size());
    // The profile comes last so that no opaque label or icon of the earlier layers hides it.
    PeintProfil(dc, m, doc);
    dc.restore();
}

void CSentolyViewAlti::PeintGrille(QPainter& dc, const SMiseEnPageAlti& m, bool bPixels)
{
    using M = SMiseEnPageAlti;
    const int yB = M::Px(m.yB), yT = M::Px(m.yT), xR = M::Px(m.xR);
    dc.setPen(Stylo(2, false));
    dc.drawLine(40, yT, 40, yB);
    dc.drawLine(40, yB, xR, yB);
    // Nights break the axis.
    for (const M::SNuit& nuit : m.tabNuits)
        if (nuit.x1 - nuit.x0 > 3)
            dc.fillRect(QRect(nuit.x0 + 2, yB - 2, nuit.x1 - nuit.x0 - 3, 5), Qt::white);
    dc.setPen(Stylo(1, true));
    auto dessinePoignee = [&](const QRect& r) {
        dc.fillRect(r, Qt::white);
        // A thin outline covers one pixel more than the size given to drawRect. Taking one off
        // keeps it inside the filled rectangle, the same one that mouse clicks are tested against.
        dc.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    };
    // The handles are for the mouse: not on paper.
    const int nGenre = dc.device() ? dc.device()->devType() : QInternal::UnknownDevice;
    if (nGenre != QInternal::Printer && nGenre != QInternal::Picture) {
        dessinePoignee(m.rectPoigneeNoms);
        if (!m.rectPoigneeDonnees.isNull())
            dessinePoignee(m.rectPoigneeDonnees);
    }
    dc.setPen(Qt::black);
    if (m.nAltitudeBas == 0)
        DessineTexteOpaque(dc, 30, yB, QStringLiteral("0"));
    else
        DessineTexteOpaque(dc, 0, yB - 5, Nombre(m.nAltitudeBas));
    for (const M::SGraduation& g : m.tabAltitudes) {
        LigneHorizontale(dc, 36, xR, g.nPosition, true);
        DessineTexteOpaque(dc, 0, g.nPosition - 5, QString::fromLatin1(g.strTexte));
    }
    // The ticks: each text box is drawn only over the columns the later
    // ones leave (they all have the same rows).
    const CGlyphesMonochromes& glyphesVue = GlyphesNoms();
    std::vector<SGraduation> tabGraduations;
    tabGraduations.reserve(m.tabGraduations.size());
    for (const M::SGraduation& g : m.tabGraduations)
        tabGraduations.push_back({g.nPosition, &g.strTexte});
    if (bPixels) {
        const int nLargeurDevice = dc.device()->width();
        // One flag per device column, set once a later tick's text has claimed it; walking the
        // ticks backwards gives the last drawn box priority.
        std::vector<char> tabCouvertes(size_t(nLargeurDevice), 0);
        for (auto it = tabGraduations.rbegin(); it != tabGraduations.rend(); ++it) {
            // The box starts 8 pixels left of its tick, and a text the masks cannot measure claims
            // nothing. A tick at 100 with a text 30 wide claims columns 92 to 121; an earlier one
            // at 80 would cover 72 to 101 and keeps 72 to 91.
            const int64_t x0 = int64_t(it->x) - 8, x1 = x0 + std::max(glyphesVue.Largeur(*it->pTexte), 0);
            for (int64_t x = std::max<int64_t>(x0, 0); x < std::min<int64_t>(x1, nLargeurDevice); ++x) {
                if (!tabCouvertes[size_t(x)]) {
                    tabCouvertes[size_t(x)] = 1;
                    it->xMin = std::min(it->xMin, int(x));
                    it->xMax = int(x);
                }
            }
        }
    }
    for (const SGraduation& g : tabGraduations) {
        LigneVerticale(dc, g.x, yB, M::Px(m.yB + 5));
        // When the glyph masks are not used or report false, the same box is written as ordinary
        // text at the same place.
        if (!bPixels || !glyphesVue.DessineOpaque(dc, g.x - 8, M::Px(m.yB + 4), *g.pTexte, g.xMin, g.xMax))
            DessineTexteOpaque(dc, g.x - 8, M::Px(m.yB + 4), QString::fromLatin1(*g.pTexte));
    }
    // The number of the day after each night, at the top of its gap (above
    // the lodging icons).
    const QFontMetrics mesure(dc.font());
    for (const M::SNuit& nuit : m.tabNuits) {
        const QString str = CTr::tr("J%1").arg(nuit.nJour);
        // Centres the text in the gap, both ends counted: with x0 = 200, x1 = 239 and a text 16
        // wide, x is 200 + (40 - 16) / 2 = 212. A text wider than the gap sticks out on both
        // sides.
        const int x = nuit.x0 + (nuit.x1 - nuit.x0 + 1 - mesure.horizontalAdvance(str)) / 2;
        DessineTexteOpaque(dc, x, yT + 1, str);
    }
}

void CSentolyViewAlti::PeintIcones(QPainter& dc, const SMiseEnPageAlti& m, const CSentolyDoc& doc, bool bPixels)
{
    using M = SMiseEnPageAlti;
    // Place lines, dotted in equal spacing, and lodging icons. All place
    // lines of a column are the same pixels, so a column that holds one is
    // drawn again only over the rows icons have covered since.
    struct SColonne {
        bool bTracee = false;
        // An empty range means that no icon has touched the column since its line was last drawn.
        int yHaut = INT_MAX, yBas = INT_MIN; // rows drawn over since
    };
    // Zero when not drawing pixels: the table is then empty and the loop over an icon's columns
    // does not run.
    const int nLargeurDevice = bPixels ? dc.device()->width() : 0;
    std::vector<SColonne> tabColonnes(static_cast<size_t>(nLargeurDevice));
    // Sorted by minimum and maximum, since the damaged rows are clipped against them.
    const int yHautLignes = M::Px(std::min(m.yT, m.yB)), yBasLignes = M::Px(std::max(m.yT, m.yB));
    auto lignePlace = [&](int x) {
        if (!bPixels) {
            LigneVerticale(dc, x, M::Px(m.yB), M::Px(m.yT), m.bEgal);
            return;
        }
        if (x < 0 || x >= nLargeurDevice)
            return;
        SColonne& c = tabColonnes[size_t(x)];
        // The first line of a column is drawn whole, later ones only where an icon has damaged it.
        // For a line over rows 50 to 500 and an icon over 480 to 495, only 480 to 495 are drawn
        // again. This also holds for dotted lines, because their dots follow a checkerboard fixed
        // to the device and not the start of the line.
        if (!c.bTracee)
            LigneVerticale(dc, x, yHautLignes, yBasLignes, m.bEgal);
        else if (c.yHaut <= c.yBas && c.yHaut <= yBasLignes && c.yBas >= yHautLignes)
            LigneVerticale(dc, x, std::max(c.yHaut, yHautLignes), std::min(c.yBas, yBasLignes), m.bEgal);
        c = {true, INT_MAX, INT_MIN};
    };
    for (const M::SLigneLieu& l : m.tabLignes) {
        lignePlace(l.x);
        if (!l.bDouble)
            continue;
        // The second line is drawn before the icon, so the icon lies over both.
        lignePlace(l.x + 1);
        const QImage& icone = IconeRaid(RessourceCouchage(doc.GetLieu(l.nIcone)->m_strCouchage));
        DessineBitmap(dc, icone, l.x, m.yIcones);
        // Must match the left edge DessineBitmap uses at natural size: an icon 32 wide at x = 100
        // covers columns 84 to 115. A mismatch would leave damaged columns unrecorded.
        const int64_t x0 = int64_t(l.x) - icone.width() / 2;
        for (int64_t x = std::max<int64_t>(x0, 0); x < std::min<int64_t>(x0 + icone.width(), nLargeurDevice);
             ++x) {
            SColonne& c = tabColonnes[size_t(x)];
            c.yHaut = std::min(c.yHaut, m.yIcones);
            // Last row included, hence the -1.
            c.yBas = std::max(c.yBas, m.yIcones + icone.height() - 1);
        }
    }
}

void CSentolyViewAlti::PeintProfil(QPainter& dc, const SMiseEnPageAlti& m, const CSentolyDoc& doc)
{
    using M = SMiseEnPageAlti;
    // Solid over self-propelled legs, dotted over transport legs, each
    // column's extremes joined; then the vehicles.
    for (size_t j = 0; j < m.tabProfil.size(); ++j) {
        const M::SColonneProfil& c = m.tabProfil[j];
        // A column marked bSaut is not joined to the one before it, which leaves a gap in the
        // profile; the first column has nothing to be joined to.
        if (j > 0 && !c.bSaut) {
            const M::SColonneProfil& p = m.tabProfil[j - 1];
            LigneVers(dc, QPoint(p.x, p.ySortie), QPoint(c.x, c.yEntree), c.bTransport);
        }
        // The joins use only a column's entry and exit heights. With an entry at 120, an exit at
        // 110 and extremes of 90 and 130, this vertical line is what shows the peak and the dip
        // between them.
        if (c.yMin < c.yMax)
            LigneVerticale(dc, c.x, c.yMin, c.yMax, c.bInterneTransport);
    }
    for (const M::SIcone& icone : m.tabVehicules)
        DessineBitmap(dc, IconeRaid(RessourceDeplacement(doc.GetLieu(icone.nLieu)->m_strDeplacement)), icone.x,
                      icone.y);
}

void CSentolyViewAlti::OnUpdate(CVue* pSender, long lHint)
{
    // The hint is not used here: whatever the notification, the image is drawn again, while the
    // layout is remade only if its key has changed.
    CVueSentoly::OnUpdate(pSender, lHint);
    Redessine();
}

void CSentolyViewAlti::Redessine()
{
    // Nothing is drawn here. update() only schedules a paint, so several calls during one event
    // end in a single redraw.
    m_bImageAJour = false;
    update();
}

void CSentolyViewAlti::PrepareImage()
{
    // The ratio is checked too, because moving the window to another screen can change it without
    // changing the size.
    if (m_bImageAJour && m_image.deviceIndependentSize().toSize() == size() &&
        m_image.devicePixelRatio() == devicePixelRatioF())
        return;
    // At the screen's pixel ratio, drawn in the window's coordinates.
    const qreal fRatio = devicePixelRatioF();
    m_image = QImage(size() * fRatio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(fRatio);
    m_bImageAJour = true;
    // The image is null for an empty window or when memory is lacking, and a painter cannot be
    // opened on it.
    if (m_image.isNull())
        return;
    QPainter dc(&m_image);
    if (CSentolyDoc* pDoc = GetDoc())
        Dessine(dc, size(), *pDoc);
    else
        dc.fillRect(m_image.rect(), Qt::white);
}

QImage CSentolyViewAlti::Image()
{
    PrepareImage();
    // A separate copy, so that the drag line drawn below does not stay in the cached image.
    QImage image = m_image.copy();
    if (m_nLigneXor != -1) {
        QPainter dc(&image);
        dc.setCompositionMode(QPainter::RasterOp_NotDestination);
        dc.fillRect(0, m_nLigneXor, 2000, 1, Qt::black);
    }
    return image;
}

void CSentolyViewAlti::paintEvent(QPaintEvent*)
{
    EnregistreLien();
    PrepareImage();
    QPainter dc(this);
    dc.drawImage(0, 0, m_image);
    if (m_nLigneXor != -1) {
        // This mode inverts the pixels already there and ignores the brush colour, so the line
        // shows on white as well as on black. It is put on the widget and not in the image, so
        // repainting its row is enough to remove it.
        dc.setCompositionMode(QPainter::RasterOp_NotDestination);
        dc.fillRect(0, m_nLigneXor, 2000, 1, Qt::black);
    }
}

void CSentolyViewAlti::resizeEvent(QResizeEvent* pEvent)
{
    CVueSentoly::resizeEvent(pEvent);
    Redessine();
}

void CSentolyViewAlti::LigneXor(int nLigne)
{
    // A row of -1 means no line. Only the old and the new row are invalidated, and paintEvent does
    // the inverting, so following the mouse costs neither a layout nor a new image.
    if (m_nLigneXor != -1)
        update(0, m_nLigneXor, width(), 1);
    m_nLigneXor = nLigne;
    if (nLigne != -1)
        update(0, nLigne, width(), 1);
}

void CSentolyViewAlti::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QPoint p = pEvent->position().toPoint();
    // The names handle wins where the two overlap. At most one drag flag is set, and a press
    // outside both handles starts nothing.
    if (m_rectPoigneeNoms.contains(p)) {
        LigneXor(p.y());
        m_bTireNoms = true;
    } else if (m_rectPoigneeDonnees.contains(p)) {
        LigneXor(p.y());
        m_bTireDonnees = true;
    }
}

void CSentolyViewAlti::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Only the guide line follows the mouse; the setting changes on release, so a whole drag costs
    // one layout.
    if (m_bTireNoms || m_bTireDonnees)
        LigneXor(pEvent->position().toPoint().y());
}

void CSentolyViewAlti::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    const int y = pEvent->position().toPoint().y();
    auto ajoute = [](int32_t& nValeur, int64_t nEcart) {
        // Added in 64 bits and clamped, so that repeated drags stop at the int32_t limits and do
        // not overflow.
        nValeur = int32_t(std::clamp<int64_t>(nValeur + nEcart, INT32_MIN, INT32_MAX));
    };
    if (m_bTireNoms) {
        LigneXor(-1);
        m_bTireNoms = false;
        // Measured from the top of the handle, not from the point pressed. With the top at 120 and
        // a release at 150, the height grows by 30.
        ajoute(m_nHauteurNoms, int64_t(y) - m_rectPoigneeNoms.top());
        Redessine();
    } else if (m_bTireDonnees) {
        LigneXor(-1);
        m_bTireDonnees = false;
        // The sign is reversed here: moving up increases the offset. With the top at 400 and a
        // release at 380, 20 is added.
        ajoute(m_nDecalageDonnees, int64_t(m_rectPoigneeDonnees.top()) - y);
        Redessine();
    }
}

void CSentolyViewAlti::OnHauteurLegende()
{
    CSaisieNombreDlg dlg(window());
    dlg.m_strInvite = CTr::tr("Hauteur zone noms des lieux ?");
    dlg.m_nNombre = m_nHauteurNoms;
    // Cancelling leaves the height as it was and causes no redraw.
    if (dlg.DoModal() != IDOK)
        return;
    m_nHauteurNoms = dlg.m_nNombre;
    Redessine();
}

QRect CSentolyViewAlti::RectEcranClient() const
{
    // An empty rectangle stands for a window that is not on screen; OnCopie then leaves the
    // clipboard alone.
    if (!isVisible() || window()->isMinimized())
        return {};
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void CSentolyViewAlti::OnImprime()
{
    ProposeFichierPdf(GetDocument());
    ImprimeVue(*this, GetDocument() ? GetDocument()->GetTitle() : QString(), true, window());
}

void CSentolyViewAlti::OnApercu()
{
    ApercuVue(*this, window());
}

void CSentolyViewAlti::OnCopie()
{
    if (RectEcranClient().isEmpty())
        return;
    // Goes through Image() and not m_image, which may be stale or not yet drawn.
    QApplication::clipboard()->setImage(Image());
    if (CFramePrincipal* pFrame = AfxGetMainWnd())
        pFrame->statusBar()->showMessage(CTr::tr("Graphique copié dans le presse-papiers"), 5000);
}

void CSentolyViewAlti::OnBeginPrinting(CImprContexte&, CInfoImpression& info)
{
    // The graphic is fitted to one page, and OnPrint ignores other page numbers.
    info.SetMinPage(1);
    info.SetMaxPage(1);
}

void CSentolyViewAlti::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    CSentolyDoc* pDoc = GetDoc();
    if (info.m_nCurPage != 1 || !pDoc)
        return;
    const CCadrePage cadre(dc, GetDocument()->GetTitle());
    cadre.Dessine(1, 1);
    // The window's picture, as many device pixels a pixel as fit the zone.
    const QSize taille = size().isEmpty() ? QSize(1000, 629) : size();
    const QRect zone = cadre.Zone();
    // The smaller ratio keeps the proportions and fits both ways. For a zone of 4000 x 1800 and a
    // window of 1000 x 600, the ratios are 4 and 3, so f is 3.
    const double f = std::min(double(zone.width()) / taille.width(), double(zone.height()) / taille.height());
    if (f <= 0)
        return;
    QPainter& peintre = dc.GetPeintre();
    peintre.save();
    // Centred across the zone but kept at its top: in that example the picture is 3000 wide and is
    // shifted by 500. The shift comes before the scaling, so it is in page pixels.
    peintre.translate(zone.x() + (zone.width() - f * taille.width()) / 2, zone.y());
    peintre.scale(f, f);
    // Set after the scaling, hence in window coordinates; it keeps long labels from running into
    // the page frame.
    peintre.setClipRect(QRect(QPoint(0, 0), taille));
    // The handles and the data offset stay the window's.
    const QRect poigneeNoms = m_rectPoigneeNoms, poigneeDonnees = m_rectPoigneeDonnees;
    // At the window's own size the key can match that of the last drawing, and the layout is then
    // reused. Dessine overwrites the handle rectangles, which is why they are saved above and put
    // back below.
    Dessine(peintre, taille, *pDoc, nullptr, false);
    m_rectPoigneeNoms = poigneeNoms;
    m_rectPoigneeDonnees = poigneeDonnees;
    peintre.restore();
}

void CSentolyViewAlti::OnEndPrinting(CInfoImpression&) {}
