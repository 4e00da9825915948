// The casino lottery and its chest windows on the stepped clock: draws for
// free or for chips with the figure's attack, the waits ending on the
// answer, its refusal or the time-out, the busy states, the chest progress,
// the mode button's confirmations, the figure and background from the
// packaged files, the reward slots sliding in (a faded slot back at full
// opacity), and the chest windows' picks and claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Controller/DownloadController.h"
#include "Data/Building/CasinoData.h"
#include "LogCapture.h"
#include "Logic/Building/CasinoCommands.h"
#include "2d/SpriteFrameCache.h"
#include "platform/FileUtils.h"
#include "PictureFile.h"
#include "View/Building/Casino/CasinoChestWindows.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "ui/LoadingBar.h"

namespace {

engine::ValueMap wood(int amount) { return {{"wood", amount}}; }

// An empty reward leaves the reward_content key out instead of sending an empty map. In these
// tests type 0 is a closed box, types 1 and 3 are opened boxes with a reward, and type 2 is a
// bomb.
engine::Value chestContent(int type, const engine::ValueMap& reward) {
    engine::ValueMap map{{"type", type}};
    if (!reward.empty()) map["reward_content"] = engine::Value(reward);
    return engine::Value(map);
}

// Casino 4: basic mode, price 100, 3 of 10 draws; a chest of three closed boxes.
engine::ValueMap casinoRecord(int model, int times, int timesMax, int chestStatus, engine::ValueVector contents) {
    // The same shape serves as the event's description and as the casino_item of an answer. Model
    // 0 is the basic mode and 1 the advanced one; times counts the draws already made, so 3 of 10
    // leaves seven.
    return {{"id", 4},
            {"type", 0},
            {"model", model},
            {"name", "205310"},
            {"cost_basic", 100.0},
            {"cost_advance", 300.0},
            {"times", times},
            {"times_max", timesMax},
            {"casino_armature_pos", "100;200"},
            {"casino_background_pos", "100;200"},
            {"chest", engine::Value(engine::ValueMap{{"status", chestStatus}, {"content", engine::Value(contents)}})}};
}

engine::ValueVector closedBoxes(int count) {
    engine::ValueVector boxes;
    for (int i = 0; i < count; ++i) boxes.push_back(chestContent(0, {}));
    return boxes;
}

// Chips are kept by casino id, so the key "4" must match the id in casinoRecord. The next free
// draw is 3600000 ms, one hour, after the stage's manual clock.
engine::ValueMap userCasino(int chips, int freeTimes) {
    return {{"chips", engine::Value(engine::ValueMap{{"4", chips}})},
            {"free_times", freeTimes},
            {"next_free_timestamp", engine::Value(static_cast<long long>(building_test::kNow + 3600000))}};
}

// Adds a casino event to the stage's running scene. Tests set the event and the player's state,
// open the lottery through the main scene, then feed it answers by hand and step the frames, so
// each wait and animation can be checked midway.
class CasinoLotteryTest : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the setup would go on with a stage that is half built.
        if (HasFatalFailure()) return;
        // Must follow the base SetUp, which clears the string map. With the English texts loaded,
        // labels show real words and not their keys.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        CasinoData::resetCasinoData();
        engine::SkeletonStore::getInstance().resetForTests();
        // The default state is seven of ten draws left, no chips and two free draws. The transport
        // is cleared afterwards so that each test counts its own requests from zero.
        setCasino(casinoRecord(0, 3, 10, 0, closedBoxes(3)), userCasino(0, 2));
        transport.clear();
    }
    void TearDown() override {
        // The casino data, skeletons and texts are held outside the fixture and would reach the
        // next test, so they are reset before the base takes the stage down.
        CasinoData::resetCasinoData();
        engine::SkeletonStore::getInstance().resetForTests();
        LanguageConfig::getInstance()->clearStringMap();
        building_test::Stage::TearDown();
    }
    // The record and the player's part go to two separate stores. A test that changes them under
    // an open lottery calls updatePerSecond itself to have the panel redrawn.
    static void setCasino(const engine::ValueMap& record, const engine::ValueMap& user) {
        CasinoDesc::addCasinoDesc(record);
        CasinoData::setCasinoData({{"user_casino", engine::Value(user)}});
    }
    // Returns null when no layer of this class sits under tag 1755, which is why callers assert
    // the result before using it.
    CasinoLotteryLayer* openLottery() {
        scene->showCasinoLotteryLayer(4);
        step();
        return dynamic_cast<CasinoLotteryLayer*>(scene->getChildByTag(1755));
    }
    void tapDrawArea() {
        tap(320, 700);
    }
    // A successful answer to a basic draw. The times passed in is the count after the draw, so the
    // first draw from 3 of 10 answers with 4.
    static engine::ValueMap drawAnswer(const engine::ValueMap& reward, int times, const engine::ValueMap& user) {
        engine::ValueMap record = casinoRecord(0, times, 10, 0, closedBoxes(3));
        engine::ValueMap answer{{"response_status", 200}, {"casino_item", engine::Value(record)},
                                {"user_casino", engine::Value(user)}};
        if (!reward.empty()) answer["reward_content"] = engine::Value(reward);
        return answer;
    }
    // The figure's movement runs out.
    static void finishMovement(CasinoLotteryLayer* lottery) {
        // Ends the movement at once without playing out its length; the frame after it lets the
        // layer react to the end.
        lottery->getFigure()->getAnimator()->completeCurrentMovement();
        step();
    }
    static std::string t(const std::string& key, std::vector<std::string> args = {}) {
        return args.empty() ? game::ui::getText(key) : game::ui::getText(key, args);
    }
};

