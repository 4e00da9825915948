/*
 * Turns each call into one command with a parameter map and passes it to the client at once. Two
 * requests first leave a note with their answer's handler, holding values the caller supplied. The
 * parameter keys are part of the protocol with the server, so renaming one here changes what is
 * sent.
 */
#include "Logic/Building/BuildingDataRequests.h"

#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/GetCaptureListHandler.h"
#include "Logic/Building/Handler/ModifyCaptureHeroNameHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;

// Without a client the request is dropped silently; the caller gets no sign of it.
void send(const char* code, const ValueMap& params = ValueMap()) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(code, params, false));
}
}  // namespace

void BuildingDataRequests::doGetHospitalData() { send("op"); }

void BuildingDataRequests::doGetTowerData() { send("ost"); }

void BuildingDataRequests::doGetStrongholdInfo() { send("gshi"); }

void BuildingDataRequests::doGetPrisonData(int serverId, std::string uid) {
    // The note is made before sending, so it is in place when the answer arrives. It must also
    // come before the next line, which moves uid away and leaves the string unspecified.
    GetCaptureListHandler::noteRequest(serverId, uid);
    send("gcal", {{"target_server_id", Value(serverId)}, {"target_uid", Value(std::move(uid))}});
}

void BuildingDataRequests::releaseCapture(int captureId) { send("rca", {{"capture_id", Value(captureId)}}); }

void BuildingDataRequests::executeCapture(int captureId) { send("ec", {{"capture_id", Value(captureId)}}); }

void BuildingDataRequests::modifyCaptureHeroName(int captureId, std::string heroName, bool useItem) {
    // Only the capture id and the item flag are noted; the new name travels in the request alone.
    // heroName can therefore be moved below.
    ModifyCaptureHeroNameHandler::noteRequest(captureId, useItem);
    send("mchn", {{"capture_id", Value(captureId)}, {"hero_name", Value(std::move(heroName))},
                  {"use_item", Value(useItem)}});
}

void BuildingDataRequests::doGetGraveData(std::string uid) { send("gci", {{"target_uid", Value(std::move(uid))}}); }

void BuildingDataRequests::doGetCasinoInfo() { send(casino_command::INFO.request); }

// Request codes of the casino are read from the same table as the answer codes in
// buildingDataHandlerRows(), so each pair changes in one place.
void BuildingDataRequests::doGetCasinoReward(int casinoId, bool isFree) {
    send(casino_command::REWARD.request, {{"casino_id", Value(casinoId)}, {"is_free", Value(isFree)}});
}

void BuildingDataRequests::doChooseCasinoChest(int casinoId, int chestIndex) {
    send(casino_command::CHEST_CHOOSE.request,
         {{"casino_id", Value(casinoId)}, {"casino_chest_index", Value(chestIndex)}});
}

void BuildingDataRequests::doClaimCasinoChestReward(int casinoId) {
    send(casino_command::CHEST_REWARD.request, {{"casino_id", Value(casinoId)}});
}

void BuildingDataRequests::doChangeCasinoMode(int casinoId, int mode) {
    send(casino_command::MODE_CHANGE.request, {{"casino_id", Value(casinoId)}, {"mode", Value(mode)}});
}

// Uses the general item command that BuildingManager::doBoost also sends. The nested "item_params"
// tells the uses apart: here it names the casino, there a queue. The amount is fixed at one item
// per call.
void BuildingDataRequests::doUseCasinoModeItem(int itemId, int casinoId) {
    send("ui", {{"item_id", Value(itemId)},
                {"item_nums", Value(1)},
                {"bag_flag", Value(false)},
                {"item_params", Value(ValueMap{{"casino_id", Value(casinoId)}})}});
}
