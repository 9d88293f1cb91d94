#include "PictureAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
