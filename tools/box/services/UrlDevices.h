#pragma once

#include "box/services/Service.h"

#include <QString>

namespace lumo::box {

/// Devices that are commanded by a plain request. They agree to everything; what they were asked is in the record.
class UrlDevices : public Service {
public:
    static constexpr auto path = "/device/*";

    explicit UrlDevices(Box& box);

    /// The `URL` parameter of a control, for a command such as "radio/volume?level=".
    static QString address(const QString& command);
};

} // namespace lumo::box
