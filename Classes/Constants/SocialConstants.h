#pragma once
// Notification names and stored keys of the Facebook bridge: the login results
// as the host posts them (observed on the worker pump's thread) and the
// per-player setting that keeps the pending like link.
// Identifiers: the text in capitals.

#include <array>

inline constexpr const char* UI_FACEBOOK_LOGIN_SUCCESS = "ui_facebook_login_success";
inline constexpr const char* UI_FACEBOOK_LOGIN_CANCEL = "ui_facebook_login_cancel";
inline constexpr const char* UI_FACEBOOK_LOGIN_ERROR = "ui_facebook_login_error";

// Per-player setting (a value map) of the like link the server pushed.
inline constexpr const char* USER_FACEBOOK_LIKE_URL = "user_facebook_like_url";

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 4> SOCIAL_CONSTANTS = {
    UI_FACEBOOK_LOGIN_SUCCESS,
    UI_FACEBOOK_LOGIN_CANCEL,
    UI_FACEBOOK_LOGIN_ERROR,
    USER_FACEBOOK_LIKE_URL,
};
