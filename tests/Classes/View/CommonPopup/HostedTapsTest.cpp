// Taps on the popup host's widget windows, answered by the host's rule for
// the window kind: which close the layer, which pass on, which are not used.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "CommonPopupStage.h"
#include "LogCapture.h"
#include "../../Plugin/Kivo/FakePlatformSDK.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "../../Plugin/RecordingSupportPlatform.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/SFSClient.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceWarData.h"
#include "View/Account/AccountChooseWindow.h"
#include "Plugin/NotificationSDK.h"
#include "platform/PlatformSlot.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "View/CommonPopupLayer.h"
#include "core/Touch.h"
#include "Constants/DeviceConstants.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "TransportStandIn.h"
#include "PlatformStandIn.h"

namespace {

class HostedTapsTest : public common_popup_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/common/", std::string(KC_TEST_FIXTURES) + "/hosted/"});
        // The rich pack fills only for a pack the shop holds.
        RechargeDataManager::getInstance()->addGiftBagDatas(
            engine::ValueVector{engine::Value(engine::ValueMap{{"id", engine::Value(1)}})});
        // The account windows' pictures, as the game's sprite sheets hold them.
        engine::Texture* texture = engine::Texture::createWithSize("account", 32, 32);
        for (const char* frame :
             {"register_001.png", "register_002.png", "register_003.png", "account_icon.png", "facebook_icon.png"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), frame);
        }
    }
    void TearDown() override {
        RechargeDataManager::getInstance()->clearGiftBagDatas();
        for (engine::Touch* touch : touches) touch->release();
        Stage::TearDown();
    }
    // A touch on the middle of the named widget of the window shown last, or
    // on the screen's top right corner for no name.
    engine::Touch* touchOn(const char* name) {
        engine::Vec2 p(common_popup_test::kViewWidth - 1, common_popup_test::kViewHeight - 1);
        if (name != nullptr) {
            engine::Widget* window = dynamic_cast<engine::Widget*>(host()->getChildren().back());
            engine::Widget* widget = ui_get_child_widget(window, name);
            EXPECT_NE(widget, nullptr) << name;
            if (widget != nullptr) {
                const engine::Size size = widget->getContentSize();
                p = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
            }
        }
        auto* touch = new engine::Touch();
        common_popup_test::place(*touch, p.x, p.y);
        touches.push_back(touch);
        return touch;
    }

    std::vector<engine::Touch*> touches;
};

struct TapCase {
    const char* label;
    std::function<void()> open;
    const char* widget;  // null: a tap on no window
    bool handled;
    bool closes;
};

class HostedTapsTableTest : public HostedTapsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void runCases();
};

void HostedTapsTableTest::runCases() {
    AllianceWarData war(2);
    auto hero = [] { CommonPopupLayer::showHeroConfirm("t", "x", nullptr, "b"); };
    auto choose = [] { CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode::FirstChoice); };
    const std::vector<TapCase> cases = {
        {"boosts close", [] { CommonPopupLayer::showHeroBoosts(); }, "Button_close", true, true},
        {"boosts elsewhere", [] { CommonPopupLayer::showHeroBoosts(); }, nullptr, false, false},
        {"hero close", hero, "Button_close", true, true},
        {"hero confirm", hero, "Button_1", true, true},
        {"hero plain cancel", hero, "Button_left", false, false},
        {"bounty close", [] { CommonPopupLayer::showBounty(); }, "Button_close", true, true},
        {"bounty confirm", [] { CommonPopupLayer::showBounty(); }, "Button_2", true, false},
        {"join confirm", [] { CommonPopupLayer::showJoinAllianceBenefit(); }, "Button_8", true, true},
        {"join elsewhere", [] { CommonPopupLayer::showJoinAllianceBenefit(); }, nullptr, false, false},
        {"streak close", [] { CommonPopupLayer::showGoldStreak(true); }, "Button_close", true, true},
        {"pack close", [] { CommonPopupLayer::showRechargeBag(1, nullptr); }, "Button_close", true, true},
        {"pack buy", [] { CommonPopupLayer::showRechargeBag(1, nullptr); }, "Button_buy", true, false},
        {"rich close", [] { CommonPopupLayer::showRechargeRichBag(1); }, "Button_close", true, true},
        {"rich buy", [] { CommonPopupLayer::showRechargeRichBag(1); }, "Button_buy", true, false},
        {"choice close", choose, "Button_close", true, true},
        {"choice have", choose, "Button_have", false, false},
        {"facebook yes", [] { CommonPopupLayer::showBindFacebookSuccess(); }, "Button_yes", true, true},
        {"terms yes", [] { CommonPopupLayer::showLawsInfoConfirm(); }, "Button_yes", true, false},
        {"create left", [] { CommonPopupLayer::showCreateJUXAccount(); }, "Button_left", true, true},
        {"create right", [] { CommonPopupLayer::showCreateJUXAccount(); }, "Button_right", false, false},
        {"verify yes", [] { CommonPopupLayer::showVerifyEmail("a@b.c"); }, "Button_yes", true, true},
        {"mail bound yes", [] { CommonPopupLayer::showBindEmailSuccess(); }, "Button_yes", true, true},
        {"login close", [] { CommonPopupLayer::showMiniLogin(); }, "Button_close", true, true},
        {"login mail", [] { CommonPopupLayer::showMiniLogin(); }, "Button_mail", false, false},
        {"forget close", [] { CommonPopupLayer::showForgetPassword(); }, "Button_6_0", true, true},
        {"forget send", [] { CommonPopupLayer::showForgetPassword(); }, "Button_6", false, false},
        {"instructions close", [] { CommonPopupLayer::showOperateInstructions(); }, "Button_close", true, true},
        {"not valid ok", [] { CommonPopupLayer::showEmailNotValid("a@b.c", 0); }, "Button_ok", true, true},
        {"password close", [] { CommonPopupLayer::showConfirmPassword("a@b.c", 0); }, "Button_6_0", true, true},
        {"password send", [] { CommonPopupLayer::showConfirmPassword("a@b.c", 0); }, "Button_6", false, false},
        // No password typed: the confirm button is dim and takes no tap.
        {"password no purpose", [] { CommonPopupLayer::showConfirmPassword("a@b.c", 5); }, "Button_6", false, false},
        {"frequency ok", [] { CommonPopupLayer::showPinCodeFrequency(); }, "Button_ok", false, false},
        {"pin close", [] { CommonPopupLayer::showPinCodeSetting(); }, "Button_close", true, true},
        {"forget pin no", [] { CommonPopupLayer::showForgetPinCode(); }, "Button_no", true, true},
        {"forget pin yes", [] { CommonPopupLayer::showForgetPinCode(); }, "Button_yes", true, false},
        {"rate close", [] { CommonPopupLayer::showRate(); }, "Button_close", true, true},
        {"rate star", [] { CommonPopupLayer::showRate(); }, "Panel_3", true, false},
        {"rate send", [] { CommonPopupLayer::showRate(); }, "Button_bt", true, true},
        {"reinforce close", [&war] { CommonPopupLayer::showAllianceWarReinforce(war); }, "Button_28", true, true},
        {"reinforce cancel", [&war] { CommonPopupLayer::showAllianceWarReinforce(war); }, "Button_right", true, true},
        {"reinforce elsewhere", [&war] { CommonPopupLayer::showAllianceWarReinforce(war); }, nullptr, false, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.open();
        CommonPopupLayer* layer = host();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->onClick(touchOn(c.widget)), c.handled);
        EXPECT_EQ(layer->isClosePending(), c.closes);
        step();
        EXPECT_EQ(host() == nullptr, c.closes);
        // Each case starts on a fresh layer.
        if (host() != nullptr) {
            host()->closeLayer();
            step();
        }
        ASSERT_EQ(host(), nullptr);
    }
}

