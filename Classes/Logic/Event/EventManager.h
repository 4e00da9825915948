#pragma once
// The score events' requests of the event screens: the running and announced
// events, the history of one event kind and the member scores of the alliance
// and of the kingdom event. Creating the manager registers the handlers of
// their answers and of the push "pesr" (an event stage reached). Nothing is
// checked before a request goes out. GL thread.
//
// Use: EventManager::getInstance()->doGetEventHistory(kind)

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

class ResponseHandler;

class EventManager {
public:
    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager, made once on first call from any thread.
    static EventManager* getInstance();

    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    // Removes the registrations of init.
    virtual ~EventManager();

    void init();
    // The answer codes and handlers, in registration order.
    static std::vector<Registration> registrations();

    // "gei", no parameters.
    void doGetEventInfo();
    // "geh": "type" the event kind.
    void doGetEventHistory(int eventType);
    // "gaaed" and "gkead": "alliance_id".
    void doGetMemberScores(const std::string& allianceId);
    void doGetKingdomMemberScores(const std::string& allianceId);

private:
    EventManager() = default;
    static void send(const std::string& command, const engine::ValueMap& params);

    std::vector<std::string> registeredCodes_;
};
