#pragma once
// Message boxes and drawing of the installer. The boxes take a printf-style
// format on Windows-1252 bytes, like the shared error box AfficheErreur: the
// formatted text holds at most 511 bytes (a longer one is cut). They are
// modal, owned by the open dialog, and kept on top.
#include <QString>

class QColor;
class QPainter;
class QPixmap;

// Information box: the given caption, the question-mark icon, OK.
void AfficheInfo(const char* szTitre, const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
// Confirmation: the given caption, the exclamation icon, OK and Cancel;
// true only when the user chose OK.
bool DemandeConfirmation(const char* szTitre, const char* szFormat, ...)
    __attribute__((format(printf, 2, 3)));

// The whole picture at its own size, its top-left corner at (x, y).
void AfficheBitmap(QPainter& dc, const QPixmap& bitmap, int x, int y);
// A filled rectangle (left, top, right, bottom: right and bottom excluded),
// outlined with the painter's current pen when bContour is set, and the text
// in it: on one line centred both ways when bCentre is set, otherwise from 5
// pixels inside the top-left corner, one line per "\n".
void DessineCadreTexte(QPainter& dc, const QString& strTexte, int nGauche, int nHaut, int nDroite, int nBas,
                       const QColor& couleurTexte, const QColor& couleurFond, bool bContour, bool bCentre);
