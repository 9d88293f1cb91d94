// Every screen as assistive technology reads it, through Qt's accessibility
// tree: each picture button a push button named by its lettering, each
// answer field editable text named by its number, each picture that carries
// meaning an image with a name and a description and none that is decoration,
// each text box read-only text that reads its content file.
#include "TestSupport.h"

#include "FormLayout.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TMediaPlayer.h"
#include "TMemo.h"
#include "UnListen.h"

#include <QAccessible>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Every interface under the root, the root included.
void Walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& found)
{
    found.append(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            Walk(child, found);
    }
}

QAccessibleInterface* Find(const QList<QAccessibleInterface*>& tree, const QObject* control)
{
    for (QAccessibleInterface* node : tree) {
        if (node->object() == control)
            return node;
    }
    return nullptr;
}

// A shown box in a 20 pixel font, 300 x 200, holding the lines.
std::unique_ptr<TMemo> ShownBox(const QStringList& lines)
{
    auto box = std::make_unique<TMemo>(nullptr);
    box->Load(ReadControlProperties<TMemoProperties>(
        QJsonObject{{"Font", QJsonObject{{"Name", "Arial"}, {"Height", 20}}}, {"Lines", QJsonArray{}}},
        QStringLiteral("test box")));
    box->Lines->AddStrings(lines);
    box->resize(300, 200);
    box->show();
    return box;
}

TForm* Screen(const QString& unit)
{
    for (const auto& form : Application->Forms()) {
        if (form->UnitName() == unit)
            return form.get();
    }
    return nullptr;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyButtonAndFieldIsNamed();
    void playerButtonsAreNamedWithTheirStates();
    void meaningfulPicturesAreDescribedAndDecorationIsLeftOut();
    void titlePicturesAreNamedByTheirLettering();
    void textBoxesAreReadOnlyTextOfTheirFiles();
    void textInterfaceReadsPartsOfTheLines();
};

void AccessibilityTest::initTestCase()
{
    QVERIFY(QDir::setCurrent(SourcePath("content")));
    CreateScreens();
}

void AccessibilityTest::everyButtonAndFieldIsNamed()
{
    const QRegularExpression fieldNumber(QStringLiteral("^Edit(\\d+)$"));
    int buttons = 0;
    int fields = 0;
    for (const auto& form : Application->Forms()) {
        QVERIFY(Activate(form.get()));
        QList<QAccessibleInterface*> tree;
        Walk(QAccessible::queryAccessibleInterface(form.get()), tree);
        for (QWidget* control : form->Controls()) {
            const QString where = form->UnitName() + QLatin1Char('.') + control->objectName();
            if (qobject_cast<TBitBtn*>(control)) {
                QAccessibleInterface* node = Find(tree, control);
                QVERIFY2(node, qPrintable(where + " is not in the tree"));
                QCOMPARE(node->role(), QAccessible::Button);
                QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(where + " has no name"));
                ++buttons;
            } else if (qobject_cast<TEdit*>(control)) {
                QAccessibleInterface* node = Find(tree, control);
                QVERIFY2(node, qPrintable(where + " is not in the tree"));
                QCOMPARE(node->role(), QAccessible::EditableText);
                QVERIFY(node->state().editable);
                QVERIFY(node->textInterface());
                const QString number = fieldNumber.match(control->objectName()).captured(1);
                QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Answer ") + number);
                ++fields;
            }
        }
        form->hide();
    }
    // The walk met all 38 picture buttons and 46 answer fields of the course.
    QCOMPARE(buttons, 38);
    QCOMPARE(fields, 46);
}

