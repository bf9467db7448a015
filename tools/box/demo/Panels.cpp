/*
 * Gives the demo's panels their common parts. The button lines turn shares of a line into control
 * types and positions, the small functions wrap values into the keys that controls take, and
 * addChannel adds a pair of points with a simulated actuator behind them. Callers join the keys
 * with + and pass them on to a control.
 */
#include "box/demo/Panels.h"

#include "box/house/Bus.h"

namespace lumo::box {

void addButtonLine(Panel& panel, double y, const std::vector<Params>& buttons, LineSize size, double x)
{
    const QString share = buttons.size() == 1 ? "1" : QString("1_%1").arg(buttons.size());
    std::vector<LinePiece> pieces;
    for (const Params& keys : buttons)
        pieces.push_back({share, keys});
    addButtonPieces(panel, y, pieces, size, x);
}

void addButtonPieces(Panel& panel, double y, const std::vector<LinePiece>& pieces, LineSize size, double x)
{
    const bool big = size == LineSize::Big;
    const double lineWidth = big ? 376 : 256;
    Control& line = panel.group("btnLine", x, y);
    // Runs from the line's left edge to the right, with positions relative to its centre. On a big
    // line the shares "1_4" and "3_4" are 94 and 282 wide, with their middles at -141 and 47.
    for (double left = -lineWidth / 2; const LinePiece& piece : pieces) {
        // "1" has no underscore, so it is both first and last here, and 1/1 gives the whole width.
        const QStringList fraction = piece.share.split('_');
        const double width = lineWidth * fraction.first().toInt() / fraction.last().toInt();
        const bool first = &piece == &pieces.front();
        const bool last = &piece == &pieces.back();
        // The two are equal for a button that stands alone (both true) and for one in the middle
        // (both false).
        const QString position = first == last ? "Center" : first ? "Left" : "Right";
        line.control(QString("%1_%2_%3").arg(big ? "Big" : "Small", position, piece.share), left + width / 2, 0,
                     piece.keys);
        left += width;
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
    // Without this the status would keep its start value, as the panel writes the command but
    // shows the status.
    function.simulate([channel](Bus& bus) { bus.mirror(channel.command, channel.status); });
    return channel;
}

} // namespace lumo::box
