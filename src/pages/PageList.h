#pragma once

#include "data/store/Records.h"

namespace lumo {

/// Whether a page shows one place's category or that category of every room of a floor.
enum class PageType { Std, General };

struct PageGroup {
    QString title;
    QString ID;
    ElemList<PageRecord> functions;
};

using PageList = std::vector<PageGroup>;

/// The groups of a category, read from the loaded project. On a general page their titles name the rooms.
PageList pageListOf(const ThemeRecord& category, PageType type);

/// Null when no function of the page has this identifier.
std::shared_ptr<PageRecord> functionOf(const PageList& page, const QString& ID);

} // namespace lumo
