// The pictures, button faces and icon compiled into the program: each where
// the screens look for it, in the file format and at the size they expect.
#include "JpegDecoder.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

// Checks the compiled-in resources under :/assets/ on two levels. One reads header fields straight
// from the stored bytes, turns them into a line of text and compares it with the line built from
// the manifest. The other looks at pixels, decoding the JPEG pictures and the icon but taking
// bitmap pixels from the raw bytes. The manifest feeds both the format rows and the bitmap pixel
// rows, and a name's ending picks the reader as well as the expected text.
const QRgb panelBlue = qRgb(33, 185, 248);

struct StoredAsset
{
    const char* name;
    int width;
    int height;
};

// A new entry gets a format row by itself, and a pixel row too if it ends in .bmp. The endings are
// matched in lower case, and any name without .jpg or .bmp is held to the icon format.
const StoredAsset manifest[] = {
    {"background.jpg", 1200, 650},
    {"footer.jpg", 1240, 200},
    {"title-gradient.jpg", 1240, 600},
    {"photo-white-house.jpg", 642, 417},
    {"credit-plate.jpg", 248, 73},
    {"listening-numbers.jpg", 52, 340},
    {"diagram-branches.jpg", 558, 349},
    {"cartoons-upper.jpg", 912, 261},
    {"cartoons-lower.jpg", 1005, 266},
    {"layout-sheet.jpg", 522, 566},
    {"title-political-system-of-the.jpg", 565, 98},
    {"title-usa.jpg", 221, 141},
    {"title-menu.jpg", 227, 98},
    {"title-listening.jpg", 174, 70},
    {"title-reading.jpg", 154, 70},
    {"title-speaking.jpg", 168, 70},
    {"title-use-of-english.jpg", 259, 70},
    {"title-writing.jpg", 151, 70},
    {"title-flag.jpg", 382, 59},
    {"title-results.jpg", 242, 81},
    {"title-executive-branch.jpg", 420, 92},
    {"title-juridical-branch.jpg", 392, 92},
    {"title-legislative-branch.jpg", 445, 92},
    {"title-usa-history-and-now.jpg", 591, 92},
    {"title-political-parties.jpg", 670, 92},
    {"title-checks-and-balances.jpg", 734, 92},
    {"title-report.jpg", 259, 92},
    {"face-menu.bmp", 244, 39},
    {"face-task.bmp", 119, 29},
    {"face-task-1.bmp", 118, 29},
    {"face-task-2.bmp", 118, 29},
    {"face-hide-text.bmp", 168, 29},
    {"face-show-text.bmp", 170, 29},
    {"face-key-words.bmp", 168, 29},
    {"face-results.bmp", 166, 29},
    {"face-executive-branch.bmp", 275, 29},
    {"face-juridical-branch.bmp", 275, 29},
    {"face-legislative-branch.bmp", 278, 29},
    {"face-usa-history-and-now.bmp", 392, 29},
    {"face-political-parties.bmp", 392, 29},
    {"face-checks-and-balances.bmp", 394, 29},
    {"face-layout.bmp", 118, 29},
    {"face-print.bmp", 93, 29},
    {"face-uoe-task-1.bmp", 143, 31},
    {"face-uoe-task-2.bmp", 143, 31},
    {"face-uoe-task-3.bmp", 143, 31},
    {"face-uoe-task-4.bmp", 143, 31},
    {"face-uoe-task-5.bmp", 143, 31},
    {"face-uoe-task-6.bmp", 143, 31},
    {"mainicon.ico", 32, 32},
};

