/*
 * Builds the command tree of a page on first request and keeps it in `made_`, so later requests
 * get the same object.
 */
#include "data/store/ProjectModel.h"

namespace lumo {

std::shared_ptr<CommandModel> CommandModels::of(qint64 page)
{
    if (!rootOfPage.contains(page))
        return nullptr;
    // A reference into the map, so the assignment below also fills the cache.
    std::shared_ptr<CommandModel>& model = made_[page];
    if (!model) {
        const std::optional<qint64> root = rootOfPage.at(page);
        model = root ? std::make_shared<CommandModel>(CommandModel{paramsOf(*root, page), nodesBelow(*root, page)})
                     : std::make_shared<CommandModel>();
    }
    return model;
}

ControlParams CommandModels::paramsOf(qint64 node, qint64 page) const
{
    // Starts from a copy of the map, so the overrides of one page don't reach other pages that
    // share the model.
    ControlParams result(valueAt(params, node));
    for (const Override& entry : valueAt(overridesOfPage, page)) {
        if (entry.node == node)
            result.set(entry.parameter, entry.value);
    }
    return result;
}

ElemList<CommandNode> CommandModels::nodesBelow(qint64 node, qint64 page) const
{
    ElemList<CommandNode> nodes;
    for (const qint64 child : valueAt(children, node))
        nodes.push_back(std::make_shared<CommandNode>(
            CommandNode{QString::number(child), paramsOf(child, page), nodesBelow(child, page)}));
    return nodes;
}

} // namespace lumo
