// The march list window in the main scene against the recorded game server:
// the opening request behind the spinner ending on the answer, a refusal or
// the time-out; the rows in id order, a march keeping its row while it stays
// in view, rows made only for what the view shows however long the list; and
// the five row actions driven by taps.

#include "Controller/AllianceController.h"
#include "View/Menu/MarchQueueLayer.h"
#include "TableReset.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/WorldController.h"
#include "Logic/World/WorldManager.h"
#include "MarchStage.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "ui/Button.h"
#include "View/Common/BoostLayer.h"
#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/WorldMapLayer.h"
#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "core/NotificationCenter.h"
#include "PictureFile.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using march_test::marchRecord;

// Drives the march list window inside a running main scene: a test opens it, feeds it server
// answers through ExtensionHandler, taps its buttons, and then checks the recorded requests, the
// rows and the windows that follow. The window and its rows are looked up afresh through layer()
// and row(), because an action may close the window and a new answer may rebuild the rows. The
// march records come from marchRecord(), so ids, times and war ids follow from its arguments.
// Answers and taps take effect over later frames, which is why step() stands between an action and
// its check.
class MarchQueueLayerTest : public march_test::RecordedStage {
protected:
    // The observers go first because their closures hold this fixture, and the touches are
    // released while the stage still stands. The base class comes last, since it detaches the
    // transport and clears the player state.
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        touches.release();
        march_test::RecordedStage::TearDown();
    }

    // Opens the list as the head-up display does.
    MarchQueueLayer* open() {
        scene->showMarchQueueLayer();
        step();
        return layer();
    }
    // The window is found by its tag on each call, so the result is null once it has closed. A
    // pointer kept from open() does not show that, so tests that expect a closing ask here again.
    MarchQueueLayer* layer() const { return dynamic_cast<MarchQueueLayer*>(scene->getChildByTag(180)); }

    // An answer as the game server sends it.
    static void deliver(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", Value(code)}, {"params", Value(params)}});
        step(1.0f / 60, 2);  // the handler runs on the next frame
    }
    // Wraps the records under "march_queue". With no records the key is still there and holds an
    // empty list, which makes it a valid answer without marches and not an answer lacking its
    // list.
    static ValueMap listOf(const std::vector<ValueMap>& records) {
        ValueVector list;
        for (const ValueMap& record : records) list.emplace_back(record);
        return {{"march_queue", Value(list)}};
    }
    // The list's own requests: the bottom bar's chat preview asks for its
    // lines ("gcml") a second after the scene is made.
    std::vector<SFSExtensionRequest> ownSent() const {
        // Filtering by command keeps the expected sequences independent of how many frames a test
        // runs, since the chat request would otherwise turn up once enough time has passed.
        std::vector<SFSExtensionRequest> own;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() != "gcml") own.push_back(request);
        }
        return own;
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> codes;
        for (const SFSExtensionRequest& request : ownSent()) codes.push_back(request.getCommand());
        return codes;
    }
    SFSExtensionRequest lastSent() const {
        const std::vector<SFSExtensionRequest> sent = ownSent();
        // With nothing sent, a request with an empty command is returned, so a comparison with
        // "rt" or "atd" fails cleanly and back() is not called on an empty vector.
        return sent.empty() ? SFSExtensionRequest("", ValueMap(), false) : sent.back();
    }
    bool waiting(MarchQueueLayer* window) const {
        // Both signs of waiting must hold, the spinner and the visible mask. A false result
        // therefore proves only that one of them is gone, and tests that need both gone check each
        // by itself.
        return RequestingSprite::hasRequestingSprite(window) && window->getMask()->isVisible();
    }
    // Null stands both for a closed window and for a march without a row, such as an idle one or
    // one scrolled out of view.
    MarchQueueItemWidget* row(int id) {
        MarchQueueLayer* window = layer();
        if (window == nullptr) return nullptr;
        auto found = window->getRows().find(id);
        return found == window->getRows().end() ? nullptr : found->second;
    }
    // A tap on a row's button, as the window takes it.
    bool tapRow(int id, const std::string& button) {
        MarchQueueItemWidget* r = row(id);
        EXPECT_NE(r, nullptr) << id;
        // EXPECT_NE records the failure but does not leave the function, so this check is what
        // keeps the null row from being used below.
        if (r == nullptr) return false;
        return layer()->onClick(touches.on(r->getRoot(), button));
    }
    // The list opened and answered with the marches.
    MarchQueueLayer* openWith(const std::vector<ValueMap>& records) {
        MarchQueueLayer* window = open();
        // The answer is delivered after open(), so the request is already out and the window
        // already waits when the list arrives.
        deliver("egmq", listOf(records));
        return window;
    }
    // Height of the view between the two borders, and the level from which rows hang. Row n,
    // counted from 1, sits at listTop() - 245 * n, so far down a long list the expected y is well
    // below zero.
    float listTop() const { return 1136 - layer()->getTopBorder() - layer()->getBottomBorder(); }
    void observe(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                posted.push_back(name);
                // The map is copied, so it can be read after the notice has ended. A notice
                // without a map leaves the previous one in place, so lastObject belongs to the
                // newest name in posted only if that notice carried a map.
                if (object.map() != nullptr) lastObject = *object.map();
            },
            name);
    }

    // Counts the node itself and everything below it: a node with two childless children gives 3.
    static std::size_t nodesOf(const engine::Node* node) {
        std::size_t count = 1;
        for (const engine::Node* child : node->getChildren()) count += nodesOf(child);
        return count;
    }

    stagefixture::Touches touches{popup_test::kViewHeight};
    std::vector<std::string> posted;
    ValueMap lastObject;
};

