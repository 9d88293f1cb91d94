// The bundled content in the boxes it fills: a box without a scroll bar shows
// only what fits, so each of its files must end inside the box, on its screen
// at its font. Boxes with a scroll bar show a text of any length and are not
// listed.
#include "TestSupport.h"

#include "LoadTextFile.h"
#include "TForm.h"
#include "TMemo.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"
#include "UnKeyWords.h"
#include "UnResults.h"
#include "UnitR12.h"
#include "UnitR22.h"
#include "UnitR23.h"

#include <QDir>
#include <QScrollBar>

namespace {

struct FixedBox
{
    TForm* form;
    TMemo* box;
    const char* file;
};

int RowsOfText(TMemo* box)
{
    int rows = 0;
    for (int line = 0; line < box->Lines->Count(); ++line)
        rows += box->RowCount(line);
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(FixedBox)

class ContentFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textEndsInsideItsBox_data();
    void textEndsInsideItsBox();
};

void ContentFitTest::initTestCase()
{
    const QStringList boxes = CreateScreensIn(SourcePath("content"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

void ContentFitTest::textEndsInsideItsBox_data()
{
    QTest::addColumn<FixedBox>("fixed");
    const FixedBox boxes[] = {
        {FormR12, FormR12->Memo1, "texty\\Juridicial branch.txt"},
        {Form2, Form2->Memo1, "texty\\Political Parties in USA.txt"},
        {FormR23, FormR23->Memo1, "texty\\System of checks and balances.txt"},
        {FormKeyWords, FormKeyWords->Memo1, "texty\\KeyWords.txt"},
        {FormResults, FormResults->Memo1, "texty\\listen_results.txt"},
        {FT1, FT1->Memo1, "texty\\UoE\\Task 1.txt"},
        {FT2, FT2->Memo1, "texty\\UoE\\Task 2.txt"},
        {FT3, FT3->Memo1, "texty\\UoE\\Task 3.txt"},
        {FT4, FT4->Memo1, "texty\\UoE\\task 4.txt"},
        {FT5, FT5->Memo1, "texty\\UoE\\task 5.txt"},
        {FT1, FT1->Memo2, "texty\\UoE\\Results 1.txt"},
        {FT2, FT2->Memo2, "texty\\UoE\\Results 2.txt"},
        {FT3, FT3->Memo2, "texty\\UoE\\results 3.txt"},
        {FT4, FT4->Memo2, "texty\\UoE\\results 4.txt"},
        {FT5, FT5->Memo2, "texty\\UoE\\results 5.txt"},
        {FT6, FT6->Memo2, "texty\\UoE\\results 6.txt"},
    };
    for (const FixedBox& fixed : boxes)
        QTest::newRow(fixed.file) << fixed;
}

// The box is laid out on its shown screen, so its width, border and font are
// the ones the learner sees.
void ContentFitTest::textEndsInsideItsBox()
{
    QFETCH(FixedBox, fixed);
    QVERIFY(Activate(fixed.form));
    QCOMPARE(fixed.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    LoadTextFile(fixed.box, QString::fromLatin1(fixed.file));
    QVERIFY2(RecordedBoxes().isEmpty(), qPrintable(RecordedBoxes().join('\n')));
    QVERIFY(fixed.box->Lines->Count() > 0);
    const QString overflow
        = QStringLiteral("%1 rows of text in %2 px").arg(RowsOfText(fixed.box)).arg(fixed.box->viewport()->height());
    QVERIFY2(fixed.box->WholeTextFits(), qPrintable(overflow));
    QVERIFY(fixed.box->verticalScrollBar()->maximum() == 0);
    fixed.form->close();
}

CAPITOL_TEST_MAIN(ContentFitTest)
#include "ContentFitTest.moc"
