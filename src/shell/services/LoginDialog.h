#pragma once

#include "platform/Node.h"

namespace lumo {

/// What the page view needs of the integrator login in `Globals.login`.
class LoginDialog {
public:
    /// The element that asked. It may be gone by the time the user answers.
    NodeRef<> ref_obj;
    /// Called once for each opening: with true after the right password, with false after a cancel.
    CallbackSlot<bool> f_close;

    virtual void f_open() = 0;

protected:
    virtual ~LoginDialog() = default;
};

} // namespace lumo
