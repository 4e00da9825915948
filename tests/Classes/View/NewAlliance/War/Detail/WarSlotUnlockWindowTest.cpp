// The war slot unlock window: the cost of a place doubles every three
// places; with enough items it offers the unlock for the player or the
// alliance ("eatml"), with too few the purchase of the missing ones ("bi")
// and then the unlock. Every wait ends on its answer, an error answer or
// 30 s; a refused request leaves no wait; the item-list push counts only
// while the window's own purchase is pending. Taps go through the view.
#include <gtest/gtest.h>

#include <functional>

#include "WarDetailStage.h"

namespace war_detail_test {
namespace {

// The cost function is static, so this is a plain TEST: it needs no stage, stored war or open
// screen.
TEST(WarSlotUnlockCostTest, ThePriceDoublesEveryThreePlaces) {
    struct Case {
        int place;
        int items;
    };
    // From place 4 on the cost is 2 to the power (place - 1) / 3 - 1, in whole division: place 10
    // gives 9 / 3 = 3, so 2 squared, 4 items; place 19 gives 18 / 3 = 6, so 32. Places 1 to 3
    // would give a negative power and cost 0 instead. Both sides of several steps are listed (3
    // and 4, 6 and 7, 9 and 10, 12 and 13), so a shift by one place shows.
    const Case cases[] = {{1, 0},  {2, 0},  {3, 0},  {4, 1},  {5, 1},  {6, 1},  {7, 2},
                          {9, 2},  {10, 4}, {12, 4}, {13, 8}, {15, 8}, {16, 16}, {19, 32}};
    for (const Case& c : cases) {
        EXPECT_EQ(NewAllianceWarDetailLayer::numItemsToUnlockSlot(c.place), c.items) << "place " << c.place;
    }
}

// The tests share one path: own() sets up the stack, openWar() brings up the screen, unlockSLot()
// opens the window for a place, tapPanel() presses a button and a helper plays the server's reply.
// Window kind 0 is the unlock offer in Panel_t5, where Button_8 asks for the player and Button_9
// for the alliance. Kind 1 is the purchase in Panel_t3, where Button_8 cancels and Button_9 buys.
class UnlockWindowTest : public WarDetailStage {
protected:
    // The attack war with three open places and three locked ones, the screen open.
    NewAllianceWarDetailLayer* openWar(const std::vector<Place>& places = {open(), open(), open(), locked(),
                                                                         locked(), locked()}) {
        // The war has to be stored first, because openDetail() names it to the screen by its id
        // alone.
        storeWar(warMap(kWar, true, places));
        NewAllianceWarDetailLayer* detail = openDetail();
        if (detail == nullptr) return nullptr;
        // An empty page of marches is played as the server's reply, and takeSent() then drops what
        // opening the screen sent, so a later sentOf() sees just what the taps caused.
        answerMarches({});
        takeSent();
        return detail;
    }
    engine::Widget* panel(NewAllianceWarDetailLayer* detail, const char* name) {
        return ui_get_child_widget(detail->getWindow(), name);
    }
    // Both panels have a Button_8 and a Button_9, so the button is looked up inside the named
    // panel; a search from the window root could hit the hidden one.
    void tapPanel(NewAllianceWarDetailLayer* detail, const char* panelName, const char* button) {
        tap(panel(detail, panelName), button);
    }
    // The pushed stack is built by the same stack() as in own(), so both speak of the same stack
    // id and item.
    static void pushItems(int count) {
        engine::ValueVector list{engine::Value(stack(count))};
        PushItemListHandler::getInstance()->handle({{"item_list", list}});
        frames(1);
    }
    // The wait ends by an error answer of the handler's request, or by 30 s
    // without an answer (still pending a second before).
    static void endWait(bool byError, ResponseHandler& handler, const std::function<bool()>& pending) {
        if (byError) {
            refuse(handler);
            return;
        }
        // Checking at 29 s catches a wait that gives up too early; with timeOut() alone a much
        // shorter limit would pass as well.
        engine::Clock::advance(29 * 1000);
        frames(1);
        EXPECT_TRUE(pending());
        timeOut();
    }
    // Either flag is a successful answer that ends the wait; 1 says the place was unlocked, 0 that
    // it was not. A refusal goes through refuse() instead.
    static void answerUnlock(int flag) {
        ExpandAllianceTroopMemberLimitHandler::getInstance()->handle({{"flag", flag}});
        frames(1);
    }
};

TEST_F(UnlockWindowTest, EnoughItemsOfferTheUnlockForMyselfOrTheAlliance) {
    // Place 4 costs one item, so a stack of one is just enough for the unlock offer.
    own(1);
    NewAllianceWarDetailLayer* detail = openWar();
    ASSERT_NE(detail, nullptr);
    detail->unlockSLot(4);
    ASSERT_NE(detail->getWindow(), nullptr);
    EXPECT_TRUE(detail->getWindow()->isVisible());
    EXPECT_TRUE(detail->getMask()->isVisible());
    EXPECT_TRUE(detail->isSelfWindowShowing());
    EXPECT_EQ(detail->getWindowKind(), 0);
    EXPECT_TRUE(shown(detail->getWindow(), "Panel_t5"));
    EXPECT_FALSE(shown(detail->getWindow(), "Panel_t3"));
    engine::Widget* unlock = panel(detail, "Panel_t5");
    EXPECT_EQ(textOf(detail->getWindow(), "Label_3"), text("136100"));
    EXPECT_EQ(textOf(unlock, "Label_1"), text("136101"));
    EXPECT_EQ(textOf(unlock, "Label_59"), "1");
    EXPECT_EQ(textOf(unlock, "Label_58"), "1");
    EXPECT_TRUE(bright(unlock, "Button_8"));

    tapPanel(detail, "Panel_t5", "Button_9");
    // sentOf() empties the list of sent requests, whatever their code, so the check after the
    // second round of taps counts new requests only.
    std::vector<engine::ValueMap> sent = sentOf("eatml");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("warid").asInt(), kWar);
    // Slot type 0 is an unlock for the alliance; Button_8 sends 1, for the player.
    EXPECT_EQ(sent[0].at("slot_type").asInt(), 0);
    EXPECT_TRUE(detail->isUnlockPending());
    ASSERT_NE(detail->getUnlockSpinner(), nullptr);
    // The angle is kept and compared one frame later to show that the spinner really turns, not
    // just that it exists.
    const float angle = detail->getUnlockSpinner()->getRotation();
    frames(1);
    EXPECT_NE(detail->getUnlockSpinner()->getRotation(), angle);

