#include "controls/displays/myCmdTxt1.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// It leaves room for the close button of a panel on either side.
constexpr QRectF box = centredRect(320, 30);

} // namespace

myCmdTxt1::myCmdTxt1()
    : texte(addLabel(*this, "mcTxt", box,
                     {.size = Look::headingText, .weight = Weight::semiBold, .align = Align::centre}))
{
    // The box is wider than most texts, and must not take the presses of a neighbour.
    setTouchable(false);
    codeCouleur.setColorCmdTxt(*this);
}

void myCmdTxt1::setParam(const ControlParams& params, const QString&)
{
    texte.setText(params.label("txt"));
}

} // namespace lumo
