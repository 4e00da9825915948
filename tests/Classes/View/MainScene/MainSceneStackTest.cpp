// The main scene's stack of open screens over the base view.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainSceneStage.h"
#include "View/Chat/ChatLayer.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/Main/VillageParticleLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/World/WorldMapLayer.h"

namespace scene_test {
namespace {

using Log = std::vector<std::string>;

// Checks how the main scene opens screens over its base view and closes them again: from the top,
// by tag, on the next tick, all at once or all but one. The tests drive the scene through its own
// calls, then read back which chain nodes are shown and which notifications were posted. Screens
// get in by two ways: open() pushes a title and lets the scene number the screen from 2000 up,
// while place() and placeScreen() set a fixed tag. A Recorder hears nothing posted before it is
// made, so its position in a test decides what its list holds.
class MainSceneStackTest : public SceneStage {
protected:
    // The base view is the city with both menus, and the top bar is the one fixed layer that must
    // be off. shown() and hidden() look at visibility and the touch chain flag together, so a
    // layer that is visible but cannot be touched fails either check.
    void expectBaseView() {
        EXPECT_TRUE(shown(scene->getVillageLayer()));
        EXPECT_TRUE(shown(scene->getVillageParticleLayer()));
        EXPECT_TRUE(shown(scene->getMenuLayer()));
        EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
        EXPECT_TRUE(hidden(scene->getUIMenuTopLayer()));
        EXPECT_TRUE(shown(scene->getGuideLayer()));
        EXPECT_TRUE(shown(scene->getPopupLayer()));
    }
    // Puts a screen into the scene and the chain at its tag, as the screen
    // registry does.
    template <typename Layer>
    Layer* place(Layer* screen, int tag) {
        // One number serves as z-order, priority and tag, because doCloseLayer finds a screen by
        // its tag. Going round openLayer keeps the fixed tag, and taking a finished layer lets a
        // test use the real chat or shop class where placeScreen makes a plain Screen.
        screen->setLocalZOrder(tag);
        screen->setTouchChainPriority(tag);
        screen->setTag(tag);
        scene->addChild(screen);
        scene->addTouchChainNode(screen);
        return screen;
    }
    // A screen opened without a fixed tag, with a title entry on the bar.
    Screen* open(const std::string& name, Log* log = nullptr) {
        // The title entry is pushed before openLayer, so it is already the top one when the scene
        // decides whether the bar is shown for this screen.
        Screen* screen = Screen::create(name, log);
        UIMenuTopLayer::addUIMenu(name, true, false);
        scene->openLayer(screen);
        return screen;
    }
};

// Each screen is closed before the next one opens, yet the numbers go on rising. The priority
// therefore comes from a running counter and not from how many screens are open.
TEST_F(MainSceneStackTest, ScreensGetPrioritiesInStepsOfTwoThatComeBackAfter7998) {
    std::vector<int> priorities;
    for (int i = 0; i < 3001; ++i) {
        Screen* screen = Screen::create("s");
        scene->openLayer(screen);
        priorities.push_back(screen->getTouchChainPriority());
        EXPECT_EQ(screen->getTag(), priorities.back());
        EXPECT_EQ(screen->getLocalZOrder(), priorities.back());
        scene->doCloseLayer(screen->getTag());
    }
    // Screen i gets 2000 + 2 * i: i = 2 gives 2004 and i = 2999 gives 2000 + 5998 = 7998. The next
    // one, i = 3000, starts again at 2000.
    EXPECT_EQ(priorities[0], 2000);
    EXPECT_EQ(priorities[1], 2002);
    EXPECT_EQ(priorities[2], 2004);
    EXPECT_EQ(priorities[2999], 7998);
    EXPECT_EQ(priorities[3000], 2000);
}

TEST_F(MainSceneStackTest, AnOpenedScreenShowsAloneWithTheBottomMenuPopupAndGuide) {
    Recorder recorder;
    Screen* screen = open("shop");
    EXPECT_TRUE(shown(screen));
    EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
    EXPECT_TRUE(shown(scene->getPopupLayer()));
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    EXPECT_TRUE(shown(scene->getUIMenuTopLayer()));
    EXPECT_TRUE(hidden(scene->getMenuLayer()));
    EXPECT_TRUE(hidden(scene->getVillageLayer()));
    EXPECT_TRUE(hidden(scene->getVillageParticleLayer()));
    // The whole list is compared, so opening must post this one notification and no other of the
    // recorded names.
    EXPECT_EQ(recorder.posted, (Log{UI_OPEN_LAYER}));
    EXPECT_TRUE(scene->hasUILayers());
    // A title entry without the bar keeps the bar hidden.
    UIMenuTopLayer::addUIMenu("", false, false);
    // The bar follows the newest entry: the first screen's entry still asks for the bar, but the
    // one pushed for this screen does not.
    scene->openLayer(Screen::create("own title"));
    EXPECT_TRUE(hidden(scene->getUIMenuTopLayer()));
}

// The menu is hidden by hand first. Without that the base view would already be in place, and the
// last check would pass even if the call laid out nothing.
TEST_F(MainSceneStackTest, BackWithNoScreenAnnouncesTheMainLayerAndLaysOutTheBaseView) {
    scene->getMenuLayer()->setVisible(false);
    Recorder recorder;
    scene->closeTopUILayer();
    EXPECT_EQ(recorder.posted, (Log{UI_BACK_TO_MAIN_LAYER}));
    expectBaseView();
}

// The three screens get the tags 2000, 2002 and 2004. The recorder is made after they are open, so
// the UI_OPEN_LAYER it holds after the first close comes from the second screen coming back.
TEST_F(MainSceneStackTest, BackClosesInOrderAndTheLastCloseLaysOutTheBaseView) {
    Screen* first = open("first");
    Screen* second = open("second");
    Screen* third = open("third");
    (void)third;
    Recorder recorder;
    scene->closeTopUILayer();
    EXPECT_EQ(scene->getChildByTag(2004), nullptr);
    EXPECT_TRUE(shown(second));
    EXPECT_TRUE(hidden(first));
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), "second");
    // Going back to a screen posts the same notification as opening one, so a listener cannot tell
    // the two apart by name.
    EXPECT_EQ(recorder.posted, (Log{UI_OPEN_LAYER}));

