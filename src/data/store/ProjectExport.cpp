#include "data/store/ProjectExport.h"

#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace lumo {

std::optional<ProjectExport> ProjectExport::parse(const QByteArray& answer)
{
    const XmlDocument document = XmlDocument::parse(answer);
    if (document.kind != XmlDocument::Rooted)
        return std::nullopt;

    ProjectExport result;
    if (const XmlElement* access = document.root.child(u"access"))
        result.access = access->text.trimmed();
    for (const QStringView kind : {u"requete_drop", u"requete_create", u"requete_insert"}) {
        for (const XmlElement& element : document.root.children) {
            if (element.name == kind)
                result.statements << element.text.toUtf8();
        }
    }
    const XmlElement* total = document.root.child(u"nbr_requete");
    const double announced = total ? toNumber(total->text) : NaN;
    result.nbr_requete = announced >= 1 ? announced : static_cast<double>(result.statements.size());
    return result;
}

} // namespace lumo