// A file that cannot be opened gives an empty array, the same as an empty file, so callers need
// only one test for both.
QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The caller must make sure that two bytes exist at the offset; the offset itself need not be
// aligned.
quint16 bigEndian16(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint16 littleEndian16(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// Signed, because a bitmap's height may be negative.
qint32 littleEndian32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<qint32>(data.constData() + at);
}

// The first frame header (SOFn) of a JPEG file: its kind, components and size.
QString describeJpeg(const QByteArray& data)
{
    if (!data.startsWith("\xFF\xD8"))
        return QStringLiteral("not a JPEG file");
    // A segment's length counts its own two bytes but not the two marker bytes, hence the step of
    // 2 plus length: a segment at 2 with length 16 puts the next marker at 20. The bound of 10
    // covers the furthest byte read below, at + 9.
    for (qsizetype at = 2; at + 10 <= data.size(); at += 2 + bigEndian16(data, at + 2)) {
        const uchar marker = uchar(data[at + 1]);
        if (uchar(data[at]) != 0xFF)
            return QStringLiteral("broken marker at %1").arg(at);
        // C4, C8 and CC lie within the range of frame markers but do not start a frame, so they
        // are stepped over like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The frame header stores height before width, so the offsets 7 and 5 are read in reverse
        // to give width x height.
        if (frame)
            return QStringLiteral("JPEG SOF%1, %2 components, %3 x %4")
                .arg(marker - 0xC0)
                .arg(uchar(data[at + 9]))
                .arg(bigEndian16(data, at + 7))
                .arg(bigEndian16(data, at + 5));
    }
    return QStringLiteral("JPEG without a frame header");
}

// The headers of a bitmap file; a positive height stores the rows bottom-up.
QString describeBitmap(const QByteArray& data)
{
    // 54 bytes are the 14-byte file header and the 40-byte information header, which hold every
    // field read below.
    if (data.size() < 54 || !data.startsWith("BM"))
        return QStringLiteral("not a bitmap file");
    const qint32 height = littleEndian32(data, 22);
    // Four bytes a pixel means rows need no padding. A 244 x 39 face takes 244 * 39 * 4 = 38064
    // bytes; with pixels starting at 54, the file must be 38118 bytes long. The product is made in
    // 64 bits so that large header values do not overflow 32.
    const qint64 pixelBytes = qint64(littleEndian32(data, 18)) * qAbs(height) * 4;
    const bool complete
        = littleEndian32(data, 2) == data.size() && littleEndian32(data, 10) + pixelBytes == data.size();
    return QStringLiteral("BMP header %1, %2 bpp, compression %3, %4 x %5 %6, %7")
        .arg(littleEndian32(data, 14))
        .arg(littleEndian16(data, 28))
        .arg(littleEndian32(data, 30))
        .arg(littleEndian32(data, 18))
        .arg(qAbs(height))
        .arg(height > 0 ? "bottom-up" : "top-down")
        .arg(complete ? "complete" : "sizes do not add up");
}

// The icon directory and the header of its first image, whose height counts
// the colour bitmap and the mask.
QString describeIcon(const QByteArray& data)
{
    // 22 bytes are the 6-byte directory and one 16-byte entry, and 40 more are the bitmap header
    // of the image.
    if (data.size() < 22 + 40 || littleEndian16(data, 0) != 0 || littleEndian16(data, 2) != 1)
        return QStringLiteral("not an icon file");
    // The first entry starts at byte 6 and keeps the offset of its image 12 bytes further on.
    const qint32 image = littleEndian32(data, 18);
    if (image < 0 || image + 40 > data.size())
        return QStringLiteral("icon image outside the file");
    return QStringLiteral("ICO %1 image, %2 x %3, %4 bpp, bitmap %5 x %6 at %7 bpp")
        .arg(littleEndian16(data, 4))
        .arg(uchar(data[6]))
        .arg(uchar(data[7]))
        .arg(littleEndian16(data, 12))
        .arg(littleEndian32(data, image + 4))
        .arg(littleEndian32(data, image + 8))
        .arg(littleEndian16(data, image + 14));
}

QString expectedFormat(const QString& name, int width, int height)
{
    if (name.endsWith(".jpg"))
        return QStringLiteral("JPEG SOF0, 3 components, %1 x %2").arg(width).arg(height);
    if (name.endsWith(".bmp"))
        return QStringLiteral("BMP header 40, 32 bpp, compression 0, %1 x %2 bottom-up, complete")
            .arg(width)
            .arg(height);
    // Both places marked %1 take the width. For 32 x 32 the bitmap is expected as 32 x 64, the
    // doubled height making room for the mask.
    return QStringLiteral("ICO 1 image, %1 x %2, 4 bpp, bitmap %1 x %3 at 4 bpp")
        .arg(width)
        .arg(height)
        .arg(2 * height);
}

QString describe(const QString& name, const QByteArray& data)
{
    if (name.endsWith(".jpg"))
        return describeJpeg(data);
    if (name.endsWith(".bmp"))
        return describeBitmap(data);
    return describeIcon(data);
}

// The worst single channel counts, not the sum: (33, 185, 248) against (34, 183, 248) gives 2.
// Alpha is ignored.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// The largest distance of any pixel's channel from the colour.
int largestDistance(const QImage& image, QRgb colour)
{
    // An image without pixels yields 0, a perfect match, so tests must rule out a null image
    // before trusting a small result.
    int largest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            largest = std::max(largest, channelDistance(image.pixel(x, y), colour));
    return largest;
}

QImage decodedPicture(const QString& name)
{
    return DecodeJpeg(resource(":/assets/" + name));
}

} // namespace

