#pragma once
// The frame of a graphic printout's page, drawn as the text printouts draw
// theirs: a title over a rule at the top, a rule, the date and "page / count"
// at the bottom, in the printouts' fixed-pitch 10-point face. The picture
// goes in the zone left between them.
#include <QRect>
#include <QString>

class CImprContexte;

class CCadrePage
{
  public:
    // Measured on dc's device; the date is stamped now.
    CCadrePage(CImprContexte& dc, const QString& strTitre);

    // The page's area between the header and the footer, device pixels.
    QRect Zone() const { return m_zone; }
    // Draws the header and the footer of page nPage of nPages.
    void Dessine(int nPage, int nPages) const;

    // "%d/%m/%y  %H:%M" of the local time now.
    static QString DateImpression();

  private:
    CImprContexte& m_dc;
    QString m_strTitre;
    QString m_strDate;
    int m_nHauteurLigne = 1;
    int m_nMarge = 0;
    int m_nDernierCase = 0; // P, the last slot of the zone
    QRect m_zone;
};
