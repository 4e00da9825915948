/*
 * Keeps one shared pair of links in step with the player's stored setting. Reading reloads the
 * pair from the setting before the instance is handed out; setting changes the pair first and the
 * stored map after it. Both go through assign.
 */
#include "Plugin/FacebookLikeUrl.h"

#include <utility>

#include "Constants/SocialConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"

namespace {

// Made when the library is loaded; never replaced.
const std::shared_ptr<FacebookLikeUrl> g_likeUrl = std::make_shared<FacebookLikeUrl>();

// Without a data manager the map is empty, which assign turns into two empty links.
engine::ValueMap storedLikeUrl() {
    const auto& local = LocalDataManager::getInstance();
    return local != nullptr ? local->getUserValueMap(USER_FACEBOOK_LIKE_URL) : engine::ValueMap();
}

}  // namespace

std::shared_ptr<FacebookLikeUrl> FacebookLikeUrl::getFacebookLikeUrl() {
    g_likeUrl->assign(storedLikeUrl());
    return g_likeUrl;
}

void FacebookLikeUrl::setFacebookLikeUrl(const engine::ValueMap& values) {
    g_likeUrl->assign(values);
    if (const auto& local = LocalDataManager::getInstance()) {
        local->setUserValueMap(USER_FACEBOOK_LIKE_URL, values);
    }
}

bool FacebookLikeUrl::hasUrl() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !fburl_.empty() || !url_.empty();
}

std::string FacebookLikeUrl::getFburl() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fburl_;
}

std::string FacebookLikeUrl::getUrl() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return url_;
}

void FacebookLikeUrl::assign(const engine::ValueMap& values) {
    // Both texts are read before locking, so the lock covers just the two moves and hasUrl sees
    // both links of one map. A missing key gives an empty link.
    std::string fburl = try_get_string_value(values, "fburl", "");
    std::string url = try_get_string_value(values, "url", "");
    std::lock_guard<std::mutex> lock(mutex_);
    fburl_ = std::move(fburl);
    url_ = std::move(url);
}
