/*
 * Walks the online prize chest through its cycle: countdown, completion request, waiting for the
 * answer, shaking, claim and next countdown. The server's answers are delivered as messages that
 * change the record behind side::onlinePrize(), and the widget follows that record on its frames.
 * The end time is looked at on every tenth frame, so tests step at least ten frames past it before
 * they count "opc" requests. A tap picks its dialog from the record's status and type. Resetting
 * the player's data drops the record.
 */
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
        // Done before any widget is made, since make() expects the chest animation to be there at
        // once.
        registerAnimation(OnlinePrizeGiftWidget::kAnimation);
    }
    // The prize record as the server sends it, its end in seconds.
    static engine::ValueMap record(int status, int64_t endMs, int type = 0) {
        // The division drops the milliseconds: an end of 5'400 is sent as 5 and comes back as
        // 5'000. Tests that compare end times therefore start from secondAfter(), which rounds
        // down to a whole second beforehand.
        return {{"id", 1}, {"status", status}, {"endtime", endMs / 1000}, {"type", type}};
    }
    // The server's answer to the completion ("eopc") with the record: the
    // chests take it.
    static void prize(int status, int64_t endMs, int type = 0) { deliver("eopc", record(status, endMs, type)); }
    // A whole second of the server's clock, about ms from now: the wire
    // carries seconds.
    static int64_t secondAfter(int64_t ms) { return (now() + ms) / 1000 * 1000; }
    OnlinePrizeGiftWidget* make() {
        OnlinePrizeGiftWidget* widget = add<OnlinePrizeGiftWidget>();
        // Fatal assertions need a void function, so this one only records the failure and may
        // return null. Callers have to assert on the result themselves.
        EXPECT_NE(widget, nullptr);
        if (widget != nullptr) { EXPECT_NE(widget->getGiftArmature(), nullptr); }
        return widget;
    }
    static std::string movement(OnlinePrizeGiftWidget* widget) {
        return widget->getGiftArmature()->getAnimator()->getCurrentMovementId();
    }
    // An untinted node has full red, 255, so any lower value counts as greyed.
    static bool greyed(OnlinePrizeGiftWidget* widget) { return widget->getGiftArmature()->getColor().r < 255; }
    std::string label(OnlinePrizeGiftWidget* widget) const {
        return ui_get_child_text(widget->getCountdownPanel(), "Label_12")->getString();
    }
    // Seconds past the end time up to the frame that sends the completion.
    void passEnd(OnlinePrizeGiftWidget* widget) {
        // Stops as soon as the widget waits. Eleven frames always include a tenth one, but the end
        // time must lie within the first second or so for that check to find it passed.
        for (int i = 0; i < 11 && !widget->isWaitingForCompletion(); ++i) step(1.0f);
    }

    // The prize dialogs shown in the main scene: "waiting <end>", "reward"
    // or "register".
    std::vector<std::string> shownDialogs() const {
        // A dialog counts only if it is in the scene, visible and has its window showing. Tests
        // compare the whole list, so a second dialog would fail them too.
        std::vector<std::string> shown;
        if (auto* prize = dynamic_cast<OnlinePrizeRewardDialog*>(scene->getChildByTag(screen_tag::kOnlinePrizeRewardDialog));
            prize != nullptr && prize->isVisible() && prize->isWindowShowing()) {
            // The end time is part of the text, which proves that the dialog got the record's own
            // end.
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
    // A main scene is running, so a dialog opened by mistake would have a place to appear and be
    // seen.
    ASSERT_NE(runMainScene(), nullptr);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->getGiftArmature()->isVisible());
    EXPECT_FALSE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    // The record goes with the account after the chest showed: the tap is
    // taken, opens nothing.
    prize(0, secondAfter(60000));
    ASSERT_TRUE(widget->getGiftArmature()->isVisible());
    GameUser::getInstance()->resetAllData();
    ASSERT_EQ(side::onlinePrize(), nullptr);
    EXPECT_TRUE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    step();
    EXPECT_EQ(openedScreens, 0);
    EXPECT_TRUE(shownDialogs().empty());
}

