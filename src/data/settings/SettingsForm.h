#pragma once

#include "platform/Shape.h"
#include "platform/TextInput.h"

#include <array>

namespace lumo {

/// The text on the start key, which tells how a synchronisation or a remote-access request is going.
class StatusLine : public Node {
public:
    enum Tone { plain, success, failure };

    StatusLine(std::string textName, std::string symbolName, char32_t symbol);

    void show(const QString& text, Tone tone = plain);

    Text& text;
    Node& symbol;
};

/// The drawing of the settings panel, which hangs from the middle of its upper edge.
struct SettingsForm {
    static constexpr double width = 620;
    static constexpr double height = 560;
    static constexpr int rowCount = 7;
    /// In the order of their marks and zones.
    static constexpr std::array languages{"en", "fr", "de"};

    explicit SettingsForm(Node& panel);

    /// Shows the parts of the first page or those of the second.
    void showPage(int page) const;
    /// Any other code marks none.
    void markLanguage(const QString& code) const;
    Node& zone(std::string_view zoneName) const { return *zones_.part(zoneName); }
    /// Marks this zone alone, or none.
    void markZone(const Node* zone) const;

    // The project.
    TextInput* name;
    Node* mcBtnBack;
    Node* fondBack;
    Node* mcBtnNext;
    Node* fondNext;

    // The page.
    Text* title;
    std::array<Text*, rowCount> labels;
    std::array<TextInput*, 4> fields;
    Text* HomePage;
    Text* lastSyncro;
    StatusLine* mcAffSyncro;
    StatusLine* mcAffConnect;
    Node* btnBack;
    Node* btnNext;

private:
    void drawProjectRow();
    void drawHeading();
    void drawFields();
    void drawChoices();
    void drawRemoteAccess();
    void drawStartKey();
    Node& addZone(const std::string& name, const QRectF& rect);

    Node& panel_;
    Node& zones_;
    /// The parts and zones that only one of the pages has.
    std::array<std::vector<Node*>, 2> partsOfPage_;
    Node* mcLanguage_;
};

} // namespace lumo
