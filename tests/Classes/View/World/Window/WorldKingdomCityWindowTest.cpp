// The kingdom city popup and its information window on the main scene's
// popup layer, with the shipped layouts: what each side sees at peace and at
// war, the refresh, and where each button leads.

#include "View/World/Window/WorldKingdomCityWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Main/PopupStage.h"
#include "Touches.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "core/Director.h"
#include "View/World/Window/WorldKingdomCityInfoWindow.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using game::ui::getText;
using game::ui::getWidget;

std::string fmt(const std::string& key, const std::vector<std::string>& args) { return getText(key, args); }

class WorldKingdomCityWindowTest : public popup_test::PopupStage {
protected:
    void SetUp() override {
        popup_test::PopupStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/../../../assets", fixtures()});
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(1);
        AllianceDataManager::getInstance()->setAllianceId("a1");
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        WorldDataManager::getInstance()->resetAllData();
        popup_test::PopupStage::TearDown();
    }

    // status 2 is peace, 3 war; an empty king leaves the kingdom without one.
    static void kingdom(int serverId, int status, const std::string& king, const std::string& alliance,
                        int64_t endTime = 0) {
        WorldDataManager::getInstance()->addKingdomWarData(engine::ValueMap{
            {"server_id", serverId}, {"status", status}, {"kingdom_uid", king}, {"kingdom_nickname", "Rex_9"},
            {"alliance_id", alliance}, {"alliance_shortname", alliance.empty() ? "" : "ABC"},
            {"alliance_name", alliance.empty() ? "" : "Lions"}, {"kingdom_server_id", serverId},
            {"kingdom_x", 250}, {"kingdom_y", 500}, {"endtime", static_cast<double>(endTime)}});
    }

    // Opens the popup of the kingdom's city as a tap on the city does.
    WorldKingdomCityWindow* open(int serverId) {
        WorldController::getInstance()->showKingdomCityWindow(WorldPoint{256, 512, static_cast<float>(serverId)});
        step();
        return top<WorldKingdomCityWindow>();
    }
    template <typename W>
    W* top() const {
        const auto& windows = popup->getWindows();
        return windows.empty() ? nullptr : dynamic_cast<W*>(windows.back());
    }
    static std::string text(engine::Widget* root, const char* name) {
        auto* label = dynamic_cast<engine::Text*>(getWidget(root, name));
        return label != nullptr ? label->getString() : "<none>";
    }
    static bool visible(engine::Widget* root, const char* name) {
        engine::Widget* widget = getWidget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    static bool bright(engine::Widget* root, const char* name) {
        engine::Widget* widget = getWidget(root, name);
        return widget != nullptr && widget->isBright();
    }
    void tapOnChild(engine::Widget* root, const char* name) {
        engine::Widget* widget = getWidget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tapOn(widget);
        step();
    }
};

}  // namespace

// The king, his alliance and city, the kingdom and the countdown; the city
// popup keeps its tile.
TEST_F(WorldKingdomCityWindowTest, ShowsTheKingHisAllianceAndTheCountdownWithNamesRaw) {
    const int64_t now = client_timestamp() + GameUser::getInstance()->getTimeDiff();
    kingdom(1, 3, "k1", "a9", now + 3600 * 1000);
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(window->getShownKingdom(), 1);
    EXPECT_EQ(window->getTileId(), TileData::generateId(WorldPoint{256, 512, 1}));
    EXPECT_FLOAT_EQ(window->getMaskOpacity(), 0);
    EXPECT_EQ(text(root, "Label_table"), getText("302100"));
    EXPECT_EQ(text(root, "Label_16"), "Rex_9");
    EXPECT_TRUE(visible(root, "Image_13"));
    EXPECT_EQ(text(root, "Label_11"), fmt("302102", {"(ABC)Lions"}));
    EXPECT_EQ(text(root, "Label_12"), fmt("302103", {"1"}));
    EXPECT_EQ(text(root, "Label_13"), fmt("302104", {"1", "250", "500"}));
    EXPECT_TRUE(visible(root, "Label_13"));
    EXPECT_EQ(text(root, "Label_14"), fmt("301802", {getTimestampDeviationString(now + 3600 * 1000, true)}));
}

TEST_F(WorldKingdomCityWindowTest, AKingdomWithoutAKingHidesHimAndAPastEndReadsZero) {
    kingdom(1, 2, "", "", 1000);
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    for (const char* name : {"Image_13", "Label_16", "Label_13"}) EXPECT_FALSE(visible(root, name)) << name;
    EXPECT_EQ(text(root, "Label_11"), fmt("302102", {" "}));
    EXPECT_EQ(text(root, "Label_14"), fmt("301801", {"00:00:00"}));
}

// Which side the player is on picks the actions; peace and the cross-server
// rules dim them.
TEST_F(WorldKingdomCityWindowTest, TheSidesActionsAndWhenTheyAreBright) {
    const struct {
        int server;
        int status;
        const char* kingAlliance;
        bool friendSide;
        bool b22, b23, b24;
    } cases[] = {
        {1, 2, "a1", true, false, false, false},   // peace, king's side
        {1, 2, "a9", false, false, false, false},  // peace, other side
        {1, 3, "a1", true, true, true, false},     // war, king's side, no troops of ours
        {1, 3, "a9", false, true, true, true},     // war, other side, own kingdom
        {3, 3, "a9", false, false, false, false},  // war in another kingdom
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.server) + "/" + std::to_string(c.status) + "/" + c.kingAlliance);
        kingdom(c.server, c.status, "k", c.kingAlliance);
        WorldKingdomCityWindow* window = open(c.server);
        ASSERT_NE(window, nullptr);
        engine::Widget* root = window->getRootWidget();
        auto* b22 = dynamic_cast<engine::Button*>(getWidget(root, "Button_22"));
        ASSERT_NE(b22, nullptr);
        EXPECT_EQ(b22->getTitleText(), getText(c.friendSide ? "B100045" : "B100037"));
        EXPECT_EQ(visible(root, "Image_23"), !c.friendSide);
        EXPECT_EQ(bright(root, "Button_22"), c.b22);
        EXPECT_EQ(bright(root, "Button_23"), c.b23);
        EXPECT_EQ(bright(root, "Button_24"), c.b24);
        // A dimmed action never closes the popup.
        if (!c.b24) {
            tapOnChild(root, "Button_24");
            EXPECT_EQ(top<WorldKingdomCityWindow>(), window);
        }
        popup->closeAllWindows();
        step();
    }
}

