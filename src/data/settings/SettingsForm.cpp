/*
 * Draws the settings panel and gives its owner pointers to the parts whose content changes. The
 * constructor draws both pages once, on top of each other, and gathers in partsOfPage_ what
 * belongs to a single page, so that turning a page is a matter of visibility. Presses on the
 * fields and on most keys go to unseen zones, which hang in a node of their own and are found by
 * name. The names and the numbers in them therefore tie this drawing to the code that wires the
 * zones.
 */
#include "data/settings/SettingsForm.h"

#include "shell/services/NightDrawing.h"

namespace lumo {
namespace {

namespace Glyph {
constexpr char32_t left = 0xE5CB, right = 0xE5CC, add = 0xE145, remove = 0xE872, save = 0xE161, sync = 0xE627,
                   key = 0xE0DA, tablet = 0xE32F, cloud = 0xE2BD, home = 0xE88A;
}

constexpr double spacing = 1.5;
constexpr double markOpacity = 0.1;
constexpr double keySize = 48;
// The panel's x = 0 is its middle, so it spans from -310 to 310.
constexpr double left = -SettingsForm::width / 2;
constexpr double right = -left;
constexpr double margin = 20;
constexpr double sheetTop = 60;
// Fields are 44 high, which leaves 7 between two rows.
constexpr double rowPitch = 51;
constexpr double fieldLeft = -40;
constexpr double fieldPadding = 14;
// Ends at 540, which leaves the same 20 below it as on its sides.
constexpr QRectF startKey{left + margin, 488, SettingsForm::width - 2 * margin, 52};

constexpr Rgb successInk = 0x1B7A43;
constexpr Rgb failureInk = 0xB3261E;

/// Each language in its own words, so that its speaker finds it whatever the panel speaks.
constexpr std::array languageNames{"English", "Français", "Deutsch"};

/// Rows count from 0.
QRectF fieldOf(int row)
{
    // Row 0 spans y 128 to 172, and row 6 ends at 478, 10 above the start key. The width comes to
    // 330.
    return {fieldLeft, 128 + row * rowPitch, right - margin - fieldLeft, 44};
}

QRectF textBoxOf(int row)
{
    return fieldOf(row).adjusted(fieldPadding, 0, -fieldPadding, 0);
}

// The three keys share row 4, just below the four fields: (330 - 2 * 6) / 3 = 106 each, starting
// at x -40, 72 and 184. The division by 3 has to follow the number of languages.
QRectF languageKey(size_t index)
{
    constexpr double gap = 6;
    const QRectF row = fieldOf(4);
    const double width = (row.width() - 2 * gap) / 3;
    return {row.left() + double(index) * (width + gap), row.top(), width, row.height()};
}

TextStyle lettering(int size, Align align = Align::left, Rgb colour = Night::ink)
{
    return {.size = size, .align = align, .letterSpacing = spacing, .colour = colour};
}

// Callers count from 0 and names from 1: numbered("mcZn", 0) gives "mcZn1".
std::string numbered(const char* stem, size_t index)
{
    return stem + std::to_string(index + 1);
}

} // namespace

// Both parts are placed in the panel's coordinates, straight from startKey, so the line itself
// must stay unmoved. The text gives up 56 on both sides, which keeps it centred on the key and
// clear of the symbol.
StatusLine::StatusLine(std::string textName, std::string symbolName, char32_t symbol)
    : text(addPart<Text>(std::move(textName), startKey.adjusted(56, 0, -56, 0), lettering(17, Align::centre))),
      symbol(Night::addIcon(*this, std::move(symbolName), symbol, {startKey.left() + 30, startKey.center().y()}))
{
}

void StatusLine::show(const QString& shown, Tone tone)
{
    text.setText(shown);
    // The tone is the index into the array, so the colours must stand in the order of the enum.
    codeCouleur.setElemColor(this, std::array{codeCouleur.c_base, successInk, failureInk}.at(tone));
}

// showPage and markLanguage have to come last, because they reach into the fields and the language
// keys that the steps before them make.
SettingsForm::SettingsForm(Node& panel) : panel_(panel.addPart("mcForm")), zones_(panel.addPart("mcZones"))
{
    Night::addVeil(panel_, "mcFond", {left, sheetTop, width, height - sheetTop}, Night::sheet, Look::panelRadius);
    drawProjectRow();
    drawHeading();
    drawFields();
    drawChoices();
    drawRemoteAccess();
    drawStartKey();
    showPage(1);
    markLanguage(languages.front());
}

// Three square keys at a pitch of 56 stand to the right of the name bar. The bar is 620 - 168 - 8
// = 444 wide and ends at x 134.
void SettingsForm::drawProjectRow()
{
    constexpr double keyPitch = keySize + 8;
    const QRectF bar(left, 0, width - 3 * keyPitch - 8, keySize);
    const QRectF back(bar.topLeft(), QSizeF(keySize, keySize));
    const QRectF next = back.translated(bar.width() - keySize, 0);
    const QRectF between = bar.adjusted(keySize, 0, -keySize, 0);

    Node& mcTxtName = panel_.addPart("mcTxtName");
    Night::addVeil(mcTxtName, "mcFond", bar, Night::sheet);
    name = &mcTxtName.addPart("mcTxt").addPart<TextInput>("txt", between.adjusted(fieldPadding, 0, -fieldPadding, 0),
                                                          lettering(20, Align::centre));
    // The arrows and their backgrounds are kept as pointers because the owner hides them, along
    // with their zones, at the first and the last project.
    fondBack = &Night::addVeil(panel_, "fondBack", back, Night::sheet);
    mcBtnBack = &Night::addIcon(panel_, "mcBtnBack", Glyph::left, back.center(), 30);
    fondNext = &Night::addVeil(panel_, "fondNext", next, Night::sheet);
    mcBtnNext = &Night::addIcon(panel_, "mcBtnNext", Glyph::right, next.center(), 30);
    addZone("mcZn_prj_Name", between);
    addZone("mcZn_prj_Back", back);
    addZone("mcZn_prj_Next", next);

    // Removing asks no question, so its key lies at the far end.
    QRectF key(right - keySize, 0, keySize, keySize);
    // Runs from right to left: Remove at x 262, Add at 206 and Save at 150, 16 clear of the bar.
    // The action's name goes into the zone's name, by which the owner wires it.
    for (const auto& [action, glyph] :
         {std::pair("Remove", Glyph::remove), {"Add", Glyph::add}, {"Save", Glyph::save}}) {
        Night::addKey(panel_, std::string("mcBtn") + action, key, glyph);
        addZone(std::string("mcZnBtn") + action, key);
        key.translate(-keyPitch, 0);
    }
}

void SettingsForm::drawHeading()
{
    const QRectF back(left + margin, sheetTop + 12, keySize, 44);
    const QRectF next = back.translated(width - 2 * margin - keySize, 0);
    title = &panel_.addPart("mcTitrePage")
                 .addPart<Text>("txt", QRectF(-220, back.top() - 2, 440, 36), lettering(20, Align::centre));
    btnBack = &Night::addKey(panel_, "btnBack", back, Glyph::left);
    btnNext = &Night::addKey(panel_, "btnNext", next, Glyph::right);
    // The first page can only go forward and the second only back, which keeps the owner's page
    // number at 1 or 2.
    partsOfPage_[0].push_back(btnNext);
    partsOfPage_[1].push_back(btnBack);

    for (size_t page = 0; page < partsOfPage_.size(); ++page) {
        // Both faint dots stay on both pages. The full-strength dot over one of them belongs to
        // its page, so showPage moves the mark without further code.
        const QPainterPath dot = circle({page == 0 ? -7.0 : 7.0, back.bottom() - 4}, 3);
        panel_.add<Shape>(dot, Night::ink).setOpacity(0.25);
        partsOfPage_[page].push_back(&panel_.add<Shape>(dot, Night::ink));
    }
}

void SettingsForm::drawFields()
{
    for (int row = 0; row < rowCount; ++row) {
        QRectF box = fieldOf(row);
        // Labels reach from x -288 to 8 before the fields.
        box.setCoords(left + margin + 2, box.top(), fieldLeft - 8, box.bottom());
        labels[row] = &panel_.addPart<Text>(numbered("label_", row), box, lettering(16, Align::left, Night::softInk));
    }
    for (int row = 0; row < std::ssize(fields); ++row) {
        Node& param = panel_.addPart(numbered("Param", row));
        Shape& well = param.addPart<Shape>("mcFond", roundedRect(fieldOf(row), Look::fieldRadius));
        codeCouleur.setElemColor(well, codeCouleur.c_noir, 0.3);
        fields[row] = &param.addPart("mcTxt").addPart<TextInput>("txt", textBoxOf(row), lettering(17),
                                                                 TextInput::Keyboard::literal);
        addZone(numbered("mcZn", row), fieldOf(row));
    }
    fields.back()->setLetterSpacing(0);
    fields.back()->setMasked(true);
    // The first three fields serve both pages with different contents. The fourth holds the
    // password of the first page and goes away with its zone on the second.
    partsOfPage_[0].insert(partsOfPage_[0].end(), {panel_.part("Param4"), &zone("mcZn4")});
}

void SettingsForm::drawChoices()
{
    mcLanguage_ = &panel_.addPart("mcLanguage");
    for (size_t index = 0; index < languages.size(); ++index) {
        const QRectF key = languageKey(index);
        Night::addVeil(*mcLanguage_, numbered("mcBtn", index), key, Night::key, Look::fieldRadius);
        // A second background lies over the plain one and is shown for the chosen language alone;
        // see markLanguage.
        Night::addVeil(*mcLanguage_, numbered("mcFond", index), key, 0.94, Look::fieldRadius);
        mcLanguage_->addPart<Text>(numbered("mcTxt", index), key, TextStyle{.align = Align::centre},
                                   QString::fromUtf8(languageNames[index]));
        // The numbers go on after those of the four fields, so the languages get mcZn5 to mcZn7.
        // The wiring counts in the same order.
        partsOfPage_[0].push_back(&addZone(numbered("mcZn", fields.size() + index), key));
    }

    const QRectF homeRow = fieldOf(5);
    Node& homeKey = panel_.addPart("mcBtnHomePage");
    Night::addVeil(homeKey, "mcFond", homeRow, Night::key, Look::fieldRadius);
    Night::addIcon(homeKey, "mcSymbol", Glyph::right, {homeRow.right() - 22, homeRow.center().y()});
    HomePage = &panel_.addPart<Text>("HomePage", textBoxOf(5).adjusted(0, 0, -24, 0), lettering(17));
    Node& homeZone = addZone("mcZn8", homeRow);

    lastSyncro = &panel_.addPart<Text>("lastSyncro", textBoxOf(6), lettering(17));
    // HomePage and lastSyncro are not listed here, so they stay visible on both pages and the
    // owner has to empty them on the second.
    partsOfPage_[0].insert(partsOfPage_[0].end(), {mcLanguage_, &homeKey, &homeZone});
}

/// The second page has three rows only. Below them stands what it is for: this panel, the server, the house.
void SettingsForm::drawRemoteAccess()
{
    constexpr double pitch = 170;
    Node& picture = panel_.addPart("mcRemote");
    // Centred between the third field's bottom at 274 and the start key at 488, so at y 381.
    picture.setPosition(0, (fieldOf(2).bottom() + startKey.top()) / 2);
    picture.setOpacity(0.3);
    double x = -pitch;
    for (const char32_t glyph : {Glyph::tablet, Glyph::cloud, Glyph::home}) {
        Night::addIcon(picture, {}, glyph, {x, 0}, 68);
        // Five dots lead from a glyph to the next one, and none follow the last. Between the
        // glyphs at x -170 and 0 they run from -113 to -57.
        for (int dot = -2; dot <= 2 && glyph != Glyph::home; ++dot)
            picture.add<Shape>(circle({x + pitch / 2 + dot * 14, 0}, 2.5), Night::ink);
        x += pitch;
    }
    partsOfPage_[1].push_back(&picture);
}

// Each page has its own background and status line on the same rectangle, but the one zone mcZn9
// serves both. The owner must look at the page to know what a press starts.
void SettingsForm::drawStartKey()
{
    for (size_t page = 0; page < partsOfPage_.size(); ++page)
        partsOfPage_[page].push_back(&Night::addVeil(panel_, numbered("mcFond", page), startKey, 0.88));
    mcAffSyncro = &panel_.addPart<StatusLine>("mcAffSyncro", "txtSyncro", "mcSymbolSyncro", Glyph::sync);
    mcAffConnect = &panel_.addPart<StatusLine>("mcAffConnect", "txtVPN", "mcSymbol", Glyph::key);
    partsOfPage_[0].push_back(mcAffSyncro);
    partsOfPage_[1].push_back(mcAffConnect);
    addZone("mcZn9", startKey);
}

Node& SettingsForm::addZone(const std::string& zoneName, const QRectF& rect)
{
    // A zone starts at opacity 0 and shows once markZone raises it. Fields, 44 high, get the
    // field's corners, and keys of 48 or more get the card's.
    return Night::addVeil(zones_, zoneName, rect, 0, rect.height() < keySize ? Look::fieldRadius : Look::cardRadius);
}

void SettingsForm::showPage(int page) const
{
    // Pages count from 1 and the array from 0. Any other page number would hide the parts of both.
    for (int index = 0; index < std::ssize(partsOfPage_); ++index) {
        for (Node* part : partsOfPage_[index])
            part->setVisible(index + 1 == page);
    }
    // The second field is the port on page 1 and a user name on page 2. The third is a user name
    // on page 1 and a password on page 2.
    fields[1]->setKeyboard(page == 1 ? TextInput::Keyboard::digits : TextInput::Keyboard::literal);
    fields[2]->setMasked(page == 2);
}

void SettingsForm::markLanguage(const QString& code) const
{
    for (size_t index = 0; index < languages.size(); ++index) {
        const bool marked = code == languages[index];
        mcLanguage_->part(numbered("mcFond", index))->setVisible(marked);
        mcLanguage_->part(numbered("mcTxt", index))->setTint(marked ? codeCouleur.c_base : Night::ink);
    }
}

// Sets the opacity of all zones in one pass, so at most one stays marked, and null clears them
// all. Visibility is left alone, so a zone hidden by showPage stays hidden.
void SettingsForm::markZone(const Node* zone) const
{
    for (const auto& candidate : zones_.children())
        candidate->setOpacity(candidate.get() == zone ? markOpacity : 0);
}

} // namespace lumo
