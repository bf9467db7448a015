#include "connections/XmlRequest.h"

#include "platform/Trace.h"

namespace lumo {
namespace {

void trace(const HttpError& error)
{
    Trace::line(error.text);
}

} // namespace

XmlRequest::XmlRequest(QString address) : url(std::move(address)), f_error(trace)
{
    loader.silenceLimitMs = 0;
    loader.onError = [this](const HttpError& error) { f_error(error); };
    loader.onComplete = [this](const QByteArray& body) {
        const XmlDocument xml = XmlDocument::parse(body);
        if (xml.kind == XmlDocument::Malformed)
            f_unreadable();
        else
            f_complete(xml);
    };
}

void XmlRequest::expectRoot(CallbackSlot<const XmlElement&> answered, CallbackSlot<> failed)
{
    f_complete = [answered, failed](const XmlDocument& xml) {
        if (xml.kind == XmlDocument::Rooted)
            answered(xml.root);
        else
            failed();
    };
    f_error = [failed](const HttpError& error) {
        trace(error);
        failed();
    };
    f_unreadable = failed;
}

void XmlRequest::deleteListener()
{
    loader.onComplete = {};
    loader.onError = {};
}

} // namespace lumo