    // A second tap, and a tap outside, while the answer is awaited do nothing.
    tapPanel(detail, "Panel_t5", "Button_9");
    tapPanel(detail, "Panel_t5", "Button_8");
    EXPECT_TRUE(sentOf("eatml").empty());
    tap(detail->getWindow(), "Button_4");
    EXPECT_TRUE(detail->getWindow()->isVisible());

    answerUnlock(1);
    EXPECT_FALSE(detail->isUnlockPending());
    EXPECT_EQ(detail->getUnlockSpinner(), nullptr);
    EXPECT_FALSE(detail->getWindow()->isVisible());
    EXPECT_FALSE(detail->getMask()->isVisible());
}

TEST_F(UnlockWindowTest, AMemberHoldingAPlaceCannotUnlockForHimself) {
    own(1);
    // The player already sits on place 2. Place 4 stays locked and still costs the one item held,
    // so the dimmed button comes from the place held and not from a lack of items.
    NewAllianceWarDetailLayer* detail =
        openWar({open(), taken(member_test::kPlayer, "Me"), open(), locked()});
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->canUnlockSlotForMyself());
    detail->unlockSLot(4);
    engine::Widget* unlock = panel(detail, "Panel_t5");
    EXPECT_FALSE(bright(unlock, "Button_8"));
    tapPanel(detail, "Panel_t5", "Button_8");
    EXPECT_TRUE(sentOf("eatml").empty());
    EXPECT_FALSE(detail->isUnlockPending());
    // Holding a place bars just the unlock for oneself; the one for the alliance is still sent.
    tapPanel(detail, "Panel_t5", "Button_9");
    EXPECT_EQ(sentOf("eatml").size(), 1u);
}

