// The caravan screen: the target's profile under a spinner, the city's stock,
// the tax, net load, march time and bonus, the confirmation and the "rh"
// request, and the end of each wait on its answer, a refusal or 30 s.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "2d/ColorLayer.h"
#include "Logic/Notices.h"
#include "core/Clock.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "CaravanStage.h"
#include "Data/World/MarchQueue.h"
#include "ui/Button.h"
#include "PictureFile.h"

namespace {

using caravan_test::kIdleQueue;
using caravan_test::kTarget;
using caravan_test::Stage;
using Stage_ = NewAllianceCaravanLayer::Stage;

// Drives the caravan screen as a player would and checks what it shows, what it sends and how its
// waits end. A test gets the screen from open, which leaves the profile request unanswered, or
// from ready, then types or drags loads, taps send and says yes in the confirmation. Answers go in
// through the handler singletons, or a notification is posted by hand, and frames have to run
// before the outcome is read. The user and effect data live in singletons that outlast one case of
// a loop, so loops close the screen and reset or restore what would leak into the next case.
class CaravanScreenTest : public Stage {
protected:
    // Past the waits' bound of server time.
    static void passThirtySeconds() {
        // The clock jumps first and the frame comes after it, which gives the screen its chance to
        // see that the time is up.
        engine::Clock::advance(RequestWait::kTimeoutMs);
        frames();
    }
    // A chosen load and the confirmation's yes; the request that went out.
    std::vector<SFSExtensionRequest> send(NewAllianceCaravanLayer* screen) {
        // Drops earlier requests, such as the profile's "gu", so that the returned list holds only
        // what this tap and its yes have sent.
        takeSent();
        EXPECT_TRUE(tapSend(screen));
        frames();
        CommonConfirmEventWindow* asked = confirmWindow();
        EXPECT_NE(asked, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a missing window is
        // reported by the EXPECT above and skipped here rather than dereferenced.
        if (asked != nullptr) tapThroughView(asked->getRightButton());
        return takeSent();
    }
    static void answerCaravan(const engine::ValueMap& params) {
        // The answer takes the handler's own path, so the handler decides whether it is a refusal
        // or a started march. The frames afterwards let the screen react, up to its removal from
        // the scene.
        ResourceHelpHandler::getInstance()->handle(params);
        frames(2);
    }
};

TEST_F(CaravanScreenTest, TheInfoPanelShowsTaxNetLoadTimeAndBonus) {
    // Hall 1 carries 50,000 net at 30 % tax, so its gross is 50,000 / 0.7, cut to 71,428. The tax
    // on that is 21,428.4, shown as 21,428, and 50,000 remain. Hall 6 needs 2,000 gross for 1,000
    // net at 50 %. In hall 3 the tax would take everything: its gross is 0, the typed 500 falls to
    // 0 and the send button stays dim.
    const struct {
        const char* label;
        int hall;
        const char* wood;  // typed into the wood row
        const char* rate;
        const char* tax;
        const char* load;
        bool bright;
    } cases[] = {
        {"nothing chosen", 1, "0", "30%", "0", "0/50,000", false},
        {"a full list", 1, "71428", "30%", "-21,428", "50,000/50,000", true},
        {"no tax", 2, "700", "0%", "0", "700/1,000", true},
        {"half in tax", 6, "2000", "50%", "-1,000", "1,000/1,000", true},
        {"all in tax", 3, "500", "100%", "0", "0/1,000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NewAllianceCaravanLayer* screen = ready(c.hall);
        ASSERT_NE(screen, nullptr);
        // Wood has weight 1, so the typed amount is also its load in units, before tax.
        type(list(screen), WOOD, c.wood);
        engine::Widget* info = screen->getInfoPanel();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(textOf(info, N::kTaxRate), c.rate);
        EXPECT_EQ(textOf(info, N::kTax), c.tax);
        EXPECT_EQ(textOf(info, N::kLoad), c.load);
        EXPECT_EQ(bright(info, N::kSend), c.bright);
        // 5 tiles at 15 s a tile, no bonus.
        EXPECT_EQ(textOf(info, N::kTime), "Time: 01:15");
        EXPECT_EQ(textOf(info, N::kBonus), "Speed bonus: +0%");
        EXPECT_EQ(textOf(info, N::kTaxCaption), game::ui::getText("143300"));
        EXPECT_EQ(textOf(info, N::kTitle), game::ui::getText("135009"));
        scene_->closeNewAllianceCaravanLayer();
        frames(2);
    }
}

TEST_F(CaravanScreenTest, TheMarchTimeFollowsTheDistanceAndTheTradeMarchBonus) {
    // The city stands at 100,100 and a tile takes 15 s. The target at 103,104 is sqrt(9 + 16) = 5
    // tiles away, which makes 75 s. A bonus divides the time: 75 / 1.25 = 60, and 75 / 1.125 =
    // 66.67, which is rounded up to 67.
    const struct {
        const char* label;
        int x;
        int y;
        double bonus;  // percent of the trade march speed effect
        int seconds;
        const char* shownBonus;
    } cases[] = {
        {"five tiles", 103, 104, 0, 75, "+0%"},
        {"ten tiles", 110, 100, 0, 150, "+0%"},
        {"a quarter faster", 103, 104, 25, 60, "+25%"},
        {"rounded up", 103, 104, 12.5, 67, "+12.50%"},
        {"the own tile", 100, 100, 0, 0, "+0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this reset the 12.5 % of the fourth case would still count in the fifth, which
        // expects +0%.
        EffectDataManager::getInstance()->resetAllData();
        if (c.bonus > 0) {
            EffectDataManager::getInstance()->addEffectData(
                {{"id", 1}, {"uid", "me"}, {"effect_id", 4081}, {"effect_value", 0}, {"effect_percent", c.bonus}});
        }
        // The profile is left open here because its answer carries the coordinates of the case.
        NewAllianceCaravanLayer* screen = open(1);
        ASSERT_NE(screen, nullptr);
        answerProfile(c.x, c.y);
        EXPECT_EQ(textOf(screen->getInfoPanel(), N::kTime), "Time: " + getTimeDiffDeviationString(c.seconds));
        EXPECT_EQ(textOf(screen->getInfoPanel(), N::kBonus), std::string("Speed bonus: ") + c.shownBonus);
        scene_->closeNewAllianceCaravanLayer();
        frames(2);
    }
}

TEST_F(CaravanScreenTest, TheTaxNeverDividesNorGoesNegative) {
    // 71428 * 0.3 is 21428.4 and loses its fraction. A negative load or rate gives 0, and a rate
    // above 1 counts as 1, so the tax is at most the load. NaN needs its own row, as it fails
    // every ordered comparison and would slip past a plain check such as rate < 0.
    const struct {
        int load;
        float rate;
        int tax;
    } cases[] = {{71428, 0.3f, 21428}, {0, 0.3f, 0}, {-5, 0.3f, 0}, {100, 0, 0}, {100, -1, 0}, {100, 1, 100},
                 {100, 2, 100},        {100, std::nanf(""), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.load) + " at " + std::to_string(c.rate));
        EXPECT_EQ(NewAllianceCaravanLayer::taxOf(c.load, c.rate), c.tax);
    }
}

TEST_F(CaravanScreenTest, TheProfileIsAskedForOnceUnderATurningSpinnerOverADimLayer) {
    NewAllianceCaravanLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    const auto sent = takeSent();
    ASSERT_EQ(codes(sent), (std::vector<std::string>{"gu"}));
    EXPECT_EQ(sent[0].getParams(), (engine::ValueMap{{"target_id", kTarget}}));
    EXPECT_EQ(screen->getStage(), Stage_::LoadingProfile);
    ASSERT_NE(screen->getProfileSpinner(), nullptr);
    ASSERT_NE(screen->getDimLayer(), nullptr);
    EXPECT_TRUE(screen->getDimLayer()->isVisible());

    // A second opening while the profile is awaited changes nothing.
    scene_->showNewAllianceCaravanLayer("u9");
    frames();
    EXPECT_TRUE(takeSent().empty());
    // The ignored opening must not swap the target either, or the answer still on its way would
    // belong to another player.
    EXPECT_EQ(screen->getLordId(), kTarget);

    // The angle has to wrap within a full turn instead of growing with each frame. The spinner is
    // fetched anew every time, so the loop also relies on the wait still running.
    for (int i = 0; i < 40; ++i) {
        frames();
        const float rotation = screen->getProfileSpinner()->getRotation();
        ASSERT_GE(rotation, 0.0f);
        ASSERT_LE(rotation, 360.0f);
    }
    answerProfile();
    EXPECT_EQ(screen->getStage(), Stage_::Ready);
    // The spinner is given up and its getter returns null, while the dim layer stays with the
    // screen and is only hidden.
    EXPECT_EQ(screen->getProfileSpinner(), nullptr);
    EXPECT_FALSE(screen->getDimLayer()->isVisible());
    EXPECT_EQ(textOf(screen->getInfoPanel(), N::kLoad), "0/50,000");
}

TEST_F(CaravanScreenTest, TheProfileWaitEndsOnTheAnswerARefusalOrThirtySeconds) {
    const char* endings[] = {"answer", "refusal", "time-out", "another player's profile"};
    // The copy into a std::string makes the comparisons below compare text; two const char
    // pointers would be compared by address.
    for (const std::string ending : endings) {
        SCOPED_TRACE(ending);
        NewAllianceCaravanLayer* screen = open();
        ASSERT_NE(screen, nullptr);
        takeSent();
        if (ending == "answer") {
            answerProfile();
        } else if (ending == "refusal") {
            GetLordInfoHandler::getInstance()->handle(engine::ValueMap{{"response_status", 500}, {"error_code", 3}});
            frames();
        } else if (ending == "another player's profile") {
            // A profile of "u7" ends the wait but does not count as the target's, so the checks
            // for a missing profile below apply to it as well.
            answerProfile(1, 1, 1, "u7");
        } else {
            // Thirty frames alone do not end the wait; it runs by the clock, which is moved on
            // next.
            frames(30);
            EXPECT_EQ(screen->getStage(), Stage_::LoadingProfile);
            passThirtySeconds();
        }
        EXPECT_EQ(screen->getStage(), Stage_::Ready);
        EXPECT_EQ(screen->getProfileSpinner(), nullptr);
        EXPECT_FALSE(screen->getDimLayer()->isVisible());
        // Without the target's profile nothing can be sent, and the next opening asks again.
        if (ending != "answer") {
            type(list(screen), WOOD, "10");
            // The chosen load makes the button bright, so the tap is taken, yet no confirmation
            // opens because there is no target to send to.
            EXPECT_TRUE(tapSend(screen));
            frames();
            EXPECT_EQ(confirmWindow(), nullptr);
            scene_->showNewAllianceCaravanLayer(kTarget);
            frames();
            EXPECT_EQ(codes(takeSent()), (std::vector<std::string>{"gu"}));
        }
        scene_->closeNewAllianceCaravanLayer();
        frames(2);
        // The reset wipes the user's state for the next case, so the id, the world, the clock
        // offset, the stock and the idle queue must all be put back. The offset is chosen so that
        // client time plus offset gives kNow.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(caravan_test::kOwn);
        GameUser::getInstance()->setTimeDiff(caravan_test::kNow - client_timestamp());
        setStock(100000, 100000, 100000, 100000, 100000);
        GameUser::getInstance()->addMarchQueue({{"id", kIdleQueue}, {"uid", "me"}, {"status", 0}});
    }
}

TEST_F(CaravanScreenTest, TheStockPanelRefreshesOnTheFirstFrameAndEveryTenthAfter) {
    setStock(1234, 56, 7890123, 999, 4500000000.0);
    NewAllianceCaravanLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Widget* stock = screen->getResourcePanel();
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(textOf(stock, N::kWood), num_to_text<long long>(1234));
    EXPECT_EQ(textOf(stock, N::kIron), "56");
    EXPECT_EQ(textOf(stock, N::kFood), num_to_text<long long>(7890123));
    EXPECT_EQ(textOf(stock, N::kSilver), "999");
    // 4,500,000,000 is above 2,147,483,647, the largest 32-bit int, so this row fails if the stock
    // passes through an int on its way to the panel.
    EXPECT_EQ(textOf(stock, N::kStone), num_to_text<long long>(4500000000LL));

    // The first frame ran with the opening; frames 2 to 10 show the old stock.
    setStock(77, 56, 7890123, 999, 4500000000.0);
    frames(9);
    EXPECT_EQ(textOf(stock, N::kWood), num_to_text<long long>(1234));
    frames();
    EXPECT_EQ(textOf(stock, N::kWood), "77");
}

TEST_F(CaravanScreenTest, ADimSendButtonTakesNoTapAndABrightOneAsksFirstThenSendsTheAmounts) {
    NewAllianceCaravanLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    takeSent();
    // Nothing is loaded yet, so the button is dim and the tap is not taken at all, unlike the tap
    // during sending further down.
    EXPECT_FALSE(tapSend(screen));
    frames();
    EXPECT_EQ(confirmWindow(), nullptr);

    type(list(screen), WOOD, "1000");
    type(list(screen), IRON, "300");  // 600 load units
    type(list(screen), GOLD, "25");   // 100
    EXPECT_TRUE(tapSend(screen));
    frames();
    CommonConfirmEventWindow* asked = confirmWindow();
    ASSERT_NE(asked, nullptr);
    // The text is read before the yes. The nickname itself holds "{0}", so filling in the name
    // first and the time afterwards by plain replacement would put the time inside the name.
    const std::string shown = scene_->getPopupLayer()->dump();
    // The nickname shows as it is, with the march time.
    EXPECT_NE(shown.find("Send the resources to Nora {0}? The caravan takes 01:15."), std::string::npos) << shown;
    EXPECT_TRUE(takeSent().empty());
    tapThroughView(asked->getRightButton());

    const auto sent = takeSent();
    ASSERT_EQ(codes(sent), (std::vector<std::string>{"rh"}));
    const engine::ValueMap& params = sent[0].getParams();
    EXPECT_EQ(params.at("queueid").asInt(), kIdleQueue);
    EXPECT_EQ(params.at("endX").asInt(), 103);
    EXPECT_EQ(params.at("endY").asInt(), 104);
    EXPECT_EQ(params.at("to_server").asInt(), 1);
    // The request carries amounts, not load units: 300 iron although it weighs 600. Rows at 0 are
    // sent too, so all five kinds are present.
    EXPECT_EQ(params.at("resource").asValueMap(),
              (engine::ValueMap{{"wood", 1000}, {"iron", 300}, {"food", 0}, {"gold", 25}, {"stone", 0}}));
    EXPECT_EQ(screen->getStage(), Stage_::Sending);
    EXPECT_EQ(screen->getMarchQueueId(), kIdleQueue);
    ASSERT_NE(screen->getSendSpinner(), nullptr);
    EXPECT_EQ(screen->getSendSpinner()->getParent(), screen->getSendButton());

    // While it is on its way a tap is taken and does nothing.
    EXPECT_TRUE(tapSend(screen));
    frames();
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(CaravanScreenTest, TheSendWaitEndsOnARefusalThirtySecondsOrAQueueThatIsNotFree) {
    const char* endings[] = {"refusal", "time-out", "no idle queue"};
    for (const std::string ending : endings) {
        SCOPED_TRACE(ending);
        // The recorded posts pile up over the cases, and the exact comparison below needs only
        // those of this one.
        posts.clear();
        NewAllianceCaravanLayer* screen = ready();
        ASSERT_NE(screen, nullptr);
        type(list(screen), FOOD, "400");
        if (ending == "no idle queue") {
            // The same id is stored again with status 1, after the screen became ready, so the
            // queue turns busy between the opening and the yes.
            GameUser::getInstance()->addMarchQueue({{"id", kIdleQueue}, {"uid", "me"}, {"status", 1}, {"type", 2}});
        }
        const auto sent = send(screen);
        if (ending == "no idle queue") {
            EXPECT_TRUE(sent.empty());
            // The free queue is looked for after the yes: the confirmation did open, but an error
            // message takes the place of the request.
            EXPECT_EQ(posts, (std::vector<std::string>{"ui_error_message:W101001"}));
        } else {
            EXPECT_EQ(codes(sent), (std::vector<std::string>{"rh"}));
            EXPECT_EQ(screen->getStage(), Stage_::Sending);
            if (ending == "refusal") {
                answerCaravan({{"response_status", 500}, {"error_code", 9}});
            } else {
                frames(30);
                EXPECT_EQ(screen->getStage(), Stage_::Sending);
                passThirtySeconds();
            }
        }
        EXPECT_EQ(screen->getStage(), Stage_::Ready);
        EXPECT_EQ(screen->getSendSpinner(), nullptr);
        // A failed send leaves the same screen in place with its loads, so the player can try
        // again without choosing them anew.
        EXPECT_EQ(scene_->getChildByTag(NewAllianceCaravanLayer::kTag), screen);
        // The button works again.
        EXPECT_TRUE(bright(screen->getInfoPanel(), N::kSend));
        EXPECT_TRUE(tapSend(screen));
        frames();
        EXPECT_NE(confirmWindow(), nullptr);
        // The confirmation opened by the second tap is closed here, or the next case could find it
        // in place of its own.
        scene_->getPopupLayer()->closeAllWindows();
        scene_->closeNewAllianceCaravanLayer();
        frames(2);
        // Makes the queue idle again, which the next case needs in order to send.
        GameUser::getInstance()->addMarchQueue({{"id", kIdleQueue}, {"uid", "me"}, {"status", 0}});
    }
}

TEST_F(CaravanScreenTest, AStartedCaravanClosesTheScreenAndFollowsTheMarchOnTheWorldMap) {
    NewAllianceCaravanLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    type(list(screen), WOOD, "10");
    ASSERT_EQ(codes(send(screen)), (std::vector<std::string>{"rh"}));
    // The answer is a march with the id of the queue that was asked for; the handler stores it,
    // and the lookup below finds it under that id.
    answerCaravan({{"id", kIdleQueue}, {"uid", "me"}, {"status", 1}, {"march_type", 22}, {"startX", 100},
                   {"startY", 100}, {"endX", 103}, {"endY", 104}});
    const std::shared_ptr<MarchQueue> march = GameUser::getInstance()->getMarchQueue(kIdleQueue);
    ASSERT_NE(march, nullptr);
    EXPECT_TRUE(march->isResourceHelping());
    // The screen is looked up by its tag, as the old pointer may no longer be used once the screen
    // has closed.
    EXPECT_EQ(scene_->getChildByTag(NewAllianceCaravanLayer::kTag), nullptr);
    EXPECT_EQ(scene_->getSceneMode(), MainScene::World);
}

TEST_F(CaravanScreenTest, AStartWithoutAStoredMarchClosesTheScreenAndStaysInTheCity) {
    NewAllianceCaravanLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    // Posting the notice directly skips the handler, so the screen hears of a start while no march
    // is stored that the map could follow.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiResourceHelpOk);
    frames(2);
    EXPECT_EQ(scene_->getChildByTag(NewAllianceCaravanLayer::kTag), nullptr);
    EXPECT_EQ(scene_->getSceneMode(), MainScene::City);
}

TEST_F(CaravanScreenTest, ATargetOutOfRangeIsRefusedWithAnAlertAndTheScreenStaysReady) {
    NewAllianceCaravanLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // From 100,100 this is sqrt(1600 + 1600), about 56.6 tiles.
    answerProfile(140, 140);
    type(list(screen), WOOD, "10");
    // The confirmation still opens and gets its yes; the range is checked only then, so the
    // refusal comes as an alert and no request leaves.
    EXPECT_TRUE(send(screen).empty());
    EXPECT_EQ(alerts, (std::vector<std::string>{"W500018/W500019"}));
    EXPECT_EQ(screen->getStage(), Stage_::Ready);
    EXPECT_EQ(screen->getSendSpinner(), nullptr);
}

TEST_F(CaravanScreenTest, WithoutATradeHallTheScreenStaysEmpty) {
    NewAllianceCaravanLayer* screen = open(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getListLayer(), nullptr);
    EXPECT_EQ(screen->getInfoPanel(), nullptr);
    EXPECT_EQ(screen->getResourcePanel(), nullptr);
    EXPECT_FALSE(screen->onClick(touches_.nowhere()));
    // The notice of a confirmed start reaches a screen that has no list and no panels, which must
    // neither crash nor send. The profile's "gu" remains the only request.
    engine::NotificationCenter::getInstance().postNotification(NewAllianceCaravanLayer::kWillStart);
    frames();
    EXPECT_EQ(codes(takeSent()), (std::vector<std::string>{"gu"}));
}

TEST_F(CaravanScreenTest, TheKeyboardIsKeptOpenWhileItShowsAndLetGoWhenItHides) {
    NewAllianceCaravanLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    engine::KeyboardInfo info;
    info.end = engine::Rect(0, 0, 640, 400);
    screen->onKeyboardWillShow(info);
    EXPECT_TRUE(view_->isKeepKeyboardOpen());
    screen->onKeyboardWillHide(info);
    EXPECT_FALSE(view_->isKeepKeyboardOpen());
    // Closing the screen hides every number box.
    NewAllianceCaravanListLayer* rows = list(screen);
    ASSERT_NE(rows, nullptr);
    // Closing the screen lets go of its list, so the test holds its own reference to read the
    // boxes afterwards; the release at the end balances it.
    rows->retain();
    EXPECT_TRUE(rows->getNumberBox(WOOD)->isVisible());
    scene_->closeNewAllianceCaravanLayer();
    frames(2);
    EXPECT_EQ(scene_->getChildByTag(NewAllianceCaravanLayer::kTag), nullptr);
    for (const ResourceConfig& config : NewAllianceCaravanListLayer::getResourceConfigs()) {
        EXPECT_FALSE(rows->getNumberBox(config.type)->isVisible()) << config.type;
    }
    rows->release();
}

// The picture under docs/pictures is written with KC_CARAVAN_PICTURE set.
TEST_F(CaravanScreenTest, TheScreenWithAChosenLoadIsDumpedAndDrawn) {
    NewAllianceCaravanLayer* screen = ready();
    ASSERT_NE(screen, nullptr);
    type(list(screen), WOOD, "30000");
    type(list(screen), FOOD, "20000");
    // Typed and dragged rows are mixed so that the dump and the picture show loads set in both
    // ways.
    drag(list(screen), IRON, 40);
    const std::string dump = scene_->dump();
    for (const std::string& part : {std::string("Label_14"), std::string("Slider_4"), game::ui::getText("900401"),
                                    std::string("-")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }
    const engine::ScenePictureResult result = picture_file::write(scene_, "KC_CARAVAN_PICTURE", "caravan");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
