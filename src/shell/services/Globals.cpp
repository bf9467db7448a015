#include "shell/services/Globals.h"

namespace lumo {

GlobalState Globals;

} // namespace lumo
