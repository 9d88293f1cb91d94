/*
 * Lets Qt's accessibility see a TImage as an image: the factory wraps the widget, and the wrapper
 * answers both as a widget and as an image, taking description and geometry from the widget
 * itself.
 */
#include "PictureAccessible.h"
#include "TImage.h"

#include <QAccessibleWidget>

namespace {

class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit PictureAccessible(TImage* image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The two bases lie at different addresses in the object, so the pointer is cast to the
        // image base before it becomes void*.
        return type == QAccessible::ImageInterface ? static_cast<QAccessibleImageInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    // What is shown of the picture: it is clipped to its control.
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

} // namespace

QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<TImage*>(object));
    return nullptr;
}
