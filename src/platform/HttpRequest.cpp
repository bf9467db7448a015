#include "platform/HttpRequest.h"

#include "platform/Clock.h"
#include "platform/DeleteLater.h"
#include "platform/Escape.h"
#include "platform/EventLoop.h"
#include "platform/Loopback.h"
#include "platform/Trace.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <list>

namespace lumo {
namespace {

/// One of Qt's access managers. Each opens six connections to a host and queues the rest, and offers a login that was
/// accepted once to all its requests. So a lane serves one login and at most six exchanges.
struct Lane {
    static constexpr long width = 6;
    QString login;
    LateDeleted<QNetworkAccessManager> manager{std::make_unique<QNetworkAccessManager>().release()};
};

std::vector<std::shared_ptr<Lane>> lanes;
std::list<HttpRequest> forgotten;

std::shared_ptr<Lane> laneFor(const QUrl& url)
{
    releaseWithApplication<HttpRequest::resetSharedState>();
    for (const auto& lane : lanes) {
        if (lane->login == url.userInfo() && lane.use_count() <= Lane::width)
            return lane;
    }
    const auto lane = std::make_shared<Lane>(Lane{url.userInfo()});
    lane->manager->setProxy(QNetworkProxy::NoProxy);
    return lanes.emplace_back(lane);
}

/// A request that nobody hears of, and that takes itself away at its end.
HttpRequest& newForgotten()
{
    // A device that trickles its answers for ever must not use up the app's sockets.
    constexpr size_t mostAtOnce = 64;
    if (forgotten.size() == mostAtOnce)
        forgotten.pop_front();

    const auto request = forgotten.emplace(forgotten.end());
    request->silenceLimitMs = 10'000;
    request->sizeLimit = 1024 * 1024;
    request->onComplete = [request](const QByteArray&) { forgotten.erase(request); };
    request->onError = [request](const HttpError&) { forgotten.erase(request); };
    return *request;
}

bool isWebAddress(const QUrl& url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

QString encoded(const HttpFields& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << percentEncode(name) + u'=' + percentEncode(value);
    return pairs.join(u'&');
}

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setMaximumRedirectsAllowed(5);
    // Unpacked sizes could not be checked before they are in memory.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

/// The empty body of a command. When a peer hangs up without an answer, Qt rewinds the body and sends the request
/// again, and a device that had obeyed would obey twice. So this one is only rewound to follow a redirect.
class CommandBody : public QIODevice {
public:
    CommandBody() { open(ReadOnly); }

    bool reset() override { return answered; }

    bool answered = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

QNetworkReply* getAtMostOnce(QNetworkAccessManager& manager, QNetworkRequest request)
{
    // A connection that is kept may die unnoticed, and the next command would have no second try.
    request.setRawHeader("Connection", "close");
    CommandBody* body = std::make_unique<CommandBody>().release();
    QNetworkReply* reply = manager.sendCustomRequest(request, "GET", body);
    body->setParent(reply);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, body, [body] { body->answered = true; });
    return reply;
}

enum class Method { get, command, postForm, postXml };

QNetworkReply* send(QNetworkAccessManager& manager, Method method, const QUrl& url, const QByteArray& body)
{
    QNetworkRequest request = requestFor(url);
    if (method == Method::command)
        return getAtMostOnce(manager, request);
    if (method == Method::get)
        return manager.get(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      method == Method::postXml ? "text/xml" : "application/x-www-form-urlencoded");
    return manager.post(request, body);
}

} // namespace

class HttpRequest::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(HttpRequest& owner, Method method, const QString& address, const QByteArray& body = {})
        : owner_(&owner), address_(address),
          silence_(
              owner.silenceLimitMs, [this] { fail(HttpError::Silence, "no answer"); }, Timer::Once)
    {
        const QUrl url(address.trimmed());
        if (!mayVisit(url))
            return;
        lane_ = laneFor(url);
        reply_.reset(send(*lane_->manager, method, url, body));
        listen();
        heard();
    }

    ~Exchange()
    {
        if (!reply_)
            return;
        reply_->disconnect(&receiver_);
        reply_->abort();
    }

    void passTo(HttpRequest& heir)
    {
        owner_ = &heir;
        silence_.restart(heir.silenceLimitMs);
    }

private:
    void listen()
    {
        // Queued, so that the owner never ends the reply from within one of the reply's own signals.
        const auto on = [this](auto signal, auto handler) {
            QObject::connect(reply_.get(), signal, &receiver_, handler, Qt::QueuedConnection);
        };
        on(&QNetworkReply::requestSent, [this] { opened(); });
        on(&QNetworkReply::metaDataChanged, [this] { heard(); });
        on(&QNetworkReply::uploadProgress, [this] { heard(); });
        on(&QNetworkReply::readyRead, [this] { received(); });
        on(&QNetworkReply::finished, [this] { finished(); });
        QObject::connect(reply_.get(), &QNetworkReply::redirected, &receiver_, [this](const QUrl& target) {
            if (mayVisit(target))
                Q_EMIT reply_->redirectAllowed();
        });
    }

