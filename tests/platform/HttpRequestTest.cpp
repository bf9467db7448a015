#include "platform/HttpRequest.h"

#include "support/TestBox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using box::HttpFault;
using testing::ElementsAre;

struct HttpRequestTest : testing::Test, Sandbox {
    HttpRequestTest()
    {
        box.http().serve("/x*", {"hello"});
        request->onComplete = [this](const QByteArray& body) { outcomes.push_back(body); };
        request->onError = [this](const HttpError& error) {
            outcomes.push_back(error.kind);
            errorText = error.text;
        };
    }

    using Outcome = std::variant<QByteArray, HttpError::Kind>;

    Outcome get(const QString& url)
    {
        outcomes.clear();
        request->get(url);
        EXPECT_TRUE(outcomes.empty());
        settle();
        EXPECT_EQ(outcomes.size(), 1) << url.toStdString();
        return outcomes.at(0);
    }

    QString as(const QString& login, const QString& path) const { return box.url(path).insert(7, login + u'@'); }

    const Outcome hello = QByteArray("hello");
    TestBox box{*this, box::smallProject()};
    std::unique_ptr<HttpRequest> request = std::make_unique<HttpRequest>();
    std::vector<Outcome> outcomes;
    QString errorText;
};

TEST_F(HttpRequestTest, FieldsAreEncodedAndAnAddressGoesOutAsItIs)
{
    const HttpFields fields{{"pwd", "a+b &=%41é#"}, {"ID", ""}};
    request->get(box.url("/x?move=-5,20&to=a%2Fb;c:d"), fields);
    settle();
    request->postForm(box.url("/x"), fields);
    settle();
    request->postForm(box.url("/x"), {});
    settle();
    request->postXml(box.url("/x"), "<é/>");
    settle();

    const auto sent = box.requests();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[0].target, "/x?move=-5,20&to=a%2Fb;c:d&pwd=a%2Bb%20%26%3D%2541%C3%A9%23&ID=");
    EXPECT_EQ(sent[1].fields["pwd"], fields[0].second);
    EXPECT_EQ(sent[2].method, "POST");
    EXPECT_EQ(sent[3].body, "<é/>");
    EXPECT_THAT(sent[3].headers["content-type"].toStdString(), testing::StartsWith("text/xml"));
    EXPECT_THAT(outcomes, ElementsAre(hello, hello, hello, hello));
}

TEST_F(HttpRequestTest, TheUserPartAnswersAChallengeAndServesNobodyElse)
{
    for (const auto scheme : {box::Login::Basic, box::Login::Digest}) {
        HttpRequest::resetSharedState();
        box.http().protect("/x", {scheme, "cam", "p@ss:/w"});

        EXPECT_EQ(get(as("cam:p%40ss%3A%2Fw", "/x?a=1")), hello);
        EXPECT_EQ(get(as("cam:p%40ss%3A%2Fw", "/x?a=2")), hello);
        EXPECT_EQ(get(box.url("/x")), Outcome(HttpError::Status));
        EXPECT_EQ(get(as("cam:wrong", "/x?pwd=secret")), Outcome(HttpError::Status));
        EXPECT_EQ(errorText, box.url("/x") + ": status 401");
    }
}

TEST_F(HttpRequestTest, EveryFailureIsReportedOnce)
{
    const std::pair<HttpFault, HttpError::Kind> faults[] = {
        {{HttpFault::Status, 503}, HttpError::Status},
        {{HttpFault::Close}, HttpError::Io},
        {{HttpFault::Cut}, HttpError::Io},
    };
    for (const auto& [fault, kind] : faults) {
        box.http().setFault("/x", fault);
        EXPECT_EQ(get(box.url("/x")), Outcome(kind)) << fault.kind;
    }
    box.http().clearFaults();

    request->sizeLimit = 4;
    EXPECT_EQ(get(box.url("/x")), Outcome(HttpError::TooLarge));
    for (const char* nowhere : {"http://", "http://127.0.0.1:99999/", "http://127.0.0.1:1/"})
        EXPECT_EQ(get(nowhere), Outcome(HttpError::Io)) << nowhere;
}

