/*
 * Drives the blog, casino, like, join-alliance and rate icons of the side HUD with made-up touches
 * and reads back what became visible, opened or was sent. Records go in through shared stores such
 * as CasinoData and FacebookLikeUrl, a frame or more is stepped where an icon has to follow a
 * change, and onClick() tells whether the tap was taken. Links end in a recorder put in place of
 * the Facebook platform, windows in a popup layer handed to the WindowController. Both
 * replacements are process-wide, so TearDown withdraws them before the stage goes.
 */
#include "View/Menu/Side/HudSideWidgets.h"
#include "Constants/ui/text.h"

#include <memory>
#include <string>
#include <vector>

#include "Config/BlogConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/CasinoData.h"
#include "LogCapture.h"
#include "Plugin/FacebookLikeUrl.h"
#include "Plugin/FacebookPlatformSDK.h"
#include "Plugin/FacebookSDK.h"
#include "SideStage.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/Side/FacebookLikeWindow.h"
#include "View/Notices.h"
#include "ui/Text.h"
#include "PlatformStandIn.h"

namespace {

using side_test::SideStage;

class LinkRecorder : public FacebookPlatformSDK {
public:
    void logAchievedLevel(int32_t) override {}
    void logCompletedTutorial(const std::string&) override {}
    void openURL(const std::string& fburl, const std::string& url) override { opened.push_back(fburl + "|" + url); }
    void login(FacebookLoginCallback) override {}
    void logout() override {}
    void inviteFriends(const std::string&, const std::string&) override {}
    std::vector<std::string> opened;
};

class HudSideWidgetsTest : public SideStage {
protected:
    void SetUp() override {
        // The base comes first because the popup layer below is added to the inherited scene.
        SideStage::SetUp();
        GameUser::getInstance()->setId("77");
        registerAnimation(CasinoMenuWidget::kAnimation);
        popup = PopupLayer::create();
        // A fatal failure here skips the test body, yet TearDown still runs.
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        WindowController::getInstance()->setPopupLayer(popup);
        // Only a raw pointer is handed over; the fixture's links member keeps the recorder alive
        // until end() is called in TearDown.
        facebookStandIn_.put(links.get());
    }
    void TearDown() override {
        facebookStandIn_.end();
        FacebookSDK::getInstance()->resetLikeURL();
        // The controller outlives the test, so it must not keep a pointer to a layer that goes
        // with this scene.
        WindowController::getInstance()->setPopupLayer(nullptr);
        CasinoData::resetCasinoData();
        BuildingDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->setId("");
        SideStage::TearDown();
    }
    static void casino(int freeTimes) {
        // The count sits one level down, as in the record the store takes: casino(2) stores
        // {"user_casino": {"free_times": 2}}.
        CasinoData::setCasinoData(
            {{"user_casino", engine::Value(engine::ValueMap{{"free_times", engine::Value(freeTimes)}})}});
    }
    static void likeLink(const std::string& fburl, const std::string& url) {
        FacebookLikeUrl::setFacebookLikeUrl({{"fburl", engine::Value(fburl)}, {"url", engine::Value(url)}});
    }
    FacebookLikeWindow* likeWindow() const {
        // Finds the window by its type and returns the first match, or null when none is open, so
        // callers assert on the result before using it.
        for (AbstractWindowWidget* window : popup->getWindows())
            if (auto* like = dynamic_cast<FacebookLikeWindow*>(window)) return like;
        return nullptr;
    }

