/*
 * Filters the categories of a place and merges those of a floor into one entry per type.
 * categoriesOf passes what the store returns through shownCategories, and generalCategories does
 * so for each room. The exceptions, the order and the recording mode are read from Globals at each
 * call.
 */
#include "navigation/Categories.h"

#include "data/store/paramVisu_AIR.h"
#include "platform/Numbers.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

QString zoneName(const NavigationNode& room)
{
    const QString code = room.short_code.value_or(QString());
    return code.isEmpty() ? room.nom : code + ' ' + room.nom;
}

} // namespace

bool sameID(const QString& a, const QString& b)
{
    const std::optional<qint64> number = wholeNumber(a);
    // Two empty optionals compare equal, so without the first test two unreadable identifiers
    // would match.
    return number && number == wholeNumber(b);
}

ElemList<ThemeRecord> shownCategories(const ElemList<ThemeRecord>& list)
{
    ElemList<ThemeRecord> shown = list;
    std::erase_if(shown, [](const auto& category) { return Globals.catExceptions.contains(category->c_type); });
    return shown;
}

ElemList<ThemeRecord> categoriesOf(const QString& placeID)
{
    return shownCategories(Globals.paramVisu->getCategorie(placeID).value_or(ElemList<ThemeRecord>()));
}

ElemList<ThemeRecord> generalCategories(const NavigationNode& floor)
{
    std::map<QString, std::shared_ptr<ThemeRecord>> entryOfType;
    for (const auto& room : floor.elem) {
        for (const auto& category : categoriesOf(room->ID)) {
            auto& entry = entryOfType[category->c_type];
            // The first category of a type is copied, so the lists gathered below do not alter the
            // stored record.
            if (!entry)
                entry = std::make_shared<ThemeRecord>(*category);
            // Both lists grow in step, so an index means the same category in each.
            entry->ID_list << category->ID;
            entry->name_list << zoneName(*room);
        }
    }

    ElemList<ThemeRecord> list;
    for (const QString& type : std::as_const(Globals.themeOrder)) {
        // Taking the entry out means a type repeated in themeOrder is listed once. Types missing
        // from themeOrder are left out.
        if (const auto entry = std::exchange(entryOfType[type], nullptr)) {
            entry->CatGen = true;
            // The entry's index in the result, counted from 0.
            entry->CatGen_ID = static_cast<int>(list.size());
            list.push_back(entry);
        }
    }
    return list;
}

double categoryOpacity(const ThemeRecord& category)
{
    const bool excluded = Globals.sceneExceptions.contains(category.c_type) ||
                          (Globals.Scene_Type == SceneType::scene && Globals.sceneList.contains(category.c_type));
    return Globals.modeRecScene && excluded ? 0.2 : 1;
}

} // namespace lumo
