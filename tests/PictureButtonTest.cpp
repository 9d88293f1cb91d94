// Picture buttons: where the face lies in each state, the frame strips that
// show around a narrow face, the focus rectangle, and the keys that press it.
#include "TestSupport.h"

#include "FormLayout.h"
#include "ScreenColor.h"
#include "TBitBtn.h"

#include <QJsonObject>
#include <QSignalSpy>

namespace {

// Focused and Pressed are never combined: Grab takes the focus away before it presses the button.
enum class State { Normal, Focused, Pressed };

// One button filling a window of its own, with its face loaded separately as the reference. The
// parent is declared before the button because members are initialised in that order, and it
// deletes the button as its child.
struct Fixture
{
    QWidget parent;
    TBitBtn* button;
    QImage face;

    // The size is the button's, not the face's, so a test can choose a button wider or narrower
    // than its face.
    Fixture(const QString& glyph, QSize size)
        : button(new TBitBtn(&parent))
        , face(QImage(QStringLiteral(":/assets/") + glyph).convertToFormat(QImage::Format_RGB32))
    {
        button->Load(ReadControlProperties<TBitBtnProperties>(QJsonObject{{"Glyph", glyph}}, glyph));
        button->setGeometry(QRect(QPoint(0, 0), size));
        parent.resize(size);
        // The window must be shown before Grab can activate it and give the button the focus.
        parent.show();
    }

