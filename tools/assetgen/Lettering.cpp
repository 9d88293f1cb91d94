#include "Lettering.h"

#include <QFontDatabase>
#include <QTransform>

#include <algorithm>
#include <stdexcept>

namespace {

const QString scriptFamily = QStringLiteral("TeX Gyre Chorus");

// Outlines are made large and scaled down, so no hinting reaches them.
constexpr int outlineSize = 200;

QPainterPath outlineOf(const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// The band the letters of `text` stand in: capital height for a word in
// capitals, ascender to descender as soon as there is a small letter, so
// that headings of one height share one letter size.
QString bandSample(const QString& text)
{
    const bool hasSmallLetter = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
    return hasSmallLetter ? QStringLiteral("Hdgy") : QStringLiteral("H");
}

} // namespace

Lettering::Lettering(const QString& text, const QFont& font)
{
    QFont large = font;
    large.setPixelSize(outlineSize);
    outline = outlineOf(text, large);
    const QRectF ink = outline.boundingRect();
    if (ink.isEmpty())
        throw std::runtime_error("no visible letters in \"" + text.toStdString() + "\"");
    const QRectF band = outlineOf(bandSample(text), large).boundingRect();
    letterBand = QRectF(ink.left(), band.top(), ink.width(), band.height());
}

QPainterPath Lettering::fittedInto(const QRectF& box, qreal fill, Qt::Alignment across) const
{
    const QRectF ink = outline.boundingRect();
    const qreal scale
        = std::min({fill * box.height() / letterBand.height(), box.width() / ink.width(), box.height() / ink.height()});
    const QTransform scaling = QTransform::fromScale(scale, scale);
    const QRectF scaledInk = scaling.mapRect(ink);
    const QRectF scaledBand = scaling.mapRect(letterBand);

    // Centre the letter band; then move swashes that stick out back inside.
    qreal dy = box.center().y() - scaledBand.center().y();
    dy = std::clamp(dy, box.top() - scaledInk.top(), box.bottom() - scaledInk.bottom());
    qreal dx = box.center().x() - scaledInk.center().x();
    if (across & Qt::AlignLeft)
        dx = box.left() - scaledInk.left();
    else if (across & Qt::AlignRight)
        dx = box.right() - scaledInk.right();
    return (scaling * QTransform::fromTranslate(dx, dy)).map(outline);
}

QFont Lettering::scriptFont()
{
    if (!QFontDatabase::families().contains(scriptFamily))
        throw std::runtime_error("the typeface \"" + scriptFamily.toStdString()
                                 + "\" is not installed (Debian package fonts-texgyre)");
    QFont font(scriptFamily);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
