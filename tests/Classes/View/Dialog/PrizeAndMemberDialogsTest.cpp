// The online prize's countdown and claim, the binding prize for a guest and
// a bound player, and the member dialog of the alliance event ranking, over
// the game's own layouts.
#include <gtest/gtest.h>

#include <string>

#include "../Building/BuildingStage.h"
#include "Data/LocalDataManager.h"
#include "Data/User/OnlinePrizeData.h"
#include "Data/User/UserDataManager.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"

namespace {

// Finds each dialog by its tag among the scene's children and looks it up anew at every use. A
// null result is how the cases see that a dialog has closed, so pointers into a dialog should not
// be kept across a step that may close it.
class PrizeAndMemberDialogsTest : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        // The stage's clock counts milliseconds and the end time seconds, hence the division. The
        // prize ended its wait five seconds ago, and its 1500 is the amount the claim dialog must
        // show as "1,500".
        UserDataManager::getInstance()->addOnlinePrizeData(
            {{"id", 3}, {"status", 1}, {"type", 1}, {"endtime", std::to_string(building_test::kNow / 1000 - 5)},
             {"reward_content", engine::ValueMap{{"item", engine::ValueMap{{"10", 1500}}}}}});
        // The id that the ranking case below compares with its rows to recognise the player's own.
        GameUser::getInstance()->setId("me");
    }
    void TearDown() override {
        // The bound address lies in a singleton, and it decides whether the binding dialog sees a
        // guest or a bound player. The next case must start as a guest.
        LocalDataManager::getInstance()->setUserBindedEmail("");
        building_test::Stage::TearDown();
    }
    // Null both when no child has the tag and when the child is of another type.
    OnlinePrizeRewardDialog* prize() const { return dynamic_cast<OnlinePrizeRewardDialog*>(scene->getChildByTag(20030)); }
    OnlinePrizeRegisterDialog* binding() const {
        return dynamic_cast<OnlinePrizeRegisterDialog*>(scene->getChildByTag(20050));
    }
    NewEventAllianceMemberInfoDialog* member() const {
        return dynamic_cast<NewEventAllianceMemberInfoDialog*>(scene->getChildByTag(20000));
    }
    // A tap through the view on the named button of the dialog below root.
    void press(PopupDialogLayer* dialog, engine::Widget* root, const std::string& name) {
        // The dialog is passed only for this check; the tap itself goes by root and name.
        ASSERT_NE(dialog, nullptr);
        tapOn(root, name);
        // The tap may only ask for a close, so the scene gets two steps to carry it out before the
        // caller looks.
        step(2);
    }
};

