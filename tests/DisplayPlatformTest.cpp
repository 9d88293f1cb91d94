// The platform the program asks Qt for, from the session's environment: X11
// wherever an X display is there beside Wayland, the user's own choice kept.
#include "DisplayPlatform.h"

#include <QTest>

#include <array>

namespace {

constexpr std::array<const char*, 4> SessionVariables
    = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};

} // namespace

class DisplayPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theSessionChoosesThePlatform_data();
    void theSessionChoosesThePlatform();

private:
    std::array<QByteArray, 4> saved;
    std::array<bool, 4> wasSet{};
};

void DisplayPlatformTest::initTestCase()
{
    for (size_t i = 0; i < SessionVariables.size(); ++i) {
        wasSet[i] = qEnvironmentVariableIsSet(SessionVariables[i]);
        saved[i] = qgetenv(SessionVariables[i]);
    }
}

void DisplayPlatformTest::cleanupTestCase()
{
    for (size_t i = 0; i < SessionVariables.size(); ++i) {
        if (wasSet[i])
            qputenv(SessionVariables[i], saved[i]);
        else
            qunsetenv(SessionVariables[i]);
    }
}

void DisplayPlatformTest::theSessionChoosesThePlatform_data()
{
    // The environment as NAME=value pairs; the platform asked for, empty for
    // Qt's own choice.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("a Wayland session with Xwayland")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QByteArray("xcb");
    QTest::newRow("a Wayland display and Xwayland, no session type")
        << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:1"} << QByteArray("xcb");
    QTest::newRow("a Wayland session type and Xwayland, no Wayland display named")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << QByteArray("xcb");
    QTest::newRow("a Wayland session without X11")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"} << QByteArray("wayland");
    QTest::newRow("a Wayland display without X11, no session type")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QByteArray("wayland");
    QTest::newRow("a Wayland session type alone") << QStringList{"XDG_SESSION_TYPE=wayland"} << QByteArray("wayland");
    QTest::newRow("an empty DISPLAY is no X display")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << QByteArray("wayland");
    QTest::newRow("an X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray();
    QTest::newRow("an X display, no session type") << QStringList{"DISPLAY=:0"} << QByteArray();
    QTest::newRow("the user's platform in a Wayland session with Xwayland")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0",
                       "DISPLAY=:0"}
        << QByteArray("offscreen");
    QTest::newRow("the user's Wayland beside Xwayland")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << QByteArray("wayland");
    QTest::newRow("the user's X11 in an X11 session")
        << QStringList{"QT_QPA_PLATFORM=xcb", "XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray("xcb");
    QTest::newRow("a text console") << QStringList{"XDG_SESSION_TYPE=tty"} << QByteArray();
    QTest::newRow("nothing") << QStringList{} << QByteArray();
    QTest::newRow("every one empty") << QStringList{"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=",
                                                    "XDG_SESSION_TYPE="}
                                     << QByteArray();
}

// Asked through the process's environment, as the program asks before its
// application object starts.
void DisplayPlatformTest::theSessionChoosesThePlatform()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, platform);
    for (const char* name : SessionVariables)
        qunsetenv(name);
    for (const QString& setting : environment) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        qputenv(setting.left(equals).toLatin1().constData(), setting.mid(equals + 1).toLatin1());
    }
    RequestDisplayPlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);
}

QTEST_APPLESS_MAIN(DisplayPlatformTest)
#include "DisplayPlatformTest.moc"
