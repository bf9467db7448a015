#pragma once

#include "data/store/Records.h"

namespace lumo {

struct ProjectModel;

/// The project as the app reads it: all in memory, and the records shared with whoever looks them up.
/// Identifiers are compared by value.
class paramVisu_AIR {
public:
    paramVisu_AIR();
    ~paramVisu_AIR();

    /// Replaces the model by the content of `Globals.myDB`, and sets `Globals.navigation_version` and
    /// `Globals.themeOrder`. When the database cannot be read it answers false and leaves no project loaded.
    bool initObj();
    /// The standalone publication has nothing to prepare.
    void initParam() {}

    /// Tells a lookup that finds nothing for want of a project from one whose ID names nothing.
    bool loaded() const { return loaded_; }

    /// In the order of their IDs.
    const ElemList<InterfaceRecord>& getInterfaces() const;
    /// A new empty map when there is no such interface.
    InterfaceParams getInterfacesByID(const QString& id) const;
    /// The buildings.
    const ElemList<NavigationNode>& getNavigation() const;
    /// The categories of a place in display order; nothing when there is no such place.
    std::optional<ElemList<ThemeRecord>> getCategorie(const QString& ID) const;
    /// The groups of a category; nothing when there is no such category.
    std::optional<ElemList<PageRecord>> getPage(const QString& ID) const;
    /// The panel of a page of type "Control", else null. It is empty when the page names no model.
    std::shared_ptr<CommandModel> getCmd(const QString& ID) const;

private:
    std::unique_ptr<ProjectModel> model_;
    bool loaded_ = false;
};

} // namespace lumo
