// The player on a real sound server that goes away and comes back: a
// PulseAudio of the test's own, with a null sink on a socket in a folder of
// its own, killed and started again while the player has the track open.
#include "TestSupport.h"

#include "FormLayout.h"
#include "MediaDevice.h"
#include "TApplication.h"
#include "TMediaPlayer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether a server listens on the Unix socket at path.
bool Listens(const QString& path)
{
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const bool listens = ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(client);
    return listens;
}

// PulseAudio with nothing but a null sink and its socket, which any client
// of this user may use; its runtime and state stay in its folder.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "HOME"})
            environment.insert(QLatin1String(name), folder.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~PrivateSoundServer() { Kill(); }

    QString Socket() const { return folder.filePath(QStringLiteral("native")); }

    // Starts the server and waits until it takes clients.
    bool Start()
    {
        process.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--log-level=error"), QStringLiteral("--load=module-null-sink"),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(Socket())});
        if (!process.waitForStarted(EventBoundMs))
            return false;
        return QTest::qWaitFor([this] { return process.state() != QProcess::Running || Listens(Socket()); },
                               EventBoundMs)
            && process.state() == QProcess::Running;
    }

    // Ends it at once, as a crash does.
    void Kill()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished(EventBoundMs);
    }

private:
    QTemporaryDir folder;
    QProcess process;
};

// A player of the listening screen's buttons with a two-second track open.
struct Player
{
    QWidget window;
    TMediaPlayer* player = new TMediaPlayer(&window);

    Player()
    {
        player->Load(ReadControlProperties<TMediaPlayerProperties>(
            QJsonObject{{"VisibleButtons", QJsonArray{"btPlay", "btPause", "btPrev"}}},
            QStringLiteral("MediaPlayer1")));
        player->setGeometry(0, 0, 85, 41);
        window.show();
        player->FileName = QStringLiteral("poslech\\short.wma");
        player->Open();
    }

    void Click(TMPBtnType button)
    {
        QTest::mouseClick(player, Qt::LeftButton, {}, player->ButtonRect(button).center());
    }

    // Whether the track plays: its position moves on.
    bool Plays() const
    {
        if (player->Mode() != mpPlaying)
            return false;
        const qint64 from = player->Position();
        return QTest::qWaitFor([&] { return player->Position() > from || player->Mode() != mpPlaying; }, EventBoundMs)
            && player->Position() > from;
    }
};

} // namespace

class SoundServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void aPlayWhileTheServerIsGoneIsReportedAndTheNextFindsItAgain();
    void aServerThatDiesWhileTheTrackPlaysIsReportedOnce();

private:
    QTemporaryDir folder;
    PrivateSoundServer server;
    QString noServer;
};

// The desktop's sound outputs are PulseAudio, here the test's own, and none
// beside it: PipeWire is pointed at no remote, ALSA at a card that does not
// exist.
void SoundServerTest::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath("poslech"));
    QVERIFY(QFile::copy(SourcePath("tests/data/short.wma"), folder.filePath("poslech/short.wma")));
    QVERIFY(QDir::setCurrent(folder.path()));
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + server.Socket()));
    qputenv("PIPEWIRE_REMOTE", "nonexistent");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(SourcePath("tests/data/no-sound-card.conf")));
    MediaDevice::SetAudioSink({});
    noServer = Application->Title() + "|No sound output could be opened; tried PulseAudio, PipeWire, ALSA.";
}

void SoundServerTest::init()
{
    RecordedBoxes().clear();
    QVERIFY(server.Start());
}

void SoundServerTest::cleanup()
{
    server.Kill();
}

void SoundServerTest::cleanupTestCase()
{
    MediaDevice::SetAudioSink(QStringLiteral("fakesink"));
}

// Play, the server goes, Play: the box says that no output opened and the
// player stays stopped; the server is back, Prev, Play: the track plays.
void SoundServerTest::aPlayWhileTheServerIsGoneIsReportedAndTheNextFindsItAgain()
{
    Player fixture;
    fixture.Click(btPlay);
    QVERIFY(fixture.Plays());
    fixture.Click(btPause);
    server.Kill();

    fixture.Click(btPause);
    DrainEvents();
    QCOMPARE(RecordedBoxes(), QStringList{noServer});
    QCOMPARE(fixture.player->Mode(), mpPaused);
    fixture.Click(btPrev);
    fixture.Click(btPlay);
    DrainEvents();
    QCOMPARE(RecordedBoxes(), QStringList({noServer, noServer}));
    QCOMPARE(fixture.player->Mode(), mpStopped);

    QVERIFY(server.Start());
    fixture.Click(btPrev);
    fixture.Click(btPlay);
    QVERIFY(fixture.Plays());
    QCOMPARE(RecordedBoxes().size(), 2);
}

// The server goes while the track plays: one box, the player stopped with
// Play enabled, and Play once the server is back plays on from there.
void SoundServerTest::aServerThatDiesWhileTheTrackPlaysIsReportedOnce()
{
    Player fixture;
    fixture.Click(btPlay);
    QVERIFY(fixture.Plays());
    server.Kill();
    WAIT_COMPARE(fixture.player->Mode(), mpStopped);
    DrainEvents();
    QCOMPARE(RecordedBoxes().size(), 1);
    QVERIFY2(RecordedBoxes().first().startsWith(Application->Title() + "|The sound output stopped: "),
             qPrintable(RecordedBoxes().first()));
    QVERIFY(fixture.player->IsButtonEnabled(btPlay));
    QVERIFY(!fixture.player->IsButtonEnabled(btPause));

    QVERIFY(server.Start());
    fixture.Click(btPlay);
    QVERIFY(fixture.Plays());
    QCOMPARE(RecordedBoxes().size(), 1);
}

CAPITOL_TEST_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
