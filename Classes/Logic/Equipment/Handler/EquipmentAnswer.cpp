/*
 * Shared steps from which the equipment answer handlers are built. The apply functions each take
 * one part of an answer, check its presence and kind, and pass it to the player's data, so a
 * handler can call them on an answer that lacks the part. The post functions tell the screens
 * afterwards; handlers should apply first, so listeners read updated data.
 */
#include "Logic/Equipment/Handler/EquipmentAnswer.h"

#include <memory>

#include "Constants/ValueMapUtils.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/NotificationCenter.h"

namespace equipment_answer {
namespace {
EquipmentDataManager* store() { return EquipmentDataManager::getInstance(); }

// Runs apply only when the data manager exists and the key holds a list. A missing key or another
// kind of value leaves the stored data untouched, while an empty list is still passed on.
template <typename Apply>
void withList(const engine::ValueMap& answer, const char* key, Apply apply) {
    if (store() != nullptr && isValueVector(answer, key)) apply(*store(), answer.at(key).asValueVector());
}
}  // namespace

bool hasHeroEquipment(const engine::ValueMap& answer) { return isValueMap(answer, "general_equipment"); }

void applyHeroEquipment(const engine::ValueMap& answer) {
    if (hasHeroEquipment(answer)) addGeneralEquipment(answer.at("general_equipment").asValueMap());
}

bool hasForgeQueue(const engine::ValueMap& answer) { return isValueMap(answer, "equipment_forge_queue"); }

// Like the lists, this needs the data manager, but the value is a single map rather than a list of
// records.
void applyForgeQueue(const engine::ValueMap& answer) {
    if (hasForgeQueue(answer) && store() != nullptr)
        store()->addEquipmentForgeQueue(answer.at("equipment_forge_queue").asValueMap());
}

void applyEquipment(const engine::ValueMap& answer) {
    withList(answer, "equipment",
             [](EquipmentDataManager& s, const engine::ValueVector& list) { s.addEquipmentDatas(list); });
}

void applyMaterial(const engine::ValueMap& answer) {
    withList(answer, "material",
             [](EquipmentDataManager& s, const engine::ValueVector& list) { s.addMaterialDatas(list); });
}

void applyGem(const engine::ValueMap& answer) {
    withList(answer, "gem", [](EquipmentDataManager& s, const engine::ValueVector& list) { s.addGemDatas(list); });
}

// The limit is set only when the key is present with a plain value. Without this test, the
// fallback 0 would overwrite the limit on answers that do not mention it.
void applyBagLimit(const engine::ValueMap& answer) {
    if (valuemap_contains_key(answer, "equipment_bag_limit") && isBaseType(answer, "equipment_bag_limit"))
        GameUser::getInstance()->setEquipmentBagLimit(try_get_int_value(answer, "equipment_bag_limit", 0));
}

void applyReleasedRecipes(const engine::ValueMap& answer) {
    withList(answer, "equipment_cfg", [](EquipmentDataManager& s, const engine::ValueVector& list) {
        s.setReleasedEquipments(toIntVector(list));
    });
}

// Undoes the mark that EquipmentManager::doForgeEquipmentComplete() puts on the queue before its
// request. Does nothing when there is no queue.
void releasePendingForge() {
    if (store() == nullptr) return;
    if (const std::shared_ptr<EquipmentForgeQueue> queue = store()->getEquipmentForgeQueue()) queue->setPending(false);
}

void post(const std::string& name) { engine::NotificationCenter::getInstance().postNotification(name); }

// The cast only fits the notification's parameter type. Listeners get the handler's own answer,
// not a copy, so they must neither change it nor keep the pointer.
void postAnswer(const std::string& name, const engine::ValueMap& answer) {
    engine::NotificationCenter::getInstance().postNotification(name, const_cast<engine::ValueMap*>(&answer));
}

// Both events carry the same pair: the name tells listeners what happened and the data holds the
// answer.
void queueEventPair(const std::string& name, const engine::ValueMap& answer) {
    const engine::ValueMap pair{{"name", name}, {"data", answer}};
    MTNotificationQueue::postUICopy(UI_INFO_EVENT, &pair);
    MTNotificationQueue::postUICopy(UI_SOUND_EVENT, &pair);
}

}  // namespace equipment_answer
