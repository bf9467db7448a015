/*
 * Tests how the colour theme paints controls in their various states. A painter gets an element
 * and a state, looks up parts by their names and gives them a tint, an opacity or a visibility.
 * The tests build an element with just the parts they need, call the painter and read the parts
 * back; where the drawn result matters, they read a pixel of the screen. The edition of the shared
 * theme decides the actual colours.
 */
#include "platform/Shape.h"
#include "platform/Text.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

class Painters : public testing::Test, protected Driver {
protected:
    /// Gives the element these parts, each a small square.
    void build(std::initializer_list<const char*> paths) { build(element, paths); }
    // A dot leads into a part, and steps that exist already are used again. Thus mcTxt1.mcTxt
    // makes two nested squares, and a second path that begins with mcTxt1 would join the same
    // holder.
    static void build(Node& on, std::initializer_list<const char*> paths)
    {
        for (const char* path : paths) {
            Node* holder = &on;
            for (const QString& step : QString(path).split('.')) {
                Node* next = holder->part(step.toStdString());
                holder = next ? next : &holder->addPart<Shape>(step.toStdString(), QRectF(0, 0, 20, 20));
            }
        }
    }

    using Painted = std::pair<std::optional<Rgb>, double>;
    static Painted in(std::optional<Rgb> tint, double opacity = 1) { return {tint, opacity}; }
    Painted look(const char* path) { return look(element, path); }
    // Reads the part's own tint and opacity, which can differ from what is drawn if a parent is
    // tinted. The part has to exist, as the pointer is used unchecked.
    static Painted look(const Node& on, const char* path) { return {on.part(path)->tint(), on.part(path)->opacity()}; }

    const Painted bare = in({});
    // Refers to the shared theme itself, so a change of edition made through codeCouleur is seen
    // here as well.
    const ColourTheme& theme = codeCouleur;
    Node& element = place<Node>({10, 10});
};

// The part starts at an opacity of 0.3, and painting must bring it to full strength, or the pixel
// would show a blend with the background.
TEST_F(Painters, ATintReplacesTheOpacityAndShowsInTheEditionsColour)
{
    build({"mcFond"});
    element.part("mcFond")->setOpacity(0.3);
    theme.setColorCategorie(element, State::select);
    EXPECT_EQ(pixel({20, 20}), 0x384862u);
    codeCouleur.setEdition(Edition::Wirk);
    // The new edition shows once the element is painted again.
    theme.setColorCategorie(element, State::select);
    EXPECT_EQ(pixel({20, 20}), 0x002E6Cu);

    theme.setElemColor(element.part("mcFond"), theme.gris_5, 0);
    EXPECT_EQ(look("mcFond"), in(theme.gris_5, 0));
    // A negative opacity gives full opacity, even though the part was at 0 just before.
    theme.setElemColor(element.part("mcFond"), theme.gris_5, -1);
    EXPECT_EQ(look("mcFond"), in(theme.gris_5));
    // A control may lack a part. The painter then gets a null pointer and has to return without
    // doing anything.
    theme.setElemColor(element.part("missing"), theme.gris_5);
}

// Where two rows of a painter reach the same part, setting one tint and then the other on each
// call would draw a new frame although the result is the same.
TEST_F(Painters, PaintingAStateAgainRepaintsNothingEvenWhereTwoRowsMeet)
{
    build({"mcFond", "mcEffet", "mcSymbol", "mcFondGraph", "mcLogoGraph"});
    const std::function<void()> painters[] = {
        [&] { theme.setColorBtnCmd(element, State::unselect); },
        [&] { theme.setColorFunction(element, State::select, "ac"); },
        [&] { theme.setColorWeatherInfo(element, State::unselect); },
    };
    for (const auto& paint : painters) {
        paint();
        // Pending drawing has to finish before the frames are counted, or the first paint would be
        // taken for the second.
        settle();
        const qint64 frames = screen().statistics().frames;
        paint();
        settle();
        EXPECT_EQ(screen().statistics().frames, frames);
    }
}

