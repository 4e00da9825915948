// Starting over as a new player, the A/B switch and the blog screen, on a
// running main scene with its popup host: the windows are the common alert
// and confirmation, the restart fades the real scene, the game server is the
// process client on a recording transport and the load begins again as a
// new loading scene.
#include "Controller/GameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "../View/Window/HostedWindowStage.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "HeldLoad.h"
#include "Plugin/SFSClient.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "core/Director.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

namespace {

// Restarts and A/B switches are driven through the controller, and their effect is read at the
// moment a new loading scene asks for its file list. The held network calls back at that point,
// and the callback stores a Snapshot of the server calls, the local data and the item count. An
// empty loadStarts therefore means no load has begun. The mode's settings decide whether a restart
// only alerts or asks first, so a test picks its mode before it calls the controller.
class GameControllerTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        network = held_load::holdTheNetwork();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // A new loading scene's load, as it asks for its file list.
        network->onFileList = [this] {
            // Runs inside the request itself, so the values are those the new load starts with,
            // not those left when the test ends.
            LocalDataManager* local = LocalDataManager::getInstance();
            loadStarts.push_back(Snapshot{held_load::withoutHostChecks(transport.callNames()), local->isNewUser(),
                                          local->getUserLastLoginType(), local->getUserBindedEmail(),
                                          local->getABTestCode(), GameUser::getInstance()->getItems().size()});
        };
        controller = GameController::getInstance();
        ASSERT_NE(controller, nullptr);
        // The default for each test; those that need the confirmation window switch to "test"
        // themselves.
        useMode("prod");
    }
    void TearDown() override {
        // The callback above captures this fixture, so the network is taken off the client before
        // the fixture is destroyed.
        engine::HttpClient::getInstance()->setTransport(nullptr);
        transportStandIn_.end();
        GlobalData::purge();
        HostedWindowStage::TearDown();
    }

    // The global settings of the mode, behind the window and loading layouts.
    static void useMode(const std::string& mode) {
        // The paths are searched in order. The mode's folder comes last, so a file of the same
        // name in the window or loading fixtures wins over it.
        engine::FileUtils::getInstance().setSearchPaths({alertFixtures(), fixtures(),
                                                         std::string(KC_TEST_FIXTURES) + "/acc1",
                                                         std::string(KC_TEST_FIXTURES) + "/sdk/" + mode + "/"});
        // Drops settings already read under another mode, so that the next use reads them through
        // the new paths.
        GlobalData::purge();
    }
    static std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }
    static std::string textOf(BaseAdaptiveWindowWidget* window, const char* name) {
        // A missing label gives "(none)", so a comparison fails with a readable value instead of
        // dereferencing null. The window itself must not be null.
        engine::Text* shown = ui_get_child_text(window->getRootWidget(), name);
        return shown != nullptr ? shown->getString() : "(none)";
    }
    // The text of the slot the button sits in.
    static std::string buttonText(engine::Button* button) {
        // The label is looked up from the button's parent, not from the button. A null button or a
        // parent that is no widget also ends in "(none)".
        auto* slot = button != nullptr ? dynamic_cast<engine::Widget*>(button->getParent()) : nullptr;
        engine::Text* shown = slot != nullptr ? ui_get_child_text(slot, "Label") : nullptr;
        return shown != nullptr ? shown->getString() : "(none)";
    }
    template <typename W>
    W* top() {
        // Looks at the topmost window only: the result is null when the stack is empty or when a
        // window of another type lies on top.
        return stack().empty() ? nullptr : dynamic_cast<W*>(stack().back());
    }
    // A new loading scene runs in place of the main scene.
    bool loadingSceneRuns() {
        // This check also advances the game by a frame. The A/B test relies on it: the code still
        // reads 0 in the snapshot and 31300 after this call.
        step();
        engine::Scene* running = director().getRunningScene();
        // The old main scene still running counts as failure, and so does a new scene with
        // anything besides the one loading layer.
        if (running == nullptr || running == scene || running->getChildren().size() != 1) return false;
        return dynamic_cast<LoadingLayer*>(running->getChildren().front()) != nullptr;
    }

    // What the device and the connection looked like when the load began again.
    struct Snapshot {
        std::vector<std::string> calls;
        bool newUser;
        int loginType;
        std::string email;
        int abTestCode;
        size_t items;
    };

    std::shared_ptr<held_load::HeldNetwork> network;
    RecordingPlatformClient transport;
    GameController* controller = nullptr;
    std::vector<Snapshot> loadStarts;
    // Declared after transport and so destroyed before it, which keeps the pointer it was given
    // valid for its whole life.
    TransportStandIn transportStandIn_;
};

