// The hero controller's checks before hero actions, each refusal as the
// scene shows it, and the hero screens and windows it opens.
#include "Constants/ui/text.h"
#include "Controller/HeroController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "ControllerWindowStage.h"
#include "Config/ConfigManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Controller/LogController.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/Lord/Hero/HeroUpdateWindow.h"
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "ui/Button.h"

namespace {

// Each test gives the shared user a hero in a chosen state, or none, calls the hero controller and
// looks at what the scene or the popup host then shows. Refusals are read from the window texts,
// and screens are told apart by their class. The user id "me" set here is what makes a hero the
// player's own. Tests that loop over cases must clear windows, screens and logged events between
// them, because all of these outlive a case.
class HeroControllerTest : public ControllerWindowStage {
protected:
    void SetUp() override {
        ControllerWindowStage::SetUp();
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
    }
    void TearDown() override {
        // The screen test switches this log on in a shared controller, so it is switched off again
        // for the tests that follow.
        LogController::getInstance()->setOperationLogEnabled(false);
        GameUser::getInstance()->resetAllData();
        ControllerWindowStage::TearDown();
    }
    static HeroController* heroes() { return HeroController::getInstance(); }
    // Replaces the user's hero with a fresh one. The returned pointer shares that same object, so
    // values set through it afterwards are what the controller reads.
    static std::shared_ptr<General> hero(int status, int level = 1) {
        auto general = std::make_shared<General>();
        general->setStatus(status);
        general->setLevel(level);
        GameUser::getInstance()->setGeneral(general);
        return general;
    }
};

}  // namespace

TEST_F(HeroControllerTest, AnEnergyItemIsCheckedAgainstTheStoredEnergy) {
    struct Case {
        const char* label;
        int stored;  // -1: no hero
        int amount;
        bool windowShown;
        const char* text;  // in the window
    };
    // With a maximum of 100, 95 + 5 fits exactly and opens nothing. 95 + 10 would reach 105, so
    // the window names the room left, 100 - 95 = 5. At 100 even an amount of 0 is refused, and 120
    // has a text of its own.
    const Case cases[] = {
        {"no hero", -1, 10, false, ""},
        {"room for it all", 95, 5, false, ""},
        {"more than the room", 95, 10, true, "Only 5 more energy fits."},
        {"full", 100, 0, true, "W300014"},
        {"above full", 120, 1, true, "W300015"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the hero of the case before, so that a stored value of -1 really means none.
        GameUser::getInstance()->setGeneral(nullptr);
        if (c.stored >= 0) {
            std::shared_ptr<General> general = hero(0);
            general->setPhysical(c.stored);
            general->setPhysicalMax(100);
        }
        // The result is true when a window was shown, not when the energy may be added. Where
        // nothing stands in the way the call returns false.
        EXPECT_EQ(heroes()->checkCanAddEnergy(c.amount, recorder("ok"), recorder("cancel")), c.windowShown);
        if (!c.windowShown) {
            EXPECT_TRUE(stack().empty());
            continue;
        }
        ASSERT_FALSE(stack().empty());
        const std::string dump = shown();
        EXPECT_NE(dump.find(game::ui::getText(c.text)), std::string::npos) << dump;
        // When the window is a confirmation rather than a plain alert, its right button must run
        // the first callback and leave "cancel" alone.
        if (auto* confirm = top<CommonConfirmWindowWidget>()) {
            EXPECT_NE(dump.find(game::ui::getText("A600006")), std::string::npos) << dump;
            tapOn(confirm->getRightButton());
            EXPECT_EQ(ran, std::vector<std::string>{"ok"});
        }
        // The next case may expect an empty stack, so no window may stay open.
        closeAll();
    }
}

TEST_F(HeroControllerTest, TheLevelCapComesFromTheSetting) {
    TableDatabaseFile tables;
    // Writing the file does not load it. The two checks before loadConfig therefore see a hero
    // without a setting, and 60, the row's k2, counts as the cap only afterwards.
    ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database><table name="data_config"><row id="max_num" k1="5" k2="60" k3="3"/></table></database>)"));
    EXPECT_FALSE(heroes()->checkHasMaxLevel());  // no hero
    hero(0, 60);
    EXPECT_FALSE(heroes()->checkHasMaxLevel());  // no setting yet
    ConfigManager::getInstance()->loadConfig();
    struct Case {
        int level;
        bool capped;
    };
    // The cap is inclusive: 59 passes, while 60 and 61 are both held and both raise the alert.
    for (const Case& c : {Case{59, false}, Case{60, true}, Case{61, true}}) {
        SCOPED_TRACE(c.level);
        hero(0, c.level);
        EXPECT_EQ(heroes()->checkHasMaxLevel(), c.capped);
        EXPECT_EQ(top<CommonAlertWindowWidget>() != nullptr, c.capped);
        if (c.capped) {
            const std::string dump = shown();
            EXPECT_NE(dump.find(game::ui::getText("A200126")), std::string::npos) << dump;
            EXPECT_NE(dump.find(game::ui::getText("A200127")), std::string::npos) << dump;
        }
        closeAll();
    }
}

