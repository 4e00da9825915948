#pragma once
// Command codes of the account requests, the codes of their answers and of the
// account push, and the notifications by which the account answers reach the
// account screens.
// Identifiers: the text in capitals; request codes get the prefix CMD_, answer
// and push codes the prefix ANSWER_.
//
// Names only, no state: any thread.

#include <array>

// Requests of the account manager.
inline constexpr const char* CMD_DEVICE_LOGOUT = "dl";
inline constexpr const char* CMD_REGISTER = "rfg";
inline constexpr const char* CMD_RELOAD = "reload";
inline constexpr const char* CMD_BINDING_ACCOUNT = "ba";
inline constexpr const char* CMD_UNBIND_ACCOUNT = "uba";
inline constexpr const char* CMD_CHECK_BINDING_ACCOUNT = "cba";
inline constexpr const char* CMD_CHECK_ACCOUNT = "checka";
inline constexpr const char* CMD_MODIFY_PLATFORM_EMAIL = "mpe";
inline constexpr const char* CMD_SET_PIN_CODE = "spc";
inline constexpr const char* CMD_SET_PIN_CODE_EXPIRE = "spet";
inline constexpr const char* CMD_DEVICE_LOCK_ON = "dlon";
inline constexpr const char* CMD_DEVICE_LOCK_OFF = "dloff";

// Answers and the push, as the account manager registers them.
inline constexpr const char* ANSWER_BINDING_ACCOUNT = "eba";
inline constexpr const char* ANSWER_CHECK_BINDING_ACCOUNT = "ecba";
inline constexpr const char* ANSWER_JOIN_ZONE = "ejzh";
inline constexpr const char* ANSWER_RELOAD = "ereload";
inline constexpr const char* ANSWER_REGISTER = "erfg";
inline constexpr const char* ANSWER_UNBIND_ACCOUNT = "euba";
inline constexpr const char* ANSWER_CHECK_ACCOUNT = "echecka";
inline constexpr const char* ANSWER_DEVICE_LOGOUT = "edl";
inline constexpr const char* ANSWER_MODIFY_PLATFORM_EMAIL = "empe";
inline constexpr const char* ANSWER_PUSH_REGISTER_CONFIRM_EMAIL = "prce";
inline constexpr const char* ANSWER_SET_PIN_CODE = "espc";
inline constexpr const char* ANSWER_SET_PIN_CODE_EXPIRE = "espet";
inline constexpr const char* ANSWER_DEVICE_LOCK_ON = "edlon";
inline constexpr const char* ANSWER_DEVICE_LOCK_OFF = "edloff";

