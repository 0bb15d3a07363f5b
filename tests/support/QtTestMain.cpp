// Shared main of the widget tests: a QApplication on the offscreen platform,
// with a private runtime, configuration and state directory.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtime;
    QDir(runtime.path()).mkdir(QStringLiteral("run"));
    QFile::setPermissions(runtime.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path() + QStringLiteral("/run")).constData(), 1);
    setenv("XDG_CONFIG_HOME", QFile::encodeName(runtime.path() + QStringLiteral("/config")).constData(), 1);
    // A test program started by a test keeps the state directory it was given.
    if (!std::getenv("SENTOLY_TEST_ENFANT"))
        setenv("XDG_STATE_HOME", QFile::encodeName(runtime.path() + QStringLiteral("/state")).constData(), 1);
    setenv("XDG_CACHE_HOME", QFile::encodeName(runtime.path() + QStringLiteral("/cache")).constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
