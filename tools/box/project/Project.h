#pragma once

#include "box/project/Params.h"

#include <QStringList>

#include <functional>
#include <list>
#include <memory>

/// A project as the integrator sets it up on the box, built from the top down:
///
///     Project project;
///     Place& hall = project.building("Cottage").floor("Ground floor", "GF").room("Hall");
///     Function& bell = hall.category("command").group("Door").function("Bell");
///     const Point ring = bell.point("ring", "1.001");
///     bell.panel().group("btnLine").control("Big_Center_1", 215, 100, writes(ring, 1) + Params{{"txt", "Ring"}});
///
/// Identifiers and group addresses are handed out as it grows, and references stay valid, also when the project is
/// moved. Ready-made lights, blinds and the like, with their panels and devices, are in box/demo/. Whatever looks
/// something up throws `std::out_of_range` when it is not there.
namespace lumo::box {

class Box;
class Bus;

enum class Navigation { Version1, Version2 };

/// What all pieces of one project share.
struct Wiring {
    Navigation navigation;
    int lastId = 0;
    std::vector<std::pair<Point, QString>> points; ///< With their first values.
    std::vector<std::function<void(Bus&)>> devices;

    Point point(const QString& type, std::optional<double> start);
};

/// What every row of a project has.
struct Item {
    Item(Wiring& wiring, QString name, Params params = {});
    Item(const Item&) = delete;

    /// The identifier as the app holds it.
    QString ID() const { return QString::number(id); }

    Wiring& wiring;
    int id;
    QString name;
    Params params;
};

/// A group of a panel, or a control of such a group. Its name is its type.
struct Control : Item {
    using Item::Item;

    /// Adds a control to this group and gives the group, so that calls can be chained.
    Control& control(const QString& type, double x, double y, const Params& own = {});

    std::list<Control> controls;
};

/// A panel page with its command model.
struct Panel : Item {
    using Item::Item;

    Control& group(const QString& type, double x = 0, double y = 0, const Params& own = {});
    /// The first control with this type or caption (`txt`).
    const Control& control(const QString& typeOrCaption) const;

    int modelId = ++wiring.lastId;
    std::list<Control> groups;
};

/// A tile.
struct Function : Item {
    using Item::Item;

    /// A new group address, found again under its role. Without a start it has no value until one is sent.
    Point point(const QString& role, const QString& type, std::optional<double> start = {});
    const Point& operator[](const QString& role) const;
    /// Puts a device on the bus when the box starts.
    void simulate(std::function<void(Bus&)> device) { wiring.devices.push_back(std::move(device)); }

    /// Adds a panel page.
    Panel& panel(const Params& own = {});

    std::map<QString, Point> points;
    std::list<Panel> panels;
};

/// The tiles under one header.
struct Group : Item {
    using Item::Item;

    Function& function(const QString& title, const Params& own = {});

    std::list<Function> functions;
};

struct Category : Item {
    using Item::Item;

    /// The group of this name, added if need be.
    Group& group(const QString& title);

    QString type;
    std::list<Group> groups;
};

/// A building, a floor or a room.
struct Place : Item {
    using Item::Item;

    /// Floors are added from the top down. The lowest counts as the ground floor unless `groundFloor` added one.
    Place& floor(const QString& title, const QString& code = {});
    Place& groundFloor(const QString& title, const QString& code = {});
    Place& room(const QString& title, const QString& code = {}) { return floor(title, code); }

    /// The category of this page type, added with its usual name and logo if need be.
    Category& category(const QString& type);
    const Category& category(const QString& type) const;
    /// Adds one, also when the place has another of the type.
    Category& addCategory(const QString& type, const QString& title, const Value& logo);

    QString shortCode;
    int order = 0; ///< In navigation version 1.0 a floor's slot, with the ground floor at 6.
    std::optional<int> groundId;
    std::list<Place> places;
    std::list<Category> categories;
};

struct Interface {
    int id;
    QString name;
    QString type;
    Params params;
};

class Project {
public:
    explicit Project(Navigation navigation = Navigation::Version2);

    Place& building(const QString& name, const QString& code = {});

    /// The first place of this name, at any depth.
    Place& place(const QString& name);
    const Place& place(const QString& name) const;
    /// The first function of this name in the place's own categories.
    Function& function(const QString& placeName, const QString& name);
    const Function& function(const QString& placeName, const QString& name) const;
    /// Every function of the project, or those of one page type.
    std::vector<const Function*> functions(const QString& type = {}) const;
    /// All places, each before those inside it.
    std::vector<const Place*> places() const;
    const Wiring& wiring() const { return *wiring_; }

    /// Of the export. With an empty user, anybody may have it.
    QString user = "demo";
    QString password = "demo";
    std::vector<Interface> interfaces;
    QStringList categoryOrder;
    std::list<Place> buildings;
    /// Run when a box has taken the project and its services stand: the place to hand them scenes, timers and such.
    std::vector<std::function<void(Box&)>> onStart;

private:
    std::unique_ptr<Wiring> wiring_;
};

} // namespace lumo::box
