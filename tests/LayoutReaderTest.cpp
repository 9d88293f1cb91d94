// Stored layouts the program refuses: each is refused with the same message,
// naming the layout and the control, by the reader the screens are built
// with and by the layout compiler, which then stops the build.
#include "TestSupport.h"

#include "FormLayout.h"
#include "LayoutReader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Each row of the table pairs one malformed layout with the exact message expected for it. The
// test reads the row with ReadFormLayout in this process, then writes the same bytes to a
// temporary file and runs the layout compiler on it, so the two have to agree word for word. Many
// rows come from Layout, which splices a single fault into an otherwise good layout; with nothing
// spliced in, it supplies the good layout of the last test. No screens are created, and the rows
// share no state.
class LayoutReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void badLayoutsAreRefusedAtRunTimeAndAtBuildTime_data();
    void badLayoutsAreRefusedAtRunTimeAndAtBuildTime();
    void aGoodLayoutIsReadWhole();
};

namespace {

// A layout of a label, a button and a picture, with the given parts in
// place of the label's properties and the form's.
QByteArray Layout(const char* label, const char* form = "")
{
    // The form's part goes before "Controls" and must end with a comma; the label's part follows
    // "Height" and must begin with one. So the part , "Left": "10" yields "Height": 20, "Left":
    // "10"}.
    return QByteArray(R"({"Caption": "Bad", "Color": "clPanelBlue", )") + form + R"( "Controls": [
        {"Class": "TLabel", "Name": "Label1", "Left": 0, "Top": 0, "Width": 80, "Height": 20)"
        + label + R"(},
        {"Class": "TBitBtn", "Name": "BitBtn1", "Left": 0, "Top": 20, "Width": 118, "Height": 28,
         "Glyph": "face-task.bmp", "OnClick": "BitBtn1Click"},
        {"Class": "TImage", "Name": "Image1", "Left": 0, "Top": 50, "Width": 10, "Height": 10,
         "Picture": "background.jpg"}
    ]})";
}

} // namespace

void LayoutReaderTest::badLayoutsAreRefusedAtRunTimeAndAtBuildTime_data()
{
    QTest::addColumn<QByteArray>("layout");
    // Qt Test stores a bare literal streamed into a row as a QString, so this column has to be of
    // that type.
    QTest::addColumn<QString>("message");
    QTest::newRow("misspelt key") << Layout(R"(, "Captoin": "Kept")") << "Bad.Label1: unknown key Captoin";
    QTest::newRow("misspelt key of the form") << Layout("", R"("Colour": "clNavy",)") << "Bad: unknown key Colour";
    QTest::newRow("misspelt key of a font")
        << Layout(R"(, "Font": {"Name": "Arial", "Hieght": 20})") << "Bad.Label1.Font: unknown key Hieght";
    QTest::newRow("handler as a number") << Layout("", R"("OnCreate": 42,)") << "Bad: OnCreate must be a text";
    QTest::newRow("handler that is no name")
        << Layout("", R"("OnCreate": "Form Create",)") << "Bad: OnCreate \"Form Create\" is not a handler's name";
    QTest::newRow("click on a label") << Layout(R"(, "OnClick": "Label1Click")")
                                      << "Bad.Label1: only a button has OnClick";
    QTest::newRow("number for a text") << Layout(R"(, "Caption": 7)") << "Bad.Label1: Caption must be a text";
    // The label already has "Left": 0, so this row relies on the later of two equal keys being the
    // one read.
    QTest::newRow("text for a number") << Layout(R"(, "Left": "10")") << "Bad.Label1: Left must be a whole number";
    QTest::newRow("unknown colour") << Layout(R"(, "Color": "clSkyBlue")") << "Bad.Label1: Color is not a colour";
    QTest::newRow("unknown font style") << Layout(R"(, "Font": {"Style": ["fsShadow"]})")
                                        << "Bad.Label1.Font: unknown font style";
    QTest::newRow("unknown character set") << Layout(R"(, "Font": {"Charset": "KLINGON_CHARSET"})")
                                           << "Bad.Label1.Font: unknown character set KLINGON_CHARSET";
    // From here on the rows spell out whole layouts. Their controls leave out position and size,
    // so the expected message also shows that the omission is not what gets reported.
    QTest::newRow("unknown class") << QByteArray(R"({"Controls": [{"Class": "TPanel", "Name": "Panel1"}]})")
                                   << "Bad.Panel1: unknown class TPanel";
    QTest::newRow("missing picture") << QByteArray(
        R"({"Controls": [{"Class": "TImage", "Name": "Image1", "Picture": "nowhere.jpg"}]})")
                                     << "Bad.Image1: Picture nowhere.jpg does not exist";
    QTest::newRow("unknown player button") << QByteArray(
        R"({"Controls": [{"Class": "TMediaPlayer", "Name": "MediaPlayer1", "VisibleButtons": ["btRewind"]}]})")
                                           << "Bad.MediaPlayer1: VisibleButtons names an unknown button btRewind";
    QTest::newRow("two controls of one name")
        << QByteArray(R"({"Controls": [{"Class": "TLabel", "Name": "Label1"}, {"Class": "TLabel", "Name": "Label1"}]})")
        << "Bad: two controls are named Label1";
    QTest::newRow("a name no field can have")
        << QByteArray(R"({"Controls": [{"Class": "TLabel", "Name": "My label"}]})")
        << "Bad: a control's name \"My label\" is not a name a field can have";
    QTest::newRow("a text box that is not read-only")
        << QByteArray(R"({"Controls": [{"Class": "TMemo", "Name": "Memo1", "ReadOnly": false}]})")
        << "Bad.Memo1: a text box is always read-only";
    QTest::newRow("not JSON") << QByteArray("{\"Caption\": ") << "Bad: unterminated object";
}

