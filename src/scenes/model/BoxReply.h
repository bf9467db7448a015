#pragma once

#include "platform/Xml.h"
#include "shell/services/Globals.h"
#include "shell/services/TypedRecord.h"

#include <optional>

namespace lumo {

/// The typed entries of an answer of the scene and timer services. None for a document that holds something else
/// instead, such as an error page.
inline std::optional<TypedRecord> readReply(const XmlElement& answer)
{
    TypedRecord reply = Globals.parse_xml(answer);
    if (reply.empty() && !(answer.children.empty() && answer.text.trimmed().isEmpty()))
        return {};
    return reply;
}

} // namespace lumo
