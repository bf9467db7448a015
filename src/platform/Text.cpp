/*
 * Turns a string into positioned glyph runs once and draws from these until the text, box or style
 * changes. The setters only drop the cached layout; it is rebuilt when paint, textWidth or elided
 * next asks for it. Rebuilding shapes the text as one line at full size, and only if that is too
 * wide does it try smaller sizes, line breaks and at last elision. Positions come from lineStart
 * and baseline, which subclasses may use too.
 */
#include "platform/Text.h"

#include "platform/Numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace lumo {
namespace {

// Shares of the font size.
constexpr double smallestSize = 0.78;
constexpr double capHeight = 0.727;
constexpr double linePitch = 1.22;

/// No box shows more; measuring a name of any length must not take long.
constexpr qsizetype longestText = 400;

/// Fills the lines greedily; the last one takes all that is left.
QStringList breakIntoLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines)
{
    // A single line is passed on unsplit and so keeps its runs of blanks, which the splitting
    // below would collapse.
    if (maxLines == 1)
        return {text};
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The first word of a line is taken however wide it is, and the last line may grow past
        // the width. The caller has to measure the result.
        if (!lines.isEmpty() &&
            (lines.size() == maxLines || metrics.horizontalAdvance(lines.last() + u' ' + word) <= width))
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

struct ShapedLine {
    QList<QGlyphRun> runs;
    double advance;
    double ascent;
};

ShapedLine shape(const QString& text, const QFont& font)
{
    // No line width is set, so the text stays on one line. The cache keeps the glyphs after
    // endLayout, so that glyphRuns need not shape them again.
    QTextLayout shaped(text, font);
    shaped.setCacheEnabled(true);
    shaped.beginLayout();
    const QTextLine line = shaped.createLine();
    shaped.endLayout();
    return {shaped.glyphRuns(), line.naturalTextWidth(), line.ascent()};
}

struct Fit {
    QFont font;
    QStringList lines;
    bool elided = false;
};

// Tries one pixel less each time until the lines fit. Size 16 goes down to 12 (16 * 0.78 = 12.48),
// with 1, 0.75, 0.5, 0.25 and 0 of the letter spacing.
Fit fit(const QString& text, const TextStyle& style, double width)
{
    const int smallest = roundToInt(style.size * smallestSize);
    // The first size is handled apart because smallest can equal it: size 2 gives 1.56, rounded to
    // 2, and the division would be 0 by 0.
    for (int size = style.size;; --size) {
        // The letter spacing gives way first: it is gone by the time the smallest size is reached.
        const double share = size == style.size ? 1 : double(size - smallest) / (style.size - smallest);
        Fit tried{textFont(size, style.weight, style.letterSpacing * share)};
        const QFontMetricsF metrics(tried.font);
        tried.lines = breakIntoLines(text, metrics, width, style.lines);
        const auto tooWide = [&](const QString& line) { return metrics.horizontalAdvance(line) > width; };
        tried.elided = std::ranges::any_of(tried.lines, tooWide);
        // At the smallest size this no longer holds, which is what ends the loop. Only there can a
        // line still be too wide and get elided.
        if (tried.elided && size > smallest)
            continue;
        for (QString& line : tried.lines) {
            if (tried.elided && tooWide(line))
                line = metrics.elidedText(line, Qt::ElideRight, width);
        }
        return tried;
    }
}

} // namespace

Text::Text(const QRectF& box, const TextStyle& style, const QString& text) : box_(box), style_(style), text_(text) {}

void Text::setText(const QString& text)
{
    // Comes before the comparison, so writing the same text again takes on the later spacing too.
    // It also replaces a spacing set by other means since the last text.
    if (laterSpacing_)
        setLetterSpacing(*laterSpacing_);
    if (change(text_, text))
        layout_.reset();
}

void Text::setBox(const QRectF& box)
{
    if (change(box_, box))
        layout_.reset();
}

void Text::setStyle(const TextStyle& style)
{
    // The whole style is compared, so a new colour alone drops the layout as well.
    if (change(style_, style))
        layout_.reset();
}

void Text::setLetterSpacing(double spacing)
{
    TextStyle style = style_;
    style.letterSpacing = spacing;
    setStyle(style);
}

void Text::setLetterSpacingOfLaterText(double spacing)
{
    laterSpacing_ = spacing;
}

QRectF Text::inkBounds() const
{
    // Accents and descenders may reach out of a tight box.
    const double overhang = std::max(0.0, style_.size * (style_.lines * linePitch + 0.4) - box_.height()) / 2;
    return box_.adjusted(-2, -overhang, 2, overhang);
}

double Text::lineStart(double width) const
{
    // In a box 100 wide, a line of 60 leaves 40: it starts at 0, 20 or 40 from the left edge for
    // left, centre and right.
    const double slack = box_.width() - width;
    return box_.left() + (style_.align == Align::left ? 0 : style_.align == Align::centre ? slack / 2 : slack);
}

double Text::baseline(int pixelSize) const
{
    return box_.center().y() + pixelSize * capHeight / 2;
}

// The reference is good until a setter drops the layout.
const Text::Layout& Text::layout() const
{
    if (layout_)
        return *layout_;

    // Characters are replaced one for one. Line feeds and tabs thus become blanks, the only place
    // where breakIntoLines splits.
    QString plain = text_.left(longestText);
    std::ranges::replace_if(
        plain, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }, QChar(u' '));

    // Most texts fit as they are, and are then shaped only once.
    Fit fitted{textFont(style_.size, style_.weight, style_.letterSpacing)};
    std::vector lines{shape(plain, fitted.font)};
    if (lines.front().advance > box_.width()) {
        fitted = fit(plain, style_, box_.width());
        lines.clear();
        for (const QString& text : fitted.lines)
            lines.push_back(shape(text, fitted.font));
    }

    Layout& made = layout_.emplace(Layout());
    made.elided = fitted.elided;
    const double pitch = fitted.font.pixelSize() * linePitch;
    // Centres the block of lines: with three lines the first baseline is one pitch above that of a
    // single line, with two lines half a pitch.
    double y = baseline(fitted.font.pixelSize()) - (double(lines.size()) - 1) * pitch / 2;
    for (const ShapedLine& line : lines) {
        // The advance includes the spacing behind the last letter, which would push centred and
        // right-aligned text to the left. An empty line would come out negative, hence the limit.
        const double width = std::max(0.0, line.advance - fitted.font.letterSpacing());
        // Glyph runs are placed by the top of their line, so the ascent is taken off the baseline.
        made.lines.push_back({line.runs, {lineStart(width), y - line.ascent}});
        made.width = std::max(made.width, width);
        y += pitch;
    }
    return made;
}

void Text::paint(QPainter& painter, const Ink& ink) const
{
    if (text_.isEmpty())
        return;
    painter.setPen(ink.apply(style_.colour));
    for (const auto& [runs, origin] : layout().lines) {
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(origin, run);
    }
}

} // namespace lumo