TEST_F(HttpRequestTest, OnlyPermittedWebAddressesAreVisitedAlsoBehindARedirect)
{
    const std::pair<QString, Outcome> targets[] = {
        {box.url("/x"), hello},
        {"file:///etc/passwd", HttpError::Security},
        {"data:,hello", HttpError::Security},
        {box.url("/x").replace(box.host, "localhost"), HttpError::Io},
    };
    for (const auto& [target, outcome] : targets) {
        box.http().serve("/moved", {.status = 302, .headers = {{"Location", target.toUtf8()}}});
        EXPECT_EQ(get(target), outcome) << target.toStdString();
        EXPECT_EQ(get(box.url("/moved")), outcome) << target.toStdString();
    }
    box.http().serve("/moved", {.status = 302, .headers = {{"Location", "/moved"}}});
    EXPECT_THAT(get(box.url("/moved")), testing::VariantWith<HttpError::Kind>(testing::_));
}

TEST_F(HttpRequestTest, SilenceEndsItAlsoInTheMiddleOfAnAnswer)
{
    for (const auto fault : {HttpFault::Silence, HttpFault::Stall}) {
        outcomes.clear();
        box.http().setFault("/x", {fault});
        request->get(box.url("/x"));
        advance(29'999);
        EXPECT_TRUE(outcomes.empty());
        advance(1);
        EXPECT_THAT(outcomes, ElementsAre(Outcome(HttpError::Silence)));
        EXPECT_EQ(box.heldRequests(), 0);
    }
}

TEST_F(HttpRequestTest, ProgressIsToldAndADroppedExchangeIsNeverHeardOfAgain)
{
    using Progress = std::pair<qint64, qint64>;
    std::vector<Progress> progress;
    request->onProgress = [&](qint64 received, qint64 total) { progress.emplace_back(received, total); };
    box.http().serve("/xlong", {QByteArray(6000, 'a')});
    box.http().setFault("/xlong", {HttpFault::Stall});
    request->get(box.url("/xlong"));
    settle();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), Progress(3000, 6000));
    box.http().releaseHeld();
    settle();
    EXPECT_EQ(progress.back(), Progress(6000, 6000));
    EXPECT_THAT(outcomes, ElementsAre(Outcome(QByteArray(6000, 'a'))));

    outcomes.clear();
    request->get(box.url("/xlong"));
    settle();
    request->cancel();
    EXPECT_FALSE(request->running());
    request->postForm(box.url("/xlong"), {});
    request->get(box.url("/x"));
    box.http().releaseHeld();
    advance(60'000);
    EXPECT_THAT(outcomes, ElementsAre(hello));
}

TEST_F(HttpRequestTest, SilentRequestsToTheSameHostHoldNobodyUp)
{
    box.http().setFault("/xdead", {HttpFault::Silence});
    std::array<HttpRequest, 20> cameras;
    for (HttpRequest& camera : cameras)
        camera.get(box.url("/xdead"));

    EXPECT_EQ(get(box.url("/x")), hello);
    EXPECT_EQ(box.heldRequests(), 20);
}

TEST_F(HttpRequestTest, AnySlotMayDestroyIt)
{
    const auto destroy = [this](auto...) { request.reset(); };
    const std::function<void()> fillings[] = {
        [&] { request->onOpen = destroy; },
        [&] { request->onProgress = destroy; },
        [&] { request->onComplete = destroy; },
    };
    for (const auto& fill : fillings) {
        request = std::make_unique<HttpRequest>();
        request->onComplete = [](const QByteArray&) { ADD_FAILURE(); };
        fill();
        request->get(box.url("/x"));
        settle();
        EXPECT_FALSE(request);
    }
}

TEST_F(HttpRequestTest, AForgottenRequestGoesOutOnceAndEndsByItself)
{
    box.http().setFault("/xdead", {HttpFault::Silence});
    box.http().setFault("/xrude", {HttpFault::Close});
    for (const char* path : {"/x", "/xdead", "/xrude", "/missing"})
        HttpRequest::fireAndForget(box.url(path));
    advance(10'000);

    EXPECT_EQ(box.requests().size(), 4);
    EXPECT_EQ(box.heldRequests(), 0);
}

TEST_F(HttpRequestTest, AForgottenRequestFollowsARedirect)
{
    for (const int status : {302, 307}) {
        box.clearRecord();
        box.http().serve("/moved", {.status = status, .headers = {{"Location", "/x"}}});
        HttpRequest::fireAndForget(box.url("/moved"));
        settle();
        EXPECT_EQ(box.requests("/x").size(), 1) << status;
    }
}

} // namespace
} // namespace lumo
