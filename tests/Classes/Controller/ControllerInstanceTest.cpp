// A controller's instance lives for one engine life: the same one until the
// engine's reset, a fresh one after it, and none left over hearing what a
// later life posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Controller/AllianceController.h"
#include "Controller/ControllerLoader.h"
#include "Controller/WorldController.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

engine::NotificationCenter& center() { return engine::NotificationCenter::getInstance(); }

// What the controllers ask the server for when the main scene is entered and
// the connection comes back.
std::vector<std::string> commandsOnEnteringAndReconnecting(RecordingPlatformClient& transport) {
    transport.clear();
    TransportStandIn useTransport(&transport);
    for (const char* event : {"app_did_enter_main_scene", "app_did_auto_reconnect", "app_did_auto_retry"}) {
        center().postNotification(event);
    }
    useTransport.end();
    std::vector<std::string> commands;
    for (const auto& sent : transport.sent()) commands.push_back(sent.getCommand());
    return commands;
}

int countOf(const std::vector<std::string>& commands, const std::string& command) {
    int count = 0;
    for (const std::string& each : commands) count += each == command ? 1 : 0;
    return count;
}

}  // namespace

TEST(ControllerInstanceTest, ControllersStartedBeforeAnEngineResetHearNothingAfterIt) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    ControllerLoader::getInstance()->start();
    // The started world controller asks for the bookmarks.
    const int asked = countOf(commandsOnEnteringAndReconnecting(transport), "gumf");
    EXPECT_GE(asked, 1);

    engine::Engine::reset();
    EXPECT_TRUE(commandsOnEnteringAndReconnecting(transport).empty());

    // Asked for again, the controller observes in the new life, once.
    ASSERT_NE(WorldController::getInstance(), nullptr);
    EXPECT_EQ(countOf(commandsOnEnteringAndReconnecting(transport), "gumf"), asked);
}

TEST(ControllerInstanceTest, OneInstancePerEngineLifeWithItsStateAndObserversFresh) {
    AllianceController* first = AllianceController::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AllianceController::getInstance(), first);
    engine::ValueMap request{{"war_id", engine::Value(7)}};
    center().postNotification(AllianceController::kWarDetailShow, &request);
    EXPECT_EQ(first->getPendingWarId(), 7);

    engine::Engine::reset();
    AllianceController* next = AllianceController::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(AllianceController::getInstance(), next);
    EXPECT_EQ(next->getPendingWarId(), 0);
    request["war_id"] = engine::Value(9);
    center().postNotification(AllianceController::kWarDetailShow, &request);
    EXPECT_EQ(next->getPendingWarId(), 9);
}