// The player draws its buttons itself; each is a child of its own in the tree.
void AccessibilityTest::playerButtonsAreNamedWithTheirStates()
{
    QVERIFY(Activate(FormListen));
    TMediaPlayer* player = FormListen->MediaPlayer1;
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(player);
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    QStringList names;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* button = bar->child(i);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(bar->indexOfChild(button), i);
        QCOMPARE(bool(button->state().disabled), !player->IsButtonEnabled(player->ShownButtons()[i]));
        names.append(button->text(QAccessible::Name));
    }
    QCOMPARE(names, QStringList({"Play", "Pause", "Back to start"}));

    // Pressing "Play" through its action plays, and the states follow.
    QAccessibleInterface* play = bar->child(0);
    QVERIFY(!play->state().disabled);
    play->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(player->Mode(), mpPlaying);
    QVERIFY(play->state().disabled);
    QVERIFY(!bar->child(1)->state().disabled);
    player->Stop();
}

// Pictures that carry meaning, by screen; every other picture is decoration
// (the standard background, the footer strip, the gradient, the listening
// numbers beside their named answer fields).
void AccessibilityTest::meaningfulPicturesAreDescribedAndDecorationIsLeftOut()
{
    const QHash<QString, QStringList> meaningful = {
        {"UnHlavni", {"Image3", "Image6", "Image4", "Image5"}},
        {"UnMenu", {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}},
        {"UnListen", {"Image3"}},
        {"UnResults", {"Image2"}},
        {"UnitR11", {"Image2"}},
        {"UnitR12", {"Image2"}},
        {"UnitR13", {"Image2"}},
        {"UnitR21", {"Image2"}},
        {"UnitR22", {"Image2"}},
        {"UnitR23", {"Image2", "Image3"}},
        {"UnSpeak2", {"Image2", "Image3"}},
        {"UnWrite", {"Image1"}},
        {"UnLay", {"Image1"}},
    };
    int described = 0;
    int leftOut = 0;
    for (const auto& form : Application->Forms()) {
        QList<QAccessibleInterface*> tree;
        Walk(QAccessible::queryAccessibleInterface(form.get()), tree);
        for (QWidget* control : form->Controls()) {
            if (!qobject_cast<TImage*>(control))
                continue;
            const QString where = form->UnitName() + QLatin1Char('.') + control->objectName();
            QAccessibleInterface* node = Find(tree, control);
            if (!meaningful.value(form->UnitName()).contains(control->objectName())) {
                QVERIFY2(!node, qPrintable(where + " is decoration but is read"));
                ++leftOut;
                continue;
            }
            QVERIFY2(node, qPrintable(where + " is not in the tree"));
            QCOMPARE(node->role(), QAccessible::Graphic);
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(where + " has no name"));
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(where + " has no description"));
            ++described;
        }
    }
    QCOMPARE(described, 23);
    QCOMPARE(leftOut, 30);
}

// A screen reader says a title picture's lettering: each control, as the
// screens are designed, with what its picture reads.
void AccessibilityTest::titlePicturesAreNamedByTheirLettering()
{
    const struct
    {
        const char* unit;
        const char* control;
        const char* lettering;
    } titles[] = {
        {"UnHlavni", "Image3", "Political system of the"},
        {"UnHlavni", "Image6", "USA"},
        {"UnMenu", "Image2", "MENU"},
        {"UnMenu", "Image3", "Listening"},
        {"UnMenu", "Image4", "Reading"},
        {"UnMenu", "Image5", "Speaking"},
        {"UnMenu", "Image6", "Use of English"},
        {"UnMenu", "Image7", "Writing"},
        {"UnListen", "Image3", "The flag of the United States"},
        {"UnResults", "Image2", "RESULTS"},
        {"UnitR11", "Image2", "Executive branch"},
        {"UnitR12", "Image2", "Juridical branch"},
        {"UnitR13", "Image2", "Legislative branch"},
        {"UnitR21", "Image2", "USA - History and Now"},
        {"UnitR22", "Image2", "Political Parties in the USA"},
        {"UnitR23", "Image2", "System of Checks and Balances"},
        {"UnWrite", "Image1", "REPORT"},
    };
    for (const auto& title : titles) {
        TForm* form = Screen(title.unit);
        QVERIFY2(form, title.unit);
        auto* picture = form->findChild<TImage*>(title.control);
        QVERIFY2(picture, title.control);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), QString::fromUtf8(title.lettering));
    }
}

