// The reading choosers and the six reading text screens: which text each
// button opens, when texts are read, scroll bars, keyboard focus and the
// boxes that must hold their whole text.
#include "ScreenColor.h"
#include "TestSupport.h"

#include "Palette.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TMemo.h"
#include "UnRead1.h"
#include "UnRead2.h"
#include "UnitR11.h"
#include "UnitR12.h"
#include "UnitR13.h"
#include "UnitR21.h"
#include "UnitR22.h"
#include "UnitR23.h"

#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

struct ReadingScreen
{
    const char* name;
    TForm* form;
    TMemo* memo;
    const char* file;
    TBitBtn* button; // the chooser button that shows the screen
    bool scrolls;
};

// Filled once the screen set exists, in the choosers' button order.
QList<ReadingScreen> readingScreens;

} // namespace

class ReadingScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusStartsOnTheFirstChooserButton_data();
    void focusStartsOnTheFirstChooserButton();
    void choosersShowTheirTexts_data();
    void choosersShowTheirTexts();
    void textsAreReadOnceAtStartUp();
    void scrollBarsOnlyOnTheLongTexts();
    void tabDoesNothingOnAReadingScreen();
    void boxesWithoutScrollBarHoldTheirWholeText();
    void checksAndBalancesTextStandsOnTheBlue();

private:
    QTemporaryDir workingFolder;
};

void ReadingScreensTest::initTestCase()
{
    QVERIFY(workingFolder.isValid());
    QVERIFY(CopyFolder(SourcePath("content"), workingFolder.path()));
    const QStringList boxes = CreateScreensIn(workingFolder.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    readingScreens = {
        {"Executive branch", FormR11, FormR11->Memo1, "texty/Executive Branch.txt", FormRead1->BitBtn1, true},
        {"Juridical branch", FormR12, FormR12->Memo1, "texty/Juridicial branch.txt", FormRead1->BitBtn2, false},
        {"Legislative branch", FormR13, FormR13->Memo1, "texty/Legislative branch.txt", FormRead1->BitBtn3, true},
        {"USA - History and Now", FormR21, FormR21->Memo1, "texty/Fakta.txt", FormRead2->BitBtn1, true},
        {"Political Parties", Form2, Form2->Memo1, "texty/Political Parties in USA.txt", FormRead2->BitBtn2, false},
        {"Checks and Balances", FormR23, FormR23->Memo1, "texty/System of checks and balances.txt", FormRead2->BitBtn3,
         false},
    };
}

void ReadingScreensTest::focusStartsOnTheFirstChooserButton_data()
{
    QTest::addColumn<TForm*>("chooser");
    QTest::addColumn<QList<TBitBtn*>>("column");
    QTest::addColumn<TForm*>("first");
    QTest::newRow("task 1") << static_cast<TForm*>(FormRead1)
                            << QList<TBitBtn*>{FormRead1->BitBtn1, FormRead1->BitBtn2, FormRead1->BitBtn3}
                            << static_cast<TForm*>(FormR11);
    QTest::newRow("task 2") << static_cast<TForm*>(FormRead2)
                            << QList<TBitBtn*>{FormRead2->BitBtn1, FormRead2->BitBtn2, FormRead2->BitBtn3}
                            << static_cast<TForm*>(FormR21);
}

// The first button takes the focus, Tab runs down the column and round again,
// and Enter on the first button shows the first text.
void ReadingScreensTest::focusStartsOnTheFirstChooserButton()
{
    QFETCH(TForm*, chooser);
    QFETCH(QList<TBitBtn*>, column);
    QFETCH(TForm*, first);
    QVERIFY(Activate(chooser));
    QCOMPARE(QApplication::focusWidget(), column.first());
    for (qsizetype i = 1; i <= column.size(); ++i) {
        QTest::keyClick(chooser, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), column[i % column.size()]);
    }
    QTest::keyClick(column.first(), Qt::Key_Return);
    QVERIFY(WaitActive(first));
    first->close();
    chooser->close();
}

void ReadingScreensTest::choosersShowTheirTexts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < readingScreens.size(); ++i)
        QTest::newRow(readingScreens[i].name) << i;
}