TEST_F(MarchQueueLayerTest, OpeningAsksForAFreshListBehindTheSpinnerAndShowsTheBusyMarchesInIdOrder) {
    MarchQueueLayer* window = open();
    ASSERT_NE(window, nullptr);
    // The comparison is with the whole list of commands, so a second request sent by the opening
    // would fail here as well as a missing one.
    EXPECT_EQ(commands(), std::vector<std::string>{"gmq"});
    EXPECT_TRUE(waiting(window));
    EXPECT_EQ(window->getMask()->getLocalZOrder(), MarchQueueLayer::kMaskZOrder);
    EXPECT_EQ(window->getMask()->getOpacity(), 175);
    EXPECT_EQ(window->getBottomBorder(), 150);
    ASSERT_NE(window->getBackground(), nullptr);
    EXPECT_EQ(window->getBackground()->getLocalZOrder(), 1);
    ASSERT_NE(scene->getUIMenuTopLayer(), nullptr);
    ASSERT_FALSE(scene->getUIMenuTopLayer()->getMenuStack().empty());
    EXPECT_EQ(scene->getUIMenuTopLayer()->getMenuStack().back().titleKey, "141601");
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), "Marches");
    // A tap while waiting is swallowed.
    EXPECT_TRUE(window->onClick(touches.at(engine::Vec2(320, 600))));

    // The ids arrive as 7, 3, 12, which is neither the expected order nor its reverse, so the
    // positions below can come only from sorting.
    deliver("egmq", listOf({marchRecord(7, 6), marchRecord(3, 13), marchRecord(12, 10)}));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(window));
    EXPECT_FALSE(window->getMask()->isVisible());
    ASSERT_EQ(window->getRows().size(), 3u);
    const float top = listTop();
    // Each row is 245 high and is placed by its lower edge: march 3 at top - 245, march 7 at top -
    // 490, march 12 at top - 735.
    EXPECT_EQ(row(3)->getPosition(), engine::Vec2(0, top - 245));
    EXPECT_EQ(row(7)->getPosition(), engine::Vec2(0, top - 490));
    EXPECT_EQ(row(12)->getPosition(), engine::Vec2(0, top - 735));
    for (int id : {3, 7, 12}) {
        EXPECT_TRUE(row(id)->isVisible());
        EXPECT_EQ(row(id)->getQueueId(), id);
        EXPECT_EQ(row(id)->getLocalZOrder(), MarchQueueLayer::kRowZOrder);
    }
    // The full height is the top border, the bottom border of 150 and three rows, 3 * 245 = 735.
    EXPECT_EQ(window->getActualHeight(), window->getTopBorder() + 150 + 3 * 245);

    // Opening again asks again, and an empty answer ends the wait too.
    scene->showMarchQueueLayer();
    // The pointer from the first opening is used again: showing the list while it is open puts the
    // same window back into waiting.
    EXPECT_TRUE(waiting(window));
    deliver("egmq", listOf({}));
    EXPECT_FALSE(waiting(window));
    EXPECT_EQ(commands(), (std::vector<std::string>{"gmq", "gmq"}));
}

