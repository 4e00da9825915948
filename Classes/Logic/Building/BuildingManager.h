#pragma once
// Everything the player asks the game server to do with a building. Creating
// the manager registers the handlers of the building answers; each request
// runs its checks (a refusal posts "ui_error_message" with {"icon":
// "icon_tip0", "text": the check's text} and sends nothing), takes an idle
// builder where the job needs one (none: nothing is sent or posted) and sends
// its command at once. The answers come back to the registered handlers.
// GL thread.
//
// Use: BuildingManager::getInstance()->doUpgrade(buildingId)

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Logic/Building/BuildingDataRequests.h"
#include "base/Value.h"

class ResponseHandler;
class RequestValidator;

// The prison, grave, casino, hospital, watchtower and stronghold requests come
// from BuildingDataRequests.
class BuildingManager : public BuildingDataRequests {
public:
    // One answer code and its handler.
    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager, made once on first call from any thread.
    static BuildingManager* getInstance();

    BuildingManager(const BuildingManager&) = delete;
    BuildingManager& operator=(const BuildingManager&) = delete;
    // Removes the registrations of init.
    ~BuildingManager();

    // Registers every handler of registrations().
    void init();
    // The answer codes and handlers of every building answer and of the push
    // "psl", in registration order.
    static std::vector<Registration> registrations();

    void doConstruct(int pos, int itemId);
    void doConstructImmediate(int pos, int itemId);
    void doUpgrade(int buildingId);
    void doUpgradeImmediate(int buildingId);
    // The finish of an expired builder queue: the queue waits for the answer
    // (pending), and is given back when the request is refused or cannot go out.
    void doComplete(int queueId);
    void doFree(int queueId);
    void doRemove(int buildingId);
    void doBurnUp(int buildingId);
    void doCancelUpgrade(int queueId);
    void doExchangePosition(int buildingId, int toPos);
    // Uses itemNums of the item on a builder queue.
    void doBoost(int queueId, int itemId, int itemNums);

private:
    BuildingManager() = default;

    // True when the check passes; otherwise posts its refusal notice.
    static bool passes(RequestValidator& validator);
    static void send(const std::string& command, const engine::ValueMap& params);

    // The codes init registered: the destructor needs no handler instance.
    std::vector<std::string> registeredCodes_;
};