    // Puts the button into the state and returns its picture. Focus and down are both set on each
    // call, so states may follow one another in any order, and the last one stays in force
    // afterwards.
    QImage Grab(State state)
    {
        if (state == State::Focused) {
            parent.activateWindow();
            // QVERIFY cannot be used in a function that returns a value, so a failed activation is
            // only logged here; the comparisons in the calling test have to show it.
            if (!WaitActive(&parent))
                qWarning("the button's window did not become active");
            button->setFocus();
        } else {
            button->clearFocus();
        }
        button->setDown(state == State::Pressed);
        return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

// Lets State be a column of test data. The macro specialises a Qt template, so it must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(State)

class PictureButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void faceLiesWhereItsStateSays_data();
    void faceLiesWhereItsStateSays();
    void pressedButtonShowsADarkTopAndLeftLine();
    void printFaceLeavesTheFrameShowingOnTheLeft();
    void focusRectangleIsInsetFourPixels();
    void spaceAndEnterPressTheFocusedButton();
};

void PictureButtonTest::faceLiesWhereItsStateSays_data()
{
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<State>("state");
    QTest::addColumn<QPoint>("facePosition");
    QTest::newRow("Task, normal") << "face-task.bmp" << QSize(118, 28) << State::Normal << QPoint(0, 0);
    QTest::newRow("Task, focused") << "face-task.bmp" << QSize(118, 28) << State::Focused << QPoint(0, 0);
    QTest::newRow("Task, pressed") << "face-task.bmp" << QSize(118, 28) << State::Pressed << QPoint(1, 1);
    QTest::newRow("MENU, normal") << "face-menu.bmp" << QSize(243, 38) << State::Normal << QPoint(0, 0);
    // This narrow face starts at column 2, moves to 1 with the focus and is back at 2 when
    // pressed, where only its row changes. A pressed face is therefore not always the normal one
    // moved by (1, 1).
    QTest::newRow("Print, normal") << "face-print.bmp" << QSize(95, 28) << State::Normal << QPoint(2, 0);
    QTest::newRow("Print, focused") << "face-print.bmp" << QSize(95, 28) << State::Focused << QPoint(1, 0);
    QTest::newRow("Print, pressed") << "face-print.bmp" << QSize(95, 28) << State::Pressed << QPoint(2, 1);
    // The face starts one column left of the button, so its column 0 is cut off.
    QTest::newRow("Legislative branch, normal")
        << "face-legislative-branch.bmp" << QSize(275, 28) << State::Normal << QPoint(-1, 0);
    QTest::newRow("Task 1 teal, pressed") << "face-uoe-task-1.bmp" << QSize(142, 30) << State::Pressed << QPoint(1, 1);
}

// Compares the face with the drawn button away from the focus rectangle.
void PictureButtonTest::faceLiesWhereItsStateSays()
{
    QFETCH(QString, glyph);
    QFETCH(QSize, size);
    QFETCH(State, state);
    QFETCH(QPoint, facePosition);
    Fixture fixture(glyph, size);
    const QImage drawn = fixture.Grab(state);
    QCOMPARE(fixture.button->FacePosition(state == State::Focused, state == State::Pressed), facePosition);
    int compared = 0;
    // Six pixels are left out on each side, enough to clear the frame and the focus rectangle at
    // inset 4. A 118 x 28 button is compared over columns 6 to 111 and rows 6 to 21.
    for (int y = 6; y < size.height() - 6; ++y) {
        for (int x = 6; x < size.width() - 6; ++x) {
            // With the face at (1, 1), button pixel (6, 6) is face pixel (5, 5).
            const QPoint inFace = QPoint(x, y) - facePosition;
            QCOMPARE(drawn.pixel(x, y), fixture.face.pixel(inFace));
            ++compared;
        }
    }
    // A button no more than 12 pixels wide or high would leave the loops empty and pass unchecked.
    QVERIFY(compared > 0);
}

void PictureButtonTest::pressedButtonShowsADarkTopAndLeftLine()
{
    Fixture fixture(QStringLiteral("face-task.bmp"), QSize(118, 28));
    const QRgb frame = ToQColor(clWindowFrame).rgb();
    const QImage released = fixture.Grab(State::Normal);
    const QImage pressed = fixture.Grab(State::Pressed);
    for (int x = 0; x < 118; ++x)
        QCOMPARE(pressed.pixel(x, 0), frame);
    for (int y = 0; y < 28; ++y)
        QCOMPARE(pressed.pixel(0, y), frame);
    // The face moved one pixel right and down, and returns on release.
    QCOMPARE(pressed.pixel(11, 11), released.pixel(10, 10));
    // Compares the whole image, so nothing of the pressed look may stay behind.
    QCOMPARE(fixture.Grab(State::Normal), released);
}

void PictureButtonTest::printFaceLeavesTheFrameShowingOnTheLeft()
{
    Fixture fixture(QStringLiteral("face-print.bmp"), QSize(95, 28));
    const QImage normal = fixture.Grab(State::Normal);
    const QPalette& palette = fixture.button->palette();
    // The face starts at column 2, so column 0 belongs to the frame and column 2 shows the face's
    // first column. Rows 0, 26 and 27 are left out.
    for (int y = 1; y < 26; ++y) {
        QCOMPARE(normal.pixel(0, y), palette.color(QPalette::Light).rgb());
        QCOMPARE(normal.pixel(2, y), fixture.face.pixel(0, y));
    }
    // With the focus the face starts at column 1, leaving one strip column, dark over the full
    // height.
    const QImage focused = fixture.Grab(State::Focused);
    for (int y = 0; y < 28; ++y)
        QCOMPARE(focused.pixel(0, y), ToQColor(clWindowFrame).rgb());
    // Pressed, the strip shows the dark outline and the shadow line inside it.
    const QImage pressed = fixture.Grab(State::Pressed);
    for (int y = 1; y < 27; ++y) {
        QCOMPARE(pressed.pixel(0, y), ToQColor(clWindowFrame).rgb());
        QCOMPARE(pressed.pixel(1, y), ToQColor(clBtnShadow).rgb());
    }
}

void PictureButtonTest::focusRectangleIsInsetFourPixels()
{
    Fixture fixture(QStringLiteral("face-task.bmp"), QSize(118, 28));
    const QImage normal = fixture.Grab(State::Normal);
    const QImage focused = fixture.Grab(State::Focused);
    QVERIFY(fixture.button->hasFocus());
    // Every other pixel of the rectangle is inverted; inside and outside it the face is untouched.
    for (int x = 4; x <= 113; x += 2) {
        // ~ flips the alpha byte as well, so it is set back to 0xFF: 0xFFC0C0C0 becomes
        // 0x003F3F3F, then 0xFF3F3F3F.
        QCOMPARE(focused.pixel(x, 4), ~normal.pixel(x, 4) | 0xFF000000);
        QCOMPARE(focused.pixel(x + 1, 4), normal.pixel(x + 1, 4));
    }
    QCOMPARE(focused.pixel(4, 23), ~normal.pixel(4, 23) | 0xFF000000);
    // Columns 3 and 5 are the neighbours of the left line at column 4, just outside and just
    // inside.
    QCOMPARE(focused.pixel(3, 10), normal.pixel(3, 10));
    QCOMPARE(focused.pixel(5, 10), normal.pixel(5, 10));
}

void PictureButtonTest::spaceAndEnterPressTheFocusedButton()
{
    Fixture fixture(QStringLiteral("face-task.bmp"), QSize(118, 28));
    QSignalSpy clicks(fixture.button, &QAbstractButton::clicked);
    // Called only to give the button the focus; the picture is not used.
    fixture.Grab(State::Focused);
    QTest::keyClick(fixture.button, Qt::Key_Space);
    QTest::keyClick(fixture.button, Qt::Key_Return);
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are pressed.
    // Each of the three keys must click once.
    QTest::keyClick(fixture.button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 3);
}

CAPITOL_TEST_MAIN(PictureButtonTest)
#include "PictureButtonTest.moc"
