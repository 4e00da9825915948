#pragma once
// Names of the table store: the table database file, the load's notifications,
// the owner name of its log lines and the table of data constants (the other
// tables are named by their record classes' TABLE_NAME).
// Names only, no state: any thread.

inline constexpr const char* CONFIG_DATABASE_FILE = "config/Database.yy";

// Posted by the loading controller; starts the table load off the GL thread.
inline constexpr const char* UI_LOADING_INIT_STARTED = "ui_loading_init_started";
// Posted through the UI queue once the table load has run, failed steps or not
// (ConfigManager::getLoadError tells which).
inline constexpr const char* UI_CONFIG_LOADING_FINISHED = "ui_config_loading_finished";

inline constexpr const char* CONFIG_MANAGER_OWNER = "ConfigManager";

// Data constants, turned into records one key at a time on first lookup.
inline constexpr const char* CONFIG_TABLE_DATA_CONFIG = "data_config";

// The record column that files a row in its table.
inline constexpr const char* CONFIG_RECORD_ID = "id";