// These calls pair painters with states they have no colours for, so each part must still look as
// it was built. All of them run before the check, since one stray tint would show in the loop.
TEST_F(Painters, AStateWithoutAColumnPaintsOnlyWhatEveryStateGets)
{
    build({"mcFond", "mcEffet", "mcFondText", "mcTimerList", "mcPoint", "mcLabel"});
    theme.setColorCalendarDay(element, State::unselect);
    theme.setColorCalendarDay(element, State::select2);
    theme.setColorCalendarDay2(element, State::today);
    theme.setColorWeatherInfo(element, State::inactif);
    theme.setColorHours(element, State::select_D);
    theme.setColorDate(element, State::select_H);
    theme.setColorList(element, State::unselect, {});
    for (const auto& part : element.children())
        EXPECT_EQ(look(part->name().c_str()), bare) << part->name();

    // These two painters give some parts a fixed look whatever the state: the shading is tinted
    // although mcFond is left alone.
    theme.setColorBtnCmd(element, State::today);
    theme.setColorLineTimerWeek(element, State::today);
    EXPECT_EQ(look("mcFond"), bare);
    EXPECT_EQ(look("mcEffet"), in(theme.gris_10));
    EXPECT_EQ(look("mcFondText"), in(theme.c_blanc, 0));
}

TEST_F(Painters, AButtonTintsOnlyAPictogramThatItHandsInAndThatMayBeTinted)
{
    build({"mcEffet"});
    auto& symbol = element.addPart<mySymbol>("mcSymbol", Pictogram::Plus);
    // Without the pictogram as an argument the painter leaves it untinted, even though the element
    // has a part named mcSymbol.
    theme.setColorBtnCmd(element, State::unselect);
    EXPECT_EQ(look("mcSymbol"), bare);
    EXPECT_EQ(look("mcEffet"), in(theme.gris_10, 0.3));
    // This pictogram keeps its own colours even when it is handed in; Plus, shown afterwards,
    // takes the tint.
    symbol.show(Pictogram::RedLamp);
    theme.setColorBtnCmd(element, State::select, &symbol);
    EXPECT_EQ(look("mcSymbol"), bare);
    symbol.show(Pictogram::Plus);
    theme.setColorBtnCmd(element, State::inactif, &symbol);
    EXPECT_EQ(look("mcSymbol"), in(theme.gris_5));
    EXPECT_EQ(look("mcEffet"), in(theme.gris_10, 0));
}

// The same state paints different parts depending on the text for the kind and on the traits.
// Several calls work on one element, so a part expected to be bare must not have been painted by
// an earlier call either.
TEST_F(Painters, ATilesKindAndTraitsChooseItsStatusParts)
{
    build({"mcSymbol", "mcValeur", "mcFondStatus", "mcLogoGraph", "mcStatus2.st1"});
    theme.setColorFunction(element, State::select, "intercom");
    EXPECT_EQ(look("mcLogoGraph"), bare);

    // The trait named here is set and the others keep their defaults. It makes the symbol dark and
    // leaves the value and the status background alone.
    theme.setColorFunction(element, State::select, "info", {.triggerColours = true});
    EXPECT_EQ(look("mcSymbol"), in(theme.gris_1));
    EXPECT_EQ(look("mcLogoGraph"), in(theme.c_blanc));
    EXPECT_EQ(look("mcValeur"), bare);
    EXPECT_EQ(look("mcFondStatus"), bare);
    theme.setColorFunction(element, State::select, "settings");
    EXPECT_EQ(look("mcSymbol"), in(theme.c_blanc));
    EXPECT_EQ(look("mcFondStatus"), in(theme.c_blanc, 0.1));

    // Without slats the status group is hidden and its parts stay unpainted. With the slat trait
    // it is shown again and st1 gets the base colour.
    theme.setColorFunction(element, State::unselect, "blind");
    EXPECT_FALSE(element.part("mcStatus2")->visible());
    EXPECT_EQ(look("mcStatus2.st1"), bare);
    theme.setColorFunction(element, State::unselect, "blind_solvaren", {.slatBlind = true});
    EXPECT_TRUE(element.part("mcStatus2")->visible());
    EXPECT_EQ(look("mcStatus2.st1"), in(theme.c_base));
}

TEST_F(Painters, AWeatherTileTintsPartsOfAnyNameButNotItsZone)
{
    // The name dial has no meaning to the painter, yet the part is tinted like the rest; mcZn is
    // left out.
    build({"mcFond", "dial", "mcZn", "mcLogoGraph"});
    theme.setColorWeatherInfo(element, State::unselect);
    EXPECT_EQ(look("mcFond"), in(theme.gris_2));
    EXPECT_EQ(look("dial"), in(theme.gris_6));
    EXPECT_EQ(look("mcLogoGraph"), in(theme.gris_6));
    EXPECT_EQ(look("mcZn"), bare);
    // Once the element has a graph background, the same call in the same state gives the logo the
    // base colour instead of grey.
    build({"mcFondGraph"});
    theme.setColorWeatherInfo(element, State::unselect);
    EXPECT_EQ(look("mcLogoGraph"), in(theme.c_base));
}

