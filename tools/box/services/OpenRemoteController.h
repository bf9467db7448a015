#pragma once

#include "box/project/Project.h"
#include "box/services/Service.h"

#include <QPoint>
#include <QRect>

namespace lumo::box {

/// An OpenRemote controller on the box's HTTP port. It has no panels until a project or a test gives it some.
class OpenRemoteController : public Service {
public:
    static constexpr auto listPath = "/controller/rest/panels";
    static constexpr auto panelPath = "/controller/rest/panel/";
    static constexpr auto commandPath = "/controller/rest/control/";

    struct Button {
        int id;
        QString name;
        QString image; ///< "shape~t.jpg" shows the name, "shape~s~number.jpg" a pictogram.
        QPoint place;  ///< In a grid its column and row, else its top left corner.
        bool repeats = false;
        bool hasCommand = true;
        std::optional<int> toScreen;
    };
    struct Grid {
        QRect area;
        int columns;
        int rows;
        std::vector<Button> buttons;
    };
    struct Screen {
        int id;
        QString name;
        std::vector<Button> buttons;
        std::vector<Grid> grids;
    };
    struct ScreenGroup {
        QString name;
        std::vector<Screen> screens;
    };
    struct RemotePanel {
        QString name;
        std::vector<ScreenGroup> groups;
    };

    explicit OpenRemoteController(Box& box);

    /// What a project needs among its interfaces to reach this controller.
    static Interface interface();

    std::vector<RemotePanel> panels;
};

} // namespace lumo::box
