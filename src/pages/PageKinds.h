#pragma once

#include "pages/PageLayouts.h"

#include <span>

namespace lumo {

class myCmd;

/// What a tap on a tile does.
enum class TapRule {
    none,
    light,    ///< The key switches; the tile opens its panel.
    blind,    ///< The keys move; the tile opens its panel.
    panel,    ///< The tile opens its panel.
    info,     ///< The key opens the wide panel.
    settings, ///< All but the right-hand zone opens the panel.
    scene,    ///< The key starts the scene; the rest opens its editor.
    source,   ///< The tile asks for its source; the answer opens the panel.
    camera,   ///< The tile gives way to the single view.
    graph,    ///< The tile opens the wide panel.
};

/// What a tile is made from.
struct TileOrder {
    const QString& pageType;
    const PageRecord& function;
    myCmd& commandPanel;
};

/// All that the `type` of a category decides about its page.
struct PageKind {
    QStringList types;
    /// Null for the timer page, which shows the calendar.
    PageLayouts::Builder* builder;
    std::unique_ptr<PageTile> (*makeTile)(const TileOrder& order);
    TapRule tapRule;
    /// In landscape the first tile's panel opens with the page.
    bool autoOpen;
    /// None leaves it as it is.
    std::optional<SceneType> Scene_Type;
    /// The content's scale as a share of the element scale; none keeps the design size on every screen.
    std::optional<double> scale = 1;
};

std::span<const PageKind> pageKinds();
/// Null for a type that has no page.
const PageKind* pageKindOf(const QString& type);

} // namespace lumo
