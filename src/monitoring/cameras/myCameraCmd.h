#pragma once

#include "data/store/Records.h"
#include "platform/Node.h"

namespace lumo {

/// The card with a camera's controls. The origin is its top left corner.
class myCameraCmd : public Node {
public:
    static constexpr QSizeF size{290, 528};

    myCameraCmd();

    /// Replaces the content. Several pages lie on top of each other.
    void initCmd(const ElemList<PageRecord>& pages);
    void removeElem();

private:
    Node& elem;
};

} // namespace lumo
