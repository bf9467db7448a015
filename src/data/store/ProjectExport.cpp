/*
 * Sorts the statements in the box's XML answer by kind while the parser hands over its elements,
 * then joins them into one run of zero-terminated texts. The first `access` and the first
 * `nbr_requete` count; later ones are passed over.
 */
#include "data/store/ProjectExport.h"

#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace lumo {

std::optional<ProjectExport> ProjectExport::parse(const QByteArray& answer)
{
    ProjectExport result;
    std::optional<double> announced;
    QByteArray drops;
    QByteArray creates;
    QByteArray inserts;
    inserts.reserve(answer.size());
    const auto take = [&](const XmlElement& element) {
        if (element.name == u"requete_insert")
            inserts.append(element.text.toUtf8()).append('\0');
        else if (element.name == u"requete_create")
            creates.append(element.text.toUtf8()).append('\0');
        else if (element.name == u"requete_drop")
            drops.append(element.text.toUtf8()).append('\0');
        else if (element.name == u"access" && !result.access)
            result.access = element.text.trimmed();
        else if (element.name == u"nbr_requete" && !announced)
            announced = toNumber(element.text);
    };
    if (XmlDocument::parse(answer, take).kind != XmlDocument::Rooted)
        return std::nullopt;

    result.statements = std::move(inserts.prepend(drops + creates));
    // No announcement, NaN and anything below 1 all fail this comparison. The zero bytes are
    // counted instead, so two creates and one insert give 3.
    result.nbr_requete = announced >= 1.0 ? *announced : static_cast<double>(result.statements.count('\0'));
    return result;
}

} // namespace lumo