TEST_F(MarchQueueLayerTest, AnEmptyListLeavesNoRowAndOnlyTheBorders) {
    MarchQueueLayer* window = openWith({});
    EXPECT_TRUE(window->getRows().empty());
    // With no rows the height falls to the two borders, with no room kept for a blank row.
    EXPECT_EQ(window->getActualHeight(), window->getTopBorder() + 150);
}

TEST_F(MarchQueueLayerTest, ARefusalOrTheTimeOutEndsTheWaitAndKeepsTheRows) {
    MarchQueueLayer* window = openWith({marchRecord(3, 6)});
    // The row's address is kept so that the checks below can tell a row left alone from one
    // removed and made again with the same id.
    MarchQueueItemWidget* shown = row(3);

    scene->showMarchQueueLayer();
    ASSERT_TRUE(waiting(window));
    // The refusal comes under the list's own command, with a status and an error code in place of
    // "march_queue". It has to end the wait without being read as an empty list, which would cost
    // march 3 its row.
    deliver("egmq", {{"response_status", 500}, {"error_code", 2001}});
    EXPECT_FALSE(waiting(window));
    EXPECT_FALSE(window->getMask()->isVisible());
    EXPECT_EQ(row(3), shown);

    scene->showMarchQueueLayer();
    ASSERT_TRUE(waiting(window));
    // Three steps of 10 s and one of 1.5 s make 31.5 s without an answer, by which time the wait
    // must have given up.
    step(10.0f, 3);
    step(1.5f);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(window));
    EXPECT_FALSE(window->getMask()->isVisible());
    EXPECT_EQ(row(3), shown);
    // Three openings, three requests: neither the refusal nor the time-out makes the window ask
    // again by itself.
    EXPECT_EQ(commands(), (std::vector<std::string>{"gmq", "gmq", "gmq"}));
}

TEST_F(MarchQueueLayerTest, RowsAreReusedWhileTheSameMarchesAreBusyAndAnIdleOneGetsNone) {
    engine::ValueMap idle = marchRecord(5, 0);
    // Status 0 makes the march idle. It is in the answer and has the middle id, 5, so a row made
    // for it would also push march 8 down one place.
    idle["status"] = 0;
    MarchQueueLayer* window = openWith({idle, marchRecord(3, 6), marchRecord(8, 2)});
    ASSERT_EQ(window->getRows().size(), 2u);
    MarchQueueItemWidget* first = row(3);
    MarchQueueItemWidget* second = row(8);
    // This answer names march 3 alone, now with type 9. March 8 is not mentioned and must stay,
    // because an answer updates the marches it names and does not replace the whole set.
    deliver("egmq", listOf({marchRecord(3, 9)}));
    EXPECT_EQ(row(3), first);
    EXPECT_EQ(row(8), second);
    // The change of state is drawn on the same row.
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(first->getRoot(), "Button_1"));
    EXPECT_EQ(row(3)->getPosition(), engine::Vec2(0, listTop() - 245));
    EXPECT_EQ(row(8)->getPosition(), engine::Vec2(0, listTop() - 490));
}

