#pragma once
// One line of a text print job.
#include <QString>

#include "platform/ImprContexte.h"

class CLigneImpression
{
  public:
    CLigneImpression(const QString& strTexte, COLORREF crCouleur, int nFormat)
        : m_strTexte(strTexte), m_crCouleur(crCouleur), m_nFormat(nFormat)
    {
    }

    // An empty text is a blank line, "\f" a page break.
    QString m_strTexte;
    COLORREF m_crCouleur;
    // Kept but not used: lines always print left-aligned.
    int m_nFormat;
};
