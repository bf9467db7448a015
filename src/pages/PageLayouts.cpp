#include "pages/PageLayouts.h"

#include "monitoring/cameras/myCameraBig.h"
#include "pages/myGroupe.h"
#include "pages/myLogoCategorie.h"
#include "shell/services/codeCouleur.h"

namespace lumo::PageLayouts {
namespace {

struct HeaderLine {
    double x;
    double length;
    /// Where the line shows in a colour of its own rather than in the header's.
    std::optional<Rgb> ownColour;
};

/// What sets one builder apart from another.
struct Plan {
    double axis;
    HeaderLine header;
    /// Places the n-th tile of a group, and moves the running y down to its row.
    std::function<void(PageTile& tile, int n, double& y)> place;
    /// From the last row of a group to the next header; `last` is the latest tile of the page, if it has one.
    std::function<double(const PageTile* last)> groupGap;
};

void layOut(PageContent& content, const PageList& groups, const MakeTile& makeTile, const Plan& plan)
{
    content.setX(plan.axis);
    double y = PageContent::topMargin;
    PageTile* last = nullptr;
    for (const PageGroup& group : groups) {
        const auto& [x, length, ownColour] = plan.header;
        Node& headers = content.headerLayer();
        // Each element is placed before it joins the page, which then repaints where it stands and nowhere else.
        const std::optional<Rgb> inHeader = ownColour ? std::nullopt : std::optional(ColourTheme::c_blanc);
        auto header = std::make_unique<myGroupe>(group.title, group.ID, length, inHeader);
        header->setPosition(x, y);
        headers.adopt(std::move(header));
        if (ownColour)
            myGroupe::addLine(headers, {x, y}, length, *ownColour);
        y += myGroupe::headerHeight;
        for (int n = 0; const auto& function : group.functions) {
            if (auto tile = makeTile(*function)) {
                plan.place(*tile, n, y);
                last = &content.addTile(std::move(tile));
            }
            ++n;
        }
        y += plan.groupGap(last);
    }
    content.finish();
}

/// In portrait every page but that of the sources stands in the middle of the screen.
Plan upright(Plan plan)
{
    if (Globals.displayPortrait) {
        plan.axis = Globals.stage_width / 2;
        plan.header = {-Globals.stage_width / 4, Globals.stage_width / 2};
    }
    return plan;
}

auto fixedGap(double gap)
{
    return [gap](const PageTile*) { return gap; };
}

double axisBesidePanel(const PageContent& content)
{
    const double s = Globals.page_elem_scale;
    return std::max((content.pageSize().width() - Globals.cmd_width_small * s) / 2, 125 * s - 15);
}

Plan besidePanel(const PageContent& content, decltype(Plan::place) place)
{
    return {axisBesidePanel(content), {-265, 530}, std::move(place), fixedGap(100)};
}

Plan besideLogo(const PageContent& content, decltype(Plan::place) place)
{
    return {(content.pageSize().width() - myLogoCategorie::size) / 2 + 20,
            {-365, 730},
            std::move(place),
            [](const PageTile* last) { return last ? last->touchArea().height() / 2 + 125 : 0; }};
}

/// Rows of tiles whose origin is their top left corner; the first column starts `shift` tile widths left of the axis.
auto rows(int columns, double shift)
{
    return [=](PageTile& tile, int n, double& y) {
        const QSizeF size = PageContent::areaOf(tile).size();
        if (n > 0 && n % columns == 0)
            y += size.height();
        tile.setPosition((n % columns - shift) * size.width(), y);
    };
}

} // namespace

void standard(PageContent& content, const PageList& groups, const MakeTile& makeTile)
{
    const auto place = Globals.displayPortrait ? rows(1, 0.5) : rows(2, 1);
    layOut(content, groups, makeTile, upright(besidePanel(content, place)));
}

void information(PageContent& content, const PageList& groups, const MakeTile& makeTile)
{
    const auto place = [](PageTile& tile, int n, double& y) {
        if (Globals.displayPortrait)
            tile.setScale(tile.touchArea().width() * 1.3 / Globals.page_elem_scale / Globals.stage_width);
        if (n == 0)
            y += 13.5;
        rows(1, 0.5)(tile, n, y);
    };
    layOut(content, groups, makeTile, upright(besidePanel(content, place)));
}

void sources(PageContent& content, const PageList& groups, const MakeTile& makeTile)
{
    layOut(content, groups, makeTile, {axisBesidePanel(content), {-235, 220}, rows(1, 1), fixedGap(100)});
    // On a narrow screen that axis would leave the names beyond its left edge.
    content.setX(std::max(content.x(), -content.contentBounds().left() * Globals.page_elem_scale));
}

void weather(PageContent& content, const PageList& groups, const MakeTile& makeTile)
{
    const int columns = Globals.displayPortrait ? 2 : 3;
    // A row is counted, not stepped to: the function that would start it may have no tile.
    int row = 0;
    const Node* header = nullptr;
    const auto place = [&](PageTile& tile, int n, double& y) {
        if (const Node* own = content.headerLayer().children().back().get(); std::exchange(header, own) != own) {
            row = 0;
            y -= Globals.displayPortrait ? 30 : 0;
        }
        if (Globals.displayPortrait)
            tile.setScale(1 / Globals.page_elem_scale);
        const QSizeF size = PageContent::areaOf(tile).size();
        const int newRow = n / columns;
        y += (newRow - std::exchange(row, newRow)) * size.height();
        tile.setPosition((n % columns - (columns - 1) / 2.0) * size.width(), y + tile.touchArea().height() / 2);
    };
    layOut(content, groups, makeTile, upright(besideLogo(content, place)));
}

void energy(PageContent& content, const PageList& groups, const MakeTile& makeTile)
{
    const auto place = [](PageTile& tile, int n, double& y) {
        tile.setScale(1 / Globals.page_elem_scale);
        const double height = PageContent::areaOf(tile).height();
        if (n > 0)
            y += height;
        tile.setPosition(0, y + height / 2);
    };
    layOut(content, groups, makeTile, upright(besideLogo(content, place)));
}

void cameraGrid(PageContent& content, const PageList& groups, const MakeTile& makeTile)
{
    constexpr double halfWidth = 477;
    constexpr Rgb green = 0x00FF00;
    const auto rightToLeft = [](PageTile& tile, int n, double& y) {
        rows(2, 0)(tile, n, y);
        tile.setX(-tile.x());
    };
    Plan plan{content.pageSize().width() / 2 - halfWidth, {0, 1.5 * halfWidth, green}, rows(3, 0), fixedGap(215)};
    if (Globals.displayPortrait)
        plan.place = rightToLeft;
    layOut(content, groups, makeTile, upright(plan));
}

void singleCamera(PageContent& content, std::unique_ptr<myCameraBig> view)
{
    const QRectF span = view->mcZn2.bounds();
    if (Globals.displayPortrait)
        view->setScale(Globals.stage_width / span.width());
    view->setX(-span.center().x() * view->scaleX());
    content.setPosition(content.pageSize().width() / 2, 0);
    content.addTile(std::move(view));
}

} // namespace lumo::PageLayouts