TEST_F(MarchQueueLayerTest, AMarchThatEndsWhileAnotherStartsGetsTheRowsRebuilt) {
    MarchQueueLayer* window = openWith({marchRecord(3, 6), marchRecord(8, 2)});
    engine::ValueMap ended = marchRecord(3, 9);
    // A march ends by arriving with status 0, not by being left out of the answer. March 8 is left
    // out here and keeps its row.
    ended["status"] = 0;
    deliver("egmq", listOf({ended, marchRecord(11, 5)}));
    ASSERT_EQ(window->getRows().size(), 2u);
    EXPECT_EQ(row(3), nullptr);
    ASSERT_NE(row(11), nullptr);
    EXPECT_TRUE(row(11)->isVisible());
    // March 8 moves up from the second place to the first, now that march 3 is gone, and march 11
    // takes the place below it.
    EXPECT_EQ(row(8)->getPosition(), engine::Vec2(0, listTop() - 245));
    EXPECT_EQ(row(11)->getPosition(), engine::Vec2(0, listTop() - 490));
    // The container is counted as well as the map of rows, since a widget dropped from the map but
    // still attached would go on being drawn.
    EXPECT_EQ(window->getContainer()->getChildrenCount(), 2u);
}

// A list of thousands costs the rows in view: the widgets of rows scrolled
// out carry the rows scrolled in, and the engine holds as many nodes as with
// 100 marches, more than the list and the HUD's queue panel can show.
TEST_F(MarchQueueLayerTest, AListOfThousandsMakesRowsOnlyForTheView) {
    // Types alternate between 2 for odd ids and 6 for even ones, so a widget passed on to another
    // march may also have to change what it shows.
    const auto records = [](int count) {
        std::vector<ValueMap> list;
        for (int id = 1; id <= count; ++id) list.push_back(marchRecord(id, id % 2 == 0 ? 6 : 2));
        return list;
    };
    MarchQueueLayer* window = openWith(records(100));
    const std::size_t inView = window->getRows().size();
    ASSERT_GT(inView, 0u);
    // With 100 marches the list must already be longer than the view. Otherwise the counts taken
    // here would grow with 5000 marches for a good reason.
    ASSERT_LT(inView, 100u);
    // Taken with the view already full, this is the level that the longer list must match exactly
    // while it stands at the top.
    const std::size_t nodes = engine::Node::liveNodeCount();

    deliver("egmq", listOf(records(5000)));
    EXPECT_EQ(window->getListedMarches().size(), 5000u);
    // The height counts all marches, not the rows made: 5000 * 245 = 1,225,000 plus the borders.
    // Scrolling to the last march depends on that.
    EXPECT_EQ(window->getActualHeight(), window->getTopBorder() + 150 + 5000 * 245);
    EXPECT_EQ(window->getRows().size(), inView);
    EXPECT_EQ(engine::Node::liveNodeCount(), nodes);
    for (int id = 1; id <= static_cast<int>(inView); ++id) {
        ASSERT_NE(row(id), nullptr) << id;
        // The ids run from 1 without gaps, so the id is also the place in the list, and the rows
        // in view at the top are 1 to inView.
        EXPECT_EQ(row(id)->getPosition(), engine::Vec2(0, listTop() - 245 * static_cast<float>(id)));
    }

    // At the bottom the last marches have the rows, drawn for them.
    window->jumpToBottom();
    step();
    // March 1 must have lost its row, while march 5000 has one that reports the new id and not
    // that of a march it showed before.
    EXPECT_EQ(row(1), nullptr);
    ASSERT_NE(row(5000), nullptr);
    EXPECT_EQ(row(5000)->getQueueId(), 5000);
    EXPECT_TRUE(row(5000)->isVisible());
    EXPECT_EQ(row(5000)->getPosition(), engine::Vec2(0, listTop() - 245.0f * 5000));
    // One more row may meet the view there, cut at both ends.
    EXPECT_LE(window->getRows().size(), inView + 1);
    // The allowance matches the one for rows: at most the nodes of a single extra row, measured on
    // a real one, above the earlier level.
    EXPECT_LE(engine::Node::liveNodeCount(), nodes + nodesOf(row(5000)));
}

