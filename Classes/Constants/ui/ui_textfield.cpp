// The on-screen keyboard record of a screen, and the multi-line message box
// that grows with its text.
#include <cmath>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "ui/CodePoints.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

using engine::Size;
using engine::Vec2;
using engine::Widget;
using game::ui::setPositionIfDiffers;

namespace {

// One row of the box's geometry, by the number of lines.
struct BoxRow {
    float frameHeight;      // "Panel_38" and the scroll view
    float inputHeight;      // "input"
    float innerHeight;      // the scroll view's inner container
    float barHeight;        // "Panel_67"
    Vec2 buttonAt;          // "button_3"
    Vec2 counterAt;         // "text_fontnum"
    bool fieldAtTop;        // the field anchored at its top-left corner, else bottom-left
    Vec2 fieldAt;
};

constexpr float kFrameWidth = 402;
constexpr float kInputWidth = 378;
constexpr float kBarWidth = 640;
constexpr float kLineHeight = 27;

// Lines 0 or 1, 2, ..., 6; from 7 lines on the box keeps the last row's frame
// and only the input grows, 27 units a line.
const BoxRow kBoxRows[] = {
    {51, 27, 51, 68, Vec2(430, 5), Vec2(530, 2), true, Vec2(13, 39)},
    {81, 54, 54, 93, Vec2(430, 34), Vec2(530, 27), true, Vec2(13, 69)},
    {106, 81, 81, 118, Vec2(430, 60), Vec2(530, 53), true, Vec2(13, 94)},
    {132, 128, 128, 145, Vec2(430, 86), Vec2(530, 79), true, Vec2(13, 120)},
    {181, 155, 155, 195, Vec2(430, 86), Vec2(530, 79), true, Vec2(13, 169)},
    {211, 182, 182, 226, Vec2(430, 86), Vec2(530, 79), true, Vec2(13, 199)},
};
constexpr int kGrowingLines = 6;

BoxRow boxRowFor(int lines) {
    if (lines <= 1) return kBoxRows[0];
    if (lines <= kGrowingLines) return kBoxRows[lines - 1];
    BoxRow row = kBoxRows[kGrowingLines - 1];
    row.inputHeight = kLineHeight * static_cast<float>(lines);
    row.innerHeight = row.inputHeight;
    row.fieldAtTop = false;
    row.fieldAt = Vec2(13, 0);
    return row;
}

engine::GlView* glView() { return engine::Director::getInstance().getGlView(); }

void showSized(Widget* widget, const Size& size) {
    widget->setVisible(true);
    if (widget->getContentSize() != size) widget->setContentSize(size);
}

}  // namespace

void ui_open_ime(bool* keyboardOpen, int64_t* lastToggleMs) {
    if (keyboardOpen == nullptr || lastToggleMs == nullptr || *keyboardOpen) return;
    engine::GlView* view = glView();
    if (view == nullptr) return;
    *keyboardOpen = true;
    *lastToggleMs = engine::Clock::steadyMillis();
    view->setIMEKeyboardState(true);
}

void ui_close_ime(bool* keyboardOpen, int64_t* lastToggleMs) {
    if (keyboardOpen == nullptr || lastToggleMs == nullptr || !*keyboardOpen) return;
    engine::GlView* view = glView();
    if (view == nullptr) return;
    *keyboardOpen = false;
    *lastToggleMs = engine::Clock::steadyMillis();
    view->setIMEKeyboardState(false);
}

void ui_update_textfield(Widget* root, engine::TextField* field, engine::ScrollView* view) {
    if (root == nullptr || field == nullptr || view == nullptr) return;
    const std::size_t characters = engine::codepoints::count(field->getString());

    engine::Text* counter = ui_get_child_text(root, "text_fontnum");
    if (UI_REQUIRE(counter)) {
        counter->setVisible(true);
        game::ui::setTextIfDiffers(counter, game::ui::getText(std::to_string(characters) + "/500"));
    }

    const int lines = static_cast<int>(
        std::ceil(static_cast<double>(characters) / static_cast<double>(kMessageBoxCharactersPerLine)));
    const BoxRow row = boxRowFor(lines);

    Widget* frame = ui_get_child_widget(root, "Panel_38");
    if (UI_REQUIRE(frame)) showSized(frame, Size(kFrameWidth, row.frameHeight));
    Widget* input = ui_get_child_widget(root, "input");
    if (UI_REQUIRE(input)) showSized(input, Size(kInputWidth, row.inputHeight));
    Widget* bar = ui_get_child_widget(root, "Panel_67");
    if (UI_REQUIRE(bar)) showSized(bar, Size(kBarWidth, row.barHeight));
    Widget* button = ui_get_child_widget(root, "button_3");
    if (UI_REQUIRE(button)) setPositionIfDiffers(button, row.buttonAt);
    if (counter != nullptr) setPositionIfDiffers(counter, row.counterAt);

    view->setContentSize(Size(kFrameWidth, row.frameHeight));
    view->setInnerContainerSize(Size(kFrameWidth, row.innerHeight));
    field->setAnchorPoint(row.fieldAtTop ? Vec2(0, 1) : Vec2(0, 0));
    field->setPosition(row.fieldAt);
    // Past six lines the text scrolls: the line being typed stays in sight.
    if (lines > kGrowingLines) view->jumpToBottom();
}