    PopupLayer* popup = nullptr;
    // Declared before facebookStandIn_ and therefore destroyed after it, since members go in
    // reverse order.
    std::shared_ptr<LinkRecorder> links = std::make_shared<LinkRecorder>();
    PlatformStandIn<FacebookPlatformSDK> facebookStandIn_;
};

TEST_F(HudSideWidgetsTest, TheBlogIconShowsOnlyANewRecordButAlwaysItsCount) {
    struct Case {
        const char* release;
        bool shown;
    };
    // The eight-digit release shows the icon, the four-digit one does not. The count is the same
    // in both rounds, which shows that the label is filled even on a hidden icon.
    for (const Case& c : {Case{"20260101", true}, Case{"2026", false}}) {
        SCOPED_TRACE(c.release);
        BlogConfig::addBlogConfig({{"language", engine::Value("default")},
                                   {"new_message", engine::Value(12345)},
                                   {"release", engine::Value(c.release)}});
        BlogMenuWidget* blog = add<BlogMenuWidget>();
        ASSERT_NE(blog, nullptr);
        EXPECT_EQ(blog->getRootWidget()->isVisible(), c.shown);
        EXPECT_EQ(ui_get_child_text(blog->getRootWidget(), "Label_9")->getString(), "12,345");
        // The tap must be taken exactly when the icon is visible, so one expected value serves
        // both checks.
        EXPECT_EQ(blog->onClick(touches.onNode(blog->getRootWidget())), c.shown);
        blog->removeFromParent();
    }
}

TEST_F(HudSideWidgetsTest, TheCasinoIconFollowsTheFreeDrawsAndTakesTapsOnItsAnimation) {
    MainScene* main = runMainScene();
    ASSERT_NE(main, nullptr);
    // The id 41 is what casinoScreenUp looks for, so a screen opened for another building would
    // not be counted.
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", engine::Value(41)}, {"itemid", engine::Value(102700)}, {"level", engine::Value(3)}});
    // Each taken tap brings the casino's screen up once.
    int opened = 0;
    // The first step lets a requested screen come up, and the closing lines take it down again.
    // Without them a screen left open would be counted once more by the next call.
    auto casinoScreenUp = [&] {
        step();
        auto* screen = dynamic_cast<NewBuildingLayer*>(main->getChildByTag(screen_tag::kNewBuildingLayer));
        if (screen != nullptr && screen->isVisible() && screen->getBuildingId() == 41) ++opened;
        main->closeUILayers();
        step();
    };
    CasinoMenuWidget* icon = add<CasinoMenuWidget>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getIconArmature(), nullptr);
    // No record: hidden, and a tap on its place is not taken.
    EXPECT_FALSE(icon->getRootWidget()->isVisible());
    EXPECT_FALSE(icon->getIconArmature()->isVisible());
    EXPECT_FALSE(icon->onClick(touches.onNode(icon->getIconArmature())));
    // Also called after refused taps: a screen opened by mistake would raise the count checked at
    // the end.
    casinoScreenUp();
    // A record with no free draws left hides the icon just as a missing record does; only a count
    // above zero, here 2, brings it up.
    casino(0);
    step(1.0f, 2);
    EXPECT_FALSE(icon->getIconArmature()->isVisible());
    casino(2);
    step(1.0f, 2);
    EXPECT_TRUE(icon->getRootWidget()->isVisible());
    EXPECT_TRUE(icon->getIconArmature()->isVisible());
    EXPECT_EQ(ui_get_child_text(icon->getRootWidget(), "Label_12")->getString(), game::ui::getText("205302"));
    // The animation is 120 points wide around (63, 70): its top sticks out of the 140-point frame.
    EXPECT_TRUE(icon->onClick(touchAt(icon->convertToWorldSpace(engine::Vec2(63, 128)))));
    casinoScreenUp();
    EXPECT_TRUE(icon->onClick(touches.onNode(icon->getRootWidget())));
    casinoScreenUp();
    EXPECT_FALSE(icon->onClick(touchAt(engine::Vec2(600, 1000))));
    casinoScreenUp();
    // Four taps were made: one while hidden, one on the animation's top, one on the frame and one
    // far away. Only the middle two may open the screen, and the stage's own counter has to agree.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(openedScreens, 2);
}