// The layouts the game ships answer as the test layouts do, and hold every
// widget the windows look up (a missing one is logged as an error).
TEST_P(HostedTapsTableTest, EachKindAnswersItsTapsByItsRule) {
    // Only the layouts of the folder: its "ui" beside nothing else.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string only = files.getWritablePath() + "hosted_layouts/";
    std::error_code error;
    std::filesystem::remove_all(only, error);
    std::filesystem::create_directories(only, error);
    std::filesystem::create_directory_symlink(std::string(KC_TEST_FIXTURES) + GetParam() + "ui", only + "ui", error);
    ASSERT_FALSE(error) << error.message();
    // The join benefit's tap opens the join screen, the alliance screens' own
    // layouts and frame lists: those come from the game's assets.
    files.setSearchPaths({only, std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
    // The main scene's HUD asks the host for deep links; no host runs here.
    engine::PlatformSlot<NotificationPlatformSDK>::StandIn noPush(nullptr);
    // The rating's send reaches the support desk and the game server: both
    // recorded here, so no question goes to a host that is not there.
    auto support = std::make_shared<RecordingSupportPlatform>();
    PlatformStandIn<HelpshiftPlatformSDK> useSupport(support.get());
    RecordingPlatformClient server;
    server.connected = true;
    TransportStandIn useServer(&server);
    // The rich pack's buy names this device, as a stored id from an earlier
    // run gives it.
    engine::UserStore::getInstance().setStringForKey(QWN_DEVICE_UID, "device-1");
    // The join benefit's new flow asks the device's language.
    FakePlatformSDK device;
    PlatformStandIn<ZUBPlatformSDK> useDevice(&device);
    LogCapture log;
    runCases();
    EXPECT_EQ(log.errorCount(), 0u) << log.errorLines();
}

INSTANTIATE_TEST_SUITE_P(Layouts, HostedTapsTableTest, ::testing::Values("/hosted/", "/../../../assets/"));

TEST_F(HostedTapsTest, TheTermsButtonOpensTheAccountFormOnTheSameLayer) {
    CommonPopupLayer::showLawsInfoConfirm();
    CommonPopupLayer* layer = host();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->onClick(touchOn("Button_yes")));
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kCreateJUXAccount);
    EXPECT_TRUE(layer->isWindowShowing());
    // The form now takes the taps: its cancel closes the layer.
    EXPECT_TRUE(layer->onClick(touchOn("Button_left")));
    EXPECT_TRUE(layer->isClosePending());
}

TEST_F(HostedTapsTest, ATapOnTheScreenReachesTheRatingWindowThroughTheTouchChain) {
    CommonPopupLayer::showRate();
    step();
    ASSERT_NE(host(), nullptr);
    engine::Widget* window = dynamic_cast<engine::Widget*>(host()->getChildren().back());
    tapOn(ui_get_child_widget(window, "Button_close"));
    step();
    EXPECT_EQ(host(), nullptr);
}

}  // namespace
