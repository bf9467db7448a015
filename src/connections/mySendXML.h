#pragma once

#include "connections/XmlRequest.h"

namespace lumo {

/// Posts an XML document and reads the answer as XML. What has been started is delivered: after a new start, or the
/// end of the object, the running request goes on unheard.
class mySendXML : public XmlRequest {
public:
    using XmlRequest::XmlRequest;
    ~mySendXML() { loader.forget(); }

    void startSend(const XmlElement& xml)
    {
        loader.forget();
        loader.postXml(url, xml.serialise());
    }
};

} // namespace lumo
