#pragma once

#include "data/store/Records.h"
#include "support/AppDriver.h"

#include <random>

namespace lumo {

class myPage;

/// The app and its box, kept running from one input to the next. It takes the short way to a page, and paints only when
/// it is asked to, on a very small screen.
class Rig : public AppDriver {
public:
    /// A function of the project, and the way to it.
    struct Tile {
        QString title; ///< "Kitchen/Worktop"
        std::shared_ptr<ThemeRecord> category;
        std::shared_ptr<PageRecord> group;
        std::shared_ptr<PageRecord> function;

        /// Its own first, then those of each panel page with its groups and controls.
        std::vector<ControlParams> parameters() const;
    };

    explicit Rig(box::Project project);

    /// Starts the app anew.
    void reload();
    /// Clears away what the last input has left behind. The new one decides where the finger will go.
    void begin(const QByteArray& input);

    const ElemList<ThemeRecord>& categories() const { return categories_; }
    const Tile& tileTitled(const QString& title) const;
    /// The titles that an input's first line stands for: itself if it is one, else that of some kind of tile. "*" is
    /// one tile of every kind, but libFuzzer, which needs quick rounds, gets only one of them.
    QStringList tilesFor(const QByteArray& input) const;

    void show(const ThemeRecord& category);
    /// Shows the tile alone on its page, with its panel open.
    void show(const Tile& tile);
    myPage& page() { return *page_; }

    /// Taps, holds and drags what is shown within the node, or else on the page, and paints on the way.
    void touchAround(int gestures, Node* within = nullptr);
    void paint();

private:
    void survey(const ElemList<NavigationNode>& places);
    bool pageIsInReach();
    QPointF somewhereOn(const Node& node);
    double share() { return std::uniform_real_distribution()(random_); }

    myPage* page_ = nullptr;
    ElemList<ThemeRecord> categories_;
    std::vector<Tile> tiles_;
    /// A title for each set of tiles that differ in their figures and addresses only.
    QMap<QString, QString> kinds_;
    std::minstd_rand random_;
};

} // namespace lumo