// Posted on the GL thread for the account screens; the answer's value map is
// the object, except where noted.
inline constexpr const char* UI_BINDING_ACCOUNT_OK = "ui_binding_account_ok";
inline constexpr const char* UI_BINDING_ACCOUNT_ERROR = "ui_binding_account_error";
inline constexpr const char* UI_CHECK_BINDING_ACCOUNT_OK = "ui_check_binding_account_ok";
inline constexpr const char* UI_CHECK_BINDING_ACCOUNT_ERROR = "ui_check_binding_account_error";
inline constexpr const char* UI_UNBIND_ACCOUNT_OK = "ui_unbind_account_ok";
inline constexpr const char* UI_UNBIND_ACCOUNT_ERROR = "ui_unbind_account_error";
inline constexpr const char* UI_CHECK_ACCOUNT_OK = "ui_check_account_ok";
inline constexpr const char* UI_CHECK_ACCOUNT_ERROR = "ui_check_account_error";
// The ok notice carries no object.
inline constexpr const char* UI_DEVICE_LOGOUT = "ui_device_logout";
inline constexpr const char* UI_DEVICE_LOGOUT_ERROR = "ui_device_logout_error";
inline constexpr const char* UI_MODIFY_EMAIL_OK = "ui_modify_email_ok";
inline constexpr const char* UI_MODIFY_EMAIL_ERROR = "ui_modify_email_error";
// No object.
inline constexpr const char* UI_PUSH_REGISTER_CONFIRM_EMAIL = "ui_push_register_confirm_email";
inline constexpr const char* UI_SET_PIN_CODE_OK = "ui_set_pin_code_ok";
inline constexpr const char* UI_SET_PIN_CODE_ERROR = "ui_set_pin_code_error";
inline constexpr const char* UI_SET_PIN_CODE_EXPIRE_OK = "ui_set_pin_code_expire_ok";
inline constexpr const char* UI_SET_PIN_CODE_EXPIRE_ERROR = "ui_set_pin_code_expire_error";
inline constexpr const char* UI_DEVICE_LOCK_TURN_ON_OK = "ui_device_lock_turn_on_ok";
inline constexpr const char* UI_DEVICE_LOCK_TURN_ON_ERROR = "ui_device_lock_turn_on_error";
inline constexpr const char* UI_DEVICE_LOCK_TURN_OFF_OK = "ui_device_lock_turn_off_ok";
inline constexpr const char* UI_DEVICE_LOCK_TURN_OFF_ERROR = "ui_device_lock_turn_off_error";

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 47> ACCOUNT_CONSTANTS = {
    CMD_DEVICE_LOGOUT,
    CMD_REGISTER,
    CMD_RELOAD,
    CMD_BINDING_ACCOUNT,
    CMD_UNBIND_ACCOUNT,
    CMD_CHECK_BINDING_ACCOUNT,
    CMD_CHECK_ACCOUNT,
    CMD_MODIFY_PLATFORM_EMAIL,
    CMD_SET_PIN_CODE,
    CMD_SET_PIN_CODE_EXPIRE,
    CMD_DEVICE_LOCK_ON,
    CMD_DEVICE_LOCK_OFF,
    ANSWER_BINDING_ACCOUNT,
    ANSWER_CHECK_BINDING_ACCOUNT,
    ANSWER_JOIN_ZONE,
    ANSWER_RELOAD,
    ANSWER_REGISTER,
    ANSWER_UNBIND_ACCOUNT,
    ANSWER_CHECK_ACCOUNT,
    ANSWER_DEVICE_LOGOUT,
    ANSWER_MODIFY_PLATFORM_EMAIL,
    ANSWER_PUSH_REGISTER_CONFIRM_EMAIL,
    ANSWER_SET_PIN_CODE,
    ANSWER_SET_PIN_CODE_EXPIRE,
    ANSWER_DEVICE_LOCK_ON,
    ANSWER_DEVICE_LOCK_OFF,
    UI_BINDING_ACCOUNT_OK,
    UI_BINDING_ACCOUNT_ERROR,
    UI_CHECK_BINDING_ACCOUNT_OK,
    UI_CHECK_BINDING_ACCOUNT_ERROR,
    UI_UNBIND_ACCOUNT_OK,
    UI_UNBIND_ACCOUNT_ERROR,
    UI_CHECK_ACCOUNT_OK,
    UI_CHECK_ACCOUNT_ERROR,
    UI_DEVICE_LOGOUT,
    UI_DEVICE_LOGOUT_ERROR,
    UI_MODIFY_EMAIL_OK,
    UI_MODIFY_EMAIL_ERROR,
    UI_PUSH_REGISTER_CONFIRM_EMAIL,
    UI_SET_PIN_CODE_OK,
    UI_SET_PIN_CODE_ERROR,
    UI_SET_PIN_CODE_EXPIRE_OK,
    UI_SET_PIN_CODE_EXPIRE_ERROR,
    UI_DEVICE_LOCK_TURN_ON_OK,
    UI_DEVICE_LOCK_TURN_ON_ERROR,
    UI_DEVICE_LOCK_TURN_OFF_OK,
    UI_DEVICE_LOCK_TURN_OFF_ERROR,
};