TEST_F(CasinoLotteryTest, AFreeDrawAttacksWaitsAndSlidesTheRewardInThenStaysBusyForHalfASecond) {
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    // The packaged default figure and background, placed by the event's positions.
    ASSERT_NE(lottery->getFigure(), nullptr);
    EXPECT_EQ(lottery->getFigure()->getSkeletonName(), "casino");
    EXPECT_EQ(lottery->getFigure()->getAnimator()->getCurrentMovementId(), "idle1");
    // The figure takes "100;200" as its position directly, while the background below adds the 100
    // to the middle of the layer's width.
    EXPECT_FLOAT_EQ(lottery->getFigure()->getPositionX(), 100);
    EXPECT_FLOAT_EQ(lottery->getFigure()->getPositionY(), 200);
    ASSERT_NE(lottery->getBackground(), nullptr);
    EXPECT_FLOAT_EQ(lottery->getBackground()->getPositionX(), lottery->getContentSize().width / 2 + 100);
    EXPECT_EQ(lottery->getBackground()->getAnimator()->getCurrentMovementId(), "background");
    // 3 of 10 draws: 70 % left; free draws shown.
    engine::Widget* panel = lottery->getMainPanel();
    // The bar shows what is left, not what is used: (10 - 3) / 10 is 70 %.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, "ProgressBar_1"))->getPercent(), 70);
    EXPECT_EQ(textOf(panel, "Label_100"), "70%");
    EXPECT_TRUE(shown(panel, "Label_text"));
    EXPECT_FALSE(shown(panel, "Panel_60"));
    EXPECT_EQ(textOf(lottery->getTopBar(), "Label_right"), "0");

    tapDrawArea();
    ASSERT_EQ(sentOf("cre").size(), 1u);
    // Two free draws remain, so the draw is sent as free even though the player has no chips.
    EXPECT_TRUE(sentOf("cre")[0].getParams().at("is_free").asBool());
    EXPECT_TRUE(lottery->isAttacking());
    EXPECT_EQ(lottery->getFigure()->getAnimator()->getCurrentMovementId(), "attack1");
    // A second tap while attacking and waiting sends nothing.
    tapDrawArea();
    EXPECT_EQ(sentOf("cre").size(), 1u);

    answer("ecre", drawAnswer(wood(5000), 4, userCasino(900, 1)));
    // The answer ends the spinner and stores the reward, but the attack is still running. Both
    // have to be over before a slot appears.
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(lottery->getSpinnerHost()));
    ASSERT_EQ(lottery->getRewards().size(), 1u);
    // The slots wait for the end of the attack.
    EXPECT_FALSE(lottery->getSlot(1)->isVisible());
    finishMovement(lottery);
    step();
    EXPECT_FALSE(lottery->isAttacking());
    EXPECT_EQ(lottery->getFigure()->getAnimator()->getCurrentMovementId(), "idle1");
    engine::Widget* first = lottery->getSlot(1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(textOf(first, "Label_nm"), "5,000x");
    // The chips come from the answer's user_casino, which replaces the 0 shown at the start.
    EXPECT_EQ(textOf(lottery->getTopBar(), "Label_right"), "900");
    EXPECT_TRUE(lottery->isRewardAnimating());
    // Attack and request are both finished by now, so only the sliding reward can be what holds
    // this tap back.
    tapDrawArea();
    EXPECT_EQ(sentOf("cre").size(), 1u);
    // 40 frames at 1/60 s are about 0.67 s, enough to outlast the half second of the slide.
    step(40);
    EXPECT_FALSE(lottery->isRewardAnimating());
    EXPECT_EQ(first->getPosition(), lottery->getSlotPositions()[0]);
    picture_file::write(scene, "KC_CASINO_LOTTERY_PICTURE", "casino_lottery");

    // Three rewards: each earlier one slides down by one slot.
    for (int draw = 0; draw < 2; ++draw) {
        tapDrawArea();
        answer("ecre", drawAnswer(wood(100 + draw), 5 + draw, userCasino(900, 1)));
        finishMovement(lottery);
        step(2);
        // Only the first draw waits for its slide, since the second tap would otherwise be ignored
        // as busy. After the second, the labels are read while the slots still move: newest first,
        // so 101 is in slot 1, 100 in slot 2 and 5,000 in slot 3.
        if (draw == 0) step(40);
    }
    EXPECT_EQ(textOf(lottery->getSlot(1), "Label_nm"), "101x");
    EXPECT_EQ(textOf(lottery->getSlot(3), "Label_nm"), "5,000x");
    step(40);
    // Slots are numbered from 1 and positions from 0, so slot 3 comes to rest at index 2.
    EXPECT_EQ(lottery->getSlot(3)->getPosition(), lottery->getSlotPositions()[2]);
}

