#pragma once
// The base of the common alert and confirm windows: one shared layout with a
// title, a content text that lengthens the window downwards when it needs
// more room, and a buttons area in one of three arrangements. A concrete
// window says which arrangement it uses (getButtonsLayout), calls init()
// from its own init, then fills the title, the content and its buttons.
//
// Layout "new/Popup_window_new_10_1", children found by name anywhere below
// the layout root:
//   "Panel_up"      the upper panel; holds the content text
//   "Label_text"    the content text (below "Panel_up"); its layout height is
//                   the height the window grows from
//   "Label_Title"   the title (read by the concrete windows)
//   "Button_close"  the close button
//   "Image_left"    the bookmark icon, shown only when canShowBookmarkIcon()
//   "Panel_down"    the buttons panel of layouts 1 and 2, holding
//     "Panel_one"     the one-button slot (layout 1)
//     "Panel_two"     the two-button row (layout 2) with the slots
//                     "Panel_right" and "Panel_left"
//   "Panel_down_0"  the buttons panel of layout 0
// A button slot holds "Button_b", "Button_r", "Button_g" (the variants),
// "icon_1", "icon_2" and the text "Label".
//
// The layout root hangs from its top-left corner at the window's origin, so
// a growing root keeps its top edge. The widget members are plain pointers
// into the window's own tree. GL thread only.

#include <string>

#include "View/Window/AbstractWindowWidget.h"
#include "base/Geometry.h"

namespace engine {
class Button;
class Touch;
}  // namespace engine

// One button of a slot. Copied freely.
struct ButtonInfo {
    // 0 "Button_b", 1 "Button_r", 2 "Button_g"; another value changes no
    // variant and yields no button.
    int buttonKind = 0;
    // 0 no icon, 1 "icon_1", 2 "icon_2"; another value leaves the icons.
    int iconKind = 0;
    // Looked up in the language table.
    std::string textKey;
    // Image name of the shown icon (kinds 1 and 2).
    std::string iconImage;

    explicit ButtonInfo(std::string key) : textKey(std::move(key)) {}
};

class BaseAdaptiveWindowWidget : public AbstractWindowWidget {
public:
    static constexpr const char* kLayoutName = "new/Popup_window_new_10_1";

    ~BaseAdaptiveWindowWidget() override = default;

    // Builds the window: false (and the concrete create() gives null) when the
    // layout lacks a required part or getButtonsLayout() is not 0, 1 or 2.
    bool init() override;

    // True for a tap on the layout's close button.
    bool onClickAndClose(engine::Touch* touch) override;
    // True for a tap anywhere on the layout root.
    bool onClickAndStay(engine::Touch* touch) override;

    // 0, 1 or 2: which buttons arrangement the window uses.
    virtual int getButtonsLayout() = 0;
    virtual bool canShowBookmarkIcon() { return false; }

    // Writes the content (a language key, or the text itself when raw) and
    // makes the root as much taller than its layout height as the text needs.
    // A player's own text (a name, an address) goes in raw.
    void doUpdateContent(const std::string& text, bool raw);
    // The root's height becomes its layout height plus the growth.
    void onContentHeightChanged(const float& growth);

    // Configures one button slot; the shown button variant, or null for a
    // null slot, a slot lacking one of its six parts, or an unknown kind.
    engine::Button* buildButton(engine::Widget* slot, const ButtonInfo& info);

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Widget* getButtonsPanel() const { return buttonsPanel; }

protected:
    BaseAdaptiveWindowWidget() = default;

    // Shows the title "Label_Title" with the key's language text; false,
    // logged, when the layout has no title.
    bool applyTitle(const std::string& titleKey);
    // The two-button row of layout 2: the slots "Panel_right" and
    // "Panel_left" of the buttons panel, each the blue button without icon;
    // false when a slot is missing.
    bool buildButtonRow(std::string rightKey, std::string leftKey, engine::Button*& right, engine::Button*& left);

    // What a tap answers: the close button is tested first, then the first
    // and the second button (a null button is never hit).
    enum class Answer {
        kNone,    // none of them
        kClose,   // "Button_close"
        kFirst,   // the one button, or the right one of a row
        kSecond,  // the left one of a row
    };
    Answer answerOf(engine::Touch* touch, engine::Button* first, engine::Button* second) const;

    engine::Widget* bookmarkIcon = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* upperPanel = nullptr;
    engine::Widget* buttonsPanel = nullptr;
    engine::Size contentLabelSize;
    engine::Size rootSize;
};
