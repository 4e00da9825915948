#include "Plugin/NotificationSDK.h"

#include <new>
#include <utility>

#include "Plugin/NotificationAndroidSDK.h"

namespace {
constexpr const char* kActionParameter = "action=";

std::unique_ptr<NotificationSDK> g_instance;
std::once_flag g_once;
}  // namespace

const std::unique_ptr<NotificationSDK>& NotificationSDK::getInstance() {
    std::call_once(g_once, &NotificationSDK::initInstance);
    return g_instance;
}

void NotificationSDK::initInstance() {
    NotificationSDK* created = new (std::nothrow) NotificationSDK();
    if (created == nullptr) return;
    g_instance.reset(created);
    created->init();
}

void NotificationSDK::init() { setPlatform(std::make_shared<NotificationAndroidSDK>()); }

std::string NotificationSDK::getLatestAction() {
    auto platform = getPlatform();
    if (!platform) return kDefaultAction;
    return actionOfLink(platform->getAndResetDeepLink());
}

std::string NotificationSDK::getToken() {
    auto platform = getPlatform();
    return platform ? platform->getToken() : std::string();
}

std::string NotificationSDK::actionOfLink(const std::string& link) {
    const std::string parameter(kActionParameter);
    std::size_t start = link.find(parameter);
    if (start == std::string::npos) return kDefaultAction;
    start += parameter.size();
    std::size_t end = link.find('&', start);
    return link.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void NotificationSDK::setPlatform(std::shared_ptr<NotificationPlatformSDK> platform) {
    std::lock_guard<std::mutex> lock(mutex_);
    platform_ = std::move(platform);
}

std::shared_ptr<NotificationPlatformSDK> NotificationSDK::getPlatform() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return platform_;
}