TEST_F(HeroControllerTest, TheStateTestsAnswerFalseWithoutAHero) {
    GameUser::getInstance()->setGeneral(nullptr);
    EXPECT_FALSE(HeroController::isGeneralInTown());
    EXPECT_FALSE(HeroController::isGeneralOutside());
    EXPECT_FALSE(HeroController::isGeneralCaputured());
    EXPECT_FALSE(HeroController::isGeneralDeath());
    // Inside the range the name is 900700 plus the quality, so 3 gives "900703". The values just
    // outside, -1 and 6, give an empty name.
    const std::vector<std::pair<int, std::string>> names = {{-1, ""}, {0, "900700"}, {3, "900703"},
                                                            {5, "900705"}, {6, ""}};
    for (const auto& [quality, name] : names) EXPECT_EQ(HeroController::getEquipmentQualityName(quality), name);
}

TEST_F(HeroControllerTest, TheHeroScreenFollowsWhoseHeroAndItsState) {
    struct Case {
        const char* label;
        const char* user;
        int status;  // -1: no hero
        const char* screen;  // "": none
        bool logged;
    };
    // Another player's hero opens the info screen even though no hero is set here, and is not
    // logged. For the player's own id the status picks the screen: 0 and 5 info, 2 captured, 3 and
    // 4 dead. Without a hero nothing opens and nothing is logged.
    const Case cases[] = {
        {"another player's hero", "u2", -1, "info", false},
        {"own hero in the city", "me", 0, "info", true},
        {"own hero outside", "me", 5, "info", true},
        {"own hero captured", "me", 2, "captured", true},
        {"own hero dead", "me", 3, "dead", true},
        {"own hero dead again", "me", 4, "dead", true},
        {"own id without a hero", "me", -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameUser::getInstance()->setGeneral(nullptr);
        if (c.status >= 0) hero(c.status);
        // Walks a copy of the children, because removing one changes the scene's own list. A
        // screen left from an earlier case would be found again, and the last case expects none.
        for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren().begin(), scene->getChildren().end())) {
            if (dynamic_cast<HeroScreenLayer*>(child) != nullptr) child->removeFromParent();
        }
        LogController::getInstance()->setOperationLogEnabled(true);
        // Only events of this case may count, since the check below looks at the last one.
        VUVIVO::getInstance()->clearRecentEvents();
        heroes()->openHeroInfoLayer(c.user);
        const std::string screen = c.screen;
        HeroScreenLayer* shownScreen = opened<HeroScreenLayer>();
        if (screen.empty()) {
            EXPECT_EQ(shownScreen, nullptr);
        } else {
            ASSERT_NE(shownScreen, nullptr);
            EXPECT_EQ(shownScreen->getUserId(), c.user);
            // The captive hero stands behind bars, without the background.
            EXPECT_EQ(shownScreen->getRootWidget() != nullptr, screen != "captured");
            // All three classes are tested in every case, so a wrong screen fails both for the
            // class it is and for the class it should be.
            EXPECT_EQ(dynamic_cast<HeroInfoLayer*>(shownScreen) != nullptr, screen == "info");
            EXPECT_EQ(dynamic_cast<CapturedHeroInfoLayer*>(shownScreen) != nullptr, screen == "captured");
            EXPECT_EQ(dynamic_cast<DeathHeroInfoLayer*>(shownScreen) != nullptr, screen == "dead");
        }
        const auto events = VUVIVO::getInstance()->getRecentEvents();
        // The empty test has to come first, as back() on an empty list is undefined.
        const bool logged = !events.empty() && events.back().name == "operation" && events.back().cause1 == "hero";
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(HeroControllerTest, TheOtherHeroScreensAndWindowsOpen) {
    hero(3);
    int changed = 0;
    // The callback is handed to the layer, and calling onChangeHeroHead directly stands for the
    // player's choice; it must run exactly once.
    heroes()->openHeroHeadsLayer(HeroHeadsLayer::RECRUIT, [&changed] { ++changed; });
    HeroHeadsLayer* heads = opened<HeroHeadsLayer>();
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->getMode(), HeroHeadsLayer::RECRUIT);
    heads->onChangeHeroHead();
    EXPECT_EQ(changed, 1);

    heroes()->openLordSkillLayer("u3");
    ASSERT_NE(opened<LordSkillLayer>(), nullptr);
    EXPECT_EQ(opened<LordSkillLayer>()->getUserId(), "u3");

    // The hero has status 3, for which openHeroInfoLayer shows the death screen. This call opens
    // the info screen all the same, for the player's own id.
    heroes()->openSelfHeroInfoLayer();
    ASSERT_NE(opened<HeroInfoLayer>(), nullptr);
    EXPECT_EQ(opened<HeroInfoLayer>()->getUserId(), "me");

    heroes()->showReviveHeroWindow();
    auto* revive = top<ReviveHeroWindowWidget>();
    ASSERT_NE(revive, nullptr);
    // Without an alliance the window fills at once.
    ASSERT_NE(revive->getLayout(), nullptr);
    EXPECT_TRUE(revive->getLayout()->isVisible());

    // The level-up notification shows its window, never in an enforced tutorial step.
    post(notice::kUiGeneralLevelUpdated);
    // The one window is still the revive window: the notice without a payload adds nothing.
    EXPECT_EQ(stack().size(), 1u);
    // With a payload the same notice puts a level window on top, and the window keeps the map it
    // was sent, here level 7.
    engine::ValueMap update{{"level", 7}};
    post(notice::kUiGeneralLevelUpdated, &update);
    auto* levelUp = top<HeroUpdateWindow>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getUpdate().at("level").asInt(), 7);
}