// The two painters block in different ways: one sets the opacity to 0, the other hides the part.
// The later select must not undo the hiding.
TEST_F(Painters, ABlockedControlLosesItsShadingAndAPressDoesNotBringItBack)
{
    build({"mcEffet"});
    theme.setColorSliderBase(element, State::inactif);
    EXPECT_EQ(look("mcEffet"), in({}, 0));
    theme.setColorColorCycle(element, State::inactif);
    theme.setColorColorCycle(element, State::select);
    EXPECT_FALSE(element.part("mcEffet")->visible());
}

TEST_F(Painters, NumberedPartsAndFieldBoxesArePaintedOneByOne)
{
    build({"btn0", "btn1", "mcTxt1.mcTxt", "mcTxt3.mcTxt", "mcHours.mcFond", "mcMinutes.mcFond"});
    // Each flag belongs to the button with its number, so btn1 gets the base colour. In the
    // inactive state the flags no longer count and both are grey.
    theme.setColorList(element, State::set, {false, true});
    EXPECT_EQ(look("btn0"), in(theme.gris_5));
    EXPECT_EQ(look("btn1"), in(theme.c_base));
    theme.setColorList(element, State::inactif, {false, true});
    EXPECT_EQ(look("btn1"), in(theme.gris_5));

    theme.setColorMultiview(element);
    // The painter treats the numbered texts differently: the first is tinted and the third keeps
    // its look.
    EXPECT_EQ(look("mcTxt1.mcTxt"), in(theme.c_base));
    EXPECT_EQ(look("mcTxt3.mcTxt"), bare);

    // Selecting the minutes lights up their box and paints that of the hours as not selected.
    theme.setColorHours(element, State::select_M);
    EXPECT_EQ(look("mcHours.mcFond"), in(theme.gris_1));
    EXPECT_EQ(look("mcMinutes.mcFond"), in(theme.c_base));
}

TEST_F(Painters, ADisplayOfAnUnknownTypeKeepsItsLook)
{
    build({"mcFond", "mcSymbol"});
    // An unknown type must not fall back to the colours of another one; a known type painted next
    // shows that the parts can be reached.
    theme.setColorCmdAff(element, "Value_4");
    EXPECT_EQ(look("mcFond"), bare);
    theme.setColorCmdAff(element, "Value_3");
    EXPECT_EQ(look("mcSymbol"), in(theme.c_base));
}

TEST_F(Painters, TheTitleGetsSpacedLettersAndNoBackground)
{
    build({"mcFond", "texte2"});
    auto& title = element.part("texte2")->addPart<Text>("texte", QRectF(0, 0, 100, 20), TextStyle{}, "HOME");
    theme.setColorBarreTxt(element);
    // The painter leaves the text already shown as it is. The spacing of 1.3 appears with the next
    // text that is set.
    EXPECT_EQ(title.style().letterSpacing, 0);
    title.setText("Kitchen");
    EXPECT_EQ(title.style().letterSpacing, 1.3);
    EXPECT_FALSE(element.part("mcFond")->visible());
}

