#pragma once

#include "platform/Signal.h"

namespace lumo {

/// An element with fixed texts. Once on the list (`Globals.addLangElem`) it is asked for them at every change of the
/// language, until it is taken off or destroyed.
class LangElem {
public:
    virtual void setText() = 0;

protected:
    LangElem() = default;
    virtual ~LangElem() = default;

private:
    friend struct GlobalState;

    Subscription languageEntry_;
};

} // namespace lumo
