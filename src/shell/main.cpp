// Sentoly [FILE.sen]: the raid planner.
#include "SentolyApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sentoly"));
    QApplication::setApplicationName(QStringLiteral("SENTOLY Windows Application"));
    QStringList tabArguments = QApplication::arguments();
    tabArguments.removeFirst();
    CSentolyApp sentoly(tabArguments);
    if (!sentoly.InitInstance())
        return 1;
    const int nCode = QApplication::exec();
    sentoly.ExitInstance();
    return nCode;
}
