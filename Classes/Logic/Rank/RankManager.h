#pragma once
// The leaderboard requests of the leaderboard screens: the overview of a tab
// (the first-ranked entry of each of its boards) and the ranking of one board
// (no paging). Creating the manager registers the handlers of their answers.
// Nothing is checked before a request goes out. GL thread.
//
// Use: RankManager::getInstance()->doGetRankList(tab, boardType)

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

class ResponseHandler;

class RankManager {
public:
    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager, made once on first call from any thread.
    static RankManager* getInstance();

    RankManager(const RankManager&) = delete;
    RankManager& operator=(const RankManager&) = delete;
    // Removes the registrations of init.
    virtual ~RankManager();

    void init();
    static std::vector<Registration> registrations();

    // "gfrl": "tab".
    void doGetFirstRankList(int tab);
    // "grl": "tab" and the board's "type".
    void doGetRankList(int tab, int type);

private:
    RankManager() = default;
    static void send(const std::string& command, const engine::ValueMap& params);

    std::vector<std::string> registeredCodes_;
};
