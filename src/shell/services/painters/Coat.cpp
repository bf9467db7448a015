#include "shell/services/painters/Coat.h"

#include <algorithm>

namespace lumo {

Coat::~Coat()
{
    for (const auto& [part, look] : changes_) {
        if (look.colour)
            part->setTint(look.colour);
        if (look.opacity)
            part->setOpacity(*look.opacity);
        if (look.visible)
            part->setVisible(*look.visible);
    }
}

Coat& Coat::byState(State state, std::initializer_list<State> columns, Rows rows)
{
    const auto found = std::ranges::find(columns, state);
    return found == columns.end() ? *this : column(static_cast<size_t>(found - columns.begin()), rows);
}

Coat& Coat::add(Node* part, const Look& look)
{
    if (!part)
        return *this;
    const auto earlier = std::ranges::find(changes_, part, &std::pair<Node*, Look>::first);
    Look& result = earlier != changes_.end() ? earlier->second : changes_.emplace_back(part, Look()).second;
    if (look.colour)
        result.colour = look.colour;
    if (look.opacity)
        result.opacity = look.opacity;
    if (look.visible)
        result.visible = look.visible;
    return *this;
}

Coat& Coat::column(size_t index, Rows rows)
{
    for (const Row& row : rows) {
        if (row.parts == itself) {
            add(&element_, row.looks[index]);
            continue;
        }
        const std::string_view names = row.parts;
        for (size_t start = 0, end = 0; start < names.size(); start = end + 1) {
            end = std::min(names.find(' ', start), names.size());
            add(element_.part(names.substr(start, end - start)), row.looks[index]);
        }
    }
    return *this;
}

} // namespace lumo
