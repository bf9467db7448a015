#pragma once

#include "pages/PageKinds.h"

namespace lumo {

class myFunction;
class myFunctionScene;

/// Finds the tile under a tap and does what the kind of page makes of it. The panels belong to the page view, which
/// fills the slots.
class TapRules {
public:
    explicit TapRules(PageContent& content);

    /// These two also select the tile.
    CallbackSlot<PageTile&> openPanel;
    CallbackSlot<PageTile&> openWidePanel;
    CallbackSlot<PageTile&> openSceneEditor;
    /// Called with the camera's identifier.
    CallbackSlot<QString> openCamera;
    /// A tap has missed every function tile.
    CallbackSlot<> closePanels;

    /// For a new page.
    void setRule(TapRule rule);
    /// No group, tile or panel is in use.
    static void clearSelection();

private:
    void tap(QPointF point);
    PageTile* tileAt(QPointF point) const;
    void tapFunction(myFunction& tile);
    void tapGraph(PageTile& tile);
    void tapSwitching(myFunction& tile, bool onKey);
    void tapSource(myFunction& tile);
    void tapScene(myFunctionScene& tile);
    void editScene(myFunctionScene& tile);

    PageContent& content_;
    TapRule rule_ = TapRule::none;
    /// While it runs the amplifier is busy changing its source, and taps are ignored.
    Timer pressBlock_{1000, [] {}, Timer::Once};
};

} // namespace lumo
