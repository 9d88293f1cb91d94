// Labels keep their designed layout with the substitute typefaces: every label
// of every screen wraps into its designed number of lines, its size stays
// within a few pixels of the stored one, and on the blue ground it shows no
// box of its own.
#include "ScreenColor.h"
#include "TestSupport.h"

#include "Palette.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TForm.h"
#include "TLabel.h"
#include "UnSpeak1.h"

#include <QDir>

#include <algorithm>

class LabelLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLabelKeepsItsDesignedLayout_data();
    void everyLabelKeepsItsDesignedLayout();
    void everyLabelIsInTheTable();
    void labelShowsNoBoxOnTheBlueGround();

private:
    TLabel* Find(const QString& unit, const QString& name) const;
};

void LabelLayoutTest::initTestCase()
{
    QVERIFY(QDir::setCurrent(SourcePath("content")));
    CreateScreens();
}

TLabel* LabelLayoutTest::Find(const QString& unit, const QString& name) const
{
    for (const auto& form : Application->Forms()) {
        if (form->UnitName() == unit)
            return form->findChild<TLabel*>(name);
    }
    return nullptr;
}

namespace {

struct DesignedLabel
{
    const char* unit;
    const char* name;
    QSize size;
    int lines;
};

// The stored size of every label of the course and the lines it was designed
// to wrap into.
constexpr DesignedLabel designedLabels[] = {
    {"UnSpeak1", "Label1", {787, 90}, 2}, {"UnSpeak1", "Label2", {609, 45}, 1}, {"UnSpeak1", "Label3", {807, 45}, 1},
    {"UnWrite", "Label1", {637, 86}, 2},  {"UnWrite", "Label2", {673, 129}, 3}, {"UnSpeak2", "Label1", {790, 33}, 1},
    {"UnSpeak2", "Label2", {599, 25}, 1}, {"UnSpeak2", "Label3", {150, 25}, 1}, {"UnSpeak2", "Label4", {155, 25}, 1},
    {"UnSpeak2", "Label5", {803, 66}, 2}, {"UnSpeak2", "Label6", {567, 25}, 1}, {"UnUoE", "Label1", {190, 57}, 1},
    {"UT1", "Label1", {14, 150}, 6},      {"UT2", "Label1", {19, 150}, 6},      {"UT3", "Label1", {19, 100}, 4},
    {"UT3", "Label2", {19, 100}, 4},      {"UT6", "Label1", {19, 125}, 5},      {"UT5", "Label1", {19, 150}, 6},
    {"UT4", "Label1", {19, 125}, 5},
};

} // namespace

void LabelLayoutTest::everyLabelKeepsItsDesignedLayout_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("lines");
    for (const auto& label : designedLabels) {
        QTest::addRow("%s.%s", label.unit, label.name)
            << QString::fromLatin1(label.unit) << QString::fromLatin1(label.name) << label.size << label.lines;
    }
}

void LabelLayoutTest::everyLabelKeepsItsDesignedLayout()
{
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, lines);
    const TLabel* label = Find(unit, name);
    QVERIFY(label);
    QCOMPARE(label->LineCount(), lines);
    QCOMPARE(label->height(), size.height());
    // The wrapped lines break where the substitute's letters put them, so a
    // width may differ from the original's by a few letters' worth.
    const int tolerance = std::max(9, size.width() / 20);
    QVERIFY2(qAbs(label->width() - size.width()) <= tolerance,
             qPrintable(QStringLiteral("laid out %1 px wide, designed %2").arg(label->width()).arg(size.width())));
}

void LabelLayoutTest::everyLabelIsInTheTable()
{
    QStringList found, designed;
    for (const auto& form : Application->Forms()) {
        for (const TLabel* label : form->findChildren<TLabel*>())
            found.append(form->UnitName() + QLatin1Char('.') + label->objectName());
    }
    for (const auto& label : designedLabels)
        designed.append(QStringLiteral("%1.%2").arg(QLatin1String(label.unit), QLatin1String(label.name)));
    found.sort();
    designed.sort();
    QCOMPARE(found, designed);
}

void LabelLayoutTest::labelShowsNoBoxOnTheBlueGround()
{
    FormSpeak1->Show();
    QVERIFY(WaitExposed(FormSpeak1));
    const QImage screen = FormSpeak1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb blue = ToQColor(clPanelBlue).rgb();
    for (TLabel* label : FormSpeak1->findChildren<TLabel*>()) {
        const QRect box = label->geometry();
        for (int x = box.left() - 2; x <= box.right() + 2; ++x) {
            QCOMPARE(screen.pixel(x, box.top() - 2), blue);
            QCOMPARE(screen.pixel(x, box.top()), blue);
        }
        for (int y = box.top(); y <= box.bottom(); ++y)
            QCOMPARE(screen.pixel(box.right() + 1, y), blue);
    }
}

CAPITOL_TEST_MAIN(LabelLayoutTest)
#include "LabelLayoutTest.moc"
