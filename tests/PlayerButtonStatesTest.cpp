// The player's enabled buttons after each command and notification, from
// each state the device can be in.
#include "PlayerButtonStates.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

// The order must be that of TMPBtnType: Enabled uses an index here as a bit number, and Apply
// casts it to the enum.
constexpr std::array<const char*, MPButtonCount> Names
    = {"Play", "Pause", "Stop", "Next", "Prev", "Step", "Back", "Record", "Eject"};

// Lists the enabled buttons in the order of Names, so the expected strings must keep that order
// too. With no button enabled the result is empty.
QString Enabled(const PlayerButtonStates& states)
{
    QStringList names;
    for (int button = 0; button < MPButtonCount; ++button) {
        if (states.Enabled().test(button))
            names.append(QLatin1String(Names[button]));
    }
    return names.join(QLatin1Char(' '));
}

// One step: "open", "open without sound", "close", a button's command, or a
// notification with the device's mode then ("notified stopped").
void Apply(PlayerButtonStates& states, const QString& step)
{
    if (step == QLatin1String("open") || step == QLatin1String("open without sound")) {
        // The flag is true only for the plain "open", so one branch serves both ways of opening.
        states.Opened(step == QLatin1String("open"));
    } else if (step == QLatin1String("close")) {
        states.Closed();
    } else if (step.startsWith(QLatin1String("notified "))) {
        // "notified " is nine characters long, so "notified stopped" leaves "stopped".
        const QString mode = step.mid(9);
        // Whatever is neither "stopped" nor "playing" is passed on as mpPaused.
        states.Notified(mode == QLatin1String("stopped")       ? mpStopped
                            : mode == QLatin1String("playing") ? mpPlaying
                                                               : mpPaused);
    } else {
        const auto name = std::find_if(Names.begin(), Names.end(),
                                       [&step](const char* known) { return step == QLatin1String(known); });
        // A misspelt step fails the row here. The macro returns from Apply alone, which keeps the
        // end iterator from being cast to a button, while the calling test goes on.
        QVERIFY2(name != Names.end(), qPrintable(step));
        // The distance from the start is the button's number: "Stop" gives 2.
        states.After(TMPBtnType(name - Names.begin()));
    }
}

} // namespace

class PlayerButtonStatesTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsGiveTheEnabledButtons_data();
    void stepsGiveTheEnabledButtons();
};

// Each row brings a device into a state by a list of steps, applies one step more and names the
// buttons enabled after it. The lists below are those states, and closed is empty because a new
// PlayerButtonStates starts there.
void PlayerButtonStatesTest::stepsGiveTheEnabledButtons_data()
{
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("enabled");

    const QStringList closed;
    const QStringList stopped{"open"};
    const QStringList silent{"open without sound"};
    const QStringList playing{"open", "Play"};
    const QStringList paused{"open", "Play", "Pause"};
    const QStringList resumed{"open", "Play", "Pause", "Pause"};
    const QStringList ended{"open", "Play", "notified stopped"};

    QTest::newRow("not open, open") << closed << "open"
                                    << "Play Next Prev";
    QTest::newRow("not open, open without sound") << closed << "open without sound"
                                                  << "Next Prev";
    QTest::newRow("stopped, Play") << stopped << "Play"
                                   << "Pause Stop Next Prev";
    // Pause with nothing playing leaves the buttons as they were after opening.
    QTest::newRow("stopped, Pause") << stopped << "Pause"
                                    << "Play Next Prev";
    QTest::newRow("stopped, Prev") << stopped << "Prev"
                                   << "Play Next Prev";
    // Pausing enables Play but keeps Pause, since a second Pause resumes.
    QTest::newRow("playing, Pause") << playing << "Pause"
                                    << "Play Pause Stop Next Prev";
    QTest::newRow("playing, Stop") << playing << "Stop"
                                   << "Play Next Prev";
    // Next and Prev during a play end with the same buttons as Stop.
    QTest::newRow("playing, Next") << playing << "Next"
                                   << "Play Next Prev";
    QTest::newRow("playing, Prev") << playing << "Prev"
                                   << "Play Next Prev";
    // Record leaves the playing buttons unchanged.
    QTest::newRow("playing, a button without a command") << playing << "Record"
                                                         << "Pause Stop Next Prev";
    QTest::newRow("playing, notified stopped") << playing << "notified stopped"
                                               << "Play Next Prev";
    QTest::newRow("playing, notified playing") << playing << "notified playing"
                                               << "Pause Stop Next Prev";
    // Resuming with Pause leaves Play enabled, whereas the next row, resuming with Play, disables
    // it.
    QTest::newRow("paused, Pause that resumes") << paused << "Pause"
                                                << "Play Pause Stop Next Prev";
    QTest::newRow("paused, Play") << paused << "Play"
                                  << "Pause Stop Next Prev";
    QTest::newRow("paused, notified paused") << paused << "notified paused"
                                             << "Play Pause Stop Next Prev";
    // The notification keeps Play enabled here, yet keeps it disabled after a plain Play. What is
    // enabled thus depends on the earlier commands, not on the reported mode alone.
    QTest::newRow("resumed, notified playing") << resumed << "notified playing"
                                               << "Play Pause Stop Next Prev";
    QTest::newRow("ended, Play") << ended << "Play"
                                 << "Pause Stop Next Prev";
    QTest::newRow("without sound, Pause") << silent << "Pause"
                                          << "Next Prev";
    // Play is disabled without sound, but its command can still arrive, and it then gives the
    // usual playing buttons.
    QTest::newRow("without sound, Play by the keyboard") << silent << "Play"
                                                         << "Pause Stop Next Prev";
    // Stopping does not bring Play back, so the lack of sound given at opening must be remembered.
    QTest::newRow("without sound, notified stopped") << silent << "notified stopped"
                                                     << "Next Prev";
    QTest::newRow("playing, close") << playing << "close"
                                    << "";
    // Nothing of the earlier play may survive closing: the result is that of a first opening.
    QTest::newRow("closed after a play, open") << QStringList{"open", "Play", "close"} << "open"
                                               << "Play Next Prev";
}

void PlayerButtonStatesTest::stepsGiveTheEnabledButtons()
{
    QFETCH(QStringList, state);
    QFETCH(QString, step);
    QFETCH(QString, enabled);
    // A new object for each row, so no row depends on another.
    PlayerButtonStates states;
    // The steps leading up to the state are not checked themselves; only the buttons after the
    // last step are compared. For "paused, Play" that means open, Play, Pause, then Play.
    for (const QString& before : state)
        Apply(states, before);
    Apply(states, step);
    QCOMPARE(Enabled(states), enabled);
}

// Runs without an application object, as these states are tested with no window or event loop.
QTEST_APPLESS_MAIN(PlayerButtonStatesTest)
#include "PlayerButtonStatesTest.moc"
