/*
 * Puts the players who may be invited into MailDataManager, not the alliance store, so they share
 * the search results kept there, and then posts a notice without payload.
 */
#include "Logic/Alliance/Handler/GetPossibleInvitePlayersListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetPossibleInvitePlayersListHandler::onSuccess(const engine::ValueMap& params) {
    // A "list" of another kind is no list of players: the results stay.
    if (!isValueVector(params, "list")) return;
    // The check above has established that "list" exists, so at() finds the key here.
    if (MailDataManager* mail = MailDataManager::getInstance())
        mail->addUserSearchResults(params.at("list").asValueVector());
    // Also reached with an empty list, which lets a screen show that nobody was found.
    post(notice::kUiPossibleInvitePlayersListUpdated);
}

void GetPossibleInvitePlayersListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiPossibleInvitePlayersListError, params);
}
