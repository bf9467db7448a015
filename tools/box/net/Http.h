#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace lumo::box {

struct Request {
    qint64 at = 0; ///< `Clock::now()`
    QString method;
    QString target;                 ///< Path and query as they were sent.
    QString path;                   ///< Decoded; a brand edition's folder is given as "/common-tavi/".
    QMap<QString, QString> headers; ///< By their names in lower case.
    QMap<QString, QString> fields;  ///< Of the query and of a form in the body, decoded.
    QByteArray body;

    /// Takes the first request off `input` once it is there in full.
    static std::optional<Request> take(QByteArray& input);
};

struct Reply {
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
    int status = 200;
    QMap<QByteArray, QByteArray> headers;
    /// The answer leaves this much later on the clock, and counts as held until then.
    qint64 delayMs = 0;

    static Reply xml(const QByteArray& document) { return {document, "text/xml; charset=utf-8"}; }
    static Reply error(int status) { return {.body = "Error " + QByteArray::number(status), .status = status}; }

    QByteArray head() const;
};

/// What a path asks of its visitors.
struct Login {
    enum Scheme { Basic, Digest };

    Scheme scheme = Basic;
    QString user;
    QString password;

    bool admits(const Request& request) const;
    Reply challenge() const;
};

} // namespace lumo::box
