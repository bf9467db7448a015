/*
 * Builds fonts from three faces in the app's resources, which are registered with Qt by the first
 * call for a font.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QResource>

#include <array>

namespace lumo {
namespace {

struct Face {
    const char* resource;
    QFont::Weight weight;
};

// Indexed by the value of `Weight`, so both must keep the same order.
constexpr std::array faces{Face{":/fonts/Inter-Regular.otf", QFont::Normal},
                           Face{":/fonts/Inter-Medium.otf", QFont::Medium},
                           Face{":/fonts/Inter-SemiBold.otf", QFont::DemiBold}};

bool registerFaces()
{
    for (const Face& face : faces)
        QFontDatabase::addApplicationFontFromData(QResource(face.resource).uncompressedData());
    // The result only serves to initialise the static in `textFont`, which makes the registration
    // run once.
    return true;
}

} // namespace

QFont textFont(int pixelSize, Weight weight, double letterSpacing)
{
    [[maybe_unused]] static const bool registered = registerFaces();
    QFont font("Inter");
    // Qt accepts only pixel sizes above zero, so a size rounded down to 0 becomes 1.
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(faces.at(static_cast<size_t>(weight)).weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace lumo
