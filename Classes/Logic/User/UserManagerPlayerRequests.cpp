// The player's requests on quests, profiles, skills, the hero, the first
// purchase, the online prize and tutorial, the gold store, comment walls, the
// blacklist list, gifts and settings.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/Validator/LearnSkillPointValidator.h"
#include "Logic/User/Validator/ModifyHeadValidator.h"
#include "Logic/User/Validator/ResetSkillPointValidator.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Shared by the lord and hero portrait requests. It only fills the validator and gives no verdict;
// the caller must hand the result to passes() before it sends. The head count and item id come in
// as arguments because the two kinds of portrait take them from different sources.
ModifyHeadValidator portraitCheck(int head, bool useItem, int headsCount, int itemId) {
    ModifyHeadValidator validator;
    validator.setHead(head);
    validator.setHeadsCount(headsCount);
    validator.setItemId(itemId);
    validator.setUseItem(useItem);
    return validator;
}

// Both directions of a comment wall subscription go out as the same "suc" command, so the type
// alone tells them apart: 0 subscribes and 1 unsubscribes. For owner "42", unsubscribing gives
// subscribe_type 1 and subscribe_uid "42".
ValueMap subscription(int type, const std::string& ownerId) {
    return {{"subscribe_type", Value(type)}, {"subscribe_uid", ownerId}};
}

}  // namespace

// ---- Quests

void UserManager::doGetQuestList() { send("gql", ValueMap()); }
// The id travels as "quest_detail_id", not under the parameter's name.
void UserManager::doQuestClaimReward(int questId) { send("gcr", {{"quest_detail_id", Value(questId)}}); }

// ---- Profiles

void UserManager::doModifyUserHead(int head, bool useItem) {
    // The count and the item must both be the lord's. doModifyHeroHead pairs General's count with
    // the hero item, and mixing the two would check a portrait against the other kind's limits.
    ModifyHeadValidator validator = portraitCheck(head, useItem, LordInfo::getHeadsCount(), user_answer::kLordHeadItem);
    // A request that does not pass ends here and nothing is sent, so a caller waiting for an
    // answer gets none.
    if (!passes(validator)) return;
    send("muh", {{"head", Value(head)}, {"use_item", Value(useItem)}});
}

// Unlike the portrait change, no validator runs here: any text, even an empty one, goes out as
// given.
void UserManager::doModifyUserName(const std::string& nickname, bool useItem) {
    send("mun", {{"nickname", nickname}, {"use_item", Value(useItem)}});
}

void UserManager::doModifyUserHeadlines(const std::string& headlines) { send("muhl", {{"headlines", headlines}}); }

void UserManager::doModifyHeroHead(int head, bool useItem) {
    ModifyHeadValidator validator = portraitCheck(head, useItem, General::getHeadsCount(), user_answer::kHeroHeadItem);
    if (!passes(validator)) return;
    // The portrait's key is "hero_head" here, while the lord's request uses "head".
    send("mhh", {{"hero_head", Value(head)}, {"use_item", Value(useItem)}});
}

void UserManager::doModifyHeroName(const std::string& name, bool useItem) {
    send("mhn", {{"hero_name", name}, {"use_item", Value(useItem)}});
}

void UserManager::doCheckUserName(const std::string& nickname) { send("cn", {{"nickname", nickname}}); }
void UserManager::doGetHeroInfo(const std::string& targetId) { send("ghi", {{"target_id", targetId}}); }

// ---- Skills

void UserManager::doLearnSkillPoint(int skillId) {
    LearnSkillPointValidator validator;
    validator.setSkillId(skillId);
    if (!passes(validator)) return;
    send("lsp", {{"skill_id", Value(skillId)}});
}

void UserManager::doResetSkillPoint(int resetType, bool useItem) {
    ResetSkillPointValidator validator;
    // The validator gets the same two values that are sent below, so what was checked is what goes
    // out.
    validator.setType(resetType);
    validator.setUseItem(useItem);
    if (!passes(validator)) return;
    send("rsp", {{"reset_type", Value(resetType)}, {"use_item", Value(useItem)}});
}

// ---- The hero

void UserManager::doRecruitHero(int head) { send("rher", {{"head", Value(head)}}); }
// The three revivals share the command "rhe" and differ only by the key they carry: "purchase" for
// coins, "purchase_by_contribution" for loyalty, and an empty map for the item. A key added to the
// item's request could make it read as one of the others.
void UserManager::doReviveHeroByCoin() { send("rhe", {{"purchase", Value(true)}}); }
void UserManager::doReviveHeroByLoyalty() { send("rhe", {{"purchase_by_contribution", Value(true)}}); }
void UserManager::doReviveHeroByItem() { send("rhe", ValueMap()); }
void UserManager::doBountyForCapture(double amount) { send("bfc", {{"add_bounty", Value(amount)}}); }
void UserManager::doGetReinforcementInfo(const std::string& targetUid) { send("gri", {{"target_uid", targetUid}}); }
void UserManager::doGetAllianceInvitationList() {}
void UserManager::doGetAllianceInvitedList() {}

