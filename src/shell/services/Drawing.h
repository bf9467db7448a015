#pragma once

#include "platform/Paths.h"
#include "platform/Shape.h"
#include "platform/Text.h"

/// The measures and the recurring parts that give all elements one look. Their colours come from `codeCouleur`.
namespace lumo {

namespace Look {

// Corner radii.
constexpr double panelRadius = 14;
constexpr double cardRadius = 10;
constexpr double fieldRadius = 7;

constexpr double hairline = 0.6;
constexpr double buttonOutline = 1;
constexpr double lipDepth = 1.2;

// Text sizes.
constexpr int titleText = 24;
constexpr int headingText = 18;
constexpr int bodyText = 16;
constexpr int smallText = 14;
constexpr int tinyText = 12;

} // namespace Look

struct CardStyle {
    double radius = Look::cardRadius;
    double outline = Look::hairline;
    Rounded sides = Rounded::both;
};

/// The three parts of a rounded card: its shadow lip `mcEffet`, its face `mcFond` and its outline `mcExt`.
struct Card {
    /// Adds them to the owner. A second card of the same owner has a suffix on its names (`mcFond2`).
    Card(Node& owner, const QRectF& rect, const CardStyle& style = {}, const std::string& suffix = {});

    /// Resizes the card and keeps its corners round.
    void setRect(const QRectF& rect) const;

    CardStyle style;
    Shape& mcEffet;
    Shape& mcFond;
    Shape& mcExt;
};

/// Adds a text holder of this name with its text field `texte`, and answers the field.
Text& addLabel(Node& owner, std::string name, const QRectF& box, const TextStyle& style = {}, const QString& text = {});

} // namespace lumo
