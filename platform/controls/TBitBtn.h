#pragma once

#include "FormLayout.h"

#include <QAbstractButton>
#include <QImage>


// A push button without caption text whose face, a bitmap, carries its
// lettering. The face is never scaled; the frame follows the button's state.
class TBitBtn : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TBitBtn(QWidget* parent);

    void Load(const TBitBtnProperties& properties);
    void Show();
    // Hides the button; a focused button gives up the focus without passing it on.
    void Hide();

    // Where the face's top-left corner lies in the button for a state.
    QPoint FacePosition(bool focused, bool pressed) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QImage& Face() const;
    void DrawFrame(QPainter& painter, bool focused, bool pressed) const;

    QString facePath;
    mutable QImage face;
};
