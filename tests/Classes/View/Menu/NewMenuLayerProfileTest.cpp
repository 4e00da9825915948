// The HUD's profile block over a whole player: portrait by hero status, the
// points marker and VIP badge pulses, level, experience, power and the taps
// on its targets.

#include <string>

#include "Constants/CommonUtils.h"
#include "HudStage.h"
#include "LogCapture.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace hud_test {
namespace {

// Changes the player's hero, lord and VIP records through the HudStage helpers, lets updateInfo
// carry them to the panel, and reads the result back from widgets found by name. The first test
// reads the start state with no refresh of its own, and the tap tests send touches through the HUD
// and look at which screen opens. The last test builds a second layer from a reduced fixture
// instead of using the shared one.
class NewMenuLayerProfileTest : public HudStage {
protected:
    engine::Widget* child(const std::string& name) { return ui_get_child_widget(profile(), name); }
    // A missing widget counts as hidden, so a true result proves that it exists and shows, while a
    // false one can mean either.
    bool visible(const std::string& name) { return child(name) != nullptr && child(name)->isVisible(); }
    float expPercent() { return ui_get_child_loadingbar(profile(), "ProgressBar_57")->getPercent(); }
};

TEST_F(NewMenuLayerProfileTest, TheBlockShowsTheWholePlayer) {
    EXPECT_EQ(textOf(profile(), "Label_60"), "12");
    EXPECT_FLOAT_EQ(expPercent(), 25.0f);
    EXPECT_EQ(textOf(profile(), "Label_39"), "1,234,567");
    EXPECT_EQ(textOf(profile(), "Label_28"), "VIP 3");
    EXPECT_EQ(textOf(profile(), "Label_38"), "Power");
    EXPECT_EQ(textOf(profile(), "Label_48"), "Gems");
    EXPECT_TRUE(visible("Image_39"));
    // The counters: stone, wood, iron, food, gold, then the gems.
    EXPECT_EQ(textOf(profile(), "Label_4"), "812");
    EXPECT_EQ(textOf(profile(), "Label_5"), num_to_text(1500));
    EXPECT_EQ(textOf(profile(), "Label_6"), num_to_text(22000));
    EXPECT_EQ(textOf(profile(), "Label_7"), num_to_text(3400000));
    // The small counters are compared with literals, the larger ones through num_to_text, so a
    // change in how that function shortens numbers does not break this test.
    EXPECT_EQ(textOf(profile(), "Label_8"), "5");
    EXPECT_EQ(textOf(profile(), "Label_49"), "12,345");
}

TEST_F(NewMenuLayerProfileTest, ThePortraitFollowsTheHeroStatus) {
    struct Case {
        int status;
        const char* shown;
    };
    // Statuses 3 and 4 share one portrait. Status 1 stands last because the check after the loop
    // reads the free hero's button as the final case left it.
    const Case cases[] = {{2, "Button_chick1"}, {3, "Button_chick2"}, {4, "Button_chick2"}, {1, "Button_chick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        setHero({{"status", engine::Value(c.status)}, {"skill_point", engine::Value(2)}});
        hud()->updateInfo();
        for (const char* name : {"Button_chick", "Button_chick1", "Button_chick2"}) {
            // Both sides are booleans, so one comparison covers shown and hidden: status 3 must
            // give false, false, true over the three names. The std::string makes this a
            // comparison of text, not of two pointers.
            EXPECT_EQ(visible(name), std::string(name) == c.shown) << name;
        }
        EXPECT_EQ(hud()->getHeroPortraitButton(), child(c.shown));
        engine::Widget* marker = child("Image_38");
        // The two skill points keep the marker's visible flag set for every status. Outside status
        // 1 it is the opacity of 0 that makes it disappear, so the flag alone does not tell what
        // the player sees.
        EXPECT_TRUE(marker->isVisible());
        const bool pulses = c.status == 1;
        EXPECT_EQ(marker->getActionByTag(NewMenuLayer::kPointsPulseTag) != nullptr, pulses);
        if (!pulses) {
            EXPECT_EQ(marker->getOpacity(), 0);
        }
    }
    // The free hero wears its head picture.
    EXPECT_EQ(ui_get_child_button(profile(), "Button_chick")->getNormalImage().ref.path, "lord_3_head.png");
}

TEST_F(NewMenuLayerProfileTest, ThePointsMarkerHoldsAtExtremeCounts) {
    struct Case {
        const char* name;
        engine::Value skill;
        engine::Value monster;
        bool shown;
    };
    // The rows break a careless sum of the two counts. Two INT32_MAX add up to 4294967294, which
    // does not fit 32 bits, and two 1e308 overflow a double to infinity. INT32_MAX with INT32_MIN
    // would sum to -1 and hide the marker, yet it must show, so a negative count may not cancel a
    // positive one.
    const Case cases[] = {
        {"both at the 32-bit top", engine::Value(INT32_MAX), engine::Value(INT32_MAX), true},
        {"both past any number", engine::Value(1e308), engine::Value(1e308), true},
        {"the 64-bit top", engine::Value(INT64_MAX), engine::Value(0), true},
        {"one at the top, one below 0", engine::Value(INT32_MAX), engine::Value(INT32_MIN), true},
        {"below 0 counts as none", engine::Value(-5), engine::Value(0), false},
        {"none", engine::Value(0), engine::Value(0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Status stays at 1 throughout, so only the counts decide the outcome.
        setHero({{"status", engine::Value(1)}, {"skill_point", c.skill}, {"monster_point", c.monster}});
        hud()->updateInfo();
        EXPECT_EQ(child("Image_38")->isVisible(), c.shown);
    }
}

TEST_F(NewMenuLayerProfileTest, NumbersAreShownAsThePlayerReadsThem) {
    struct Case {
        int level;
        int exp;
        int expMax;
        int64_t power;
        std::string levelText;
        float percent;
        std::string powerText;
    };
    // The bar is exp over expMax in percent: 50 of 200 gives 25, 1 of 3 gives 33.33. The power of
    // 5,000,000,000 is beyond 32 bits, which is why the field is int64_t, and it is written out
    // with separators where the level of 1000 goes through num_to_text.
    const Case cases[] = {
        {99, 50, 200, 1234567, "99", 25.0f, "1,234,567"},
        {1000, 1, 3, 5000000000LL, num_to_text(1000), 100.0f / 3, "5,000,000,000"},
        // A record without a maximum shows an empty bar, not a division by zero.
        {1, 10, 0, 0, "1", 0.0f, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText);
        setHero({{"level", engine::Value(c.level)}, {"exp", engine::Value(c.exp)}, {"exp_max", engine::Value(c.expMax)}});
        setLord(c.power);
        hud()->updateInfo();
        EXPECT_EQ(textOf(profile(), "Label_60"), c.levelText);
        // A third has no exact float form, so the percentage is compared within a tolerance.
        EXPECT_NEAR(expPercent(), c.percent, 0.001f);
        EXPECT_EQ(textOf(profile(), "Label_39"), c.powerText);
    }
}

TEST_F(NewMenuLayerProfileTest, TheVipBadgePulsesOnceWhileActiveAndStopsWhenNot) {
    engine::Widget* badge = child("Image_39");
    // Five refreshes in a row must leave one running action. A pulse started anew on each refresh
    // would pile up and raise the count.
    for (int i = 0; i < 5; ++i) hud()->updateInfo();
    EXPECT_EQ(badge->getNumberOfRunningActions(), 1u);
    EXPECT_NE(badge->getActionByTag(NewMenuLayer::kVipPulseTag), nullptr);
    // The level rises to 4 while the VIP time is 0, which separates the two: the label follows the
    // level, the badge follows the activity.
    setVip(4, 0);
    hud()->updateInfo();
    EXPECT_FALSE(badge->isVisible());
    // Hiding the badge is not enough, its pulse has to be stopped as well.
    EXPECT_EQ(badge->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(textOf(profile(), "Label_28"), "VIP 4");
}

TEST_F(NewMenuLayerProfileTest, WithoutAHeroTheBlockStaysAsItWas) {
    // The 99 is a telltale: the label still reading 1,234,567 at the end shows that the refresh
    // wrote nothing for an id without a hero.
    setLord(99);
    GameUser::getInstance()->setId("someone-else");
    hud()->updateInfo();
    EXPECT_EQ(textOf(profile(), "Label_39"), "1,234,567");
}

TEST_F(NewMenuLayerProfileTest, TapsOnTheBlockOpenTheirScreens) {
    struct Case {
        const char* target;
        int tag;
    };
    const Case cases[] = {
        {"Panel_4", screen_tag::kVipLayer},
        {"Panel_5", screen_tag::kNewLordInfoLayer},
        {"Button_53", screen_tag::kRechargeLayer},
        {"Panel_24", screen_tag::kItemResourceLayer},
    };
    // The id is fixed here so that the lord screen's id can be compared with it below.
    GameUser::getInstance()->setId("1000042");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Each case starts with the screens closed and checks that, so an open screen afterwards
        // can only come from this tap.
        scene->closeUILayers();
        EXPECT_FALSE(isOpen(c.tag));
        tapOn(profile(), c.target);
        EXPECT_TRUE(isOpen(c.tag));
        if (c.tag == screen_tag::kNewLordInfoLayer) {
            // The profile is the player's own.
            auto* lord = dynamic_cast<NewLordInfoLayer*>(scene->getChildByTag(c.tag));
            ASSERT_NE(lord, nullptr);
            EXPECT_EQ(lord->getLordId(), "1000042");
        }
    }
    // The food counter opened the resource items on the food tab.
    auto* items = dynamic_cast<ItemResourceLayer*>(scene->getChildByTag(screen_tag::kItemResourceLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getSelectedResourceTab(), FOOD);
}

TEST_F(NewMenuLayerProfileTest, ATapOnTheBlockAwayFromItsTargetsIsStillTheBlocks) {
    stagefixture::Touches touches(scene_test::kViewHeight);
    // Label_48 is the gems caption, inside the block but no target of its own. The return value
    // tells whether the block takes the touch, and the point in the next line lies outside it.
    EXPECT_TRUE(hud()->onProfileClicked(touches.on(profile(), "Label_48")));
    EXPECT_FALSE(hud()->onProfileClicked(touches.at(engine::Vec2(320, 400))));
    // Hidden outside the city, the block takes nothing.
    scene->setSceneMode(MainScene::World);
    // Setting the scene's mode is followed by this call on the HUD, which applies it to the block.
    // The same touch that was taken above is then refused.
    hud()->switchSceneMode();
    EXPECT_FALSE(hud()->onProfileClicked(touches.on(profile(), "Label_48")));
}

TEST_F(NewMenuLayerProfileTest, ABlockMissingItsChildrenLogsThemAndStillShowsWhatItHas) {
    // A profile block that lost most of its children.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/hud_partial"});
    // Capturing starts before the layer exists, because the initProfile message is expected from
    // its set-up.
    LogCapture log;
    NewMenuLayer* layer = NewMenuLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer, 9100, 9100);
    // The test does not call updateInfo itself: the message and the texts checked below come from
    // creating, attaching and stepping the layer.
    step(1.0f / 60, 11);
    EXPECT_TRUE(log.contains("function:initProfile")) << "the missing counters and gems";
    EXPECT_TRUE(log.contains("function:updateInfo")) << "the missing portrait, marker and power";
    EXPECT_EQ(textOf(layer->getProfilePanel(), "Label_60"), "12");
    EXPECT_EQ(textOf(layer->getProfilePanel(), "Label_7"), num_to_text(3400000));
    stagefixture::Touches touches(scene_test::kViewHeight);
    EXPECT_TRUE(layer->onProfileClicked(touches.on(layer->getProfilePanel(), "Label_60")));
    // The food counter is still present in the reduced block and must take its tap although its
    // neighbours are gone.
    EXPECT_TRUE(layer->onClick(touches.on(layer->getProfilePanel(), "Panel_24")));
}

}  // namespace
}  // namespace hud_test
