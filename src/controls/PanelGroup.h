#pragma once

#include "controls/GroupKinds.h"
#include "data/store/Records.h"

namespace lumo {

/// The controls of one group node of a command panel, built, placed and parameterised. It is named after its kind.
class PanelGroup : public Node {
public:
    PanelGroup(const GroupKind& kind, const CommandNode& node);

    /// Releases every control and takes it out.
    void removeElem();

private:
    Node& elem = addPart("elem");
};

/// Builds the groups of a panel page into `page`, `offsetY` lower than the model says. The model may be null; a group
/// whose type is not among `kinds` is passed over.
void addGroups(Node& page, const CommandModel* model, std::span<const GroupKind> kinds, double offsetY = 0);

/// Releases the groups that lie in `page` and takes them out.
void removeGroups(Node& page);

} // namespace lumo