// Each chooser button brings its own text to the front, the chooser staying
// open behind it; clicking it again after the text was closed brings back the
// same screen, scrolled as it was left.
void ReadingScreensTest::choosersShowTheirTexts()
{
    QFETCH(int, index);
    const ReadingScreen& screen = readingScreens[index];
    auto* chooser = qobject_cast<TForm*>(screen.button->window());
    QVERIFY(Activate(chooser));
    QVERIFY(screen.form->isHidden());

    QTest::mouseClick(screen.button, Qt::LeftButton);
    QVERIFY(WaitActive(screen.form));
    QVERIFY(chooser->isVisible());
    QCOMPARE(screen.memo->Lines->Text(), BoxText(screen.file));

    QScrollBar* scroll = screen.memo->verticalScrollBar();
    scroll->setValue(scroll->maximum() / 2);
    const int position = scroll->value();
    screen.form->close();
    QVERIFY(screen.form->isHidden());
    QTest::mouseClick(screen.button, Qt::LeftButton);
    QVERIFY(WaitActive(screen.form));
    QCOMPARE(scroll->value(), position);
    screen.form->close();
}

// Rewriting every content file while the program runs changes no screen.
void ReadingScreensTest::textsAreReadOnceAtStartUp()
{
    for (const ReadingScreen& screen : std::as_const(readingScreens)) {
        QVERIFY(WriteFile(screen.file, "Rewritten while the program runs.\n"));
    }
    for (const ReadingScreen& screen : std::as_const(readingScreens)) {
        screen.button->click();
        QVERIFY(WaitExposed(screen.form));
        QCOMPARE(screen.memo->Lines->Text(), BoxText(SourcePath("content/") + screen.file));
        screen.form->close();
    }
    QVERIFY(RecordedBoxes().isEmpty());
}

void ReadingScreensTest::scrollBarsOnlyOnTheLongTexts()
{
    for (const ReadingScreen& screen : std::as_const(readingScreens)) {
        QVERIFY(Activate(screen.form));
        QVERIFY2(screen.memo->verticalScrollBar()->isVisible() == screen.scrolls, screen.name);
        QVERIFY2(!screen.memo->horizontalScrollBar()->isVisible(), screen.name);
        screen.form->close();
    }
}

// No control of a reading screen takes the focus by keyboard, and a box that
// was clicked keeps the focus and its text when Tab is pressed.
void ReadingScreensTest::tabDoesNothingOnAReadingScreen()
{
    for (const ReadingScreen& screen : std::as_const(readingScreens)) {
        QVERIFY(Activate(screen.form));
        QTest::keyClick(screen.form, Qt::Key_Tab);
        QVERIFY2(!QApplication::focusWidget(), screen.name);

        QTest::mouseClick(screen.memo->viewport(), Qt::LeftButton, {}, QPoint(40, 20));
        QCOMPARE(QApplication::focusWidget(), screen.memo);
        const QString text = screen.memo->Lines->Text();
        QTest::keyClick(screen.memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.memo);
        QCOMPARE(screen.memo->Lines->Text(), text);
        screen.form->close();
    }
}

// A box without a scroll bar would hide whatever runs past its foot, so its
// text must end inside it.
void ReadingScreensTest::boxesWithoutScrollBarHoldTheirWholeText()
{
    for (const ReadingScreen& screen : std::as_const(readingScreens)) {
        if (screen.scrolls)
            continue;
        QVERIFY(Activate(screen.form));
        QVERIFY2(screen.memo->Lines->Text().size() > 100, screen.name);
        QVERIFY2(screen.memo->WholeTextFits(), screen.name);
        QVERIFY2(screen.memo->verticalScrollBar()->maximum() == 0, screen.name);
        screen.form->close();
    }
}

// The borderless box shows the sky blue right up to its edges, with the navy
// text on it.
void ReadingScreensTest::checksAndBalancesTextStandsOnTheBlue()
{
    QVERIFY(Activate(FormR23));
    const QImage screen = FormR23->grab().toImage();
    const QRect box = FormR23->Memo1->geometry();
    const QColor blue = ToQColor(clPanelBlue);
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QCOMPARE(screen.pixelColor(corner), blue);
    bool navy = false;
    for (int y = box.top(); y <= box.bottom() && !navy; ++y) {
        for (int x = box.left(); x <= box.right() && !navy; ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            navy = pixel.blue() > 60 && pixel.red() < 40 && pixel.green() < 40;
        }
    }
    QVERIFY(navy);
    FormR23->close();
}

CAPITOL_TEST_MAIN(ReadingScreensTest)
#include "ReadingScreensTest.moc"
