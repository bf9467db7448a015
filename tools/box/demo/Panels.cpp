#include "box/demo/Panels.h"

#include "box/house/Bus.h"

namespace lumo::box {

void addButtonLine(Panel& panel, double y, const std::vector<Params>& buttons, LineSize size, double x)
{
    const bool big = size == LineSize::Big;
    const int count = int(buttons.size());
    const double width = (big ? 376.0 : 256.0) / count;
    const QString share = count == 1 ? "1" : QString("1_%1").arg(count);
    Control& line = panel.group("btnLine", x, y);
    for (int index = 0; index < count; ++index) {
        const bool first = index == 0;
        const bool last = index == count - 1;
        const QString position = first == last ? "Center" : first ? "Left" : "Right";
        line.control(QString("%1_%2_%3").arg(big ? "Big" : "Small", position, share),
                     (index - (count - 1) / 2.0) * width, 0, buttons[index]);
    }
}

void addLabel(Panel& panel, double x, double y, const QString& text)
{
    panel.group("txtGroup").control("1", x, y, caption(text));
}

Panel& titledPanel(Function& function, const Params& own)
{
    Panel& panel = function.panel(own);
    addLabel(panel, cardCentre, 24, function.name);
    return panel;
}

Params caption(const QString& text)
{
    return {{"txt", text}};
}

Params symbol(Pictogram pictogram)
{
    return {{"symbol", pictogram}};
}

Params range(double lowest, double highest, double step, const QString& unit)
{
    return {{"v_min", lowest}, {"v_max", highest}, {"precision", step}, {"unit", unit}};
}

Params sliderKeys(const QString& cursor, Pictogram up, Pictogram down)
{
    return {{"cursor_txt", cursor}, {"display_up_symbol", up}, {"display_down_symbol", down}};
}

Channel addChannel(Function& function, const QString& role, const QString& type, double start)
{
    const Channel channel{function.point(role, type), function.point(role + " status", type, start)};
    function.simulate([channel](Bus& bus) { bus.mirror(channel.command, channel.status); });
    return channel;
}

} // namespace lumo::box
