#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// A camera with a plain picture address and no panel.
Function& addCamera(Group& group, const QString& name, const QString& address);

/// The villa's "camera" page. "Garden" can be steered and asks for a login, and "Boathouse" is dead.
void furnishCameras(Project& house);

} // namespace lumo::box
