/*
 * Collects a category's groups into one flat list, either from a single place or room by room, and
 * finds functions in it.
 */
#include "pages/PageList.h"

#include "data/store/paramVisu_AIR.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

// Room "Kitchen" and group "Lights" give "Kitchen - Lights"; if either is empty the dash goes too.
// A category without a page adds nothing.
void append(PageList& list, const QString& categoryID, const QString& zoneName = {})
{
    for (const auto& group : Globals.paramVisu->getPage(categoryID).value_or(ElemList<PageRecord>())) {
        const QString separator = zoneName.isEmpty() || group->nom.isEmpty() ? "" : " - ";
        list.push_back({zoneName + separator + group->nom, group->ID, group->elem});
    }
}

} // namespace

PageList pageListOf(const ThemeRecord& category, PageType type)
{
    PageList list;
    if (type == PageType::Std) {
        append(list, category.ID);
        return list;
    }
    // The two lists run in parallel; a room beyond the end of `name_list` gets an empty name.
    for (qsizetype room = 0; room < category.ID_list.size(); ++room)
        append(list, category.ID_list[room], category.name_list.value(room));
    return list;
}

std::shared_ptr<PageRecord> functionOf(const PageList& page, const QString& ID)
{
    for (const PageGroup& group : page) {
        if (const auto found = std::ranges::find(group.functions, ID, &PageRecord::ID); found != group.functions.end())
            return *found;
    }
    return nullptr;
}

} // namespace lumo