// ---- First purchase

void UserManager::doGetFirstPurchaseStatus() { send("fps", ValueMap()); }
void UserManager::doGetFirstPurchaseReward() { send("fpr", ValueMap()); }

// ---- Online prize and tutorial

void UserManager::doGetOnlinePrizeReward() { send("gopr", ValueMap()); }
void UserManager::doPrizeComplete() { send("opc", ValueMap()); }
void UserManager::doUpdateGuideStep(int step) { send("ugsu", {{"guide", Value(step)}}); }
// The command comes from a named constant, where the neighbouring requests spell theirs out.
void UserManager::doGetIdleGuide(int type) { send(kIdleGuideCode, {{"type", Value(type)}}); }

// ---- Gold store, rating, like

void UserManager::doGetBankInfo() { send("gbi", ValueMap()); }
void UserManager::doGoldStoreDeposit(int receipt, double diamond) {
    send("d", {{"receipt", Value(receipt)}, {"diamond", Value(diamond)}});
}
void UserManager::doGoldStoreDepositComplete() { send("dc", ValueMap()); }
void UserManager::doGoldStoreDepositCancel() { send("cd", ValueMap()); }
void UserManager::doRate() { send("ra", ValueMap()); }
void UserManager::doFacebookLike() { send("fl", ValueMap()); }

// ---- Comment walls

void UserManager::doGetUserCommentList(const std::string& ownerId, int serverId, int64_t lastCommentTime) {
    // The cursor is the oldest comment's time in milliseconds: 64 bits, never cut.
    send("gucl", {{"target_uid", ownerId},
                  {"target_server_id", Value(serverId)},
                  {"last_comment_time", Value(static_cast<long long>(lastCommentTime))}});
}

void UserManager::doGetUserCommentSession(const std::string& ownerId) { send("gucs", {{"target_uid", ownerId}}); }

void UserManager::doWriteUserComment(const std::string& ownerId, int serverId, const std::string& text) {
    send("wuc", {{"target_uid", ownerId}, {"target_server_id", Value(serverId)}, {"comment", text}});
}

void UserManager::doDeleteUserComment(const std::string& ownerId, int commentId, int commentServerId) {
    // The wall's owner goes as "comment_uid" here, while reading and writing comments send it as
    // "target_uid".
    send("duc",
         {{"comment_id", Value(commentId)}, {"comment_uid", ownerId}, {"comment_server_id", Value(commentServerId)}});
}

void UserManager::doSubscribeUserComment(const std::string& ownerId) { send("suc", subscription(0, ownerId)); }
void UserManager::doUnsubscribeUserComment(const std::string& ownerId) { send("suc", subscription(1, ownerId)); }

// ---- Blacklist

void UserManager::doGetBlacklistInfo() { send("gb", ValueMap()); }

// ---- Gifts

void UserManager::doSendGift(const std::string& targetUid, int itemId) {
    send("sg", {{"target_uid", targetUid}, {"item_id", Value(itemId)}});
}
void UserManager::doAddGiftFavorite(int itemId) { send("agf", {{"item_id", Value(itemId)}}); }
void UserManager::doGetGiftFavoriteList(const std::string& targetUid) { send("ggfl", {{"target_uid", targetUid}}); }
void UserManager::doRemoveGiftFavorite(int itemId) { send("rgf", {{"item_id", Value(itemId)}}); }

// ---- Settings

void UserManager::doSetPush() {
    UserDataManager* users = UserDataManager::getInstance();
    // A local copy, empty when there is no data manager; the request then still goes out, with an
    // empty list.
    const std::map<int, int> settings = users != nullptr ? users->getNotificationSettings() : std::map<int, int>();
    engine::ValueVector push;
    // The list carries no keys: a value's position is its kind. The loop therefore relies on kinds
    // numbered from 0 without gaps, so that the map's size is also one past its last kind.
    // Settings {0: 1, 1: 0} give count 2 and the list [1, 0].
    const int count = static_cast<int>(settings.size());
    for (int kind = 0; kind < count; ++kind) {
        const auto it = settings.find(kind);
        // A kind not found still takes its place, with 2, because skipping it would shift each
        // later value onto the wrong kind.
        push.emplace_back(it != settings.end() ? it->second : 2);
    }
    // The list is moved into the request, so push must not be read after this line.
    send("setting", {{"push", Value(std::move(push))}});
}

// The flag goes as the number 1 or 0, not as a boolean like "use_item". The requests under
// "setting" each carry just their own key, so one setting is sent without the others.
void UserManager::doSetBlockWord(bool on) { send("setting", {{"block_word", Value(on ? 1 : 0)}}); }

void UserManager::doSetTranslateLanguage(const std::string& languageCode, int value) {
    // The language code is itself the key of an inner map: "en" with 1 gives translate {en: 1}.
    // Each call sends a single language.
    send("setting", {{"translate", Value(ValueMap{{languageCode, Value(value)}})}});
}

void UserManager::doSetLanguage(const std::string& languageCode) { send("setting", {{"language", languageCode}}); }
