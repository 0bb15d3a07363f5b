/*
 * Builds the installer's about box entirely in its constructor, through the helpers of CDialogue;
 * the icon is a text control created empty and then given a pixmap.
 */
#include "AProposInstallDlg.h"

#include "Images.h"
#include "platform/Langue.h"

#include <QLabel>

CAProposInstallDlg::CAProposInstallDlg(QWidget* pParent) : CDialogue(pParent)
{
    setObjectName(QStringLiteral("AProposInstallDlg"));
    SetTitre(CTr::tr("A propos de Install"));
    SetTailleDU(217, 55);
    QLabel* pIcone = AjouteTexte(-1, QString(), 11, 17, 20, 20);
    pIcone->setPixmap(IconeInstall().pixmap(32, 32));
    AjouteTexte(-1, CTr::tr("Install version 1.0"), 40, 10, 119, 8);
    AjouteBouton(IDOK, CTr::tr("OK"), 178, 7, 32, 14, true);
}
