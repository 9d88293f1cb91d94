// The screens on a screen of twice the pixel density (and of one and a half):
// text breaks into the same lines as unscaled and is drawn at the scaled
// size, pictures and faces are scaled smoothly as a whole, and the player's
// frame and glyph outlines keep their width in the screen's own pixels. The
// test runs at a ratio of 2; the unscaled and the 1.5 layouts come from this
// program started again at those ratios, which writes what it laid out.
#include "TestSupport.h"

#include "Palette.h"
#include "ScreenColor.h"
#include "TApplication.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMediaPlayer.h"
#include "TMemo.h"
#include "TStrings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

namespace {

constexpr char LayoutFileVariable[] = "CAPITOL_TEXT_LAYOUT_FILE";

TForm* Screen(const QString& unit)
{
    for (const auto& form : Application->Forms()) {
        if (form->UnitName() == unit)
            return form.get();
    }
    return nullptr;
}

// The rows of a control's grab that hold anything but its ground colour.
int InkHeight(QWidget* control, QRgb ground)
{
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ground) {
                top = std::min(top, y);
                bottom = y;
                break;
            }
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

// Text whose drawn size is checked: the theory screen's heading, a label
// filled as outlines on a scaled screen, and a reading text, drawn from the
// glyph cache; each on its ground, a text box within its frame.
struct InkedText
{
    const char* what;
    const char* unit;
    const char* control;
    TColor ground;
};
constexpr InkedText InkedTexts[]
    = {{"heading", "UnUoE", "Label1", clPanelBlue}, {"reading text", "UnitR12", "Memo1", clMemoCyan}};

QWidget* InkedControl(const InkedText& text)
{
    QWidget* control = Screen(QLatin1String(text.unit))->findChild<QWidget*>(QLatin1String(text.control));
    if (auto* memo = qobject_cast<TMemo*>(control))
        return memo->viewport();
    return control;
}

// "ink UnUoE.Label1 ": what precedes the ink height on its line of the layout.
QString InkPrefix(const InkedText& text)
{
    return QStringLiteral("ink %1.%2 ").arg(QLatin1String(text.unit), QLatin1String(text.control));
}

// Every label's lines and width, every text box's rows per line, and the ink
// height of each inked text, as this process lays them out.
QStringList TextLayout()
{
    QStringList layout;
    for (const auto& form : Application->Forms()) {
        const QString unit = form->UnitName() + QLatin1Char('.');
        for (TLabel* label : form->findChildren<TLabel*>()) {
            QStringList lines;
            for (int line = 0; line < label->LineCount(); ++line)
                lines.append(label->LineText(line));
            layout.append(QStringLiteral("%1%2 %3 x %4: %5")
                              .arg(unit, label->objectName())
                              .arg(label->width())
                              .arg(label->height())
                              .arg(lines.join(QLatin1Char('|'))));
        }
        for (TMemo* memo : form->findChildren<TMemo*>()) {
            QStringList rows;
            for (int line = 0; line < memo->Lines->Count(); ++line)
                rows.append(QString::number(memo->RowCount(line)));
            layout.append(QStringLiteral("%1%2 rows %3").arg(unit, memo->objectName(), rows.join(QLatin1Char(','))));
        }
    }
    for (const InkedText& text : InkedTexts)
        layout.append(InkPrefix(text) + QString::number(InkHeight(InkedControl(text), ToQColor(text.ground).rgb())));
    return layout;
}

// The share of the device pixels' 2 x 2 blocks within a control's grab that
// are not of one colour: none where a picture is only enlarged pixel by pixel.
double MixedBlocks(QWidget* control)
{
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int mixed = 0, blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner;
            ++blocks;
        }
    }
    return blocks ? double(mixed) / blocks : 0;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The grab of the reading text's box, which a process started again writes
// beside its layout.
QString GrabFileOf(const QString& layoutFile)
{
    return layoutFile + QStringLiteral(".png");
}

// In device pixels, as a file holds it.
QImage ReadingTextGrab()
{
    QImage grab = InkedControl(InkedTexts[1])->grab().toImage().convertToFormat(QImage::Format_RGB32);
    grab.setDevicePixelRatio(1);
    return grab;
}

} // namespace

