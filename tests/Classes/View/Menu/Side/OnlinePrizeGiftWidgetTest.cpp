#include "View/Menu/Side/OnlinePrizeGiftWidget.h"

#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "SideStage.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/MainSceneRegistry.h"
#include "core/Color.h"
#include "ui/Text.h"

namespace {

using side_test::SideStage;

class OnlinePrizeGiftWidgetTest : public SideStage {
protected:
    void SetUp() override {
        SideStage::SetUp();
        registerAnimation(OnlinePrizeGiftWidget::kAnimation);
    }
    void prize(int status, int64_t end, int type = 0) {
        side::onlinePrize() = std::make_shared<side::OnlinePrize>();
        side::onlinePrize()->status = status;
        side::onlinePrize()->endTime = end;
        side::onlinePrize()->type = type;
    }
    OnlinePrizeGiftWidget* make() {
        OnlinePrizeGiftWidget* widget = add<OnlinePrizeGiftWidget>();
        EXPECT_NE(widget, nullptr);
        if (widget != nullptr) { EXPECT_NE(widget->getGiftArmature(), nullptr); }
        return widget;
    }
    static std::string movement(OnlinePrizeGiftWidget* widget) {
        return widget->getGiftArmature()->getAnimator()->getCurrentMovementId();
    }
    static bool greyed(OnlinePrizeGiftWidget* widget) { return widget->getGiftArmature()->getColor().r < 255; }
    std::string label(OnlinePrizeGiftWidget* widget) const {
        return ui_get_child_text(widget->getCountdownPanel(), "Label_12")->getString();
    }
    // Past the end time, then the completion's frame.
    void passEnd(OnlinePrizeGiftWidget*) { step(1.0f, 11); }

    // The prize dialogs shown in the main scene: "waiting <end>", "reward"
    // or "register".
    std::vector<std::string> shownDialogs() const {
        std::vector<std::string> shown;
        if (auto* prize = dynamic_cast<OnlinePrizeRewardDialog*>(scene->getChildByTag(screen_tag::kOnlinePrizeRewardDialog));
            prize != nullptr && prize->isVisible() && prize->isWindowShowing()) {
            shown.push_back(prize->getWindowMode() == OnlinePrizeRewardDialog::WAITING
                                ? "waiting " + std::to_string(prize->getEndTime())
                                : std::string("reward"));
        }
        if (auto* binding =
                dynamic_cast<OnlinePrizeRegisterDialog*>(scene->getChildByTag(screen_tag::kOnlinePrizeRegisterDialog));
            binding != nullptr && binding->isVisible() && binding->isWindowShowing()) {
            shown.push_back("register");
        }
        return shown;
    }
};

TEST_F(OnlinePrizeGiftWidgetTest, WithoutARecordTheChestIsHiddenAndATapIsNotTaken) {
    ASSERT_NE(runMainScene(), nullptr);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->getGiftArmature()->isVisible());
    EXPECT_FALSE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    // The record goes away after the chest showed: the tap is taken, opens nothing.
    prize(0, now() + 60000);
    widget->onGiftStatusUpdated(nullptr);
    side::onlinePrize().reset();
    EXPECT_TRUE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    step();
    EXPECT_EQ(openedScreens, 0);
    EXPECT_TRUE(shownDialogs().empty());
}

TEST_F(OnlinePrizeGiftWidgetTest, TheRecordGoesWithTheAccountOnEveryReset) {
    prize(1, now() + 60000);
    // A login, a restart, a change of server or language and a device logout
    // all empty the player state first.
    GameUser::getInstance()->resetAllData();
    EXPECT_EQ(side::onlinePrize(), nullptr);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->getGiftArmature()->isVisible());
    // The next account's record is its own.
    prize(0, now() + 60000);
    GameUser::getInstance()->resetAllData();
    EXPECT_EQ(side::onlinePrize(), nullptr);
}

TEST_F(OnlinePrizeGiftWidgetTest, TheCountdownRunsThenTheCompletionGoesOutOnceAndItsAnswerEndsTheWait) {
    const int64_t end = now() + 3000;
    prize(0, end);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(movement(widget), "closed");
    step();
    EXPECT_TRUE(widget->getCountdownPanel()->isVisible());
    EXPECT_EQ(label(widget), getTimestampDeviationString(end, true));
    // The end time equal to "now" still counts down.
    engine::Clock::setMillis(end);
    step(0.0f, 10);
    EXPECT_EQ(sent("opc"), 0);
    step(0.001f, 10);
    EXPECT_EQ(sent("opc"), 1);
    EXPECT_FALSE(widget->getCountdownPanel()->isVisible());
    EXPECT_EQ(side::onlinePrize()->status, 1);
    EXPECT_TRUE(widget->isWaitingForCompletion());
    EXPECT_TRUE(greyed(widget));
    step(1.0f / 60, 200);
    EXPECT_EQ(sent("opc"), 1);
    // The prize record on the wire: its times in seconds.
    deliver("eopc", {{"id", engine::Value(1)}, {"status", engine::Value(1)}, {"endtime", engine::Value(end / 1000)}});
    EXPECT_FALSE(widget->isWaitingForCompletion());
    EXPECT_FALSE(greyed(widget));
    EXPECT_EQ(movement(widget), "shake");
    EXPECT_EQ(sent("opc"), 1);
}

