#pragma once

#include "connections/XmlRequest.h"

namespace lumo {

/// Posts form fields and reads the answer as XML. A new load, or the end of the object, abandons the running one.
class myLoadXML : public XmlRequest {
public:
    using XmlRequest::XmlRequest;

    void startLoad(const HttpFields& fields = {}) { loader.postForm(url, fields); }
};

} // namespace lumo
