/*
 * Gathers what a painter's tables ask of each part and applies it in the destructor. Table rows
 * are resolved to nodes by name and merged into one pending finish per node, so a part that
 * several rows mention is still set once. The element has to outlive the coat.
 */
#include "shell/services/painters/Coat.h"

#include <algorithm>

namespace lumo {

Coat::~Coat()
{
    for (const auto& [part, finish] : changes_) {
        if (finish.colour)
            part->setTint(finish.colour);
        if (finish.opacity)
            part->setOpacity(*finish.opacity);
        if (finish.visible)
            part->setVisible(*finish.visible);
    }
}

Coat& Coat::byState(State state, std::initializer_list<State> columns, Rows rows)
{
    const auto found = std::ranges::find(columns, state);
    // Rows gathered by earlier calls stay in force even when the state has no column here.
    return found == columns.end() ? *this : column(static_cast<size_t>(found - columns.begin()), rows);
}

Coat& Coat::add(Node* part, const Finish& finish)
{
    if (!part)
        return *this;
    const auto earlier = std::ranges::find(changes_, part, &std::pair<Node*, Finish>::first);
    // The merge goes field by field: a colour from one row and an opacity from a later one both
    // survive.
    Finish& result = earlier != changes_.end() ? earlier->second : changes_.emplace_back(part, Finish()).second;
    if (finish.colour)
        result.colour = finish.colour;
    if (finish.opacity)
        result.opacity = finish.opacity;
    if (finish.visible)
        result.visible = finish.visible;
    return *this;
}

Coat& Coat::column(size_t index, Rows rows)
{
    for (const Row& row : rows) {
        if (row.parts == itself) {
            add(&element_, row.finishes[index]);
            continue;
        }
        const std::string_view names = row.parts;
        for (size_t start = 0, end = 0; start < names.size(); start = end + 1) {
            // For "mcFond mcExt" the first end is 6 and the next start 7; the last search finds no
            // blank and is clipped to the length.
            end = std::min(names.find(' ', start), names.size());
            add(element_.part(names.substr(start, end - start)), row.finishes[index]);
        }
    }
    return *this;
}

} // namespace lumo
