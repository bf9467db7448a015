#pragma once

#include "data/store/Records.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "shell/services/ScrollOrTap.h"

namespace lumo {

/// A place in a column of the home-page picker.
class mySelectHomePageBtn : public Node {
public:
    mySelectHomePageBtn(const NavigationNode& place, QString type, double mark);

    const QString ID;
    const QString nom;
    const QString f_type;
    Shape& mcFond;
};

/// Picks the home page among the buildings, floors and rooms. A choice goes into `Globals` at once; storing it is
/// left to the owner.
class mySelectHomePage : public Node {
public:
    static constexpr double drawnWidth = 740;

    mySelectHomePage();

    /// Fills the columns from the read model and the current home page.
    void init();
    /// The same from the places of another project than the loaded one.
    void init(ElemList<NavigationNode> buildings);

    CallbackSlot<> f_Close;

private:
    struct Column {
        Column(mySelectHomePage& picker, int index);

        /// `marked` is the place that is the home page or lies above it, if this column has one.
        void fill(const ElemList<NavigationNode>& places, const NavigationNode* marked, double window);
        void wheel(double steps);
        void Select_Level(double y);

        mySelectHomePage& picker;
        int index;
        Text& title;
        Shape& zone;
        Node& elem;
        ScrollOrTap gesture{elem};
        /// How far the buttons reach beyond their window.
        double overhang = 0;
    };

    void rebuild();

    ElemList<NavigationNode> buildings_;
    Text& heading_;
    std::array<Column, 3> columns_{{{*this, 0}, {*this, 1}, {*this, 2}}};
};

} // namespace lumo
