/*
 * Turns answers into store updates and notices. The steps that post do so after the write, so
 * listeners find the store already changed. If there is no store, the write is skipped but the
 * notices still go out. The bool results therefore say whether the answer was accepted, not
 * whether anything was kept.
 */
#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

namespace alliance_steps {

namespace {

// The list under the key; an empty one when it is no list.
const engine::ValueVector& listAt(const engine::ValueMap& answer, const char* key) {
    // Static because the function returns a reference, which must outlive the call.
    static const engine::ValueVector none;
    return try_get_value_vector(answer, key, none);
}

}  // namespace

bool applyHelpPage(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "list")) return false;
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        if (const auto page = store->getHelpPageData()) page->fromValueMap(answer);
    }
    building_answer::post(notice::kUiGetAllianceHelpListOk);
    return true;
}

// Writes all three values each time: an answer holding only an "alliance_gift_level" of 3 sets the
// level to 3 and both experience values to 0. Callers check first that the answer is about gifts.
void setGiftLevels(const engine::ValueMap& answer) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr) return;
    store->setGiftLevel(try_get_int_value(answer, "alliance_gift_level", 0));
    store->setGiftExp(try_get_int_value(answer, "alliance_gift_exp", 0));
    store->setGiftExpMax(try_get_int_value(answer, "alliance_gift_exp_max", 0));
}

bool replaceGifts(const engine::ValueMap& answer) {
    // Keeps the empty fallback of listAt away from the store, where it would replace the gifts
    // with nothing. A "list" of 5 is refused here, while a real but empty list goes through.
    if (!isValueVector(answer, "list")) return false;
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        store->addAllianceGiftDatas(listAt(answer, "list"));
    }
    return true;
}

bool applyStock(const engine::ValueMap& answer) {
    if (!isValueVector(answer, "inventory")) return false;
    // The store gets the whole answer, not just the list, since it takes the loyalty points from
    // it too.
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) store->addInventories(answer);
    building_answer::post(notice::kUiAllianceShopInventoryUpdated);
    return true;
}

bool applyFavorites(const engine::ValueMap& answer) {
    if (!isValueVector(answer, "favorite_item_list")) return false;
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        store->addFavoriteItems(listAt(answer, "favorite_item_list"));
    }
    building_answer::post(notice::kUiFavoriteAllianceItemListUpdated);
    return true;
}

// Without "queue" neither notice is posted. The queue update is posted before `done`.
void applyTroopMarch(const engine::ValueMap& answer, const char* done) {
    if (!valuemap_contains_key(answer, "queue")) return;
    if (GameUser* user = GameUser::getInstance()) user->addMarchQueue(building_answer::mapAt(answer, "queue"));
    building_answer::post(UI_MARCH_QUEUES_UPDATED, answer);
    building_answer::post(done);
}

// Has no key to test, so `done` is posted for whatever answer arrives.
void applyEmbassy(const engine::ValueMap& answer, const char* done) {
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) store->addEmbassyData(answer);
    building_answer::post(done, answer);
}

}  // namespace alliance_steps
