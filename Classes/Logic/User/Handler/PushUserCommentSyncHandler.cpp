/*
 * Applies one change to a followed wall, choosing by the sync type between adding a record and
 * removing one. The wall and the session are looked up separately by the same owner id and either
 * may be absent, so each is changed on its own. The notice follows the change, so listeners find
 * the lists already updated.
 */
#include "Logic/User/Handler/PushUserCommentSyncHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/User/UserCommentList.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void PushUserCommentSyncHandler::onSuccess(const engine::ValueMap& params) {
    // Both sync types need all three keys, although only the delete branch reads the comment id.
    if (!user_answer::hasText(params, "sync_type") || !user_answer::hasNumber(params, "comment_id") ||
        !user_answer::hasText(params, "comment_uid"))
        return;
    const std::string type = try_get_string_value(params, "sync_type", "");
    const std::string owner = try_get_string_value(params, "comment_uid", "");
    if (type == kSyncAdd) {
        // Without a record map the lists stay as they are, yet the add notice still goes out with
        // the push.
        if (isValueMap(params, "comment_item")) {
            const engine::ValueMap& item = user_answer::mapAt(params, "comment_item");
            GameUser* user = GameUser::getInstance();
            if (const std::shared_ptr<UserCommentList> wall = user->getUserCommentList(owner))
                wall->addCommentAndSort(item);
            if (const std::shared_ptr<UserCommentList> session = user->getUserCommentSession(owner)) {
                session->addCommentAndSort(item);
            }
        }
        user_answer::post(notice::kUiSyncAddUserCommentOk, params);
    } else if (type == kSyncDelete) {
        user_answer::removeComment(owner, try_get_int_value(params, "comment_id", 0));
        user_answer::post(notice::kUiSyncDeleteUserCommentOk);
    }
}
