#include "SentolyViewStat.h"

#include "document/IdCommandes.h"
#include "platform/Codec.h"
#include "platform/ImprTravail.h"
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

// From this many days on, the RAID table's lines are read cell by cell.
constexpr size_t JOURS_PAR_CELLULES = 256;

// A page line as shown: negative durations with their sign in front, in the
// interface's language.
QString LigneAffichee(std::string strLigne)
{
    return TraduitCellules(DepuisCp1252(DureeAffichee(std::move(strLigne))));
}

// A line of the RAID table: the cells of the page built without its days,
// then the day cells read from the raid.
class CCellulesTable : public CCellulesLigne
{
  public:
    CCellulesTable(QStringList tabTete, const CStatistiques& stats, const CSentolyDoc& doc, int r)
        : m_tabTete(std::move(tabTete)), m_stats(stats), m_doc(doc), m_r(r)
    {
    }
    qsizetype GetNbCellules() const override { return m_tabTete.size() + qsizetype(m_stats.GetNbJours()); }
    QString GetCellule(qsizetype k) const override
    {
        if (k < m_tabTete.size())
            return m_tabTete[k];
        return LigneAffichee(m_stats.Cellule(m_doc, m_r, size_t(k - m_tabTete.size())));
    }

  private:
    QStringList m_tabTete;
    const CStatistiques& m_stats;
    const CSentolyDoc& m_doc;
    int m_r;
};
} // namespace

CSentolyViewStat::CSentolyViewStat(QWidget* pParent)
    : CVueSentoly(CRaidOuvert::GENRE_STATS, IDR_STATISTIQUES, pParent), m_lstStats(new CListeTabulee(this))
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
        ID_FILE_PRINT,
        [this] {
            ProposeFichierPdf(GetDocument()); // a PDF beside the raid
            ImprimeTexte(this);
        },
        [](CCmdUI* p) { p->Enable(true); });
    AjouteCommande(
        ID_FILE_PRINT_PREVIEW, [this] { ApercuTexte(window()); }, [](CCmdUI* p) { p->Enable(true); });
}

CSentolyViewStat::~CSentolyViewStat() = default;

void CSentolyViewStat::OnUpdate(CVue* pSender, long lHint)
{
    CVueSentoly::OnUpdate(pSender, lHint);
    const CSentolyDoc* pDoc = GetDoc();
    if (!pDoc)
        return;
    std::vector<std::string> tabPage;
    const bool bSansJours = m_stats.ConstruitSansJours(*pDoc, tabPage);
    if (!bSansJours)
        tabPage = m_stats.Construit(*pDoc);
    const int nTable = bSansJours ? m_stats.GetLigneTable() : -1;
    const size_t nJours = bSansJours ? m_stats.GetNbJours() : 0;
    m_lstStats->setUpdatesEnabled(false);
    m_lstStats->Vide();
    const QFontMetrics mesures(m_lstStats->font());
    const int nBaseX = std::max(1, UnitesDialogue(m_lstStats->font()).m_nBaseX);
    int nSeconde = 90;
    for (size_t i = 0; i < tabPage.size(); ++i) {
        const QString str = LigneAffichee(std::move(tabPage[i]));
        const int r = int(i) - nTable;
        if (nTable < 0 || r < 0 || r > int(m_stats.GetDescripteurs().size()) || nJours == 0) {
            m_lstStats->AjouteLigne(str);
        } else {
            auto pCellules =
                std::make_shared<CCellulesTable>(str.split(QLatin1Char('\t')), m_stats, *pDoc, r);
            if (nJours >= JOURS_PAR_CELLULES)
                m_lstStats->AjouteLigne(std::move(pCellules));
            else {
                QStringList tab;
                for (qsizetype k = 0; k < pCellules->GetNbCellules(); ++k)
                    tab << pCellules->GetCellule(k);
                m_lstStats->AjouteLigne(tab.join(QLatin1Char('\t')));
            }
        }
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
    const CSentolyDoc* pDoc = GetDoc();
    if (!pDoc)
        return;
    CStatistiques stats;
    for (std::string& strLigne : stats.Construit(*pDoc))
        impression.AjouteLigne(
            CStatistiques::TexteImpression(VersCp1252Remplace(LigneAffichee(std::move(strLigne)))), 0, 0);
}
