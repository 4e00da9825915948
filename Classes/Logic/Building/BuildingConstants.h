/*
 * Holds one spelling of each name, so that the code posting a notification and the code observing
 * it cannot drift apart. Being inline constexpr, the names can be included from many sources
 * without a duplicate definition.
 */
#pragma once
// Names of the notifications and events of the building logic.
// Any thread: constants only.

inline constexpr const char* BUILDING_UPDATED = "building_updated";
inline constexpr const char* UI_BUILDING_QUEUES_UPDATED = "ui_building_queues_updated";
// Posted by BuildingManager::passes when a check refuses, with a map of "icon" and "text".
inline constexpr const char* UI_ERROR_MESSAGE = "ui_error_message";
// Queued by building_answer::queueEvents; its payload has "name", one of the event names, and
// "data".
inline constexpr const char* UI_INFO_EVENT = "ui_info_event";
// Same payload shape as UI_INFO_EVENT and queued right after it, but some events go out without
// it.
inline constexpr const char* UI_SOUND_EVENT = "ui_sound_event";
inline constexpr const char* BUILDING_NOT_EXISTS = "building_not_exists";
inline constexpr const char* BUILDING_CONFIG_NOT_EXISTS = "building_config_not_exists";

inline constexpr const char* BUILDING_UI_CONSTRUCTION_OK = "building_ui_construction_ok";
inline constexpr const char* BUILDING_UI_CONSTRUCTION_IMMEDIATE_OK = "building_ui_construction_immediate_ok";
inline constexpr const char* BUILDING_UI_UPGRADE_OK = "building_ui_upgrade_ok";
inline constexpr const char* BUILDING_UI_UPGRADE_IMMEDIATE_OK = "building_ui_upgrade_immediate_ok";
inline constexpr const char* BUILDING_UI_COMPLETE_OK = "building_ui_complete_ok";
inline constexpr const char* BUILDING_UI_REMOVE_COMPLETE_OK = "building_ui_remove_complete_ok";
inline constexpr const char* BUILDING_UI_FREE_OK = "building_ui_free_ok";
inline constexpr const char* BUILDING_UI_FREE_OK_INFO = "building_ui_free_ok_info";
inline constexpr const char* BUILDING_UI_REMOVE_OK = "building_ui_remove_ok";
inline constexpr const char* BUILDING_UI_BURN_UP_OK = "building_ui_burn_up_ok";
inline constexpr const char* BUILDING_UI_CANCEL_UPGRADE_OK = "building_ui_cancel_upgrade_ok";
inline constexpr const char* BUILDING_UI_EXCHANGE_POSITION_OK = "building_ui_exchange_position_ok";