    /// When it may not, the exchange fails with the next event.
    bool mayVisit(const QUrl& url)
    {
        if (isWebAddress(url) && url.isValid() && !url.host().isEmpty() && Loopback::permits(url.host()))
            return true;
        const auto kind = url.isValid() && !isWebAddress(url) ? HttpError::Security : HttpError::Io;
        QMetaObject::invokeMethod(
            &receiver_, [this, kind] { fail(kind, "address refused"); }, Qt::QueuedConnection);
        return false;
    }

    void heard()
    {
        if (silence_.period() > 0)
            silence_.restart();
    }

    /// False when the owner has dropped this exchange on hearing of it.
    bool opened()
    {
        if (std::exchange(opened_, true))
            return true;
        const std::weak_ptr alive = weak_from_this();
        {
            const EventScope event;
            owner_->onOpen();
        }
        return !alive.expired();
    }

    /// False when the answer has grown too large, which ends this exchange.
    bool read()
    {
        body_ += reply_->readAll();
        if (std::max<qint64>(body_.size(), announcedSize()) <= owner_->sizeLimit)
            return true;
        fail(HttpError::TooLarge, "answer too large");
        return false;
    }

    void received()
    {
        heard();
        if (reply_->bytesAvailable() == 0 || !opened() || !read() || status() >= 300)
            return;
        const EventScope event;
        owner_->onProgress(body_.size(), announcedSize());
    }

    void finished()
    {
        const QNetworkReply::NetworkError error = reply_->error();
        if (error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::ProtocolUnknownError ||
            error == QNetworkReply::InsecureRedirectError)
            return fail(HttpError::Security, "not a safe address");
        if (status() >= 300)
            return fail(HttpError::Status, QString("status %1").arg(status()));
        // Qt's own error texts quote the whole address. It may end an endless redirect with neither error nor status.
        if (error != QNetworkReply::NoError || status() < 200)
            return fail(HttpError::Io, QString("network error %1").arg(error));
        if (!opened() || !read())
            return;

        const EventScope event;
        const QByteArray body = std::move(body_);
        end().onComplete(body);
    }

    void fail(HttpError::Kind kind, const QString& reason)
    {
        const EventScope event;
        const HttpError error{kind, status(), Trace::address(address_) + ": " + reason};
        end().onError(error);
    }

    /// Destroys this exchange.
    HttpRequest& end()
    {
        HttpRequest& owner = *owner_;
        owner.cancel();
        return owner;
    }

    int status() const { return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0; }
    qint64 announcedSize() const { return reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(); }

    HttpRequest* owner_;
    QString address_;
    Timer silence_;
    PendingWork pending_;
    std::shared_ptr<Lane> lane_;
    LateDeleted<QNetworkReply> reply_;
    QObject receiver_;
    QByteArray body_;
    bool opened_ = false;
};

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

void HttpRequest::get(const QString& url, const HttpFields& query)
{
    cancel();
    const QString fields = query.empty() ? QString() : (url.contains(u'?') ? u'&' : u'?') + encoded(query);
    exchange_ = std::make_shared<Exchange>(*this, Method::get, url + fields);
}

void HttpRequest::postForm(const QString& url, const HttpFields& fields)
{
    cancel();
    exchange_ = std::make_shared<Exchange>(*this, Method::postForm, url, encoded(fields).toLatin1());
}

void HttpRequest::postXml(const QString& url, const QByteArray& document)
{
    cancel();
    exchange_ = std::make_shared<Exchange>(*this, Method::postXml, url, document);
}

void HttpRequest::cancel()
{
    exchange_.reset();
}

bool HttpRequest::running() const
{
    return static_cast<bool>(exchange_);
}

void HttpRequest::forget()
{
    if (!exchange_)
        return;
    HttpRequest& heir = newForgotten();
    heir.exchange_ = std::move(exchange_);
    heir.exchange_->passTo(heir);
}

void HttpRequest::fireAndForget(const QString& url)
{
    HttpRequest& request = newForgotten();
    // A login needs a second request after its challenge, and Qt does not tell that one from a repeat.
    const Method method = QUrl(url.trimmed()).userInfo().isEmpty() ? Method::command : Method::get;
    request.exchange_ = std::make_shared<Exchange>(request, method, url);
}

void HttpRequest::resetSharedState()
{
    forgotten.clear();
    lanes.clear();
}

} // namespace lumo
