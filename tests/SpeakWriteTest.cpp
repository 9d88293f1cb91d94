// The speaking and writing screens: the task labels, the layout sheet that
// the writing screen opens, and printing that sheet.
#include "TestSupport.h"

#include "FormLayout.h"
#include "PicturePrint.h"
#include "TApplication.h"
#include "TForm.h"
#include "TLabel.h"
#include "UnLay.h"
#include "UnSpeak1.h"
#include "UnWrite.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

// A one-line label with the settings a screen's stored layout gives one of its labels.
std::unique_ptr<TLabel> OneLineLabelLike(const QString& unit, const QString& name, const QString& caption)
{
    QFile file(QStringLiteral(":/layouts/%1.json").arg(unit));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    FormLayout layout;
    ReadFormLayout(file.readAll(), unit, layout);
    for (const ControlLayout& control : layout.Controls) {
        if (control.Name != name)
            continue;
        TLabelProperties settings = std::get<TLabelProperties>(control.Properties);
        settings.Caption = caption;
        settings.WordWrap = false;
        auto label = std::make_unique<TLabel>(nullptr);
        label->Load(settings);
        return label;
    }
    return nullptr;
}

QImage Pixels(QWidget* widget, const QRect& area)
{
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// One line drawn across a printed page: the rows it covers, where the longest
// dark run of its first row starts and ends, and its darkest grey level away
// from the run's ends, where it may cross other lines.
struct Rule
{
    int top;
    int bottom;
    int left;
    int right;
    int darkest;

    double Middle() const { return (top + bottom) / 2.0; }
};

// The horizontal lines of a page at least minimumLength pixels long.
QList<Rule> HorizontalRules(const QImage& page, int minimumLength)
{
    const auto level = [&page](int x, int y) { return x < page.width() ? qGray(page.pixel(x, y)) : 255; };
    QList<Rule> rules;
    for (int y = 0; y < page.height(); ++y) {
        int runStart = 0;
        int left = 0;
        int length = 0;
        for (int x = 0; x <= page.width(); ++x) {
            if (level(x, y) < 200)
                continue;
            if (x - runStart > length) {
                length = x - runStart;
                left = runStart;
            }
            runStart = x + 1;
        }
        if (length < minimumLength)
            continue;
        int darkest = 255;
        for (int x = left + length / 4; x < left + length * 3 / 4; ++x)
            darkest = std::min(darkest, level(x, y));
        if (!rules.isEmpty() && rules.last().bottom == y - 1) {
            rules.last().bottom = y;
            rules.last().darkest = std::min(rules.last().darkest, darkest);
        } else {
            rules.append({y, y, left, left + length - 1, darkest});
        }
    }
    return rules;
}

// Whether the page is dark at column x (give or take a pixel) on every row from top to bottom.
bool DarkColumn(const QImage& page, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        int level = 255;
        for (int dx = -1; dx <= 1; ++dx)
            level = std::min(level, qGray(page.pixel(std::clamp(x + dx, 0, page.width() - 1), y)));
        if (level >= 200)
            return false;
    }
    return true;
}

// A box drawn with the two given horizontal rules as its top and bottom edges.
bool IsBox(const QImage& page, const Rule& top, const Rule& bottom)
{
    return std::abs(top.left - bottom.left) <= 2 && std::abs(top.right - bottom.right) <= 2
        && DarkColumn(page, top.left, top.bottom, bottom.top) && DarkColumn(page, top.right, top.bottom, bottom.top);
}

// Clicks a button whose handler opens a modal dialog, and answers the dialog.
void ClickAndAnswer(QAbstractButton* button, bool accept)
{
    const ModalAnswer answer([accept](QDialog* dialog) { accept ? dialog->accept() : dialog->reject(); });
    const Watchdog watchdog("the print dialog was not answered");
    button->click();
    QVERIFY(answer.Answered());
}

} // namespace

class SpeakWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void talkTopicBreaksIntoTwoLines();
    void layoutButtonShowsOneSheetInFront();
    void printingTheSheetMakesOnePage();
    void cancellingThePrintDialogPrintsNothing();
    void printingFailuresAreExplained_data();
    void printingFailuresAreExplained();

private:
    QTemporaryDir workingFolder;
};

void SpeakWriteTest::initTestCase()
{
    QVERIFY(workingFolder.isValid());
    QVERIFY(CopyFolder(SourcePath("content"), workingFolder.path()));
    const QStringList boxes = CreateScreensIn(workingFolder.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

// The topic label wraps into exactly its two lines; the run of spaces before
// "System" hangs at the end of the first, so the second starts at the left edge.
void SpeakWriteTest::talkTopicBreaksIntoTwoLines()
{
    QVERIFY(Activate(FormSpeak1));
    TLabel* label = FormSpeak1->Label1;
    QCOMPARE(label->LineCount(), 2);
    QCOMPARE(label->height(), 90);
    const QStringList lines = {QStringLiteral("Now you have 5 minutes for this task: speak about the"),
                               QStringLiteral("System of Checks and Balances.")};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto alone = OneLineLabelLike(QStringLiteral("UnSpeak1"), QStringLiteral("Label1"), lines[i]);
        QVERIFY(alone);
        QCOMPARE(alone->height(), 45);
        const int top = int(i) * 45;
        QVERIFY2(
            Pixels(label, QRect(0, top, alone->width(), 45)) == Pixels(alone.get(), alone->rect()),
            qPrintable(QStringLiteral("line %1 does not show \"%2\" from the left edge").arg(i + 1).arg(lines[i])));
    }
    FormSpeak1->close();
}

// "Layout" brings the one sheet to the front each time; the sheet stays open
// when the writing screen is closed, with the focus on its "Print" button.
void SpeakWriteTest::layoutButtonShowsOneSheetInFront()
{
    QVERIFY(Activate(FormWrite));
    QCOMPARE(QApplication::focusWidget(), FormWrite->BitBtn1);
    QTest::mouseClick(FormWrite->BitBtn1, Qt::LeftButton);
    QVERIFY(WaitActive(FormLay));
    FormLay->move(300, 100);

    QVERIFY(Activate(FormWrite));
    QTest::mouseClick(FormWrite->BitBtn1, Qt::LeftButton);
    QVERIFY(WaitActive(FormLay));
    QCOMPARE(FormLay->pos(), QPoint(300, 100));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* window) { return window->isVisible() && window->windowTitle() == "Layout"; }),
             1);

    FormWrite->close();
    QVERIFY(FormLay->isVisible());
    QCOMPARE(QApplication::focusWidget(), FormLay->BitBtn1);
    QVERIFY(RecordedBoxes().isEmpty());
}