// Each box read from a file (an answer key once its "Results" is pressed):
// its text interface reads the file as the box holds it, without the last
// line's break.
void AccessibilityTest::textBoxesAreReadOnlyTextOfTheirFiles()
{
    struct Case
    {
        const char* unit;
        const char* box;
        const char* file;
        const char* pressedFirst;
    };
    const Case cases[] = {
        {"UnListen", "Memo1", "texty/listening.txt", nullptr},
        {"UnKeyWords", "Memo1", "texty/KeyWords.txt", nullptr},
        {"UnResults", "Memo1", "texty/listen_results.txt", nullptr},
        {"UnitR11", "Memo1", "texty/Executive Branch.txt", nullptr},
        {"UnitR12", "Memo1", "texty/Juridicial branch.txt", nullptr},
        {"UnitR13", "Memo1", "texty/Legislative branch.txt", nullptr},
        {"UnitR21", "Memo1", "texty/Fakta.txt", nullptr},
        {"UnitR22", "Memo1", "texty/Political Parties in USA.txt", nullptr},
        {"UnitR23", "Memo1", "texty/System of checks and balances.txt", nullptr},
        {"UnUoE", "Memo1", "texty/UoE/THEORY.txt", nullptr},
        {"UT1", "Memo1", "texty/UoE/Task 1.txt", nullptr},
        {"UT1", "Memo2", "texty/UoE/Results 1.txt", "BitBtn1"},
        {"UT2", "Memo1", "texty/UoE/Task 2.txt", nullptr},
        {"UT2", "Memo2", "texty/UoE/Results 2.txt", "BitBtn1"},
        {"UT3", "Memo1", "texty/UoE/Task 3.txt", nullptr},
        {"UT3", "Memo2", "texty/UoE/results 3.txt", "BitBtn1"},
        {"UT4", "Memo1", "texty/UoE/task 4.txt", nullptr},
        {"UT4", "Memo2", "texty/UoE/results 4.txt", "BitBtn1"},
        {"UT5", "Memo1", "texty/UoE/task 5.txt", nullptr},
        {"UT5", "Memo2", "texty/UoE/results 5.txt", "BitBtn1"},
        {"UT6", "Memo1", "texty/UoE/task 6.txt", nullptr},
        {"UT6", "Memo2", "texty/UoE/results 6.txt", "BitBtn1"},
    };
    for (const Case& c : cases) {
        const QString where = QStringLiteral("%1.%2").arg(c.unit, c.box);
        TForm* form = Screen(c.unit);
        QVERIFY2(form, c.unit);
        if (c.pressedFirst)
            form->findChild<TBitBtn*>(c.pressedFirst)->click();
        QVERIFY(Activate(form));
        QList<QAccessibleInterface*> tree;
        Walk(QAccessible::queryAccessibleInterface(form), tree);
        QAccessibleInterface* node = Find(tree, form->findChild<TMemo*>(c.box));
        QVERIFY2(node, qPrintable(where + " is not in the tree"));
        QCOMPARE(node->role(), QAccessible::EditableText);
        QVERIFY(node->state().readOnly);
        QVERIFY(node->state().multiLine);
        QVERIFY(!node->state().editable);
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY2(text, qPrintable(where + " has no text interface"));

        const QString content = BoxText(c.file);
        const QString firstLine = content.left(content.indexOf(QLatin1Char('\n')));
        QVERIFY2(!firstLine.isEmpty(), c.file);
        QCOMPARE(text->characterCount(), content.size() - 1);
        QCOMPARE(text->text(0, int(firstLine.size())), firstLine);
        int start = -1;
        int end = -1;
        // The first line with its break, which the last line of the text has not.
        const QString paragraph = content.left(std::min(firstLine.size() + 1, content.size() - 1));
        QCOMPARE(text->textAtOffset(0, QAccessible::ParagraphBoundary, &start, &end), paragraph);
        QCOMPARE(start, 0);
        form->hide();
    }
}