TEST_F(PrizeAndMemberDialogsTest, TheCountdownShowsTheTimeLeftAndClosesAtTheEnd) {
    struct Case {
        // Time left in seconds. 3725 is 1 hour, 2 minutes and 5 seconds, shown as "01:02:05";
        // below an hour the hour part is dropped, so 59 gives "00:59".
        int64_t secondsLeft;
        const char* shown;
    } cases[] = {{3725, "01:02:05"}, {59, "00:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The dialog takes the moment the wait ends, in milliseconds, and not the time left.
        OnlinePrizeRewardDialog::showWaiting(building_test::kNow + c.secondsLeft * 1000);
        step();
        ASSERT_NE(prize(), nullptr);
        EXPECT_EQ(prize()->getWindowMode(), OnlinePrizeRewardDialog::WAITING);
        EXPECT_TRUE(prize()->isWindowShowing());
        EXPECT_EQ(textOf(ui_get_child_widget(prize()->getRootWidget(), "Panel_31"), "Label_18"), c.shown);
        EXPECT_FALSE(shown(prize()->getRootWidget(), "Panel_30"));
        tapOn(prize()->getRootWidget(), "Button_17");
        step(2);
        // Also needed by the loop: the next round must find its own dialog under the tag, not this
        // one.
        EXPECT_EQ(prize(), nullptr) << "the button closes the countdown";
    }
    OnlinePrizeRewardDialog::showWaiting(building_test::kNow + 2000);
    step();
    ASSERT_NE(prize(), nullptr);
    // Moves the clock to the very end of the two seconds. The steps that follow give the countdown
    // frames in which to notice it and close by itself.
    advance(2);
    step(70);
    EXPECT_EQ(prize(), nullptr) << "closed when the time is over";
}

// Both a granted and a refused claim must close the dialog, and neither may send a second request
// while the first is waiting.
TEST_F(PrizeAndMemberDialogsTest, AClaimIsSentOnceAndItsAnswerOrRefusalClosesTheDialog) {
    struct Case {
        const char* label;
        engine::ValueMap reply;
    } cases[] = {{"claimed", {{"response_status", 200},
                              {"prize", engine::ValueMap{{"id", 4}, {"status", 0}}},
                              {"prize_reward", engine::ValueMap{{"item", engine::ValueMap{{"10", 1}}}}}}},
                 {"refused", {{"response_status", 500}, {"response_c", 1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Empties the list of sent requests, so that the counts below start from zero in the
        // second round too.
        transport.clear();
        OnlinePrizeRewardDialog::showReward();
        step();
        ASSERT_NE(prize(), nullptr);
        engine::Widget* root = prize()->getRootWidget();
        EXPECT_TRUE(shown(root, "Panel_30"));
        EXPECT_FALSE(shown(root, "Panel_31"));
        // Holds in both rounds, so the first round's answer, with its own reward of 1, must not
        // replace the amount on offer.
        EXPECT_NE(textOf(ui_get_child_widget(root, "Panel_30"), "Label_13_0_1").find("1,500"), std::string::npos);
        tapOn(root, "Button_17");
        ASSERT_EQ(sentOf("gopr").size(), 1u);
        // The request is still unanswered here, since the reply comes only below. The count must
        // stay at one.
        tapOn(root, "Button_17");
        EXPECT_EQ(sentOf("gopr").size(), 1u) << "the dimmed button sends nothing more";
        answer("egopr", c.reply);
        step(2);
        EXPECT_EQ(prize(), nullptr);
    }
}

TEST_F(PrizeAndMemberDialogsTest, AClaimWithoutAnAnswerLightsTheButtonAgainAfterItsTimeOut) {
    OnlinePrizeRewardDialog::showReward();
    step();
    // Kept across the wait, which works only while the dialog lives. That is why the dialog is
    // checked again before the button is read.
    engine::Widget* button = ui_get_child_widget(prize()->getRootWidget(), "Button_17");
    tapOn(prize()->getRootWidget(), "Button_17");
    EXPECT_FALSE(button->isBright());
    // The time-out is in milliseconds and advance takes seconds. The added second carries the
    // clock past the limit: a time-out of 15000 would give 16.
    advance((RequestWait::kTimeoutMs / 1000) + 1);
    ASSERT_NE(prize(), nullptr);
    EXPECT_TRUE(button->isBright());
    // The waiting sprite has to go together with the dimming, or the button would look busy
    // although it can be pressed again.
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
}

TEST_F(PrizeAndMemberDialogsTest, AGuestIsAskedToBindAndABoundPlayerClaims) {
    OnlinePrizeRegisterDialog::showReward();
    step();
    ASSERT_NE(binding(), nullptr);
    EXPECT_EQ(binding()->getMode(), OnlinePrizeRegisterDialog::REGISTER);
    EXPECT_EQ(titleOf(binding()->getRootWidget(), "Button_jux"), "New Account");
    press(binding(), binding()->getRootWidget(), "Button_jux");
    EXPECT_EQ(binding(), nullptr);
    // The guest's button leads away from the dialog and claims nothing.
    EXPECT_TRUE(sentOf("gopr").empty());

    // Set while no dialog is open, as the mode is read from the dialog opened next.
    LocalDataManager::getInstance()->setUserBindedEmail("a@b.c");
    OnlinePrizeRegisterDialog::showReward();
    step();
    ASSERT_NE(binding(), nullptr);
    EXPECT_EQ(binding()->getMode(), OnlinePrizeRegisterDialog::CLAIM);
    EXPECT_EQ(titleOf(binding()->getRootWidget(), "Button_jux"), "OK");
    press(binding(), binding()->getRootWidget(), "Button_jux");
    EXPECT_EQ(sentOf("gopr").size(), 1u);
    // The claim has not been answered, so the dialog is still there and has to be closed by its
    // own button.
    press(binding(), binding()->getRootWidget(), "Button_close");
    EXPECT_EQ(binding(), nullptr);
}

// A row with the player's own id hides Button_5 and Button_7 and keeps Button_6. An empty id does
// not match "me" and counts as somebody else's row.
TEST_F(PrizeAndMemberDialogsTest, TheOwnRowOffersOnlyTheProfile) {
    struct Case {
        const char* id;
        bool others;
    } cases[] = {{"me", false}, {"", true}, {"p2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EventMemberScore row;
        row.id = c.id;
        NewEventAllianceMemberInfoDialog::show(row);
        step();
        ASSERT_NE(member(), nullptr);
        engine::Widget* actions = ui_get_child_widget(member()->getRootWidget(), "Panel_t1");
        EXPECT_EQ(shown(actions, "Button_5"), c.others);
        EXPECT_EQ(shown(actions, "Button_7"), c.others);
        EXPECT_TRUE(shown(actions, "Button_6"));
        // Closes the dialog, so that the next row's dialog is the one found under the tag.
        press(member(), ui_get_child_widget(member()->getRootWidget(), "Panel_bg"), "Button_4");
        EXPECT_EQ(member(), nullptr);
    }
}

TEST_F(PrizeAndMemberDialogsTest, MailAndProfileOpenForTheRowsMember) {
    EventMemberScore row;
    row.id = "p2";
    row.nickname = "Bob";
    row.worldServerId = 4;
    NewEventAllianceMemberInfoDialog::show(row);
    step();
    press(member(), ui_get_child_widget(member()->getRootWidget(), "Panel_t1"), "Button_5");
    EXPECT_EQ(member(), nullptr);
    MailWriteLayer* mail = scene->getMailWriteLayer();
    ASSERT_NE(mail, nullptr);
    // The mail must be addressed to the row's id and nickname as a single recipient.
    EXPECT_EQ(mail->getReceiveLordInfo(), (MailWriteLayer::Recipients{{"p2", "Bob"}}));

    // The mail button closed the first dialog, so the profile button needs a new one for the same
    // row.
    NewEventAllianceMemberInfoDialog::show(row);
    step();
    press(member(), ui_get_child_widget(member()->getRootWidget(), "Panel_t1"), "Button_6");
    NewLordInfoLayer* profile = scene->getNewLordInfoLayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getLordId(), "p2");
}

}  // namespace

// The go-to dialog over the game's layouts: the player's city to start
// with, coordinates kept within the map as they are typed, a refused target.
#include "View/Dialog/WorldMapGoDialog.h"
#include "Data/Hero/General.h"
#include "View/MainScene.h"
#include "View/Widget/TextFieldWrapper.h"
#include "View/World/WorldMapLayer.h"
#include "Data/Village.h"
#include "ui/TextField.h"

namespace {

// Gives the player a city at (120, 300) and world server 4, the values the dialog's three fields
// must start with.
class WorldMapGoDialogTest : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        GameUser::getInstance()->setGeneral(std::make_shared<General>());
        GameUser::getInstance()->getVillage()->fromValueMap({{"x", 120}, {"y", 300}});
        GameUser::getInstance()->setWorldServerId(4);
    }
    void TearDown() override {
        // The user object is shared between cases, so the general set above is taken away again.
        GameUser::getInstance()->setGeneral(nullptr);
        building_test::Stage::TearDown();
    }
    WorldMapGoDialog* dialog() const { return dynamic_cast<WorldMapGoDialog*>(scene->getChildByTag(20040)); }
    // Enters text as a player would: focus the field, empty it, then insert. The field keeps the
    // focus afterwards, so the caller detaches it when the keyboard has to go.
    static void type(engine::TextField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        field->attachWithIME();
        field->setString("");
        field->insertText(text);
    }
};

TEST_F(WorldMapGoDialogTest, TheFieldsStartAtTheCityAndKeepTheCoordinatesOnTheMap) {
    WorldMapGoDialog::show();
    step();
    WorldMapGoDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isWindowShowing());
    EXPECT_EQ(shown->getServerField()->getString(), "4");
    EXPECT_EQ(shown->getXField()->getString(), "120");
    EXPECT_EQ(shown->getYField()->getString(), "300");
    // Typed text and what must remain of it. x is held within 0 to 511, so 600 becomes 511 and -5
    // becomes 0; y stops at 1023; and "12a" loses its letter.
    struct Case {
        bool x;
        const char* typed;
        const char* kept;
    } cases[] = {{true, "600", "511"}, {true, "-5", "0"}, {true, "77", "77"},
                 {false, "2000", "1023"}, {false, "12a", "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        engine::TextField* field = c.x ? shown->getXField() : shown->getYField();
        type(field, c.typed);
        // Read before the focus is given up, so the correction has to happen during typing and not
        // on leaving the field.
        EXPECT_EQ(field->getString(), c.kept);
        field->detachWithIME();
        // Lets the keyboard settle, since a focus change that follows another too closely is
        // ignored.
        advance(1);
    }
}

TEST_F(WorldMapGoDialogTest, ATargetTheMapRefusesShowsWhyAndTheDialogStays) {
    WorldMapGoDialog::show();
    step();
    ASSERT_NE(dialog(), nullptr);
    // No blank error line stands drawn before a go-to fails.
    EXPECT_FALSE(shown(dialog()->getRootWidget(), "Label_red"));
    type(dialog()->getXField(), "100");
    dialog()->getXField()->detachWithIME();
    advance(1);
    type(dialog()->getYField(), "201");
    tapOn(dialog()->getRootWidget(), "Button_2");
    step(2);
    // Two steps would have been enough for a close, so a dialog still present has really stayed
    // open after the refusal.
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOf(dialog()->getRootWidget(), "Label_red"), "That place cannot be reached.");
    EXPECT_TRUE(shown(dialog()->getRootWidget(), "Label_red"));
    tapOn(dialog()->getRootWidget(), "Button_1");
    step(2);
    EXPECT_EQ(dialog(), nullptr);
}

// The wrappers of the host's input open on the dialog.
int openInputs(engine::Node* dialog) {
    int count = 0;
    // The comparison adds 1 for each child that is an input wrapper and 0 for the others.
    for (engine::Node* child : dialog->getChildren()) count += dynamic_cast<InputWidgetWrapper*>(child) != nullptr;
    return count;
}

TEST_F(WorldMapGoDialogTest, OneKeyboardServesTheThreeFields) {
    WorldMapGoDialog::show();
    step();
    WorldMapGoDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    // Taking the focus opens one wrapper on the dialog, the baseline for the counts that follow.
    shown->getXField()->attachWithIME();
    EXPECT_EQ(openInputs(shown), 1);
    // Another field focused at once: the first's detach and the second's
    // attach both come too soon, and no second input opens.
    shown->getYField()->attachWithIME();
    EXPECT_EQ(openInputs(shown), 1);
    advance(1);
    // A detach once the keyboard has settled closes it and the input that is open.
    shown->getYField()->detachWithIME();
    EXPECT_EQ(openInputs(shown), 0);
    EXPECT_EQ(shown->getActiveField(), WorldMapGoDialog::NO_FIELD);
    // The detach also needs time to settle; only then can the next field open an input of its own.
    advance(1);
    shown->getServerField()->attachWithIME();
    EXPECT_EQ(openInputs(shown), 1);
}

TEST_F(WorldMapGoDialogTest, AnAcceptedTargetSwitchesFromTheKingdomMapGoesThereAndCloses) {
    // The server field starts with this number and is not typed into, so it is expected again as
    // the target's z.
    GameUser::getInstance()->setWorldServerId(1);
    scene->switchToKingdomMapMode();
    step();
    // Makes sure the kingdom map is really on, so that the change to the world map below is the
    // dialog's doing.
    ASSERT_EQ(scene->getSceneMode(), MainScene::KingdomMap);
    WorldMapGoDialog::show();
    step();
    ASSERT_NE(dialog(), nullptr);
    type(dialog()->getXField(), "130");
    dialog()->getXField()->detachWithIME();
    advance(1);
    type(dialog()->getYField(), "302");
    dialog()->getYField()->detachWithIME();
    tapOn(dialog()->getRootWidget(), "Button_2");
    // Checked without a step in between: the switch of maps and the new target belong to the tap
    // itself, while the dialog's removal is given two steps.
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    const WorldPoint target = scene->getWorldMapLayer()->getTarget();
    EXPECT_EQ(target.x, 130);
    EXPECT_EQ(target.y, 302);
    EXPECT_EQ(target.z, 1);
    step(2);
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