TEST_F(Painters, CellsThatStandOutFromTheirRowOrColumn)
{
    const ColourTheme& t = theme;
    // One cell of a painter's table: the parts to build, the call that paints them, the part to
    // look at and the look it must have. The list holds cells whose value cannot be guessed from
    // their neighbours. With the year selected, for example, its text is white while that of the
    // day has the base colour.
    struct Case {
        std::initializer_list<const char*> parts;
        std::function<void(Node&)> paint;
        const char* part;
        Painted expected;
    };
    const Case cases[] = {
        {{"mcSymbol"}, [&](Node& e) { t.setColorFunction(e, State::select, "ac"); }, "mcSymbol", in(t.c_blanc)},
        {{"mcOmbre2"},
         [&](Node& e) { t.setColorFunction(e, State::unselect, "scene"); },
         "mcOmbre2",
         in(t.c_blanc, 0.4)},
        {{"mcSymbol.mcOmbre"},
         [&](Node& e) { t.setColorCategorie(e, State::unselect); },
         "mcSymbol.mcOmbre",
         in(t.gris_10, 0.8)},
        {{"mcOmbre"}, [&](Node& e) { t.setColorLogoPage(e); }, "mcOmbre", in(t.gris_10, 0)},
        {{"mcNoSignal"}, [&](Node& e) { t.setColorCamera(e, State::unselect); }, "mcNoSignal", in(t.gris_5)},
        {{"mcEffet"}, [&](Node& e) { t.setColorCmdFond(e, State::select); }, "mcEffet", in(t.c_base, 0.5)},
        {{"mcExt"}, [&](Node& e) { t.setColorWeatherInfo(e, State::select); }, "mcExt", in(t.gris_5, 0)},
        {{"mcFond"}, [&](Node& e) { t.setColorStIcon(e, State::select); }, "mcFond", in(t.c_rouge)},
        {{"mcUnite"}, [&](Node& e) { t.setColorSliderSlat(e, State::inactif); }, "mcUnite", in(t.c_base)},
        {{"mcSlideFond"}, [&](Node& e) { t.setColorSliderSlat(e, State::inactif); }, "mcSlideFond", in(t.gris_2)},
        {{"mcTxtOff"}, [&](Node& e) { t.setColorBtnOnOff(e, State::ON); }, "mcTxtOff", in(t.c_blanc, 0)},
        {{"mcTxtOn"}, [&](Node& e) { t.setColorBtnOnOff(e, State::OFF); }, "mcTxtOn", in(t.gris_5, 0)},
        {{"mcFondActif"}, [&](Node& e) { t.setColorTimerDate(e, false); }, "mcFondActif", in(t.gris_5, 0)},
        {{"mcYears.mcTxt"}, [&](Node& e) { t.setColorDate(e, State::select_Y); }, "mcYears.mcTxt", in(t.c_blanc)},
        {{"mcDate.mcTxt"}, [&](Node& e) { t.setColorDate(e, State::select_Y); }, "mcDate.mcTxt", in(t.c_base)},
        {{"mcFond"}, [&](Node& e) { t.setColorLineTimer(e, State::actif); }, "mcFond", in(t.c_base, 0.15)},
        {{"mcDate"}, [&](Node& e) { t.setColorCalendarDay(e, State::today); }, "mcDate", in(t.c_blanc)},
        {{"mcDate"}, [&](Node& e) { t.setColorCalendarDay2(e, State::select2); }, "mcDate", in(t.c_base)},
        {{"mcAxeX_2"}, [&](Node& e) { t.setColorGraphInfo(e); }, "mcAxeX_2", in(t.gris_5, 0.5)},
        {{"mcTxt1.mcFond", "mcTxt2.mcFond"},
         [&](Node& e) { t.setColorMultiview(e); },
         "mcTxt2.mcFond",
         in(t.c_blanc, 0.8)},
    };
    for (const Case& c : cases) {
        // Each case gets an element of its own, so no tint is carried over from the case before.
        Node& fresh = place<Node>({});
        build(fresh, c.parts);
        c.paint(fresh);
        EXPECT_EQ(look(fresh, c.part), c.expected) << c.part;
    }
}

TEST_F(Painters, AnOpacityStepKeepsTheTintAndStatesLeaveTheirVisibility)
{
    build({"mcTimerList", "mcFond2", "mcEffet"});
    // The tint is set first because the inactive state changes the opacity alone: grey must still
    // be there at 0.25.
    theme.setElemColor(element.part("mcTimerList"), theme.gris_5);
    theme.setColorCalendarDay(element, State::inactif);
    EXPECT_EQ(look("mcTimerList"), in(theme.gris_5, 0.25));

    // This painter switches the visibility of mcFond2 with the state, so both directions are
    // tried. The shading is tinted white but stays at opacity 0.
    theme.setColorLogo(element, State::select);
    EXPECT_TRUE(element.part("mcFond2")->visible());
    theme.setColorLogo(element, State::unselect);
    EXPECT_FALSE(element.part("mcFond2")->visible());
    EXPECT_EQ(look("mcEffet"), in(theme.c_blanc, 0));
}

TEST_F(Painters, AButtonTintedAsAWholeStaysSoWhateverItsPartsGet)
{
    build({"mcFond", "mcSymbol"});
    // Tints the element itself and not its parts. The next call gives the symbol a grey of its
    // own, but the tint of the parent decides what is drawn.
    theme.setColorBtnNav(element, State::select);
    theme.setColorElemNavigationFunction(element, State::unselect);
    EXPECT_EQ(look("mcSymbol"), in(theme.gris_3));
    EXPECT_EQ(pixel({20, 20}), theme.c_base);
    EXPECT_TRUE(element.part("mcFond")->visible());
    // Hides mcFond, so the pixel now comes from the symbol, which covers the same square and still
    // shows the colour of the whole.
    theme.setColorBtnNav(element, State::unselect);
    EXPECT_EQ(pixel({20, 20}), theme.c_base);
    EXPECT_FALSE(element.part("mcFond")->visible());

    // Another painter that works on the parts cannot change the drawn colour either.
    theme.setColorPageGroupe(element, State::select);
    EXPECT_EQ(pixel({20, 20}), theme.c_base);
}

} // namespace
} // namespace lumo
