// The media player control on the real engine: a two-second recording played
// to the fake audio sink in real time, driven by mouse and keyboard.
#include "TestSupport.h"

#include "MediaDevice.h"

#include "EMCIDeviceError.h"
#include "FormLayout.h"
#include "ScreenColor.h"
#include "TApplication.h"
#include "TMediaPlayer.h"
#include "TrackProbeAhead.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gst/gst.h>

#include <unistd.h>

namespace {

// Drives a TMediaPlayer with synthetic clicks and keys and compares its mode, its position, its
// enabled buttons, its painted pixels and the message boxes it raised. The tracks are made once in
// a temporary folder that becomes the current directory, so tests name them by relative path. A
// test builds a Player, opens a track, acts, and usually drains posted events before it checks,
// because the device reports the end of a play through the event queue. The list of recorded boxes
// is shared between tests and is cleared before each one. Drawing is checked by comparing grabbed
// images or by finding the box around pixels of one colour.
const QString Track = QStringLiteral("poslech\\short.wma");
const QJsonArray ListeningButtons{"btPlay", "btPause", "btPrev"};

// The name must be spelt exactly Play, Pause or Prev: QHash::value gives a default-constructed
// value for an unknown key and does not fail.
TMPBtnType ButtonNamed(const QString& name)
{
    static const QHash<QString, TMPBtnType> buttons{{"Play", btPlay}, {"Pause", btPause}, {"Prev", btPrev}};
    return buttons.value(name);
}

// A player on a window of its own, laid out from stored settings.
struct Player
{
    // Declared before player because the initializer of player passes its address. The struct
    // deletes nothing itself; the player is left to this parent window.
    QWidget window;
    TMediaPlayer* player;

    explicit Player(const QJsonObject& settings = {{"VisibleButtons", ListeningButtons}})
        : player(new TMediaPlayer(&window))
    {
        player->Load(ReadControlProperties<TMediaPlayerProperties>(settings, QStringLiteral("MediaPlayer1")));
        // Three buttons fill this width: each is 29 pixels wide and shares one column with its
        // neighbour, so 29 + 28 + 28 = 85. The size is set after Load, so it holds whatever the
        // settings bring.
        player->setGeometry(0, 0, 85, 41);
        window.resize(85, 41);
        window.show();
    }

    // The name must be set before the open that uses it. An EMCIDeviceError raised by the open
    // passes through to the caller.
    void Open(const QString& fileName = Track)
    {
        player->FileName = fileName;
        player->Open();
    }

    // Clicks the middle of the button whether or not it is enabled. The button must be visible,
    // because a hidden one has a null rectangle whose centre is no place on it.
    void Click(TMPBtnType button)
    {
        QTest::mouseClick(player, Qt::LeftButton, {}, player->ButtonRect(button).center());
    }

    // Qt gives a widget the keyboard focus once its window is active, so the wait has to come
    // before setFocus.
    void Focus()
    {
        window.activateWindow();
        QVERIFY(WaitActive(&window));
        player->setFocus();
    }

    // Which of the listening screen's buttons a click runs: "+Play -Pause +Prev".
    QString Enabled() const
    {
        QStringList states;
        for (const char* name : {"Play", "Pause", "Prev"})
            states.append((player->IsButtonEnabled(ButtonNamed(name)) ? "+" : "-") + QLatin1String(name));
        return states.join(QLatin1Char(' '));
    }

