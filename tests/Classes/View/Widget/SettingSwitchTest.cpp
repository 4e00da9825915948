/*
 * Builds a two-button setting switch from a layout and checks its first look, how taps change it,
 * and when creation gives null. The fixture puts the switch into the running scene, and the tests
 * hand touches straight to onClick. State is read back through isOn, the brightness of the two
 * buttons and the tint of named images inside them.
 */
#include "View/Widget/SettingSwitch.h"

#include "Constants/ui/ui.h"
#include "WidgetStage.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

class SettingSwitchTest : public WidgetStage {
protected:
    SettingSwitch* make() {
        SettingSwitch* sw = SettingSwitch::create();
        // A failed creation is passed back as null instead of being added, so the ASSERT_NE in the
        // test reports it.
        if (sw != nullptr) scene_->addChild(sw);
        return sw;
    }
    static engine::Color3B colorOf(engine::Widget* button, const char* image) {
        return ui_get_child_widget(button, image)->getColor();
    }
};

TEST_F(SettingSwitchTest, NewSwitchShowsOffWithTheActiveColoursOnTheOffButton) {
    SettingSwitch* sw = make();
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(sw->getContentSize().width, 400);
    EXPECT_TRUE(sw->getOffButton()->isBright());
    EXPECT_FALSE(sw->getOnButton()->isBright());
    EXPECT_TRUE(ui_get_child_widget(sw->getOnButton(), "button_color")->isVisible());
    EXPECT_EQ(colorOf(sw->getOffButton(), "button_color"), engine::Color3B(255, 15, 14));
    EXPECT_EQ(colorOf(sw->getOffButton(), "button_gradient"), engine::Color3B(38, 1, 4));
    EXPECT_EQ(colorOf(sw->getOnButton(), "button_color"), engine::Color3B(102, 102, 202));
    EXPECT_EQ(colorOf(sw->getOnButton(), "button_bright"), engine::Color3B(163, 163, 163));
}

TEST_F(SettingSwitchTest, TapsSetTheStateAndAnyTapOnTheLayoutIsTaken) {
    SettingSwitch* sw = make();
    ASSERT_NE(sw, nullptr);
    EXPECT_TRUE(sw->onClick(touchAt(150, 30)));  // on button
    EXPECT_TRUE(sw->isOn());
    // The active red moves with the state: the off button's button_color had it on a new switch,
    // and now the on button's button_background does.
    EXPECT_EQ(colorOf(sw->getOnButton(), "button_background"), engine::Color3B(255, 15, 14));
    EXPECT_EQ(colorOf(sw->getOffButton(), "button_background"), engine::Color3B(171, 171, 171));
    EXPECT_TRUE(sw->onClick(touchAt(150, 30)));  // again: no change, still taken
    EXPECT_TRUE(sw->isOn());
    EXPECT_TRUE(sw->onClick(touchAt(225, 30)));  // between the buttons
    EXPECT_TRUE(sw->isOn());
    EXPECT_TRUE(sw->onClick(touchAt(300, 30)));  // off button, though dimmed
    EXPECT_FALSE(sw->isOn());
    EXPECT_FALSE(sw->onClick(touchAt(500, 30)));  // outside
    EXPECT_FALSE(sw->onClick(nullptr));
}

TEST_F(SettingSwitchTest, ALayoutWithoutTheOffButtonOrNoLayoutFails) {
    // A shipped layout that lost its off button, then none at all.
    for (const char* folder : {"/f18d_no_off", "/f18a"}) {
        // This replaces the path chosen in SetUp. Other tests are not affected, as SetUp sets it
        // again before each one.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + folder});
        EXPECT_EQ(SettingSwitch::create(), nullptr) << folder;
    }
}

TEST_F(SettingSwitchTest, NameShowsTheLanguageTextOfTheKey) {
    SettingSwitch* sw = make();
    ASSERT_NE(sw, nullptr);
    // A key without a translation is shown as it stands, so the label never ends up blank here.
    sw->setSwitchName("no_such_key");
    engine::Widget* label = ui_get_child_widget(sw->getRootWidget(), "text_name");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(static_cast<engine::Text*>(label)->getString(), "no_such_key");
}

}  // namespace
