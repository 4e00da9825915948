/*
 * Finds the platform's service in a shared slot and turns its answers into an action name and a
 * token. init has to fill the slot first; until then both questions give their defaults without a
 * host call.
 */
#include "Plugin/NotificationSDK.h"

#include <mutex>
#include <new>

#include "Plugin/NotificationAndroidSDK.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"

namespace {
constexpr const char* kActionParameter = "action=";

NotificationPlatformSDK* service() { return engine::PlatformSlot<NotificationPlatformSDK>::get(); }
}  // namespace

NotificationSDK* NotificationSDK::getInstance() {
    return engine::process_instance::once<NotificationSDK>([] { return new (std::nothrow) NotificationSDK(); },
                                                           engine::process_instance::nothingToReset);
}

void NotificationSDK::init() {
    // Never destroyed: a question may come from any thread until the end.
    static NotificationAndroidSDK* const android = new NotificationAndroidSDK();
    engine::PlatformSlot<NotificationPlatformSDK>::provide(android);
}

std::string NotificationSDK::getLatestAction() {
    NotificationPlatformSDK* platform = service();
    if (platform == nullptr) return kDefaultAction;
    // Asking uses the link up: a second call gives the default action unless the host has a new
    // link by then.
    return actionOfLink(platform->getAndResetDeepLink());
}

std::string NotificationSDK::getToken() {
    NotificationPlatformSDK* platform = service();
    return platform != nullptr ? platform->getToken() : std::string();
}

std::string NotificationSDK::actionOfLink(const std::string& link) {
    const std::string parameter(kActionParameter);
    std::size_t start = link.find(parameter);
    if (start == std::string::npos) return kDefaultAction;
    start += parameter.size();
    std::size_t end = link.find('&', start);
    // For "x?action=shop&id=3", start is 9 and end 13, which gives "shop". A link ending in
    // "action=" leaves start at its size, where substr gives an empty text and does not throw.
    return link.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
