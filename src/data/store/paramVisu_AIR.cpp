/*
 * Loads the project from the database into one model in memory and answers lookups from it.
 * `initObj` has to run before lookups can find anything; before that, and after a failed load, the
 * model is empty but not null.
 */
#include "data/store/paramVisu_AIR.h"

#include "data/store/DatabaseTrace.h"
#include "data/store/ProjectReader.h"
#include "data/store/SQLite_lumovex.h"
#include "platform/Numbers.h"

namespace lumo {
namespace {

/// The empty text counts as 0, as it does wherever the app reads a number.
std::optional<qint64> idOf(const QString& text)
{
    // "7" gives 7 and "" gives 0, while a text that is no number gives nothing.
    return text.isEmpty() ? 0 : wholeNumber(text);
}

template <class List>
std::optional<List> lookUp(const ById<List>& lists, const QString& text)
{
    const std::optional<qint64> id = idOf(text);
    return id && lists.contains(*id) ? std::optional(lists.at(*id)) : std::nullopt;
}

} // namespace

paramVisu_AIR::paramVisu_AIR() : model_(std::make_unique<ProjectModel>()) {}
// Defined here because the header only declares `ProjectModel`, and `unique_ptr` needs the full
// type to delete it.
paramVisu_AIR::~paramVisu_AIR() = default;

bool paramVisu_AIR::initObj()
{
    *model_ = {};
    // Cleared before the read, so that an `SqlError` leaves it false.
    loaded_ = false;
    try {
        *model_ = ProjectReader(*Globals.myDB).read();
        loaded_ = true;
    } catch (const SqlError& error) {
        traceDatabase("The project cannot be read: " + error.traceText());
    }
    // Also runs after a caught failure, so the globals then take the values of an empty model and
    // not of the previous project.
    Globals.navigation_version = model_->navigationVersion;
    Globals.themeOrder = model_->themeOrder;
    return loaded_;
}

const ElemList<InterfaceRecord>& paramVisu_AIR::getInterfaces() const
{
    return model_->interfaces;
}

InterfaceParams paramVisu_AIR::getInterfacesByID(const QString& id) const
{
    for (const auto& interface : model_->interfaces) {
        if (idOf(interface->ID) == idOf(id))
            return interface->param;
    }
    return {};
}

const ElemList<NavigationNode>& paramVisu_AIR::getNavigation() const
{
    return model_->navigation;
}

std::optional<ElemList<ThemeRecord>> paramVisu_AIR::getCategorie(const QString& ID) const
{
    return lookUp(model_->categoriesOfPlace, ID);
}

std::optional<ElemList<PageRecord>> paramVisu_AIR::getPage(const QString& ID) const
{
    return lookUp(model_->pagesOfCategory, ID);
}

std::shared_ptr<CommandModel> paramVisu_AIR::getCmd(const QString& ID) const
{
    const std::optional<qint64> page = idOf(ID);
    return page ? model_->commands.of(*page) : nullptr;
}

} // namespace lumo
