#pragma once

#include "FormLayout.h"

#include <QImage>
#include <QWidget>

// A picture control: a JPEG drawn at its own size from the control's top-left
// corner, never scaled, clipped to the control. The picture is decoded when it
// is first painted, once for every control that shows it (PictureCache).
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    void Load(const TImageProperties& properties);
    // The decoded picture, decoding it now if it has not been painted yet.
    const QImage& Picture();
    bool IsDecoded() const { return decoded; }
    const QString& PicturePath() const { return picturePath; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath;
    QImage picture;
    bool decoded = false;
};