TEST_F(UnlockWindowTest, AnUnlockForMyselfJoinsOnlyWhenTheServerUnlocked) {
    struct Case {
        const char* what;
        int flag;
        bool joins;
    };
    const Case cases[] = {{"flag 1 joins", 1, true}, {"flag 0 only closes", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own(1);
        NewAllianceWarDetailLayer* detail = openWar();
        ASSERT_NE(detail, nullptr);
        detail->unlockSLot(4);
        tapPanel(detail, "Panel_t5", "Button_8");
        std::vector<engine::ValueMap> sent = sentOf("eatml");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].at("slot_type").asInt(), 1);
        // Joining checks the rally first; each refusal it meets is said aloud.
        int refusals = 0;
        count("ui_error_message", &refusals);
        // Alerts from opening the screen or from the tap must not count, since the sum below is
        // read as proof that joining was tried.
        alerts.clear();
        answerUnlock(c.flag);
        EXPECT_FALSE(detail->getWindow()->isVisible());
        // The stage does not let the join go through, so its refusals stand for it: with flag 1
        // there is at least one error message or alert, with flag 0 none.
        EXPECT_EQ(refusals + static_cast<int>(alerts.size()) > 0, c.joins);
        EXPECT_EQ(detail->isUnlockPending(), false);
        // The counter writes to refusals, a local of this pass, so the observers have to go before
        // the pass ends.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        scene->closeNewAllianceWarDetailLayer();
        frames(3);
    }
}

TEST_F(UnlockWindowTest, TheUnlockWaitEndsOnAnErrorAnswerOr30Seconds) {
    struct Case {
        const char* what;
        bool error;
    };
    const Case cases[] = {{"error answer", true}, {"30 s", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own(1);
        NewAllianceWarDetailLayer* detail = openWar();
        ASSERT_NE(detail, nullptr);
        detail->unlockSLot(4);
        tapPanel(detail, "Panel_t5", "Button_9");
        ASSERT_TRUE(detail->isUnlockPending());
        endWait(c.error, *ExpandAllianceTroopMemberLimitHandler::getInstance(),
                [detail] { return detail->isUnlockPending(); });
        EXPECT_FALSE(detail->isUnlockPending());
        EXPECT_EQ(detail->getUnlockSpinner(), nullptr);
        // The window stays and its button sends again.
        EXPECT_TRUE(detail->getWindow()->isVisible());
        // The first unlock request is still in the sent list; without dropping it the count below
        // would be 2.
        takeSent();
        tapPanel(detail, "Panel_t5", "Button_9");
        EXPECT_EQ(sentOf("eatml").size(), 1u);
        scene->closeNewAllianceWarDetailLayer();
        frames(3);
    }
}

TEST_F(UnlockWindowTest, ARefusedUnlockLeavesNoWait) {
    // Places 1 to 3 cost nothing, so the validator refuses ("not enough item").
    own(1);
    NewAllianceWarDetailLayer* detail = openWar({locked(), open()});
    ASSERT_NE(detail, nullptr);
    std::vector<std::string> refusals;
    // The text of the notice is kept, not just a count, so the test can tell this refusal from
    // another one.
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [&refusals](const engine::Notice& object) {
            const auto* notice = object.map();
            if (notice != nullptr) refusals.push_back(notice->at("text").asString());
        },
        "ui_error_message");
    // Place 1 costs 0 and the player holds 1, so the window counts that as enough and offers the
    // unlock; the refusal comes when the button is tapped.
    detail->unlockSLot(1);
    EXPECT_EQ(detail->getWindowKind(), 0);
    tapPanel(detail, "Panel_t5", "Button_9");
    EXPECT_TRUE(sentOf("eatml").empty());
    EXPECT_EQ(refusals, std::vector<std::string>{"not enough item"});
    EXPECT_FALSE(detail->isUnlockPending());
    EXPECT_EQ(detail->getUnlockSpinner(), nullptr);
    // Not waiting: a tap outside closes the window.
    tap(detail->getWindow(), "Button_4");
    EXPECT_FALSE(detail->getWindow()->isVisible());
}

