// Text on the screens' own grounds stays readable whatever the desktop's
// colours: a system text colour is kept where it stands out from a fixed
// ground, black takes its place where it does not, and every other pair of
// colours is shown as stored.
#include "TestSupport.h"

#include "Palette.h"
#include "ScreenColor.h"

#include <QApplication>
#include <QPalette>

// Checks the measured contrast of two colours, then the text colour chosen for a ground. Each test
// runs once per row of the _data function that bears its name, and its QFETCH names and types must
// match the columns declared there. TextColorOn is given no palette, so the second test passes the
// desktop's colours through the application's palette, which all rows share.
class TextContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsTheGuidelinesDo_data();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void textKeepsItsContrastWithTheGround_data();
    void textKeepsItsContrastWithTheGround();
    // Qt Test calls this after each data row, so one row's desktop colours do not reach the next.
    void cleanup() { QApplication::setPalette(QPalette()); }
};

void TextContrastTest::contrastIsMeasuredAsTheGuidelinesDo_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << QColor(0x21B9F8) << QColor(0x21B9F8) << 1.0;
    QTest::newRow("mid grey on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("dark theme's text on the boxes' cyan") << QColor(0xF0F0F0) << QColor(0xBAEBED) << 1.14;
    QTest::newRow("dark theme's text on the blue") << QColor(0xF0F0F0) << QColor(0x21B9F8) << 1.97;
}

void TextContrastTest::contrastIsMeasuredAsTheGuidelinesDo()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The ratios in the table are rounded to two decimals, hence the tolerance; a failure prints
    // the ratio measured.
    QVERIFY2(qAbs(ContrastRatio(one, other) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(one, other))));
}

void TextContrastTest::textKeepsItsContrastWithTheGround_data()
{
    QTest::addColumn<QColor>("desktopText");
    QTest::addColumn<TColor>("text");
    QTest::addColumn<TColor>("ground");
    QTest::addColumn<QColor>("shown");
    const QColor black(Qt::black);
    const QColor light(0xF0F0F0);
    const QColor darkGrey(0x2E3436);
    QTest::newRow("light theme: its black on the cyan") << black << clWindowText << clMemoCyan << black;
    // A grey that is not black shows that the desktop's colour is really kept, which the row above
    // cannot tell from the fallback to black.
    QTest::newRow("light theme: its dark grey on the blue") << darkGrey << clWindowText << clPanelBlue << darkGrey;
    QTest::newRow("dark theme: black, not its light text, on the cyan") << light << clWindowText << clMemoCyan << black;
    QTest::newRow("dark theme: black, not its light text, on the blue")
        << light << clWindowText << clPanelBlue << black;
    QTest::newRow("dark theme: a fixed colour as stored") << light << clNavy << clPanelBlue << QColor(0x000080);
    QTest::newRow("dark theme: its light text on its own ground") << light << clWindowText << clWindow << light;
    // This row and the next enclose the limit: 0x767676 on white has a ratio of 4.54 and stays,
    // 0x777777 has about 4.48 and turns black.
    QTest::newRow("a grey just readable on white stays")
        << QColor(0x767676) << clWindowText << clWhite << QColor(0x767676);
    QTest::newRow("a grey just too light for white gives way") << QColor(0x777777) << clWindowText << clWhite << black;
}

void TextContrastTest::textKeepsItsContrastWithTheGround()
{
    QFETCH(QColor, desktopText);
    QFETCH(TColor, text);
    QFETCH(TColor, ground);
    QFETCH(QColor, shown);
    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::WindowText, desktopText);
    // Matters to the clWindow row, whose ground comes from the desktop: light text stands out from
    // this dark base and so stays.
    desktop.setColor(QPalette::Base, QColor(0x242424));
    QApplication::setPalette(desktop);
    QCOMPARE(TextColorOn(text, ground), shown);
}

CAPITOL_TEST_MAIN(TextContrastTest)
#include "TextContrastTest.moc"
