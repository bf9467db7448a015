#pragma once

#include "platform/HttpRequest.h"
#include "platform/Xml.h"

namespace lumo {

/// What `myLoadXML` and `mySendXML` share: a POST whose answer is XML. There is no time-out and no retry, and only the
/// latest request is answered. A slot may start the next request or destroy the object.
class XmlRequest {
public:
    explicit XmlRequest(QString address = {});
    XmlRequest(const XmlRequest&) = delete;
    XmlRequest& operator=(const XmlRequest&) = delete;

    /// Fills all three slots for an owner to whom only a document with a root is an answer. An empty body, plain text,
    /// broken XML, an error status and an unreachable server are then all the one failure.
    void expectRoot(CallbackSlot<const XmlElement&> answered, CallbackSlot<> failed = {});
    /// No slot is called from here on.
    void deleteListener();

    /// Read at every start.
    QString url;

    /// An empty body or plain text arrives here too, as a document without a root.
    CallbackSlot<const XmlDocument&> f_complete;
    /// Also for an error status. Until it is replaced it writes a trace line.
    CallbackSlot<const HttpError&> f_error;
    /// The answer is broken XML and has been dropped.
    CallbackSlot<> f_unreadable;

protected:
    ~XmlRequest() = default;

    HttpRequest loader;
};

} // namespace lumo
