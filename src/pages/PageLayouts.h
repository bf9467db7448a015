#pragma once

#include "pages/PageContent.h"
#include "pages/PageList.h"

namespace lumo {
class myCameraBig;
}

/// The builders of the pages. Each sets the content's axis and places the headers and the tiles around it.
namespace lumo::PageLayouts {

/// Makes the tile of a function, with its parameters set. Null leaves the function's place empty.
using MakeTile = std::function<std::unique_ptr<PageTile>(const PageRecord& function)>;
using Builder = void(PageContent& content, const PageList& groups, const MakeTile& makeTile);

/// Two columns beside the command panel; one in portrait.
Builder standard;
/// One column of wide tiles.
Builder information;
/// One column at the far left, which leaves room for a wide panel.
Builder sources;
/// Three columns beside the logo; two in portrait.
Builder weather;
/// One column beside the logo.
Builder energy;
/// Three cameras to a row; two in portrait.
Builder cameraGrid;

/// One camera at the top of the page, which then neither scrolls nor takes taps.
void singleCamera(PageContent& content, std::unique_ptr<myCameraBig> view);

} // namespace lumo::PageLayouts
