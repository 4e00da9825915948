#pragma once
// Names of the notifications and events of the troop logic.
// Any thread: constants only.

inline constexpr const char* UI_TRAINING_QUEUES_UPDATED = "ui_training_queues_updated";
inline constexpr const char* UI_SOLDIER_DATA_UPDATED = "ui_soldier_data_updated";
inline constexpr const char* UI_TRAP_QUEUES_UPDATED = "ui_trap_queues_updated";
inline constexpr const char* UI_TRAP_DATA_UPDATED = "ui_trap_data_updated";
inline constexpr const char* UI_RECOVER_QUEUES_UPDATED = "ui_recover_queues_updated";
inline constexpr const char* UI_HOSPITAL_DATA_UPDATED = "ui_hospital_data_updated";
inline constexpr const char* UI_MARCH_QUEUES_UPDATED = "ui_march_queues_updated";

// Names of the info and sound events (and of the two direct instant notices).
inline constexpr const char* UI_TRAINING_OK = "ui_training_ok";
inline constexpr const char* UI_TRAINING_IMMEDIATE_OK = "ui_training_immediate_ok";
inline constexpr const char* UI_TRAINING_COMPLETE_OK = "ui_training_complete_ok";
inline constexpr const char* UI_TRAP_OK = "ui_trap_ok";
inline constexpr const char* UI_TRAP_IMMEDIATE_OK = "ui_trap_immediate_ok";
inline constexpr const char* UI_TRAP_COMPLETE_OK = "ui_trap_complete_ok";
inline constexpr const char* UI_RECOVER_OK = "ui_recover_ok";
inline constexpr const char* UI_RECOVER_IMMEDIATE_OK = "ui_recover_immediate_ok";
inline constexpr const char* UI_RECOVER_COMPLETE_OK = "ui_recover_complete_ok";
// Spelled so on the wire.
inline constexpr const char* UI_SCOUNT_OK = "ui_scount_ok";
