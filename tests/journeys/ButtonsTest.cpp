/*
 * Presses keys on the swimming pool's panel and compares the writes that reach the box. The
 * fixture opens the panel and then clears the record, so a test sees only its own writes, and
 * takes the addresses from the box's project.
 */
#include "controls/buttons/myBtnCmd.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PoolPanel : public testing::Test {
protected:
    PoolPanel()
    {
        app.open("Terrace", "command");
        app.tapTile("Swimming pool");
        app.box.clearRecord();
    }

    QString write(const QString& role, int value) const
    {
        return QString("SE %1=%2").arg(pool[role].address).arg(value);
    }

    AppDriver app;
    const box::Function& pool = app.box.project().function("Terrace", "Swimming pool");
};

TEST_F(PoolPanel, TheJetIsBlockedUntilTheCoverIsOpen)
{
    const Node& swim = Driver::around<myBtnCmd>(app.text("Swim"));
    const auto blockedInk = swim.part("mcTxt")->tint();
    app.tap(swim);
    EXPECT_THAT(app.box.writes(), IsEmpty());

    app.tap("Open");
    EXPECT_NE(swim.part("mcTxt")->tint(), blockedInk);
    app.tap(swim);
    // The record was not cleared after the blocked tap, so the list also shows that it wrote
    // nothing later.
    EXPECT_THAT(app.box.writes(), ElementsAre(write("cover", 0), write("jet", 1)));
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST_F(PoolPanel, AKeyRepeatsForAsLongAsItIsHeld)
{
    const auto keys = app.all<myBtnCmd>();
    const auto plus = std::ranges::find(keys, Pictogram::Plus, [](myBtnCmd* key) { return key->mcSymbol.pictogram(); });
    ASSERT_NE(plus, keys.end());
    app.press(**plus);
    app.advance(1000);
    app.release();
    app.advance(1000);
    // One second of holding gives four writes, and the second after the release adds none.
    EXPECT_EQ(app.box.writes(), QStringList(4, write("jet strength", 1)));
}

} // namespace
} // namespace lumo