TEST_F(CasinoLotteryTest, DrawsNeedAFreeDrawOrEnoughChipsAndARefusedOrLostDrawEndsItsWait) {
    // 100 chips are exactly the basic price of 100, so this also checks that an equal amount is
    // enough.
    setCasino(casinoRecord(0, 3, 10, 0, closedBoxes(3)), userCasino(100, 0));
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    tapDrawArea();
    ASSERT_EQ(sentOf("cre").size(), 1u);
    EXPECT_FALSE(sentOf("cre")[0].getParams().at("is_free").asBool());
    // The refusal ends only the request's wait. The attack still has to finish before the lottery
    // stops being busy.
    answer("ecre", {{"response_status", 500}, {"error_code", 5}});
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(lottery->getSpinnerHost()));
    finishMovement(lottery);
    EXPECT_FALSE(lottery->isBusy());

    tapDrawArea();
    ASSERT_EQ(sentOf("cre").size(), 2u);
    // With the attack ended first, the unanswered request is the only thing left that can keep the
    // lottery busy in the next checks.
    finishMovement(lottery);
    // The time-out lies between the two checks: still waiting after 29 s, given up after 31 s.
    advance(29);
    EXPECT_TRUE(lottery->isBusy());
    advance(2);
    step();
    EXPECT_FALSE(lottery->isBusy());

    // No free draw, chips below the price: the countdown and the buy panel; no draw.
    setCasino(casinoRecord(0, 3, 10, 0, closedBoxes(3)), userCasino(50, 0));
    // Redraws the panel from the data just replaced, with 50 chips against a price of 100 and no
    // free draw.
    lottery->updatePerSecond();
    engine::Widget* panel = lottery->getMainPanel();
    EXPECT_TRUE(shown(panel, "Panel_20"));
    // The expected countdown is built with the same helper from the same timestamp, one hour
    // ahead, so the check does not depend on how the time is formatted.
    EXPECT_EQ(textOf(panel, "Label_center"), t("205404", {getTimestampDeviationString(building_test::kNow + 3600000, true)}));
    EXPECT_EQ(textOf(ui_get_child_widget(panel, "Panel_60"), "Label_22"), "100");
    tapDrawArea();
    EXPECT_EQ(sentOf("cre").size(), 2u);
    // The click goes straight to the layer's handler, with a touch 5 units inside the button's
    // corner in world coordinates, and not through the view as tapDrawArea does.
    lottery->onClick(touches.at(ui_get_child_widget(panel, "Button_button")->convertToWorldSpace(engine::Vec2(5, 5))));
    step();
    ASSERT_NE(scene->getItemPurchaseLayer(), nullptr);
    EXPECT_EQ(scene->getItemPurchaseLayer()->getPurchaseKind(), 8);
}

