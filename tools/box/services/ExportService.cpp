/*
 * Answers with the project as XML once the user and password match, if the project asks for them,
 * and otherwise with an error document.
 */
#include "box/services/ExportService.h"

#include "box/Box.h"

namespace lumo::box {

ExportService::ExportService(Box& box) : box_(box)
{
    box.http().route(path, [this](const Request& request) { return answer(request); });
}

Reply ExportService::answer(const Request& request)
{
    const Project& project = box_.project();
    const bool restricted = !project.user.isEmpty();
    if (restricted && request.fields["user"] != project.user)
        return Reply::xml(Export().xml("USER_ERROR"));
    if (restricted && request.fields["pwd"] != project.password)
        return Reply::xml(Export().xml("PWD_ERROR"));
    // Kept from the first accepted request on, so the project has to be complete by then.
    if (document_.isEmpty())
        document_ = box_.exported().xml(restricted ? "OK" : "NO_RESTRICTION");
    return Reply::xml(document_);
}

} // namespace lumo::box
