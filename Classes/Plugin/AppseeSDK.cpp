/*
 * Forwards screens, events and recording control to the platform's analytics service, and drops
 * them when the slot holds none. onUserLogin sets the wholeSession flag from the player's level
 * and purchases; pause and resume read it afterwards. Until the first login the flag is false, so
 * both reach the service.
 */
#include "Plugin/AppseeSDK.h"

#include <cstdint>
#include <mutex>
#include <new>

#include "Controller/BuildingController.h"
#include "Data/User/UserDataManager.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"

namespace {

// The limit itself counts, and the brackets add up: a sum of 25000 gives 1 for 1000 and 10000 and
// 0 for 100000.
int32_t bracket(double sum, double from) { return sum >= from ? 1 : 0; }

AppseePlatformSDK* service() { return engine::PlatformSlot<AppseePlatformSDK>::get(); }

}  // namespace

AppseeSDK* AppseeSDK::getInstance() {
    return engine::process_instance::once<AppseeSDK>([] { return new (std::nothrow) AppseeSDK(); },
                                                     engine::process_instance::nothingToReset);
}

void AppseeSDK::init() {}

void AppseeSDK::startScreen(const std::string& name) {
    if (AppseePlatformSDK* platform = service()) platform->startScreen(name);
}

void AppseeSDK::addEvent(const std::string& name) {
    if (AppseePlatformSDK* platform = service()) platform->addEvent(name, engine::ValueMap());
}

void AppseeSDK::addEvent(const std::string& name, const engine::ValueMap& values) {
    if (AppseePlatformSDK* platform = service()) platform->addEvent(name, values);
}

void AppseeSDK::onUserLogin() {
    // Cleared first, so the decision made for an earlier login does not carry over to this player.
    wholeSession = false;
    BuildingController* buildings = BuildingController::getInstance();
    // Without a controller the level is 0, which is within the limit, so the session counts as
    // whole.
    const int32_t level = buildings != nullptr ? buildings->getStrongholdLevel() : 0;
    if (level <= kWholeSessionMaxLevel) wholeSession = true;

    int64_t registerTime = 0;
    double sum = 0.0;
    UserDataManager* users = UserDataManager::getInstance();
    if (std::shared_ptr<UserData> userData = users != nullptr ? users->getUserData() : nullptr) {
        registerTime = userData->getRegisterTime();
        sum = userData->getPurchaseSum();
        if (sum >= kWholeSessionMinSum) wholeSession = true;
    }

    if (AppseePlatformSDK* platform = service()) {
        platform->setWholeSession(wholeSession);
        // Called on the service directly, because this class's own resume returns at once while
        // wholeSession is set.
        if (wholeSession) platform->resume();
    }

    const engine::ValueMap values{
        {"level", engine::Value(level)},
        {"register_time", engine::Value(static_cast<long long>(registerTime))},
        {"sum", engine::Value(sum)},
        {"sum_1000", engine::Value(bracket(sum, 1000.0))},
        {"sum_10000", engine::Value(bracket(sum, 10000.0))},
        {"sum_100000", engine::Value(bracket(sum, 100000.0))},
    };
    // Reported for every login, whole session or not; without user data the register time and the
    // sum go out as 0.
    addEvent(kLoginEvent, values);
}

void AppseeSDK::pause() {
    if (wholeSession) return;
    if (AppseePlatformSDK* platform = service()) platform->pause();
}

void AppseeSDK::resume() {
    if (wholeSession) return;
    if (AppseePlatformSDK* platform = service()) platform->resume();
}