    scene->closeTopUILayer();
    EXPECT_TRUE(shown(first));
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), "first");

    recorder.posted.clear();
    scene->closeTopUILayer();
    EXPECT_FALSE(scene->hasUILayers());
    // Closing the last screen this way is silent. UI_BACK_TO_MAIN_LAYER comes from closeTopUILayer
    // when no screen was open, or from doCloseLayer when it takes the last one.
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_FALSE(scene->getUIMenuTopLayer()->hasMenu());
    expectBaseView();
}

// The bottom menu normally stays in view over an open screen; coming back to the chat layer is an
// exception to that.
TEST_F(MainSceneStackTest, BackToTheChatScreenHidesTheBottomMenu) {
    ChatLayer* chat = place(ChatLayer::create(), 210);
    open("profile");
    scene->closeTopUILayer();
    EXPECT_TRUE(shown(chat));
    EXPECT_TRUE(hidden(scene->getMenuBottomLayer()));
    // Another screen of the chat's tag is no chat screen.
    scene->closeUILayers();
    // A plain Screen with the chat's number keeps the bottom menu, so the scene must go by the
    // class of the layer and not by its tag. The chat layer was closed first to leave tag 210
    // free.
    placeScreen("not chat", 210);
    open("profile");
    scene->closeTopUILayer();
    EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
}

TEST_F(MainSceneStackTest, CloseByTagBringsTheScreenBelowBackWithTheGuideLayerInView) {
    Log log;
    Screen* first = open("first", &log);
    Screen* second = open("second");
    Recorder recorder;
    // Opening the two screens has already written to the log. Clearing it means that the
    // "first:show" read below was written by the close.
    log.clear();
    scene->doCloseLayer(second->getTag());
    EXPECT_EQ(scene->getChildByTag(2002), nullptr);
    EXPECT_TRUE(shown(first));
    EXPECT_EQ(log.back(), "first:show");
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    EXPECT_TRUE(shown(scene->getPopupLayer()));
    EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
    EXPECT_TRUE(hidden(scene->getMenuLayer()));
    // Unlike closeTopUILayer, a close by tag brings the screen below back without posting
    // UI_OPEN_LAYER.
    EXPECT_TRUE(recorder.posted.empty());

    scene->doCloseLayer(first->getTag());
    EXPECT_EQ(recorder.posted, (Log{UI_BACK_TO_MAIN_LAYER}));
    expectBaseView();
}

TEST_F(MainSceneStackTest, CloseByTagBackToTheShopHidesTheBottomMenuAndTheTopBar) {
    RechargeLayer* shop = place(RechargeLayer::create(), 170);
    // The items screen has the lower number, 30 against 170, but was added later. What comes back
    // after a close follows the order of adding, not the priority.
    Screen* item = placeScreen("items", 30);
    scene->doCloseLayer(item->getTag());
    EXPECT_TRUE(shown(shop));
    EXPECT_TRUE(hidden(scene->getMenuBottomLayer()));
    EXPECT_TRUE(hidden(scene->getUIMenuTopLayer()));
    EXPECT_TRUE(shown(scene->getPopupLayer()));
}

