#pragma once
// The player's VIP requests: "gvi" asks for the VIP state, "vp" raises the
// VIP level. The state arrives whole by the push "pvi" and the answer "evp",
// whose handler fills the player's VIP record and posts
// "ui_vip_info_updated". Creating the manager registers both.
//
// Use: VipManager::getInstance()->doGetVipInfo(). Requests on the GL thread;
// the manager is made once on first call from any thread.

#include <memory>

class VipManager {
public:
    // The process-wide manager; null only when it could not be allocated.
    static VipManager* getInstance();

    VipManager(const VipManager&) = delete;
    VipManager& operator=(const VipManager&) = delete;
    // Removes "pvi", then "evp".
    ~VipManager();

    // Registers "pvi", then "evp".
    void init();
    // "gvi" with an empty parameter map.
    void doGetVipInfo();
    // "vp" with an empty parameter map.
    void doPromote();

private:
    VipManager() = default;
};
