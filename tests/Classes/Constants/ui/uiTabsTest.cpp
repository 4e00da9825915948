/*
 * Loads the test rows on a UiStage, fetches, highlights and aligns their tabs through the ui
 * helpers, and reads the widgets back by name prefix and an index from 1 to 5. An icon tab carries
 * its highlight as user object; ui_get_tab_button sets this link and ui_unhighlight_tab_buttons
 * follows it, so the tab has to be fetched before it is chosen that way. Highlights fade through
 * actions, which makes the tests step frames before they compare opacities.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "UiStage.h"
#include "ui/Button.h"
#include "ui/Text.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;
using engine::Widget;

namespace {

class TabRowTest : public UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        // The tests pass language keys as labels; these texts turn 900401, 900402 and 900403 into
        // "Wood", "Iron" and "Food".
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/texts/en.properties");
    }

    static Widget* child(Widget* row, const char* prefix, int i) {
        return ui_get_child_widget(row, prefix + std::to_string(i));
    }
    // The indices 1..5 whose child of the prefix is visible.
    static std::set<int> visible(Widget* row, const char* prefix) {
        // Each of the five children is dereferenced, so this may only be used on a row that still
        // has them all.
        std::set<int> shown;
        for (int i = 1; i <= 5; ++i) {
            if (child(row, prefix, i)->isVisible()) shown.insert(i);
        }
        return shown;
    }
};

// Alpha is compared too, so a colour that differs in nothing else still counts as different.
bool sameColor(const Color4B& a, const Color4B& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

TEST_F(TabRowTest, IconTabIsLabelledAndLinkedToItsHighlight) {
    Widget* row = load("icon_row");
    ASSERT_NE(row, nullptr);
    engine::Text* text = ui_get_child_text(row, "text_2");
    // Hidden first, so that the check below proves the helper shows the label.
    text->setVisible(false);
    Widget* tab = ui_get_tab_button(row, 2, "900401");
    EXPECT_EQ(tab, child(row, "icon_bottom_", 2));
    EXPECT_EQ(tab->getUserObject(), child(row, "icon_light_", 2));
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), "Wood");

    // Without its highlight the tab has no link, and choosing it is logged.
    child(row, "icon_light_", 4)->removeFromParent();
    // The highlight was removed before this fetch, which is when the link would be made. The tab
    // is still returned, just with a null user object.
    Widget* orphan = ui_get_tab_button(row, 4, "900402");
    EXPECT_EQ(orphan->getUserObject(), nullptr);
    LogCapture log;
    ui_unhighlight_tab_buttons(row, orphan);
    EXPECT_TRUE(log.contains("function:ui_unhighlight_tab_buttons line:"));
}

TEST_F(TabRowTest, ChosenHighlightFadesInAndOnlyLitOnesFadeOut) {
    Widget* row = load("icon_row");
    ASSERT_NE(row, nullptr);
    // Choosing by index needs no link, so no tab is fetched beforehand.
    ui_highlight_tab_button(row, 2);
    // 12 frames of 1/60 s make 0.2 s.
    frames(12);  // past the 0.1 s fade
    for (int i = 1; i <= 5; ++i) {
        Widget* light = child(row, "icon_light_", i);
        // The highlights that are not chosen stay visible with opacity 0. Brightness marks the lit
        // one, so code that asks which tab is chosen must not go by visibility.
        EXPECT_TRUE(light->isVisible()) << i;
        EXPECT_EQ(light->isBright(), i == 2) << i;
        EXPECT_EQ(light->getOpacity(), i == 2 ? 255 : 0) << i;
    }
    // Again: the chosen one fades in anew, the others are already out.
    ui_highlight_tab_button(row, 2);
    // No frame has run since the call, so a fade that was just started still counts as a running
    // action. The others show 0 because a highlight that is not lit gets no second fade-out.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(child(row, "icon_light_", i)->getNumberOfRunningActions(), i == 2 ? 1u : 0u) << i;
    }
    // Lets the fade-in of highlight 2 finish; otherwise the action counted below could be this one
    // and not its fade-out.
    frames(12);
    // Choosing by the tab's link.
    Widget* tab = ui_get_tab_button(row, 5, "900401");
    // Despite its name the call also lights the highlight linked to the tab passed in: 5 ends
    // bright with opacity 255, and 2, lit until now, fades out.
    ui_unhighlight_tab_buttons(row, tab);
    EXPECT_EQ(child(row, "icon_light_", 2)->getNumberOfRunningActions(), 1u);  // lit: fades out
    frames(12);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(child(row, "icon_light_", i)->isBright(), i == 5) << i;
        EXPECT_EQ(child(row, "icon_light_", i)->getOpacity(), i == 5 ? 255 : 0) << i;
    }
}

TEST_F(TabRowTest, IconRowAlignsForTheCount) {
    Widget* row = load("icon_row");
    ASSERT_NE(row, nullptr);
    struct Case {
        int count;
        std::set<int> shown;
        std::vector<float> x;  // of the shown tabs, in order
    };
    // Odd counts use the places of the full row, 129 apart around 320, so one tab is tab 3 and
    // three are tabs 2 to 4. Even counts start at tab 1 and have places of their own, 156 apart at
    // 243 and 399. Counts outside 1 to 5 lay out all five. The cases share one row, so each must
    // also show again what the one before had hidden.
    const Case cases[] = {
        {1, {3}, {320}},
        {3, {2, 3, 4}, {191, 320, 449}},
        {5, {1, 2, 3, 4, 5}, {62, 191, 320, 449, 578}},
        {2, {1, 2}, {243, 399}},  // hides what the five had shown
        {4, {1, 2, 3, 4}, {88, 243, 399, 555}},
        {0, {1, 2, 3, 4, 5}, {62, 191, 320, 449, 578}},
        {-1, {1, 2, 3, 4, 5}, {62, 191, 320, 449, 578}},
        {7, {1, 2, 3, 4, 5}, {62, 191, 320, 449, 578}},
    };
    for (const Case& c : cases) {
        ui_align_tab_buttons(row, c.count);
        EXPECT_EQ(visible(row, "icon_bottom_"), c.shown) << c.count;
        EXPECT_EQ(visible(row, "text_"), c.shown) << c.count;
        std::size_t k = 0;
        // A set runs in rising order, so the k-th shown tab meets the k-th x of the case.
        for (int i : c.shown) {
            EXPECT_EQ(child(row, "icon_bottom_", i)->getPosition(), Vec2(c.x[k], 90)) << c.count << " tab " << i;
            EXPECT_EQ(child(row, "text_", i)->getPosition(), Vec2(c.x[k], 37)) << c.count << " tab " << i;
            ++k;
        }
    }
}

TEST_F(TabRowTest, LetterRowColoursTheChosenTab) {
    Widget* row = load("letter_row");
    ASSERT_NE(row, nullptr);
    Widget* tab = ui_letter_8_get_tab_button(row, 3, "900403");
    EXPECT_EQ(tab, child(row, "button_", 3));
    EXPECT_EQ(ui_get_child_text(row, "text_3")->getString(), "Food");
    // The letter row marks its choice by colour alone. White leaves the button's image as drawn,
    // while grey 166 darkens the others; the label has its own pair of colours.
    ui_letter_8_highlight(row, 3);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(child(row, "button_", i)->getColor(), i == 3 ? Color3B(255, 255, 255) : Color3B(166, 166, 166));
        EXPECT_EQ(child(row, "text_", i)->getColor(), i == 3 ? Color3B(255, 223, 157) : Color3B(140, 101, 48));
    }
    // A missing text is reported for the highlighter; the rest is coloured.
    child(row, "text_", 5)->removeFromParent();
    LogCapture log;
    // The label of tab 5 is gone, but button 5 is still greyed, so the missing text does not end
    // the loop early.
    ui_letter_8_highlight(row, 1);
    EXPECT_TRUE(log.contains("function:ui_letter_8_highlight line:"));
    EXPECT_EQ(child(row, "button_", 1)->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(child(row, "button_", 5)->getColor(), Color3B(166, 166, 166));
}

TEST_F(TabRowTest, LetterAndFiveButtonRowsAlignForTwoOrFourOnly) {
    struct Row {
        const char* layout;
        const char* prefix;
        std::vector<float> four;
        std::vector<float> two;
        float y;
        void (*align)(Widget*, int);
    };
    // Both rows space their tabs 150 apart, and two tabs take the middle two of the four places:
    // 186 and 336, or 247 and 397. The prefixes differ in the case of their first letter, and
    // names have to match exactly.
    const Row rows[] = {
        {"letter_row", "button_", {36, 186, 336, 486}, {186, 336}, 29, &ui_letter_8_align},
        {"tab5_row", "Button_", {97, 247, 397, 547}, {247, 397}, 33, &ui_new_tab_5_align},
    };
    for (const Row& r : rows) {
        Widget* row = load(r.layout);
        ASSERT_NE(row, nullptr);
        // Three or five: nothing moves or hides.
        for (int count : {3, 5, 0}) {
            r.align(row, count);
            EXPECT_EQ(visible(row, r.prefix), (std::set<int>{1, 2, 3, 4, 5})) << r.layout << " " << count;
            for (int i = 1; i <= 5; ++i) EXPECT_EQ(child(row, r.prefix, i)->getPosition(), Vec2(10.0f * i, 5));
        }
        r.align(row, 4);
        EXPECT_EQ(visible(row, r.prefix), (std::set<int>{1, 2, 3, 4})) << r.layout;
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(child(row, r.prefix, i)->getPosition(), Vec2(r.four[i - 1], r.y));
        // Follows the call with 4 on the same row, so tabs 3 and 4 have to be hidden and the first
        // two moved again.
        r.align(row, 2);
        EXPECT_EQ(visible(row, r.prefix), (std::set<int>{1, 2})) << r.layout;
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(child(row, r.prefix, i)->getPosition(), Vec2(r.two[i - 1], r.y));
        // Texts stay where the layout put them.
        EXPECT_EQ(child(row, "text_", 1)->getPosition(), Vec2(10, 1));
        // The next row has text names in common with this one, so it is loaded onto a stage
        // without it.
        row->removeFromParent();
    }
}

TEST_F(TabRowTest, FiveButtonRowShowsTheChosenButton) {
    Widget* row = load("tab5_row");
    ASSERT_NE(row, nullptr);
    engine::Button* button = ui_new_tab_5_get_tab_button(row, 1, "900401");
    ASSERT_EQ(button, child(row, "Button_", 1));
    // The label goes to the separate text beside the button, so the button's own title has to stay
    // empty.
    EXPECT_EQ(button->getTitleText(), "");
    EXPECT_EQ(ui_get_child_text(row, "text_1")->getString(), "Wood");

    auto* hidden = ui_get_child_button(row, "Button_4");
    // A highlight and an odd text colour are set on the hidden button, so any change the helper
    // made to it would show.
    hidden->setHighlighted(true);
    hidden->setVisible(false);
    ui_get_child_text(row, "text_4")->setTextColor(Color4B(1, 2, 3, 4));
    ui_new_tab_5_highlight(row, 2);
    for (int i = 1; i <= 5; ++i) {
        auto* b = ui_get_child_button(row, "Button_" + std::to_string(i));
        const Color4B colour = ui_get_child_text(row, "text_" + std::to_string(i))->getTextColor();
        if (i == 4) {  // hidden: left as it was
            EXPECT_TRUE(b->isHighlighted());
            EXPECT_TRUE(sameColor(colour, Color4B(1, 2, 3, 4)));
            continue;
        }
        EXPECT_EQ(b->isHighlighted(), i == 2) << i;
        EXPECT_TRUE(sameColor(colour, i == 2 ? Color4B(240, 186, 117, 255) : Color4B(112, 82, 58, 255))) << i;
    }
    // A missing chosen button ends the call quietly.
    LogCapture log;
    // The row has no button 9. Button 2 still loses its highlight, so a call with a wrong index
    // leaves no tab chosen, and nothing is logged.
    ui_new_tab_5_highlight(row, 9);
    EXPECT_EQ(log.errorCount(), 0u);
    EXPECT_FALSE(ui_get_child_button(row, "Button_2")->isHighlighted());
}

TEST_F(TabRowTest, BarButtonsAreLabelled) {
    Widget* bar = load("bars");
    ASSERT_NE(bar, nullptr);
    // The text is the one inside the button widget, not the row's first of the name.
    Widget* widget = ui_general_13_get_button(bar, 2, "900401");
    ASSERT_EQ(widget, ui_get_child_widget(bar, "button_2"));
    EXPECT_EQ(ui_get_child_text(widget, "text_2")->getString(), "Wood");
    EXPECT_EQ(ui_get_child_text(bar, "text_2")->getString(), "decoy");

    auto* button = ui_get_child_button(bar, "Button_3");
    button->setVisible(false);
    // This helper labels the button through its own title, not through a text inside it, and shows
    // it if it was hidden.
    EXPECT_EQ(ui_new_general_13_get_button(bar, 3, "900402"), button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getTitleText(), "Iron");

    LogCapture log;
    // The bar has no button 4 or 0. Both helpers return null and log under their own names, so a
    // caller has to check the result before using it.
    EXPECT_EQ(ui_general_13_get_button(bar, 4, "900401"), nullptr);
    EXPECT_EQ(ui_new_general_13_get_button(bar, 0, "900401"), nullptr);
    EXPECT_TRUE(log.contains("function:ui_general_13_get_button line:"));
    EXPECT_TRUE(log.contains("function:ui_new_general_13_get_button line:"));
}
