#pragma once

#include "platform/TextInput.h"
#include "shell/services/LoginDialog.h"

namespace lumo {

/// Asks for the integrator password. While it is open, nothing beneath it takes a press.
class myLogin : public Node, public LoginDialog {
public:
    myLogin();

    void f_open() override;
    void close(bool access);

private:
    void drawField(Node& card);
    void check();

    TextInput* txt;
    Node* mcTxtAccessDenied;
};

} // namespace lumo
