#pragma once

#include <QPaintDevice>
#include <QPicture>

#include <memory>

class OutlinePaintEngine;

// A paint device that records what is painted on it into a QPicture, with
// every text drawn as its glyphs' outlines, so that the picture replays alike
// on a system without the fonts it was drawn with, and without antialiasing,
// so that a printer draws every shape as a shape. It measures as a screen of
// 96 pixels per inch of the given size.
class OutlineRecorder : public QPaintDevice
{
public:
    explicit OutlineRecorder(QSize size);
    ~OutlineRecorder() override;

    QPaintEngine* paintEngine() const override;
    // What was painted, once the painter has ended, bounded by the device's size.
    const QPicture& Picture() const { return picture; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size;
    QPicture picture;
    std::unique_ptr<OutlinePaintEngine> engine;
};
