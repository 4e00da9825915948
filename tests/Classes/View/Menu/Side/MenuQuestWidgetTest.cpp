/*
 * Checks that the help icon opens the FAQs on a tap and, once that session ends, flies away and
 * stays away. The tap marks the FAQs as opened by this widget; the session-end notice acts only
 * when that mark is set. The widget then hides, clears the stored show flag and leaves a tagged
 * copy flying on the main scene's guide layer, where flying() finds it.
 */
#include "View/Menu/Side/MenuQuestWidget.h"

#include <memory>
#include <string>
#include <vector>

#include "../../../Plugin/RecordingSupportPlatform.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/HelpshiftSDK.h"
#include "SideStage.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/MainScene.h"
#include "PlatformStandIn.h"

namespace {

using side_test::SideStage;

class CountingSupport : public RecordingSupportPlatform {
public:
    // Only the number of calls matters to the tests, so the arguments are dropped.
    void showFAQs(const std::vector<std::string>&) override { ++faqs; }
    int faqs = 0;
};

// The help icon on the main scene's HUD, with its guide layer for the flight.
class MenuQuestWidgetTest : public SideStage {
protected:
    void SetUp() override {
        SideStage::SetUp();
        const std::string fixtures = KC_TEST_FIXTURES;
        engine::FileUtils::getInstance().setSearchPaths(
            {fixtures + "/hudbottom/", fixtures + "/alerts/", fixtures + "/../../../assets/"});
        GlobalData::purge();
        GameUser::getInstance()->setId("31");
        registerAnimation(MenuQuestWidget::kAnimation);
        supportStandIn_.put(support.get());
        mainScene = MainScene::create();
        ASSERT_NE(mainScene, nullptr);
        engine::Director::getInstance().runWithScene(mainScene);
        step();
        // The flying copy is looked up on this layer, so without it flying() would go through a
        // null pointer.
        ASSERT_NE(mainScene->getGuideLayer(), nullptr);
        // Set again for each test and before the widget is created, because the flight turns the
        // flag off.
        LocalDataManager::getInstance()->setUserShouldShowQuestIcon(true);
        widget = MenuQuestWidget::create();
        ASSERT_NE(widget, nullptr);
        // The flight has to start from this very point, which the last test checks on the copy.
        widget->setPosition(engine::Vec2(40, 600));
        mainScene->addChild(widget);
    }
    void TearDown() override {
        supportStandIn_.end();
        GameUser::getInstance()->setId("");
        GlobalData::purge();
        SideStage::TearDown();
    }
    // Null when no copy is in the air, both before a flight and after it has finished.
    engine::Node* flying() const { return mainScene->getGuideLayer()->getChildByTag(MenuQuestWidget::kFlyingTag); }
    static void sessionEnds() {
        engine::NotificationCenter::getInstance().postNotification(MenuQuestWidget::kSessionEnd);
    }

    std::shared_ptr<CountingSupport> support = std::make_shared<CountingSupport>();
    PlatformStandIn<HelpshiftPlatformSDK> supportStandIn_;
    MainScene* mainScene = nullptr;
    MenuQuestWidget* widget = nullptr;
};

TEST_F(MenuQuestWidgetTest, ATapOnTheQuestionMarkOpensTheFaqsAndATapBesideItDoesNot) {
    ASSERT_NE(widget->getQuestArmature(), nullptr);
    EXPECT_EQ(widget->getQuestArmature()->getAnimator()->getCurrentMovementId(), "Animation1");
    EXPECT_FALSE(widget->onClick(touchAt(engine::Vec2(600, 100))));
    EXPECT_FALSE(widget->isFaqOpened());
    EXPECT_TRUE(widget->onClick(touches.onNode(widget->getQuestArmature())));
    EXPECT_TRUE(widget->isFaqOpened());
    EXPECT_EQ(support->faqs, 1);
}

TEST_F(MenuQuestWidgetTest, TheEndOfASessionNotOpenedHereChangesNothing) {
    // No tap came before, so this stands for a support session opened from some other place.
    sessionEnds();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(flying(), nullptr);
    EXPECT_TRUE(LocalDataManager::getInstance()->userShouldShowQuestIcon());
}

TEST_F(MenuQuestWidgetTest, AfterTheFaqsTheIconFliesAwayOnceAndForAll) {
    ASSERT_TRUE(widget->onClick(touches.onNode(widget->getQuestArmature())));
    sessionEnds();
    // The icon and its stored flag go at once, without waiting for the flight to finish.
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(LocalDataManager::getInstance()->userShouldShowQuestIcon());
    engine::Node* copy = flying();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getPositionX(), 40);
    EXPECT_FLOAT_EQ(copy->getPositionY(), 600);
    // Half a second in, the same copy is still there and has moved down from 600.
    step(0.25f, 2);
    ASSERT_EQ(flying(), copy);
    EXPECT_LT(copy->getPositionY(), 600);
    // A second end while the copy still flies neither doubles nor restarts it.
    sessionEnds();
    // Counted over all children, since a lookup by tag returns a single node and would not reveal
    // a second copy.
    int copies = 0;
    for (engine::Node* child : mainScene->getGuideLayer()->getChildren())
        copies += child->getTag() == MenuQuestWidget::kFlyingTag ? 1 : 0;
    EXPECT_EQ(copies, 1);
    // Brings the flight to 1.25 seconds in all, by which time the copy has removed itself.
    step(0.25f, 3);
    EXPECT_EQ(flying(), nullptr);
}

}  // namespace
