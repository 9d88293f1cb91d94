// Colours in a stored layout: the platform's names, the names the course
// registers and stored numbers resolve; anything else is a layout error.
#include "TestSupport.h"

#include "LayoutReader.h"
#include "Palette.h"

#include <QJsonObject>

// Puts one stored value under the key "Color" in a JSON object, gives it to a LayoutReader and
// asks the reader for that colour. One table pairs values with the colour they must give, the
// other lists values that must raise ELayoutError. Each row gets a fresh reader, so no state
// passes between rows.
class ColorNameTest : public QObject
{
    Q_OBJECT

private slots:
    void knownColourResolves_data();
    void knownColourResolves();
    void unknownColourIsALayoutError_data();
    void unknownColourIsALayoutError();
};

void ColorNameTest::knownColourResolves_data()
{
    // QJsonValue lets names and numbers share one column.
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("course blue") << QJsonValue("clPanelBlue") << clPanelBlue;
    QTest::newRow("course cyan") << QJsonValue("clMemoCyan") << clMemoCyan;
    QTest::newRow("course ink") << QJsonValue("clInkMaroon") << clInkMaroon;
    QTest::newRow("platform fixed colour") << QJsonValue("clNavy") << clNavy;
    QTest::newRow("platform system colour") << QJsonValue("clBtnFace") << clBtnFace;
    // 16300321 is 0xF8B921, that is 248 * 65536 + 185 * 256 + 33.
    QTest::newRow("stored number") << QJsonValue(16300321) << TColor(0xF8B921);
}

void ColorNameTest::knownColourResolves()
{
    QFETCH(QJsonValue, stored);
    QFETCH(TColor, expected);
    LayoutReader reader(QJsonObject{{"Color", stored}}, QStringLiteral("UnTest.Memo1"));
    // No row expects clWhite, the second argument.
    QCOMPARE(reader.Color("Color", clWhite), expected);
}

void ColorNameTest::unknownColourIsALayoutError_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::newRow("unknown name") << QJsonValue("clSkyBlue");
    QTest::newRow("course name in other letter case") << QJsonValue("clpanelblue");
    QTest::newRow("name without its prefix") << QJsonValue("PanelBlue");
    QTest::newRow("empty name") << QJsonValue("");
    // 0x1000000 is one more than 0xFFFFFF, the largest 24-bit number.
    QTest::newRow("number beyond 24 bits") << QJsonValue(0x1000000);
    QTest::newRow("negative number") << QJsonValue(-1);
}

void ColorNameTest::unknownColourIsALayoutError()
{
    QFETCH(QJsonValue, stored);
    LayoutReader reader(QJsonObject{{"Color", stored}}, QStringLiteral("UnTest.Memo1"));
    // Only the call to Color is inside the macro, so the error must come from reading the colour,
    // not from building the reader.
    QVERIFY_THROWS_EXCEPTION(ELayoutError, reader.Color("Color", clWhite));
}

CAPITOL_TEST_MAIN(ColorNameTest)
#include "ColorNameTest.moc"