// The popup follows its kingdom's data on the first frame and every tenth.
TEST_F(WorldKingdomCityWindowTest, RefreshesOnTheFirstFrameAndEveryTenth) {
    kingdom(1, 2, "k1", "a9");
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    EXPECT_FALSE(bright(root, "Button_22"));
    // Frame by frame to the next refresh, within ten frames.
    kingdom(1, 3, "k1", "a9");
    int frames = 0;
    while (!bright(root, "Button_22") && frames < WorldKingdomCityWindow::kRefreshEveryFrames) {
        step();
        ++frames;
    }
    ASSERT_TRUE(bright(root, "Button_22"));
    EXPECT_GE(frames, 1) << "the data is read on a frame";
    // Then the frames up to the tenth show what that refresh read.
    kingdom(1, 2, "k1", "a9");
    for (int i = 1; i < WorldKingdomCityWindow::kRefreshEveryFrames; ++i) {
        step();
        EXPECT_TRUE(bright(root, "Button_22")) << "frame " << i << " after a refresh";
    }
    step();
    EXPECT_FALSE(bright(root, "Button_22"));
}

TEST_F(WorldKingdomCityWindowTest, WithoutWarDataOnlyTheKingdomIsStored) {
    kingdom(1, 2, "k1", "a9");
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    const std::string before = text(window->getRootWidget(), "Label_12");
    window->updateInfo(42);
    EXPECT_EQ(window->getShownKingdom(), 42);
    EXPECT_EQ(text(window->getRootWidget(), "Label_12"), before);
}

// The information window opens over the popup and gives it back on close.
TEST_F(WorldKingdomCityWindowTest, InformationOverThePopupAndBack) {
    kingdom(1, 2, "k1", "a9");
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    tapOnChild(window->getRootWidget(), "Button_25");
    auto* info = top<WorldKingdomCityInfoWindow>();
    ASSERT_NE(info, nullptr);
    engine::Widget* root = info->getRootWidget();
    EXPECT_EQ(text(root, "Label_table"), getText("W500024"));
    EXPECT_EQ(text(root, "Label_2"), getText("W500025"));
    for (const char* name : {"Button_bookmark", "Label_1", "Label_3", "Button_1", "Button_2"})
        EXPECT_FALSE(visible(root, name)) << name;
    tapOnChild(root, "Button_3");
    EXPECT_EQ(top<WorldKingdomCityWindow>(), window);
}

TEST_F(WorldKingdomCityWindowTest, TheCityScreenButtonClosesAndOpensTheKingdomScreen) {
    kingdom(1, 2, "k1", "a9");
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    tapOnChild(window->getRootWidget(), "Button_21");
    EXPECT_EQ(top<WorldKingdomCityWindow>(), nullptr);
    auto* screen = dynamic_cast<WorldKingdomCityLayer*>(scene->getChildByTag(1710));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getServerId(), 1);
}

// Without an alliance the actions close the popup and only then offer to join.
TEST_F(WorldKingdomCityWindowTest, WithoutAnAllianceTheActionsOfferToJoinOne) {
    AllianceDataManager::getInstance()->setAllianceId("");
    kingdom(1, 3, "k1", "a9");
    WorldKingdomCityWindow* window = open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(bright(window->getRootWidget(), "Button_22"));
    tapOnChild(window->getRootWidget(), "Button_22");
    EXPECT_EQ(top<WorldKingdomCityWindow>(), nullptr);
}

// The long rules hang from the top of the screen, let touches through and
// close on the down button.
TEST_F(WorldKingdomCityWindowTest, TheDetailWindowFillsTheScreenBelowItsMarginAndClosesOnDown) {
    WorldController::getInstance()->showKingdomCityDetailInfoWindow();
    step();
    auto* window = top<WorldKingdomCityDetailInfoWindow>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();
    EXPECT_FLOAT_EQ(window->getContentSize().height, screen.height - WorldKingdomCityDetailInfoWindow::kFreeHeight);
    EXPECT_FLOAT_EQ(getWidget(root, "Panel_15")->getContentSize().height, window->getContentSize().height);
    EXPECT_EQ(text(root, "Label_top"), getText("302300"));
    EXPECT_EQ(text(root, "Label_12"), getText("302302"));
    for (const char* name : {"Label_31", "Label_32", "Label_41", "Label_42"}) EXPECT_FALSE(visible(root, name)) << name;
    // Touches pass through the window to the map: the popup layer routes them.
    stagefixture::Touches touches(popup_test::kViewHeight);
    EXPECT_FALSE(window->onClickAndClose(touches.on(root, "Label_top")));
    EXPECT_TRUE(popup->onClick(touches.on(root, "Button_down")));
    EXPECT_EQ(top<WorldKingdomCityDetailInfoWindow>(), nullptr);
}
