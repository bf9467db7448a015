/*
 * Links a number to its drawing: the finger's share of the track becomes a value through range,
 * and a value becomes a place through drawnRange(). DraggedControl decides when these steps run.
 * The unrounded number stays in value, while writes, scenes and the change filter take the rounded
 * valeur(). build() creates face_, which drawing and following the finger depend on.
 */
#include "controls/sliders/Slider.h"

#include "connections/myConnections.h"
#include "shell/services/Globals.h"

namespace lumo {

SliderCursor& Slider::build()
{
    range = {param.number("v_min"), param.number("v_max")};
    precision = toNumber(param.text("precision", "1"));
    face_ = setUp();

    SliderCursor& cursor = face_->cursor();
    // A slider for display only gets no press handler here, neither on its cursor nor on its keys.
    if (displayOnly()) {
        cursor.setVisible(false);
    } else {
        dragBy(cursor);
        for (const auto& [name, direction] : {std::pair{"mcZnUp", 1}, {"mcZnDown", -1}}) {
            // A face may lack either key. With a precision of 0.5, mcZnUp takes 20 to 20.5, held
            // within the range.
            if (Node* key = part(name))
                stepBy(*key, [this, direction = direction] { value = range.stepped(value, direction * precision); });
        }
    }
    setText();
    Globals.addLangElem(*this);
    return cursor;
}

void Slider::deleteListener()
{
    DraggedControl::deleteListener();
    Globals.deleteLangElem(*this);
}

void Slider::setText()
{
    face_->translate(param);
}

void Slider::merge(const ValueEvent& report)
{
    myConnections.setStatusSlider(report, param, *this);
}

void Slider::followFinger()
{
    // Stored before the redraw, because setAff places the cursor by it during a drag.
    fingerShare_ = reachable(face_->track.shareAt(pointer()));
    value = range.valueAt(fingerShare_);
    redraw();
}

void Slider::setAff()
{
    const SliderTrack& track = face_->track;
    const double place = track.placeOf(drawnRange().shareOf(value));
    // During a drag the cursor keeps to the finger, even where drawnRange() differs from range and
    // puts the value elsewhere.
    const double cursorPlace = dragging() ? track.placeOf(fingerShare_) : place;
    if (track.axis == Qt::Vertical)
        face_->cursor().setY(cursorPlace);
    else
        face_->cursor().setX(cursorPlace);
    face_->show({place, value, numberShown()});
    face_->setColor(inactif ? State::inactif : State::unselect);
}

std::optional<Slider::Setting> Slider::setting() const
{
    return isNumber(valeur()) ? std::optional<Setting>(valeur()) : std::nullopt;
}

QString Slider::write()
{
    return myConnections.sendValue(int_ID(), param, numberText(valeur()));
}

SliderStep Slider::sceneStep() const
{
    return {face_->title + " : " + numberShown() + face_->unit, numberText(valeur()), param.text("DPT_KNX")};
}

} // namespace lumo