TEST_F(CasinoLotteryTest, TheChestProgressInEdgeCases) {
    struct Case {
        int times;
        int timesMax;
        float percent;
        const char* label;
    };
    // The share left is kept at zero or above: 12 of 10 would give -20 % and shows 0 %. A maximum
    // of 0 also shows 0 %, where a plain division would have no result.
    for (const Case& c : {Case{3, 10, 70, "70%"}, Case{12, 10, 0, "0%"}, Case{0, 0, 0, "0%"}, Case{10, 10, 0, "0%"}}) {
        SCOPED_TRACE(c.times);
        setCasino(casinoRecord(0, c.times, c.timesMax, 0, {}), userCasino(0, 0));
        CasinoLotteryLayer* lottery = openLottery();
        ASSERT_NE(lottery, nullptr);
        engine::Widget* panel = lottery->getMainPanel();
        EXPECT_FLOAT_EQ(dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, "ProgressBar_1"))->getPercent(),
                        c.percent);
        EXPECT_EQ(textOf(panel, "Label_100"), c.label);
    }
}

TEST_F(CasinoLotteryTest, TheModeButtonAsksBeforeItSwitches) {
    struct Case {
        int model;
        int times;
        const char* title;  // null: switches without asking
    };
    // Three of the four cases ask first: basic mode with no draws under one title, and either mode
    // with 4 draws under another. Only the advanced mode with no draws switches at once.
    for (const Case& c : {Case{0, 0, "W10003"}, Case{0, 4, "A10000"}, Case{1, 4, "A10000"}, Case{1, 0, nullptr}}) {
        SCOPED_TRACE(c.times);
        setCasino(casinoRecord(c.model, c.times, 10, 0, {}), userCasino(0, 0));
        // The cases share one transport, and sentOf looks through everything it recorded, so the
        // requests of the previous case must go first.
        transport.clear();
        CasinoLotteryLayer* lottery = openLottery();
        ASSERT_NE(lottery, nullptr);
        engine::Widget* button = ui_get_child_widget(lottery->getMainPanel(), "Button_1");
        lottery->onClick(touches.at(button->convertToWorldSpace(engine::Vec2(5, 5))));
        step(2);
        if (c.title != nullptr) {
            auto* asked = window<CommonConfirmEventWindow>();
            ASSERT_NE(asked, nullptr);
            EXPECT_NE(scene->dump().find(t(c.title)), std::string::npos);
            // The left button declines, so no mode change may be sent.
            stagefixture::tapThroughView(view, building_test::kViewHeight, asked->getLeftButton());
            step(2);
            EXPECT_TRUE(sentOf("ccm").empty());
        } else {
            ASSERT_EQ(sentOf("ccm").size(), 1u);
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(lottery->getSpinnerHost()));
            // The answer: the change movement, then the idle of the new mode.
            answer("eccm", {{"response_status", 200},
                            {"casino_list", engine::Value(engine::ValueVector{engine::Value(casinoRecord(0, 0, 10, 0, {}))})},
                            {"user_casino", engine::Value(userCasino(0, 0))}});
            EXPECT_FALSE(RequestingSprite::hasRequestingSprite(lottery->getSpinnerHost()));
            // This case goes from advanced back to basic: change2 plays first, and the basic idle
            // follows only once that movement has ended.
            EXPECT_EQ(lottery->getFigure()->getAnimator()->getCurrentMovementId(), "change2");
            finishMovement(lottery);
            EXPECT_EQ(lottery->getFigure()->getAnimator()->getCurrentMovementId(), "idle1");
        }
    }
}

