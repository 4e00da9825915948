#pragma once
// The casino's command codes and notification names, shared by the casino
// requests and their handlers: per operation the request code, the answer
// code and the notifications (the handler posts the first).
// Any thread: constants only.

namespace casino_command {

struct Command {
    const char* request;
    const char* response;
    const char* notification;
};

inline constexpr Command INFO{"gcin", "egcin", "ui_casino_event_update"};
inline constexpr Command REWARD{"cre", "ecre", "ui_casino_reward_update"};
inline constexpr Command CHEST_CHOOSE{"ccc", "eccc", "ui_casino_chest_choose_update"};
inline constexpr Command CHEST_REWARD{"ccr", "eccr", "ui_casino_chest_reward_update"};
inline constexpr Command MODE_CHANGE{"ccm", "eccm", "ui_casino_mode_change_update"};

// The other names of the sets, which the casino screens post among themselves.
inline constexpr const char* CHEST_CHOOSE_EXPIRE = "ui_casino_chest_choose_expire";
inline constexpr const char* MODE_SWITCH_CONFIRM = "ui_casino_mode_switch_confirm";
inline constexpr const char* MODE_OPEN_CONFIRM = "ui_casino_mode_open_confirm";
inline constexpr const char* CHEST_REWARD_EXPIRE = "ui_casino_chest_reward_expire";
inline constexpr const char* MODE_CHANGE_EXPIRE = "ui_casino_mode_change_expire";

}  // namespace casino_command
