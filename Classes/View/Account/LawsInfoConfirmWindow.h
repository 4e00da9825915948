#pragma once
// The terms of the game account, shown before an account is created; its
// "Button_yes" goes on to the create-account window. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class LawsInfoConfirmWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_3_1";

    static LawsInfoConfirmWindow* create();
    bool init() override;

    // "Button_yes": opens the create-account window, hides this one, true.
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};
