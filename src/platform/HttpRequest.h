#pragma once

#include "platform/CallbackSlot.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace lumo {

/// Query or form fields, sent in this order and percent-encoded.
using HttpFields = std::vector<std::pair<QString, QString>>;

struct HttpError {
    enum Kind {
        Io,       ///< No such host, no connection, a cut transfer, an address that is none.
        Security, ///< Neither http nor https (also behind a redirect), or a certificate that is not trusted.
        Status,   ///< The server answered with an error status; a refused login is 401.
        Silence,
        TooLarge,
    };
    Kind kind = Io;
    int status = 0;
    QString text; ///< For a trace: it carries neither the query nor the user part of the address.
};

/// One HTTP exchange at a time, never cached and never held up by another. The user part of an address answers a Basic
/// or Digest challenge. Starting again, `cancel` and destruction drop the running exchange without a report.
/// The slots are only ever called from the event loop, and may restart or destroy the request.
class HttpRequest {
public:
    HttpRequest();
    ~HttpRequest();

    /// The address goes out as it is, but for characters that no address can hold; the fields follow its own query.
    void get(const QString& url, const HttpFields& query = {});
    void postForm(const QString& url, const HttpFields& fields);
    void postXml(const QString& url, const QByteArray& document);

    void cancel();
    /// Lets the running exchange go on unheard, like those of `fireAndForget`.
    void forget();
    bool running() const;

    /// A GET whose answer and failure nobody hears of, and which outlives its caller. It commands a device, so it is
    /// not repeated when that hangs up without an answer, as other requests and those with a login are.
    static void fireAndForget(const QString& url);
    /// Ends all of those, and forgets open connections and accepted logins.
    static void resetSharedState();

    /// The exchange fails when nothing has moved for this long; 0 waits for ever.
    qint64 silenceLimitMs = 30'000;
    qint64 sizeLimit = 32 * 1024 * 1024;

    /// The request has gone out to the server. Comes once, before any progress or completion.
    CallbackSlot<> onOpen;
    /// The bytes received so far, and their total (0 when the server does not tell).
    CallbackSlot<qint64, qint64> onProgress;
    CallbackSlot<const QByteArray&> onComplete;
    CallbackSlot<const HttpError&> onError;

private:
    class Exchange;
    std::shared_ptr<Exchange> exchange_;
};

} // namespace lumo