// Started again with the file to write, the program lays the course out at
// the ratio it was given and writes what TextLayout finds, and the reading
// text's grab beside it.
class TextLayoutWriter : public QObject
{
    Q_OBJECT

private slots:
    void writeTextLayout()
    {
        QCOMPARE(CreateScreensIn(SourcePath("content")), QStringList());
        const QString file = qEnvironmentVariable(LayoutFileVariable);
        QVERIFY(WriteFile(file, TextLayout().join(QLatin1Char('\n')).toUtf8()));
        QVERIFY(ReadingTextGrab().save(GrabFileOf(file)));
    }
};

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textBreaksAsUnscaled_data();
    void textBreaksAsUnscaled();
    void textIsDrawnAtTheScaledSize_data();
    void textIsDrawnAtTheScaledSize();
    void textBoxDrawsAsLaidOutInItsOwnFont();
    void picturesAndFacesAreScaledSmoothly_data();
    void picturesAndFacesAreScaledSmoothly();
    void playerFrameAndGlyphKeepTheirWidths();
    void textBoxFrameFillsItsPixels();

private:
    QString LayoutFile(const QString& ratio, const QProcessEnvironment& settings) const;
    QStringList LayoutAt(const QString& ratio, const QProcessEnvironment& settings = {});

    QTemporaryDir scratch;
    QStringList unscaled;
};

void HighDensityTest::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QVERIFY(scratch.isValid());
    QCOMPARE(CreateScreensIn(SourcePath("content")), QStringList());
    unscaled = LayoutAt(QStringLiteral("1"));
}

// Where a process started again at the ratio, with the settings added to its
// environment, writes its layout; and the layout it writes.
QString HighDensityTest::LayoutFile(const QString& ratio, const QProcessEnvironment& settings) const
{
    return scratch.filePath(QStringLiteral("layout-%1%2.txt").arg(ratio, settings.keys().join(QString())));
}

QStringList HighDensityTest::LayoutAt(const QString& ratio, const QProcessEnvironment& settings)
{
    const QString file = LayoutFile(ratio, settings);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(settings);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
    environment.insert(QLatin1String(LayoutFileVariable), file);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationFilePath(), {});
    if (!program.waitForFinished(EventBoundMs) || program.exitCode() != 0)
        return {QStringLiteral("the layout at %1 was not written").arg(ratio)};
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return {QStringLiteral("no layout file at %1").arg(ratio)};
    return QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'));
}

void HighDensityTest::textBreaksAsUnscaled_data()
{
    QTest::addColumn<QString>("ratio");
    QTest::newRow("1.5") << QStringLiteral("1.5");
    QTest::newRow("2") << QStringLiteral("2");
}

// Every label breaks its caption into the same lines and takes the same
// width, every text box wraps each line into as many rows.
void HighDensityTest::textBreaksAsUnscaled()
{
    QFETCH(QString, ratio);
    const QStringList scaled = ratio == QLatin1String("2") ? TextLayout() : LayoutAt(ratio);
    QCOMPARE(scaled.size(), unscaled.size());
    // All but the ink heights, which scale.
    for (qsizetype i = 0; i < unscaled.size(); ++i) {
        if (!unscaled[i].startsWith(QLatin1String("ink ")))
            QCOMPARE(scaled[i], unscaled[i]);
    }
}

void HighDensityTest::textIsDrawnAtTheScaledSize_data()
{
    QTest::addColumn<int>("text");
    for (int text = 0; text < int(std::size(InkedTexts)); ++text)
        QTest::newRow(InkedTexts[text].what) << text;
}

// The letters are twice as tall in device pixels as unscaled, and drawn from
// glyphs of that size: their edges shade within single device pixels, not in
// blocks of two.
void HighDensityTest::textIsDrawnAtTheScaledSize()
{
    QFETCH(int, text);
    const InkedText& inked = InkedTexts[text];
    const QString prefix = InkPrefix(inked);
    const auto unscaledInk
        = std::find_if(unscaled.begin(), unscaled.end(), [&](const QString& line) { return line.startsWith(prefix); });
    QVERIFY2(unscaledInk != unscaled.end(), qPrintable(prefix));
    const int unscaledHeight = unscaledInk->mid(prefix.size()).toInt();
    QWidget* control = InkedControl(inked);
    const int scaledHeight = InkHeight(control, ToQColor(inked.ground).rgb());
    QVERIFY2(
        unscaledHeight > 20 && qAbs(scaledHeight - 2 * unscaledHeight) <= 2,
        qPrintable(QStringLiteral("ink %1 device pixels high, %2 unscaled").arg(scaledHeight).arg(unscaledHeight)));
    const double mixed = MixedBlocks(control);
    QVERIFY2(mixed > 0.02, qPrintable(QStringLiteral("%1 of the blocks mixed").arg(mixed)));
}

