#include "connections/WithBox.h"
#include "connections/camAxis.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CamAxis, BuildsTheAddressOfEachFunction)
{
    const std::pair<ControlParams, QString> cases[] = {
        {{{"IP", "cam"}, {"function", "img"}, {"port", ""}, {"compression", "null"}}, "http://cam/jpg/image.jpg"},
        {{{"IP", "cam"}, {"function", "img"}, {"port", "81"}, {"compression", "30"}},
         "http://cam:81/jpg/image.jpg?compression=30"},
        {{{"IP", "cam"}, {"function", "zoom"}, {"conTyp", "user_pwd"}, {"username", "a@b"}, {"pwd", "p:/#"}},
         "http://a%40b:p%3A%2F%23@cam/axis-cgi/com/ptz.cgi?continuouszoommove="},
        {{{"IP", "cam"}, {"function", "move"}, {"conTyp", "none"}, {"username", "a"}},
         "http://cam/axis-cgi/com/ptz.cgi?continuouspantiltmove="},
        {{{"IP", "cam"}, {"function", "preset"}, {"n_preset", "3"}, {"conTyp", "user_pwd"}, {"pwd", "p"}},
         "http://cam/axis-cgi/com/ptz.cgi?gotoserverpresetno=3"},
        {{{"IP", "cam"}, {"function", "dance"}}, ""},
        {{{"function", "img"}}, ""},
    };
    for (const auto& [param, address] : cases)
        EXPECT_EQ(camAxis::getUrlFunction(param), address);
}

class UrlConnection : public WithBox {
protected:
    UrlConnection() { myConnections.open({interface("2", "URL")}); }
};

TEST_F(UrlConnection, RequestsTheElementsAddressWithTheValueAppended)
{
    const ControlParams radio{{"URL", box.url("/radio?level=")}};
    EXPECT_EQ(myConnections.sendValue("2", radio, "25"), "");
    EXPECT_THAT(requestTargets(), ElementsAre("GET /radio?level=25"));
    myConnections.sendValue("2", radio, "");
    EXPECT_THAT(requestTargets(), ElementsAre("GET /radio?level="));

    myConnections.sendValue("2", {}, box.url("/no/address"));
    myConnections.sendSceneString("2", box.url("/no/scenes"));
    EXPECT_THAT(requestTargets(), IsEmpty());
}

TEST_F(UrlConnection, SteersACameraWhosePasswordIsFullOfDelimiters)
{
    const QString password = "p@ss:/?#%41 ";
    int steered = 0;
    box.http().protect("/axis-cgi/com/ptz.cgi", {box::Login::Basic, "o@wner", password});
    box.http().route("/axis-cgi/com/ptz.cgi", [&](const box::Request& request) {
        steered += request.target == "/axis-cgi/com/ptz.cgi?continuouspantiltmove=-25,40";
        return box::Reply();
    });
    myConnections.sendValue("2",
                            {{"Manufacture", "axis"},
                             {"IP", box::Box::host},
                             {"port", QString::number(box.httpPort())},
                             {"conTyp", "user_pwd"},
                             {"username", "o@wner"},
                             {"pwd", password},
                             {"function", "move"}},
                            "-25,40");
    sandbox.settle();
    EXPECT_EQ(steered, 1);
}

} // namespace
} // namespace lumo
