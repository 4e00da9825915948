// The rename screen and the online prize claim on the whole road: the
// sample account logged in over the Java host's TCP connection to the
// scripted game server, the main scene on the sample tables, every tap
// through the GL view and the name typed on the host's keyboard. Each
// request answered, refused, and never answered (its wait ends at the
// time-out and the control works again).
#include <gtest/gtest.h>

#include <string>

#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/EditBox.h"

#include "SessionRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The file is read anew on each call, so a test may change the map it gets without touching
// another's. The login entry loses its "drop" key before the scenario is used.
ValueMap steadyScenario() {
    ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(road::sessionAssetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

// The scenario is taken by value, so the caller's map stays as it was. An entry already under the
// code is replaced whole, not merged, and an empty entry leaves the request without an answer.
ValueMap withCommand(ValueMap scenario, const std::string& code, const ValueMap& entry) {
    scenario["commands"].asValueMap()[code] = Value(entry);
    return scenario;
}

// The reply is a list holding one message. Its name is that of the answer, not of the request:
// "mun" is refused with "emun" and "gopr" with "egopr".
ValueMap refused(const std::string& answer) {
    return ValueMap{{"reply", Value(ValueVector{Value(ValueMap{
                                  {"cmd", Value(answer)},
                                  {"params", Value(ValueMap{{"response_status", 500}, {"error_code", 1301}})}})})}};
}

class RenameAndPrizeRoadTest : public road::SessionRoadStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startSession("road-rename-1", "rename", true)); }
    void TearDown() override {
        endSession();
        // The clock is set through a static call and outlives the fixture, so it is put back for
        // whatever test runs next.
        engine::Clock::useSystemClock();
    }

    // Returns null when the scene has no such layer, so callers check it before typing. The mode
    // is set before the layer is shown.
    ChangeNameLayer* openRename() {
        ChangeNameLayer* rename = scene_->getChangeNameLayer();
        if (rename == nullptr) return nullptr;
        rename->setMode(ChangeNameLayer::LORD);
        scene_->showChangeNameLayer();
        session_->frames(2);
        return rename;
    }
    void type(ChangeNameLayer* rename, const std::string& text) {
        // The keyboard has to be open before the keys are pressed. Text left from an earlier call
        // is deleted first; otherwise "Road Lord 2" would be added behind "Road Lord".
        rename->getEditBox()->openKeyboard();
        while (!rename->getEditBox()->getText().empty()) view_->pressBackspace();
        view_->typeText(text);
        session_->frames(1);
    }
    // False both for a hidden button and for a missing one.
    bool confirmShown(ChangeNameLayer* rename) {
        engine::Widget* button = ui_get_child_widget(rename->getFormWidget(), "Button_7");
        return button != nullptr && button->isVisible();
    }
    // Called after the log-in and before the screen opens. The time-out test does without the
    // item, as it never taps the confirm button.
    static void ownRenameItem() {
        GameUser::getInstance()->addItems(ValueVector{Value(
            ValueMap{{"id", 900}, {"uid", "1000042"}, {"item_id", 1000042}, {"item_nums", 1}})});
    }
};

}  // namespace

TEST_F(RenameAndPrizeRoadTest, TheLordIsRenamedAfterTheServersCheckAndTheScreenCloses) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    ownRenameItem();
    ChangeNameLayer* rename = openRename();
    ASSERT_NE(rename, nullptr);
    type(rename, "Road Lord");
    // The count alone would hold while the answer is still on its way, so the end of the wait is
    // required too.
    ASSERT_TRUE(pumpUntil([&] { return received("cn") == 1 && !rename->isWaiting(); }));
    ASSERT_TRUE(confirmShown(rename));
    ASSERT_TRUE(session_->tapWidget(rename->getFormWidget(), "", "Button_7"));
    // The layer is looked up by tag, because the pointer may no longer be valid once the scene has
    // let go of it.
    ASSERT_TRUE(pumpUntil([&] { return scene_->getChildByTag(1530) == nullptr; })) << HostControl::posted();
    EXPECT_EQ(received("mun"), 1u);
}