    // The fixed format lets two grabs be compared directly, and its pixels read as opaque, which
    // is the form QColor::rgb gives and HasPixel compares against.
    QImage Grab() const { return player->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

enum class Ink { Green, Yellow, Blue, None };

// Sorts a pixel by how far its channels lie apart, so shades of a colour count alike and greys,
// black and white give None. For example (0, 128, 0) is Green, (255, 255, 0) is Yellow and (128,
// 128, 128) is None. The order matters: (130, 255, 0) meets the green and the yellow condition and
// is taken as Green.
Ink InkOf(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (g > r + 80 && g > b + 80)
        return Ink::Green;
    if (r > b + 120 && g > b + 120)
        return Ink::Yellow;
    if (b > r + 80 && b > g + 80)
        return Ink::Blue;
    return Ink::None;
}

// The box around the pixels of a colour inside one button.
QRect InkBox(const QImage& image, const QRect& button, Ink ink)
{
    // Starts as a null rectangle, which a union ignores, so the first match sets the box. Without
    // a match it stays empty, and callers test for that with isEmpty.
    QRect box;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive
    // comparisons.
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            if (InkOf(image.pixel(x, y)) == ink)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Looks for the exact colour, unlike InkOf with its margins, and stops at the first match. The
// area must lie inside the image.
bool HasPixel(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == color.rgb())
                return true;
        }
    }
    return false;
}

// Both images must have the same size, as the loops run over the size of a. Equal images give a
// null rectangle; otherwise the box spans the outermost differing pixels, even when they lie in
// separate places.
QRect DifferenceBox(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Keeps a decoder out of the engine's choice while it lives.
struct HiddenDecoder
{
    // The lookup returns a reference that this struct owns until its destructor releases it. It is
    // null when the registry has no feature of that name, and then neither the constructor nor the
    // destructor changes anything. It is declared before rank because the initializer of rank
    // reads it.
    GstPluginFeature* feature;
    guint rank;

    explicit HiddenDecoder(const char* name)
        : feature(gst_registry_lookup_feature(gst_registry_get(), name))
        , rank(feature ? gst_plugin_feature_get_rank(feature) : 0)
    {
        if (feature)
            gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
    ~HiddenDecoder()
    {
        if (feature) {
            // The rank goes back before the reference is released. The registry is shared by the
            // whole process, so a rank left at none would keep the decoder from later tests.
            gst_plugin_feature_set_rank(feature, rank);
            gst_object_unref(feature);
        }
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, apart from the special ones: initTestCase
// runs once before the tests, init before each test and each of its data rows, and a slot ending
// in _data supplies the rows for the test it is named after.
class MediaPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void enabledButtonsFollowTheCommands_data();
    void enabledButtonsFollowTheCommands();
    void pauseTwicePausesAndGoesOnFromTheSamePlace();
    void prevWhilePlayingStopsAtTheStart();
    void playingToTheEndEnablesPlayWhichStartsAgain();
    void aReleaseOffThePressedButtonRunsNothing();
    void leftAndRightMoveTheMarkAndSpaceRunsIt();
    void spaceRunsTheMarkedButtonOnlyIfEnabledButtonsListsIt_data();
    void spaceRunsTheMarkedButtonOnlyIfEnabledButtonsListsIt();
    void aRefusedCommandIsNotReported();
    void aFileWithoutSoundOpensADeviceThatCannotPlay();
    void withoutSoundOutputPlayShowsAnErrorAndStaysStopped();
    void failedOpenRaisesTheEnginesText_data();
    void failedOpenRaisesTheEnginesText();
    void aTrackProbedAheadOpensAsIfProbedNow();
    void aPlayOfATrackChangedSinceTheOpenRaisesTheOpensText_data();
    void aPlayOfATrackChangedSinceTheOpenRaisesTheOpensText();
    void aTrackOverwrittenInPlaceWhilePlayingPlaysOn();
    void visibleButtonsLieInTheirFixedOrder_data();
    void visibleButtonsLieInTheirFixedOrder();
    void glyphsAreColouredWhenEnabledAndGreyWhenNot();
    void pressedGlyphMovesOnePixelRightAndDown();
    void focusRectangleIsOnTheMarkedButton();

private:
    QTemporaryDir folder;
};

// Lays out one playable track and one file or folder for each kind of open that must fail or give
// no sound. The change of directory comes last, and from then on relative names resolve in this
// folder.
void MediaPlayerTest::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath("poslech"));
    // A folder with a track's extension, so that the name alone does not give it away.
    QVERIFY(QDir(folder.path()).mkpath("a folder.wma"));
    QVERIFY(QFile::copy(SourcePath("tests/data/short.wma"), folder.filePath("poslech/short.wma")));
    QVERIFY(WriteFile(folder.filePath("empty.wma"), {}));
    QVERIFY(WriteFile(folder.filePath("text.wma"),
                      QByteArray("This is not a recording of anything at all.\n").repeated(200)));
    QByteArray noise(16384, 0);
    // The fixed seed gives the same bytes on each run, so the engine's verdict on the file's type
    // does not change from run to run.
    QRandomGenerator bytes(14);
    for (char& byte : noise)
        byte = char(bytes.bounded(256));
    QVERIFY(WriteFile(folder.filePath("noise.wma"), noise));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder.filePath("picture.jpg")));
    QVERIFY(QDir::setCurrent(folder.path()));
}

