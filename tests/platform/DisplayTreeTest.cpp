/*
 * Builds small trees of nodes on a screen and checks the pixels that come out. The fixture lays
 * white paper over the screen first, so anything drawn later stands out against it. Some tests
 * compare the colour of single points or the bounds of the ink, others read the screen's
 * statistics to see how much was repainted. Where partial repaints are at stake, stalePixels()
 * must come out as 0.
 */
#include "platform/Icon.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "support/Driver.h"

#include <QMatrix4x4>
#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace lumo {
namespace {

constexpr Rgb white = 0xFFFFFF;
constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;
constexpr Rgb blue = 0x0000FF;

struct DisplayTree : testing::Test, Driver {
    Node& root = screen().root();
    // Declared after root because it is added to it, and added before any test runs, so it lies
    // beneath everything else.
    Shape& paper = root.add<Shape>(QRectF(0, 0, 1024, 768), white);

    /// The bounds of all that is not white.
    QRect inked()
    {
        const QImage image = picture();
        // Uniting an empty rectangle with a pixel gives that pixel, so the bounds stay empty if
        // nothing is inked.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The colour constants have no alpha, so the mask strips it from the pixel before
                // the comparison.
                if ((image.pixel(x, y) & white) != white)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }
};

TEST_F(DisplayTree, TheOutermostTintWinsAndOpacitiesMultiply)
{
    Node& outer = root.add();
    Node& inner = outer.add();
    inner.add<Shape>(circle({50, 50}, 40), red);
    // A single pixel is stretched over the whole rectangle; the second point of colours() lies in
    // it, the first in the circle.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(red);
    inner.add<Picture>(QRectF(100, 0, 100, 100)).setImage(image);
    const auto colours = [this] { return std::array{pixel({50, 50}), pixel({150, 50})}; };

    EXPECT_THAT(colours(), testing::Each(red));
    inner.setTint(green);
    EXPECT_THAT(colours(), testing::Each(green));
    outer.setTint(blue);
    EXPECT_THAT(colours(), testing::Each(blue));

    // Half of a half leaves a quarter of blue over white, so red falls to 255 * 0.75 = 191 while
    // blue stays at 255.
    outer.setOpacity(0.5);
    inner.setOpacity(0.5);
    for (const Rgb colour : colours()) {
        EXPECT_NEAR(qRed(colour), 191, 1);
        EXPECT_EQ(qBlue(colour), 255);
    }
    // This point lies inside the square around the circle but about 54 from its centre, beyond the
    // radius of 40.
    EXPECT_EQ(pixel({12, 12}), white) << "a tint keeps the silhouette";
}

TEST_F(DisplayTree, AMaskStaysInPlaceWhileItsNodeScrolls)
{
    auto& list = root.add<Shape>(QRectF(0, 0, 100, 1000), red);
    list.setMask(QRectF(10, 100, 50, 200));
    EXPECT_EQ(inked(), QRect(10, 100, 50, 200));
    // The list now reaches from -850 to 150 and the mask from 100 to 300, which leaves 50 rows in
    // common.
    list.setY(-850);
    EXPECT_EQ(inked(), QRect(10, 100, 50, 50));
}

TEST_F(DisplayTree, ATurnedFaceNarrowsAndItsNearEdgeGrows)
{
    auto& face = place<Shape>({512, 384}, centredRect(400, 200), red);
    screen().setPerspective(60, {512, 384});
    face.setRotationY(60);

    // The focal length is 887; the edges come to lie 173 before and behind the screen.
    const QRect bounds = inked();
    // Half the width, 200, turns into 100 across and 173 in depth. The near edge grows by 887 /
    // (887 - 173) = 1.24 to 124 and its height to 249; the far edge shrinks by 887 / (887 + 173) =
    // 0.84 to 84.
    EXPECT_NEAR(bounds.left(), 512 - 124, 1);
    EXPECT_NEAR(bounds.right(), 512 + 84, 1);
    EXPECT_NEAR(bounds.height(), 249, 2);
    // Near the far edge the face reaches less than 95 above the middle, near the other edge more
    // than 115.
    EXPECT_EQ(pixel({590, 384 - 95}), white);
    EXPECT_EQ(pixel({395, 384 - 115}), red);

    face.setRotationY(180);
    EXPECT_EQ(inked(), QRect(312, 284, 400, 200));

    QMatrix4x4 nearer;
    // At half the focal length from the eye everything appears twice as large.
    nearer.translate(0, 0, 887.0f / 2);
    face.setPose(nearer);
    EXPECT_NEAR(inked().width(), 800, 3);
    EXPECT_NEAR(inked().height(), 400, 3);
}

TEST_F(DisplayTree, AGlowShinesAroundItsNodeAndTakesItsTint)
{
    Node& holder = root.add();
    auto& card = holder.add<Shape>(QRectF(100, 100, 100, 100), red);
    card.setGlow(Glow{blue, 1, 20});
    // This point is 8 above the card and within the glow of 20; the white one further down is 30
    // above it.
    const Rgb shine = pixel({130, 92});
    EXPECT_EQ(qBlue(shine), 255);
    EXPECT_LT(qRed(shine), 200);
    EXPECT_EQ(pixel({150, 150}), red);
    EXPECT_EQ(pixel({130, 70}), white);

    holder.setTint(green);
    // The glow keeps its strength and changes its colour: red and blue drop to what red was
    // before, and green is full.
    EXPECT_EQ(pixel({130, 92}), qRgb(qRed(shine), 255, qRed(shine)) & white);
}

TEST_F(DisplayTree, SizeIsTheContentTimesTheScale)
{
    Node& tile = root.add();
    tile.add<Shape>(QRectF(-10, 0, 50, 20));
    // Hidden parts count towards the size: the shapes span -10 to 90, which makes the width 100.
    // Setting the width to 50 halves the horizontal scale and leaves the height at 40.
    Node& hidden = tile.addPart("mcHours").addPart<Shape>("mcFond", QRectF(0, 0, 90, 40));
    hidden.setVisible(false);

    EXPECT_EQ(tile.part("mcHours.mcFond"), &hidden);
    EXPECT_EQ(tile.part("mcHours.mcTxt"), nullptr);
    EXPECT_EQ(tile.width(), 100);
    tile.setWidth(50);
    EXPECT_EQ(tile.scaleX(), 0.5);
    EXPECT_EQ(tile.height(), 40);
}

TEST_F(DisplayTree, AnAbsurdScaleOrPlaceSpoilsNothingAroundIt)
{
    Node& group = root.add();
    Shape& absurd = group.add<Shape>(QRectF(10, 10, 20, 20), blue);
    // Multiplying such numbers overflows to infinity, which must not leak into the width of the
    // group or the painting of its neighbour.
    absurd.setScale(-1e308);
    absurd.setPosition(-1e308, -1e308);
    group.add<Shape>(QRectF(100, 100, 50, 50), red);

    EXPECT_TRUE(std::isfinite(group.width()));
    EXPECT_EQ(inked(), QRect(100, 100, 50, 50));
}

TEST_F(DisplayTree, ALongTextShrinksThenIsElidedAndStaysInItsBox)
{
    const QRect box(100, 100, 120, 30);
    auto& text = root.add<Text>(box, TextStyle{.size = 18, .letterSpacing = 1.3}, "Living room lamp");
    EXPECT_FALSE(text.elided());
    EXPECT_TRUE(box.contains(inked()));
    // The text may shrink just enough to fit; less than 105 of the 120 would be too much.
    EXPECT_GT(inked().width(), 105);

    // Half a million characters with line breaks and what looks like markup must still end up as
    // an elided text within the box.
    text.setText(QString("<b>Ä\n").repeated(100'000));
    EXPECT_TRUE(text.elided());
    EXPECT_TRUE(box.adjusted(-1, 0, 1, 0).contains(inked()));
    EXPECT_EQ(text.bounds(), box);
}

TEST_F(DisplayTree, OnlyWhatChangesIsRepainted)
{
    auto& lamp = place<Icon>({100, 100}, 0xE0F0, 40);
    auto& label = root.add<Text>(QRectF(300, 300, 100, 20), TextStyle(), "ON");
    // The first painting has to be over before the statistics are taken, or it would count as a
    // change.
    settle();
    const Screen::Statistics before = screen().statistics();

    // These three calls set what is already there and must not cost a frame.
    lamp.setPosition(100, 100);
    lamp.setTint(std::nullopt);
    label.setText("ON");
    settle();
    EXPECT_EQ(screen().statistics().frames, before.frames);

    // A real change costs exactly one frame, and less than 50 x 50 pixels for an icon of size 40.
    lamp.setTint(red);
    settle();
    EXPECT_EQ(screen().statistics().frames, before.frames + 1);
    EXPECT_LT(screen().statistics().pixels - before.pixels, 50 * 50);
}

TEST_F(DisplayTree, ScatteredChangesArePaintedWithoutTheSpaceBetweenThem)
{
    std::vector<Shape*> spots;
    // The spots form ten columns 100 apart and six rows 120 apart; taking every third one below
    // makes twenty.
    for (int n = 0; n < 60; ++n)
        spots.push_back(&root.add<Shape>(QRectF(15 + n % 10 * 100, 15 + n / 10 * 120, 20, 20), blue));
    settle();

    const qint64 before = screen().statistics().pixels;
    for (size_t n = 0; n < spots.size(); n += 3)
        spots[n]->setColour(red);
    settle();
    // Twenty spots with their margins for antialiasing, and nothing of the 940 x 640 pixels that they lie within.
    EXPECT_LE(screen().statistics().pixels - before, 20 * 24 * 24);

    // More than the screen keeps apart, so that some have to share a rectangle.
    for (Shape* spot : spots)
        spot->setColour(green);
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(DisplayTree, PartialRepaintsLeaveNothingStale)
{
    // A fixed seed repeats the same tree and the same changes on every run, so a failing step can
    // be found again.
    QRandomGenerator dice(5);
    std::vector<Node*> nodes{&root.add(), &root.add()};
    for (int i = 0; i < 24; ++i) {
        // The parent is drawn from the nodes made so far, so the tree grows nested and a change to
        // one node can move, hide or tint others below it.
        Node& parent = *nodes[dice.bounded(int(nodes.size()))];
        const QRectF box(dice.bounded(200.0), dice.bounded(200.0), dice.bounded(200.0), dice.bounded(200.0));
        if (i % 3 == 0)
            nodes.push_back(&parent.add<Shape>(box, dice.bounded(white)));
        else if (i % 3 == 1)
            nodes.push_back(&parent.add<Shape>(roundedRect(box, 9), Stroke{5}, dice.bounded(white)));
        else
            nodes.push_back(&parent.add<Text>(QRectF(box.topLeft(), QSizeF(80, 8)), TextStyle(), "Ägypten"));
    }
    // The ranges include the extremes: the opacity becomes 0, 0.5 or 1, and one draw in four hides
    // the node.
    const std::function<void(Node&)> changes[] = {
        [&](Node& node) { node.setPosition(dice.bounded(150.0), dice.bounded(150.0)); },
        [&](Node& node) { node.setScale(0.7 + dice.bounded(0.6)); },
        [&](Node& node) { node.setVisible(dice.bounded(4) > 0); },
        [&](Node& node) { node.setOpacity(dice.bounded(3) / 2.0); },
        [&](Node& node) { node.setTint(dice.bounded(white)); },
        [&](Node& node) { node.setMask(QRectF(dice.bounded(50.0), dice.bounded(50.0), 300, 300)); },
        [&](Node& node) {
            node.setGlow(Glow{blue, 0.5, 5});
        },
    };

    for (int step = 0; step < 150; ++step) {
        changes[dice.bounded(int(std::size(changes)))](*nodes[dice.bounded(int(nodes.size()))]);
        // Checking after every step, and stopping at the first failure, names the change that left
        // pixels behind.
        ASSERT_EQ(stalePixels(), 0) << "after step " << step;
    }
    nodes[0]->removeChildren();
    // This node hangs from root, so emptying nodes[0] has not touched it.
    nodes[1]->remove();
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(DisplayTree, NamingTheInteriorOfACardChangesNoPixel)
{
    // The broken coordinates put the edges between pixels, where they are blended and small
    // differences would show.
    const QRectF rect(20.3, 20.6, 600, 600);
    Node& card = root.add();
    card.setMask(QRectF(0, 0, 1024, 500));
    Shape* const parts[] = {&card.add<Shape>(roundedRect(rect, 20), blue),
                            &card.add<Shape>(roundedRect(rect, 20), Stroke{2}, green)};
    Shape& dot = root.add<Shape>(circle({}, 12), red);
    for (const double opacity : {1.0, 0.5}) {
        card.setOpacity(opacity);
        std::vector<QImage> pictures;
        // The first round names no interior, the second one 8 inside the card. Its corners lie
        // about 17 from the centre of the rounding, whose radius is 20, so it stays within the
        // filled shape.
        for (const QRectF& interior : {QRectF(), rect.adjusted(8, 8, -8, -8)}) {
            for (Shape* part : parts)
                part->setPath(part->path(), interior);
            // The dot makes the card repaint in pieces at chosen places: at 28 by the border of
            // the interior, at 495 across the end of the mask at 500, and at 560 beyond it.
            for (const double along : {100, 28, 300, 495, 560}) {
                dot.setPosition(along, along);
                settle();
            }
            EXPECT_EQ(stalePixels(), 0);
            // The copy gives each round an image of its own that later painting cannot change.
            pictures.push_back(picture().copy());
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << opacity;
    }
}

TEST_F(DisplayTree, ASnapshotIsTransparentWhereNothingIsDrawn)
{
    // Shrinking the paper uncovers the rest of the screen, where the snapshot must be transparent,
    // also after a trip through PNG.
    paper.setRect({0, 0, 100, 100});
    const QImage file = QImage::fromData(encodePng(screen().snapshot()), "PNG");
    ASSERT_EQ(file.size(), QSize(1024, 768));
    EXPECT_EQ(file.pixelColor(50, 50), Qt::white);
    EXPECT_EQ(file.pixelColor(150, 50).alpha(), 0);
}

} // namespace
} // namespace lumo
