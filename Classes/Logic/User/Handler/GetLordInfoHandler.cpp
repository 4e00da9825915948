#include "Logic/User/Handler/GetLordInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"

void GetLordInfoHandler::onSuccess(const engine::ValueMap& params) {
    // A profile names its lord: one without the id is logged as a fault. It is
    // still handed to the store, which keeps only profiles with a usable id.
    if (!valuemap_contains_key(params, "target_id")) ENGINE_ASSERT_LOG();
    if (GameUser* user = GameUser::getInstance()) user->addLordInfo(params);
    engine::NotificationCenter::getInstance().postNotification(notice::kUiLordInfoUpdated);
}

void GetLordInfoHandler::onError(int /*status*/, const engine::ValueMap& params) {
    engine::ValueMap copy = params;
    engine::NotificationCenter::getInstance().postNotification(kError, &copy);
}
