/*
 * Fills a camera's card with the control groups of its pages, giving each page a part of its own
 * so that removal can walk the same parts.
 */
#include "monitoring/cameras/myCameraCmd.h"

#include "controls/PanelGroup.h"
#include "data/store/paramVisu_AIR.h"
#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// Answers the layer of the pages.
Node& draw(Node& panel)
{
    const Card card(panel, QRectF({}, myCameraCmd::size));
    return panel.addPart("elem");
}

} // namespace

myCameraCmd::myCameraCmd() : elem(draw(*this))
{
    codeCouleur.setColorCameraCmd(*this);
}

void myCameraCmd::initCmd(const ElemList<PageRecord>& pages)
{
    removeElem();
    // Without pages the ID of the earlier content stays.
    if (!pages.empty())
        Globals.ID_Cmd = pages.front()->ID;
    for (const auto& page : pages)
        addGroups(elem.addPart(page->ID.toStdString()), Globals.paramVisu->getCmd(page->ID).get(), cameraGroups());
}

void myCameraCmd::removeElem()
{
    // Groups go first, while the page parts that lead to them still exist.
    for (const auto& page : elem.children())
        removeGroups(*page);
    elem.removeChildren();
}

} // namespace lumo
