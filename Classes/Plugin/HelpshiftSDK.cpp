/*
 * Extends the caller's tags with facts about the player and passes the request to the desk the
 * platform slot holds at that moment. The overloads without tags call the ones with tags, so every
 * request goes through getTags. When the slot gives null the request is dropped silently, and the
 * tags are not even built.
 */
#include "Plugin/HelpshiftSDK.h"

#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/HelpshiftAndroidSDK.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"

namespace {
HelpshiftPlatformSDK* desk() { return engine::PlatformSlot<HelpshiftPlatformSDK>::get(); }
}  // namespace

HelpshiftSDK* HelpshiftSDK::getInstance() {
    return engine::process_instance::once<HelpshiftSDK>([] { return new (std::nothrow) HelpshiftSDK(); },
                                                        engine::process_instance::nothingToReset);
}

void HelpshiftSDK::init() {
    // Never destroyed: the slot hands it out until the end.
    static HelpshiftAndroidSDK* const android = new HelpshiftAndroidSDK();
    engine::PlatformSlot<HelpshiftPlatformSDK>::provide(android);
}

void HelpshiftSDK::showConversation() { showConversation(std::vector<std::string>()); }

void HelpshiftSDK::showConversation(const std::vector<std::string>& tags) {
    if (HelpshiftPlatformSDK* platform = desk()) platform->showConversation(getTags(tags));
}

void HelpshiftSDK::showFAQs() { showFAQs(std::vector<std::string>()); }

void HelpshiftSDK::showFAQs(const std::vector<std::string>& tags) {
    if (HelpshiftPlatformSDK* platform = desk()) platform->showFAQs(getTags(tags));
}

std::vector<std::string> HelpshiftSDK::getTags(const std::vector<std::string>& tags) const {
    // A copy, so the caller's list stays as it was. Tag "shop" with a purchase sum of 250 and
    // world server 12 gives "shop", "r1", "k12".
    std::vector<std::string> result(tags);
    if (const auto& manager = UserDataManager::getInstance()) {
        // The shared pointer keeps the account record alive while its sum is read.
        if (std::shared_ptr<UserData> userData = manager->getUserData()) {
            std::string bracket = purchaseBracket(userData->getPurchaseSum());
            if (!bracket.empty()) result.push_back(std::move(bracket));
        }
    }
    const auto& user = GameUser::getInstance();
    // Without a user the tag is "k0", so the list is never empty.
    result.push_back("k" + std::to_string(user != nullptr ? user->getWorldServerId() : 0));
    return result;
}

std::string HelpshiftSDK::purchaseBracket(double purchaseSum) {
    // The bounds are strict and tested from the highest down: 5000 gives "r2", 200 gives "r0".
    // Testing a lower bound first would hide the brackets above it.
    if (purchaseSum > 5000.0) return "r3";
    if (purchaseSum > 1000.0) return "r2";
    if (purchaseSum > 200.0) return "r1";
    if (purchaseSum > 0.0) return "r0";
    return std::string();
}
