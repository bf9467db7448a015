#pragma once

#include "box/net/Http.h"
#include "box/services/Service.h"

namespace lumo::box {

/// Hands the project to whoever knows its user and password.
class ExportService : public Service {
public:
    static constexpr auto path = "/common-tavi/exportDB_Lumo5.php";

    explicit ExportService(Box& box);

private:
    Reply answer(const Request& request);

    Box& box_;
    QByteArray document_; ///< Written at the first request.
};

} // namespace lumo::box
