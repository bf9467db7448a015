#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

/// The drawings of the settings and the login. They lie on the dark backdrop, where a surface is a veil of white.
namespace lumo::Night {

constexpr Rgb ink = ColourTheme::gris_1;
constexpr Rgb softInk = 0xB4BAC4;

// The opacities of the veils.
constexpr double sheet = 0.06;
constexpr double key = 0.1;

/// Adds a rounded veil.
Shape& addVeil(Node& owner, std::string name, const QRectF& rect, double opacity, double radius = Look::cardRadius);
/// Adds a symbol of the icon font.
Node& addIcon(Node& owner, std::string name, char32_t codePoint, QPointF centre, double size = 26, Rgb colour = ink);
/// Adds a veil with a symbol on it.
Node& addKey(Node& owner, std::string name, const QRectF& rect, char32_t codePoint);
/// Adds a key that stands out: the one that a screen leads to.
Node& addMainKey(Node& owner, std::string name, const QRectF& rect, char32_t codePoint);

constexpr double logoHeight = 170;
/// Adds `mcLogo`: three floors of a house, the top one lit. It hangs from its upper corner.
Node& addLogo(Node& owner);

} // namespace lumo::Night
