#include "connections/myConURL.h"

#include "connections/camAxis.h"
#include "platform/HttpRequest.h"

namespace lumo {

QString myConURL::sendValue(const ControlParams& record, const QString& valeur)
{
    const QString address =
        record.text("Manufacture") == u"axis" ? camAxis::getUrlFunction(record) : record.label("URL");
    if (!address.isEmpty())
        HttpRequest::fireAndForget(address + valeur);
    return {};
}

} // namespace lumo
