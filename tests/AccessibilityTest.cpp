// Every screen as assistive technology reads it, through Qt's accessibility
// tree: each picture button a push button named by its lettering, each
// answer field editable text named by its number.
#include "TestSupport.h"

#include "ScreenSet.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"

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

CAPITOL_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
