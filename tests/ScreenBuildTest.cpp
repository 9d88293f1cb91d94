// Every screen is built whatever happens while it is built. The test runs
// with a font configuration that names no font folder, so no text is
// measured as designed; and one screen's layout fails part-way.
#include "TestSupport.h"

#include "ScreenSet.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "UnHlavni.h"
#include "UnMenu.h"
#include "UnSpeak1.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A screen bound to a layout whose second control has a caption of the wrong type.
class BrokenScreen : public TForm
{
public:
    BrokenScreen()
        : TForm(QStringLiteral("BrokenLayout"))
    {
        Bind(Label1, "Label1");
        Bind(Memo1, "Memo1");
    }

    TLabel* Label1 = nullptr;
    TMemo* Memo1 = nullptr;
};

QJsonObject StoredLayout(const QString& unit)
{
    QFile file(QStringLiteral(":/layouts/%1.json").arg(unit));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

class ScreenBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutFontsEveryScreenKeepsItsDesignedSize();
    void withoutFontsEveryScreenShowsAndNavigates();
    void aSizeThatMustMatchIsReportedAndTheScreenStillMade();
    void aLayoutFailingPartWayStillGivesEveryControl();
};

void ScreenBuildTest::initTestCase()
{
    QVERIFY(QDir::setCurrent(SourcePath("content")));
    TForm::RequireDesignedSize(false);
    CreateScreens();
    QVERIFY2(RecordedBoxes().isEmpty(), qPrintable(RecordedBoxes().join('\n')));
}

void ScreenBuildTest::withoutFontsEveryScreenKeepsItsDesignedSize()
{
    QCOMPARE(Application->Forms().size(), 24u);
    for (const auto& form : Application->Forms()) {
        const QJsonObject layout = StoredLayout(form->UnitName());
        if (layout[QLatin1String("AutoSize")].toBool())
            QCOMPARE(
                form->size(),
                QSize(layout[QLatin1String("ClientWidth")].toInt(), layout[QLatin1String("ClientHeight")].toInt()));
    }
}

void ScreenBuildTest::withoutFontsEveryScreenShowsAndNavigates()
{
    for (const auto& form : Application->Forms()) {
        QVERIFY2(Activate(form.get()), qPrintable(form->UnitName()));
        QVERIFY(!form->grab().isNull());
    }
    FormSpeak1->close();
    FormMenu->BitBtn4->click();
    QVERIFY(FormSpeak1->isVisible());
}

void ScreenBuildTest::aSizeThatMustMatchIsReportedAndTheScreenStillMade()
{
    RecordedBoxes().clear();
    TForm::RequireDesignedSize(true);
    TFormSpeak1* screen = nullptr;
    Application->CreateForm(screen);
    TForm::RequireDesignedSize(false);
    QVERIFY(screen);
    QCOMPARE(RecordedBoxes().size(), 1);
    QVERIFY2(RecordedBoxes().first().contains("UnSpeak1: fitted size"), qPrintable(RecordedBoxes().first()));
    QVERIFY(screen->Label3);
    QVERIFY(Activate(screen));
}

void ScreenBuildTest::aLayoutFailingPartWayStillGivesEveryControl()
{
    RecordedBoxes().clear();
    BrokenScreen* screen = nullptr;
    Application->CreateForm(screen);
    QVERIFY(screen);
    QCOMPARE(RecordedBoxes(), QStringList{"Screenbuildtest|BrokenLayout.Label2: Caption must be a text."});
    QVERIFY(!screen->Label1->isHidden());
    // The text box the layout did not get to stands in hidden, and works.
    QVERIFY(screen->Memo1->isHidden());
    screen->Memo1->Lines->Add(QStringLiteral("line"));
    QCOMPARE(screen->Memo1->Lines->Text(), QStringLiteral("line\n"));
}

CAPITOL_TEST_MAIN(ScreenBuildTest)
#include "ScreenBuildTest.moc"
