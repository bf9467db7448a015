/*
 * Types codes on a keypad and checks its display, its colours and its writes. A right code
 * followed by ON or OFF writes 1 or 0 to armed and then the number of the code to user; reports on
 * state colour the background and one on lock blocks the keys. pad() has to come first in a test,
 * since the helpers work on the pad it built last.
 */
#include "WithPanel.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

using box::Params;
using testing::ElementsAre;
using testing::IsEmpty;

const box::Point armed{"4/0/1", "5.010"};
const box::Point user{"4/0/2", "5.010"};
const box::Point state{"4/0/3", "5.010"};
const box::Point lock{"4/0/4", "1.001"};

class CodePad : public WithPanel {
protected:
    // The order of the addresses matters: armed gets the value, user the number of the code. The
    // default codes differ in length, so the pad cannot rely on a fixed number of digits.
    void pad(const Params& codes = {{"code_1", "0123"}, {"code_2", "987654"}})
    {
        pad_ =
            &build("codeGroup", "Code_1", box::addresses("", {armed, user}) + shows(state) + blockedBy(lock) + codes);
    }

    /// Taps the keys with these captions.
    void keyIn(const QString& captions)
    {
        for (const QString& caption : captions.split(' '))
            driver.tap(caption);
    }

    QString display() { return driver.texts(pad_->part("mcAff")).join(""); }
    std::optional<Rgb> tintOf(std::string_view part) { return pad_->part(part)->tint(); }

    Node* pad_ = nullptr;
};

TEST_F(CodePad, ARightCodeWritesTheValueAndThenTheNumberOfTheCode)
{
    pad();
    keyIn("5 DEL 0 1 2");
    // This key adds no digit: 0, 1, 2 and 3 still make four dots and match 0123.
    driver.tap(*pad_->part("mcBtn10"));
    keyIn("3");
    EXPECT_EQ(display(), "••••");
    keyIn("ON");
    EXPECT_EQ(display(), "CODE OK");
    // Codes are numbered from 0, so code_1 is written as 00 and code_2 below as 01.
    EXPECT_THAT(newWrites(500), ElementsAre("SE 4/0/1=01", "SE 4/0/2=00"));
    EXPECT_EQ(tintOf("mcBtnON.mcFond"), codeCouleur.c_vert);

    // The first digit after a result replaces the message and starts a new entry.
    keyIn("9");
    EXPECT_EQ(display(), "•");
    keyIn("8 7 6 5 4 OFF");
    EXPECT_EQ(display(), "CODE OK_");
    EXPECT_THAT(newWrites(500), ElementsAre("SE 4/0/1=00", "SE 4/0/2=01"));
    EXPECT_EQ(tintOf("mcBtnOFF.mcFond"), codeCouleur.c_rouge);
}

TEST_F(CodePad, AWrongCodeWritesNothingAndARightOneServesOnce)
{
    Globals.setLang("de");
    pad();
    // One digit is missing, then there is one too many after a right start, then nothing is typed,
    // because a refused attempt empties the entry.
    for (const char* keys : {"1 2 3 AUS", "0 1 2 3 4 AUS", "AUS"}) {
        keyIn(keys);
        EXPECT_EQ(display(), "FALSCHER KODE");
    }
    EXPECT_THAT(newWrites(500), IsEmpty());
    // EIN uses the code up; AUS right after it finds nothing typed, hence two writes and not four.
    keyIn("0 1 2 3 EIN AUS");
    EXPECT_EQ(newWrites(500).size(), 2);
    keyIn("DEL");
    EXPECT_EQ(display(), "");
}

TEST_F(CodePad, NothingTypedMatchesOnlyWhenNeitherCodeIsSet)
{
    // The number counts the writes of OFF and ON together, two for each accepted key. One code
    // that is set is enough to refuse an entry with nothing typed, and a pad given no code keys
    // refuses it too.
    const std::pair<Params, int> cases[] = {
        {{{"code_1", "1234"}, {"code_2", ""}}, 0}, {{{"code_1", ""}, {"code_2", "1234"}}, 0},  {{}, 0},
        {{{"code_1", ""}, {"code_2", ""}}, 4},     {{{"code_1", nullptr}, {"code_2", ""}}, 4},
    };
    for (const auto& [codes, written] : cases) {
        pad(codes);
        keyIn("OFF");
        driver.advance(500);
        keyIn("ON");
        EXPECT_EQ(newWrites(500).size(), written);
    }
}

TEST_F(CodePad, TheBackgroundTellsTheStateAndNoKeyReactsWhileItIsBlocked)
{
    pad();
    for (const auto& [value, colour] :
         {std::pair(1, codeCouleur.c_vert), {2, codeCouleur.gris_3}, {0, codeCouleur.c_rouge}}) {
        report(state, value);
        EXPECT_EQ(tintOf("mcFond"), colour);
    }

    // ON was pressed before the block, so it counts, with nothing typed. INVALID CODE then stays
    // on the display because even DEL is refused.
    driver.press(driver.text("ON"));
    report(lock, 1);
    driver.release();
    keyIn("0 1 2 3 ON DEL");
    EXPECT_EQ(display(), "INVALID CODE");
    EXPECT_EQ(tintOf("mcFond"), codeCouleur.gris_5);
    EXPECT_EQ(tintOf("mcBtnON.mcFond"), codeCouleur.gris_2);
    EXPECT_THAT(newWrites(500), IsEmpty());

    report(lock, 0);
    // The pad still knows the last state, 0, and returns to its red without a new report.
    EXPECT_EQ(tintOf("mcFond"), codeCouleur.c_rouge);
    keyIn("0 1 2 3 ON");
    EXPECT_EQ(newWrites(500).size(), 2);
}

} // namespace
} // namespace lumo
