/*
 * Presents a form to assistive technology as a window whose children are its controls without
 * decorative pictures. The count, the lookup by index and the search for an index all go through
 * Children, so they agree with each other.
 */
#include "FormAccessible.h"
#include "PictureTexts.h"
#include "TForm.h"
#include "TImage.h"

#include <QAccessibleWidget>

namespace {

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(TForm* form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    // The list is built anew on each call, so controls added or removed later are taken into
    // account.
    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An object that was filtered out gives -1, like one that is no child.
        return child && child->object() ? int(Children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            QWidget* control = qobject_cast<QWidget*>(object);
            const TImage* image = qobject_cast<TImage*>(object);
            // A dialog can be a child object of the form and yet a window of its own, so it is not
            // counted as content.
            if (control && !control->isWindow() && !(image && IsDecoration(image)))
                children.append(control);
        }
        return children;
    }
};

} // namespace

QAccessibleInterface* FormAccessibleOf(TForm* form)
{
    return new FormAccessible(form);
}