TEST_F(OnlinePrizeGiftWidgetTest, TheRecordGoesWithTheAccountOnEveryReset) {
    OnlinePrizeGiftWidget* first = make();
    ASSERT_NE(first, nullptr);
    // Status 1 here and 0 for the next account, so a record left over from the first would show in
    // the later check.
    prize(1, secondAfter(60000));
    ASSERT_NE(side::onlinePrize(), nullptr);
    // A login, a restart, a change of server or language and a device logout
    // all empty the player state first.
    GameUser::getInstance()->resetAllData();
    EXPECT_EQ(side::onlinePrize(), nullptr);
    first->removeFromParent();
    // A fresh widget starts from the emptied state and must not show the earlier account's chest.
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->getGiftArmature()->isVisible());
    // The next account's record is its own.
    prize(0, secondAfter(60000));
    ASSERT_NE(side::onlinePrize(), nullptr);
    EXPECT_EQ(side::onlinePrize()->status, 0);
    GameUser::getInstance()->resetAllData();
    EXPECT_EQ(side::onlinePrize(), nullptr);
}

TEST_F(OnlinePrizeGiftWidgetTest, TheCountdownRunsThenTheCompletionGoesOutOnceAndItsAnswerEndsTheWait) {
    const int64_t end = secondAfter(3000);
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    prize(0, end);
    EXPECT_EQ(movement(widget), "closed");
    step();
    EXPECT_TRUE(widget->getCountdownPanel()->isVisible());
    EXPECT_EQ(label(widget), getTimestampDeviationString(end, true));
    // The end time equal to "now" still counts down.
    engine::Clock::setMillis(end);
    // Removes any offset to the server's time, so the clock set above is taken as it stands and
    // now equals the end exactly.
    GameUser::getInstance()->setTimeDiff(0);
    // Ten frames of no length contain one check of the end time while the clock stands still, so
    // the check really happens at equality.
    step(0.0f, 10);
    EXPECT_EQ(sent("opc"), 0);
    // Ten frames of a millisecond each move the clock just past the end, and the check among them
    // sends the request.
    step(0.001f, 10);
    EXPECT_EQ(sent("opc"), 1);
    EXPECT_FALSE(widget->getCountdownPanel()->isVisible());
    // The local record turns to finished as soon as the request goes out, before any answer; the
    // grey chest marks the time until then.
    EXPECT_EQ(side::onlinePrize()->status, 1);
    EXPECT_TRUE(widget->isWaitingForCompletion());
    EXPECT_TRUE(greyed(widget));
    // About 3.3 seconds of ordinary frames, some twenty checks, must not send the request again.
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
        // Both rounds expect exactly one request, so the first round's must not be counted in the
        // second.
        transport.clear();
        OnlinePrizeGiftWidget* widget = make();
        ASSERT_NE(widget, nullptr);
        const int64_t end = secondAfter(1000);
        prize(0, end);
        passEnd(widget);
        ASSERT_EQ(sent("opc"), 1);
        ASSERT_TRUE(widget->isWaitingForCompletion());
        // Starts after the request has gone out, so it holds only what the end of the wait logs.
        LogCapture log;
        if (refused) {
            deliver("eopc", {{"response_status", engine::Value(500)}});
            EXPECT_TRUE(log.contains("online prize completion refused"));
        } else {
            // Stops one second short of the limit, where the widget still waits; the two further
            // seconds below cross it. With a limit of 10'000 this would be nine frames, then two.
            step(1.0f, RequestWait::kTimeoutMs / 1000 - 1);
            EXPECT_TRUE(widget->isWaitingForCompletion());
            step(1.0f, 2);
            EXPECT_TRUE(log.contains("online prize completion: no answer"));
        }
        EXPECT_FALSE(widget->isWaitingForCompletion());
        EXPECT_FALSE(greyed(widget));
        // The chest is ready for a tap even though the server never confirmed the completion.
        EXPECT_EQ(movement(widget), "shake");
        // The server sends the same record back as still counting: it is not reported again.
        prize(0, end);
        ASSERT_EQ(side::onlinePrize()->status, 0);
        // Twelve one-second frames include a check with the end long past. The widget remembers
        // that this end time was reported, so the count stays at one.
        step(1.0f, 12);
        EXPECT_EQ(sent("opc"), 1);
        widget->removeFromParent();
    }
}