TEST_F(MarchQueueLayerTest, AMarchPastItsEndIsHiddenUntilTheServerCompletesIt) {
    engine::ValueMap late = marchRecord(4, 2);
    // One millisecond before the stage's clock, with status still 1: the march is busy by its
    // record but over by its time, and the time decides that it gets no row.
    late["endtime"] = static_cast<int64_t>(march_test::kNow - 1);
    MarchQueueLayer* window = openWith({late, marchRecord(9, 2)});
    ASSERT_EQ(window->getRows().size(), 1u);
    EXPECT_EQ(row(4), nullptr);
    EXPECT_TRUE(row(9)->isVisible());
    EXPECT_EQ(row(9)->getPosition(), engine::Vec2(0, listTop() - 245));
    // The hidden march takes no space either: one row of 245 is counted, and march 9 stands in the
    // first place although march 4 has the lower id.
    EXPECT_EQ(window->getActualHeight(), window->getTopBorder() + 150 + 245);
    EXPECT_EQ(window->getContainer()->getChildrenCount(), 1u);
}

TEST_F(MarchQueueLayerTest, SendingHomeAsksThenRecallsBehindTheSpinnerAndClosesTheWindow) {
    openWith({marchRecord(3, 5)});
    EXPECT_TRUE(tapRow(3, "Button_2"));
    ASSERT_NE(confirmWindow(), nullptr);
    EXPECT_EQ(stagefixture::WidgetQueries::textOf(confirmWindow()->getRootWidget(), "Label_text"),
              "Send the troops home?");
    // No: nothing goes out.
    answerConfirm(false);
    // The opening request is still the only one, so refusing the question has sent nothing.
    EXPECT_EQ(commands(), std::vector<std::string>{"gmq"});

    EXPECT_TRUE(tapRow(3, "Button_2"));
    answerConfirm(true);
    EXPECT_EQ(lastSent().getCommand(), "rt");
    EXPECT_EQ(lastSent().getParams().at("queueid").asInt(), 3);
    // One frame after the yes the window is still there and waits behind the spinner, so the tap
    // on Button_3 must be swallowed and not start a second action.
    ASSERT_NE(layer(), nullptr);
    EXPECT_TRUE(waiting(layer()));
    EXPECT_TRUE(layer()->onClick(touches.on(row(3)->getRoot(), "Button_3")));
    step(1.0f / 60, 3);
    // No answer to "rt" is delivered, so the window closes over these frames by itself and does
    // not wait for the server.
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(MarchQueueLayerTest, CancellingTheOwnRallyAsksThenDismissesItAndClosesTheWindow) {
    openWith({marchRecord(6, 16)});
    EXPECT_TRUE(tapRow(6, "Button_1"));
    EXPECT_EQ(stagefixture::WidgetQueries::textOf(confirmWindow()->getRootWidget(), "Label_text"),
              "Cancel the rally?");
    answerConfirm(true);
    EXPECT_EQ(lastSent().getCommand(), "atd");
    // The request names the war and not the march: marchRecord gives war id 900 + id, so march 6
    // has 906.
    EXPECT_EQ(lastSent().getParams().at("warid").asInt(), 906);
    step(1.0f / 60, 3);
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(MarchQueueLayerTest, GoingToARallyOpensItsWarAndToAnyOtherMarchShowsTheMap) {
    // Observed before the list opens, so a notice posted too early, while the window is being
    // built, would be caught by the check that posted is empty.
    observe(AllianceController::kWarDetailShow);
    ValueMap scout = marchRecord(8, 2);
    scout["startX"] = 100;
    scout["startY"] = 300;
    scout["from_server"] = 7;
    openWith({marchRecord(6, 17), scout});
    EXPECT_TRUE(tapRow(6, "Button_3"));
    EXPECT_TRUE(posted.empty());  // on the next turn
    step();
    EXPECT_EQ(posted, std::vector<std::string>{AllianceController::kWarDetailShow});
    EXPECT_EQ(lastObject.at("war_id").asInt(), 906);
    // The march of type 17 leads to its war detail, 906 for march 6, and leaves the scene in the
    // city.
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);

    EXPECT_TRUE(tapRow(8, "Button_3"));
    step();
    // Still one notice: the scout goes to the map without opening a war.
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    WorldMapLayer* map = scene->getWorldMapLayer();
    ASSERT_NE(map, nullptr);
    // Halfway on its way, on the frame's clock.
    EXPECT_NEAR(map->getTarget().x, 110, 0.1);
    // The march began 60 s before the stage's clock and ends 60 s after it, so it is half way: x =
    // (100 + 120) / 2 = 110 and y = (300 + 340) / 2 = 320. The tolerance leaves room for frames
    // that have run.
    EXPECT_NEAR(map->getTarget().y, 320, 0.1);
    EXPECT_EQ(map->getTarget().z, 7);
}

TEST_F(MarchQueueLayerTest, SpeedingUpOpensTheChooserForTheMarch) {
    openWith({marchRecord(8, 2)});
    EXPECT_TRUE(tapRow(8, "Button_4"));
    BoostLayer* chooser = scene->getBoostLayer();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getQueueType(), BoostLayer::MARCH);
    EXPECT_EQ(chooser->getTitleKey(), "201802");
    EXPECT_FALSE(chooser->isKeepOpen());
    ASSERT_NE(chooser->getQueue(), nullptr);
    // The chooser must hold the very march whose button was tapped, because a title and a queue
    // type alone would fit any march.
    EXPECT_EQ(chooser->getQueue()->getId(), 8);
}