TEST_F(RenameAndPrizeRoadTest, ARefusedRenameKeepsTheScreenAndItsButtonWorksAgain) {
    ASSERT_NO_FATAL_FAILURE(logIn(withCommand(steadyScenario(), "mun", refused("emun"))));
    ownRenameItem();
    ChangeNameLayer* rename = openRename();
    ASSERT_NE(rename, nullptr);
    type(rename, "Road Lord");
    ASSERT_TRUE(pumpUntil([&] { return received("cn") == 1 && !rename->isWaiting(); }));
    ASSERT_TRUE(session_->tapWidget(rename->getFormWidget(), "", "Button_7"));
    ASSERT_TRUE(pumpUntil([&] { return received("mun") == 1 && !rename->isWaiting(); }));
    EXPECT_EQ(scene_->getChildByTag(1530), rename);
    // The running server switches to the accepting scenario, but its request count goes on, so the
    // second tap brings "mun" to 2. The name is not typed again.
    ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    ASSERT_TRUE(session_->tapWidget(rename->getFormWidget(), "", "Button_7"));
    EXPECT_TRUE(pumpUntil([&] { return scene_->getChildByTag(1530) == nullptr; }));
    EXPECT_EQ(received("mun"), 2u);
}

TEST_F(RenameAndPrizeRoadTest, ANameCheckNeverAnsweredEndsAtItsTimeOutAndTheNextTextIsChecked) {
    ASSERT_NO_FATAL_FAILURE(logIn(withCommand(steadyScenario(), "cn", ValueMap())));
    ChangeNameLayer* rename = openRename();
    ASSERT_NE(rename, nullptr);
    type(rename, "Road Lord");
    ASSERT_TRUE(pumpUntil([&] { return received("cn") == 1; }));
    EXPECT_TRUE(rename->isWaiting());
    // This stops one second short of the time-out, and the next step of 2 ends one second past it.
    // Frames already run while waiting for the request count as well and must fit in that second.
    engine::Director::getInstance().step(RequestWait::kTimeoutMs / 1000.0f - 1);
    session_->frames(2);
    EXPECT_TRUE(rename->isWaiting());
    engine::Director::getInstance().step(2);
    session_->frames(2);
    EXPECT_FALSE(rename->isWaiting());
    EXPECT_FALSE(confirmShown(rename));
    ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    type(rename, "Road Lord 2");
    // At least two checks, since replacing the text may send more than one.
    EXPECT_TRUE(pumpUntil([&] { return received("cn") >= 2 && !rename->isWaiting() && confirmShown(rename); }));
}

TEST_F(RenameAndPrizeRoadTest, TheOnlinePrizeIsClaimedRefusedOrTimedOut) {
    struct Case {
        const char* label;
        ValueMap gopr;
        bool closes;
    } cases[] = {{"claimed", ValueMap(), true}, {"refused", refused("egopr"), true}, {"unanswered", ValueMap(), false}};
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    // The server's count runs on through all three cases, so the expected totals are 1, 2 and 3.
    std::size_t sent = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string label = c.label;
        // The claimed case must keep the scenario's own "gopr" entry: its empty map, put in by
        // withCommand, would make it the unanswered case.
        if (label == "claimed") {
            ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        } else {
            ASSERT_NO_FATAL_FAILURE(setScenario(withCommand(steadyScenario(), "gopr", c.gopr)));
        }
        UserDataManager::getInstance()->addOnlinePrizeData({{"id", 1}, {"status", 1}, {"type", 0}});
        OnlinePrizeRewardDialog::showReward();
        session_->frames(2);
        auto* dialog = dynamic_cast<OnlinePrizeRewardDialog*>(scene_->getChildByTag(20030));
        ASSERT_NE(dialog, nullptr);
        engine::Widget* button = ui_get_child_widget(dialog->getRootWidget(), "Button_17");
        ASSERT_TRUE(session_->tapOn(button));
        ASSERT_TRUE(pumpUntil([&] { return received("gopr") == sent + 1; }));
        ++sent;
        if (c.closes) {
            EXPECT_TRUE(pumpUntil([&] { return scene_->getChildByTag(20030) == nullptr; }));
        } else {
            // Tapped again during the wait; the unchanged count below shows that the tap sent no
            // request.
            session_->tapOn(button);
            session_->frames(2);
            EXPECT_EQ(received("gopr"), sent) << "the dimmed button sends nothing more";
            engine::Director::getInstance().step((RequestWait::kTimeoutMs / 1000) + 1);
            session_->frames(2);
            EXPECT_EQ(scene_->getChildByTag(20030), dialog) << "still open for a new tap";
            EXPECT_TRUE(button->isBright());
            // The time-out leaves the dialog open, so the test closes it itself.
            scene_->closeOnlinePrizeRewardDialog();
            session_->frames(2);
        }
    }
}
