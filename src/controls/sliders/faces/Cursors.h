#pragma once

#include "platform/Shape.h"
#include "platform/Text.h"
#include "shell/services/State.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// What the finger drags, around its origin.
class SliderCursor : public Node {
public:
    explicit SliderCursor(const QPainterPath& outline);

    /// `unselect`, `select` or `inactif`.
    void setColor(State state);

    bool select = false;

protected:
    Shape& mcFond;
    Shape& mcExt;
    /// Holds what is drawn on the cursor.
    Node& mcMarks;
};

/// The cursor of a vertical slider: a grip, under a caption if it is given one.
class mySliderCurseur : public SliderCursor {
public:
    explicit mySliderCurseur(double width);

    void setCaption(const QString& caption);

private:
    Shape& mcGrip;
    Text& mcTxt;
};

/// The cursor of the slat slider, with a pictogram; the empty one leaves it a grip.
class mySliderCurseur_V2 : public SliderCursor {
public:
    explicit mySliderCurseur_V2(double pictogram);
};

class mySlider_H_Curseur : public SliderCursor {
public:
    mySlider_H_Curseur();
};

} // namespace lumo
