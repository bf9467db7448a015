#pragma once

#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/Touch.h"

/// The drawings that the frame is made of.
namespace lumo {

/// A plain background around its origin.
class myFond : public Shape {
public:
    explicit myFond(QSizeF size);
};

/// The paper of a side, around its origin.
class myFondPage : public myFond {
public:
    explicit myFondPage(QSizeF size);
};

class myBarreBas : public Node {
public:
    myBarreBas(double height, double width);
};

/// The top bar is the bottom one with a separator beside each of its two buttons.
class myBarreHaut : public myBarreBas {
public:
    static constexpr double buttonWidth = 160;

    myBarreHaut(double height, double width);
};

/// The title, around its origin.
class myFondTxt : public Node {
public:
    explicit myFondTxt(QSizeF size);

    void setTitle(const QString& title);

private:
    Text& texte1;
    Text& texte2;
};

/// The edition's word with a cogwheel, around its origin: the way into the settings and out of them.
class myLogo2 : public Node {
public:
    explicit myLogo2(QSizeF size);

    CallbackSlot<> f_onPress;

private:
    Subscription release_;
};

/// The banner that covers the title, around its origin.
class myNotConnected : public Node {
public:
    explicit myNotConnected(QSizeF size);

    Text* texte;
};

class myTxtConnexion : public Node {
public:
    myTxtConnexion();

    Text& texte;
};

class myLoadingWindow : public Node {
public:
    explicit myLoadingWindow(QSizeF size);

    Node& mcFond;
};

} // namespace lumo