TEST_F(GameControllerTest, OutsideTestModeARestartOnlyShowsTheAlert) {
    controller->restartGame();
    ASSERT_EQ(stack().size(), 1u);
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(textOf(alert, "Label_Title"), text("A200036"));
    EXPECT_EQ(textOf(alert, "Label_text"), text("W102000"));
    EXPECT_EQ(buttonText(alert->getOkButton()), text("B100033"));
    tapOn(alert->getOkButton());
    EXPECT_TRUE(stack().empty());
    // Two seconds is longer than the 1.1 s in which a confirmed restart begins its load in the
    // next test, so a restart started by mistake would show.
    step(1.0f, 2);
    EXPECT_TRUE(loadStarts.empty());
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(transport.callNames().empty());
}

TEST_F(GameControllerTest, InTestModeARestartAsksAndFadesTheMainSceneFirst) {
    useMode("test");
    controller->restartGame();
    ASSERT_EQ(stack().size(), 1u);
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(textOf(confirm, "Label_Title"), "Notice");
    EXPECT_EQ(textOf(confirm, "Label_text"), "Restart Game?");
    EXPECT_EQ(buttonText(confirm->getRightButton()), text("B100033"));
    EXPECT_EQ(buttonText(confirm->getLeftButton()), text("B100034"));
    step(1.0f, 2);
    EXPECT_TRUE(loadStarts.empty()) << "nothing happens before the player confirms";

    tapOn(confirm->getRightButton());
    EXPECT_TRUE(stack().empty());
    // The one action is the fade on the main scene; the load must wait for its end.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    step(0.5f);
    EXPECT_LT(scene->getOpacity(), 255);
    EXPECT_TRUE(loadStarts.empty()) << "the restart waits for the fade";
    // 0.5 s and 0.6 s make 1.1 s. At 0.5 s the scene is partly faded with no load; by 1.1 s
    // exactly one load has begun.
    step(0.6f);
    EXPECT_EQ(loadStarts.size(), 1u);
    EXPECT_TRUE(loadingSceneRuns());
}

TEST_F(GameControllerTest, CancellingTheRestartOnlyCloses) {
    useMode("test");
    controller->restartGame();
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    tapOn(confirm->getLeftButton());
    EXPECT_TRUE(stack().empty());
    step(1.0f, 2);
    // Full opacity shows that cancelling did not even start the fade.
    EXPECT_EQ(scene->getOpacity(), 255);
    EXPECT_TRUE(loadStarts.empty());
}

TEST_F(GameControllerTest, ARestartForgetsTheUserBeforeTheLoadBeginsAgain) {
    LocalDataManager* local = LocalDataManager::getInstance();
    // Each value differs from what the restart must leave: false becomes true, login type 2
    // becomes 1, and the email and Facebook entries become empty. A step left out would show.
    local->setNewUser(false);
    local->setUserLastLoginType(2);
    local->setUserBindedEmail("lord@example.com");
    local->setUserBindedFacebook("fb-1");
    GameUser::getInstance()->addItem({{"id", 1}, {"uid", "u1"}, {"item_id", 1001}, {"item_nums", 3}});
    ASSERT_EQ(GameUser::getInstance()->getItems().size(), 1u);

    // Called directly, this has neither question nor fade, so the load is already recorded when it
    // returns, without a step.
    controller->doRestartGame();

    ASSERT_EQ(loadStarts.size(), 1u);
    const Snapshot& s = loadStarts[0];
    // The order matters here: the logout goes out while the connection is still there, and the
    // disconnect follows.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"logout", "disconnect"}));
    EXPECT_TRUE(s.newUser);
    EXPECT_EQ(s.loginType, 1);
    EXPECT_EQ(s.email, "");
    EXPECT_EQ(s.items, 0u) << "the player state is emptied before the load";
    EXPECT_EQ(local->getUserBindedFacebook(), "");
    EXPECT_TRUE(loadingSceneRuns());
}

TEST_F(GameControllerTest, TheABSwitchAlternatesTheStoredCode) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setABTestCode(0);
    controller->doSwitchABTest();
    ASSERT_EQ(loadStarts.size(), 1u);
    EXPECT_EQ(loadStarts[0].calls, std::vector<std::string>{"disconnect"}) << "no logout";
    EXPECT_EQ(loadStarts[0].abTestCode, 0) << "the code changes on the next frame";
    EXPECT_TRUE(loadingSceneRuns());
    EXPECT_EQ(local->getABTestCode(), 31300);

    controller->doSwitchABTest();
    // The code is written a frame after the call, so without this step it would still read 31300.
    step();
    EXPECT_EQ(local->getABTestCode(), 0);

    // 7 is neither of the two alternating codes; it goes to 31300 just as 0 does.
    local->setABTestCode(7);
    controller->doSwitchABTest();
    step();
    EXPECT_EQ(local->getABTestCode(), 31300);
}

// Its opening on a main scene is in MainSceneOpenersTest.
TEST(GameControllerAlone, TheBlogDoesNotOpenWithoutAMainScene) {
    GameController* controller = GameController::getInstance();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->openBlogLayer());
    // The second call checks that a refused opening leaves nothing behind that would let the next
    // one through.
    EXPECT_FALSE(controller->openBlogLayer());
}

}  // namespace
