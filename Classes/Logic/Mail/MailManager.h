#pragma once
// The mail logic's requests to the game server. For now the player search by
// name of the alliance invitation screen; creating the manager registers the
// handler of every player search answer ("esubn"), which the alliance
// blacklist search shares.
//
// Use: MailManager::getInstance()->doSearchUserForInvitation(keyword). GL
// thread; the manager is made once on first call.

#include <string>

class MailManager {
public:
    static constexpr const char* kSearchAnswer = "esubn";

    // The process-wide manager; null only when it could not be allocated.
    static MailManager* getInstance();

    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;
    // Removes the registration of init.
    ~MailManager();

    // "subn": "nickname", "type" 1.
    void doSearchUserForInvitation(const std::string& nickname);

private:
    MailManager() = default;
    static void initInstance();
    void init();
};
