#pragma once

#include "controls/GroupKinds.h"
#include "data/store/Records.h"
#include "platform/Node.h"

/// What the command panel shows: pages that lie side by side in `holder`, of which as many are seen as its card is
/// wide.
namespace lumo::PanelPages {

/// Every group that a command model may hold.
std::span<const GroupKind> groupKinds();

/// One page for each record, with the groups of its command model.
void addStandard(Node& holder, const ElemList<PageRecord>& records);
/// One page for each screen of the OpenRemote group that the record names; none while that group is not known.
void addOpenRemote(Node& holder, const PageRecord& record);
/// Releases every control and removes the pages.
void removeAll(Node& holder);

} // namespace lumo::PanelPages
