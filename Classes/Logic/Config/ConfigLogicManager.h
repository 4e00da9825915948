#pragma once
// The feature manager of the configuration tables the game server pushes
// ("pc"): creating it registers PushConfigHandler, which replaces or adds the
// pushed records of the tables. GL thread.
//
// Use: ConfigLogicManager::getInstance() once at session start.

#include <memory>

class ConfigLogicManager {
public:
    static constexpr const char* kPushCode = "pc";

    // The process-wide manager, made once on first call from any thread.
    static ConfigLogicManager* getInstance();

    ConfigLogicManager(const ConfigLogicManager&) = delete;
    ConfigLogicManager& operator=(const ConfigLogicManager&) = delete;
    // Removes the registration of init.
    virtual ~ConfigLogicManager();

    void init();

private:
    ConfigLogicManager() = default;
};
