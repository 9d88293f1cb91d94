// Every screen as assistive technology reads it, through Qt's accessibility
// tree: each picture button a push button named by its lettering, each
// answer field editable text named by its number.
#include "TestSupport.h"

#include "ScreenSet.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMediaPlayer.h"
#include "UnListen.h"

#include <QAccessible>
#include <QDir>
#include <QRegularExpression>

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

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyButtonAndFieldIsNamed();
    void playerButtonsAreNamedWithTheirStates();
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

CAPITOL_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
