#pragma once

#include "box/project/Project.h"
#include "shell/services/Pictogram.h"

/// What the panels of the demo house have in common. The card is 430 wide, and its controls lie between y 0 and 500.
namespace lumo::box {

inline constexpr double cardCentre = 215;
/// The middles of two columns that together are as wide as a big button line.
inline constexpr double leftColumn = 121;
inline constexpr double rightColumn = 309;

enum class LineSize { Small, Big };

/// One to four buttons (small ones: also six) that share a line equally, centred on (x, y).
void addButtonLine(Panel& panel, double y, const std::vector<Params>& buttons, LineSize size = LineSize::Big,
                   double x = cardCentre);
/// A button with its share of a line: "1_4", "3_4", or "1" for all of it.
struct LinePiece {
    QString share;
    Params keys;
};
void addButtonPieces(Panel& panel, double y, const std::vector<LinePiece>& pieces, LineSize size,
                     double x = cardCentre);
void addLabel(Panel& panel, double x, double y, const QString& text);
/// A panel page headed by the function's name.
Panel& titledPanel(Function& function, const Params& own = {});

Params caption(const QString& text);
Params symbol(Pictogram pictogram);
/// The range and unit of a slider.
Params range(double lowest, double highest, double step, const QString& unit);
/// The cursor's caption and the keys' pictures of a vertical slider.
Params sliderKeys(const QString& cursor, Pictogram up = Pictogram::Plus, Pictogram down = Pictogram::Minus);

/// An actuator that confirms what it is told: the addresses `role` and "`role` status".
struct Channel {
    Point command;
    Point status;

    Params keys() const { return writes(command) + shows(status); }
};
Channel addChannel(Function& function, const QString& role, const QString& type, double start);

} // namespace lumo::box