void MediaPlayerTest::init()
{
    // Tests compare the whole list or expect it empty, so a box left from an earlier test or row
    // would make them fail.
    RecordedBoxes().clear();
}

void MediaPlayerTest::enabledButtonsFollowTheCommands_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("after the open") << QStringList{} << "+Play -Pause +Prev";
    QTest::newRow("after Play") << QStringList{"Play"} << "-Play +Pause +Prev";
    QTest::newRow("after Pause") << QStringList{"Play", "Pause"} << "+Play +Pause +Prev";
    // Resuming with Pause leaves Play enabled although the device is playing, while resuming with
    // Play, in the next row, turns Play off. The buttons follow the command given and not just the
    // mode reached.
    QTest::newRow("after Pause that resumes") << QStringList{"Play", "Pause", "Pause"} << "+Play +Pause +Prev";
    QTest::newRow("after Play from the pause") << QStringList{"Play", "Pause", "Play"} << "-Play +Pause +Prev";
    QTest::newRow("after Prev") << QStringList{"Play", "Prev"} << "+Play -Pause +Prev";
    QTest::newRow("after Prev when stopped") << QStringList{"Prev"} << "+Play -Pause +Prev";
}

void MediaPlayerTest::enabledButtonsFollowTheCommands()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, enabled);
    Player fixture;
    fixture.Open();
    for (const QString& click : clicks)
        fixture.Click(ButtonNamed(click));
    // Notifications of plays cut off or superseded arrive as posted events.
    DrainEvents();
    QCOMPARE(fixture.Enabled(), enabled);
    QVERIFY(RecordedBoxes().isEmpty());
}

void MediaPlayerTest::pauseTwicePausesAndGoesOnFromTheSamePlace()
{
    Player fixture;
    fixture.Open();
    fixture.Click(btPlay);
    // Waiting until 400 ms are past makes a resume distinguishable from a restart: the position
    // after the resume must lie within 100 ms of the pause, which a play begun again at 0 would
    // miss.
    WAIT_VERIFY(fixture.player->Position() > 400);

    fixture.Click(btPause);
    QCOMPARE(fixture.player->Mode(), mpPaused);
    const qint64 pausedAt = fixture.player->Position();
    QVERIFY(fixture.player->IsButtonEnabled(btPlay));
    // Lets a late notification of the interrupted play arrive; it must neither end the pause nor
    // move the position.
    DrainEvents();
    QCOMPARE(fixture.player->Mode(), mpPaused);
    QCOMPARE(fixture.player->Position(), pausedAt);

    fixture.Click(btPause);
    QCOMPARE(fixture.player->Mode(), mpPlaying);
    QVERIFY(qAbs(fixture.player->Position() - pausedAt) < 100);
    QVERIFY(fixture.player->IsButtonEnabled(btPlay));
    WAIT_VERIFY(fixture.player->Position() > pausedAt + 200);
    // Checked again after the sound has moved on by 200 ms, since events handled during the wait
    // could have changed the buttons.
    QVERIFY(fixture.player->IsButtonEnabled(btPlay));
}

void MediaPlayerTest::prevWhilePlayingStopsAtTheStart()
{
    Player fixture;
    fixture.Open();
    fixture.Click(btPlay);
    WAIT_VERIFY(fixture.player->Position() > 400);

    fixture.Click(btPrev);
    QCOMPARE(fixture.player->Mode(), mpStopped);
    QCOMPARE(fixture.player->Position(), 0);
    // The notification of the play that Prev cut off may still be in the queue, so the mode and
    // position are checked both before and after it is handled.
    DrainEvents();
    QCOMPARE(fixture.player->Mode(), mpStopped);
    QCOMPARE(fixture.player->Position(), 0);
    QCOMPARE(fixture.Enabled(), "+Play -Pause +Prev");

    fixture.Click(btPlay);
    QCOMPARE(fixture.player->Mode(), mpPlaying);
    WAIT_VERIFY(fixture.player->Position() > 0);
    // Prev was clicked after 400 ms had played, so a smaller position here shows that the play
    // began at the start and not where the former one was cut off.
    QVERIFY(fixture.player->Position() < 400);
}

