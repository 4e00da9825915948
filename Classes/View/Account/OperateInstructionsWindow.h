#pragma once
// Explains the account functions; "Button_close" closes it. The scrolling
// list of instructions comes with the account screens. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class ScrollLayer;

class OperateInstructionsWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_14_1";

    static OperateInstructionsWindow* create();
    bool init() override;

    bool canBeClosed(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    ScrollLayer* instructions_ = nullptr;
};