void LayoutReaderTest::badLayoutsAreRefusedAtRunTimeAndAtBuildTime()
{
    QFETCH(QByteArray, layout);
    QFETCH(QString, message);

    FormLayout read;
    try {
        // QFAIL returns from the test, so a layout that is wrongly accepted never reaches the
        // compiler half.
        ReadFormLayout(layout, QStringLiteral("Bad"), read);
        QFAIL("the reader took the layout");
    } catch (const ELayoutError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }

    const QTemporaryDir folder;
    // The compiler is given only paths, so the file's name has to supply the same "Bad" that the
    // reader was passed above.
    const QString file = folder.filePath(QStringLiteral("Bad.json"));
    const QString header = folder.filePath(QStringLiteral("BadLayout.h"));
    QVERIFY(WriteFile(file, layout));
    QProcess compiler;
    compiler.start(QStringLiteral(CAPITOL_LAYOUTGEN), {file, header, SourcePath(QString())});
    // This is also false when the compiler could not be started at all.
    QVERIFY(compiler.waitForFinished(EventBoundMs));
    QCOMPARE(compiler.exitStatus(), QProcess::NormalExit);
    QCOMPARE(compiler.exitCode(), 1);
    // The whole error output is compared, so one extra line from the compiler fails the row.
    QCOMPARE(QString::fromUtf8(compiler.readAllStandardError()),
             QStringLiteral("layoutgen: %1: %2\n").arg(file, message));
    // A header left behind could be taken for an up-to-date one by a later build.
    QVERIFY(!QFile::exists(header));
}

// The same layout, good: every control with its class and properties, the
// label's font and colour taken from the form where it says nothing.
void LayoutReaderTest::aGoodLayoutIsReadWhole()
{
    FormLayout read;
    ReadFormLayout(Layout(""), QStringLiteral("Good"), read);
    // The layout is read under the name Good, so "Bad" can only come from the stored caption.
    QCOMPARE(read.Caption, QStringLiteral("Bad"));
    QCOMPARE(read.Controls.size(), 3);
    QCOMPARE(read.Controls[0].ClassName(), QStringLiteral("TLabel"));
    // std::get throws if the control holds the properties of another class, so this checks their
    // type too.
    QCOMPARE(std::get<TLabelProperties>(read.Controls[0].Properties).Color, read.Color);
    QCOMPARE(read.Controls[1].OnClick, QStringLiteral("BitBtn1Click"));
    QVERIFY(read.Controls[1].Windowed());
    // The layout stores no tab order. The button is second in the list yet comes first, at 0, so
    // the label before it must not take a place.
    QCOMPARE(read.Controls[1].TabOrder, 0);
    // The stored name is only background.jpg; the reader turns it into a resource path.
    QCOMPARE(std::get<TImageProperties>(read.Controls[2].Properties).PicturePath,
             QStringLiteral(":/assets/background.jpg"));
}

CAPITOL_TEST_MAIN(LayoutReaderTest)
#include "LayoutReaderTest.moc"