void MediaPlayerTest::playingToTheEndEnablesPlayWhichStartsAgain()
{
    Player fixture;
    fixture.Open();
    QVERIFY(fixture.player->Length() > 1500);
    fixture.Click(btPlay);
    QCOMPARE(fixture.Enabled(), "-Play +Pause +Prev");

    WAIT_COMPARE(fixture.player->Mode(), mpStopped);
    // The device stops, then posts its end-of-play notification, which sets
    // the buttons.
    DrainEvents();
    QCOMPARE(fixture.Enabled(), "+Play -Pause +Prev");
    // The position rests at the end of the track after a full play, so the next Play has to go
    // back to the start by itself instead of finding nothing left to play.
    QCOMPARE(fixture.player->Position(), fixture.player->Length());

    fixture.Click(btPlay);
    QCOMPARE(fixture.player->Mode(), mpPlaying);
    QVERIFY(fixture.player->Position() < 400);
    WAIT_VERIFY(fixture.player->Position() > 0);
}

// Compares whole images to follow the button: it is drawn pressed under the mouse, raised again
// when the pointer leaves with the button still held, and pressed once more on return. A command
// runs only if the release falls on the button that was pressed.
void MediaPlayerTest::aReleaseOffThePressedButtonRunsNothing()
{
    Player fixture;
    fixture.Open();
    const QImage raised = fixture.Grab();
    const QPoint play = fixture.player->ButtonRect(btPlay).center();
    const QPoint pause = fixture.player->ButtonRect(btPause).center();

    QTest::mousePress(fixture.player, Qt::LeftButton, {}, play);
    const QImage pressed = fixture.Grab();
    QVERIFY(pressed != raised);
    QTest::mouseMove(fixture.player, pause);
    QCOMPARE(fixture.Grab(), raised);
    QTest::mouseRelease(fixture.player, Qt::LeftButton, {}, pause);
    // The open leaves the device stopped, so a Play run by this release would show as mpPlaying.
    QCOMPARE(fixture.player->Mode(), mpStopped);

    QTest::mousePress(fixture.player, Qt::LeftButton, {}, play);
    QTest::mouseMove(fixture.player, pause);
    QTest::mouseMove(fixture.player, play);
    QCOMPARE(fixture.Grab(), pressed);
    QTest::mouseRelease(fixture.player, Qt::LeftButton, {}, play);
    QCOMPARE(fixture.player->Mode(), mpPlaying);
}

void MediaPlayerTest::leftAndRightMoveTheMarkAndSpaceRunsIt()
{
    Player fixture;
    fixture.Open();
    fixture.Focus();
    QCOMPARE(fixture.player->MarkedButton(), btPlay);
    QTest::keyClick(fixture.player, Qt::Key_Space);
    QCOMPARE(fixture.player->Mode(), mpPlaying);

    QTest::keyClick(fixture.player, Qt::Key_Right);
    QCOMPARE(fixture.player->MarkedButton(), btPause);
    QTest::keyClick(fixture.player, Qt::Key_Space);
    QCOMPARE(fixture.player->Mode(), mpPaused);

    // From Pause the first Right reaches Prev and the second has nowhere to go: the mark stays at
    // the last button and does not wrap round to Play.
    QTest::keyClick(fixture.player, Qt::Key_Right);
    QTest::keyClick(fixture.player, Qt::Key_Right);
    QCOMPARE(fixture.player->MarkedButton(), btPrev);
    QTest::keyClick(fixture.player, Qt::Key_Space);
    QCOMPARE(fixture.player->Mode(), mpStopped);
    QCOMPARE(fixture.player->Position(), 0);

    // From Prev, two steps reach Play; the third checks that the mark also stops at the left end.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fixture.player, Qt::Key_Left);
    QCOMPARE(fixture.player->MarkedButton(), btPlay);
    QVERIFY(RecordedBoxes().isEmpty());
}

void MediaPlayerTest::spaceRunsTheMarkedButtonOnlyIfEnabledButtonsListsIt_data()
{
    QTest::addColumn<QJsonArray>("enabledButtons");
    QTest::addColumn<QStringList>("boxes");
    // A recorded box reads as its caption, a bar and its text.
    QTest::newRow("Play listed") << ListeningButtons << QStringList{Application->Title() + "|No MCI device open."};
    QTest::newRow("Play not listed") << QJsonArray{"btPause", "btPrev"} << QStringList{};
}

