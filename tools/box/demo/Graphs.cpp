/*
 * Copies the address and display settings of a sensor tile into a "day" graph and puts that graph
 * on the panel of the given tile.
 */
#include "box/demo/Graphs.h"

namespace lumo::box {

Panel& addGraph(Function& tile, const Function& sensor)
{
    constexpr double roomForTheScale = 76;
    Params graph{{"infoType", sensor.params.text("Cmd_Type")},
                 {"adr_KNX_status_1", sensor.params.text("adr_KNX_status")}};
    // A key without text is skipped. If the sensor has an "adr_KNX_status_1" of its own, it
    // replaces the address set above.
    for (const char* key : {"int_ID", "adr_KNX_status_1", "unit", "precision", "txt_ON", "txt_OFF"}) {
        if (const QString text = sensor.params.text(key); !text.isEmpty())
            graph[key] = text;
    }
    Panel& panel = tile.panel();
    panel.group("graphGroup").control("day", roomForTheScale, 0, graph);
    return panel;
}

} // namespace lumo::box
