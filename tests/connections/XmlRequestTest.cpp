#include "connections/WithBox.h"
#include "connections/myLoadXML.h"
#include "connections/mySendXML.h"
#include "platform/Trace.h"

namespace lumo {
namespace {

using box::HttpFault;
using box::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

class XmlRequests : public WithBox {
protected:
    XmlRequests()
    {
        box.http().serve("/first", Reply::xml("<first/>"));
        box.http().serve("/second", Reply::xml("<second/>"));
    }

    void listenTo(XmlRequest& request)
    {
        request.f_complete = [this](const XmlDocument& xml) { heard << "complete " + xml.root.name; };
        request.f_error = [this](const HttpError&) { heard << "error"; };
        request.f_unreadable = [this] { heard << "unreadable"; };
    }

    QStringList newlyHeard()
    {
        sandbox.settle();
        return std::exchange(heard, {});
    }

    QStringList heard;
};

TEST_F(XmlRequests, FieldsGoAsAFormAndDocumentsAsXml)
{
    myLoadXML load(box.url("/first"));
    listenTo(load);
    load.startLoad({{"ID", "12"}, {"name", "a b&c"}});
    EXPECT_THAT(newlyHeard(), ElementsAre("complete first"));
    mySendXML send(box.url("/second"));
    listenTo(send);
    send.startSend({"xml", {}, "é<"});
    EXPECT_THAT(newlyHeard(), ElementsAre("complete second"));

    const auto requests = box.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "ID=12&name=a%20b%26c");
    EXPECT_EQ(requests[1].headers["content-type"], "text/xml");
    EXPECT_EQ(requests[1].body, "<xml>é&lt;</xml>");
}

TEST_F(XmlRequests, EveryAnswerEndsInExactlyOneSlotAndOnlyARootIsASuccess)
{
    const std::pair<Reply, QString> cases[] = {{{"<ok/>"}, "complete ok"},
                                               {{""}, "complete "},
                                               {{"Saved"}, "complete "},
                                               {{"<xml><cut"}, "unreadable"},
                                               {{.body = "<ok/>", .status = 500}, "error"}};
    QStringList trace;
    const Subscription capture = Trace::capture([&](const QString& line) { trace << line; });
    for (const auto& [reply, outcome] : cases) {
        box.http().serve("/service", reply);
        myLoadXML load(box.url("/service?pwd=secret"));
        listenTo(load);
        load.startLoad();
        EXPECT_THAT(newlyHeard(), ElementsAre(outcome));

        load.expectRoot([&](const XmlElement& root) { heard << root.name; }, [&] { heard << "failed"; });
        load.startLoad();
        EXPECT_THAT(newlyHeard(), ElementsAre(outcome == "complete ok" ? "ok" : "failed"));
    }
    EXPECT_THAT(trace, ElementsAre(box.url("/service") + ": status 500"));
}

TEST_F(XmlRequests, OnlyTheLatestLoadIsHeardHoweverLateAndNoneAfterDetaching)
{
    box.http().setFault("*", {HttpFault::Silence});
    myLoadXML load(box.url("/first"));
    listenTo(load);
    load.startLoad();
    sandbox.settle();
    load.url = box.url("/second");
    load.startLoad();
    sandbox.advanceUntil([&] { return !box.requests("/second").empty(); });
    sandbox.advance(600'000);
    box.http().releaseHeld();
    EXPECT_THAT(newlyHeard(), ElementsAre("complete second"));

    box.http().clearFaults();
    load.startLoad();
    load.deleteListener();
    EXPECT_THAT(newlyHeard(), IsEmpty());
}

TEST_F(XmlRequests, ASaveReachesTheBoxAlsoWhenItsSenderGoesOnOrAway)
{
    {
        mySendXML send(box.url("/first"));
        listenTo(send);
        send.startSend({"one"});
        send.url = box.url("/second");
        send.startSend({"two"});
    }
    EXPECT_THAT(requestTargets(), testing::UnorderedElementsAre("POST /first", "POST /second"));
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace lumo