TEST_F(MainSceneStackTest, CloseByTagLaysOutTheBaseViewWhenANonScreenCameLastAndLeavesTheGuideShown) {
    Screen* screen = open("first");
    open("second");
    // A map made after the screens: the last node of the chain.
    scene->getKingdomMapLayer();
    // The guide is hidden after the map is made, because making a map shows the guide again. In
    // the other order the check below would pass without the close doing anything.
    scene->getGuideLayer()->setVisible(false);
    Recorder recorder;
    scene->doCloseLayer(2002);
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_TRUE(scene->hasUILayers());
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    // The first screen was hidden when the second opened. It is still in the chain, so
    // hasUILayers() holds, but laying out the base view does not show it.
    EXPECT_TRUE(shown(scene->getMenuLayer()));
    // The base view leaves the remaining screen as it was.
    EXPECT_TRUE(hidden(screen));
}

TEST_F(MainSceneStackTest, CloseByTagIgnoresBadTags) {
    open("first");
    const std::size_t before = scene->getAddedNodes().size();
    // Zero and a negative number are no screen's tag. 4242 lies in the range openLayer hands out,
    // but no open screen has it.
    for (int tag : {0, -5, 4242}) scene->doCloseLayer(tag);
    EXPECT_EQ(scene->getAddedNodes().size(), before);
}

TEST_F(MainSceneStackTest, LaterCloseRunsOnTheNextTickOnTheRunningScene) {
    Screen* screen = open("first");
    scene->doCloseLayerLater(screen->getTag());
    // The request alone changes nothing: the screen can still be found by its tag until the next
    // frame runs.
    EXPECT_EQ(scene->getChildByTag(2000), screen);
    step();
    EXPECT_EQ(scene->getChildByTag(2000), nullptr);
    expectBaseView();
    // With no main scene then, nothing happens.
    open("second");
    // The second screen has tag 2002 although the first is gone, since the counter does not go
    // back on a close.
    scene->doCloseLayerLater(2002);
    UIManager::getInstance()->setMainScene(nullptr);
    // The scheduler is run by itself here. A full step() would let the scene's frame register it
    // again with UIManager, and the delayed close would then find a main scene.
    director().getScheduler().update(0);
    EXPECT_NE(scene->getChildByTag(2002), nullptr);
}

TEST_F(MainSceneStackTest, CloseAllClosesEveryScreenSilentlyAndLaysOutTheBaseView) {
    open("first");
    open("second");
    // A screen placed at a fixed tag must go too, so closing all does not depend on the numbers
    // from openLayer.
    placeScreen("items", 30);
    Recorder recorder;
    scene->closeUILayers();
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_FALSE(scene->getUIMenuTopLayer()->hasMenu());
    expectBaseView();
    // Seven nodes are the fixed layers: guide, popup, the two menus, the top bar, the village and
    // its particles.
    EXPECT_EQ(scene->getAddedNodes().size(), 7u);
}

TEST_F(MainSceneStackTest, CloseAllButOneKeepsItAndTheOlderScreens) {
    Screen* first = open("first");
    Screen* second = open("second");
    open("third");
    open("fourth");
    Recorder recorder;
    // The chain is 2000, 2002, 2004, 2006 and the screen to keep is 2002. The two newer ones
    // close, while the older 2000 stays in the chain, hidden.
    scene->closeUILayersExcept(second);
    EXPECT_EQ(scene->getChildByTag(2004), nullptr);
    EXPECT_EQ(scene->getChildByTag(2006), nullptr);
    EXPECT_EQ(scene->getChildByTag(2002), second);
    EXPECT_EQ(scene->getChildByTag(2000), first);
    EXPECT_TRUE(shown(second));
    EXPECT_TRUE(hidden(first));
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), "second");
    EXPECT_EQ(recorder.posted, (Log{UI_OPEN_LAYER}));
    // A screen outside the chain keeps nothing and closes nothing.
    recorder.posted.clear();
    scene->closeUILayersExcept(Screen::create("stranger"));
    EXPECT_EQ(scene->getChildByTag(2002), second);
    EXPECT_TRUE(recorder.posted.empty());
}