TEST_F(OnlinePrizeGiftWidgetTest, ANewEndTimeIsReportedOnceWhenItPasses) {
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    prize(0, secondAfter(1000));
    passEnd(widget);
    // This answer carries no end time; it is sent to finish the first wait, so the second
    // countdown starts without one pending.
    deliver("eopc", {{"id", engine::Value(1)}, {"status", engine::Value(1)}});
    ASSERT_EQ(sent("opc"), 1);
    prize(0, secondAfter(2000));
    step(1.0f, 12);
    // The transport was not cleared, so this is the first request plus one for the new end time.
    EXPECT_EQ(sent("opc"), 2);
    EXPECT_TRUE(widget->isWaitingForCompletion());
}

TEST_F(OnlinePrizeGiftWidgetTest, ATapOpensTheDialogTheRecordAsks) {
    struct Case {
        int status;
        int type;
        const char* expected;
    };
    const int64_t end = secondAfter(50000);
    // While counting, the record asks for the waiting dialog. Once finished, type 0 leads to the
    // reward and type 1 to the registration.
    for (const Case& c : {Case{0, 0, "waiting"}, Case{1, 0, "reward"}, Case{1, 1, "register"}}) {
        SCOPED_TRACE(c.expected);
        // Every round runs a new main scene, so the dialog of the round before is not found in the
        // list.
        ASSERT_NE(runMainScene(), nullptr);
        OnlinePrizeGiftWidget* widget = make();
        ASSERT_NE(widget, nullptr);
        prize(c.status, end, c.type);
        // A miss comes first, and the list is checked to be still empty, so the dialog seen later
        // can only come from the second tap.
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
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    // Finished and already past its end, so the chest shakes and no countdown runs.
    prize(1, secondAfter(-1000));
    EXPECT_EQ(movement(widget), "shake");
    // The claim's answer ("egopr") stores the next countdown with the reward.
    receive("egopr", {{"prize", record(0, secondAfter(600000))}, {"prize_reward", engine::ValueMap{{"item_id", 5}}}});
    step();
    EXPECT_EQ(movement(widget), "open");
    // 1.7 seconds let the opening and closing movements play one after the other to the end.
    step(0.1f, 17);
    const auto& history = widget->getGiftArmature()->getAnimator()->getPlayHistory();
    // Guards the subtraction below, and leaves room for at least one movement, such as the shake,
    // before the last four.
    ASSERT_GE(history.size(), 5u);
    // Only the end of the history is compared; how often earlier movements were played does not
    // matter.
    EXPECT_EQ(std::vector<std::string>(history.end() - 4, history.end()),
              (std::vector<std::string>{"open", "opened", "close", "closed"}));
    EXPECT_TRUE(widget->getCountdownPanel()->isVisible());
    // A failed claim refreshes from the record and closes the chest.
    receive("egopr", {{"response_status", 500}});
    step();
    EXPECT_EQ(movement(widget), "close");
}

TEST_F(OnlinePrizeGiftWidgetTest, TheFrameCounterWrapsAndKeepsTheTenthFrameRhythm) {
    OnlinePrizeGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    // Taken on the first frame.
    receive("eopc", record(0, secondAfter(600000)));
    // Frames of no length keep the clock still, so ten thousand of them cannot reach the end of
    // the ten-minute countdown.
    step(0.0f, 10000);
    ASSERT_TRUE(widget->getCountdownPanel()->isVisible());
    EXPECT_EQ(widget->getFrameCounter(), 10000);
    step();
    // After 10000 the counter goes on with 1, not 0 or 10001. As 10000 is itself a multiple of
    // ten, the next check at 10 again comes ten frames later.
    EXPECT_EQ(widget->getFrameCounter(), 1);
}

}  // namespace
