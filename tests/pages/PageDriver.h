#pragma once

#include "connections/myConnections.h"
#include "data/store/paramVisu_AIR.h"
#include "pages/myPage.h"
#include "pages/panel/myCmd.h"
#include "pages/tiles/myFunction.h"
#include "support/Driver.h"
#include "support/Provision.h"
#include "support/TestBox.h"

namespace lumo {

/// The page view by itself, connected to a stand-in box. Fill `group(...)`, then `open(...)`.
class PageDriver : public Driver {
public:
    explicit PageDriver(bool portrait = false, box::Navigation navigation = box::Navigation::Version2)
        : Driver(portrait ? QSize(640, 976) : QSize(1024, 608)), project(navigation)
    {
        // The screen is just the page's 976, while the stage keeps the full 1136; both are set
        // before the page is placed.
        if (portrait) {
            Globals.displayPortrait = true;
            Globals.stage_width = 640;
            Globals.stage_height = 1136;
        }
        page = &place<myPage>({}, screen().size().height(), screen().size().width());
    }

    box::Group& group(const QString& type, const QString& name = "Group") { return home.category(type).group(name); }

    void open(const QString& type)
    {
        if (!std::exchange(loaded_, true))
            load();
        const ElemList<ThemeRecord> categories = Globals.paramVisu->getCategorie(home.ID()).value();
        for (const auto& category : categories) {
            if (category->param.text("type") == type)
                page->init(*category);
        }
        // Lets the opening finish before the record is cleared, so that tests see the traffic they
        // cause themselves.
        advance(100);
        box.clearRecord();
    }

    // The search is limited to the tiles because the panel may show the same text.
    myFunction& tile(const QString& name) { return around<myFunction>(text(name, &find("tiles"))); }
    void tapName(const QString& name) { tap(tile(name).toScreen({60, 10})); }
    /// `y` is in the tile's coordinates.
    void tapKey(const QString& name, double y = 30)
    {
        tap(tile(name).toScreen({tile(name).keyZone().center().x(), y}));
    }

    void report(const box::Point& point, double value)
    {
        box.set(point, value);
        settle();
    }

    /// The writes since the last call.
    QStringList takeWrites()
    {
        const QStringList writes = box.writes();
        box.clearRecord();
        return writes;
    }

    box::Project project;
    // open() still asks this reference for its identifier after load() has moved the project, so
    // places have to keep their address in a move.
    box::Place& home = project.building("Home");
    TestBox box{*this, box::Project()};
    myPage* page;

private:
    void load()
    {
        box.load(std::move(project));
        provision(box);
        Globals.paramVisu = std::make_shared<paramVisu_AIR>();
        Globals.paramVisu->initObj();
        myConnections.open(Globals.paramVisu->getInterfaces());
    }

    bool loaded_ = false;
};

} // namespace lumo
