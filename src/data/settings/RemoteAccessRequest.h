#pragma once

#include "data/store/SQLite_myConfig.h"
#include "platform/HttpRequest.h"

namespace lumo {

/// Asks the maker's server to set up the remote access of a box.
class RemoteAccessRequest {
public:
    RemoteAccessRequest();

    /// A request that is still under way is dropped.
    void send(const ConfigRow& project);
    bool running() const { return request_.running(); }

    /// The outcome in the user's language, and whether it is a success.
    CallbackSlot<const QString&, bool> onAnswer;

private:
    HttpRequest request_;
};

} // namespace lumo
