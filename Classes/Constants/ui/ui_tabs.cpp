// Rows of tab buttons: labelling a tab, showing the chosen one, spreading the
// visible ones when a screen uses fewer than five.
#include <string>

#include "2d/FadeTo.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;
using engine::Widget;
using game::ui::indexedName;
using game::ui::setPositionIfDiffers;
using game::ui::setTextIfDiffers;

namespace {

// Tab numbers run from 1 to this count, matching the suffix of the child names, while the arrays
// in ui_align_tab_buttons are indexed from 0.
constexpr int kTabCount = 5;
constexpr float kHighlightFadeSeconds = 0.1f;

// Icon row.
constexpr float kIconY = 90;
constexpr float kIconTextY = 37;
// A pair takes the two middle places of the four-tab layout below.
constexpr float kIconTwoX[2] = {243, 399};
constexpr float kIconFourX[4] = {88, 243, 399, 555};
constexpr float kIconFirstX = 62;
constexpr float kIconPitch = 129;

// Letter row.
const Color3B kLetterTabColor(166, 166, 166);
const Color3B kLetterTextColor(140, 101, 48);
const Color3B kLetterChosenTabColor(255, 255, 255);
const Color3B kLetterChosenTextColor(255, 223, 157);

// Five-button row.
constexpr Color4B kTab5TextColor(112, 82, 58, 255);
constexpr Color4B kTab5ChosenTextColor(240, 186, 117, 255);

// The highlight of one icon-row tab going out: only a lit one fades.
void dimHighlight(Widget* light) {
    light->setVisible(true);
    // The bright flag tells whether this highlight was lit, so it has to be read before the next
    // line clears it. With the two swapped, no fade would ever start.
    if (light->isBright()) light->runAction(engine::FadeTo::create(kHighlightFadeSeconds, 0));
    light->setBright(false);
    // The widget stays visible, so opacity is what hides the highlight. Setting it here also
    // covers one that was not lit and gets no fade.
    light->setOpacity(0);
}

// Sets the bright flag that dimHighlight reads later. The flag is not tested first, so choosing a
// tab that is already lit starts another fade towards 255.
void lightHighlight(Widget* light) {
    light->setBright(true);
    light->setVisible(true);
    light->runAction(engine::FadeTo::create(kHighlightFadeSeconds, 255));
}

// Every icon-row highlight but the chosen one goes out; the chosen one lights.
void chooseHighlight(Widget* row, Widget* chosen, const char* function) {
    for (int i = 1; i <= kTabCount; ++i) {
        Widget* light = ui_get_child_widget(row, indexedName("icon_light_", i));
        if (!UI_REQUIRE_IN(light, function)) continue;
        // The chosen highlight is recognised by pointer, so it has to come from this row. One from
        // elsewhere would be lit while every highlight found here goes out.
        if (light != chosen) dimHighlight(light);
    }
    lightHighlight(chosen);
}

// The named text child made visible with the language text of the key.
void labelText(engine::Text* text, const std::string& key) {
    text->setVisible(true);
    setTextIfDiffers(text, game::ui::getText(key));
}

// Places tabs 1..count of a letter or five-button row and hides the rest.
void alignRow(Widget* row, const char* prefix, int count, float fourFirstX, float twoFirstX, float y,
              const char* function) {
    // Only two and four tabs have places here. For another count, such as 3 or 5, the row is left
    // exactly as it stands, with no tab moved or hidden.
    if (row == nullptr || (count != 2 && count != 4)) return;
    for (int i = 1; i <= count; ++i) {
        Widget* tab = ui_get_child_widget(row, indexedName(prefix, i));
        if (!UI_REQUIRE_IN(tab, function)) continue;
        // Four letter tabs start at 36 and land on 36, 186, 336 and 486; two start at 186 and take
        // 186 and 336, the middle pair. The five-button row does the same from 97 and 247.
        const float x = (count == 4 ? fourFirstX : twoFirstX) + 150.0f * static_cast<float>(i - 1);
        setPositionIfDiffers(tab, Vec2(x, y));
    }
    for (int i = count + 1; i <= kTabCount; ++i) {
        Widget* tab = ui_get_child_widget(row, indexedName(prefix, i));
        if (UI_REQUIRE_IN(tab, function)) tab->setVisible(false);
    }
}

}  // namespace

