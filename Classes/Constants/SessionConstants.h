#pragma once
// Names of the session supervision and the account flows that no other
// constants header holds: notifications, analytics steps, command codes and
// the window text keys of the account controller.
// Identifiers: the text in capitals; command codes get the prefix CMD_.
// Any thread: constants only.

// Connection supervision and heartbeat.
inline constexpr const char* NETWORK_STATUS_ERROR = "network_status_error";
inline constexpr const char* UI_RESOURCE_UPDATED = "ui_resource_updated";
inline constexpr const char* CMD_SYNC_RESOURCE = "syncr";

// Loading-analytics steps.
inline constexpr const char* LOADING_STEP_LOGIN_REQUEST = "login_request";
inline constexpr const char* LOADING_STEP_LOGIN_FINISH = "login_finish";
inline constexpr const char* LOADING_STEP_HEARTBEAT_EXPIRED = "heartbeat_expired";

// Account web server answers, posted through the UI queue.
inline constexpr const char* UI_FORGET_EMAIL_CALLBACK_OK = "ui_forget_email_callback_ok";
inline constexpr const char* UI_FORGET_EMAIL_CALLBACK_ERROR = "ui_forget_email_callback_error";
inline constexpr const char* UI_FORGET_PIN_CODE_CALLBACK_OK = "ui_forget_pin_code_callback_ok";
inline constexpr const char* UI_FORGET_PIN_CODE_CALLBACK_ERROR = "ui_forget_pin_code_callback_error";

// The account controller's own re-posts of the request spinner.
inline constexpr const char* ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK = "AccountControllerBindAccountOK";
inline constexpr const char* ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR = "AccountControllerBindAccountError";
inline constexpr const char* ACCOUNT_CONTROLLER_CHECK_ACCOUNT_OK = "AccountControllerCheckAccountOK";
inline constexpr const char* ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR = "AccountControllerCheckAccountError";

// Told to the account screens.
inline constexpr const char* UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK = "ui_show_forget_password_handle_feedback";
inline constexpr const char* UI_CLOSE_FORGET_PASSWORD_WINDOW = "ui_close_forget_password_window";
inline constexpr const char* UI_SHOW_JUX_LOGIN_WINDOW = "ui_show_jux_login_window";
inline constexpr const char* UI_SHOW_LOGIN_ERROR = "ui_show_login_error";

// Button keys of every controller alert and confirmation.
inline constexpr const char* BUTTON_KEY_OK = "B100033";
inline constexpr const char* BUTTON_KEY_CANCEL = "B100034";
