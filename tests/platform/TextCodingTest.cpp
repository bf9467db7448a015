#include "platform/Escape.h"
#include "platform/Sha1.h"
#include "platform/Trace.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

TEST(Escape, WritesLatinAndWideCodesAndReadsThemBack)
{
    const QString plain = "Az09*+-./_@ é~%€😀";
    const QString escaped = "Az09*+-./_@%20%E9%7E%25%u20AC%uD83D%uDE00";
    EXPECT_EQ(escape(plain), escaped);
    EXPECT_EQ(unescape(escaped), plain);
    EXPECT_EQ(unescape(u"%e9 %+1 %zz %u20A %4%"), "é %+1 %zz %u20A %4%");
}

TEST(Sha1, DigestsUtf8)
{
    EXPECT_EQ(sha1("é"), "bf15be717ac1b080b4f1c456692825891ff5073d");
}

TEST(Trace, AnAddressLosesWhatCanHoldAPassword)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://box:81/a.php?user=u&pwd=secret", "http://box:81/a.php"},
        {"http://u:se/cr@et@cam/image.jpg#x", "http://cam/image.jpg"},
        {"http://u:se?cret@cam/", "http://..."},
        {"u:secret@cam", "cam"},
    };
    for (const auto& [url, shown] : cases)
        EXPECT_EQ(Trace::address(url), shown);
}

} // namespace
} // namespace lumo