// A box of its own: ranges across lines, spans around an offset, the caret
// and the selection through the text interface, and a line far longer than
// any span is looked for in.
void AccessibilityTest::textInterfaceReadsPartsOfTheLines()
{
    const QString longLine = QStringLiteral("word ").repeated(100000);
    const auto box = ShownBox({"First line.", "", "Second one, with words.", longLine, "Last"});
    const QString whole = box->Lines->Text().chopped(1);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box.get())->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), whole.size());

    const int second = int(whole.indexOf(QStringLiteral("Second")));
    const int longStart = int(whole.indexOf(longLine));
    const int last = int(whole.lastIndexOf(QStringLiteral("Last")));
    const QList<QPair<int, int>> ranges = {{0, 5}, {5, 20}, {second - 2, second + 6}, {last - 10, last + 4}, {0, -1}};
    for (const auto& [from, to] : ranges)
        QCOMPARE(text->text(from, to), whole.mid(from, to < 0 ? -1 : to - from));

    struct Span
    {
        int offset;
        QAccessible::TextBoundaryType boundary;
        QString expected;
        int start;
    };
    const Span spans[] = {
        {3, QAccessible::LineBoundary, "First line.\n", 0},
        {second + 8, QAccessible::LineBoundary, "Second one, with words.\n", second},
        {second + 8, QAccessible::ParagraphBoundary, "Second one, with words.\n", second},
        {second + 12, QAccessible::WordBoundary, "with", second + 12},
        {last + 2, QAccessible::LineBoundary, "Last", last},
        {longStart + 5 * 99999 + 2, QAccessible::WordBoundary, "word", longStart + 5 * 99999},
    };
    for (const Span& span : spans) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(span.offset, span.boundary, &start, &end), span.expected);
        QCOMPARE(start, span.start);
        QCOMPARE(end, span.start + span.expected.size());
    }
    // The long line's first rows, as the box wraps it between words; the row
    // before it is the line above.
    int start = -1;
    int end = -1;
    const int rowEnd = box->Rows().RowColumns({3, 0}).second;
    QVERIFY(rowEnd > 0 && rowEnd < 100 && rowEnd % 5 == 0);
    const int nextEnd = box->Rows().RowColumns({3, rowEnd}).second;
    QCOMPARE(text->textAtOffset(longStart + 2, QAccessible::LineBoundary, &start, &end), whole.mid(longStart, rowEnd));
    QCOMPARE(std::pair(start, end), std::pair(longStart, longStart + rowEnd));
    QCOMPARE(text->textAfterOffset(longStart, QAccessible::LineBoundary, &start, &end),
             whole.mid(longStart + rowEnd, nextEnd - rowEnd));
    QCOMPARE(start, longStart + rowEnd);
    QCOMPARE(text->textBeforeOffset(longStart, QAccessible::LineBoundary, &start, &end), "Second one, with words.\n");
    QVERIFY(text->textAfterOffset(last, QAccessible::LineBoundary, &start, &end).isEmpty());

    // Within the long line, a paragraph's span is a part of it around the offset.
    const int middle = longStart + 250000;
    const QString part = text->textAtOffset(middle, QAccessible::ParagraphBoundary, &start, &end);
    QVERIFY(start <= middle && middle < end && part.size() < longLine.size());
    QCOMPARE(part, whole.mid(start, end - start));

    text->setCursorPosition(second + 7);
    QCOMPARE(box->CaretLine(), 2);
    QCOMPARE(box->CaretColumn(), 7);
    QCOMPARE(text->cursorPosition(), second + 7);
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 6, second + 6);
    QCOMPARE(box->SelectedText(), whole.mid(6, second));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(6, second + 6));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // A character in view has a place on the screen, and that place points back to it.
    const QRect place = text->characterRect(2);
    QVERIFY(!place.isEmpty());
    QCOMPARE(text->offsetAtPoint(place.center()), 2);
    QVERIFY(text->characterRect(last).isEmpty());
}

CAPITOL_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
