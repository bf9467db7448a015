#pragma once

#include "data/store/Records.h"

/// Which categories the navigation offers.
namespace lumo {

/// Identifiers are compared by value. What is no number equals nothing.
bool sameID(const QString& a, const QString& b);

/// The list without the types that the edition or the display never shows.
ElemList<ThemeRecord> shownCategories(const ElemList<ThemeRecord>& list);
/// The shown categories of a place; none when there is no such place.
ElemList<ThemeRecord> categoriesOf(const QString& placeID);

/// One entry for each type in the floor's rooms, in display order, which gathers all the categories of that type.
ElemList<ThemeRecord> generalCategories(const NavigationNode& floor);

/// Dims the button or tile of a category that cannot be part of the scene being recorded.
double categoryOpacity(const ThemeRecord& category);

} // namespace lumo
