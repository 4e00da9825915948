// The title bar's stack of title entries on the running main scene, with the
// game's own bar layout: its look per entry, the gem count and its buttons.

#include <string>

#include "../MainScene/MainSceneStage.h"
#include "HudStage.h"
#include "Constants/ui/widget_util.h"
#include "View/Menu/UIMenuTopLayer.h"

namespace hud_test {
namespace {

// Drives the title bar in three ways and checks that they agree: the static operations the screens
// use, the bar's own goBack(), and taps on its buttons. They all work on one stack kept by the
// bar, whose last entry decides the title and which parts show. Pushing, renaming or removing an
// entry must therefore change the stack and the visible widgets together. The tests count entries
// from an empty stack, so an extra push before a test body would shift the expected sizes.
class UIMenuTopLayerTest : public HudStage {
protected:
    engine::Widget* root() { return bar()->getRootWidget(); }
    // Reads the part's own flag only, so the answer does not depend on whether the bar around it
    // is hidden.
    bool partShown(const char* name) { return ui_get_child_widget(root(), name)->isVisible(); }
    // The title, the gems and the recharge button all shown (true) or all
    // hidden (false); the back button always shown.
    void expectFull(bool full) {
        for (const char* name : {"Image_2", "Button_4", "Label_5", "Label_6", "Label_8"}) {
            EXPECT_EQ(partShown(name), full) << name;
        }
        EXPECT_TRUE(partShown("Button_3"));
    }
};

TEST_F(UIMenuTopLayerTest, TheBarLiesAlongTheTopWithItsCaption) {
    ASSERT_NE(root(), nullptr);
    // The bar's position is its bottom edge, so y plus height equal to the view height means it
    // touches the top.
    EXPECT_FLOAT_EQ(bar()->getPositionY() + bar()->getContentSize().height, scene_test::kViewHeight);
    EXPECT_EQ(textOf(root(), "Label_5"), "Gems");
    EXPECT_TRUE(hidden(bar())) << "hidden until a screen pushes its entry";
}

TEST_F(UIMenuTopLayerTest, EachEntryDecidesWhetherTheBarShowsAndGoingBackRestoresTheOneBelow) {
    // The two flags become the entry's showBar and backButtonOnly, in that order.
    UIMenuTopLayer::addUIMenu("items", true, false);
    EXPECT_TRUE(shown(bar()));
    EXPECT_EQ(textOf(root(), "Label_8"), "items");
    expectFull(true);
    // A screen with a title area of its own keeps the bar hidden.
    UIMenuTopLayer::addUIMenu("", false, false);
    EXPECT_TRUE(hidden(bar()));
    // A popup opened as a screen repeats the entry below it.
    UIMenuTopLayer::addUIMenuTopCopy();
    // The stack is now "items", the hidden entry and its copy. The copy takes the flags along with
    // the title, hence showBar is false on the third entry too.
    ASSERT_EQ(bar()->getMenuStack().size(), 3u);
    EXPECT_FALSE(bar()->getMenuStack().back().showBar);
    // This removes only the copy. The hidden entry is on top again, so the bar stays hidden until
    // the next goBack() uncovers "items".
    bar()->goBack();
    EXPECT_TRUE(hidden(bar()));
    bar()->goBack();
    EXPECT_TRUE(shown(bar()));
    EXPECT_EQ(bar()->getTitleText(), "items");
    EXPECT_EQ(textOf(root(), "Label_8"), "items");
    bar()->goBack();
    EXPECT_FALSE(bar()->hasMenu());
    EXPECT_TRUE(hidden(bar()));
    // Going back with nothing left only keeps the bar hidden.
    bar()->goBack();
    EXPECT_TRUE(hidden(bar()));
    EXPECT_FALSE(bar()->hasMenu());
}

TEST_F(UIMenuTopLayerTest, ABackButtonOnlyEntryHidesTheRestUntilTheEntryBelowReturns) {
    UIMenuTopLayer::addUIMenu("march", true, false);
    UIMenuTopLayer::addUIMenu("setup", true, true);
    EXPECT_TRUE(shown(bar()));
    expectFull(false);
    bar()->goBack();
    // The parts return without a new push, because goBack() applies the flags of the entry it
    // uncovers.
    expectFull(true);
    EXPECT_EQ(textOf(root(), "Label_8"), "march");
}

TEST_F(UIMenuTopLayerTest, ACopyThenGoingBackLeavesTheBarAsItWas) {
    UIMenuTopLayer::addUIMenu("items", true, false);
    // Renaming rewrites the top entry in place. The copy therefore starts as "renamed", and going
    // back lands on "renamed" rather than "items".
    UIMenuTopLayer::setUIMenu("renamed");
    UIMenuTopLayer::addUIMenuTopCopy();
    EXPECT_EQ(bar()->getMenuStack().back().titleKey, "renamed");
    bar()->goBack();
    EXPECT_TRUE(shown(bar()));
    EXPECT_EQ(textOf(root(), "Label_8"), "renamed");
}

// The screens' free functions reach the running scene's bar: a full entry
// with the bar shown, then its title replaced.
TEST_F(UIMenuTopLayerTest, TheFreeFunctionsPushAFullEntryAndRenameIt) {
    // Starts from a hidden bar, so that the bar showing afterwards can only come from the free
    // function's own entry.
    UIMenuTopLayer::addUIMenu("", false, false);
    ::addUIMenu("items");
    ASSERT_EQ(bar()->getMenuStack().size(), 2u);
    EXPECT_TRUE(bar()->getMenuStack().back().showBar);
    EXPECT_FALSE(bar()->getMenuStack().back().backButtonOnly);
    EXPECT_TRUE(shown(bar()));
    expectFull(true);
    EXPECT_EQ(textOf(root(), "Label_8"), "items");
    ::setUIMenu("renamed");
    EXPECT_EQ(bar()->getMenuStack().back().titleKey, "renamed");
    EXPECT_EQ(textOf(root(), "Label_8"), "renamed");
    // The rename touched the top entry alone, so the one below still hides the bar.
    bar()->goBack();
    EXPECT_TRUE(hidden(bar()));
}

TEST_F(UIMenuTopLayerTest, SetUIMenuShowsTheBarWithoutApplyingTheFlags) {
    UIMenuTopLayer::setUIMenu("nothing");
    EXPECT_TRUE(hidden(bar())) << "an empty stack changes nothing";
    EXPECT_FALSE(bar()->hasMenu());
    UIMenuTopLayer::addUIMenu("", false, false);
    UIMenuTopLayer::setUIMenu("own title");
    // The bar shows although the entry's showBar is still false: setUIMenu() changes the title and
    // the visibility, not the flag. The next showOrHide() goes by the flag again and hides the
    // bar.
    EXPECT_TRUE(shown(bar()));
    EXPECT_FALSE(bar()->getMenuStack().back().showBar);
    EXPECT_EQ(bar()->getMenuStack().back().titleKey, "own title");
    bar()->showOrHide();
    EXPECT_TRUE(hidden(bar()));
}

TEST_F(UIMenuTopLayerTest, TheGemCountDropsTheFractionAndRefreshesOnTheFifteenthFrame) {
    bar()->updateResource();
    EXPECT_EQ(textOf(root(), "Label_6"), "12,345");
    EXPECT_DOUBLE_EQ(bar()->getShownGems(), 12345.0);
    // The last argument is the gem count. The notification updates the label at once, with no
    // frame in between.
    setCity(0, 0, 0, 0, 0, 777);
    engine::NotificationCenter::getInstance().postNotification("ui_resource_updated");
    EXPECT_EQ(textOf(root(), "Label_6"), "777");
    // No notification follows this change, so only the bar's frame counter can bring the new
    // count. A step() added earlier in this test would move the refresh to an earlier frame and
    // break the 14 and 1 split below.
    setCity(0, 0, 0, 0, 0, 1000);
    // The bar's counter started with the scene: frames 1..14 do nothing.
    step(1.0f / 60, 14);
    EXPECT_EQ(textOf(root(), "Label_6"), "777");
    step();
    EXPECT_EQ(textOf(root(), "Label_6"), "1,000");
}

TEST_F(UIMenuTopLayerTest, TheBackButtonClosesTheTopScreenThroughTheScene) {
    // The order matters: the settings screen opens last and is on top, so one tap must close it
    // and leave the VIP screen open.
    scene->showVipLayer();
    scene->showSettingLayer();
    UIMenuTopLayer::addUIMenu("settings", true, false);
    ASSERT_TRUE(isOpen(screen_tag::kSettingLayer));
    // Noted before the tap, since the check is that exactly one entry goes, whatever the total is.
    const std::size_t entries = bar()->getMenuStack().size();
    tapOn(root(), "Button_3");
    EXPECT_FALSE(isOpen(screen_tag::kSettingLayer));
    EXPECT_TRUE(isOpen(screen_tag::kVipLayer));
    EXPECT_EQ(bar()->getMenuStack().size(), entries - 1) << "the scene's close took the entry off";
}

TEST_F(UIMenuTopLayerTest, TheTitleFollowsScreensOpenedAndClosedByTheBackButton) {
    const std::string account = LanguageConfig::getInstance()->getString("202411");
    const std::string email = LanguageConfig::getInstance()->getString("202657");
    // No entry is pushed by hand here. The screens bring their own titles, which is why two open
    // screens give a stack of two.
    scene->showJUXAccountLayer();
    EXPECT_TRUE(shown(bar()));
    EXPECT_EQ(textOf(root(), "Label_8"), account);
    scene->showModifyEmailLayer();
    EXPECT_EQ(textOf(root(), "Label_8"), email);
    ASSERT_EQ(bar()->getMenuStack().size(), 2u);

    tapOn(root(), "Button_3");
    EXPECT_FALSE(isOpen(screen_tag::kModifyEmailLayer));
    EXPECT_TRUE(isOpen(screen_tag::kJUXAccountLayer));
    EXPECT_EQ(textOf(root(), "Label_8"), account);
    EXPECT_EQ(bar()->getMenuStack().size(), 1u);

    // Closing the last screen takes off the last entry, which hides the bar and lets the HUD
    // return.
    tapOn(root(), "Button_3");
    EXPECT_FALSE(bar()->hasMenu());
    EXPECT_TRUE(hidden(bar()));
    EXPECT_TRUE(shown(hud())) << "the HUD is back over the city";
}

TEST_F(UIMenuTopLayerTest, TheRechargeButtonOpensTheShop) {
    UIMenuTopLayer::addUIMenu("items", true, false);
    tapOn(root(), "Button_4");
    EXPECT_TRUE(isOpen(screen_tag::kRechargeLayer));
}

TEST_F(UIMenuTopLayerTest, TapsOffTheBarOrWhileItIsHiddenAreNotTaken) {
    stagefixture::Touches touches(scene_test::kViewHeight);
    UIMenuTopLayer::addUIMenu("items", true, false);
    EXPECT_FALSE(bar()->onClick(touches.at(engine::Vec2(320, 300))));
    EXPECT_FALSE(bar()->onClick(touches.on(root(), "Label_8"))) << "the title is no button";
    bar()->goBack();
    // The same button is refused once the stack is empty, because the bar is hidden.
    EXPECT_FALSE(bar()->onClick(touches.on(root(), "Button_3")));
}

TEST_F(UIMenuTopLayerTest, WithoutAMainSceneTheStaticOperationsDoNothing) {
    // The static operations find their bar through the manager's main scene. The fixture still
    // reaches the bar directly, so the checks can show that its stack stayed empty.
    UIManager::getInstance()->setMainScene(nullptr);
    UIMenuTopLayer::addUIMenu("items", true, false);
    UIMenuTopLayer::addUIMenuTopCopy();
    UIMenuTopLayer::setUIMenu("items");
    EXPECT_FALSE(bar()->hasMenu());
    EXPECT_TRUE(hidden(bar()));
}

}  // namespace
}  // namespace hud_test
