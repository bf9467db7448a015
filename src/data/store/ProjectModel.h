#pragma once

#include "data/store/Records.h"

#include <unordered_map>

namespace lumo {

template <class Value>
using ById = std::unordered_map<qint64, Value>;

/// The value under a key, or an empty one.
template <class Map, class Key>
const typename Map::mapped_type& valueAt(const Map& map, const Key& key)
{
    static const typename Map::mapped_type none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

/// The command panels of a project. Thousands of pages share a few models and most are never opened, so a page's own
/// tree is made when it is first asked for.
class CommandModels {
public:
    /// Null for what is no page of type "Control".
    std::shared_ptr<CommandModel> of(qint64 page);

    ById<std::optional<qint64>> rootOfPage;
    ById<std::vector<qint64>> children;
    ById<ControlParams::Map> params;

    struct Override {
        qint64 node;
        QString parameter;
        QString value;
    };
    ById<std::vector<Override>> overridesOfPage;

private:
    ControlParams paramsOf(qint64 node, qint64 page) const;
    ElemList<CommandNode> nodesBelow(qint64 node, qint64 page) const;

    ById<std::shared_ptr<CommandModel>> made_;
};

/// A whole project in memory.
struct ProjectModel {
    QString navigationVersion = "1.0";
    QStringList themeOrder;
    ElemList<InterfaceRecord> interfaces;
    ElemList<NavigationNode> navigation;
    ById<ElemList<ThemeRecord>> categoriesOfPlace;
    ById<ElemList<PageRecord>> pagesOfCategory;
    CommandModels commands;
};

} // namespace lumo
