#pragma once
// Tells the player that the social account is now bound to the game account; "Button_yes"
// closes it. GL thread only.

#include "View/Account/BindSuccessWindow.h"

class BindFacebookSuccessWindow : public BindSuccessWindow {
public:
    BindFacebookSuccessWindow();
    static BindFacebookSuccessWindow* create();
};
