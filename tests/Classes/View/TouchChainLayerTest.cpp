/*
 * Checks how layers in the main scene's touch chain tell a tap from a drag, when they play the
 * click sound, how a full-screen screen shares touches with its sub-layers, and how a tutorial
 * step narrows a tap to one button. The tests put layers with settable answers into the scene and
 * send touches through the view, so a touch runs from the view to the scene's chain, then to a
 * layer and on to its sub-layers. Results are read from click counters, the audio engine's call
 * record, the playing tutorial step and the log shared by the recording nodes. The log and the
 * audio record grow through a test, so they are cleared between gestures that are checked apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../Config/TableDatabaseFile.h"
#include "AudioPreload.h"
#include "Config/ConfigManager.h"
#include "Data/LocalDataManager.h"
#include "TouchChainStage.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/TouchChainNodeLayer.h"
#include "audio/AudioEngine.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

namespace chain_test {
namespace {

// The tests pick a sound by row id and expect the file built from res: 35074 gives
// audio/sound/all_button.ogg and 35999 gives audio/sound/bank_click.ogg.
const char* const kSounds = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="sound_des">
    <row id="35074" key="click" res="all_button" priority="1" duration="0"/>
    <row id="35999" key="other" res="bank_click" priority="1" duration="0"/>
  </table>
</database>)";

// Two-step creation: a layer whose init fails is deleted here and the caller gets null. A good one
// is autoreleased, so it has to be given to a parent or retained to outlive the autorelease pool.
template <typename Layer>
Layer* made(Layer* layer) {
    if (layer == nullptr || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A plain screen whose tap answer and state the test sets.
class TapLayer : public TouchChainNodeLayer {
public:
    static TapLayer* create() { return made(new (std::nothrow) TapLayer()); }
    // Counts before answering, so a tap the layer refuses still shows in clicks. That lets a test
    // tell "asked and refused" from "not asked".
    bool onClick(engine::Touch*) override {
        ++clicks;
        return handles;
    }
    int32_t getOnClickEffect() override { return sound; }
    bool isWindowShowing() override { return window; }
    bool isMoving() override { return moving; }
    bool isScaling() override { return scaling; }
    // The key is the name under which a tutorial step's button looks for its root widget.
    // Registering does not place the widget in the scene graph; tests do that with addChild. A
    // null widget may be registered to stand for a missing root.
    void addGuideWidget(const std::string& key, engine::Widget* widget) { guideWidgets[key] = widget; }
    void setGuideIds(std::vector<int> ids) { guideIds = std::move(ids); }

    int clicks = 0;
    bool handles = true;
    int32_t sound = 35074;
    bool window = false, moving = false, scaling = false;
};

// Named as the tutorial's button table names the screen that holds the
// "button_mianqueue_free" button.
class NewMenuLayer : public TapLayer {
public:
    // The subclass needs its own create: the inherited one would build a TapLayer, and the step's
    // button is matched by the layer's class.
    static NewMenuLayer* create() { return made(new (std::nothrow) NewMenuLayer()); }
};

// Named for the "button_item_use" entry, whose button lies under a panel.
class ItemTableViewLayer : public TapLayer {
public:
    static ItemTableViewLayer* create() { return made(new (std::nothrow) ItemTableViewLayer()); }
};

// A full-screen screen with settable answers.
class Screen : public TouchChainMiddleLayer {
public:
    static Screen* create() { return made(new (std::nothrow) Screen()); }
    bool onClick(engine::Touch*) override {
        ++clicks;
        return handles;
    }
    // Sets just the screen's own part of the answer. The base's isWindowShowing also reports a
    // sub-layer's window, which SubLayerWindowGetsEveryReleaseOfItsScreen relies on.
    bool isSelfWindowShowing() override { return selfWindow; }
    bool isSelfMoving() override { return selfMoving; }
    void addBlockingWidget(engine::Widget* widget) { blockingWidgets.push_back(widget); }
    void addGuideWidget(const std::string& key, engine::Widget* widget) { guideWidgets[key] = widget; }
    // A sub-layer at its own priority, as screens add them.
    RecordingNode* addSubLayer(const std::string& name, int priority, Log* log) {
        RecordingNode* sub = RecordingNode::create(name, priority, log);
        // The sub-layer is registered twice: as a child, which keeps it alive and draws it at this
        // z-order, and in the screen's own touch chain, which hands it touches.
        addChild(sub, priority);
        addTouchChainNode(sub);
        return sub;
    }

    int clicks = 0;
    // Unlike TapLayer, a screen refuses taps by default, so releases go on to its sub-layers
    // unless a test sets this.
    bool handles = false;
    bool selfWindow = false, selfMoving = false;
};

// Named for the "button_building_upgrade1" entry.
class NewBuildingLayer : public Screen {
public:
    static NewBuildingLayer* create() { return made(new (std::nothrow) NewBuildingLayer()); }
};

// A plain widget anchored at its lower-left corner.
engine::Widget* box(const std::string& name, float x, float y, float w, float h) {
    engine::Widget* node = engine::Widget::create();
    node->setName(name);
    // With this anchor the position is the lower-left corner: box("Button_bt1", 200, 200, 100, 50)
    // covers x 200 to 300 and y 200 to 250, which the tap points in the tutorial tests are chosen
    // by.
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(engine::Vec2(x, y));
    node->setContentSize(engine::Size(w, h));
    return node;
}

class ScreenLayerTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // The sound table has to be written before loadConfig reads the configuration, and the
        // configuration has to be loaded before the audio is preloaded from it.
        ASSERT_TRUE(database.write(kSounds));
        ConfigManager::getInstance()->loadConfig();
        preloadAllAudio();
        LocalDataManager::getInstance()->setUserMusicEffectOn(true);
        engine::AudioEngine::getInstance().clearCalls();
    }

    // File names of the effects played since the last clearCalls, in call order. Calls with
    // another action are left out.
    static std::vector<std::string> playedEffects() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance().getCalls()) {
            if (call.action == "playEffect") files.push_back(call.file);
        }
        return files;
    }

    // Puts a plain layer into the scene's chain with a recording node below it.
    template <typename Layer>
    Layer* addLayer(Layer* layer, int priority = 100) {
        // Set before the node joins, since the chain checks a node's priority as it is added.
        layer->setTouchChainPriority(priority);
        scene->addChild(layer, priority, priority);
        scene->addTouchChainNode(layer);
        // This node has the lowest valid priority and takes nothing, so the log shows which phases
        // the layer above let through.
        below = addNode("below", 1);
        return layer;
    }

    TableDatabaseFile database;
    // Owned by the scene; stays null in tests that do not call addLayer.
    RecordingNode* below = nullptr;
};

// One press and release in design points, with the expected verdict. Both kinds of layer are run
// through the same table, so they have to agree on the limit.
struct Release {
    const char* what;
    float pressX, pressY, releaseX, releaseY;
    bool tap;
};

// The limit is exclusive: 24.9 points is a tap, 25 is not. The diagonal row moves 15 and 20
// points, and the root of 225 + 400 is 25, so the straight distance counts and not the larger
// axis. The two edge rows travel 300 and 400 points and are still taps, because a press at x 0 or
// y 0 is treated like one with no recorded start.
const Release kReleases[] = {
    {"just inside", 100, 100, 124.9f, 100, true},
    {"exactly 25 points", 100, 100, 125, 100, false},
    {"diagonal 25 points", 100, 100, 115, 120, false},
    {"press on the left edge", 0, 500, 300, 500, true},
    {"press on the bottom edge", 300, 0, 300, 400, true},
};

TEST_F(ScreenLayerTest, PlainLayerTellsTapFromDragAtTwentyFivePoints) {
    TapLayer* layer = addLayer(TapLayer::create());
    for (const Release& r : kReleases) {
        SCOPED_TRACE(r.what);
        // One layer serves all rows, so the counter starts again for each.
        layer->clicks = 0;
        drag(r.pressX, r.pressY, r.releaseX, r.releaseY, 2);
        EXPECT_EQ(layer->clicks, r.tap ? 1 : 0);
    }
}

TEST_F(ScreenLayerTest, FullScreenLayerTellsTapFromDragAtTwentyFivePoints) {
    Screen* screen = Screen::create();
    screen->handles = true;
    scene->openLayer(screen);
    for (const Release& r : kReleases) {
        SCOPED_TRACE(r.what);
        screen->clicks = 0;
        drag(r.pressX, r.pressY, r.releaseX, r.releaseY, 2);
        EXPECT_EQ(screen->clicks, r.tap ? 1 : 0);
    }
}

// Four taps in a row, so clicks runs from 1 to 4. A refused tap and a tap with effects switched
// off both reach onClick; what they lack is the sound.
TEST_F(ScreenLayerTest, ClickSoundPlaysOnlyForAHandledTap) {
    TapLayer* layer = addLayer(TapLayer::create());
    tap(300, 300);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"audio/sound/all_button.ogg"}));
    // A handled tap is the layer's: nothing below hears the release.
    EXPECT_EQ(log, (Log{"below:began"}));

    engine::AudioEngine::getInstance().clearCalls();
    layer->handles = false;
    tap(300, 300);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(layer->clicks, 2);
    // The refused tap is not kept by the layer, so the node below gets the release this time.
    EXPECT_EQ(log.back(), "below:ended");

    layer->handles = true;
    layer->sound = 35999;
    tap(300, 300);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"audio/sound/bank_click.ogg"}));

    // Drops the bank_click entry of the tap before, which would otherwise make the last check
    // fail.
    engine::AudioEngine::getInstance().clearCalls();
    LocalDataManager::getInstance()->setUserMusicEffectOn(false);
    tap(300, 300);
    EXPECT_EQ(layer->clicks, 4);
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(ScreenLayerTest, FullScreenClickSoundFollowsItsOnClick) {
    Screen* screen = Screen::create();
    scene->openLayer(screen);
    tap(300, 300);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_TRUE(playedEffects().empty());
    screen->handles = true;
    tap(300, 300);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"audio/sound/all_button.ogg"}));
}

// While the layer reports moving or scaling, a release ends that gesture: onClick is not asked,
// yet the release is kept from the node below. The flags are set one at a time so that each is
// shown to be enough alone.
TEST_F(ScreenLayerTest, PlainLayerReleaseEndsADragOrPinchWithoutATap) {
    TapLayer* layer = addLayer(TapLayer::create());
    layer->moving = true;
    tap(300, 300);
    layer->moving = false;
    layer->scaling = true;
    tap(300, 300);
    EXPECT_EQ(layer->clicks, 0);
    // The layer took both releases.
    EXPECT_EQ(log, (Log{"below:began", "below:began"}));
}

TEST_F(ScreenLayerTest, PlainLayerWithAWindowKeepsTheWholeGesture) {
    TapLayer* layer = addLayer(TapLayer::create());
    layer->window = true;
    layer->handles = false;
    // Ten points is within the tap limit, so onClick is asked. It refuses, and still nothing
    // reaches the node below, because a showing window takes each phase alone.
    drag(300, 300, 310, 300, 2);
    EXPECT_EQ(layer->clicks, 1);
    EXPECT_TRUE(log.empty());
}

// The two kinds of layer differ here. The plain layer lets both phases through to the node below
// with both touches in them, while the full-screen screen gives them to nobody.
TEST_F(ScreenLayerTest, TwoFingersAreNeverATap) {
    TapLayer* layer = addLayer(TapLayer::create());
    twoFingerTap(300, 300);
    EXPECT_EQ(layer->clicks, 0);
    EXPECT_EQ(log, (Log{"below:began", "below:ended"}));
    EXPECT_EQ(below->lastTouchCount, 2u);

    log.clear();
    // Takes the first layer out of the chain by its priority; it stays in the scene graph.
    scene->removeTouchChainNode(100);
    Screen* screen = Screen::create();
    screen->handles = true;
    scene->openLayer(screen);
    RecordingNode* sub = screen->addSubLayer("sub", 500, &log);
    sub->takesBegan = sub->takesEnded = true;
    // Drops the show and hide entries written while the screen opened.
    log.clear();
    twoFingerTap(300, 300);
    EXPECT_EQ(screen->clicks, 0);
    // Empty although the sub-layer is set to take both phases, so the screen did not offer them.
    // The node from the first half is silent too, since opening the screen hid and disabled it.
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenLayerTest, CancelForgetsThePress) {
    TapLayer* layer = addLayer(TapLayer::create());
    pressAndCancel(100, 100);
    // A release with no press of its own recorded counts as a tap.
    const intptr_t id = 0;
    const engine::ViewPoint far = at(400, 400);
    view->handleTouchesBegin(1, &id, &far.x, &far.y);
    const TouchChainNode::Touches none;
    // The cancel goes straight to the layer and the view is not told, so the view still delivers
    // the release that follows. The single click comes from that release; the press cancelled
    // through the view gave none.
    layer->touchesCancelled(none, nullptr);
    view->handleTouchesEnd(1, &id, &far.x, &far.y);
    EXPECT_EQ(layer->clicks, 1);
}

class ScreenLayerTutorialTest : public ScreenLayerTest {
protected:
    // The "button_mianqueue_free" button (100 x 50 at (200, 200)) inside the
    // "queue_panel" widget of a NewMenuLayer.
    NewMenuLayer* menuWithButton() {
        NewMenuLayer* menu = addLayer(NewMenuLayer::create());
        engine::Widget* panel = box("queue_panel", 0, 0, 640, 1136);
        panel->addChild(box("Button_bt1", 200, 200, 100, 50));
        menu->addChild(panel);
        // The button is found by layer class, registered root and widget name together, so the
        // panel has to be under the key that the button's entry names.
        menu->addGuideWidget("queue_panel", panel);
        return menu;
    }
};

// The tap at (220, 210) is inside the button. Step 7 then gives way to step 1007, its next one,
// which is how stepFinished tells success from an ended go-to.
TEST_F(ScreenLayerTutorialTest, TapOnTheStepsButtonAdvancesTheTutorial) {
    NewMenuLayer* menu = menuWithButton();
    playStep(7, "1|button_mianqueue_free", false, 2);
    EXPECT_TRUE(menu->isInGuide());
    tap(220, 210);
    EXPECT_EQ(menu->clicks, 1);
    // The step is finished: its next one plays.
    EXPECT_TRUE(stepFinished(7));
}

TEST_F(ScreenLayerTutorialTest, ButtonClippedByItsPanelIsTappedOnlyWhereItShows) {
    NewMenuLayer* menu = addLayer(NewMenuLayer::create());
    engine::Layout* panel = engine::Layout::create();
    panel->setName("queue_panel");
    // The panel ends at x 250 while the button runs from 200 to 300, so just its left half shows.
    // A tap at x 280 is on the button but clipped, and one at x 240 counts.
    panel->setContentSize(engine::Size(250, 1136));
    panel->setClippingEnabled(true);
    panel->addChild(box("Button_bt1", 200, 200, 100, 50));
    menu->addChild(panel);
    menu->addGuideWidget("queue_panel", panel);
    playStep(7, "1|button_mianqueue_free", false, 2);
    tap(280, 210);  // on the button, past the panel's edge
    EXPECT_EQ(menu->clicks, 0);
    // The miss ended the go-to; the step played again, the visible part counts.
    EXPECT_TRUE(goToEnded());
    playStep(7, "1|button_mianqueue_free", false, 2);
    tap(240, 210);
    EXPECT_EQ(menu->clicks, 1);
    EXPECT_TRUE(stepFinished(7));
}

// Outside the tutorial a refused tap goes on down the chain. On the step's button it is kept, and
// the step goes on playing so the player can tap again.
TEST_F(ScreenLayerTutorialTest, UnhandledTapOnTheButtonLeavesTheStep) {
    NewMenuLayer* menu = menuWithButton();
    menu->handles = false;
    playStep(7, "1|button_mianqueue_free", false, 2);
    tap(220, 210);
    EXPECT_EQ(menu->clicks, 1);
    EXPECT_EQ(playingStep(), 7);
    // The layer kept the release all the same.
    EXPECT_EQ(log, (Log{"below:began"}));
}

TEST_F(ScreenLayerTutorialTest, TapElsewhereEndsTheGoToAndIsNotPassedOn) {
    NewMenuLayer* menu = menuWithButton();
    playStep(7, "1|button_mianqueue_free", false, 2);
    tap(500, 800);
    EXPECT_EQ(menu->clicks, 0);
    EXPECT_TRUE(goToEnded());
    // The layer answered false: the release went on down the chain.
    EXPECT_EQ(log, (Log{"below:began", "below:ended"}));
}

// The widgets are the same as in menuWithButton, but the class is not the one the button's entry
// names. The layer therefore acts as if no step played: a tap at (500, 800) is a plain click and
// leaves step 7 alone, where on the right screen it would end the go-to.
TEST_F(ScreenLayerTutorialTest, StepOfAnotherScreenClassIsNotThisLayers) {
    TapLayer* layer = addLayer(TapLayer::create(), 50);
    engine::Widget* panel = box("queue_panel", 0, 0, 640, 1136);
    panel->addChild(box("Button_bt1", 200, 200, 100, 50));
    layer->addChild(panel);
    layer->addGuideWidget("queue_panel", panel);
    playStep(7, "1|button_mianqueue_free", false, 2);
    EXPECT_FALSE(layer->isInGuide());
    int32_t align = -1;
    EXPECT_EQ(layer->getUIButton(&align), nullptr);
    tap(500, 800);
    EXPECT_EQ(layer->clicks, 1);
    EXPECT_EQ(playingStep(), 7);
}

// With ids set, the step's id is enough: step 9 has an empty area and still concerns the layer.
// Step 4 is not in the list and names a button of another class, so it does not.
TEST_F(ScreenLayerTutorialTest, GuideIdsDecideWhetherTheStepConcernsTheNode) {
    TapLayer* layer = addLayer(TapLayer::create(), 50);
    layer->setGuideIds({3, 9});
    loadSteps({{9, "", false}, {4, "1|button_mianqueue_free", false}});
    play(9);
    EXPECT_TRUE(layer->isInGuide());
    play(4);
    EXPECT_FALSE(layer->isInGuide());
    tutorial_steps::finishChain();
    ASSERT_EQ(playingStep(), 0);
    EXPECT_FALSE(layer->isInGuide());
}

// The button's centre is at (300, 200) in a panel at (10, 20), so at (310, 220) in the scene.
// Scaled by 2 it measures 200 x 100, and half of that taken from the centre gives the corner (210,
// 170).
TEST_F(ScreenLayerTutorialTest, ButtonInfoGivesTheScaledButtonsLowerLeftCorner) {
    NewMenuLayer* menu = addLayer(NewMenuLayer::create());
    engine::Widget* panel = box("queue_panel", 10, 20, 640, 1136);
    engine::Widget* button = box("Button_bt1", 300, 200, 100, 50);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setScale(2.0f);
    panel->addChild(button);
    menu->addChild(panel);
    menu->addGuideWidget("queue_panel", panel);
    playStep(7, "1|button_mianqueue_free", false);

    engine::Vec2 position;
    engine::Size size;
    int32_t align = -1;
    // A null output pointer is answered with false. The next call asks the scene, which passes the
    // question on to the nodes of its chain.
    EXPECT_FALSE(menu->getUIButtonInfo(nullptr, &size, &align));
    ASSERT_TRUE(scene->getChildUIButtonInfo(&position, &size, &align));
    EXPECT_EQ(size, engine::Size(200, 100));
    EXPECT_EQ(position, engine::Vec2(210, 170));
    EXPECT_EQ(align, 1);
}

// Two widgets share the name Button_9, and the one outside the panel comes first under the root.
// Getting the inner one shows that the search starts at the entry's panel.
TEST_F(ScreenLayerTutorialTest, ButtonIsSoughtUnderTheStepsPanel) {
    ItemTableViewLayer* items = addLayer(ItemTableViewLayer::create());
    engine::Widget* root = box("item_root", 0, 0, 640, 1136);
    engine::Widget* outside = box("Button_9", 0, 0, 10, 10);
    engine::Widget* panel = box("Panel_10", 0, 0, 640, 1136);
    engine::Widget* inside = box("Button_9", 0, 0, 10, 10);
    root->addChild(outside);
    panel->addChild(inside);
    root->addChild(panel);
    items->addChild(root);
    items->addGuideWidget("item_widget", root);
    playStep(7, "1|button_item_use", false);
    int32_t align = -1;
    EXPECT_EQ(items->getUIButton(&align), inside);
    EXPECT_EQ(align, 0);
    // With no panel of the expected name the search falls back to the whole root and finds the
    // outer button. With no root at all, as set below, it gives null.
    panel->setName("Panel_other");
    EXPECT_EQ(items->getUIButton(&align), outside);
    items->addGuideWidget("item_widget", nullptr);
    EXPECT_EQ(items->getUIButton(&align), nullptr);
}

TEST_F(ScreenLayerTutorialTest, StepThatIsNoButtonLimitFindsNoButton) {
    NewMenuLayer* menu = menuWithButton();
    // In order: an empty area, an area naming no button, a known button without the leading
    // number, the right area with another area type, and a button name that has no entry. None of
    // them puts the layer in the guide.
    const std::vector<StepRow> cases = {{7, "", false},
                                        {8, "anywhere", false},
                                        {9, "button_mianqueue_free", false},
                                        {10, "1|button_mianqueue_free", false, 1, 1},
                                        {11, "1|no_such_button", false}};
    // The steps are loaded in one call because the table is read once per test; later calls can
    // just check cells against it.
    loadSteps(cases);
    for (const StepRow& c : cases) {
        SCOPED_TRACE(c.area);
        play(c.id);
        EXPECT_FALSE(menu->isInGuide());
        EXPECT_FALSE(menu->onGuideClick(nullptr));
    }
}

// The sub-layer hears the press in any case here, while the release is first offered to the
// screen's onClick and goes on if that refuses or is not asked.
TEST_F(ScreenLayerTest, SubLayersGetTheTouchesTheScreenLeaves) {
    Screen* screen = Screen::create();
    scene->openLayer(screen);
    RecordingNode* sub = screen->addSubLayer("sub", 500, &log);
    tap(300, 300);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(log, (Log{"sub:began", "sub:ended"}));

    log.clear();
    screen->handles = true;
    tap(300, 300);
    // The screen's own onClick had the first chance and took it.
    EXPECT_EQ(log, (Log{"sub:began"}));

    log.clear();
    // A drag of 100 points is no tap, so onClick is not asked, clicks stays at 2, and the
    // sub-layer gets the release along with the three moves.
    drag(300, 300, 300, 400);
    EXPECT_EQ(screen->clicks, 2);
    EXPECT_EQ(log, (Log{"sub:began", "sub:moved", "sub:moved", "sub:moved", "sub:ended"}));
    EXPECT_EQ(sub->getParent(), screen);
}

TEST_F(ScreenLayerTest, SubLayerWindowGetsEveryReleaseOfItsScreen) {
    Screen* screen = Screen::create();
    screen->handles = true;
    RecordingNode* other = addNode("other", 1);
    other->takesBegan = true;
    scene->openLayer(screen);
    // Opening the screen hid and disabled this node. It is switched back on so that its silence
    // below can come from the window alone.
    other->setVisible(true);
    other->setTouchChainEnabled(true);
    RecordingNode* sub = screen->addSubLayer("sub", 500, &log);
    sub->window = true;
    EXPECT_TRUE(screen->isWindowShowing());
    log.clear();
    tap(300, 300);
    EXPECT_EQ(screen->clicks, 0);
    // The screen shows its sub-layer's window to the main scene's chain: the
    // lower node hears nothing.
    EXPECT_EQ(log, (Log{"sub:began", "sub:ended"}));
}

TEST_F(ScreenLayerTest, BlockingWidgetKeepsTheTouchFromTheSubLayers) {
    Screen* screen = Screen::create();
    scene->openLayer(screen);
    engine::Widget* bar = box("input_bar", 0, 0, 640, 100);
    screen->addChild(bar);
    screen->addBlockingWidget(bar);
    screen->addSubLayer("sub", 500, &log);
    // The drag starts inside the 100-point-high bar, so the press and both moves are withheld from
    // the sub-layer. The release is not: ten points make a tap, the screen refuses it, and it goes
    // on down.
    drag(300, 50, 300, 60, 2);
    EXPECT_EQ(log, (Log{"sub:ended"}));
    EXPECT_EQ(screen->clicks, 1);

    log.clear();
    // A hidden widget does not block, so the same press now reaches the sub-layer.
    bar->setVisible(false);
    drag(300, 50, 300, 60, 1);
    EXPECT_EQ(log, (Log{"sub:began", "sub:moved", "sub:ended"}));
}

// Unlike a plain layer, a moving screen still asks onClick for a tap. The 100-point drag adds no
// click, and the sub-layer hears no phase of either gesture.
TEST_F(ScreenLayerTest, BusyScreenKeepsItsReleases) {
    Screen* screen = Screen::create();
    scene->openLayer(screen);
    screen->addSubLayer("sub", 500, &log);
    screen->selfMoving = true;
    tap(300, 300);
    EXPECT_EQ(screen->clicks, 1);
    drag(300, 300, 300, 400);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenLayerTest, ScreenShowsAndHidesItsSubLayersWithItself) {
    Screen* screen = Screen::create();
    // The sub-layer joins before the screen is opened, so it is there to be told of both shows.
    RecordingNode* sub = RecordingNode::create("sub", 500, &log);
    screen->addChild(sub, 500);
    screen->addTouchChainNode(sub);
    // The opener shows the screen, hides the others, then shows it again.
    scene->openLayer(screen);
    EXPECT_EQ(log, (Log{"sub:show", "sub:show"}));
    scene->openLayer(RecordingNode::create("next", 0, &log));
    EXPECT_EQ(log, (Log{"sub:show", "sub:show", "next:show", "sub:hide", "next:show"}));
    EXPECT_FALSE(screen->isVisible());
}

// A missed tap ends the go-to, and the sub-layer gets the press but not the release.
TEST_F(ScreenLayerTutorialTest, FullScreenStepTapsOnlyItsButton) {
    NewBuildingLayer* screen = NewBuildingLayer::create();
    screen->handles = true;
    scene->openLayer(screen);
    screen->addSubLayer("sub", 500, &log);
    engine::Widget* command = box("upgrade_command1", 0, 0, 640, 1136);
    command->addChild(box("Button_15", 200, 200, 100, 50));
    screen->addChild(command);
    screen->addGuideWidget("upgrade_command1", command);
    playStep(5, "2|button_building_upgrade1", false, 2);

    tap(500, 800);
    EXPECT_EQ(screen->clicks, 0);
    EXPECT_EQ(log, (Log{"sub:began"}));

    // The miss ended the go-to; the step played again.
    EXPECT_TRUE(goToEnded());
    playStep(5, "2|button_building_upgrade1", false, 2);
    // Starts on the button and ends 90 points higher, past the tap limit. It neither clicks nor
    // ends the go-to, as the next tap finishes the step without its being played again.
    drag(220, 210, 220, 300);
    EXPECT_EQ(screen->clicks, 0);

    tap(220, 210);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_TRUE(stepFinished(5));
}

// The screen accepts taps, but a sub-layer that is part of the step comes first: the release goes
// to it and the screen's onClick is not asked.
TEST_F(ScreenLayerTutorialTest, ScreenPassesReleasesToASubLayerInTheStep) {
    Screen* screen = Screen::create();
    screen->handles = true;
    scene->openLayer(screen);
    RecordingNode* sub = screen->addSubLayer("sub", 500, &log);
    sub->inGuide = true;
    EXPECT_TRUE(screen->isInGuide());
    EXPECT_TRUE(screen->isChildInGuide());
    tap(300, 300);
    EXPECT_EQ(screen->clicks, 0);
    EXPECT_EQ(log, (Log{"sub:began", "sub:ended"}));
}

}  // namespace
}  // namespace chain_test
