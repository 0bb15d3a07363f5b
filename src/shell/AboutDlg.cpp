/*
 * The constructor lays out the whole dialog: an empty label that then receives the application
 * icon, the version line filled from the two version constants, and the OK button.
 */
#include "AboutDlg.h"

#include "Icones.h"
#include "platform/Langue.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("About SENTOLY"));
    SetTailleDU(217, 55);
    QLabel* pIcone = AjouteTexte(-1, QString(), 11, 17, 20, 20);
    pIcone->setPixmap(IconeApplication().pixmap(32, 32));
    AjouteTexte(IDC_VERSION, CTr::tr("SENTOLY  Version %1.%2").arg(VERSION_MAJEURE).arg(VERSION_MINEURE), 40, 10,
                119, 8);
    AjouteBouton(IDOK, CTr::tr("OK"), 178, 7, 32, 14, true);
}
