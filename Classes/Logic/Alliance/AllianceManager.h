#pragma once
// The player's alliance requests to the game server. For now the rally
// dismissal that the march list sends for a rally its leader cancels; its
// answer comes with the alliance war's own handlers. Each request goes out at
// once, unchecked.
//
// Use: AllianceManager::getInstance()->doDismissAllianceTroops(warId). GL
// thread; the manager is made once on first call from any thread.

#include <memory>

class AllianceManager {
public:
    // The process-wide manager; null only when it could not be allocated.
    static AllianceManager* getInstance();

    AllianceManager(const AllianceManager&) = delete;
    AllianceManager& operator=(const AllianceManager&) = delete;

    // "atd" with {"warid"}: the leader disbands the rally.
    void doDismissAllianceTroops(int warId);

private:
    AllianceManager() = default;
};