TEST_F(UnlockWindowTest, TooFewItemsOfferThePurchaseThenTheUnlock) {
    // Nothing is owned here, so place 4 lacks one item and the price shown is 1 x 250.
    NewAllianceWarDetailLayer* detail = openWar();
    ASSERT_NE(detail, nullptr);
    detail->unlockSLot(4);
    EXPECT_EQ(detail->getWindowKind(), 1);
    EXPECT_TRUE(shown(detail->getWindow(), "Panel_t3"));
    EXPECT_FALSE(shown(detail->getWindow(), "Panel_t5"));
    engine::Widget* buy = panel(detail, "Panel_t3");
    EXPECT_EQ(textOf(detail->getWindow(), "Label_3"), text("136200"));
    EXPECT_EQ(textOf(buy, "Label_50"), "250");
    EXPECT_EQ(buttonTitle(buy, "Button_8"), text("B100034"));

    // An item-list push before the purchase changes nothing.
    pushItems(0);
    EXPECT_EQ(detail->getWindowKind(), 1);

    tapPanel(detail, "Panel_t3", "Button_9");
    std::vector<engine::ValueMap> sent = sentOf("bi");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("item_id").asInt(), kItem);
    EXPECT_EQ(sent[0].at("item_nums").asInt(), 1);
    // The purchase does not use the item at once: it goes to the stack, and the unlock is a
    // separate step.
    EXPECT_FALSE(sent[0].at("use").asBool());
    EXPECT_TRUE(detail->isPurchasePending());
    EXPECT_NE(detail->getPurchaseSpinner(), nullptr);
    tapPanel(detail, "Panel_t3", "Button_9");
    tapPanel(detail, "Panel_t3", "Button_8");
    EXPECT_TRUE(sentOf("bi").empty());
    EXPECT_TRUE(detail->getWindow()->isVisible());

    // The push brings the stack to the cost of 1, so the same window turns from the purchase into
    // the unlock offer without being opened again.
    pushItems(1);
    EXPECT_FALSE(detail->isPurchasePending());
    EXPECT_EQ(detail->getPurchaseSpinner(), nullptr);
    EXPECT_EQ(detail->getWindowKind(), 0);
    EXPECT_TRUE(shown(detail->getWindow(), "Panel_t5"));
    EXPECT_FALSE(shown(detail->getWindow(), "Panel_t3"));
}

TEST_F(UnlockWindowTest, APurchaseThatStillLeavesTooFewClosesTheWindow) {
    NewAllianceWarDetailLayer* detail = openWar({open(), open(), open(), open(), open(), open(), open(), open(),
                                                 open(), locked()});
    ASSERT_NE(detail, nullptr);
    // Place 10 costs 4 and none are held, so 4 are bought. The push then reports 2, still short of
    // 4, and the window closes instead of offering another purchase.
    detail->unlockSLot(10);
    tapPanel(detail, "Panel_t3", "Button_9");
    std::vector<engine::ValueMap> sent = sentOf("bi");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("item_nums").asInt(), 4);
    pushItems(2);
    EXPECT_FALSE(detail->isPurchasePending());
    EXPECT_FALSE(detail->getWindow()->isVisible());
}

TEST_F(UnlockWindowTest, ThePurchaseWaitEndsOnAnErrorAnswerOr30Seconds) {
    struct Case {
        const char* what;
        bool error;
    };
    const Case cases[] = {{"error answer", true}, {"30 s", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewAllianceWarDetailLayer* detail = openWar();
        ASSERT_NE(detail, nullptr);
        detail->unlockSLot(4);
        tapPanel(detail, "Panel_t3", "Button_9");
        ASSERT_TRUE(detail->isPurchasePending());
        endWait(c.error, *BuyItemHandler::getInstance(), [detail] { return detail->isPurchasePending(); });
        EXPECT_FALSE(detail->isPurchasePending());
        EXPECT_EQ(detail->getPurchaseSpinner(), nullptr);
        // A later push is no longer this window's.
        pushItems(1);
        // The stack now covers the cost, yet the window stays on the purchase, because the wait
        // had ended before the push came.
        EXPECT_EQ(detail->getWindowKind(), 1);
        // Cancel works again.
        tapPanel(detail, "Panel_t3", "Button_8");
        EXPECT_FALSE(detail->getWindow()->isVisible());
        // The push left one item in the stack. Without setting it back to 0 the next pass would
        // open on the unlock offer, and Panel_t3 would not be there to tap.
        own(0);
        scene->closeNewAllianceWarDetailLayer();
        frames(3);
    }
}

}  // namespace
}  // namespace war_detail_test
