#pragma once
// The window that asks the player to like the game's social page. Its like
// button opens the pending like link (only the forms that are https or the
// store's own scheme; the others are logged and refused) and tells the server
// ("fl"); either button closes it. Destroying it clears the pending link, so
// every way of closing it ends the like offer. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class FacebookLikeWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "fb_invitation_8_1";

    static FacebookLikeWindow* create();
    ~FacebookLikeWindow() override;
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};
