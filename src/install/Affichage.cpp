/*
 * Shows the installer's message boxes and paints its framed texts. Both variadic box functions
 * hand their arguments to Affiche, which formats them, converts the result and chooses the owner
 * window; they differ in icon, buttons and return value. The drawing functions work on the
 * caller's painter.
 */
#include "Affichage.h"

#include "platform/BoiteMessage.h"
#include "platform/Codec.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdarg>
#include <cstdio>

namespace
{

int Affiche(const char* szTitre, unsigned nType, const char* szFormat, va_list args)
{
    char szTexte[512];
    // Formatting comes before the conversion to QString, so the %s arguments must be Windows-1252
    // bytes like the format.
    std::vsnprintf(szTexte, sizeof szTexte, szFormat, args);
    // An open modal dialog comes first; the active window, possibly null, is used only without
    // one.
    QWidget* pProprietaire = QApplication::activeModalWidget();
    if (!pProprietaire)
        pProprietaire = QApplication::activeWindow();
    return AfficheMessage({DepuisCp1252(szTexte), DepuisCp1252(szTitre), nType | MB_TOPMOST, pProprietaire});
}

} // namespace

void AfficheInfo(const char* szTitre, const char* szFormat, ...)
{
    va_list args;
    va_start(args, szFormat);
    Affiche(szTitre, MB_OK | MB_ICONQUESTION, szFormat, args);
    va_end(args);
}

bool DemandeConfirmation(const char* szTitre, const char* szFormat, ...)
{
    va_list args;
    va_start(args, szFormat);
    const int nReponse = Affiche(szTitre, MB_OKCANCEL | MB_ICONEXCLAMATION, szFormat, args);
    va_end(args);
    return nReponse == IDOK;
}

void AfficheBitmap(QPainter& dc, const QPixmap& bitmap, int x, int y)
{
    dc.drawPixmap(x, y, bitmap);
}

void DessineCadreTexte(QPainter& dc, const QString& strTexte, int nGauche, int nHaut, int nDroite, int nBas,
                       const QColor& couleurTexte, const QColor& couleurFond, bool bContour, bool bCentre)
{
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setBrush(couleurFond);
    if (!bContour)
        dc.setPen(Qt::NoPen);
    // With a one-pixel pen, drawRect covers width + 1 pixels: the excluded
    // right and bottom edges are left out.
    const int nLargeur = nDroite - nGauche, nHauteur = nBas - nHaut;
    // From 10 to 20 the width is 10: drawRect gets 9 and its outline ends on pixel 19, as does
    // fillRect with the full 10.
    if (bContour)
        dc.drawRect(nGauche, nHaut, nLargeur - 1, nHauteur - 1);
    else
        dc.fillRect(nGauche, nHaut, nLargeur, nHauteur, couleurFond);
    // Set only after the rectangle, whose outline needs the caller's pen.
    dc.setPen(couleurTexte);
    dc.setBackground(couleurFond);
    if (bCentre) {
        QString strLigne = strTexte;
        strLigne.replace(u'\n', u' ');
        dc.drawText(QRect(nGauche, nHaut, nLargeur, nHauteur), Qt::AlignCenter | Qt::TextSingleLine,
                    strLigne);
    } else {
        // The size shrinks by the same 5 pixels as the origin moves, so the right and bottom edges
        // stay put.
        dc.drawText(QRect(nGauche + 5, nHaut + 5, nLargeur - 5, nHauteur - 5), Qt::AlignLeft | Qt::AlignTop,
                    strTexte);
    }
    dc.restore();
}
