#pragma once
// The statistics window's view: the statistics page of the raid (built by
// CStatistiques) in a list filling the view, rebuilt on every document
// notification; printed and previewed as text through CImpressionTexte.
#include "VueSentoly.h"
#include "model/Statistiques.h"
#include "platform/ImprTravail.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

class CImpressionTexte;
class CListeTabulee;

class CSentolyViewStat : public CVueSentoly, public CImprimable
{
    Q_OBJECT
  public:
    enum { IDD = 132, IDC_LISTE = 167 };

    explicit CSentolyViewStat(QWidget* pParent = nullptr);
    ~CSentolyViewStat() override;

    void OnUpdate(CVue* pSender, long lHint) override;

    // Print and print preview (the preview drives these hooks).
    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info) override;
    void OnPrint(CImprContexte& dc, CInfoImpression& info) override;
    void OnEndPrinting(CInfoImpression& info) override;
    // Header and lines of the printout: the print text of every page line.
    void RemplitImpression(CImpressionTexte& impression) const;

    CListeTabulee* GetListe() const { return m_lstStats; }
    // The print job of a running print preview, nullptr otherwise.
    const CImpressionTexte* GetImpression() const { return m_pImpression.get(); }
    // The page as shown, one line per list line.
    QString Texte() const;

  protected:
    bool ApercuPossible() const override { return true; }

  private:
    void OnImprime();
    void OnApercu();

    CListeTabulee* m_lstStats;
    CStatistiques m_stats;
    std::vector<std::string> m_tabPage; // the lines shown, Windows-1252
    std::unique_ptr<CImpressionTexte> m_pImpression;
};
