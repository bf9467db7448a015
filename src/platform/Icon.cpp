/*
 * Takes symbols from the icon font as outlines, keeps each in unit size and scales a copy to the
 * size asked for.
 */
#include "platform/Icon.h"

#include "platform/Paths.h"

#include <QRawFont>
#include <QResource>

#include <map>

namespace lumo {
namespace {

constexpr double em = 512;

/// In a unit square around the origin.
QPainterPath unitOutline(char32_t codePoint)
{
    // Never destroyed: a font must not be released after the application object.
    static const auto& font =
        *new QRawFont(QResource(":/fonts/MaterialIcons-Regular.ttf").uncompressedData(), em, QFont::PreferNoHinting);
    const quint32 glyph = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1)).value(0);
    // Glyph 0 stands for a character the font lacks.
    if (glyph == 0)
        return {};
    // A glyph that fills the em above its baseline spans 0 to 1 across and -1 to 0 down; the shift
    // makes both -0.5 to 0.5.
    QPainterPath path = QTransform::fromScale(1 / em, 1 / em).map(font.pathForGlyph(glyph)).translated(-0.5, 0.5);
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

Icon::Icon(char32_t codePoint, double size, Rgb colour)
    : Shape(outline(codePoint, size), colour), square_(centredRect(size, size))
{
}

QPainterPath Icon::outline(char32_t codePoint, double size)
{
    static std::map<char32_t, QPainterPath> known;
    // An empty outline is kept too, so an unknown symbol is looked up only once.
    const auto [entry, isNew] = known.try_emplace(codePoint);
    if (isNew)
        entry->second = unitOutline(codePoint);
    return QTransform::fromScale(size, size).map(entry->second);
}

} // namespace lumo
