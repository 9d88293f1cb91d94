#pragma once

#include "FormLayout.h"

#include "MediaDevice.h"
#include "PlayerButtonStates.h"

#include <QWidget>

#include <memory>
#include <optional>

// The media player control: a row of buttons that drive one media device.
// With AutoEnable on, which buttons can be clicked follows the device's
// state; the keyboard runs the marked button if EnabledButtons lists it.
class TMediaPlayer : public QWidget
{
    Q_OBJECT

public:
    // The device, if one is open, closes with the player.
    explicit TMediaPlayer(QWidget* parent);

    void Load(const TMediaPlayerProperties& properties);

    // The track Open() opens, relative to the current directory.
    QString FileName;

    // Closes any open device, then opens FileName; raises EMCIDeviceError if
    // it cannot, leaving no device open.
    void Open();
    void Close();

    // The buttons' actions. Each needs an open device, raising "No MCI device
    // open" otherwise; play and pause return false when the device refuses,
    // and raise the device's error when a play fails. A play that fails later,
    // while the track plays, goes to the error box when its notification comes.
    bool Play();
    bool Pause();
    void Stop();
    void Next();
    void Previous();

    TMPModes Mode() const;
    qint64 Position() const;
    qint64 Length() const;

    // Whether a click on the button runs it, as it is drawn.
    bool IsButtonEnabled(TMPBtnType button) const;
    // The place of a visible button; empty for a hidden one.
    QRect ButtonRect(TMPBtnType button) const;
    // The button the keyboard runs.
    TMPBtnType MarkedButton() const { return marked; }
    // The buttons drawn, left to right.
    QList<TMPBtnType> ShownButtons() const;
    // Runs the button as a click does, if it is enabled: for assistive
    // technology, which presses a button without a pointer.
    void PressButton(TMPBtnType button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MediaDevice& Device() const;
    std::optional<TMPBtnType> ButtonAt(const QPoint& point) const;
    void MoveMark(int step);
    void Click(TMPBtnType button, bool byKeyboard);
    bool RunAction(TMPBtnType button);
    void DeviceNotified();
    void DrawButton(QPainter& painter, TMPBtnType button) const;

    std::unique_ptr<MediaDevice> device;
    TButtonSet visibleButtons;
    TButtonSet enabledButtons;
    PlayerButtonStates autoEnabled;
    bool autoEnable = true;
    bool autoRewind = true;
    TMPBtnType marked = btPlay;
    std::optional<TMPBtnType> pressed;
    bool pressedOver = false;
};
