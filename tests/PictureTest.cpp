// Pictures: drawn at their own size from the control's top-left corner,
// clipped to the control, decoded only when first painted and once for every
// control that shows it; a broken JPEG gives an empty picture, never a crash.
#include "TestSupport.h"

#include "FormLayout.h"
#include "JpegDecoder.h"
#include "LayoutReader.h"
#include "PictureCache.h"
#include "TImage.h"

#include <QFile>
#include <QJsonObject>

namespace {

QImage Decoded(const QString& name)
{
    QFile file(QStringLiteral(":/assets/") + name);
    file.open(QIODevice::ReadOnly);
    return DecodeJpeg(file.readAll()).convertToFormat(QImage::Format_RGB32);
}

// A picture control on a red ground, so whatever the picture leaves free shows.
struct Fixture
{
    QWidget ground;
    TImage* image;

    Fixture(const QString& picture, QSize size)
        : image(new TImage(&ground))
    {
        QPalette red = ground.palette();
        red.setColor(QPalette::Window, Qt::red);
        ground.setPalette(red);
        ground.setAutoFillBackground(true);
        ground.resize(size + QSize(20, 20));
        image->Load(ReadControlProperties<TImageProperties>(QJsonObject{{"Picture", picture}}, picture));
        image->setGeometry(QRect(QPoint(5, 5), size));
    }

    QImage Grab() { return ground.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsDecodedOnlyWhenFirstPainted();
    void onePictureOrFaceIsDecodedOnce();
    void pictureDecodedAheadIsTheOneShown();
    void largerPictureIsCutAndSmallerLeavesTheGround();
    void brokenJpegGivesAnEmptyPicture_data();
    void brokenJpegGivesAnEmptyPicture();
    void missingPictureIsALayoutError();
};

void PictureTest::pictureIsDecodedOnlyWhenFirstPainted()
{
    Fixture fixture(QStringLiteral("title-usa.jpg"), QSize(233, 125));
    QVERIFY(!fixture.image->IsDecoded());
    fixture.Grab();
    QVERIFY(fixture.image->IsDecoded());
}

// Two controls of one picture share its pixels, and so do two asks for a face.
void PictureTest::onePictureOrFaceIsDecodedOnce()
{
    Fixture first(QStringLiteral("background.jpg"), QSize(100, 50));
    Fixture second(QStringLiteral("background.jpg"), QSize(300, 20));
    first.Grab();
    second.Grab();
    QVERIFY(!first.image->Picture().isNull());
    QCOMPARE(first.image->Picture().constBits(), second.image->Picture().constBits());
    const QString face = QStringLiteral(":/assets/face-results.bmp");
    QVERIFY(!CachedFace(face).isNull());
    QCOMPARE(CachedFace(face).constBits(), CachedFace(face).constBits());
}

void PictureTest::pictureDecodedAheadIsTheOneShown()
{
    DecodePictureAhead(QStringLiteral(":/assets/title-flag.jpg"));
    Fixture fixture(QStringLiteral("title-flag.jpg"), QSize(382, 59));
    fixture.Grab();
    QCOMPARE(fixture.image->Picture().convertToFormat(QImage::Format_RGB32), Decoded(QStringLiteral("title-flag.jpg")));
}

// "USA" is 221 x 141 in a 233 x 125 control: its lowest rows are cut and the
// twelve columns to its right show the ground.
void PictureTest::largerPictureIsCutAndSmallerLeavesTheGround()
{
    Fixture fixture(QStringLiteral("title-usa.jpg"), QSize(233, 125));
    const QImage picture = Decoded(QStringLiteral("title-usa.jpg"));
    QCOMPARE(picture.size(), QSize(221, 141));
    const QImage drawn = fixture.Grab();
    for (int y = 0; y < 125; ++y) {
        for (int x = 0; x < 221; ++x)
            QCOMPARE(drawn.pixel(5 + x, 5 + y), picture.pixel(x, y));
        for (int x = 221; x < 233; ++x)
            QCOMPARE(drawn.pixel(5 + x, 5 + y), QColor(Qt::red).rgb());
    }
    for (int x = 0; x < 233; ++x)
        QCOMPARE(drawn.pixel(5 + x, 5 + 125), QColor(Qt::red).rgb());
}

void PictureTest::brokenJpegGivesAnEmptyPicture_data()
{
    QFile file(QStringLiteral(":/assets/title-usa.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a not a jpeg at all");
    QTest::newRow("header only") << jpeg.left(20);
    QByteArray badPrecision = jpeg;
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    badPrecision[frame + 4] = char(7);
    QTest::newRow("unsupported sample precision") << badPrecision;
    // A frame header that claims 8200 x 8200 pixels, beyond what is decoded.
    QByteArray huge = jpeg;
    for (const int offset : {5, 7})
        huge.replace(frame + offset, 2, QByteArray("\x20\x08", 2));
    QTest::newRow("too many pixels") << huge;
}

void PictureTest::brokenJpegGivesAnEmptyPicture()
{
    QFETCH(QByteArray, data);
    QString error;
    QVERIFY(DecodeJpeg(data, &error).isNull());
    QVERIFY(!error.isEmpty());
}

void PictureTest::missingPictureIsALayoutError()
{
    QVERIFY_THROWS_EXCEPTION(ELayoutError,
                             ReadControlProperties<TImageProperties>(QJsonObject{{"Picture", "no-such-picture.jpg"}},
                                                                     QStringLiteral("UnTest.Image1")));
}

CAPITOL_TEST_MAIN(PictureTest)
#include "PictureTest.moc"
