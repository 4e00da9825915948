#pragma once
// Tells the player that a verification mail went to the address shown. The
// popup host closes it on "Button_close" or "Button_yes". GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class VerifyEmailWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_5_1";

    static VerifyEmailWindow* create();
    bool init() override;

    // The address is the player's own text: shown as it is, never looked up.
    void updateEmail(const std::string& email);
    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};