// "Print", answered with Print to a PDF file, prints one page named after the
// program: the heading box, the writing box and its 20 ruled lines, evenly
// spaced and scaled to the width of the printable area. The tests see no print
// server, so the dialog can offer no printer but the PDF file.
void SpeakWriteTest::printingTheSheetMakesOnePage()
{
    const QString pdf = workingFolder.filePath(QStringLiteral("sheet.pdf"));
    QPrinter* printer = FormLay->PrintDialog1->Printer();
    printer->setOutputFileName(pdf);
    QVERIFY(Activate(FormLay));
    ClickAndAnswer(FormLay->BitBtn1, true);
    QVERIFY2(RecordedBoxes().isEmpty(), qPrintable(RecordedBoxes().join('\n')));
    QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer->outputFileName(), pdf);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(EventBoundMs));
    QCOMPARE(info.exitCode(), 0);
    const QStringList titles = QString::fromUtf8(info.readAllStandardOutput())
                                   .split(QLatin1Char('\n'))
                                   .filter(QRegularExpression(QStringLiteral("^Title:")));
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first().mid(6).trimmed(), Application->Title() + QStringLiteral(" – layout sheet"));

    QProcess rasteriser;
    rasteriser.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf,
                      workingFolder.filePath(QStringLiteral("page"))});
    QVERIFY(rasteriser.waitForFinished(EventBoundMs));
    QCOMPARE(rasteriser.exitCode(), 0);
    const QStringList pages = QDir(workingFolder.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pages.size(), 1);
    const QImage page(workingFolder.filePath(pages.first()));
    QVERIFY(!page.isNull());

    const QList<Rule> rules = HorizontalRules(page, page.width() / 2);
    QList<Rule> edges;
    QList<Rule> ruled;
    for (const Rule& rule : rules)
        (rule.darkest < 90 ? edges : ruled).append(rule);
    QCOMPARE(edges.size(), 4);
    QCOMPARE(ruled.size(), 20);
    QVERIFY(IsBox(page, edges[0], edges[1]));
    QVERIFY(IsBox(page, edges[2], edges[3]));
    QVERIFY(edges[1].bottom < edges[2].top);
    QVERIFY(edges[2].bottom < ruled.first().top && ruled.last().bottom < edges[3].top);

    // The sheet is 522 pixels wide and its writing box 424 of them.
    const double sheetWidth = printer->pageRect(QPrinter::Inch).width() * 100;
    const double scale = sheetWidth / 522;
    QVERIFY(std::abs(edges[2].right - edges[2].left + 1 - 424 * scale) <= 3);
    for (qsizetype i = 1; i < ruled.size(); ++i)
        QVERIFY(std::abs(ruled[i].Middle() - ruled[i - 1].Middle() - 24 * scale) <= 1.5);
}

void SpeakWriteTest::cancellingThePrintDialogPrintsNothing()
{
    const QString pdf = workingFolder.filePath(QStringLiteral("cancelled.pdf"));
    FormLay->PrintDialog1->Printer()->setOutputFileName(pdf);
    QVERIFY(Activate(FormLay));
    ClickAndAnswer(FormLay->BitBtn1, false);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(RecordedBoxes().isEmpty());
}

void SpeakWriteTest::printingFailuresAreExplained_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such picture")
        << ":/assets/no-such-sheet.pic"
        << "unprinted.pdf"
        << "Printing failed: :/assets/no-such-sheet.pic is not a picture that can be printed";
    QTest::newRow("a JPEG is no drawing")
        << ":/assets/layout-sheet.jpg"
        << "unprinted.pdf"
        << "Printing failed: :/assets/layout-sheet.jpg is not a picture that can be printed";
    QTest::newRow("folder missing") << ":/assets/layout-sheet.pic"
                                    << "no-such-folder/unprinted.pdf"
                                    << "Printing failed: %1/no-such-folder/unprinted.pdf could not be written";
}

void SpeakWriteTest::printingFailuresAreExplained()
{
    QFETCH(QString, picture);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QPrinter printer;
    printer.setOutputFileName(workingFolder.filePath(output));
    try {
        PrintPicturePage(&printer, picture, QStringLiteral("unprinted"));
        QFAIL("printing did not fail");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message.arg(workingFolder.path()));
    }
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

CAPITOL_TEST_MAIN(SpeakWriteTest)
#include "SpeakWriteTest.moc"
