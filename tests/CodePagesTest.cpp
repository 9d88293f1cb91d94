// Both code pages, byte for byte, against the C library's own converter: the
// characters above 127 that the boxes show for each byte.
#include "CodePages.h"

#include <QTest>

#include <iconv.h>

namespace {

// What the C library makes of one byte in the named code page; a byte it
// leaves undefined stands for the control character of the same number.
QChar ReferenceCharacter(const char* codePage, unsigned char byte)
{
    iconv_t converter = iconv_open("UTF-16LE", codePage);
    if (converter == iconv_t(-1))
        qFatal("iconv knows no code page %s", codePage);
    char in = char(byte);
    char16_t out = 0;
    char* from = &in;
    char* to = reinterpret_cast<char*>(&out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const bool converted = iconv(converter, &from, &inLeft, &to, &outLeft) != size_t(-1);
    iconv_close(converter);
    return converted ? QChar(out) : QChar(byte);
}

} // namespace

class CodePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyByteDecodesAsTheSystemConverterSays_data();
    void everyByteDecodesAsTheSystemConverterSays();
};

void CodePagesTest::everyByteDecodesAsTheSystemConverterSays_data()
{
    QTest::addColumn<CodePage>("codePage");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Central European") << CodePage::Windows1250 << QByteArray("CP1250");
    QTest::newRow("Western") << CodePage::Windows1252 << QByteArray("CP1252");
}

void CodePagesTest::everyByteDecodesAsTheSystemConverterSays()
{
    QFETCH(CodePage, codePage);
    QFETCH(QByteArray, name);
    QByteArray everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte.append(char(byte));
    const QString decoded = DecodeCodePage(everyByte, codePage);
    QCOMPARE(decoded.size(), everyByte.size());
    for (int byte = 1; byte < 256; ++byte) {
        const QChar expected = byte < 128 ? QChar(byte) : ReferenceCharacter(name.constData(), uchar(byte));
        QVERIFY2(decoded.at(byte - 1) == expected,
                 qPrintable(QStringLiteral("byte 0x%1 gives U+%2, not U+%3")
                                .arg(byte, 2, 16, QLatin1Char('0'))
                                .arg(decoded.at(byte - 1).unicode(), 4, 16, QLatin1Char('0'))
                                .arg(expected.unicode(), 4, 16, QLatin1Char('0'))));
    }
}

QTEST_APPLESS_MAIN(CodePagesTest)
#include "CodePagesTest.moc"
