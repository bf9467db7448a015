#include "controls/sliders/faces/BlindFace.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr QRectF window = centredRect(100, 198);
constexpr double windowX = -27;
/// The slats of a standard blind stack up under its head box when it is drawn up.
constexpr double stackedEnd = -82;

/// A sun over two hills, which the slats let through or shut out.
void addView(Node& holder)
{
    const auto hill = [](double left, double crest, double right) {
        QPainterPath path(window.bottomLeft());
        path.lineTo(window.left(), left);
        path.cubicTo(-20, crest, 10, crest, window.right(), right);
        path.lineTo(window.bottomRight());
        return path;
    };
    holder.add<Shape>(circle({20, -44}, 13)).setOpacity(0.7);
    holder.add<Shape>(hill(58, 52, 14)).setOpacity(0.55);
    holder.add<Shape>(hill(38, 34, 76));
}

/// The frame, the sill at the far end and the box that the blind comes out of.
void addFrame(Node& holder)
{
    const QRectF outer = window.adjusted(-2, 0, 2, 0);
    for (const double x : {outer.left(), window.right()})
        holder.add<Shape>(QRectF(x, outer.top(), 2, outer.height()));
    holder.add<Shape>(capsule({outer.left() - 2, outer.bottom(), outer.width() + 4, 4}));
    holder.add<Shape>(roundedRect({outer.left() - 2, outer.top() - 13, outer.width() + 4, 13}, 4));
}

} // namespace

VerticalFace::Layout BlindFace::layoutFor(const ControlParams& param)
{
    const SlatType type = slatTypeOf(param.text("slatType"));
    const bool inverted = param.text("invCmd") == u"1";
    SliderTrack track = inverted && type == SlatType::Roller ? risingTrack : fallingTrack;
    if (type == SlatType::Standard)
        track.minimumEnd = stackedEnd;
    return {track, centredRect(58, 26).translated(windowX, 0), 58, 52, inverted};
}

BlindFace::BlindFace(Node& slider, const ControlParams& param)
    : VerticalFace(slider, param, "%", layoutFor(param)),
      picture_(mcStatusDisplay.add<BlindPicture>(slatTypeOf(param.text("slatType")), window.size()))
{
    const double rotation = track.maximumEnd < track.minimumEnd ? 180 : 0;
    mcStatusFond.setX(windowX);
    addView(mcStatusFond);
    mcBackdrop.setX(windowX);
    codeCouleur.setElemColor(mcBackdrop.add<Shape>(window), codeCouleur.c_blanc, 0.75);
    Node& frame = mcBackdrop.add();
    codeCouleur.setElemColor(frame, codeCouleur.gris_4);
    frame.setRotation(rotation);
    addFrame(frame);

    mcStatusDisplay.setX(windowX);
    mcStatusDisplay.setRotation(rotation);
    mcStatusDisplay.setMask(window.translated(windowX, 0));
}

void BlindFace::setColor(State state)
{
    codeCouleur.setColorSliderBlind(slider, state);
}

} // namespace lumo