TEST_F(MarchQueueLayerTest, RecallingUsesTheRecallItemAndNothingGoesOutWithoutItsRecord) {
    openWith({marchRecord(8, 2)});
    // The alliance popups' layer as it is now: it closes a frame after an answer.
    const auto items = [this] { return dynamic_cast<NewAlliancePopupLayer*>(scene->getChildByTag(screen_tag::kNewAlliancePopupLayer)); };
    const auto offered = [items] {
        // The layer may be missing, hidden, or shown without its item window, so each stage is
        // checked before the next is used.
        NewAlliancePopupLayer* shown = items();
        return shown != nullptr && shown->isVisible() && shown->getUseItemWindow() != nullptr &&
               shown->getUseItemWindow()->isVisible();
    };
    const auto offeredName = [items] {
        return stagefixture::WidgetQueries::textOf(ui_get_child_widget(items()->getUseItemWindow(), "Panel_3"),
                                                   "Label_29");
    };
    const auto agree = [this, items] {
        // A failed ASSERT leaves only this lambda. The test goes on after it, and the checks on
        // sent commands then report what did not happen.
        ASSERT_NE(items(), nullptr);
        ASSERT_NE(items()->getUseItemButton(), nullptr);
        EXPECT_TRUE(items()->onClick(touches.onNode(items()->getUseItemButton())));
        step();
    };
    // Without the item's records there is nothing to offer, and nothing goes out.
    EXPECT_TRUE(tapRow(8, "Button_1"));
    EXPECT_FALSE(offered());
    EXPECT_EQ(commands(), std::vector<std::string>{"gmq"});

    // With its description but without its price record there is nothing to offer either.
    ItemDesc::addItemDesc({{"id", WorldController::kRecallItemId}, {"name", "Recall"}});
    EXPECT_TRUE(tapRow(8, "Button_1"));
    EXPECT_FALSE(offered());
    EXPECT_EQ(commands(), std::vector<std::string>{"gmq"});
    EXPECT_FALSE(popup->getConfirmWindow() != nullptr && popup->getConfirmWindow()->isVisible());

    // Without the item and without the gems for it: the out-of-gems window only.
    ItemConfig::addItemConfig({{"id", WorldController::kRecallItemId}, {"price", 100}});
    // The price is 100 and the player has 20 gems and none of the items. The offer still appears,
    // and agreeing leads to the gems window with no request sent.
    setGems(20);
    EXPECT_TRUE(tapRow(8, "Button_1"));
    ASSERT_TRUE(offered());
    EXPECT_EQ(offeredName(), "Recall");
    agree();
    EXPECT_EQ(commands(), std::vector<std::string>{"gmq"});
    EXPECT_TRUE(popup->getConfirmWindow() != nullptr && popup->getConfirmWindow()->isVisible());

    // Now the player owns two of the items, and the 20 gems, still too few, no longer matter:
    // agreeing sends the recall for march 8.
    GameUser::getInstance()->addItem(
        {{"id", 1}, {"uid", "u1"}, {"item_id", WorldController::kRecallItemId}, {"item_nums", 2}});
    EXPECT_TRUE(tapRow(8, "Button_1"));
    ASSERT_TRUE(offered());
    agree();
    EXPECT_EQ(lastSent().getCommand(), "rt");
    EXPECT_EQ(lastSent().getParams().at("queueid").asInt(), 8);
    emptyTablesAtTheEngineReset();
}

