#pragma once

#include "data/store/paramVisu_AIR.h"
#include "navigation/myLogoNav.h"
#include "navigation/myNavigation.h"
#include "support/Driver.h"
#include "support/Provision.h"
#include "support/TestBox.h"

namespace lumo {

enum class Display { tablet, phone };

/// A screen of the design size, with the display profile applied.
class DisplayDriver : public Driver {
public:
    explicit DisplayDriver(Display display = Display::tablet)
        : Driver(display == Display::phone ? QSize(640, 1136) : QSize(1024, 768))
    {
        // Done in the base constructor because the parts of derived drivers are placed afterwards
        // and may read these sizes.
        Globals.displayPortrait = display == Display::phone;
        Globals.stage_width = screen().size().width();
        Globals.stage_height = screen().size().height();
    }
};

/// The navigation panel and the top bar's button by themselves, on a project that has come from the box.
class NavigationDriver : public DisplayDriver {
public:
    // The last two default to "nothing chosen", so an expectation that leaves them out also
    // requires them to be -1 at the hand-over.
    struct Choice {
        HandOver typ;
        QString nom;
        bool open;
        QString ID_Nav;
        QString ID_Theme = "-1";
        int Theme_Gen_Actif = -1;

        bool operator==(const Choice&) const = default;
    };

    explicit NavigationDriver(box::Project project, Display display = Display::tablet) : DisplayDriver(display)
    {
        Globals.btnNav = &button;
        Globals.paramVisu = std::make_shared<paramVisu_AIR>();
        panel.navID = [this](HandOver typ, const QString& nom, bool open) {
            // The globals are copied here because they can change again before a test looks.
            choices.push_back({typ, nom, open, Globals.ID_Nav, Globals.ID_Theme, Globals.Theme_Gen_Actif});
        };
        load(std::move(project));
    }

    void load(box::Project project)
    {
        box_.emplace(*this, std::move(project));
        provision(*box_);
        Globals.paramVisu->initObj();
        reload();
        // Initialising the panel hands over a choice of its own; a bare reload() leaves that one
        // in the list.
        choices.clear();
    }

    void reload() { panel.init(Globals.paramVisu->getNavigation(), Globals.barre_haut_h); }

    QString idOf(const QString& place) const { return box_->project().place(place).ID(); }
    QString idOf(const QString& place, const QString& type) const
    {
        return box_->project().place(place).category(type).ID();
    }

    /// The hand-overs since this was last asked.
    std::vector<Choice> handedOver() { return std::exchange(choices, {}); }

    myLogoNav& button = place<myLogoNav>({40, 35});
    myNavigation& panel = place<myNavigation>({});

private:
    std::vector<Choice> choices;
    std::optional<TestBox> box_;
};

} // namespace lumo
