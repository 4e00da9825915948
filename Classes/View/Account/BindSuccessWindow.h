#pragma once
// A notice that an outside account is now bound to the game account, on
// "new/register_new_6_1"; "Button_yes" closes it. The kinds differ only in
// their texts. GL thread only.

#include <array>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class BindSuccessWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_6_1";

    bool init() override;

    // True when "Button_yes" is tapped.
    bool canBeClosed(engine::Touch* touch);
    // No action: always false.
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    // Text keys of "Label_table", "Label_text1", "Label_text2", "Label_text3"
    // and "Label_jux", in that order.
    using LabelKeys = std::array<const char*, 5>;
    explicit BindSuccessWindow(const LabelKeys& keys) : keys_(keys) {}

private:
    LabelKeys keys_;
    engine::Widget* rootWidget_ = nullptr;
};
