/*
 * Follows one graph from its tile through zooming and picking a date to the CSV and PNG files.
 * Each step changes the period shown, and the files must match the last one.
 */
#include "box/services/GraphService.h"
#include "monitoring/graph/myGraphInfo.h"
#include "monitoring/graph/picker/myAffDate2.h"
#include "support/AppDriver.h"
#include "support/SaveDialogDriver.h"

#include <QFile>

#include <gmock/gmock.h>

namespace lumo {
namespace {

TEST(GraphJourney, FromATileThroughZoomAndPickerToBothFiles)
{
    AppDriver app;
    app.open("Living room", "info");
    app.tapTileKey("Temperature");
    myGraphInfo& graph = app.first<myGraphInfo>();
    EXPECT_TRUE(app.shows("Temperature", &graph) && app.shows("Wed 12.3.2025"));
    EXPECT_EQ(app.box.requests(box::GraphService::path).back().fields.value("gad"),
              app.box.project().function("Living room", "Temperature")["value"].address);

    app.drag(graph.toScreen({100, 200}), graph.toScreen({300, 200}));
    // The drag runs from 100 to 300 on a day that is 800 wide: 100/800 of 24 hours is 3:00, and
    // 300/800 is 9:00, shown as its last full second before.
    EXPECT_TRUE(app.shows("12.3.2025 03:00:00 - 08:59:59"));

    app.tap(*graph.part("mcDate"));
    // 6 March is day 65 of 2025, hence index 64.
    app.tap(*app.all<myAffDate2>().at(QDate(2025, 3, 6).dayOfYear() - 1));
    app.fill(app.first<TextInput>(), "6.3.2025 12:00:00 - 12:59:59");
    app.tap("OK");
    EXPECT_TRUE(app.shows("6.3.2025 12:00:00 - 12:59:59"));

    app.tap("CSV");
    EXPECT_EQ(SaveDialogDriver::offeredName(), "250312_10_30_TAVI_Export.csv");
    QFile csv(SaveDialogDriver::saveInto(app.path()));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readLine(), "UTC;Excel_Time;Value\n");
    const QByteArrayList noon = csv.readLine().trimmed().split(';');
    // The first column is 11:00 UTC in milliseconds, while 45722.5 is noon of the same day in
    // local time, one hour ahead.
    EXPECT_THAT(noon, testing::ElementsAre("1741258800000", "45722.5", testing::_));
    EXPECT_NEAR(noon.last().toDouble(), 21, 4);
    EXPECT_EQ(csv.readAll().count('\n'), 12); // one for every five minutes

    app.tap("PNG");
    EXPECT_EQ(SaveDialogDriver::offeredName(), "250312_10_30_TAVI_Export.png");
    const QImage png(SaveDialogDriver::saveInto(app.path()));
    const QRect plot = graph.screenTransform().mapRect(graph.part("mcFond")->bounds()).toRect();
    EXPECT_EQ(png.size(), QSize(1024, 768));
    EXPECT_TRUE(png.hasAlphaChannel());
    // Qt never finds images of different formats equal, so the snapshot is converted first.
    EXPECT_EQ(png.copy(plot), app.screen().snapshot().copy(plot).convertToFormat(png.format()));
}

} // namespace
} // namespace lumo