// With no device open every button is off for the mouse, yet the keyboard
// runs a listed button, which finds no device.
void MediaPlayerTest::spaceRunsTheMarkedButtonOnlyIfEnabledButtonsListsIt()
{
    QFETCH(QJsonArray, enabledButtons);
    QFETCH(QStringList, boxes);
    Player fixture({{"VisibleButtons", ListeningButtons}, {"EnabledButtons", enabledButtons}});
    QCOMPARE(fixture.Enabled(), "-Play -Pause -Prev");
    fixture.Click(btPlay);
    QVERIFY(RecordedBoxes().isEmpty());
    fixture.Focus();
    QTest::keyClick(fixture.player, Qt::Key_Space);
    QCOMPARE(RecordedBoxes(), boxes);
    QCOMPARE(fixture.Enabled(), "-Play -Pause -Prev");
}

// Record is listed and can be marked and run from the keyboard, but the open device refuses it.
// That refusal shows no box and leaves the mode alone, in contrast to a command given with no
// device open, which does show one.
void MediaPlayerTest::aRefusedCommandIsNotReported()
{
    Player fixture({{"VisibleButtons", QJsonArray{"btPlay", "btRecord"}}});
    fixture.Open();
    fixture.Focus();
    QTest::keyClick(fixture.player, Qt::Key_Right);
    QCOMPARE(fixture.player->MarkedButton(), btRecord);
    QTest::keyClick(fixture.player, Qt::Key_Space);
    QVERIFY(RecordedBoxes().isEmpty());
    QCOMPARE(fixture.player->Mode(), mpStopped);
    QVERIFY(fixture.player->IsButtonEnabled(btPlay));
    QVERIFY(!fixture.player->IsButtonEnabled(btRecord));
}

// A picture has no audio stream, yet its open succeeds. Prev is enabled while Play is not, and
// Space on the marked Play neither starts anything nor shows a box.
void MediaPlayerTest::aFileWithoutSoundOpensADeviceThatCannotPlay()
{
    Player fixture;
    fixture.Open("picture.jpg");
    QCOMPARE(fixture.Enabled(), "-Play -Pause +Prev");
    fixture.Focus();
    QTest::keyClick(fixture.player, Qt::Key_Space);
    QCOMPARE(fixture.player->Mode(), mpStopped);
    QVERIFY(RecordedBoxes().isEmpty());
}

// No sound server answers and no sound card opens: PulseAudio is pointed at
// no socket, PipeWire at no remote, ALSA at a card that does not exist.
// With no JACK server running, JACK is not tried, so its shared-memory
// database is not written.
void MediaPlayerTest::withoutSoundOutputPlayShowsAnErrorAndStaysStopped()
{
    const QString jackDatabase = QStringLiteral("/dev/shm/jack_db-%1").arg(getuid());
    // The database may already exist from earlier use of JACK by this user, so the test asks that
    // its presence be unchanged and not that it be absent.
    const bool jackDatabaseWasThere = QFileInfo::exists(jackDatabase);
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    qputenv("PIPEWIRE_REMOTE", "nonexistent");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(SourcePath("tests/data/no-sound-card.conf")));
    MediaDevice::SetAudioSink({});
    Player fixture;
    // The open succeeds without a sound output; the failure appears when Play needs one.
    fixture.Open();
    fixture.Click(btPlay);
    DrainEvents();
    // The fake sink and the environment are put back before the checks, because a failing QCOMPARE
    // returns from the test at once and would leave the later tests without a working output.
    MediaDevice::SetAudioSink(QStringLiteral("fakesink"));
    for (const char* name : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "ALSA_CONFIG_PATH"})
        qunsetenv(name);
    QCOMPARE(RecordedBoxes(),
             QStringList{"Mediaplayertest|No sound output could be opened; tried PulseAudio, PipeWire, ALSA."});
    QCOMPARE(fixture.player->Mode(), mpStopped);
    QCOMPARE(fixture.Enabled(), "+Play -Pause +Prev");
    QCOMPARE(QFileInfo::exists(jackDatabase), jackDatabaseWasThere);
}

