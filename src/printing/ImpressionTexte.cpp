#include "printing/ImpressionTexte.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cstdio>
#include <ctime>

#include "platform/Codec.h"
#include "platform/ImprTravail.h"
#include "platform/Langue.h"

namespace
{
const QString PAGE_SUIVANTE = QStringLiteral("\f");
const COLORREF NOIR = 0;
// Colours at least as light as this (as a 24-bit number) print grey.
const COLORREF SEUIL_CLAIR = CouleurRGB(200, 200, 200);
const COLORREF GRIS = CouleurRGB(128, 128, 128);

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

void CImpressionTexte::Pagine(CImprContexte& dc)
{
    m_pDC = &dc;
    // The device still has its default font here, so the line height does
    // not depend on the character size.
    const QFontMetrics fm(dc.GetPeintre().font(), dc.GetPeintre().device());
    m_nHauteurLigne = std::max(1, fm.height() + fm.leading());
    m_nNbLignesPage = dc.GetHauteur() / m_nHauteurLigne - 4;
    m_nLargeurPage = dc.GetLargeur();
    m_nMargeGauche = m_nMarge == -1 ? m_nLargeurPage / 10 : m_nLargeurPage * m_nMarge / 100;

    m_nNbPages = 1;
    m_nLigneCourante = 4;
    for (const auto& pLigne : m_tabLignes) {
        ++m_nLigneCourante;
        if ((pLigne && pLigne->m_strTexte == PAGE_SUIVANTE) || m_nLigneCourante > m_nNbLignesPage) {
            ++m_nNbPages;
            m_nLigneCourante = 4;
        }
    }
}

QFont CImpressionTexte::PoliceImpression() const
{
    const int nHauteur =
        m_nTailleCaractere == -1 ? -(m_pDC->GetPixelsParPouceY() * 10 / 72) : m_nTailleCaractere;
    return m_pDC->CreePolice(QStringLiteral("Courrier"), nHauteur, m_bGras ? 700 : 400, true);
}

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
    if (m_pDC != &dc)
        Pagine(dc);
    QPainter& peintre = dc.GetPeintre();
    const QFont policePrecedente = peintre.font();
    peintre.setFont(PoliceImpression());

    const int lh = m_nHauteurLigne;
    const int P = m_nNbLignesPage;
    std::size_t nLigne = 0;
    for (m_nPageCourante = 1; m_nPageCourante <= m_nNbPages; ++m_nPageCourante) {
        m_bDessine = nPage == TOUTES_LES_PAGES || nPage == m_nPageCourante;

        m_nLigneCourante = 0;
        if (m_bDessine)
            dc.DebutPage();
        Texte(0, m_strTitre, NOIR);
        Texte(1, m_strSousTitre, NOIR);
        Regle(2 * lh + lh / 2);
        m_nLigneCourante = 4;

        while (nLigne < m_tabLignes.size()) {
            const CLigneImpression* pLigne = m_tabLignes[nLigne++].get();
            if (!pLigne) {
                Texte(m_nLigneCourante++, CTr::tr("Erreur impression !!!!!!!!!!!!"), NOIR);
            } else if (pLigne->m_strTexte == PAGE_SUIVANTE) {
                break;
            } else if (pLigne->m_strTexte.isEmpty()) {
                ++m_nLigneCourante;
            } else {
                const COLORREF cr = pLigne->m_crCouleur >= SEUIL_CLAIR ? GRIS : pLigne->m_crCouleur;
                Texte(m_nLigneCourante++, pLigne->m_strTexte, cr);
                Regle(m_nLigneCourante * lh - 6);
            }
            if (m_nLigneCourante > P)
                break;
        }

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
    Pagine(dc);
    info.SetMinPage(1);
    info.SetMaxPage(m_nNbPages);
}

void CImpressionTexte::OnPrint(CImprContexte& dc, CInfoImpression& info)
{
    ImprimePages(dc, info.m_nCurPage);
}