TEST_F(HudSideWidgetsTest, TheLikeIconOpensItsWindowWhichOpensOnlySafeLinksAndEndsTheOffer) {
    struct Case {
        const char* fburl;
        const char* url;
        const char* opened;  // empty: nothing opened, no "fl"
    };
    for (const Case& c : {Case{"", "https://social.test/kc", "|https://social.test/kc"},
                          Case{"fb://page/1", "https://social.test/kc", "|https://social.test/kc"},
                          Case{"fb://page/1", "http://social.test/kc", ""}}) {
        SCOPED_TRACE(c.url);
        links->opened.clear();
        // Emptied each round so that sent("fl") counts this round's requests alone.
        transport.clear();
        likeLink(c.fburl, c.url);
        FacebookLikeMenuWidget* icon = add<FacebookLikeMenuWidget>();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->getRootWidget()->isVisible());
        EXPECT_TRUE(icon->onClick(touches.onNode(icon->getRootWidget())));
        FacebookLikeWindow* window = likeWindow();
        ASSERT_NE(window, nullptr);
        // A touch on the window itself is not claimed by the staying handler; the button is
        // handled by onClickAndClose() below.
        EXPECT_FALSE(window->onClickAndStay(touches.onNode(window)));
        LogCapture log;
        EXPECT_TRUE(window->onClickAndClose(touches.on(window->getRootWidget(), "Button_like")));
        const std::string expected = c.opened;
        EXPECT_EQ(links->opened, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        EXPECT_EQ(sent("fl"), expected.empty() ? 0 : 1);
        // A refusal is logged whenever part of the link was dropped: not in round one, but in
        // rounds two and three, although round two still opens a page.
        EXPECT_EQ(log.contains("refused like link"), std::string(c.fburl) == "fb://page/1" || expected.empty());
        popup->closeAllWindows();
        step(1.0f, 2);
        // The offer ends with the window, even in the round where no link was opened.
        EXPECT_FALSE(icon->getRootWidget()->isVisible());
        icon->removeFromParent();
    }
}

TEST_F(HudSideWidgetsTest, ClosingTheLikeWindowEndsTheOfferWithoutARequest) {
    likeLink("", "https://social.test/kc");
    FacebookLikeWindow* window = FacebookLikeWindow::create();
    ASSERT_NE(window, nullptr);
    // No popup layer holds this window, so the test keeps its own reference while the tap closes
    // it; release() below gives it back.
    window->retain();
    EXPECT_EQ(ui_get_child_text(window->getRootWidget(), "Label_top")->getString(), game::ui::getText("W10009"));
    EXPECT_TRUE(window->onClickAndClose(touches.on(window->getRootWidget(), "Button_close")));
    window->release();
    // The release pool lets go of it at the end of the frame.
    step();
    EXPECT_FALSE(FacebookLikeUrl::getFacebookLikeUrl()->hasUrl());
    EXPECT_EQ(sent("fl"), 0);
    EXPECT_TRUE(links->opened.empty());
}

TEST_F(HudSideWidgetsTest, TheJoinAllianceIconAsksForTheJoinWindowWithOneKey) {
    MenuJoinAllianceWidget* icon = add<MenuJoinAllianceWidget>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getIconArmature(), nullptr);
    EXPECT_EQ(icon->getIconArmature()->getAnimator()->getCurrentMovementId(), "join_league");
    EXPECT_EQ(ui_get_child_text(icon->getRootWidget(), "Label_12")->getString(), game::ui::getText("203103"));
    // The lambda copies each notice's map, so the contents can be compared after the notice is
    // gone.
    std::vector<engine::ValueMap> asked;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&asked](const engine::Notice& o) { asked.push_back(*o.map()); }, notice::kUiOpenAllianceLayer);
    EXPECT_FALSE(icon->onClick(touchAt(engine::Vec2(600, 1000))));
    EXPECT_TRUE(icon->onClick(touches.onNode(icon->getRootWidget())));
    // The tap far away came first, so a size of exactly one also proves that it posted nothing.
    ASSERT_EQ(asked.size(), 1u);
    // Comparing the whole map makes any additional key fail the test.
    EXPECT_EQ(asked[0], (engine::ValueMap{{"show_join_alliance_window", engine::Value(true)}}));
}

TEST_F(HudSideWidgetsTest, TheRateIconHidesItselfOnATap) {
    MenuRateWidget* icon = add<MenuRateWidget>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getIconArmature(), nullptr);
    EXPECT_EQ(icon->getIconArmature()->getAnimator()->getCurrentMovementId(), "evaluate");
    EXPECT_EQ(ui_get_child_text(icon->getRootWidget(), "Label_12")->getString(), game::ui::getText("203103"));
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->onClick(touches.onNode(icon->getRootWidget())));
    EXPECT_FALSE(icon->isVisible());
    // Three more one-second frames show that the widget's updates do not bring it back.
    step(1.0f, 3);
    EXPECT_FALSE(icon->isVisible());
}

}  // namespace
