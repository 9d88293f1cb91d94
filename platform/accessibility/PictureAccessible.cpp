/*
 * Wraps a picture control in Qt's stock widget interface under the graphic role.
 */
#include "PictureAccessible.h"

#include "TImage.h"

#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface* PictureAccessibleOf(TImage* picture)
{
    return new QAccessibleWidget(picture, QAccessible::Graphic);
}