TEST_F(MarchQueueLayerTest, AnActionOnAMarchThatLeftThePlayerStateDoesNothing) {
    MarchQueueLayer* window = openWith({marchRecord(8, 2)});
    GameUser::getInstance()->resetAllData();
    GameUser::getInstance()->setId("u1");
    // The actions are called directly with the id, without going through a row. Each must look the
    // march up again, find nothing and stop, leaving no question, no request and no change of
    // scene.
    window->doFallback(8);
    window->doGoTo(8);
    window->doShowBoost(8);
    window->doGoHome(8);
    window->doCancel(8);
    step();
    EXPECT_EQ(confirmWindow(), nullptr);
    EXPECT_EQ(commands(), std::vector<std::string>{"gmq"});
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
}

TEST_F(MarchQueueLayerTest, TheListIsDumpedAndDrawnWithItsRows) {
    engine::ValueMap rally = marchRecord(9, 16);
    // The name holds a "|", which has to come through the row's text and the dump unchanged.
    rally["nickname"] = "Red|Fox";
    openWith({marchRecord(4, 6), rally});
    step();
    const std::string dump = scene->dump();
    const std::size_t scout = dump.find("texts=[\"Scouting\"]");
    const std::size_t waiting = dump.find("texts=[\"Rally\"]");
    ASSERT_NE(scout, std::string::npos) << dump;
    ASSERT_NE(waiting, std::string::npos) << dump;
    EXPECT_NE(dump.find("Lord: Red|Fox"), std::string::npos) << dump;
    // The troops are the sum of the two entries in the record, 1,234,000 + 567, written with
    // separators.
    EXPECT_NE(dump.find("Troops: 1,234,567"), std::string::npos) << dump;
    EXPECT_NE(dump.find("K:7 X:120 Y:340"), std::string::npos) << dump;
    EXPECT_NE(dump.find("texts=[\"Cancel\"]"), std::string::npos) << dump;

    const engine::ScenePictureResult result = picture_file::write(scene, "KC_MARCH_LIST_PICTURE", "march_list");
    ASSERT_TRUE(result.written);
    // The picture has the size of the stage, 640 x 1136, and not that of the list's content.
    EXPECT_EQ(result.width, 640);
    EXPECT_EQ(result.height, 1136);
}

}  // namespace