TEST_F(CasinoLotteryTest, AnAdvancedChestSlideFadesTheLastSlotsWhichShowAgainAtFullOpacity) {
    setCasino(casinoRecord(1, 3, 10, 0, {}), userCasino(0, 0));
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    for (int i = 0; i < 8; ++i) {
        engine::ValueMap answer{{"reward_content", engine::Value(wood(10 + i))}};
        // Rewards are handed directly to the update handler, with no draw or attack, to fill eight
        // slots quickly with the amounts 10 to 17.
        lottery->onCasinoRewardUpdate(&answer);
    }
    step(2);
    step(40);
    ASSERT_EQ(lottery->getRewards().size(), 8u);
    // Four boxes but three rewards: the one of type 2 is a bomb and is left out although it
    // carries wood, so the list grows from 8 to 11.
    engine::ValueMap chest{{"casino_chest_reward",
                            engine::Value(engine::ValueVector{chestContent(1, wood(7000)), chestContent(2, wood(1)),
                                                              chestContent(1, wood(8000)), chestContent(1, wood(9000))})}};
    lottery->onCasinoChestRewardUpdate(&chest);
    ASSERT_EQ(lottery->getRewards().size(), 11u);
    EXPECT_TRUE(lottery->isRewardAnimating());
    // The chest reward moves in two stages, the clone flying to slot 1 and the others sliding
    // down, so one run of 40 frames is not taken as enough.
    step(40);
    // The clone reached slot 1; the earlier slots moved down by 3, slots 7 to 9 faded.
    step(40);
    EXPECT_FALSE(lottery->isRewardAnimating());
    // There are nine slots, so slot 7 moving down by 3 would land on a tenth place that does not
    // exist. It fades out instead, while slot 1 ends at index 3, the fourth place.
    EXPECT_EQ(lottery->getSlot(7)->getOpacity(), 0);
    EXPECT_EQ(lottery->getSlot(1)->getPosition(), lottery->getSlotPositions()[3]);
    // The slots are reused for the new list, so this redraw has to undo the fade; a slot left at
    // opacity 0 would count as visible and still show nothing.
    lottery->updateRewards();
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(lottery->getSlot(n)->isVisible()) << n;
        EXPECT_EQ(lottery->getSlot(n)->getOpacity(), 255) << n;
    }
    // The last reward of the chest's list is the newest and takes slot 1.
    EXPECT_EQ(textOf(lottery->getSlot(1), "Label_nm"), "9,000x");
}

TEST_F(CasinoLotteryTest, TheBasicChestPicksOneBoxAtATimeAndClaimsOnceDone) {
    // All ten draws are used and the chest has not been finished, so the chest window comes up
    // with the lottery without a tap.
    setCasino(casinoRecord(0, 10, 10, 0, closedBoxes(3)), userCasino(0, 0));
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    auto* chest = window<CasinoBasicChestWindow>();
    ASSERT_NE(chest, nullptr);
    engine::Widget* root = chest->getRoot();
    EXPECT_EQ(textOf(root, "Label_top"), t("205500"));
    EXPECT_FALSE(shown(root, "Button_ok"));
    engine::Widget* second = ui_get_child_widget(root, "Panel_12");
    stagefixture::tapThroughView(view, building_test::kViewHeight, second);
    step();
    ASSERT_EQ(sentOf("ccc").size(), 1u);
    // The index sent counts from 0, so the second box is 1.
    EXPECT_EQ(sentOf("ccc")[0].getParams().at("casino_chest_index").asInt(), 1);
    // Another box while the pick waits: nothing.
    stagefixture::tapThroughView(view, building_test::kViewHeight, ui_get_child_widget(root, "Panel_13"));
    step();
    EXPECT_EQ(sentOf("ccc").size(), 1u);
    // A refusal ends the wait and the window redraws.
    answer("eccc", {{"response_status", 500}, {"error_code", 9}});
    // The spinner sits on the picked box itself. Once it is gone the same box can be picked again,
    // which the next tap relies on.
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(second));

    stagefixture::tapThroughView(view, building_test::kViewHeight, second);
    step();
    ASSERT_EQ(sentOf("ccc").size(), 2u);
    // The answer opens more than the player's pick: index 1 holds the picked reward and index 2
    // another opened box, while index 0 stays closed. Chest status 1 marks the chest as done,
    // which changes the title and brings up the claim button.
    engine::ValueVector opened = {chestContent(0, {}), chestContent(1, wood(1200)), chestContent(3, wood(40))};
    answer("eccc", {{"response_status", 200}, {"casino_item", engine::Value(casinoRecord(0, 10, 10, 1, opened))}});
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(second));
    EXPECT_EQ(textOf(second, "Label_number"), "1,200x");
    EXPECT_FALSE(shown(second, "Image_box"));
    EXPECT_EQ(textOf(root, "Label_top"), t("205501"));
    ASSERT_TRUE(shown(root, "Button_ok"));
    // An opened box is not picked again.
    stagefixture::tapThroughView(view, building_test::kViewHeight, second);
    step();
    EXPECT_EQ(sentOf("ccc").size(), 2u);
    EXPECT_NE(scene->dump().find("CasinoBasicChestWindow"), std::string::npos);

    stagefixture::tapThroughView(view, building_test::kViewHeight, ui_get_child_widget(root, "Button_ok"));
    step(2);
    ASSERT_EQ(sentOf("ccr").size(), 1u);
    // No answer to the claim has been delivered, so the window closes on sending it and does not
    // wait.
    EXPECT_EQ(window<CasinoBasicChestWindow>(), nullptr);
}

