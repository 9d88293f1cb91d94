// Where a screen opens: inside the work area of the monitor it opens on,
// moved the least from its designed place, and at that place wherever it
// fits; here on a desktop of two monitors side by side, 1024 x 768 beside
// 1280 x 1024, as Qt's offscreen platform makes them.
#include "TestSupport.h"

#include "ScreenPlacement.h"
#include "TApplication.h"
#include "TForm.h"
#include "UnMenu.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace {

const QRect smallMonitor(0, 0, 1024, 768);
const QRect largeMonitor(1024, 0, 1280, 1024);
// Each entry pairs a monitor's whole rectangle with its work area. The two are equal here, so no
// panel or taskbar takes room from either monitor.
const QList<Monitor> twoMonitors{{smallMonitor, smallMonitor}, {largeMonitor, largeMonitor}};

} // namespace

// Qt Test runs the slots in the order they are declared. The last one uses the menu screen created
// in everyScreenOpensInsideItsMonitor, so it has to stay after it.
class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void frameIsMovedTheLeastIntoTheWorkArea_data();
    void frameIsMovedTheLeastIntoTheWorkArea();
    void everyScreenOpensInsideItsMonitor();
    void aMovedScreenComesBackWhereItWasLeft();
};

void ScreenPlacementTest::frameIsMovedTheLeastIntoTheWorkArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<Monitor>>("monitors");
    QTest::addColumn<QPoint>("placed");
    const QList<Monitor> one{{smallMonitor, smallMonitor}};
    QTest::newRow("a frame that fits stays") << QRect(200, 149, 651, 486) << one << QPoint(200, 149);
    // The right edge would lie at 146 + 1011 = 1157, past 1024, so x becomes 1024 - 1011 = 13. The
    // bottom, 36 + 710 = 746, is within 768, so y stays.
    QTest::newRow("past the right edge: moved left") << QRect(146, 36, 1011, 710) << one << QPoint(13, 36);
    QTest::newRow("past the right and the bottom edge") << QRect(234, 63, 1011, 710) << one << QPoint(13, 58);
    QTest::newRow("two pixels left of the edge") << QRect(-2, 0, 1011, 710) << one << QPoint(0, 0);
    // No y fits 800 pixels into 768, so the top edge wins and the bottom runs over. x is settled
    // separately and stays at 10.
    QTest::newRow("taller than the work area: at its top") << QRect(10, 10, 500, 800) << one << QPoint(10, 0);
    QTest::newRow("wider than the work area: at its left") << QRect(30, 10, 1100, 500) << one << QPoint(0, 10);
    // The bottom is held to the work area's 742, not the monitor's 768: 742 - 718 = 24.
    QTest::newRow("above a taskbar") << QRect(234, 63, 1019, 718)
                                     << QList<Monitor>{{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 742)}}
                                     << QPoint(234, 24);
    QTest::newRow("below a top panel") << QRect(3, 14, 1011, 710)
                                       << QList<Monitor>{{smallMonitor, QRect(0, 27, 1024, 741)}} << QPoint(3, 27);
    QTest::newRow("across the seam, centred on the small monitor")
        << QRect(146, 36, 1011, 710) << twoMonitors << QPoint(13, 36);
    // The centre, at x = 900 + 200 = 1100, is past the seam at 1024 and picks the large monitor,
    // though the frame starts on the small one.
    QTest::newRow("across the seam, centred on the large monitor")
        << QRect(900, 100, 400, 300) << twoMonitors << QPoint(1024, 100);
    QTest::newRow("inside the large monitor stays") << QRect(1100, 500, 400, 300) << twoMonitors << QPoint(1100, 500);
    // The centre, about (300, 850), is on neither monitor. It is some 82 pixels below the small
    // one but over 700 left of the large one, so y becomes 768 - 100 = 668.
    QTest::newRow("centred below the small monitor: into the nearest")
        << QRect(100, 800, 400, 100) << twoMonitors << QPoint(100, 668);
    QTest::newRow("no monitor known: stays") << QRect(146, 36, 1011, 710) << QList<Monitor>{} << QPoint(146, 36);
}

void ScreenPlacementTest::frameIsMovedTheLeastIntoTheWorkArea()
{
    QFETCH(QRect, frame);
    QFETCH(QList<Monitor>, monitors);
    QFETCH(QPoint, placed);
    QCOMPARE(PlacedInside(frame, monitors), placed);
}

// Every screen of the course, shown, lies inside one monitor's work area, at
// its designed place where its frame fits there.
void ScreenPlacementTest::everyScreenOpensInsideItsMonitor()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QTemporaryDir folder;
    QVERIFY(CopyFolder(SourcePath("content"), folder.path()));
    const QStringList boxes = CreateScreensIn(folder.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    for (const auto& form : Application->Forms()) {
        form->Show();
        // The window frame's real size is known only once the window is up, so frameGeometry() is
        // read after this wait.
        QVERIFY(WaitExposed(form.get()));
        const QRect frame = form->frameGeometry();
        const QRect area = QGuiApplication::screenAt(frame.center())->availableGeometry();
        QVERIFY2(area.contains(frame), qPrintable(form->windowTitle()));
        // The designed place is tried with the real frame size. A screen designed at x = -2, such
        // as UnitR12, fits neither monitor there and must have moved.
        if (area.contains(QRect(form->DesignedPlace(), frame.size())))
            QCOMPARE(frame.topLeft(), form->DesignedPlace());
        else
            QVERIFY2(frame.topLeft() != form->DesignedPlace(), qPrintable(form->windowTitle()));
        form->close();
    }
}

void ScreenPlacementTest::aMovedScreenComesBackWhereItWasLeft()
{
    FormMenu->Show();
    QVERIFY(WaitExposed(FormMenu));
    // This place is on the large monitor, far from the designed (200, 149), so showing the menu
    // again may neither reset it nor pull it to the other monitor.
    FormMenu->move(1100, 200);
    WAIT_COMPARE(FormMenu->pos(), QPoint(1100, 200));
    FormMenu->close();
    FormMenu->Show();
    QVERIFY(WaitExposed(FormMenu));
    QCOMPARE(FormMenu->pos(), QPoint(1100, 200));
    FormMenu->close();
}

CAPITOL_TEST_MAIN_ON(ScreenPlacementTest, CAPITOL_OFFSCREEN_MONITORS("two-monitors.json"))
#include "ScreenPlacementTest.moc"
