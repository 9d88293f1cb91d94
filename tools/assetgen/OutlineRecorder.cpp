#include "OutlineRecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <limits>

// Hands every drawing call on to a painter on the picture, with the state the
// calls were made in but the render hints, which paper has no use for. Text is left to QPaintEngine's own
// drawing of a text item, which fills the outlines of its glyphs through
// drawPath.
class OutlinePaintEngine : public QPaintEngine
{
public:
    explicit OutlinePaintEngine(QPicture& picture)
        : QPaintEngine(AllFeatures)
        , picture(picture)
    {
    }

    bool begin(QPaintDevice*) override { return target.begin(&picture); }
    bool end() override { return target.end(); }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        // A pen without a brush strokes nothing; a print engine would take it
        // for a transparent one and draw the shape as a picture.
        if (dirty & DirtyPen)
            target.setPen(state.pen().brush().style() == Qt::NoBrush ? QPen(Qt::NoPen) : state.pen());
        if (dirty & DirtyBrush)
            target.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            target.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyTransform)
            target.setTransform(state.transform());
        if (dirty & DirtyClipEnabled)
            target.setClipping(state.isClipEnabled());
        if (dirty & DirtyClipRegion)
            target.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            target.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyCompositionMode)
            target.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            target.setOpacity(state.opacity());
    }

    void drawPath(const QPainterPath& path) override { target.drawPath(path); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            target.drawPolyline(points, count);
        else
            target.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }

    void drawPixmap(const QRectF& area, const QPixmap& pixmap, const QRectF& source) override
    {
        target.drawPixmap(area, pixmap, source);
    }

    void drawImage(const QRectF& area, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        target.drawImage(area, image, source, flags);
    }

private:
    QPicture& picture;
    QPainter target;
};

OutlineRecorder::OutlineRecorder(QSize size)
    : size(size)
    , engine(std::make_unique<OutlinePaintEngine>(picture))
{
    picture.setBoundingRect(QRect(QPoint(), size));
}

OutlineRecorder::~OutlineRecorder() = default;

QPaintEngine* OutlineRecorder::paintEngine() const
{
    return engine.get();
}

int OutlineRecorder::metric(PaintDeviceMetric metric) const
{
    constexpr int dotsPerInch = 96;
    switch (metric) {
    case PdmWidth:
        return size.width();
    case PdmHeight:
        return size.height();
    case PdmWidthMM:
        return qRound(size.width() * 25.4 / dotsPerInch);
    case PdmHeightMM:
        return qRound(size.height() * 25.4 / dotsPerInch);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
