#pragma once

#include "connections/KNXEvent.h"
#include "data/store/ControlParams.h"

#include <vector>

namespace lumo {

/// The blocking addresses of one element and what each of them says.
class Blocking {
public:
    explicit Blocking(const ControlParams& param);

    void take(const ValueEvent& reponse);
    /// An ordinary address blocks on its own; the status objects of blinds block only all together.
    bool blocked() const;

private:
    struct Entry {
        QString adr;
        QString blockingValue;
        bool blindObject = false;
        bool blocks = false;
    };

    std::vector<Entry> entries_;
};

} // namespace lumo