// Qt Test runs a slot ending in _data to fill the rows of the slot with the same name without that
// ending, so the two must be renamed together.
class AssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void storedFormat_data();
    void storedFormat();
    void plainPicturesAreGroundBlue_data();
    void plainPicturesAreGroundBlue();
    void gradientChangesOnlyDownwards();
    void facePixels_data();
    void facePixels();
    void iconLoadsUnderItsResourceName();
};

void AssetsTest::storedFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    for (const StoredAsset& asset : manifest)
        QTest::newRow(asset.name) << QString(asset.name) << expectedFormat(asset.name, asset.width, asset.height);
}

void AssetsTest::storedFormat()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    const QByteArray data = resource(":/assets/" + name);
    // Without this check a missing resource would be reported as a file of the wrong format.
    QVERIFY2(!data.isEmpty(), qPrintable(name + " is not in the resources"));
    QCOMPARE(describe(name, data), format);
}

void AssetsTest::plainPicturesAreGroundBlue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("standard background, exact") << "background.jpg" << 0;
    QTest::newRow("footer strip, within one unit") << "footer.jpg" << 1;
}

void AssetsTest::plainPicturesAreGroundBlue()
{
    QFETCH(QString, name);
    QFETCH(int, tolerance);
    const QImage picture = decodedPicture(name);
    QVERIFY(!picture.isNull());
    QVERIFY(largestDistance(picture, panelBlue) <= tolerance);
}

void AssetsTest::gradientChangesOnlyDownwards()
{
    const QImage gradient = decodedPicture("title-gradient.jpg");
    QVERIFY(!gradient.isNull());
    QCOMPARE(largestDistance(gradient.copy(0, 0, gradient.width(), 1), panelBlue), 0);
    // Each row is measured against its own first pixel, so the colour may differ between rows but
    // not within one.
    for (int y = 0; y < gradient.height(); ++y) {
        const QImage row = gradient.copy(0, y, gradient.width(), 1);
        QVERIFY2(largestDistance(row, row.pixel(0, 0)) == 0, qPrintable(QString("row %1 is not one colour").arg(y)));
    }
    const QRgb bottom = gradient.pixel(0, gradient.height() - 1);
    QVERIFY2(qRed(bottom) > 180 && qGreen(bottom) > 200 && qBlue(bottom) < 100, "the bottom row is not lime yellow");
}

void AssetsTest::facePixels_data()
{
    QTest::addColumn<QString>("name");
    for (const StoredAsset& asset : manifest)
        if (QByteArray(asset.name).endsWith(".bmp"))
            QTest::newRow(asset.name) << QString(asset.name);
}

// Every pixel's fourth byte is 255, and the lower-left pixel, the first one
// stored, has a colour of its own: it is the face's transparent colour.
void AssetsTest::facePixels()
{
    QFETCH(QString, name);
    const QByteArray data = resource(":/assets/" + name);
    // The sizes must add up first: this ties the pixel offset and the pixel count to the file
    // length before raw pixels are read.
    QVERIFY(describeBitmap(data).endsWith("complete"));
    const qint32 offset = littleEndian32(data, 10);
    // Read as a little-endian number, a pixel has its fourth stored byte in the top eight bits,
    // which the shift by 24 below brings out.
    const auto pixel = [&](qsizetype i) { return qFromLittleEndian<quint32>(data.constData() + offset + 4 * i); };
    const qsizetype count = (data.size() - offset) / 4;
    QSet<quint32> others;
    for (qsizetype i = 0; i < count; ++i) {
        QCOMPARE(pixel(i) >> 24, 255u);
        // The first pixel is left out of the set, or the final check would always find it there.
        if (i > 0)
            others.insert(pixel(i));
    }
    QVERIFY2(!others.contains(pixel(0)), "the lower-left colour occurs elsewhere in the face");
}

void AssetsTest::iconLoadsUnderItsResourceName()
{
    // The name has no extension, so the image format has to be recognised from the content.
    const QImage icon(":/MAINICON");
    QCOMPARE(icon.size(), QSize(32, 32));
    // At least one pixel must differ in colour from the top left one, so an icon of a single
    // colour fails.
    QVERIFY(largestDistance(icon, icon.pixel(0, 0)) > 0);
}

QTEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
