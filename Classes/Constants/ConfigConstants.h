#pragma once
// Names of the table store: the table database file, the load's notifications,
// the owner names of its log lines and the tables read row by row on first use.

inline constexpr const char* CONFIG_DATABASE_FILE = "config/Database.yy";

// Posted by the loading controller; starts the table load off the GL thread.
inline constexpr const char* UI_LOADING_INIT_STARTED = "ui_loading_init_started";
// Posted through the UI queue once the table load has run, failed steps or not.
inline constexpr const char* UI_CONFIG_LOADING_FINISHED = "ui_config_loading_finished";

inline constexpr const char* CONFIG_MANAGER_OWNER = "ConfigManager";

// Tables turned into records one row at a time, on the first lookup of an id.
inline constexpr const char* CONFIG_TABLE_DATA_CONFIG = "data_config";
inline constexpr const char* CONFIG_TABLE_ARMS = "arms";
inline constexpr const char* CONFIG_TABLE_ARMS_DES = "arms_des";
inline constexpr const char* CONFIG_TABLE_SCIENCE = "science";
inline constexpr const char* CONFIG_TABLE_QUEST_DETAIL = "quest_detail";

// The record column that files a row in its table.
inline constexpr const char* CONFIG_RECORD_ID = "id";
