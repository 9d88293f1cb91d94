/*
 * Keeps one table of texts by picture name for the whole program and copies a picture's texts into
 * the widget's accessible name and description. The decoration test reads that name back, so it is
 * meaningful only after DescribePicture has run.
 */
#include "PictureTexts.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<QString, PictureText>& Registered()
{
    static QHash<QString, PictureText> texts;
    return texts;
}

} // namespace

void RegisterPictureText(const QString& picture, const PictureText& text)
{
    Registered().insert(picture, text);
}

void DescribePicture(QWidget* image, const QString& picture)
{
    // A picture that was never registered yields empty texts, which also clears those the widget
    // had before.
    const PictureText text = Registered().value(picture);
    image->setAccessibleName(text.name);
    image->setAccessibleDescription(text.description);
}

bool IsDecoration(const QWidget* image)
{
    return image->accessibleName().isEmpty();
}
