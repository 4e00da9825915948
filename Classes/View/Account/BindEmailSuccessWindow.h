#pragma once
// Tells the player that an e-mail account is now bound to the game account; "Button_yes"
// closes it. GL thread only.

#include "View/Account/BindSuccessWindow.h"

class BindEmailSuccessWindow : public BindSuccessWindow {
public:
    BindEmailSuccessWindow();
    static BindEmailSuccessWindow* create();
};