Widget* ui_get_tab_button(Widget* row, int n, const std::string& key) {
    Widget* tab = ui_get_child_widget(row, indexedName("icon_bottom_", n));
    if (!UI_REQUIRE(tab)) return nullptr;
    // The tab carries its own highlight as user object, which lets ui_unhighlight_tab_buttons find
    // it from the tab alone, without the number. With no such highlight in the row, null is
    // stored.
    tab->setUserObject(ui_get_child_widget(row, indexedName("icon_light_", n)));
    engine::Text* text = ui_get_child_text(row, indexedName("text_", n));
    // A missing label is reported but does not cost the caller the tab, unlike a missing button
    // above.
    if (UI_REQUIRE(text)) labelText(text, key);
    return tab;
}

void ui_highlight_tab_button(Widget* row, int n) {
    if (!UI_REQUIRE(row)) return;
    Widget* chosen = ui_get_child_widget(row, indexedName("icon_light_", n));
    // Returning before chooseHighlight means that a number without a highlight leaves the old
    // choice lit.
    if (!UI_REQUIRE(chosen)) return;
    chooseHighlight(row, chosen, __func__);
}

// Moves the highlight to the given tab and puts out the others; it does not clear the row. The tab
// must have come through ui_get_tab_button, which attaches the highlight used here.
void ui_unhighlight_tab_buttons(Widget* row, Widget* tab) {
    if (!UI_REQUIRE(row) || !UI_REQUIRE(tab)) return;
    Widget* chosen = dynamic_cast<Widget*>(tab->getUserObject());
    if (!UI_REQUIRE(chosen)) return;
    chooseHighlight(row, chosen, __func__);
}

// Starts by showing all five tabs, which undoes what an earlier call with a smaller count hid,
// then hides by count and places the icons and texts. Positions are worked out for hidden tabs too
// when the five-tab places are used.
void ui_align_tab_buttons(Widget* row, int count) {
    if (!UI_REQUIRE(row)) return;
    Widget* icons[kTabCount] = {};
    Widget* texts[kTabCount] = {};
    for (int i = 0; i < kTabCount; ++i) {
        icons[i] = ui_get_child_widget(row, indexedName("icon_bottom_", i + 1));
        texts[i] = ui_get_child_widget(row, indexedName("text_", i + 1));
        if (UI_REQUIRE(icons[i])) icons[i]->setVisible(true);
        if (UI_REQUIRE(texts[i])) texts[i]->setVisible(true);
    }
    // Takes tab numbers from 1, whereas place below takes array indexes from 0.
    auto hide = [&](std::initializer_list<int> tabs) {
        for (int tab : tabs) {
            if (icons[tab - 1]) icons[tab - 1]->setVisible(false);
            if (texts[tab - 1]) texts[tab - 1]->setVisible(false);
        }
    };
    auto place = [&](int i, float x) {
        setPositionIfDiffers(icons[i], Vec2(x, kIconY));
        setPositionIfDiffers(texts[i], Vec2(x, kIconTextY));
    };
    switch (count) {
        case 1:
            // The single tab left is number 3, not number 1, and it stands at 62 + 2 * 129 = 320.
            // Callers have to label and highlight that number.
            hide({1, 2, 4, 5});
            break;
        case 2:
            for (int i = 0; i < 2; ++i) place(i, kIconTwoX[i]);
            // The return matters: falling out of the switch would move the pair on to the five-tab
            // places.
            hide({3, 4, 5});
            return;
        case 3:
            // Tabs 2, 3 and 4 remain, at 191, 320 and 449.
            hide({1, 5});
            break;
        case 4:
            for (int i = 0; i < 4; ++i) place(i, kIconFourX[i]);
            hide({5});
            return;
        // Five ends up here, and so does a count outside 1..5, which therefore shows the whole
        // row.
        default:
            break;
    }
    // One, three or five tabs stand on the five-tab places, centred on 320.
    for (int i = 0; i < kTabCount; ++i) place(i, kIconFirstX + kIconPitch * static_cast<float>(i));
}

Widget* ui_letter_8_get_tab_button(Widget* row, int n, const std::string& key) {
    Widget* tab = ui_get_child_widget(row, indexedName("button_", n));
    if (!UI_REQUIRE(tab)) return nullptr;
    engine::Text* text = ui_get_child_text(row, indexedName("text_", n));
    if (UI_REQUIRE(text)) labelText(text, key);
    return tab;
}

