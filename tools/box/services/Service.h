#pragma once

namespace lumo::box {

class Box;

/// Something that the box offers over HTTP. A service is constructed from the `Box&`, sets its routes there
/// (`box.http().route`), and is listed in `Box::load`. Tests and projects reach it through `Box::service`.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    virtual ~Service() = default;
};

} // namespace lumo::box
