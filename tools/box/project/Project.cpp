/*
 * Builds the tree of places, categories, groups, functions and panels, and looks things up in it.
 * Adding a piece appends it to a `std::list` of its parent, so earlier references stay valid while
 * the project grows. All pieces share one Wiring, from which they draw identifiers and group
 * addresses, so the order of the calls decides the numbers. The project's searches walk the places
 * depth first, and a named piece that is not there raises an exception.
 */
#include "box/project/Project.h"

#include "box/project/CategoryKinds.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lumo::box {
namespace {

// Marked as never returning, so the lookups can end in it without a return statement.
[[noreturn]] void missing(const QString& what)
{
    throw std::out_of_range(("The project has no " + what).toStdString());
}

Control& addControl(std::list<Control>& list, Wiring& wiring, const QString& type, double x, double y,
                    const Params& own)
{
    // `own` stands on the right of the sum, so its entries replace the type and position given
    // here when they use the same keys.
    return list.emplace_back(wiring, type, Params{{"type", type}, {"x", x}, {"y", y}} + own);
}

Place& addPlace(std::list<Place>& list, Wiring& wiring, const QString& name, const QString& code)
{
    // Read before the new place is appended, because afterwards `back()` would be that place
    // itself. The first place gets 0; after one whose order was set to 6 the next gets 7.
    const int order = list.empty() ? 0 : list.back().order + 1;
    Place& place = list.emplace_back(wiring, name);
    place.shortCode = code;
    place.order = order;
    return place;
}

void collect(const std::list<Place>& places, std::vector<const Place*>& all)
{
    for (const Place& place : places) {
        // The parent goes in ahead of its children. The pointers lead to list nodes, which stay
        // put when places are added.
        all.push_back(&place);
        collect(place.places, all);
    }
}

std::vector<const Function*> functionsOf(const Place& place, const QString& type)
{
    std::vector<const Function*> all;
    for (const Category& category : place.categories) {
        // Goes on past a match, since `addCategory` can give a place several categories of one
        // type.
        if (!type.isEmpty() && category.type != type)
            continue;
        for (const Group& group : category.groups) {
            for (const Function& function : group.functions)
                all.push_back(&function);
        }
    }
    return all;
}

} // namespace

Point Wiring::point(const QString& type, std::optional<double> start)
{
    // Counts from 1 and splits the number into 8 middle groups of 256: the first point is 1/0/1,
    // the 300th 1/1/44, the 2048th 2/0/0. That no address comes twice rests on `points` never
    // shrinking.
    const size_t number = points.size() + 1;
    const Point point{QString("%1/%2/%3").arg(1 + number / 2048).arg(number / 256 % 8).arg(number % 256), type};
    points.emplace_back(point, start ? encode(*start, type) : QString());
    return point;
}

Item::Item(Wiring& wiring, QString name, Params params)
    : wiring(wiring), id(++wiring.lastId), name(std::move(name)), params(std::move(params))
{
}

Control& Control::control(const QString& type, double x, double y, const Params& own)
{
    addControl(controls, wiring, type, x, y, own);
    return *this;
}

Control& Panel::group(const QString& type, double x, double y, const Params& own)
{
    return addControl(groups, wiring, type, x, y, own);
}

const Control& Panel::control(const QString& typeOrCaption) const
{
    for (const Control& group : groups) {
        for (const Control& control : group.controls) {
            if (control.name == typeOrCaption || control.params.text("txt") == typeOrCaption)
                return control;
        }
    }
    missing("control " + typeOrCaption + " on the panel of " + name);
}

Point Function::point(const QString& role, const QString& type, std::optional<double> start)
{
    // A role used twice leads to the newer address; the older one stays among the wiring's points.
    return points[role] = wiring.point(type, start);
}

const Point& Function::operator[](const QString& role) const
{
    if (!points.contains(role))
        missing("address for \"" + role + "\" of " + name);
    return points.at(role);
}

Panel& Function::panel(const Params& own)
{
    return panels.emplace_back(wiring, name, Params{{"Cmd_Type", "std"}} + own);
}

Function& Group::function(const QString& title, const Params& own)
{
    return functions.emplace_back(wiring, title, own);
}

Group& Category::group(const QString& title)
{
    const auto found = std::ranges::find(groups, title, &Group::name);
    return found != groups.end() ? *found : groups.emplace_back(wiring, title);
}

Place& Place::floor(const QString& title, const QString& code)
{
    return addPlace(places, wiring, title, code);
}

Place& Place::groundFloor(const QString& title, const QString& code)
{
    Place& ground = floor(title, code);
    // Calling this again moves the mark to the newer floor.
    groundId = ground.id;
    return ground;
}

Category& Place::category(const QString& type)
{
    if (const auto found = std::ranges::find(categories, type, &Category::type); found != categories.end())
        return *found;
    const auto kind = std::ranges::find(categoryKinds(), type, &CategoryKind::type);
    // An unknown type throws before anything is added to the place.
    if (kind == categoryKinds().end())
        missing("page type " + type);
    return addCategory(type, kind->name, kind->logo);
}

const Category& Place::category(const QString& type) const
{
    const auto found = std::ranges::find(categories, type, &Category::type);
    if (found == categories.end())
        missing("category " + type + " in " + name);
    return *found;
}

Category& Place::addCategory(const QString& type, const QString& title, const Value& logo)
{
    Category& category = categories.emplace_back(wiring, title, Params{{"type", type}, {"logo", logo}});
    category.type = type;
    return category;
}

// The wiring lives on the heap, so the references that the items hold to it outlast a move of the
// project.
Project::Project(Navigation navigation) : wiring_(std::make_unique<Wiring>(Wiring{navigation}))
{
    interfaces = {
        {knxInterface, "KNX", "KNX", {{"IP_Socket", "local"}, {"Port_Socket", linePortMark}}},
        {urlInterface, "Network devices", "URL", {}},
    };
    for (const CategoryKind& kind : categoryKinds())
        categoryOrder << kind.type;
}

Place& Project::building(const QString& name, const QString& code)
{
    Place& building = addPlace(buildings, *wiring_, name, code);
    // The older navigation looks for the categories of its home view under place 0.
    if (wiring_->navigation == Navigation::Version1 && buildings.size() == 1)
        building.id = 0;
    return building;
}

Place& Project::place(const QString& name)
{
    // Adds const to reach the other overload and takes it off the result, so both share one
    // search. This project is not const, which makes the cast valid.
    return const_cast<Place&>(std::as_const(*this).place(name));
}

const Place& Project::place(const QString& name) const
{
    for (const Place* place : places()) {
        if (place->name == name)
            return *place;
    }
    missing("place " + name);
}

Function& Project::function(const QString& placeName, const QString& name)
{
    return const_cast<Function&>(std::as_const(*this).function(placeName, name));
}

const Function& Project::function(const QString& placeName, const QString& name) const
{
    // The empty type lets the functions of every category through; places inside this one are not
    // searched.
    for (const Function* function : functionsOf(place(placeName), {})) {
        if (function->name == name)
            return *function;
    }
    missing("function " + name + " in " + placeName);
}

std::vector<const Function*> Project::functions(const QString& type) const
{
    std::vector<const Function*> all;
    for (const Place* place : places())
        std::ranges::copy(functionsOf(*place, type), std::back_inserter(all));
    return all;
}

std::vector<const Place*> Project::places() const
{
    std::vector<const Place*> all;
    collect(buildings, all);
    return all;
}

} // namespace lumo::box
