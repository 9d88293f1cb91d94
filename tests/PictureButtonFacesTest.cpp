// Every picture button of every screen shows its own face and carries the
// face's lettering as its accessible name.
#include "TestSupport.h"

#include "TBitBtn.h"
#include "TForm.h"

#include <QApplication>
#include <QDir>

namespace {

// Takes the first top-level TForm whose title equals the caption exactly, or gives null when none
// does. Qt promises no order for topLevelWidgets, so two screens with one caption could not be
// told apart here.
TForm* ScreenCaptioned(const QString& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<TForm*>(window);
        if (screen && screen->windowTitle() == caption)
            return screen;
    }
    return nullptr;
}

// Where the button's grab differs from the face, within what the button shows
// of it; an empty string when it shows the face exactly.
QString FaceDifference(TBitBtn* button, const QImage& face)
{
    // Both images are brought to RGB32, where alpha is always 0xFF, so pixel() values can be
    // compared directly.
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The arguments are focused and pressed, so this is the position in the plain released state,
    // the state the button must be in when it is grabbed.
    const QPoint at = button->FacePosition(false, false);
    // A face may be larger than its button or start left of it. Clipping keeps both pixel() calls
    // inside their images: with the face at (-1, 0) the scan starts at button column 0, which is
    // face column 1.
    const QRect visible = QRect(at, face.size()).intersected(shown.rect());
    // QRect's bottom and right are the last row and column inside it, hence <=. For an empty
    // rectangle they lie before top and left, and the loops do not run.
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (shown.pixel(x, y) != face.pixel(x - at.x(), y - at.y()))
                return QStringLiteral("the face differs at %1, %2").arg(x).arg(y);
        }
    }
    // Without this check a face lying wholly outside the button would compare no pixel and pass as
    // identical.
    return visible.isEmpty() ? QStringLiteral("no face shows") : QString();
}

} // namespace

// The screens are made once and shared by all rows. Rows only look at them and grab them, so their
// order does not matter.
class PictureButtonFacesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyButtonShowsItsFaceAndIsNamedByIt_data();
    void everyButtonShowsItsFaceAndIsNamedByIt();
};

void PictureButtonFacesTest::initTestCase()
{
    // Qt Test runs this before the first row and skips the rows if it fails, so a screen that
    // could not be made is reported here by its message boxes.
    const QStringList boxes = CreateScreensIn(SourcePath("content"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

void PictureButtonFacesTest::everyButtonShowsItsFaceAndIsNamedByIt_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("name");
    // Plain C strings keep the table short; Qt Test turns each into a QString when it is streamed
    // into a QString column.
    const struct
    {
        const char* screen;
        const char* button;
        const char* face;
        const char* name;
    } buttons[] = {
        {"Political system of the USA", "BitBtn1", "face-menu.bmp", "MENU"},
        {"Menu", "BitBtn1", "face-task.bmp", "Task"},
        {"Menu", "BitBtn2", "face-task-1.bmp", "Task 1"},
        {"Menu", "BitBtn3", "face-task-2.bmp", "Task 2"},
        {"Menu", "BitBtn4", "face-task-1.bmp", "Task 1"},
        {"Menu", "BitBtn5", "face-task-2.bmp", "Task 2"},
        {"Menu", "BitBtn6", "face-task.bmp", "Task"},
        {"Menu", "BitBtn7", "face-task.bmp", "Task"},
        {"Reading TASK 1", "BitBtn1", "face-executive-branch.bmp", "Executive branch"},
        {"Reading TASK 1", "BitBtn2", "face-juridical-branch.bmp", "Juridical branch"},
        {"Reading TASK 1", "BitBtn3", "face-legislative-branch.bmp", "Legislative branch"},
        {"Reading TASK 2", "BitBtn1", "face-usa-history-and-now.bmp", "USA - History and Now"},
        {"Reading TASK 2", "BitBtn2", "face-political-parties.bmp", "Political Parties in the USA"},
        {"Reading TASK 2", "BitBtn3", "face-checks-and-balances.bmp", "System of Checks and Balances"},
        {"Listening", "BitBtn1", "face-hide-text.bmp", "Hide text"},
        {"Listening", "BitBtn2", "face-show-text.bmp", "Show text"},
        {"Listening", "BitBtn3", "face-key-words.bmp", "Key words"},
        {"Listening", "BitBtn4", "face-results.bmp", "Results"},
        {"Use of English", "BitBtn1", "face-uoe-task-1.bmp", "Task 1"},
        {"Use of English", "BitBtn2", "face-uoe-task-2.bmp", "Task 2"},
        {"Use of English", "BitBtn3", "face-uoe-task-3.bmp", "Task 3"},
        {"Use of English", "BitBtn4", "face-uoe-task-4.bmp", "Task 4"},
        {"Use of English", "BitBtn5", "face-uoe-task-5.bmp", "Task 5"},
        {"Use of English", "BitBtn6", "face-uoe-task-6.bmp", "Task 6"},
        {"Task 1", "BitBtn1", "face-results.bmp", "Results"},
        {"Task 1", "BitBtn2", "face-hide-text.bmp", "Hide text"},
        {"Task 2", "BitBtn1", "face-results.bmp", "Results"},
        {"Task 2", "BitBtn2", "face-hide-text.bmp", "Hide text"},
        {"Task 3", "BitBtn1", "face-results.bmp", "Results"},
        {"Task 3", "BitBtn2", "face-hide-text.bmp", "Hide text"},
        {"Task 4", "BitBtn1", "face-results.bmp", "Results"},
        {"Task 4", "BitBtn2", "face-hide-text.bmp", "Hide text"},
        {"Task 5", "BitBtn1", "face-results.bmp", "Results"},
        {"Task 5", "BitBtn2", "face-hide-text.bmp", "Hide text"},
        {"Task 6", "BitBtn1", "face-results.bmp", "Results"},
        {"Task 6", "BitBtn2", "face-hide-text.bmp", "Hide text"},
        {"Writing", "BitBtn1", "face-layout.bmp", "Layout"},
        {"Layout", "BitBtn1", "face-print.bmp", "Print"},
    };
    for (const auto& row : buttons) {
        // Button names repeat from screen to screen, so the row is tagged with both, as in "Menu,
        // BitBtn1".
        QTest::addRow("%s, %s", row.screen, row.button) << row.screen << row.button << row.face << row.name;
    }
}

void PictureButtonFacesTest::everyButtonShowsItsFaceAndIsNamedByIt()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, face);
    QFETCH(QString, name);
    TForm* form = ScreenCaptioned(screen);
    QVERIFY2(form, qPrintable(screen));
    // findChild matches the object name and searches nested children too, so the button may sit
    // inside a panel.
    auto* control = form->findChild<TBitBtn*>(button);
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), name);
    const QImage expected = QImage(QStringLiteral(":/assets/") + face).convertToFormat(QImage::Format_RGB32);
    // A face missing from the resources loads as a null image, and converting that leaves it null.
    // It is caught here, before it could be mistaken for a face that does not show.
    QVERIFY(!expected.isNull());
    const QString difference = FaceDifference(control, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

CAPITOL_TEST_MAIN(PictureButtonFacesTest)
#include "PictureButtonFacesTest.moc"
