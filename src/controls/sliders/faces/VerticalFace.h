#pragma once

#include "controls/sliders/faces/SliderFace.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// The card of every upright slider.
inline constexpr QRectF uprightCard = centredRect(180, 330);

/// The middle of the key at this end of an upright track.
double keyPlace(double trackEnd);
/// Adds `mcZnUp` at the end of the maximum and `mcZnDown` at the other, so each key lies where it moves the cursor.
void addKeyZones(Node& slider, const SliderTrack& track);

/// What the upright sliders with a bar have in common: the card, two keys with pictogram and caption, a cursor with a
/// caption and a box with the number. Between them lie `mcStatusFond` and `mcStatusDisplay`, for the kind to fill.
class VerticalFace : public SliderFace {
public:
    SliderCursor& cursor() const override { return *mcCurseur; }
    void show(const Reading& reading) override;
    void setColor(State state) override;
    void translate(const ControlParams& param) override;

protected:
    struct Layout {
        SliderTrack track;
        /// Around the height of the value.
        QRectF valueBox;
        double cursorX;
        double cursorWidth;
        /// The pictograms of the two keys change places.
        bool swapKeys = false;
    };

    VerticalFace(Node& slider, const ControlParams& param, const QString& unit, const Layout& layout);

    const Card card;
    /// Below the two, and left alone by the painter.
    Node& mcBackdrop;
    Node& mcStatusFond;
    Node& mcStatusDisplay;

private:
    struct Key {
        Key(Node& slider, const std::string& name, double trackEnd, double pictogram);
        void setCaption(const QString& caption) const;

        mySymbol& mcSymbol;
        Text& mcTxt;
    };

    const Key up_;
    const Key down_;
    const QRectF valueBox_;
    Node& mcStatusValeur;
    const Card valueCard_;
    Text& mcValeur;
    Text& mcUnit;
    mySliderCurseur* mcCurseur;
};

} // namespace lumo
