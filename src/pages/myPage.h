#pragma once

#include "pages/TapRules.h"
#include "shell/services/LangElem.h"

namespace lumo {

class myCalendar;
class myCmdScene;
class myCmdTimer;
class myLogoCategorie;

/// The page of the open category: its tiles, and over them the panels that they open. There is one for the whole life
/// of the app. The origin is its top left corner.
class myPage : public Node, public LangElem {
public:
    myPage(double h, double w);
    ~myPage() override;

    /// Replaces the page by that of a category. One whose type has no page shows an empty one.
    void init(const ThemeRecord& record);
    /// Empties the page and its panels, and lets go of every watch.
    void removePage();
    /// Removes the tiles and the headers, and lets go of every watch.
    void removeElem();
    void setText() override;

    /// Set before `init`.
    PageType page_type = PageType::Std;

private:
    void setUpCalendar();
    void build(const PageKind& kind);
    void buildTiles(const PageKind& kind);
    void showCalendar();
    void showLogo();
    void showCamera(const QString& ID);
    void openPanel(PageTile& tile);
    void openWidePanel(PageTile& tile);
    void closePanel();
    void closeEditors();

    ThemeRecord category_;
    myLogoCategorie& logo_;
    PageContent& content_;
    myCalendar& calendar_;
    Node& panelLayer_;
    /// Hides the page behind the command panel in portrait.
    Shape& backdrop_;
    TapRules tapRules_{content_};

public:
    myCmd& cmd_Function;
    myCmdScene& cmd_Scene;
    myCmdTimer& cmd_Timer;
};

} // namespace lumo
