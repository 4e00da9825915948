#pragma once
// Notification names, analytics steps and limits of the loading and login
// state machine. Identifiers: the text in capitals.
// Any thread: constants only.

inline constexpr const char* UI_AUDIO_LOADING_FINISHED = "ui_audio_loading_finished";
inline constexpr const char* LOADING_USER_LOGIN_OK = "loading_user_login_ok";
// The join-zone answer was no player state: the login attempt failed.
inline constexpr const char* LOADING_USER_LOGIN_ERROR = "loading_user_login_error";
inline constexpr const char* UI_SHOW_PINCODE_INPUT_WINDOW = "ui_show_pincode_input_window";
inline constexpr const char* UI_SHOW_LOGIN_WINDOW = "ui_show_login_window";
inline constexpr const char* UI_LOADING_VERSION_ERROR = "ui_loading_version_error";
inline constexpr const char* NETWORK_UPDATE_CHECK_FAILED = "network_update_check_failed";
// Outcome: the tables could not be loaded; the map's "message" says why.
inline constexpr const char* LOADING_RESOURCE_LOADING_FAILED = "loading_resource_loading_failed";

// Global settings (production / test pairs).
inline constexpr const char* CONFIG_URL_KEY = "config_url";
inline constexpr const char* CONFIG_TEST_URL_KEY = "config_test_url";
inline constexpr const char* CONFIG_HOST_KEY = "config_host";
inline constexpr const char* CONFIG_TEST_HOST_KEY = "config_test_host";
inline constexpr const char* SERVER_STATUS_URL_KEY = "server_status_url";
inline constexpr const char* SERVER_STATUS_TEST_URL_KEY = "server_status_test_url";

// The server's file list and its version rules.
inline constexpr const char* MD5_LIST_PATH = "/md5.json";
inline constexpr const char* MD5_VERSION_CONTROL = "version_control";

// HTTP exchanges of the loading scene: seconds, and the shortest body that
// counts as an answer.
inline constexpr int LOADING_HTTP_CONNECT_TIMEOUT = 2;
inline constexpr int LOADING_HTTP_READ_TIMEOUT = 10;
inline constexpr int LOADING_MIN_BODY_SIZE = 10;

// Retry limits: a failed answer is asked again while the count of failures
// stays at or below the limit.
inline constexpr int MD5_TRANSPORT_RETRY_LIMIT = 3;
inline constexpr int MD5_PARSE_RETRY_LIMIT = 5;
inline constexpr int DOWNLOAD_RETRY_LIMIT = 5;
inline constexpr int MAINTAINCE_RETRY_LIMIT = 5;
// Timed-out login attempts after which the next one is still made.
inline constexpr int LOGIN_RETRY_LIMIT = 8;
inline constexpr float LOGIN_ATTEMPT_SECONDS = 15.0f;

inline constexpr float LOADING_TIMER_INTERVAL = 1.0f / 30.0f;

// The store channel's market number of the status query.
inline int getGameMarket() { return 1; }
