#pragma once
// The window that explains the account functions: a title over the
// scrolling list of instructions. The popup host creates it once, keeps it
// as a child and closes it on "Button_close"; the list is built once, so a
// new language shows only in a window built afterwards. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class OperateInstructionsScrollLayer;

class OperateInstructionsWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_14_1";

    // Widgets of the layout.
    struct Names {
        static constexpr const char* kTitle = "Label_table";        // "202680"
        static constexpr const char* kCloseButton = "Button_close";  // closes the window
    };

    static OperateInstructionsWindow* create();
    ~OperateInstructionsWindow() override;
    bool init() override;

    // True when "Button_close" is tapped.
    bool canBeClosed(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    OperateInstructionsScrollLayer* getInstructions() const { return instructions_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    OperateInstructionsScrollLayer* instructions_ = nullptr;
};
