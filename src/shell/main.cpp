// Sentoly [FILE.sen]: the raid planner.
#include "SentolyApp.h"
#include "platform/Codec.h"
#include "platform/Langue.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sentoly"));
    QApplication::setApplicationName(QStringLiteral("SENTOLY Windows Application"));
    InstalleLangue(LangueEnvironnement());
    // The arguments Qt leaves, as the bytes the system gave: a file name need
    // not be UTF-8.
    QStringList tabArguments;
    for (int i = 1; i < argc; ++i)
        tabArguments.append(DepuisCheminNatif(argv[i]));
    CSentolyApp sentoly(tabArguments);
    if (!sentoly.InitInstance())
        return 1;
    const int nCode = QApplication::exec();
    sentoly.ExitInstance();
    return nCode;
}
