/*
 * Holds the sizes of the app's buttons as compile-time tables and finds one by class name. Two
 * full lines, small and big, are the measure from which each line button is cut as a fraction,
 * while the free buttons carry sizes of their own. Both finders share one search:
 * findButtonShape() answers a run-time name with an optional, and buttonShape() turns a missing
 * entry into a compile error.
 */
#pragma once

#include "shell/services/Drawing.h"

#include <span>
#include <string_view>

namespace lumo {

/// The outline of a button, around its origin.
struct ButtonShape {
    double width;
    double height;
    // Which ends are rounded; an end that meets a neighbour stays square.
    Rounded sides = Rounded::both;
    double radius = Look::fieldRadius;

    constexpr QRectF rect() const { return centredRect(width, height); }

    /// A share of this line. Pieces that are laid edge to edge join into one bar.
    constexpr ButtonShape piece(int parts, int outOf, Rounded roundedSides) const
    {
        // The width is a double, so multiplying before dividing keeps fractions: a third of 256 is
        // 85.33, whereas parts / outOf on its own would be an integer division giving 0. Height
        // and radius stay those of the line.
        return {width * parts / outOf, height, roundedSides, radius};
    }
};

// The small line keeps the default radius, the big one overrides it; changing a size here resizes
// each piece cut from it.
inline constexpr ButtonShape smallLine{256, 36};
inline constexpr ButtonShape bigLine{376, 51, Rounded::both, Look::cardRadius};

struct NamedButtonShape {
    const char* type;           ///< What a command panel calls it.
    std::string_view className; ///< What an OpenRemote controller and the app's own screens call it.
    ButtonShape shape;
};

// Small_Center_1_2 and Small_Center_2 have the same width of 128 but differ in their ends: the
// first is square for use between neighbours, the second is rounded on both sides to stand alone.
inline constexpr NamedButtonShape lineButtonShapes[] = {
    {"Small_Left_1_2", "myBtnLineSmall_1_2_Left", smallLine.piece(1, 2, Rounded::left)},
    {"Small_Center_1_2", "myBtnLineSmall_1_2_Center", smallLine.piece(1, 2, Rounded::none)},
    {"Small_Right_1_2", "myBtnLineSmall_1_2_Right", smallLine.piece(1, 2, Rounded::right)},
    {"Small_Left_1_3", "myBtnLineSmall_1_3_Left", smallLine.piece(1, 3, Rounded::left)},
    {"Small_Center_1_3", "myBtnLineSmall_1_3_Center", smallLine.piece(1, 3, Rounded::none)},
    {"Small_Right_1_3", "myBtnLineSmall_1_3_Right", smallLine.piece(1, 3, Rounded::right)},
    {"Small_Left_1_4", "myBtnLineSmall_1_4_Left", smallLine.piece(1, 4, Rounded::left)},
    {"Small_Center_1_4", "myBtnLineSmall_1_4_Center", smallLine.piece(1, 4, Rounded::none)},
    {"Small_Right_1_4", "myBtnLineSmall_1_4_Right", smallLine.piece(1, 4, Rounded::right)},
    {"Small_Left_1_6", "myBtnLineSmall_1_6_Left", smallLine.piece(1, 6, Rounded::left)},
    {"Small_Center_1_6", "myBtnLineSmall_1_6_Center", smallLine.piece(1, 6, Rounded::none)},
    {"Small_Right_1_6", "myBtnLineSmall_1_6_Right", smallLine.piece(1, 6, Rounded::right)},
    {"Small_Left_3_4", "myBtnLineSmall_3_4_Left", smallLine.piece(3, 4, Rounded::left)},
    {"Small_Right_3_4", "myBtnLineSmall_3_4_Right", smallLine.piece(3, 4, Rounded::right)},
    {"Small_Center_1", "myBtnLineSmall_1", smallLine},
    {"Small_Center_2", "myBtnLineSmall_2", smallLine.piece(1, 2, Rounded::both)},
    {"Big_Left_1_2", "myBtnLineBig_1_2_Left", bigLine.piece(1, 2, Rounded::left)},
    {"Big_Center_1_2", "myBtnLineBig_1_2_Center", bigLine.piece(1, 2, Rounded::none)},
    {"Big_Right_1_2", "myBtnLineBig_1_2_Right", bigLine.piece(1, 2, Rounded::right)},
    {"Big_Left_1_3", "myBtnLineBig_1_3_Left", bigLine.piece(1, 3, Rounded::left)},
    {"Big_Center_1_3", "myBtnLineBig_1_3_Center", bigLine.piece(1, 3, Rounded::none)},
    {"Big_Right_1_3", "myBtnLineBig_1_3_Right", bigLine.piece(1, 3, Rounded::right)},
    {"Big_Left_1_4", "myBtnLineBig_1_4_Left", bigLine.piece(1, 4, Rounded::left)},
    {"Big_Center_1_4", "myBtnLineBig_1_4_Center", bigLine.piece(1, 4, Rounded::none)},
    {"Big_Right_1_4", "myBtnLineBig_1_4_Right", bigLine.piece(1, 4, Rounded::right)},
    {"Big_Left_3_4", "myBtnLineBig_3_4_Left", bigLine.piece(3, 4, Rounded::left)},
    {"Big_Right_3_4", "myBtnLineBig_3_4_Right", bigLine.piece(3, 4, Rounded::right)},
    {"Big_Center_1", "myBtnLineBig_1", bigLine},
    {"Big_Center_2", "myBtnLineBig_2", bigLine.piece(1, 2, Rounded::both)},
};

inline constexpr NamedButtonShape freeButtonShapes[] = {
    {"94x51", "myBtnLibreBig_1", {94, 51, Rounded::both, Look::cardRadius}},
    {"160x51", "myBtnLibreBig_2", {160, 51, Rounded::both, Look::cardRadius}},
    {"56x36", "myBtnLibreSmall_1", {56, 36}},
    {"66x36", "myBtnLibreSmall_2", {66, 36}},
    {"66x46", "myBtnLibreSmall_3", {66, 46}},
};

/// For a class name that comes from outside.
constexpr std::optional<ButtonShape> findButtonShape(std::string_view className)
{
    using Table = std::span<const NamedButtonShape>;
    for (const Table table : {Table(lineButtonShapes), Table(freeButtonShapes)}) {
        for (const NamedButtonShape& each : table) {
            // Only className is compared, exactly and with case; a type such as Big_Center_1 finds
            // nothing here.
            if (each.className == className)
                return each.shape;
        }
    }
    return {};
}

/// For a class name in the code: a misspelt one does not compile.
consteval ButtonShape buttonShape(std::string_view className)
{
    // value() on an empty optional throws, which a constant expression may not do, so the compiler
    // rejects the call.
    return findButtonShape(className).value();
}

} // namespace lumo