// The tabs are looked up as "button_" + i, the names the getter and the
// aligner use on the same row.
void ui_letter_8_highlight(Widget* row, int n) {
    const char* function = __func__;
    auto colour = [row, function](int i, const Color3B& tabColor, const Color3B& textColor) {
        Widget* tab = ui_get_child_widget(row, indexedName("button_", i));
        if (UI_REQUIRE_IN(tab, function)) {
            // Colouring also shows the tab, so a call made after ui_letter_8_align brings back the
            // buttons it hid. On a shorter row the aligner has to run last.
            tab->setVisible(true);
            tab->setColor(tabColor);
        }
        Widget* text = ui_get_child_widget(row, indexedName("text_", i));
        if (UI_REQUIRE_IN(text, function)) {
            text->setVisible(true);
            text->setColor(textColor);
        }
    };
    for (int i = 1; i <= kTabCount; ++i) {
        if (i != n) colour(i, kLetterTabColor, kLetterTextColor);
    }
    // Runs for any n, so a number with no tab leaves all tabs in the plain colours and the failed
    // lookup is reported.
    colour(n, kLetterChosenTabColor, kLetterChosenTextColor);
}

void ui_letter_8_align(Widget* row, int count) { alignRow(row, "button_", count, 36, 186, 29, __func__); }

engine::Button* ui_new_tab_5_get_tab_button(Widget* row, int n, const std::string& key) {
    engine::Button* button = ui_get_child_button(row, indexedName("Button_", n));
    if (!UI_REQUIRE(button)) return nullptr;
    // The caption comes from the separate text child, so a title set on the button itself is
    // emptied.
    if (!button->getTitleText().empty()) button->setTitleText("");
    engine::Text* text = ui_get_child_text(row, indexedName("text_", n));
    if (UI_REQUIRE(text)) labelText(text, key);
    return button;
}

// Hidden buttons are passed over and not shown again, so this can follow ui_new_tab_5_align,
// unlike the letter row's highlighter.
void ui_new_tab_5_highlight(Widget* row, int n) {
    for (int i = 1; i <= kTabCount; ++i) {
        if (i == n) continue;
        engine::Button* button = ui_get_child_button(row, indexedName("Button_", i));
        // Hidden or missing tabs are not in use on this screen.
        if (button == nullptr || !button->isVisible()) continue;
        button->setHighlighted(false);
        engine::Text* text = ui_get_child_text(row, indexedName("text_", i));
        if (UI_REQUIRE(text)) {
            text->setVisible(true);
            text->setTextColor(kTab5TextColor);
        }
    }
    engine::Button* chosen = ui_get_child_button(row, indexedName("Button_", n));
    // By now the other visible tabs have lost their highlight, so a missing chosen button leaves
    // the row with none.
    if (chosen == nullptr) return;
    chosen->setHighlighted(true);
    engine::Text* text = ui_get_child_text(row, indexedName("text_", n));
    if (UI_REQUIRE(text)) {
        text->setVisible(true);
        text->setTextColor(kTab5ChosenTextColor);
    }
}

void ui_new_tab_5_align(Widget* row, int count) { alignRow(row, "Button_", count, 97, 247, 33, __func__); }

Widget* ui_general_13_get_button(Widget* bar, int n, const std::string& key) {
    ENGINE_CHECK(n >= 1 && n <= 3, "bar button index outside 1..3");
    Widget* widget = ui_get_child_widget(bar, indexedName("button_", n));
    if (!UI_REQUIRE(widget)) return nullptr;
    // The label is looked for inside the button, not in the whole bar as the tab getters do with
    // their rows.
    engine::Text* text = ui_get_child_text(widget, indexedName("text_", n));
    if (UI_REQUIRE(text)) labelText(text, key);
    return widget;
}

Widget* ui_new_general_13_get_button(Widget* bar, int n, const std::string& key) {
    ENGINE_CHECK(n >= 1 && n <= 3, "bar button index outside 1..3");
    const std::string name = indexedName("Button_", n);
    Widget* widget = ui_get_child_widget(bar, name);
    if (!UI_REQUIRE(widget)) return nullptr;
    // The search tests its root first, so the same name finds the widget itself again. The lookup
    // thus amounts to a cast, null when the widget is not a Button.
    engine::Button* button = ui_get_child_button(widget, name);
    // From here on a failure only costs the caption: the caller still gets the widget.
    if (!UI_REQUIRE(button)) return widget;
    button->setVisible(true);
    if (!UI_REQUIRE(button->getTitleRenderer())) return widget;
    const std::string text = game::ui::getText(key);
    if (button->getTitleText() != text) button->setTitleText(text);
    return widget;
}
