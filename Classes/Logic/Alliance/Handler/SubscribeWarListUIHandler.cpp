/*
 * Reports the outcome of a war-list subscription change and stores nothing.
 */
#include "Logic/Alliance/Handler/SubscribeWarListUIHandler.h"

#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void SubscribeWarListUIHandler::onSuccess(const engine::ValueMap& params) {
    // Tests for the key alone, so a "success" holding false is announced as well.
    if (params.find("success") == params.end()) return;
    engine::ValueMap answer = params;
    // SubscribeWarDetailUIHandler posts this same notice, so its name does not tell which
    // subscription was answered.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiSubcribeWarListUiOk, &answer);
}

void SubscribeWarListUIHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_subcribe_war_list_ui_error", params);
}
