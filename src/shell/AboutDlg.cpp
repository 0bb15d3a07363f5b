#include "AboutDlg.h"

#include "Icones.h"
#include "platform/Langue.h"

#include <QLabel>
#include <QPushButton>
#include <cstdio>

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("About SENTOLY"));
    SetTailleDU(217, 55);
    QLabel* pIcone = AjouteTexte(-1, QString(), 11, 17, 20, 20);
    pIcone->setPixmap(IconeApplication().pixmap(32, 32));
    char szVersion[64];
    std::snprintf(szVersion, sizeof szVersion, "SENTOLY  Version %d.%d", VERSION_MAJEURE, VERSION_MINEURE);
    AjouteTexte(IDC_VERSION, QString::fromLatin1(szVersion), 40, 10, 119, 8);
    AjouteBouton(IDOK, CTr::tr("OK"), 178, 7, 32, 14, true);
}