// A text box lays its text out in a font of its own, whose engine keeps
// FreeType's cache, and draws it in its own font. A process whose user turned
// FreeType's cache off lays out in the box's own font: the text it draws is
// the same to the pixel.
void HighDensityTest::textBoxDrawsAsLaidOutInItsOwnFont()
{
    QProcessEnvironment userSetting;
    userSetting.insert(QStringLiteral("QT_NO_FT_CACHE"), QStringLiteral("1"));
    QVERIFY(LayoutAt(QStringLiteral("2"), userSetting).size() > 1);
    const QImage inOwnFont(GrabFileOf(LayoutFile(QStringLiteral("2"), userSetting)));
    QVERIFY(!inOwnFont.isNull());
    QCOMPARE(ReadingTextGrab(), inOwnFont.convertToFormat(QImage::Format_RGB32));
}

void HighDensityTest::picturesAndFacesAreScaledSmoothly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("photograph") << QStringLiteral("Image4");
    QTest::newRow("title picture") << QStringLiteral("Image3");
    QTest::newRow("button face") << QStringLiteral("BitBtn1");
}

// On the title screen: a picture's corners and centre show its own pixels at
// the scaled places, and a picture or face blends neighbouring pixels where
// it is enlarged rather than repeating each one in a block.
void HighDensityTest::picturesAndFacesAreScaledSmoothly()
{
    QFETCH(QString, name);
    QWidget* control = Screen(QStringLiteral("UnHlavni"))->findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* image = qobject_cast<TImage*>(control)) {
        const QImage picture = image->Picture();
        const QImage scaled = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int right = std::min(picture.width(), control->width()) - 1;
        const int bottom = std::min(picture.height(), control->height()) - 1;
        for (const QPoint point : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            const QPoint device = point * 2 + QPoint(point.x() ? 1 : 0, point.y() ? 1 : 0);
            QVERIFY2(Near(scaled.pixel(device), picture.pixel(point), 8),
                     qPrintable(QStringLiteral("corner %1, %2").arg(point.x()).arg(point.y())));
        }
        const QPoint centre(right / 2, bottom / 2);
        QVERIFY(Near(scaled.pixel(centre * 2), picture.pixel(centre), 48));
    }
    const double mixed = MixedBlocks(control);
    QVERIFY2(mixed > 0.2, qPrintable(QStringLiteral("%1 of the blocks mixed").arg(mixed)));
}

// The listening screen's player: its first button's window-frame outline is
// two device pixels wide, and so is the outline of its glyph.
void HighDensityTest::playerFrameAndGlyphKeepTheirWidths()
{
    auto* player = Screen(QStringLiteral("UnListen"))->findChild<TMediaPlayer*>();
    QVERIFY(player);
    const QImage scaled = player->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb frame = ToQColor(clWindowFrame).rgb();
    const QRgb face = ToQColor(clBtnFace).rgb();
    const int row = player->height();
    QCOMPARE(scaled.pixel(0, row), frame);
    QCOMPARE(scaled.pixel(1, row), frame);
    QVERIFY(scaled.pixel(2, row) != frame);
    const QRect button = player->ButtonRect(player->ShownButtons().first());
    int glyph = 2 * button.left() + 8;
    while (glyph < 2 * button.right() && scaled.pixel(glyph, row) == face)
        ++glyph;
    QVERIFY2(glyph % 2 == 0, "the glyph's outline starts within a pixel of the screen");
    QCOMPARE(scaled.pixel(glyph + 1, row), scaled.pixel(glyph, row));
    QVERIFY(scaled.pixel(glyph + 2, row) != scaled.pixel(glyph, row));
}

// The transcript's one-pixel frame is two device pixels of one colour along
// each edge, with no ground showing between it and the box.
void HighDensityTest::textBoxFrameFillsItsPixels()
{
    auto* memo = Screen(QStringLiteral("UnListen"))->findChild<TMemo*>();
    QVERIFY(memo);
    const QImage scaled = memo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb frame = scaled.pixel(0, 0);
    const QRgb box = ToQColor(clMemoCyan).rgb();
    QVERIFY(frame != box);
    const int right = scaled.width() - 1, bottom = scaled.height() - 1;
    for (const QPoint edge : {QPoint(0, bottom / 2), QPoint(1, bottom / 2), QPoint(right / 2, 0), QPoint(right / 2, 1),
                              QPoint(right / 2, bottom - 1), QPoint(right / 2, bottom)})
        QCOMPARE(scaled.pixel(edge), frame);
    QCOMPARE(scaled.pixel(2, bottom / 2), box);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(LayoutFileVariable)) {
        TextLayoutWriter writer;
        return RunCourseTest(argc, argv, &writer);
    }
    qputenv("QT_SCALE_FACTOR", "2");
    HighDensityTest test;
    return RunCourseTest(argc, argv, &test);
}

#include "HighDensityTest.moc"
