// The platform the program asks Qt for, from the session's environment: X11
// wherever an X display is there beside Wayland, the user's own choice kept.
#include "DisplayPlatform.h"

#include <QTest>

// Runs DisplayPlatform on a table of made-up sessions and compares the platform name it returns.
// The data function fills the table, and Qt Test then calls the test function once for each row.
// The four settings are handed over as plain values, so a row gives the same result whatever
// session the test itself runs in.
class DisplayPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void theSessionChoosesThePlatform_data();
    void theSessionChoosesThePlatform();
};

void DisplayPlatformTest::theSessionChoosesThePlatform_data()
{
    QTest::addColumn<QByteArray>("userPlatform");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("platform");
    // The columns are declared as QByteArray and QFETCH needs that same type, so the lambda turns
    // each literal into one before it is streamed.
    const auto row = [](const char* name, const char* userPlatform, const char* x11Display, const char* waylandDisplay,
                        const char* sessionType, const char* platform) {
        QTest::newRow(name) << QByteArray(userPlatform) << QByteArray(x11Display) << QByteArray(waylandDisplay)
                            << QByteArray(sessionType) << QByteArray(platform);
    };
    // The session; its QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and
    // XDG_SESSION_TYPE, empty where unset; the platform asked for, empty for
    // Qt's own choice.
    // clang-format off
    row("a Wayland session with Xwayland",            "",          ":0", "wayland-0", "wayland", "xcb");
    row("a Wayland display and Xwayland, no session", "",          ":1", "wayland-1", "",        "xcb");
    // The session type alone counts as Wayland: WAYLAND_DISPLAY is empty here, yet the X display
    // still leads to xcb.
    row("a Wayland session type and Xwayland",        "",          ":0", "",          "wayland", "xcb");
    row("a Wayland session without X11",              "",          "",   "wayland-0", "wayland", "wayland");
    row("a Wayland display without X11, no session",  "",          "",   "wayland-0", "",        "wayland");
    row("a Wayland session type alone",               "",          "",   "",          "wayland", "wayland");
    // With an X display and no sign of Wayland nothing is forced, so the answer is empty rather
    // than xcb.
    row("an X11 session",                             "",          ":0", "",          "x11",     "");
    row("an X display, no session",                   "",          ":0", "",          "",        "");
    row("the user's own in a session with both",      "offscreen", ":0", "wayland-0", "wayland", "offscreen");
    // Without the user's value these same displays give xcb, as in the second row.
    row("the user's Wayland beside Xwayland",         "wayland",   ":0", "wayland-0", "",        "wayland");
    row("the user's X11 in an X11 session",           "xcb",       ":0", "",          "x11",     "xcb");
    row("a text console",                             "",          "",   "",          "tty",     "");
    row("nothing",                                    "",          "",   "",          "",        "");
    // clang-format on
}

void DisplayPlatformTest::theSessionChoosesThePlatform()
{
    QFETCH(QByteArray, userPlatform);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, platform);
    // All four fields have one type, so a swapped order would still compile; it must stay
    // platform, X11 display, Wayland display, session type.
    QCOMPARE(DisplayPlatform({userPlatform, x11Display, waylandDisplay, sessionType}), platform);
}

QTEST_APPLESS_MAIN(DisplayPlatformTest)
#include "DisplayPlatformTest.moc"