TEST_F(MainSceneStackTest, TheBaseViewOfTheKingdomMapShowsOnlyThatMap) {
    scene->switchToWorldMode();
    // Asking for a map makes it on the first call. All the maps must exist before the layout, or
    // there would be nothing to hide.
    scene->getKingdomMapLayer();
    scene->getServerMapLayer();
    scene->setSceneMode(MainScene::KingdomMap);
    Screen* screen = open("still open");
    scene->showMenuLayer();
    EXPECT_TRUE(shown(scene->getKingdomMapLayer()));
    // The element type is written out because the layers are of different classes, and a bare
    // brace list could not settle on their common base pointer.
    for (TouchChainNode* map : std::vector<TouchChainNode*>{scene->getVillageLayer(), scene->getVillageParticleLayer(),
                                                             scene->getWorldMapLayer(), scene->getServerMapLayer()}) {
        EXPECT_TRUE(hidden(map));
    }
    // The base view neither hides an open screen here nor shows a hidden one in the test with the
    // map as last node. It leaves screens as they are.
    EXPECT_TRUE(shown(screen));
}

// Guide and bottom menu are hidden by hand, so finding them shown proves that showGuideLayer did
// it.
TEST_F(MainSceneStackTest, TheGuideComesBackOverAScreenWithoutHidingIt) {
    Screen* screen = open("first");
    scene->getGuideLayer()->setVisible(false);
    scene->getMenuBottomLayer()->setVisible(false);
    Recorder recorder;
    scene->showGuideLayer();
    EXPECT_TRUE(shown(screen));
    EXPECT_TRUE(shown(scene->getGuideLayer()));
    EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
    EXPECT_TRUE(shown(scene->getPopupLayer()));
    EXPECT_TRUE(recorder.posted.empty());
}

TEST_F(MainSceneStackTest, TheMailWritingScreenCountsOnlyWhileItIsVisible) {
    EXPECT_FALSE(scene->isMailWriteLayerVisbile());
    Screen* mail = placeScreen("mail", MainScene::kMailWriteLayerTag);
    EXPECT_TRUE(scene->isMailWriteLayerVisbile());
    // Hiding the screen leaves it in the scene, so the query must look at visibility and not just
    // at the tag. The close further down still finds and removes the hidden screen.
    mail->setVisible(false);
    EXPECT_FALSE(scene->isMailWriteLayerVisbile());
    scene->closeMailWriteLayer();
    step();
    EXPECT_EQ(scene->getChildByTag(MainScene::kMailWriteLayerTag), nullptr);
    EXPECT_FALSE(scene->isMailWriteLayerVisbile());
}

TEST_F(MainSceneStackTest, CloseOperationsCloseTheirTagAtOnceOrOnTheNextTick) {
    struct Case {
        std::function<void(MainScene*)> close;
        int tag;
        // True if the screen must be gone when the call returns, false if it must still be there
        // until the next tick.
        bool atOnce;
    };
    const Case cases[] = {
        {[](MainScene* s) { s->closeItemLayer(); }, 30, false},
        {[](MainScene* s) { s->closeMailDetailLayer(); }, 1090, true},
        {[](MainScene* s) { s->closeNewMailReportLayer(); }, 430, true},
        {[](MainScene* s) { s->closeSettingLanguageLayer(); }, 800, false},
        {[](MainScene* s) { s->closeSettingPushLayer(); }, MainScene::kSettingPushLayerTag, false},
        {[](MainScene* s) { s->closeGiftModeLayer(); }, 1740, false},
    };
    for (const Case& c : cases) {
        placeScreen("screen", c.tag);
        c.close(scene);
        // Comparing the two flags checks both directions: a delayed close that ran too early fails
        // just as an immediate one that ran late.
        EXPECT_EQ(scene->getChildByTag(c.tag) == nullptr, c.atOnce) << c.tag;
        step();
        EXPECT_EQ(scene->getChildByTag(c.tag), nullptr) << c.tag;
    }
    // If the two settings screens shared a tag, their two rows would check the same thing, and
    // closing the wrong one would go unnoticed.
    EXPECT_NE(MainScene::kSettingPushLayerTag, 800);
}

