/*
 * Follows the offer icon from hidden, through its stand-by animation, to the animation of the pack
 * itself. The shop's answer stores a pack, updateGiftBag() picks it by id, and the icon shows the
 * stand-by for as long as the pack's animation is not downloaded. A finished download does not
 * swap the animation by itself here: the test calls updateGiftBag() again with the same id. Time
 * checks compare the label with the formatting function's own result at the same clock.
 */
#include "View/Menu/Side/MenuGiftBagWidget.h"

#include <string>

#include "../../../Controller/DownloadTestFixture.h"
#include "2d/Scene.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ArmatureDownloadController.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "ScreenCheck.h"
#include "ServerFileList.h"
#include "StageFixture.h"
#include "Touches.h"
#include "ui/Text.h"

namespace {

// Served as the texture's plist in the download test; its frames entry is a plain string, not a
// real frame table.
const std::string kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><string>x</string>"
    "</dict></plist>";

// The offer icon on a plain scene, its packs stored by the shop's answer, with
// the download service fetching a pack's animation from the scripted HTTP
// transport.
class MenuGiftBagWidgetTest : public DownloadTestFixture {
protected:
    void SetUp() override {
        DownloadTestFixture::SetUp();
        LanguageConfig::getInstance()->loadFile("none");
        ASSERT_TRUE(server_file_list::arrive(*transport, kBase, {}));
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/");
        // Fills in view and scene, which are null until here; every test puts its widget on that
        // scene.
        stagefixture::open(stagefixture::Setup{"giftbag", 640, 1136, 1136, kNowMs}, view, scene);
        UserManager::getInstance();
    }
    void TearDown() override {
        // The skeleton store is shared by the whole process. A dragon_pack left in it could be
        // found by a later test that expects the stand-by.
        engine::SkeletonStore::getInstance().remove("dragon_pack");
        DownloadTestFixture::TearDown();
    }
    // The shop's answer ("eones") holding the one pack, and the frame that applies it.
    void offer(int id, const std::string& animation, int64_t end) {
        // The end time is in milliseconds here, unlike the prize record of the online chest, which
        // carries seconds.
        const engine::ValueMap pack{{"id", id}, {"json", animation}, {"endtime", end}};
        ExtensionHandler::getInstance()->handle(
            {{"cmd", "eones"}, {"params", engine::ValueMap{{"giftbag_list", engine::ValueVector{engine::Value(pack)}}}}});
        run(1);
    }
    std::string timeShown() const { return ui_get_child_text(widget->getRootWidget(), "Label_time")->getString(); }

    static constexpr int64_t kNowMs = 1'800'000'000'000;
    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    // Set by each test before it calls timeShown(), which uses it unchecked.
    MenuGiftBagWidget* widget = nullptr;
    stagefixture::Touches touches{1136};
};

TEST_F(MenuGiftBagWidgetTest, HiddenUntilAKnownPackIsSetAndATapOnItMeanwhileIsNotTaken) {
    widget = stagefixture::addCreated<MenuGiftBagWidget>(scene);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->getRootWidget()->isVisible());
    EXPECT_FALSE(widget->onClick(touches.onNode(widget->getRootWidget())));
    // No pack 5 was ever offered, so the icon stays hidden and its id stays 0.
    widget->updateGiftBag(5);
    EXPECT_FALSE(widget->getRootWidget()->isVisible());
    EXPECT_EQ(widget->getGiftBagId(), 0);
}

