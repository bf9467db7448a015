#pragma once

#include "box/Box.h"
#include "support/Sandbox.h"

namespace lumo {

/// A stand-in box inside a sandbox, which then does not wait for the requests that the box holds back.
class TestBox : public box::Box {
public:
    explicit TestBox(Sandbox& sandbox, box::Project project = box::demoHouse())
        : Box(std::move(project)), sandbox_(sandbox), heldElsewhere_(sandbox.heldRequests)
    {
        sandbox.heldRequests = [this] { return heldElsewhere_() + heldRequests(); };
    }
    ~TestBox() { sandbox_.heldRequests = heldElsewhere_; }

private:
    Sandbox& sandbox_;
    std::function<int()> heldElsewhere_;
};

} // namespace lumo
