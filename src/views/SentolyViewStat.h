#pragma once
// The statistics window's view: the statistics page of the raid (built by
// CStatistiques) in a list filling the view, rebuilt on every document
// notification; printed and previewed as text through CImpressionTexte.
#include "VueSentoly.h"
#include "model/Statistiques.h"
#include "printing/VueImpressionTexte.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

class CListeTabulee;

class CSentolyViewStat : public CVueSentoly, public CVueImpressionTexte
{
    Q_OBJECT
  public:
    enum { IDD = 132, IDC_LISTE = 167 };

    explicit CSentolyViewStat(QWidget* pParent = nullptr);
    ~CSentolyViewStat() override;

    void OnUpdate(CVue* pSender, long lHint) override;

    // Header and lines of the printout: the print text of every page line.
    void RemplitImpression(CImpressionTexte& impression) const override;

    CListeTabulee* GetListe() const { return m_lstStats; }
    // The page as shown, one line per list line.
    QString Texte() const;

  protected:
    bool ApercuPossible() const override { return true; }

  private:
    CListeTabulee* m_lstStats;
    CStatistiques m_stats;
    int m_nSecondeTabulation = 90; // dialog units
};