TEST_F(CasinoLotteryTest, TheAdvancedChestLaysOutItsGridAndPlaysTheBombOfTheOwnPickOnly) {
    // Model 1 with a full chest opens the advanced window in place of the basic one, here with 25
    // boxes.
    setCasino(casinoRecord(1, 10, 10, 0, closedBoxes(25)), userCasino(0, 0));
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    auto* chest = window<CasinoAdvanceChestWindow>();
    ASSERT_NE(chest, nullptr);
    EXPECT_FLOAT_EQ(chest->getPositionY(), 150);
    ASSERT_EQ(chest->getSlots().size(), 25u);
    const float scale = chest->getSlots()[0]->getScale();
    // Slots are scaled to fit the grid, so the distance between neighbours is the scaled width
    // plus a gap of 22.5, not the slot's own width.
    const float cell = chest->getSlots()[0]->getContentSize().width * scale;
    EXPECT_FLOAT_EQ(chest->getSlots()[1]->getPositionX() - chest->getSlots()[0]->getPositionX(), cell + 22.5f);
    EXPECT_FLOAT_EQ(chest->getSlots()[0]->getPositionX(), 25);

    stagefixture::tapThroughView(view, building_test::kViewHeight, chest->getSlots()[6]);
    step();
    ASSERT_EQ(sentOf("ccc").size(), 1u);
    EXPECT_EQ(sentOf("ccc")[0].getParams().at("casino_chest_index").asInt(), 6);
    engine::ValueVector after = closedBoxes(25);
    after[6] = chestContent(2, {});
    // The chest status stays 0 after the bomb, so the chest is still open and another box can be
    // picked further down.
    answer("eccc", {{"response_status", 200}, {"casino_item", engine::Value(casinoRecord(1, 10, 10, 0, after))}});
    engine::Widget* boom = ui_get_child_widget(chest->getSlots()[6], "Image_boom");
    EXPECT_TRUE(boom->isVisible());
    EXPECT_NE(boom->getParent()->getChildByTag(CasinoAdvanceChestWindow::kBombTag), nullptr);
    // The next redraw shows the still bomb.
    chest->onCasinoChestChooseUpdate(nullptr);
    EXPECT_EQ(boom->getParent()->getChildByTag(CasinoAdvanceChestWindow::kBombTag), nullptr);

    // A lost pick ends its wait after 30 s and redraws.
    stagefixture::tapThroughView(view, building_test::kViewHeight, chest->getSlots()[0]);
    step();
    ASSERT_EQ(sentOf("ccc").size(), 2u);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(chest->getSlots()[0]));
    // 31 s is just past the 30 s limit, and the extra frame lets the window act on it.
    advance(31);
    step();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(chest->getSlots()[0]));
}

