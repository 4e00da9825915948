/*
 * Links the two halves of a switch to the city: the start event stores an optional follow-up in
 * afterEvent and afterEventArgs and asks the scene to switch, and the end event posts that
 * follow-up once and forgets it. Separately, each login notification sends the push token to the
 * game server. All of it is driven by the observers that init() registers.
 */
#include "Controller/MainController.h"

#include <memory>
#include <new>
#include <utility>

#include "core/ProcessInstance.h"
#include "Constants/ControllerConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Plugin/NotificationSDK.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kAfterEventKey = "after_event";
constexpr const char* kPushTokenKey = "gcm_regid";

}  // namespace

MainController* MainController::getInstance() {
    return engine::process_instance::once<MainController>([] { return new (std::nothrow) MainController(); });
}

// The observers capture this; since init() registers all three under the same target, one call
// removes them.
MainController::~MainController() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool MainController::init() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onSwitchToVillageStartEvent(object); },
        UI_SWITCH_TO_VILLAGE_START_EVENT);
    center.addObserver(
        this, [this](const engine::Notice& object) { onSwitchToVillageEndEvent(object); },
        UI_SWITCH_TO_VILLAGE_END_EVENT);
    center.addObserver(
        this, [this](const engine::Notice& object) { onUserLogin(object); }, LOADING_USER_LOGIN_OK);
    return true;
}

void MainController::onSwitchToVillageStartEvent(const engine::Notice& object) {
    if (const auto* map = object.map()) {
        std::string name = try_get_string_value(*map, kAfterEventKey, std::string());
        // A request that names the start event itself would ask for the
        // switch again after every switch, without end.
        if (valuemap_contains_key(*map, kAfterEventKey) && name != UI_SWITCH_TO_VILLAGE_START_EVENT) {
            // The newest name replaces the pending one, while arguments are merged: pending {"id":
            // 1} and a new {"id": 2, "x": 3} leave id 1 and x 3. A request without the key never
            // gets here, so what was pending stays.
            afterEvent = std::move(name);
            // insert keeps the values of keys already pending.
            afterEventArgs.insert(map->begin(), map->end());
        }
    }
    // Runs for every request, with or without a follow-up.
    switchRunningSceneToCity();
}

void MainController::onSwitchToVillageEndEvent(const engine::Notice&) {
    if (afterEvent.empty()) return;
    // Taken out first: an observer of the posted event may ask for a new switch.
    const std::string name = std::move(afterEvent);
    engine::ValueMap args = std::move(afterEventArgs);
    // A moved-from string or map has unspecified content, so both are emptied explicitly. An empty
    // name is what marks that nothing is pending.
    afterEvent.clear();
    afterEventArgs = engine::ValueMap();
    engine::NotificationCenter::getInstance().postNotification(name, &args);
}

void MainController::onUserLogin(const engine::Notice&) {
    NotificationSDK* const sdk = NotificationSDK::getInstance();
    if (!sdk) return;
    const std::string token = sdk->getToken();
    // Without a token nothing is sent, and nothing is remembered either: the next login
    // notification simply tries again.
    if (token.empty()) return;
    SFSClient* client = SFSClient::getInstance();
    if (client == nullptr) return;
    client->send(SFSExtensionRequest(CMD_SNP, engine::ValueMap{{kPushTokenKey, engine::Value(token)}}, false));
}

void MainController::switchRunningSceneToCity() {
    if (MainScene* scene = mainScene()) scene->switchToCityMode();
}
