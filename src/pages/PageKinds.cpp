/*
 * Maps the type of a category to everything that differs between pages: layout builder, tile
 * factory, tap rule, automatic opening, scene type and scale. The factories share one signature,
 * so a table row can name any of them, and a null result leaves the function's place empty. A
 * lookup walks the table and answers a pointer into it.
 */
#include "pages/PageKinds.h"

#include "monitoring/cameras/myCameraSmall.h"
#include "monitoring/tiles/WeatherKinds.h"
#include "monitoring/tiles/myInfoEnergy.h"
#include "pages/tiles/myFunctionBlind.h"
#include "pages/tiles/myFunctionHeating.h"
#include "pages/tiles/myFunctionInfo.h"
#include "pages/tiles/myFunctionLight.h"
#include "pages/tiles/myFunctionScene.h"
#include "pages/tiles/myFunctionVentilation.h"

namespace lumo {
namespace {

std::unique_ptr<PageTile> noTile(const TileOrder&)
{
    return nullptr;
}

// For tiles whose setup also depends on the page type; `monitor` serves those that need only the
// function.
template <class Variant>
std::unique_ptr<PageTile> tile(const TileOrder& order)
{
    auto made = std::make_unique<Variant>();
    made->setParam(order.pageType, order.function);
    return made;
}

template <class Tile>
std::unique_ptr<PageTile> monitor(const TileOrder& order)
{
    auto made = std::make_unique<Tile>();
    made->setParam(order.function);
    return made;
}

std::unique_ptr<PageTile> weatherTile(const TileOrder& order)
{
    auto made = makeWeatherTile(order.function.param.text("Cmd_Type"));
    // A command type without a weather tile yields null, which is passed on as an empty place.
    if (made)
        made->setParam(order.function);
    return made;
}

std::unique_ptr<PageTile> sourceTile(const TileOrder& order)
{
    auto made = std::make_unique<myFunctionLight>();
    // The panel is handed over by address and before `setParam`, so it is already known while the
    // parameters are applied.
    made->cmd_Function = &order.commandPanel;
    made->setParam(order.pageType, order.function);
    return made;
}

} // namespace

// The table is static, so the span and pointers into it stay valid for the whole run. Rows that
// leave out the last value get the default scale of 1, while `designSize` switches scaling off;
// the 0.8 of the energy page means 80 % of the element scale.
std::span<const PageKind> pageKinds()
{
    using namespace PageLayouts;
    using enum SceneType;
    constexpr bool opens = true;
    constexpr bool waits = false;
    constexpr auto unchanged = std::nullopt;
    constexpr auto designSize = std::nullopt;
    static const PageKind kinds[] = {
        {{"light", "command", "automatic"}, standard, tile<myFunctionLight>, TapRule::light, opens, scene},
        {{"timer_2"}, standard, tile<myFunctionLight>, TapRule::light, opens, timer_2},
        {{"multimedia"}, standard, tile<myFunctionLight>, TapRule::panel, opens, scene},
        {{"blind", "blind_solvaren"}, standard, tile<myFunctionBlind>, TapRule::blind, opens, scene},
        {{"ac"}, standard, tile<myFunctionHeating>, TapRule::panel, opens, scene},
        {{"ventilation", "security"}, standard, tile<myFunctionVentilation>, TapRule::panel, opens, scene},
        {{"settings"}, information, tile<myFunctionInfo>, TapRule::settings, opens, scene},
        {{"info"}, information, tile<myFunctionInfo>, TapRule::info, waits, scene},
        {{"scene", "absence", "presence"}, standard, tile<myFunctionScene>, TapRule::scene, waits, scene},
        {{"intercom"}, standard, noTile, TapRule::none, waits, scene},
        {{"camera"}, cameraGrid, monitor<myCameraSmall>, TapRule::camera, waits, unchanged, designSize},
        {{"timer"}, nullptr, noTile, TapRule::none, waits, timer, designSize},
        {{"weather"}, weather, weatherTile, TapRule::graph, waits, unchanged},
        {{"energy"}, energy, monitor<myInfoEnergy>, TapRule::graph, waits, unchanged, 0.8},
        {{"multimedia_VOSK"}, sources, sourceTile, TapRule::source, waits, unchanged},
    };
    return kinds;
}

const PageKind* pageKindOf(const QString& type)
{
    // The match is exact and case-sensitive, and if a type stood in two rows the first would win.
    const auto kinds = pageKinds();
    const auto found = std::ranges::find_if(kinds, [&](const PageKind& kind) { return kind.types.contains(type); });
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace lumo