TEST_F(OnlinePrizeGiftWidgetTest, ARefusalOrATimeOutEndsTheWaitWithoutASecondRequest) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refusal" : "time-out");
        transport.clear();
        prize(0, now() + 1000);
        OnlinePrizeGiftWidget* widget = make();
        ASSERT_NE(widget, nullptr);
        passEnd(widget);
        ASSERT_EQ(sent("opc"), 1);
        ASSERT_TRUE(widget->isWaitingForCompletion());
        LogCapture log;
        if (refused) {
            deliver("eopc", {{"response_status", engine::Value(500)}});
            EXPECT_TRUE(log.contains("online prize completion refused"));
        } else {
            step(1.0f, RequestWait::kTimeoutMs / 1000 - 1);
            EXPECT_TRUE(widget->isWaitingForCompletion());
            step(1.0f, 2);
            EXPECT_TRUE(log.contains("online prize completion: no answer"));
        }
        EXPECT_FALSE(widget->isWaitingForCompletion());
        EXPECT_FALSE(greyed(widget));
        EXPECT_EQ(movement(widget), "shake");
        // The server sends the same record back as still counting: it is not reported again.
        side::onlinePrize()->status = 0;
        step(1.0f, 12);
        EXPECT_EQ(sent("opc"), 1);
        widget->removeFromParent();
    }
}

TEST_F(OnlinePrizeGiftWidgetTest, ANewEndTimeIsReportedOnceWhenItPasses) {
    prize(0, now() + 1000);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    passEnd(widget);
    deliver("eopc", {{"id", engine::Value(1)}, {"status", engine::Value(1)}});
    ASSERT_EQ(sent("opc"), 1);
    prize(0, now() + 2000);
    step(1.0f, 12);
    EXPECT_EQ(sent("opc"), 2);
    EXPECT_TRUE(widget->isWaitingForCompletion());
}

TEST_F(OnlinePrizeGiftWidgetTest, ATapOpensTheDialogTheRecordAsks) {
    struct Case {
        int status;
        int type;
        const char* expected;
    };
    const int64_t end = now() + 50000;
    for (const Case& c : {Case{0, 0, "waiting"}, Case{1, 0, "reward"}, Case{1, 1, "register"}}) {
        SCOPED_TRACE(c.expected);
        ASSERT_NE(runMainScene(), nullptr);
        prize(c.status, end, c.type);
        OnlinePrizeGiftWidget* widget = make();
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->onClick(touchAt(engine::Vec2(600, 1100))));
        step();
        EXPECT_TRUE(shownDialogs().empty());
        EXPECT_TRUE(widget->onClick(touches.onNode(widget->getGiftArmature())));
        step();
        EXPECT_EQ(openedScreens, 1);
        const std::string expected =
            c.status == 0 ? "waiting " + std::to_string(end) : std::string(c.expected);
        EXPECT_EQ(shownDialogs(), std::vector<std::string>{expected});
    }
}

TEST_F(OnlinePrizeGiftWidgetTest, AClaimOpensTheChestThenClosesItForTheNextCountdown) {
    prize(1, now() - 1);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(movement(widget), "shake");
    engine::NotificationCenter::getInstance().postNotification(OnlinePrizeGiftWidget::kRewardOk);
    EXPECT_EQ(movement(widget), "open");
    prize(0, now() + 600000);
    step(0.1f, 17);
    const auto& history = widget->getGiftArmature()->getAnimator()->getPlayHistory();
    ASSERT_GE(history.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(history.end() - 4, history.end()),
              (std::vector<std::string>{"open", "opened", "close", "closed"}));
    EXPECT_TRUE(widget->getCountdownPanel()->isVisible());
    // A failed claim refreshes from the record and closes the chest.
    engine::NotificationCenter::getInstance().postNotification(OnlinePrizeGiftWidget::kRewardError);
    EXPECT_EQ(movement(widget), "close");
}

TEST_F(OnlinePrizeGiftWidgetTest, TheFrameCounterWrapsAndKeepsTheTenthFrameRhythm) {
    prize(0, now() + 600000);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    step(0.0f, 10000);
    EXPECT_EQ(widget->getFrameCounter(), 10000);
    step();
    EXPECT_EQ(widget->getFrameCounter(), 1);
}

}  // namespace
