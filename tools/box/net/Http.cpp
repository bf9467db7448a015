/*
 * Reads requests from raw bytes, writes the head of replies and checks logins. Request::take()
 * cuts one request at a time off the input and leaves the input as it was until the request is
 * complete. Login::challenge() announces the realm and nonce with which admits() later computes a
 * digest, so both must use the same constants.
 */
#include "box/net/Http.h"

#include "platform/Clock.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace lumo::box {
namespace {

constexpr auto realm = "box";
constexpr auto nonce = "5f1d0c7a9be24e68";

QMap<QString, QString> formFields(QByteArray form)
{
    QMap<QString, QString> fields;
    // Plus signs become spaces and pairs are split before percent decoding, so an encoded plus,
    // ampersand or equals sign stays part of its text. A repeated name keeps its last value.
    for (const QString& pair : QString::fromUtf8(form.replace('+', ' ')).split('&', Qt::SkipEmptyParts)) {
        fields[QUrl::fromPercentEncoding(pair.section('=', 0, 0).toUtf8())] =
            QUrl::fromPercentEncoding(pair.section('=', 1).toUtf8());
    }
    return fields;
}

QString md5(const QStringList& pieces)
{
    return QCryptographicHash::hash(pieces.join(':').toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace

std::optional<Request> Request::take(QByteArray& input)
{
    const qsizetype headSize = input.indexOf("\r\n\r\n");
    if (headSize < 0)
        return {};
    QStringList lines = QString::fromUtf8(input.left(headSize)).split("\r\n");
    const QString first = lines.takeFirst();
    Request request{Clock::now(), first.section(' ', 0, 0), first.section(' ', 1, 1)};
    for (const QString& line : lines)
        request.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();

    const qsizetype bodyStart = headSize + 4;
    // Without the header the conversion gives 0, which means no body.
    const qsizetype bodySize = request.headers.value("content-length").toUInt();
    if (input.size() < bodyStart + bodySize)
        return {};
    request.body = input.mid(bodyStart, bodySize);
    // What follows stays in the input as the start of the next request.
    input.remove(0, bodyStart + bodySize);

    static const QRegularExpression brandFolder("^/common-(solvaren|wirk)/");
    request.path = QUrl::fromPercentEncoding(request.target.section('?', 0, 0).toUtf8());
    request.path.replace(brandFolder, "/common-tavi/");
    request.fields = formFields(request.target.section('?', 1).toUtf8());
    // A form field replaces a query field of the same name.
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        request.fields.insert(formFields(request.body));
    return request;
}

QByteArray Reply::head() const
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") + "\r\n";
    text += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : headers.asKeyValueRange())
        text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

bool Login::admits(const Request& request) const
{
    const QString offer = request.headers.value("authorization");
    if (scheme == Basic)
        return offer == "Basic " + (user + ':' + password).toUtf8().toBase64();

    // The branch reset (?| gives both alternatives the same group number, so quoted and bare
    // values both arrive in group 2.
    static const QRegularExpression assignment(R"re((\w+)=(?|"([^"]*)"|([^, ]*)))re");
    QMap<QString, QString> given;
    for (const auto& match : assignment.globalMatch(offer))
        given[match.captured(1)] = match.captured(2);
    // Digest with qop "auth": the hash of the user's data, the nonce, the client's counter and
    // nonce, and the hash of method and uri are hashed together. A missing entry counts as an
    // empty text.
    return given["response"] == md5({md5({user, realm, password}), nonce, given["nc"], given["cnonce"], "auth",
                                     md5({request.method, given["uri"]})});
}

Reply Login::challenge() const
{
    Reply reply = Reply::error(401);
    const QString demand = scheme == Basic ? QString(R"(Basic realm="%1")").arg(realm)
                                           : QString(R"(Digest realm="%1", nonce="%2", qop="auth")").arg(realm, nonce);
    reply.headers["WWW-Authenticate"] = demand.toUtf8();
    return reply;
}

} // namespace lumo::box