TEST_F(MenuGiftBagWidgetTest, TheStandByShowsUntilThePacksAnimationIsDownloadedThenThePacksOwn) {
    widget = stagefixture::addCreated<MenuGiftBagWidget>(scene);
    ASSERT_NE(widget, nullptr);
    // One hour after kNowMs: 3'600'000 milliseconds.
    const int64_t end = kNowMs + 3'600'000;
    offer(7, "dragon_pack", end);
    widget->updateGiftBag(7);
    ASSERT_NE(widget->getGiftArmature(), nullptr);
    EXPECT_TRUE(widget->getRootWidget()->isVisible());
    // The pack names dragon_pack, but nothing of it is downloaded yet, so the widget reports the
    // stand-by name and plays another skeleton.
    EXPECT_EQ(widget->getAnimationName(), MenuGiftBagWidget::kStandBy);
    EXPECT_EQ(widget->getGiftArmature()->getSkeletonName(), "json_exchange_1");
    EXPECT_EQ(widget->getGiftArmature()->getAnimator()->getCurrentMovementId(), "exchange");
    EXPECT_EQ(widget->getGiftArmature()->getLocalZOrder(), -1);
    EXPECT_EQ(timeShown(), getTimestampDeviationString(end, true));
    // Drawn before its frame, which paints no ground: the player sees it.
    for (const screen_check::Finding& finding : screen_check::checkScene(scene)) {
        // Other findings of the screen check are let through; only one that says something is
        // hidden under something else fails the test.
        EXPECT_EQ(finding.what.find(" is hidden under "), std::string::npos) << finding.what;
    }

    // The download service fetches the pack's animation.
    observe("pack_ready");
    transport->setReply(url("csb/dragon_pack.csb"),
                        ok("{\"name\": \"dragon_pack\", \"movements\": [{\"name\": \"exchange\", \"duration\": 1}]}"));
    // The skeleton, its texture and the plist are three separate requests, and each needs its
    // scripted reply before downloadArmature() asks for it.
    transport->setReply(url("csb/dragon_pack0.png"), ok("png-bytes-0123"));
    transport->setReply(url("csb/dragon_pack0.plist"), ok(kPlist));
    ASSERT_TRUE(ArmatureDownloadController::downloadArmature("dragon_pack", "pack_ready"));
    ASSERT_TRUE(runUntil([&] { return postedCount("pack_ready") == 1; }));
    ASSERT_TRUE(ArmatureDownloadController::isArmatureDownloaded("dragon_pack"));

    // The same id rebuilds while the stand-by stands in: the next call shows the pack's own.
    widget->updateGiftBag(7);
    EXPECT_EQ(widget->getAnimationName(), "dragon_pack");
    ASSERT_NE(widget->getGiftArmature(), nullptr);
    EXPECT_EQ(widget->getGiftArmature()->getSkeletonName(), "dragon_pack");
    // The stand-by node has gone: one animation under the frame.
    int animations = 0;
    for (engine::Node* child : widget->getRootWidget()->getChildren())
        animations += dynamic_cast<engine::SkeletonNode*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(animations, 1);
    EXPECT_TRUE(widget->onClick(touches.onNode(widget->getRootWidget())));
    // Kept to compare pointers: the same node after another call proves that the widget left its
    // animation alone now that the pack's own is showing.
    engine::SkeletonNode* own = widget->getGiftArmature();
    // Nothing changed: nothing is rebuilt.
    widget->updateGiftBag(7);
    EXPECT_EQ(widget->getGiftArmature(), own);
}

TEST_F(MenuGiftBagWidgetTest, TheTimeLeftRefreshesEveryTenthFrameAndStaysClampedAfterTheEnd) {
    widget = stagefixture::addCreated<MenuGiftBagWidget>(scene);
    ASSERT_NE(widget, nullptr);
    // Read from the clock rather than from kNowMs, so the end lies five seconds ahead of whatever
    // the time is now.
    const int64_t end = engine::Clock::nowMillis() + 5000;
    offer(3, "none_here", end);
    widget->updateGiftBag(3);
    EXPECT_EQ(widget->getAnimationName(), MenuGiftBagWidget::kStandBy);
    // Jumps a minute past the end without running the frames in between.
    engine::Clock::setMillis(end + 60000);
    // Any ten frames in a row hold one refresh, so eleven are enough wherever the frame counter
    // stands.
    run(11);
    // The expected text is worked out after the jump too, so both sides are the text for a time
    // already past. The icon itself stays visible after the end.
    EXPECT_EQ(timeShown(), getTimestampDeviationString(end, true));
    EXPECT_TRUE(widget->getRootWidget()->isVisible());
    // An unknown id changes nothing.
    widget->updateGiftBag(99);
    EXPECT_EQ(widget->getGiftBagId(), 3);
}

}  // namespace
