/*
 * Gives the answer handlers one common way to test keys, send events and change shared records.
 * Map access, posting and queueing are passed on to building_answer, so a change there reaches the
 * handlers that use these functions. The stores are looked up on each call and nothing is kept
 * here between calls.
 */
#include "Logic/User/Handler/UserAnswerKeys.h"

#include <memory>

#include "Constants/RecordId.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/User/UserCommentList.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "base/Log.h"

namespace user_answer {

// Lets callers tell a missing key from a real 0 before they read with a default. The number 50 and
// the text "50" both pass; the text "abc" does not.
bool hasNumber(const engine::ValueMap& answer, const char* key) {
    const auto it = answer.find(key);
    return it != answer.end() && (it->second.isNumber() || isWholeNumber(answer, key));
}

// Only the type is tested, so an empty text passes too.
bool hasText(const engine::ValueMap& answer, const char* key) {
    const auto it = answer.find(key);
    return it != answer.end() && it->second.getType() == engine::Value::Type::STRING;
}

// The reference may point into the answer, so it must not be kept longer than the answer lives.
const engine::ValueMap& mapAt(const engine::ValueMap& answer, const char* key) {
    return building_answer::mapAt(answer, key);
}

void post(const std::string& name) { building_answer::post(name); }
void post(const std::string& name, const engine::ValueMap& object) { building_answer::post(name, object); }
// The false leaves out the sound event that the call without it adds.
void queueInfo(const std::string& name, const engine::Value& data) { building_answer::queueEvents(name, data, false); }
void queueEvents(const std::string& name, const engine::Value& data) { building_answer::queueEvents(name, data); }
void queueEvents(const std::string& name, const engine::Value& infoData, const engine::Value& soundData) {
    building_answer::queueEvents(name, infoData, soundData);
}

void queueUseItem(int itemId) {
    queueEvents(kUseItemOk, engine::Value(engine::ValueMap{{"item_id", itemId}}), engine::Value());
}

void logMissing(const char* where, const char* key) { engine::Log::error("%s: answer without \"%s\"", where, key); }

// The key alone decides whether the notice goes out: it is posted even when the store is missing
// and nothing was recorded.
void storeDeposit(const engine::ValueMap& answer, const char* notice, bool withAnswer) {
    if (!valuemap_contains_key(answer, "bank_queue")) return;
    if (UserDataManager* users = UserDataManager::getInstance()) users->addDepositData(mapAt(answer, "bank_queue"));
    if (withAnswer) {
        post(notice, answer);
    } else {
        post(notice);
    }
}

void removeComment(const std::string& owner, int commentId) {
    GameUser* user = GameUser::getInstance();
    if (const std::shared_ptr<UserCommentList> wall = user->getUserCommentList(owner)) wall->removeComment(commentId);
    if (const std::shared_ptr<UserCommentList> session = user->getUserCommentSession(owner)) {
        session->removeComment(commentId);
    }
}

}  // namespace user_answer
