#include "TextOutlines.h"
#include "GlyphCache.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

bool DrawnAsOutlines(const QFont& font, double devicePixelRatio)
{
    return font.pixelSize() * devicePixelRatio > FreeTypeCachedGlyphPixels;
}

// As Qt fills them: every glyph's outline at its place in one path, the
// overlaps of one glyph's contours filled, with antialiasing.
void FillTextOutlines(QPainter& painter, const QTextLayout& layout)
{
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outlines, painter.pen().brush());
    painter.restore();
}
