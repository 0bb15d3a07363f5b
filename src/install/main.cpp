// Install: puts Sentoly into a directory of the user's choice and takes it
// off again. Reads the files to install from the working directory.
#include "Images.h"
#include "InstallDlg.h"

#include "platform/Dialogue.h"
#include "platform/Plateforme.h"
#include "platform/Profil.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitPlateforme();
    // The record lives under the installer's own name ("Install" as shipped).
    CProfil::SetNoms(QStringLiteral("Telqan"), QCoreApplication::applicationName());
    QApplication::setWindowIcon(IconeInstall());
    // Every window of the installer, message boxes included, in the dialog
    // colours and font.
    QWidget modele;
    AppliqueCouleursDialogue(&modele);
    QApplication::setPalette(modele.palette());
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    CInstallDlg::s_tabEmpreintesIntegrees = {
#include "EmpreintesLivrees.inc"
    };
    CInstallDlg dlg;
    dlg.DoModal();
    return 0;
}
