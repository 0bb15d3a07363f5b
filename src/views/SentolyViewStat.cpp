#include "SentolyViewStat.h"

#include "document/IdCommandes.h"
#include "platform/Codec.h"
#include "platform/Dialogue.h"
#include "platform/Langue.h"
#include "platform/ListeTabulee.h"
#include "platform/MessagesTraduits.h"
#include "platform/Plateforme.h"
#include "printing/ImpressionTexte.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// 25, 90, then every 40 dialog units. The second stop moves right when a
// title of the first column ("Denivellée descente") would run past it, so
// that every value of the page stands in the same column.
std::vector<int> TabulationsStats(int nSeconde = 90)
{
    std::vector<int> tab = {25, nSeconde};
    while (tab.size() < 40)
        tab.push_back(tab.back() + 40);
    return tab;
}
} // namespace

CSentolyViewStat::CSentolyViewStat(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_STATS, IDR_STATISTIQUES, pParent),
      m_lstStats(new CListeTabulee(this))
{
    InitPlateforme();
    // The font of the view's dialog template.
    m_lstStats->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_lstStats->SetTabulations(TabulationsStats());
    auto* pDisposition = new QVBoxLayout(this);
    pDisposition->setContentsMargins(0, 0, 0, 0);
    pDisposition->addWidget(m_lstStats);
    setFocusProxy(m_lstStats);

    AjouteCommande(
        ID_FILE_PRINT, [this] { ImprimeTexte(this); }, [](CCmdUI* p) { p->Enable(true); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW, [this] { ApercuTexte(window()); }, [](CCmdUI* p) { p->Enable(true); });
}

CSentolyViewStat::~CSentolyViewStat() = default;

void CSentolyViewStat::OnUpdate(CVue* pSender, long lHint)
{
    CVueSentoly::OnUpdate(pSender, lHint);
    CSentolyDoc* pDoc = GetDoc();
    if (!pDoc)
        return;
    m_tabPage = m_stats.Construit(*pDoc);
    // On screen and on paper a duration negative for want of times reads "-7:30".
    for (std::string& strLigne : m_tabPage)
        strLigne = DureeAffichee(std::move(strLigne));
    m_lstStats->setUpdatesEnabled(false);
    m_lstStats->Vide();
    const QFontMetrics mesures(m_lstStats->font());
    const int nBaseX = std::max(1, UnitesDialogue(m_lstStats->font()).m_nBaseX);
    int nSeconde = 90;
    for (const std::string& strLigne : m_tabPage) {
        const QString str = TraduitCellules(DepuisCp1252(strLigne));
        m_lstStats->AjouteLigne(str);
        if (!str.startsWith(QLatin1Char('\t')))
            continue;
        const QString strTitre = str.section(QLatin1Char('\t'), 1, 1);
        // Dialog units, rounded up, and a blank of two units before the value.
        const int nUnites = (mesures.horizontalAdvance(strTitre) * 4 + nBaseX - 1) / nBaseX + 2;
        nSeconde = std::max(nSeconde, 25 + nUnites);
    }
    if (nSeconde != m_nSecondeTabulation) {
        m_nSecondeTabulation = nSeconde;
        m_lstStats->SetTabulations(TabulationsStats(nSeconde));
    }
    m_lstStats->setUpdatesEnabled(true);
}

QString CSentolyViewStat::Texte() const
{
    QStringList lignes;
    for (int i = 0; i < m_lstStats->GetNbLignes(); ++i)
        lignes << m_lstStats->GetLigne(i);
    return lignes.join(QLatin1Char('\n'));
}

void CSentolyViewStat::RemplitImpression(CImpressionTexte& impression) const
{
    impression.SetEntete(CTr::tr("Statistiques du raid"),
                         GetDocument() ? GetDocument()->GetTitle() : QString(), -1, -1, false);
    for (const std::string& strLigne : m_tabPage)
        impression.AjouteLigne(
            CStatistiques::TexteImpression(VersCp1252Remplace(TraduitCellules(DepuisCp1252(strLigne)))), 0, 0);
}
