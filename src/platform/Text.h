#pragma once

#include "platform/Fonts.h"
#include "platform/Node.h"

#include <QGlyphRun>

namespace lumo {

enum class Align { left, centre, right };

struct TextStyle {
    int size = 16;
    Weight weight = Weight::medium;
    Align align = Align::left;
    double letterSpacing = 0;
    /// More than one lets a text that does not fit break between its words.
    int lines = 1;
    Rgb colour = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Plain text in a fixed box, centred vertically. A text that is too long is shrunk a little and then elided, so that
/// it never moves a layout.
class Text : public Node {
public:
    explicit Text(const QRectF& box, const TextStyle& style = {}, const QString& text = {});

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QRectF& box() const { return box_; }
    void setBox(const QRectF& box);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setLetterSpacing(double spacing);
    /// The spacing of every text written from now on. The text shown keeps the spacing it was written with.
    void setLetterSpacingOfLaterText(double spacing);

    /// What a reader sees, but for elision.
    virtual QString shownText() const { return text_; }
    /// The width of the text as it is drawn, for placing something right behind it.
    double textWidth() const { return layout().width; }
    bool elided() const { return layout().elided; }

protected:
    QRectF ownBounds() const override { return box_; }
    QRectF inkBounds() const override;
    void paint(QPainter& painter, const Ink& ink) const override;

    /// Where a line of this width starts, by the alignment.
    double lineStart(double width) const;
    /// The baseline that centres the capitals of one line in the box.
    double baseline(int pixelSize) const;

private:
    struct Layout {
        struct Line {
            QList<QGlyphRun> runs;
            QPointF origin;
        };
        std::vector<Line> lines;
        double width = 0;
        bool elided = false;
    };

    /// Made when it is first needed, so that a text outside the window costs nothing.
    const Layout& layout() const;

    QRectF box_;
    TextStyle style_;
    QString text_;
    std::optional<double> laterSpacing_;
    mutable std::optional<Layout> layout_;
};

} // namespace lumo