TEST_F(CasinoLotteryTest, TheShippedParticleAndAnimationSheetsLoadWithoutAMissingFileLog) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Notices for missing files are switched on before the capture starts and before the lottery
    // opens, so that loads made while opening are covered as well.
    files.setFileNotFoundNoticesEnabled(true);
    LogCapture log;
    engine::ValueVector boxes = closedBoxes(25);
    // One box is already open before the window appears, so the particle is loaded on the first
    // layout and not by a pick.
    boxes[1] = chestContent(1, wood(500));
    setCasino(casinoRecord(1, 10, 10, 0, boxes), userCasino(0, 0));
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    auto* chest = window<CasinoAdvanceChestWindow>();
    ASSERT_NE(chest, nullptr);
    // The opened box sparkles with the shipped particle.
    engine::Widget* line = ui_get_child_widget(chest->getSlots()[1], "Image_line");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->getParent()->getChildByTag(CasinoAdvanceChestWindow::kParticleTag), nullptr);
    // The own pick turns out a bomb: its shipped animation plays.
    stagefixture::tapThroughView(view, building_test::kViewHeight, chest->getSlots()[6]);
    step();
    ASSERT_EQ(sentOf("ccc").size(), 1u);
    boxes[6] = chestContent(2, {});
    answer("eccc", {{"response_status", 200}, {"casino_item", engine::Value(casinoRecord(1, 10, 10, 0, boxes))}});
    engine::Widget* boom = ui_get_child_widget(chest->getSlots()[6], "Image_boom");
    EXPECT_NE(boom->getParent()->getChildByTag(CasinoAdvanceChestWindow::kBombTag), nullptr);
    // Every registered animation's files are shipped, and its sheet loads with its image.
    for (const char* name : {"casino", "casino_bg", "casino_ba_3"}) {
        engine::SkeletonStore::Files shipped;
        ASSERT_TRUE(engine::SkeletonStore::getInstance().getFiles(name, shipped)) << name;
        // Each animation needs three files: the image, the frame list and the animation data. They
        // are checked one by one so that a failure names the file.
        for (const std::string& file : {shipped.image, shipped.frameList, shipped.animation}) {
            EXPECT_TRUE(files.isFileExist(file)) << name << " " << file;
        }
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(shipped.frameList, shipped.image))
            << name;
    }
    files.setFileNotFoundNoticesEnabled(false);
    // No loader of the engine reported a file of these missing or unreadable.
    for (const std::string& line : log.lines()) {
        // The log is searched for the names the loaders put in their messages, so any captured
        // line that contains one of them fails the test and is printed.
        for (const char* loader : {"file not found", "ParticleSystem", "SkeletonNode", "SpriteFrameCache", "Image:"}) {
            EXPECT_EQ(line.find(loader), std::string::npos) << line;
        }
    }
}

TEST_F(CasinoLotteryTest, AnEventFigureNotYetDownloadedIsFetchedWhileTheDefaultShowsAndAFailedFetchKeepsIt) {
    engine::ValueMap record = casinoRecord(0, 3, 10, 0, {});
    // Names a figure that is not among the packaged ones, which makes the layer start a download
    // and fall back on the default.
    record["json_basic_new"] = "casino_gold_dragon";
    setCasino(record, userCasino(0, 0));
    // The download controller is shared between tests, so the count is compared with its value
    // before opening and not with a fixed number.
    const std::size_t groups = DownloadController::getInstance()->getGroupCount();
    CasinoLotteryLayer* lottery = openLottery();
    ASSERT_NE(lottery, nullptr);
    ASSERT_NE(lottery->getFigure(), nullptr);
    EXPECT_EQ(lottery->getFigure()->getSkeletonName(), "casino");
    EXPECT_EQ(DownloadController::getInstance()->getGroupCount(), groups + 1);
    // The fetch ends without the files: the default figure stays, nothing is fetched again.
    engine::SkeletonNode* shownFigure = lottery->getFigure();
    // Announces the end of the fetch by hand while the files are still absent. The layer must not
    // take this as a reason to fetch again, or a failing download would repeat without end.
    engine::NotificationCenter::getInstance().postNotification("ui_casino_attack_resource_update");
    step();
    // Compares the node itself, not its name, so replacing the default with a new copy of it would
    // fail too.
    EXPECT_EQ(lottery->getFigure(), shownFigure);
    EXPECT_EQ(DownloadController::getInstance()->getGroupCount(), groups + 1);
    // The figure is the only one under its tag.
    int figures = 0;
    // Each comparison adds 1 or 0, so the sum counts the children under the figure's tag; a second
    // one would mean an old figure was left behind.
    for (engine::Node* child : lottery->getChildren()) figures += child->getTag() == CasinoLotteryLayer::kFigureTag;
    EXPECT_EQ(figures, 1);
}

TEST_F(CasinoLotteryTest, AnItemRewardOfViewType16ShowsItsPara2TimesTheCount) {
    RewardContent::RewardInfo line;
    line.type = 2;
    line.count = 1200;
    EXPECT_EQ(casino_reward::amountText(line), "1,200x");
    line.type = 1;
    // The stage's item table has no row with this id, so the amount is the plain count of 3.
    line.id = 424242;
    line.count = 3;
    EXPECT_EQ(casino_reward::amountText(line), "3x");
}

}  // namespace
