/*
 * Sends the event screens' requests and ties the handlers of their answers to the dispatch
 * registry. A request returns nothing to its caller: its answer reaches a handler registered by
 * init, which updates the event store and posts a notice. The codes init keeps are the ones the
 * destructor takes out.
 */
#include "Logic/Event/EventManager.h"

#include <new>

#include "Logic/Event/Handler/GetAllianceActivityEventDetailHandler.h"
#include "Logic/Event/Handler/GetEventHistoryHandler.h"
#include "Logic/Event/Handler/GetEventInfoHandler.h"
#include "Logic/Event/Handler/GetKingdomEventAllianceDetailHandler.h"
#include "Logic/Event/Handler/PushEventStateRewardHandler.h"
#include "Logic/FeatureRegistry.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/ProcessInstance.h"

EventManager* EventManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<EventManager>([] { return new (std::nothrow) EventManager(); },
                                                        engine::process_instance::nothingToReset);
}

std::vector<EventManager::Registration> EventManager::registrations() {
    // Each code but "pesr" is "e" before a command sent below ("gei" is answered under "egei"), so
    // a changed command needs its code changed here too.
    return {
        {"egaaed", GetAllianceActivityEventDetailHandler::getInstance()},
        {"egeh", GetEventHistoryHandler::getInstance()},
        {"egei", GetEventInfoHandler::getInstance()},
        {"egkead", GetKingdomEventAllianceDetailHandler::getInstance()},
        {"pesr", PushEventStateRewardHandler::getInstance()},
    };
}

// The code list is replaced, not extended, so a repeated init keeps each code once. Without a
// registry it is empty and the destructor removes nothing.
void EventManager::init() { registeredCodes_ = feature_registry::add(registrations()); }

EventManager::~EventManager() { feature_registry::remove(registeredCodes_); }

void EventManager::send(const std::string& command, const engine::ValueMap& params) {
    // Without a client the request is dropped silently, and the caller is not told.
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

void EventManager::doGetEventInfo() { send("gei", {}); }

void EventManager::doGetEventHistory(int eventType) { send("geh", {{"type", eventType}}); }

void EventManager::doGetMemberScores(const std::string& allianceId) { send("gaaed", {{"alliance_id", allianceId}}); }

void EventManager::doGetKingdomMemberScores(const std::string& allianceId) {
    send("gkead", {{"alliance_id", allianceId}});
}
