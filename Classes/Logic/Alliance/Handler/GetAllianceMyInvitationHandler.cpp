/*
 * Feeds the whole answer to the manager's page of received invitations, kept apart from the page
 * of own applications, then posts a notice without payload.
 */
#include "Logic/Alliance/Handler/GetAllianceMyInvitationHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceMyInvitationHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceMyInvitationPageData().fromValueMap(params);
    // Has to follow the read above: the notice carries no data, so listeners depend on the stored
    // page.
    post(notice::kUiGetAllianceApplicantByBeInvitation);
}

void GetAllianceMyInvitationHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceApplicantByBeInvitationError, params);
}
