#pragma once
// Tells the player that an address is not usable. No tap closes it through
// canBeClosed; "Button_close" and "Button_ok" hide it and answer true. Its
// mode stays -1, no mode, until updateEmail gives one. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class EmailNotValidWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_17_1";

    static EmailNotValidWindow* create();
    bool init() override;

    static constexpr int kNoMode = -1;

    // The address is shown as it is; the texts of each mode come with the
    // account screens.
    void updateEmail(const std::string& email, int mode);
    int getMode() const { return mode_; }
    // Always false.
    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    int mode_ = kNoMode;
};
