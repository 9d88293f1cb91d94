// A label wraps at its own width to the pixel: a caption exactly as wide as
// the label stays on one line, one pixel less breaks it.
#include "ScreenFont.h"
#include "TestSupport.h"

#include "FormLayout.h"
#include "TLabel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextLayout>

#include <cmath>

namespace {

const QString Caption = QStringLiteral("Checks and balances");

QJsonObject LabelLayout()
{
    return {{"Caption", Caption},
            {"WordWrap", true},
            {"Font", QJsonObject{{"Name", "Monotype Corsiva"}, {"Height", 27}, {"Style", QJsonArray{"fsItalic"}}}}};
}

// The caption's advance on one line in the font the label draws with.
qreal NaturalWidth()
{
    const TLabelProperties label
        = ReadControlProperties<TLabelProperties>(LabelLayout(), QStringLiteral("label fixture"));
    QTextLayout layout(Caption, ToQFont(label.Font));
    layout.setTextOption(QTextOption(Qt::AlignLeft));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    const qreal width = line.naturalTextWidth();
    layout.endLayout();
    return width;
}

} // namespace

class LabelWrapTest : public QObject
{
    Q_OBJECT

private slots:
    void wrapsAtItsWidthToThePixel_data();
    void wrapsAtItsWidthToThePixel();
};

void LabelWrapTest::wrapsAtItsWidthToThePixel_data()
{
    QTest::addColumn<int>("shortBy");
    QTest::addColumn<int>("lines");
    QTest::newRow("as wide as the caption") << 0 << 1;
    QTest::newRow("a pixel narrower") << 1 << 2;
}

void LabelWrapTest::wrapsAtItsWidthToThePixel()
{
    QFETCH(int, shortBy);
    QFETCH(int, lines);
    const int fullWidth = int(std::ceil(NaturalWidth()));
    QVERIFY(fullWidth > 100);
    QWidget parent;
    TLabel label(&parent);
    label.setGeometry(0, 0, fullWidth - shortBy, 100);
    label.Load(ReadControlProperties<TLabelProperties>(LabelLayout(), QStringLiteral("label fixture")));
    QCOMPARE(label.LineCount(), lines);
}

CAPITOL_TEST_MAIN(LabelWrapTest)
#include "LabelWrapTest.moc"
