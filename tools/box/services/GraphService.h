#pragma once

#include "box/net/Http.h"
#include "box/services/Service.h"

namespace lumo::box {

/// The box's log. Every address that a graph of the project shows has a made-up history that suits its kind and its
/// unit, reaches back for ever and ends now. Tests that need exact figures `serve` the path themselves.
class GraphService : public Service {
public:
    static constexpr auto path = "/monitoring/include/getGraphVisu.php";

    explicit GraphService(Box& box);
};

} // namespace lumo::box
