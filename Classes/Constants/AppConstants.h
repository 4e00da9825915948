/*
 * Defines the texts under which application events are posted and observed, plus two request codes
 * with their answer codes. Code on both sides should use the constant, so that a changed text
 * reaches sender and receiver together. The array at the end repeats the constants for code that
 * needs to walk the whole group. Its size is written by hand: an extra entry does not compile, but
 * a size larger than the list leaves null pointers at the end.
 */
#pragma once
// Notification names and command codes of the application lifecycle, loading and
// connection retry.
// Identifiers: the text in capitals; command codes get the prefix CMD_.
// Any thread: constants only.

#include <array>

// The validate, download and server requests each have the same three outcomes: ok, retry and
// error. A change to one family usually has to be weighed for the other two.
inline constexpr const char* UI_VALIDATE_REQUEST_COMPLETED_OK = "ui_validate_request_completed_ok";
inline constexpr const char* UI_VALIDATE_REQUEST_COMPLETED_RETRY = "ui_validate_request_completed_retry";
inline constexpr const char* UI_VALIDATE_REQUEST_COMPLETED_ERROR = "ui_validate_request_completed_error";
// The network error of a validate request has its own name with the prefix LOADING_, apart from
// the outcomes above. The download family has a counterpart, while the server family has none
// here.
inline constexpr const char* LOADING_VALIDATE_NETWORK_ERROR = "loading_validate_network_error";
inline constexpr const char* UI_DOWNLOAD_REQUEST_COMPLETED_OK = "ui_download_request_completed_ok";
inline constexpr const char* UI_DOWNLOAD_REQUEST_COMPLETED_RETRY = "ui_download_request_completed_retry";
inline constexpr const char* UI_DOWNLOAD_REQUEST_COMPLETED_ERROR = "ui_download_request_completed_error";
inline constexpr const char* LOADING_DOWNLOAD_NETWORK_ERROR = "loading_download_network_error";
inline constexpr const char* UI_SERVER_REQUEST_COMPLETED_OK = "ui_server_request_completed_ok";
inline constexpr const char* UI_SERVER_REQUEST_COMPLETED_RETRY = "ui_server_request_completed_retry";
inline constexpr const char* UI_SERVER_REQUEST_COMPLETED_ERROR = "ui_server_request_completed_error";
inline constexpr const char* UI_RELOAD_GAME_EVENT = "ui_reload_game_event";
// The foreground and background names come in pairs, "will" before "did"; an observer must pick
// the right half, as the two texts are separate notifications.
inline constexpr const char* APP_WILL_ENTER_FOREGROUND = "app_will_enter_foreground";
inline constexpr const char* APP_DID_ENTER_FOREGROUND = "app_did_enter_foreground";
inline constexpr const char* APP_WILL_ENTER_BACKGROUND = "app_will_enter_background";
inline constexpr const char* APP_DID_ENTER_BACKGROUND = "app_did_enter_background";
inline constexpr const char* APP_DID_ENTER_MAIN_SCENE = "app_did_enter_main_scene";
inline constexpr const char* APP_DID_EXIT_MAIN_SCENE = "app_did_exit_main_scene";
// Not part of the automatic families below: this name has no "did" or "expired" partner.
inline constexpr const char* APP_WILL_RECONNECT = "app_will_reconnect";
// Automatic retry and automatic reconnect are two separate families, each with a "will", a "did"
// and an "expired" name. An observer that needs both has to register for six names.
inline constexpr const char* APP_WILL_AUTO_RETRY = "app_will_auto_retry";
inline constexpr const char* APP_DID_AUTO_RETRY = "app_did_auto_retry";
inline constexpr const char* APP_AUTO_RETRY_EXPIRED = "app_auto_retry_expired";
inline constexpr const char* APP_WILL_AUTO_RECONNECT = "app_will_auto_reconnect";
inline constexpr const char* APP_DID_AUTO_RECONNECT = "app_did_auto_reconnect";
inline constexpr const char* APP_AUTO_RECONNECT_EXPIRED = "app_auto_reconnect_expired";
inline constexpr const char* LOADING_RESOURCE_HOST_WILL_CHECK = "loading_resource_host_will_check";
inline constexpr const char* LOADING_HOST_WILL_CHECK = "loading_host_will_check";
inline constexpr const char* LOADING_SOCKET_WILL_CHECK = "loading_socket_will_check";
// The text has a capital L in "downLoad", unlike the identifier, so a name typed by hand in lower
// case would not match.
inline constexpr const char* LOADING_CONFIG_DOWNLOAD_FINISHED = "loading_config_downLoad_finished";
inline constexpr const char* UI_NOTIFY_CLOSE_ALL = "ui_notify_close_all";
inline constexpr const char* LOADING_RESOURCE_LOADING_STARTED = "loading_resource_loading_started";
// The spelling is the same in the identifier and in the text; correcting only one side of a sender
// and receiver pair would break the match.
inline constexpr const char* LOADING_SERVER_UNDER_MAINTAINCE = "loading_server_under_maintaince";
inline constexpr const char* LOADING_USER_WILL_LOGIN = "loading_user_will_login";
// The suffix "_event" belongs to the text here and in a few other names, so it cannot be left off
// when matching.
inline constexpr const char* UI_LOADING_FINISHED_EVENT = "ui_loading_finished_event";
inline constexpr const char* LOADING_NETWORK_NOT_REACHABLE = "loading_network_not_reachable";
inline constexpr const char* LOADING_NETWORK_ERROR = "loading_network_error";
// The pin code and the account login each have two names: one to show the window and one, with the
// prefix UI_, to do the login.
inline constexpr const char* LOADING_SHOW_PINCODE_WINDOW = "loading_show_pincode_window";
inline constexpr const char* LOADING_SHOW_LOGIN_WINDOW = "loading_show_login_window";
inline constexpr const char* UI_PINCODE_DO_LOGIN = "ui_pincode_do_login";
inline constexpr const char* UI_ACCOUNT_DO_LOGIN = "ui_account_do_login";
inline constexpr const char* APP_HEARTBEAT_UPDATED = "app_heartbeat_updated";
inline constexpr const char* LOADING_LOGIN_FINISHED_EVENT = "loading_login_finished_event";
inline constexpr const char* LOADING_LOGIN_VERSION_ERROR = "loading_login_version_error";
inline constexpr const char* LOADING_PICTURE_UPDATED = "loading_picture_updated";
inline constexpr const char* LOADING_USER_BANNED = "loading_user_banned";
// An answer code is its request code with "e" in front: "rb" gives "erb" and "rf" gives "erf".
inline constexpr const char* CMD_RB = "rb";  // request: the client went to the background (no response handler)
inline constexpr const char* CMD_ERB = "erb";  // response code of "rb" (not registered)
inline constexpr const char* CMD_RF = "rf";  // request: the client came back to the foreground (no response handler)
inline constexpr const char* CMD_ERF = "erf";  // response code of "rf" (not registered)

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 49> APP_CONSTANTS = {
    UI_VALIDATE_REQUEST_COMPLETED_OK,
    UI_VALIDATE_REQUEST_COMPLETED_RETRY,
    UI_VALIDATE_REQUEST_COMPLETED_ERROR,
    LOADING_VALIDATE_NETWORK_ERROR,
    UI_DOWNLOAD_REQUEST_COMPLETED_OK,
    UI_DOWNLOAD_REQUEST_COMPLETED_RETRY,
    UI_DOWNLOAD_REQUEST_COMPLETED_ERROR,
    LOADING_DOWNLOAD_NETWORK_ERROR,
    UI_SERVER_REQUEST_COMPLETED_OK,
    UI_SERVER_REQUEST_COMPLETED_RETRY,
    UI_SERVER_REQUEST_COMPLETED_ERROR,
    UI_RELOAD_GAME_EVENT,
    APP_WILL_ENTER_FOREGROUND,
    APP_DID_ENTER_FOREGROUND,
    APP_WILL_ENTER_BACKGROUND,
    APP_DID_ENTER_BACKGROUND,
    APP_DID_ENTER_MAIN_SCENE,
    APP_DID_EXIT_MAIN_SCENE,
    APP_WILL_RECONNECT,
    APP_WILL_AUTO_RETRY,
    APP_DID_AUTO_RETRY,
    APP_AUTO_RETRY_EXPIRED,
    APP_WILL_AUTO_RECONNECT,
    APP_DID_AUTO_RECONNECT,
    APP_AUTO_RECONNECT_EXPIRED,
    LOADING_RESOURCE_HOST_WILL_CHECK,
    LOADING_HOST_WILL_CHECK,
    LOADING_SOCKET_WILL_CHECK,
    LOADING_CONFIG_DOWNLOAD_FINISHED,
    UI_NOTIFY_CLOSE_ALL,
    LOADING_RESOURCE_LOADING_STARTED,
    LOADING_SERVER_UNDER_MAINTAINCE,
    LOADING_USER_WILL_LOGIN,
    UI_LOADING_FINISHED_EVENT,
    LOADING_NETWORK_NOT_REACHABLE,
    LOADING_NETWORK_ERROR,
    LOADING_SHOW_PINCODE_WINDOW,
    LOADING_SHOW_LOGIN_WINDOW,
    UI_PINCODE_DO_LOGIN,
    UI_ACCOUNT_DO_LOGIN,
    APP_HEARTBEAT_UPDATED,
    LOADING_LOGIN_FINISHED_EVENT,
    LOADING_LOGIN_VERSION_ERROR,
    LOADING_PICTURE_UPDATED,
    LOADING_USER_BANNED,
    CMD_RB,
    CMD_ERB,
    CMD_RF,
    CMD_ERF,
};
