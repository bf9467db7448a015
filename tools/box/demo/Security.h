#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// A code pad that takes 1234 and 9876. Addresses: "armed" with its " status"; "user", the number of the code.
Function& addAlarm(Group& group, const QString& name, bool armed);

/// The "security" and "intercom" pages.
void furnishSecurity(Project& house);

} // namespace lumo::box
