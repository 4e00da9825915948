#pragma once
// The game's pending Facebook "like" link for the current player, in the two
// forms the server pushes ("fburl" and "url"). The player's setting
// "user_facebook_like_url" keeps it until the link has been opened; the one
// shared instance mirrors that setting each time it is read or set.
// Any thread: the mutex guards the two links.

#include <memory>
#include <mutex>
#include <string>

#include "base/Value.h"

class FacebookLikeUrl {
public:
    FacebookLikeUrl() = default;
    FacebookLikeUrl(const FacebookLikeUrl&) = delete;
    FacebookLikeUrl& operator=(const FacebookLikeUrl&) = delete;

    // The process-wide instance, first reloaded from the player's setting.
    static std::shared_ptr<FacebookLikeUrl> getFacebookLikeUrl();
    // Takes "fburl" and "url" from the push and stores the whole map (any
    // other keys included) as the player's setting.
    static void setFacebookLikeUrl(const engine::ValueMap& values);

    // True when either form is known.
    bool hasUrl() const;
    std::string getFburl() const;
    std::string getUrl() const;

private:
    void assign(const engine::ValueMap& values);

    mutable std::mutex mutex_;
    std::string fburl_;
    std::string url_;
};
