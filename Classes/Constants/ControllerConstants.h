#pragma once
// Notification names and command codes of the session controllers that no
// other constants header holds (error alerts, analytics, main-mode events).
// Identifiers: the text in capitals; command codes get the prefix CMD_.
// Any thread: constants only.

#include <array>

// A screen asks the main scene to switch to the city; the scene reports the
// end of the switch.
inline constexpr const char* UI_SWITCH_TO_VILLAGE_START_EVENT = "ui_switch_to_village_start_event";
inline constexpr const char* UI_SWITCH_TO_VILLAGE_END_EVENT = "ui_switch_to_village_end_event";
// The server granted fewer trained troops, trained traps or healed soldiers
// than were asked for.
inline constexpr const char* UI_TRAINING_SOLDIER_INCONSISTENT = "ui_training_soldier_inconsistent";
inline constexpr const char* UI_TRAINING_TRAPS_INCONSISTENT = "ui_training_traps_inconsistent";
inline constexpr const char* UI_HEALING_INCONSISTENT = "ui_healing_inconsistent";
inline constexpr const char* CMD_SAI = "sai";  // request: install-attribution and app-open data (no response handler)
inline constexpr const char* CMD_SNP = "snp";  // request: the device's push token (no response handler)

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 7> CONTROLLER_CONSTANTS = {
    UI_SWITCH_TO_VILLAGE_START_EVENT,
    UI_SWITCH_TO_VILLAGE_END_EVENT,
    UI_TRAINING_SOLDIER_INCONSISTENT,
    UI_TRAINING_TRAPS_INCONSISTENT,
    UI_HEALING_INCONSISTENT,
    CMD_SAI,
    CMD_SNP,
};
