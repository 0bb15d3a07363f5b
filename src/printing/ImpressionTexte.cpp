/*
 * Lays a list of text lines out as pages and draws them on a print device. Pagine measures the
 * device, splits lines that are too wide into bands and counts the pages; ImprimePages then walks
 * the same lines with the same page-turning rule. The two must stay in step, or the page count in
 * the footer and the pages drawn would differ. The m_pDC pointer records which device the current
 * layout belongs to, and m_bDessine lets pages be walked through without output.
 */
#include "printing/ImpressionTexte.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cstdio>
#include <ctime>

#include "platform/Codec.h"
#include "platform/ImprTravail.h"

namespace
{
// A page break is a line whose whole text is this; a form feed inside a longer text does not turn
// the page.
const QString PAGE_SUIVANTE = QStringLiteral("\f");
const COLORREF NOIR = 0;
// Colours at least as light as this (as a 24-bit number) print grey.
const COLORREF SEUIL_CLAIR = CouleurRGB(200, 200, 200);
const COLORREF GRIS = CouleurRGB(128, 128, 128);

// A COLORREF keeps red in its low byte, then green, then blue.
QColor VersQColor(COLORREF cr)
{
    return QColor(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}
} // namespace

void CImpressionTexte::SetEntete(const QString& strTitre, const QString& strSousTitre, int nMarge,
                                 int nTailleCaractere, bool bGras)
{
    m_strTitre = strTitre;
    m_strSousTitre = strSousTitre;
    m_nMarge = nMarge;
    m_nTailleCaractere = nTailleCaractere;
    m_bGras = bGras;
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char szDate[64];
    std::strftime(szDate, sizeof szDate, "%d/%m/%y  %H:%M", &local);
    m_strDate = QString::fromLatin1(szDate);
}

void CImpressionTexte::SetEntete(const std::string& strTitre, const std::string& strSousTitre, int nMarge,
                                 int nTailleCaractere, bool bGras)
{
    SetEntete(DepuisCp1252(strTitre), DepuisCp1252(strSousTitre), nMarge, nTailleCaractere, bGras);
}

void CImpressionTexte::AjouteLigne(const QString& strTexte, COLORREF crCouleur, int nFormat)
{
    m_tabLignes.push_back(std::make_unique<CLigneImpression>(strTexte, crCouleur, nFormat));
}

void CImpressionTexte::AjouteLigne(const std::string& strTexte, COLORREF crCouleur, int nFormat)
{
    AjouteLigne(DepuisCp1252(strTexte), crCouleur, nFormat);
}

void CImpressionTexte::AjouteLigneVide()
{
    AjouteLigne(QString(), NOIR, 0);
}

void CImpressionTexte::ImprimeTravail(CImprContexte& dc)
{
    Pagine(dc);
    ImprimePages(dc, TOUTES_LES_PAGES);
    // The device belongs to the job that is ending. Forgetting it avoids a dangling pointer and
    // makes ImprimePages lay out again for the next device, even one at the same address.
    m_pDC = nullptr;
}

bool CImpressionTexte::Imprime(bool bAvecDialogue, QWidget* pParent)
{
    return TravailImpression(m_strSousTitre, bAvecDialogue, pParent,
                             [this](CImprContexte& dc) { ImprimeTravail(dc); });
}

bool CImpressionTexte::Imprime(QPrinter& imprimante)
{
    return TravailImpressionSur(imprimante, m_strSousTitre,
                                [this](CImprContexte& dc) { ImprimeTravail(dc); });
}

// Only stores the widths; the split into bands happens at the next Pagine. The repeated columns
// are given as indices from 0.
void CImpressionTexte::SetColonnes(std::vector<int> tabLargeurs, std::vector<int> tabRepetees)
{
    m_tabLargeursColonnes = std::move(tabLargeurs);
    m_tabColonnesRepetees = std::move(tabRepetees);
}

// Pagine and ImprimePages both read the lines through here, so they count and draw the same list.
const std::vector<std::unique_ptr<CLigneImpression>>& CImpressionTexte::Lignes() const
{
    return m_tabLignesBandes.empty() ? m_tabLignes : m_tabLignesBandes;
}

// Needs m_pDC, the page width and the left margin already set by Pagine. Leaves m_tabLignesBandes
// empty whenever one band is enough, which makes Lignes fall back on m_tabLignes.
void CImpressionTexte::DecoupeEnBandes()
{
    m_tabLignesBandes.clear();
    m_nNbBandes = 1;
    const size_t n = m_tabLargeursColonnes.size();
    if (n == 0)
        return;
    const QFontMetrics fm(PoliceImpression(), m_pDC->GetPeintre().device());
    // The face is fixed-pitch, so the width of one digit converts the page width into a number of
    // characters.
    const int nCaractere = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
    const int nPlace = std::max(1, (m_nLargeurPage - m_nMargeGauche) / nCaractere);
    // Start of each column in the line's text, with the total width in the last entry. Widths 5,
    // 20, 30, 30, 30 give 0, 5, 25, 55, 85, 115; on a page of 90 characters that calls for bands.
    std::vector<int> tabDebuts(n + 1, 0);
    for (size_t k = 0; k < n; ++k)
        tabDebuts[k + 1] = tabDebuts[k] + std::max(0, m_tabLargeursColonnes[k]);
    if (tabDebuts[n] <= nPlace)
        return;

    std::vector<bool> tabRepetee(n, false);
    int nRepetees = 0;
    for (int k : m_tabColonnesRepetees) {
        // Indices out of range are ignored, and a duplicate is counted once in the width.
        if (k >= 0 && size_t(k) < n && !tabRepetee[size_t(k)]) {
            tabRepetee[size_t(k)] = true;
            nRepetees += m_tabLargeursColonnes[size_t(k)];
        }
    }
    // Each band: the repeated columns, then as many of the others as fit
    // (at least one, which is cut when even it alone is too wide).
    std::vector<std::vector<size_t>> tabBandes;
    // Continuing the example with columns 0 and 1 repeated (25 characters): columns 2 and 3 bring
    // the first band to 85, column 4 would make it 115, so it goes to a second band.
    for (size_t k = 0; k < n;) {
        if (tabRepetee[k]) {
            ++k;
            continue;
        }
        std::vector<size_t> bande;
        int nLargeur = nRepetees;
        while (k < n) {
            if (tabRepetee[k]) {
                ++k;
                continue;
            }
            // An empty band accepts its column whatever the width, so k moves on at every turn and
            // the loop ends.
            if (!bande.empty() && nLargeur + m_tabLargeursColonnes[k] > nPlace)
                break;
            nLargeur += m_tabLargeursColonnes[k];
            bande.push_back(k++);
        }
        tabBandes.push_back(std::move(bande));
    }
    // One band, or none when every column is repeated, leaves the lines whole; Texte cuts what
    // passes the right edge.
    if (tabBandes.size() <= 1)
        return;
    m_nNbBandes = int(tabBandes.size());
    for (size_t b = 0; b < tabBandes.size(); ++b) {
        // The break makes each band start on a new page.
        if (b > 0)
            m_tabLignesBandes.push_back(std::make_unique<CLigneImpression>(PAGE_SUIVANTE, NOIR, 0));
        std::vector<size_t> colonnes;
        for (size_t k = 0; k < n; ++k)
            if (tabRepetee[k])
                colonnes.push_back(k);
        // Repeated columns come first in column order, whatever their order in SetColonnes.
        colonnes.insert(colonnes.end(), tabBandes[b].begin(), tabBandes[b].end());
        for (const auto& pLigne : m_tabLignes) {
            // Missing lines, blank lines and page breaks are copied into every band, so a given
            // line falls on the same slot of the matching page in each.
            if (!pLigne || pLigne->m_strTexte.isEmpty() || pLigne->m_strTexte == PAGE_SUIVANTE) {
                m_tabLignesBandes.push_back(pLigne ? std::make_unique<CLigneImpression>(*pLigne) : nullptr);
                continue;
            }
            QString str;
            // mid() returns what there is when a line is shorter than its columns. If nothing is
            // left, the line prints as a blank one and still takes its slot.
            for (size_t k : colonnes)
                str += pLigne->m_strTexte.mid(tabDebuts[k], m_tabLargeursColonnes[k]);
            m_tabLignesBandes.push_back(
                std::make_unique<CLigneImpression>(str, pLigne->m_crCouleur, pLigne->m_nFormat));
        }
    }
}

void CImpressionTexte::Pagine(CImprContexte& dc)
{
    m_pDC = &dc;
    // The device still has its default font here, so the line height does
    // not depend on the character size.
    const QFontMetrics fm(dc.GetPeintre().font(), dc.GetPeintre().device());
    m_nHauteurLigne = std::max(1, fm.height() + fm.leading());
    m_nNbLignesPage = dc.GetHauteur() / m_nHauteurLigne - 4;
    m_nLargeurPage = dc.GetLargeur();
    // A margin of 5 on a page 4800 pixels wide gives 240; -1 gives 480.
    m_nMargeGauche = m_nMarge == -1 ? m_nLargeurPage / 10 : m_nLargeurPage * m_nMarge / 100;
    DecoupeEnBandes();

    m_nNbPages = 1;
    m_nLigneCourante = 4;
    // A page turns as soon as its last slot is filled, without waiting for another line, and
    // ImprimePages does likewise. With P = 56, slots 4 to 56 hold 53 lines, so 60 lines make two
    // pages.
    for (const auto& pLigne : Lignes()) {
        ++m_nLigneCourante;
        if ((pLigne && pLigne->m_strTexte == PAGE_SUIVANTE) || m_nLigneCourante > m_nNbLignesPage) {
            ++m_nNbPages;
            m_nLigneCourante = 4;
        }
    }
}

// Reads the resolution from m_pDC, so it can only be called once Pagine has set it. At 600 pixels
// per inch the default size is -83.
QFont CImpressionTexte::PoliceImpression() const
{
    const int nHauteur =
        m_nTailleCaractere == -1 ? -(m_pDC->GetPixelsParPouceY() * 10 / 72) : m_nTailleCaractere;
    return m_pDC->CreePolice(QStringLiteral("Courrier"), nHauteur, m_bGras ? 700 : 400, true);
}

// Does nothing on a page that is only being walked through. The slot's height comes from the
// default font, so characters larger than it are cut by the clip.
void CImpressionTexte::Texte(int nCase, const QString& strTexte, COLORREF crCouleur, bool bCentre)
{
    if (!m_bDessine)
        return;
    QPainter& peintre = m_pDC->GetPeintre();
    peintre.setPen(VersQColor(crCouleur));
    const QRect bande(m_nMargeGauche, nCase * m_nHauteurLigne, m_nLargeurPage - m_nMargeGauche,
                      m_nHauteurLigne);
    peintre.save();
    peintre.setClipRect(bande);
    peintre.drawText(bande, (bCentre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine,
                     strTexte);
    peintre.restore();
}

void CImpressionTexte::Regle(int y)
{
    if (!m_bDessine)
        return;
    QPainter& peintre = m_pDC->GetPeintre();
    peintre.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
    peintre.drawLine(m_nMargeGauche, y, m_nLargeurPage, y);
}

void CImpressionTexte::ImprimePages(CImprContexte& dc, int nPage)
{
    // A device other than the one last laid out has its own resolution and page size, so the
    // layout is redone.
    if (m_pDC != &dc)
        Pagine(dc);
    QPainter& peintre = dc.GetPeintre();
    const QFont policePrecedente = peintre.font();
    peintre.setFont(PoliceImpression());

    const int lh = m_nHauteurLigne;
    const int P = m_nNbLignesPage;
    std::size_t nLigne = 0;
    // Page starts are not stored: even for a single page, the walk begins at the first line and
    // goes through the earlier pages undrawn to find where it starts. A page number out of range
    // draws nothing.
    for (m_nPageCourante = 1; m_nPageCourante <= m_nNbPages; ++m_nPageCourante) {
        m_bDessine = nPage == TOUTES_LES_PAGES || nPage == m_nPageCourante;

        m_nLigneCourante = 0;
        if (m_bDessine)
            dc.DebutPage();
        Texte(0, m_strTitre, NOIR);
        Texte(1, m_strSousTitre, NOIR);
        Regle(2 * lh + lh / 2);
        m_nLigneCourante = 4;

        const auto& tabLignes = Lignes();
        while (nLigne < tabLignes.size()) {
            const CLigneImpression* pLigne = tabLignes[nLigne++].get();
            // A missing line prints an error message in its slot instead of vanishing, which keeps
            // the layout in step with the count made by Pagine.
            if (!pLigne) {
                Texte(m_nLigneCourante++, QStringLiteral("Erreur impression !!!!!!!!!!!!"), NOIR);
            } else if (pLigne->m_strTexte == PAGE_SUIVANTE) {
                break;
            } else if (pLigne->m_strTexte.isEmpty()) {
                ++m_nLigneCourante;
            } else {
                // White, 0xFFFFFF, is above the threshold of 0xC8C8C8 and would not show on paper,
                // so it prints grey.
                const COLORREF cr = pLigne->m_crCouleur >= SEUIL_CLAIR ? GRIS : pLigne->m_crCouleur;
                Texte(m_nLigneCourante++, pLigne->m_strTexte, cr);
                // The slot number has already advanced, so the rule falls 6 pixels above the
                // bottom of the line just drawn: y = 244 for slot 4 with lines of 50.
                Regle(m_nLigneCourante * lh - 6);
            }
            if (m_nLigneCourante > P)
                break;
        }

        // The footer has a fixed place, however few lines the page holds.
        m_nLigneCourante = P + 2;
        Regle((P + 2) * lh + lh / 2);
        ++m_nLigneCourante;
        if (m_bDessine)
            peintre.setFont(PoliceImpression());
        char szPage[32];
        std::snprintf(szPage, sizeof szPage, "%d / %d", m_nPageCourante, m_nNbPages);
        Texte(m_nLigneCourante, m_strDate, NOIR);
        Texte(m_nLigneCourante, QString::fromLatin1(szPage), NOIR, true);
        if (m_bDessine)
            dc.FinPage();
    }
    m_bDessine = false;
    peintre.setFont(policePrecedente);
}

void CImpressionTexte::OnBeginPrinting(CImprContexte& dc, CInfoImpression& info)
{
    // The page count depends on the device, so the range can only be given after the layout.
    Pagine(dc);
    info.SetMinPage(1);
    info.SetMaxPage(m_nNbPages);
}

void CImpressionTexte::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    // Pages count from 1 here; a current page of 0 would equal TOUTES_LES_PAGES and draw them all.
    ImprimePages(dc, info.m_nCurPage);
}
