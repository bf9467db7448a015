/*
 * Draws pictograms on a small test screen and judges them by their pixels and their layer
 * outlines. One test goes through all numbers and demands distinct pictures within a 24 by 24
 * square, one feeds in numbers that name no pictogram, and one reads a single pixel before and
 * after a category tint.
 */
#include "platform/Numbers.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/myCategorieLogo.h"
#include "shell/services/pictograms/Catalogue.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Pictograms, EachShowsAPictureOfItsOwnInsideItsSquare)
{
    Driver driver({32, 32});
    auto& symbol = driver.place<mySymbol>({16, 16});
    std::vector<QImage> seen;
    std::vector<int> notTintable;
    for (int number = 1; number <= pictogramCount; ++number) {
        symbol.show(number);
        const QImage picture = driver.screen().snapshot();
        // The picture is compared before it joins the list, so it never meets itself.
        EXPECT_EQ(std::ranges::count(seen, picture), 0) << number;
        seen.push_back(picture);
        if (!symbol.color)
            notTintable.push_back(number);
        for (const auto& layer : artOf(symbol.pictogram()).layers)
            EXPECT_TRUE(QRectF(-12, -12, 24, 24).contains(layer.path.boundingRect())) << number;
    }
    EXPECT_EQ(notTintable, (std::vector{1, 10, 11, 12, 13, 18}));
}

TEST(Pictograms, ANumberThatNamesNoneShowsTheEmptyOne)
{
    const Sandbox sandbox;
    for (const double number : {0.0, 0.5, -3.0, 108.0, 1e300, NaN}) {
        // Starts from a pictogram other than Empty, so the check fails if show leaves the old one
        // standing.
        mySymbol symbol(Pictogram::Absence);
        symbol.show(number);
        EXPECT_EQ(symbol.pictogram(), Pictogram::Empty) << number;
        EXPECT_FALSE(symbol.color);
    }
}

TEST(Pictograms, ACategoryLogoTakesTheTintEvenWithColoursOfItsOwn)
{
    Driver driver;
    auto& tile = driver.place<Node>({100, 100});
    tile.addPart<myCategorieLogo>("mcSymbol", 96).show(Pictogram::RedLamp);
    EXPECT_GT(qRed(driver.pixel({70, 100})), 2 * qGreen(driver.pixel({70, 100})));
    codeCouleur.setColorCategorie(tile, State::select);
    EXPECT_EQ(driver.pixel({70, 100}), codeCouleur.gris_1);
}

} // namespace
} // namespace lumo