// Each failure is raised alike whether the open probes the track itself or
// takes the probe started ahead on a worker.
void MediaPlayerTest::failedOpenRaisesTheEnginesText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("hiddenDecoder");
    QTest::addColumn<bool>("probedAhead");
    QTest::addColumn<QString>("message");
    const QList<std::tuple<const char*, QString, QString, QString>> cases{
        {"missing file", "poslech\\missing.wma", "", "The track \"poslech\\missing.wma\" was not found"},
        {"folder", "a folder.wma", "", "The track \"a folder.wma\" is a folder, not a file"},
        {"empty file", "empty.wma", "", "Stream contains no data."},
        {"text file", "text.wma", "", "This appears to be a text file"},
        {"random bytes", "noise.wma", "", "Could not determine type of stream."},
        {"no decoder", Track, "avdec_wmav2", "Your GStreamer installation is missing a plug-in."},
    };
    // Each case gives two rows that differ in probedAhead, so the six cases make twelve rows.
    for (const auto& [name, fileName, hiddenDecoder, message] : cases) {
        QTest::newRow(name) << fileName << hiddenDecoder << false << message;
        QTest::addRow("%s, probed ahead", name) << fileName << hiddenDecoder << true << message;
    }
}

void MediaPlayerTest::failedOpenRaisesTheEnginesText()
{
    QFETCH(QString, fileName);
    QFETCH(QString, hiddenDecoder);
    QFETCH(bool, probedAhead);
    QFETCH(QString, message);
    // Must come before the probe is started, since the worker needs to find the decoder hidden
    // too, and must live until the open is done. The rank returns when the test function ends,
    // also when a check fails.
    const HiddenDecoder hidden(hiddenDecoder.toUtf8().constData());
    if (probedAhead)
        ProbeTrackAhead(fileName);
    Player fixture;
    try {
        fixture.Open(fileName);
        // Reached only if the open raised nothing. An exception of another type is not caught here
        // and so does not pass for the expected failure.
        QFAIL("the track opened");
    } catch (const EMCIDeviceError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(fixture.player->Mode(), mpNotReady);
    QCOMPARE(fixture.Enabled(), "-Play -Pause -Prev");
}

// A probe started ahead serves the open of its own file only, and only once.
void MediaPlayerTest::aTrackProbedAheadOpensAsIfProbedNow()
{
    Player probedNow;
    probedNow.Open();
    // Started after probedNow has opened, so that player cannot have taken this result and gives
    // an independent length to compare with.
    ProbeTrackAhead(Track);
    Player otherFile;
    // Opened while the probe of the other track is still waiting. Had this open taken that result,
    // Play would be enabled.
    otherFile.Open("picture.jpg");
    QCOMPARE(otherFile.Enabled(), "-Play -Pause +Prev");
    Player probedAhead;
    probedAhead.Open();
    QCOMPARE(probedAhead.Enabled(), "+Play -Pause +Prev");
    QCOMPARE(probedAhead.player->Length(), probedNow.player->Length());
    // Rules out that the two lengths agree merely because both are zero.
    QVERIFY(probedAhead.player->Length() > 0);
}

// The track is changed on disk while the player has it open, stopped or
// paused; the play (Play, or Pause that resumes) gives the box that an open of
// the changed file gives, the player stays as it was, and once the track is
// back the next play plays.
void MediaPlayerTest::aPlayOfATrackChangedSinceTheOpenRaisesTheOpensText_data()
{
    // Either the word delete or the name of a file to copy over the track. The last entry of
    // clicks is the play being tested; those before it bring the player into its starting state.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("enabled");
    // The box ends its text with a full stop where the raised text has none: "This appears to be a
    // text file" gains one, while "Could not determine type of stream." stays as it is.
    const QString missing = QStringLiteral("The track \"poslech\\changing.wma\" was not found.");
    const QString stopped = QStringLiteral("+Play -Pause +Prev");
    QTest::newRow("deleted") << "delete" << QStringList{"Play"} << missing << stopped;
    QTest::newRow("replaced by text") << "text.wma" << QStringList{"Play"} << "This appears to be a text file."
                                      << stopped;
    QTest::newRow("replaced by random bytes")
        << "noise.wma" << QStringList{"Play"} << "Could not determine type of stream." << stopped;
    QTest::newRow("deleted while paused")
        << "delete" << QStringList{"Play", "Pause", "Pause"} << missing << "+Play +Pause +Prev";
}

void MediaPlayerTest::aPlayOfATrackChangedSinceTheOpenRaisesTheOpensText()
{
    QFETCH(QString, change);
    QFETCH(QStringList, clicks);
    QFETCH(QString, message);
    QFETCH(QString, enabled);
    const QString changing = QStringLiteral("poslech/changing.wma");
    // QFile::copy does not overwrite, so the copy left by the previous row has to go first. The
    // result is ignored because the first row finds none.
    QFile::remove(changing);
    QVERIFY(QFile::copy(QStringLiteral("poslech/short.wma"), changing));
    Player fixture;
    fixture.Open(QStringLiteral("poslech\\changing.wma"));
    // For Play, Pause, Pause this takes the last Pause, and the loop then clicks Play and Pause,
    // leaving the player paused.
    const TMPBtnType play = ButtonNamed(clicks.takeLast());
    for (const QString& click : clicks)
        fixture.Click(ButtonNamed(click));
    const TMPModes mode = fixture.player->Mode();
    // Removed in the replacing rows as well, because the copy that follows needs the name to be
    // free.
    QVERIFY(QFile::remove(changing));
    if (change != "delete")
        QVERIFY(QFile::copy(change, changing));

    fixture.Click(play);
    DrainEvents();
    QCOMPARE(RecordedBoxes(), QStringList{Application->Title() + "|" + message});
    QCOMPARE(fixture.player->Mode(), mode);
    QCOMPARE(fixture.Enabled(), enabled);

    QFile::remove(changing);
    QVERIFY(QFile::copy(QStringLiteral("poslech/short.wma"), changing));
    fixture.Click(play);
    QCOMPARE(fixture.player->Mode(), mpPlaying);
    WAIT_VERIFY(fixture.player->Position() > 0);
    // Still the one box from the failed play, so the successful one added none.
    QCOMPARE(RecordedBoxes().size(), 1);
}

// The engine reads the file it has open, so the same bytes written over it
// while it plays are played to the end.
void MediaPlayerTest::aTrackOverwrittenInPlaceWhilePlayingPlaysOn()
{
    const QString overwritten = QStringLiteral("poslech/overwritten.wma");
    QFile::remove(overwritten);
    QVERIFY(QFile::copy(QStringLiteral("poslech/short.wma"), overwritten));
    QFile original(overwritten);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    Player fixture;
    fixture.Open(QStringLiteral("poslech\\overwritten.wma"));
    fixture.Click(btPlay);
    WAIT_VERIFY(fixture.player->Position() > 200);
    // The same bytes go back under the same name, so the length stays right and the play can be
    // expected to end exactly there.
    QVERIFY(WriteFile(overwritten, bytes));
    WAIT_COMPARE(fixture.player->Mode(), mpStopped);
    DrainEvents();
    QCOMPARE(fixture.player->Position(), fixture.player->Length());
    QVERIFY(RecordedBoxes().isEmpty());
    // A play after the overwrite starts afresh and must accept the rewritten file without a box.
    fixture.Click(btPlay);
    QCOMPARE(fixture.player->Mode(), mpPlaying);
    QVERIFY(RecordedBoxes().isEmpty());
}

void MediaPlayerTest::visibleButtonsLieInTheirFixedOrder_data()
{
    QTest::addColumn<QJsonArray>("visibleButtons");
    QTest::addColumn<QRect>("play");
    QTest::addColumn<QRect>("pause");
    QTest::addColumn<QRect>("prev");
    // Buttons are 29 wide but start 28 apart, so neighbours share a border column: Play covers
    // columns 0 to 28 and Pause 28 to 56.
    QTest::newRow("listening screen") << ListeningButtons << QRect(0, 0, 29, 41) << QRect(28, 0, 29, 41)
                                      << QRect(56, 0, 29, 41);
    // Play still comes first although Prev is named first, Prev closes up to the second place, and
    // the hidden Pause has a null rectangle.
    QTest::newRow("named out of order") << QJsonArray{"btPrev", "btPlay"} << QRect(0, 0, 29, 41) << QRect()
                                        << QRect(28, 0, 29, 41);
    // The empty array stands for no setting at all, which shows the nine buttons. Prev is then the
    // fifth, at 4 * 28 = 112.
    QTest::newRow("all nine") << QJsonArray{} << QRect(0, 0, 29, 41) << QRect(28, 0, 29, 41) << QRect(112, 0, 29, 41);
}

void MediaPlayerTest::visibleButtonsLieInTheirFixedOrder()
{
    QFETCH(QJsonArray, visibleButtons);
    QFETCH(QRect, play);
    QFETCH(QRect, pause);
    QFETCH(QRect, prev);
    const QJsonObject settings
        = visibleButtons.isEmpty() ? QJsonObject{} : QJsonObject{{"VisibleButtons", visibleButtons}};
    Player fixture(settings);
    QCOMPARE(fixture.player->ButtonRect(btPlay), play);
    QCOMPARE(fixture.player->ButtonRect(btPause), pause);
    QCOMPARE(fixture.player->ButtonRect(btPrev), prev);
}

void MediaPlayerTest::glyphsAreColouredWhenEnabledAndGreyWhenNot()
{
    Player fixture;
    const QRect play = fixture.player->ButtonRect(btPlay);
    const QRect pause = fixture.player->ButtonRect(btPause);
    const QRect prev = fixture.player->ButtonRect(btPrev);
    const QImage closed = fixture.Grab();
    for (Ink ink : {Ink::Green, Ink::Yellow, Ink::Blue})
        QVERIFY(InkBox(closed, fixture.player->rect(), ink).isEmpty());

    fixture.Open();
    const QImage opened = fixture.Grab();
    QVERIFY(!InkBox(opened, play, Ink::Green).isEmpty());
    QVERIFY(InkBox(opened, pause, Ink::Yellow).isEmpty());
    QVERIFY(!InkBox(opened, prev, Ink::Blue).isEmpty());
    // The disabled Pause shows its glyph as a grey outline, as every button did before the open.
    QCOMPARE(closed.copy(pause), opened.copy(pause));
    // The search leaves out four pixels on each side so that the button's edge cannot supply the
    // shadow colour. For Pause at (28, 0, 29, 41) this leaves (32, 4, 21, 33).
    QVERIFY(HasPixel(opened, pause.adjusted(4, 4, -4, -4), ToQColor(clBtnShadow)));

    fixture.Click(btPlay);
    const QImage playing = fixture.Grab();
    QVERIFY(InkBox(playing, play, Ink::Green).isEmpty());
    QVERIFY(!InkBox(playing, pause, Ink::Yellow).isEmpty());
}

// Measures the green pixels alone, so the changed edges of a pressed button do not count. A glyph
// box at (8, 12) must come out at (9, 13) with the same size.
void MediaPlayerTest::pressedGlyphMovesOnePixelRightAndDown()
{
    Player fixture;
    fixture.Open();
    const QRect play = fixture.player->ButtonRect(btPlay);
    const QRect raised = InkBox(fixture.Grab(), play, Ink::Green);
    QTest::mousePress(fixture.player, Qt::LeftButton, {}, play.center());
    const QRect pressed = InkBox(fixture.Grab(), play, Ink::Green);
    QTest::mouseRelease(fixture.player, Qt::LeftButton, {}, play.center());
    QVERIFY(!raised.isEmpty());
    QCOMPARE(pressed, raised.translated(1, 1));
}

void MediaPlayerTest::focusRectangleIsOnTheMarkedButton()
{
    Player fixture;
    fixture.Open();
    const QImage unfocused = fixture.Grab();
    fixture.Focus();
    // The rectangle lies three pixels inside the button: for Play at (0, 0, 29, 41) the difference
    // is (3, 3, 23, 35).
    QCOMPARE(DifferenceBox(unfocused, fixture.Grab()), fixture.player->ButtonRect(btPlay).adjusted(3, 3, -3, -3));
    QTest::keyClick(fixture.player, Qt::Key_Right);
    // Still compared with the unfocused image, so this also proves that the rectangle has left
    // Play. If it were drawn on both buttons, the box would be 51 wide instead of 23.
    QCOMPARE(DifferenceBox(unfocused, fixture.Grab()), fixture.player->ButtonRect(btPause).adjusted(3, 3, -3, -3));
}

CAPITOL_TEST_MAIN(MediaPlayerTest)
#include "MediaPlayerTest.moc"
