// The program started where no display can be had: one line on standard
// error and exit status 1, instead of Qt's abort.
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class NoDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutADisplayTheProgramSaysSoAndEnds_data();
    void withoutADisplayTheProgramSaysSoAndEnds();
};

namespace {

// An X display number with neither a server's lock file nor its socket, so
// that no display running on the machine is taken for the missing one.
QString UnusedDisplay()
{
    for (int number = 4000;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

void NoDisplayTest::withoutADisplayTheProgramSaysSoAndEnds_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "";
    QTest::newRow("an X display that is not there") << "xcb" << UnusedDisplay() << "";
    QTest::newRow("a Wayland display that is not there") << ""
                                                         << ""
                                                         << "wayland-capitol-absent";
}

void NoDisplayTest::withoutADisplayTheProgramSaysSoAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    // Wayland's sockets are in the runtime folder: an empty one holds none.
    const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(name);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!waylandDisplay.isEmpty())
        environment.insert("WAYLAND_DISPLAY", waylandDisplay);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // A sanitized program leaves the libraries' own blocks alone, as the tests do.
    if (!environment.contains("LSAN_OPTIONS"))
        environment.insert("LSAN_OPTIONS", "suppressions=" + SourcePath("tests/lsan.supp"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(SourcePath("content"));
    program.start(QStringLiteral(CAPITOL_PROGRAM), {});
    QVERIFY(program.waitForFinished(EventBoundMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("Capitol needs a graphical display; "), qPrintable(lines.first()));
}

CAPITOL_TEST_MAIN(NoDisplayTest)
#include "NoDisplayTest.moc"
