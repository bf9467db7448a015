/*
 * Checks a grid of cells that writes the number of the pressed cell to one address and highlights
 * the cell reported on another. Each test builds a grid through selector(), taps labels or places,
 * and compares the telegrams; highlighted() tells by geometry which label the highlight covers. A
 * press alone never moves the highlight, so tests that need it must report a status.
 */
#include "WithPanel.h"
#include "platform/Picture.h"

namespace lumo {
namespace {

using box::Params;
using testing::ElementsAre;
using testing::IsEmpty;

const box::Point choice{"5/0/1", "5.010"};
const box::Point chosen{"5/0/2", "5.010"};

class ViewSelector : public WithPanel {
protected:
    /// Its cells are labelled "A", "B" and so on, all but the third.
    void selector(const QString& type, const box::Value& columns, const box::Value& lines, Params keys = {})
    {
        for (int number = 1; number <= 16; ++number)
            keys[QString("txtView_%1").arg(number)] = QString(QChar('A' + number - 1));
        // The gap shows that a cell without a label still counts: D remains the fourth.
        keys.erase("txtView_3");
        keys += writes(choice) + shows(chosen) + Params{{"nbr_column", columns}, {"nbr_line", lines}};
        selector_ = &build("viewGroup", type, keys);
    }

    /// The labels that the highlight lies under.
    QString highlighted()
    {
        const Node& cursor = *selector_->part("mcCurseur");
        QString labels;
        for (const Text* label : driver.all<Text>()) {
            // Label centres are brought into the selector's coordinates, where the highlight has
            // its bounds. The result is empty for a hidden highlight, but also for one over the
            // unlabelled third cell.
            if (cursor.visible() && cursor.bounds().contains(selector_->fromScreen(Driver::centreOf(*label))))
                labels += label->text();
        }
        return labels;
    }

    // Valid until the next build, which replaces what is on the page.
    Node* selector_ = nullptr;
};

TEST_F(ViewSelector, APressWritesItsCellAndOnlyTheStatusMovesTheHighlight)
{
    selector("4x4", 4, 4, {{"idSelectFirstView", 1}});
    driver.tap("G");
    EXPECT_THAT(newWrites(), ElementsAre("SE 5/0/1=07"));
    EXPECT_EQ(highlighted(), "");
    // Counting from 1, the sixteen cells are views 1 to 16, so 0 and 17 hide the highlight. Valid
    // views in between show that it comes back.
    for (const auto& [view, label] : {std::pair(7, "G"), {17, ""}, {16, "P"}, {0, ""}, {1, "A"}}) {
        report(chosen, view);
        EXPECT_EQ(highlighted(), label) << view;
    }
}

TEST_F(ViewSelector, CountsFromZeroUnlessToldAndNeverWritesACellThatItLacks)
{
    selector("3x2", 3, 2);
    EXPECT_THAT(driver.texts(), ElementsAre("A", "B", "D", "E", "F"));
    // Corners of the card, drawn in a little and moved to screen coordinates. The upper right one
    // is the third cell, which has no label to tap.
    const QRectF card = selector_->part("mcFond")->bounds().adjusted(2, 20, -2, -20).translated(middle);
    driver.tap(card.topLeft());
    driver.tap(card.topRight());
    driver.tap(card.bottomRight());
    EXPECT_THAT(newWrites(), ElementsAre("SE 5/0/1=00", "SE 5/0/1=02", "SE 5/0/1=05"));
}

TEST_F(ViewSelector, TheLabelsLieInTheCellsOfTheConfiguredGrid)
{
    selector("4x4", 2, 2);
    EXPECT_THAT(driver.texts(), ElementsAre("A", "B", "D"));
    driver.tap("D");
    EXPECT_THAT(newWrites(), ElementsAre("SE 5/0/1=03"));
}

TEST_F(ViewSelector, WithoutAGridItOnlyShowsItsLabels)
{
    // A line count that gives no grid must also keep the control from watching its status address.
    for (const char* lines : {"null", "", "-2"}) {
        selector("3x2", 3, lines);
        driver.tap("B");
        EXPECT_THAT(newWrites(), IsEmpty());
        EXPECT_THAT(box.watched(), IsEmpty());
    }
}

TEST_F(ViewSelector, ShowsItsPictureFromTheBoxAndWorksWithoutIt)
{
    QImage plan(60, 40, QImage::Format_RGB32);
    plan.fill(0x3080C0);
    box.http().serve("/img/plan.png", {encodePng(plan), "image/png"});
    selector("3x2", 3, 2, {{"url_img", "/img/plan.png"}});
    report(chosen, 1);
    EXPECT_EQ(driver.pixel(middle + QPointF(0, -70)), 0x3080C0);

    selector("3x2", 3, 2, {{"url_img", "/img/missing.png"}});
    driver.tap("E");
    EXPECT_THAT(newWrites(), ElementsAre("SE 5/0/1=04"));
}

} // namespace
} // namespace lumo
