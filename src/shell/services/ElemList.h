#pragma once

#include <memory>
#include <vector>

namespace lumo {

/// The list form of the project's records. They are shared, so a holder keeps its own across a reload.
template <class Record>
using ElemList = std::vector<std::shared_ptr<Record>>;

} // namespace lumo