TEST_F(MainSceneStackTest, EveryCloseOfAScreenTakesItsTitleEntryOffTheBar) {
    const auto entries = [this] { return scene->getUIMenuTopLayer()->getMenuStack().size(); };
    ASSERT_EQ(entries(), 0u);
    struct Case {
        const char* label;
        int opened;
        std::function<void(MainScene*, Screen* top)> close;
        // The title entries that must remain after the close, one for each screen still open.
        std::size_t left;
    };
    const Case cases[] = {
        {"back, the only screen", 1, [](MainScene* s, Screen*) { s->closeTopUILayer(); }, 0},
        {"by tag, the only screen", 1, [](MainScene* s, Screen* top) { s->doCloseLayer(top->getTag()); }, 0},
        {"by tag on the next tick, the only screen", 1,
         [this](MainScene* s, Screen* top) {
             // The tick is part of the case, because the entry is counted as soon as this function
             // returns.
             s->doCloseLayerLater(top->getTag());
             step();
         },
         0},
        {"by tag, the screen below back", 2, [](MainScene* s, Screen* top) { s->doCloseLayer(top->getTag()); }, 1},
        {"all of them", 2, [](MainScene* s, Screen*) { s->closeUILayers(); }, 0},
        // A map made after the screens: the base view comes back over the one left.
        {"by tag, a map the last node", 2,
         [](MainScene* s, Screen* top) {
             // With the map as last node the close takes the path to the base view instead of
             // bringing a screen back. The closed screen's entry must go on that path too, leaving
             // 1 of 2.
             s->getKingdomMapLayer();
             s->doCloseLayer(top->getTag());
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Screen* top = nullptr;
        // The last screen opened ends up in top, which is the one the close by tag must hit.
        for (int i = 0; i < c.opened; ++i) top = open("screen " + std::to_string(i));
        c.close(scene, top);
        EXPECT_EQ(entries(), c.left);
        scene->closeUILayers();
        // The cases share one scene, so each must start from an empty bar. The assertion ends the
        // test here, as later counts would be off by what was left.
        ASSERT_EQ(entries(), 0u);
    }
    // A screen that closed itself leaves no title for the next one to copy:
    // a popup screen opened over the city shows no bar.
    Screen* closing = open("closes itself");
    scene->doCloseLayerLater(closing->getTag());
    // The close has to run before the popup copies the top title; until this tick the closing
    // screen's entry is still on the bar.
    step();
    Screen* popup = Screen::create("popup");
    UIMenuTopLayer::addUIMenuTopCopy();
    scene->openLayer(popup);
    EXPECT_TRUE(shown(popup));
    EXPECT_TRUE(hidden(scene->getUIMenuTopLayer()));
}

TEST_F(MainSceneStackTest, OpeningAndClosingAHundredTimesLeavesNothingBehind) {
    // The screens of each cycle, by their lives: both are freed by the end of
    // their cycle's frame.
    std::vector<std::weak_ptr<const void>> screens;
    // Both ways of closing are used in each cycle. Once "b" is gone, "a" is the last node of the
    // chain, and its priority can be passed as a tag because openLayer gives both the same number.
    // The weak pointers watch the screens without keeping them alive.
    const auto cycle = [this, &screens] {
        screens.push_back(open("a")->life.weak());
        screens.push_back(open("b")->life.weak());
        scene->closeTopUILayer();
        scene->doCloseLayerLater(scene->getAddedNodes().back()->getTouchChainPriority());
        step();
    };
    const auto alive = [&screens] {
        return std::count_if(screens.begin(), screens.end(), [](const auto& life) { return !life.expired(); });
    };
    // What the scene itself holds, on the GL thread alone: the nodes of its
    // tree and their running actions, the chain's nodes, the touch listeners
    // and the top bar's title entries (one pushed by each screen, as a screen
    // pushes its own when made). Objects other threads let go of on their own
    // time are not counted.
    const auto held = [this] {
        std::size_t count = scene->getAddedNodes().size() + director().getEventDispatcher().getListenerCount() +
                            scene->getUIMenuTopLayer()->getMenuStack().size();
        // Walks the tree with a list of its own instead of recursion. Each node counts as one plus
        // its running actions, so an action left running on a fixed layer shows up as well as a
        // forgotten child.
        std::vector<const engine::Node*> pending{scene};
        while (!pending.empty()) {
            const engine::Node* node = pending.back();
            pending.pop_back();
            count += 1 + node->getNumberOfRunningActions();
            for (const engine::Node* child : node->getChildren()) pending.push_back(child);
        }
        return count;
    };
    // The first frames and cycle settle what the scene makes once. The bottom
    // bar's chat request goes out once, a second after the scene is built.
    step(0.6f, 2);
    cycle();
    const std::size_t settled = held();
    EXPECT_EQ(alive(), 0) << "of the first cycle's 2 screens";
    // The second round tells steady growth from a single late allocation. In all 201 cycles open
    // 402 screens, the last with tag 2000 + 2 * 401 = 2802, so the numbering does not start over
    // within this test.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 100; ++i) cycle();
        EXPECT_EQ(held(), settled) << "after " << (round + 1) * 100 << " more cycles";
        EXPECT_EQ(alive(), 0) << "of " << screens.size() << " screens opened and closed";
    }
    EXPECT_EQ(scene->getAddedNodes().size(), 7u);
}

}  // namespace
}  // namespace scene_test
