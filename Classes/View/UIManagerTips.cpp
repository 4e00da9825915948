// The short tips of game events: which icon and text an event shows, and the
// message-tip push turned into such an event.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <set>

#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/TaskController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/InfoTipContent.h"
#include "View/MainScene.h"
#include "View/UIManager.h"

namespace {
using engine::Value;
using engine::ValueMap;

// Names in the configuration are language keys, so they go through here before they are put into a
// tip's text.
std::string language(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

// Tells a single value from a container. Branches use it before they read a value with asInt() or
// asString().
bool isPlain(const Value& v) {
    return v.getType() != Value::Type::VECTOR && v.getType() != Value::Type::MAP &&
           v.getType() != Value::Type::INT_KEY_MAP;
}

// The data as a map holding every key, or null.
const ValueMap* mapWith(const Value& data, std::initializer_list<const char*> keys) {
    if (data.getType() != Value::Type::MAP) return nullptr;
    const ValueMap& map = data.asValueMap();
    // Only the presence of the keys is checked, so that at() cannot throw afterwards. The type of
    // each value is left to the caller.
    for (const char* key : keys)
        if (map.find(key) == map.end()) return nullptr;
    // Points into data and copies nothing, so the result must not be kept longer than the event's
    // value.
    return &map;
}

// Id 12 gives "icon_army_12". The longest int takes 11 characters, which with the 10 of the prefix
// and the end mark makes 22, within the buffer.
std::string armIcon(int id) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "icon_army_%d", id);
    return buffer;
}

// Compares the text, not the pointers, so constants and literals can be mixed in one list.
bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// The building of "id" in the given status with a description.
std::shared_ptr<Building> buildingIn(const Value& data, int status) {
    const ValueMap* map = mapWith(data, {"id"});
    if (map == nullptr || !isPlain(map->at("id"))) return nullptr;
    // The event brings only an id. Level and name come from the building data as it stands now, so
    // a building whose status has changed since the event gets no tip.
    auto building = BuildingDataManager::getInstance()->getBuilding(map->at("id").asInt());
    if (building == nullptr || building->getStatus() != status || building->getBuildingDesc() == nullptr)
        return nullptr;
    return building;
}

// Items without a description are left out, while the alliance amounts are added in any case.
void addRewardItems(InfoTipContent& content, const RewardContent& reward) {
    for (const auto& item : reward.getItemInfos())
        if (ItemDesc::getItemDesc(item.id) != nullptr) content.addItem(item.id, item.nums);
    content.addAllianceContribution(reward.getAllianceContribution());
    content.addAlliancePoint(reward.getAlliancePoint());
}

// The caller's list decides which amounts are reported; other entries of the map are passed over.
// A key that is missing from the map counts as 0.
void addAmounts(InfoTipContent& content, const ValueMap& map, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const int amount = try_get_int_value(map, key, 0);
        const std::string k = key;
        // Some keys differ from the terms used by the content: a_honor is added as alliance
        // contribution, a_point as alliance points and point as VIP points. A key without a branch
        // here is ignored, so a new one needs its own line as well as a place in the caller's
        // list.
        if (k == "wood") content.addWood(amount);
        else if (k == "stone") content.addStone(amount);
        else if (k == "iron") content.addIron(amount);
        else if (k == "food") content.addFood(amount);
        else if (k == "gold") content.addGold(amount);
        else if (k == "diamond") content.addDiamond(amount);
        else if (k == "exp") content.addExp(amount);
        else if (k == "power") content.addPower(amount);
        else if (k == "a_honor") content.addAllianceContribution(amount);
        else if (k == "a_point") content.addAlliancePoint(amount);
        else if (k == "point") content.addVipPoint(amount);
    }
}

// The icon and name key of an item, forging material, gem or equipment; empty
// for an unknown id.
std::pair<std::string, std::string> itemIconAndName(int id) {
    // The tables are tried in this order, so an id found in several of them is taken as an item
    // first. The name returned is still a language key.
    if (auto item = ItemDesc::getItemDesc(id)) return {item->getIcon(), item->getName()};
    if (auto material = MaterialDesc::getMaterialDesc(id)) return {material->getIcon(), material->getName()};
    if (auto gem = GemConfig::getGemConfig(id)) return {gem->getIcon(), gem->getName()};
    if (auto equipment = EquipmentConfig::getEquipmentConfig(id)) return {equipment->getIcon(), equipment->getName()};
    return {};
}

// The three march sets share no number, so the order in which they are tested does not matter. A
// kind that is in none of them gives no tip.
const std::set<int> kReturnMarches = {7, 37, 8, 14, 10, 12, 23, 41};
const std::set<int> kScoutMarches = {6, 43, 27, 28};
const std::set<int> kAttackMarches = {2, 4, 31, 29};
// New mail of another subtype shows no tip.
const std::set<int> kTipMailSubtypes = {1, 3, 13, 14, 23};
}  // namespace

// Runs through the event names from top to bottom; the branch that matches shows its tip or gives
// up, and then ends the method. A branch gives up silently when the data lacks a key it needs or
// names something that is not configured. A name that matches no branch falls out at the end with
// no tip.
void UIManager::showEventTip(const std::string& name, const Value& data) {
    // Both arguments are strings, so this reaches the window form of showInfo. The event form
    // would lead back into this method.
    auto tip = [this](const std::string& icon, const std::string& text) { showInfo(icon, text); };
    // For tips that list several gains: the content builds one string, which is set into the
    // common text T400006. Content that is not valid shows nothing.
    auto summary = [&tip](const InfoTipContent& content) {
        if (content.isValid()) tip(content.getIcon(), ui_get_string_with_arg_1("T400006", content.getString()));
    };

    if (isOneOf(name, {BUILDING_UI_CONSTRUCTION_IMMEDIATE_OK, BUILDING_UI_UPGRADE_IMMEDIATE_OK,
                       BUILDING_UI_FREE_OK_INFO, BUILDING_UI_COMPLETE_OK, BUILDING_UI_UPGRADE_OK})) {
        // These events count only for a building in status 0. The text takes the name first and
        // the level second, the reverse of the removal texts further down.
        if (auto b = buildingIn(data, 0))
            tip(b->getBuildingDesc()->getIcon(),
                ui_get_string_with_arg_2("T100000", language(b->getBuildingDesc()->getName()),
                                         toThousandSeparatorString(b->getLevel())));
        return;
    }
    if (name == notice::kUiResearchCompleteOk) {
        if (data.getType() != Value::Type::MAP || data.asValueMap().empty()) return;
        // The science id is the key of the first entry, not a value: data of {"12": ...} means
        // science 12. Further entries are not looked at.
        const int id = std::atoi(data.asValueMap().begin()->first.c_str());
        ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(id);
        GameUser* user = GameUser::getInstance();
        // The level shown is the one in the user's own tech data, so that data has to be updated
        // before this event is handled, or the tip names the old level.
        auto tech = user != nullptr ? user->getTechData(id) : nullptr;
        if (desc == nullptr || tech == nullptr) return;
        tip(desc->getIcon(), ui_get_string_with_arg_2("T100001", language(desc->getName()),
                                                      toThousandSeparatorString(tech->getLevel())));
        return;
    }
    if (isOneOf(name, {UI_TRAINING_IMMEDIATE_OK, UI_TRAINING_COMPLETE_OK}) ||
        isOneOf(name, {UI_TRAP_COMPLETE_OK, UI_TRAP_IMMEDIATE_OK})) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. It decides which pair of keys is read; a trap event whose name did not
        // begin with "ui_trap" would be looked up with the soldier keys.
        const bool trap = name.rfind("ui_trap", 0) == 0;
        const char* idKey = trap ? "trap_id" : "soldier_id";
        const char* numsKey = trap ? "trap_nums" : "soldier_nums";
        const ValueMap* map = mapWith(data, {idKey, numsKey});
        if (map == nullptr) return;
        const int id = map->at(idKey).asInt();
        ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(id);
        if (desc == nullptr) return;
        // The count is shown as it came, without thousand separators.
        tip(armIcon(id), ui_get_string_with_arg_2(trap ? "T100007" : "T100002", map->at(numsKey).asString(),
                                                  language(desc->getName())));
        return;
    }
    if (isOneOf(name, {UI_RECOVER_COMPLETE_OK, UI_RECOVER_IMMEDIATE_OK})) {
        // The tip gives only the total, grouped by thousands, and names no soldier kind.
        if (const ValueMap* map = mapWith(data, {"soldier_total"}))
            tip("heal_icon", ui_get_string_with_arg_1("T100003", toThousandSeparatorString(map->at("soldier_total").asInt())));
        return;
    }
    if (isOneOf(name, {"ui_equipment_forge_complete", "ui_equipment_forge_immediate_ok"})) {
        const ValueMap* map = mapWith(data, {"equipment_id", "equipment_quality"});
        if (map == nullptr) return;
        auto config = EquipmentConfig::getEquipmentConfig(map->at("equipment_id").asInt());
        if (config == nullptr) return;
        // Quality counts from 0 but is shown from 1, so quality 4 appears as 5. Widening to long
        // long before the addition keeps the largest int from overflowing.
        const long long grade = static_cast<long long>(map->at("equipment_quality").asInt()) + 1;
        tip("crafting_icon", ui_get_string_with_arg_2("T100004", toThousandSeparatorString(grade),
                                                      language(config->getName())));
        return;
    }
    if (isOneOf(name, {BUILDING_UI_REMOVE_COMPLETE_OK, BUILDING_UI_BURN_UP_OK})) {
        // Here the building must have status -1, unlike the build and upgrade events, which need
        // 0. Both texts take the level first and the name second.
        if (auto b = buildingIn(data, -1))
            tip(b->getBuildingDesc()->getIcon(),
                ui_get_string_with_arg_2(name == BUILDING_UI_BURN_UP_OK ? "T100006" : "T100005",
                                         toThousandSeparatorString(b->getLevel()),
                                         language(b->getBuildingDesc()->getName())));
        return;
    }
    if (isOneOf(name, {"ui_material_compose_animation_ok", "ui_gem_compose_animation_ok"})) {
        // Gems and materials share one form of event. They differ in the id's key and in the table
        // that gives icon, name and colour.
        const bool gem = name == "ui_gem_compose_animation_ok";
        const char* idKey = gem ? "gem_id" : "material_id";
        const ValueMap* map = mapWith(data, {idKey, "compose_nums"});
        if (map == nullptr || !isPlain(map->at(idKey)) || !isPlain(map->at("compose_nums"))) return;
        const int id = map->at(idKey).asInt();
        std::string icon, itemName;
        int color = 0;
        if (gem) {
            auto config = GemConfig::getGemConfig(id);
            if (config == nullptr) return;
            icon = config->getIcon(), itemName = config->getName(), color = config->getColor();
        } else {
            auto desc = MaterialDesc::getMaterialDesc(id);
            if (desc == nullptr) return;
            icon = desc->getIcon(), itemName = desc->getName(), color = desc->getColor();
        }
        // Colour counts from 0 like the equipment quality, so 3 pieces of colour 1 give the
        // arguments "3", "2" and the name.
        const std::string line =
            ui_get_string_with_arg_3("900308", num_to_int_string(map->at("compose_nums").asInt()),
                                     toThousandSeparatorString(static_cast<long long>(color) + 1), language(itemName));
        // The same outer text that summary uses, here around a line made by hand.
        tip(icon, ui_get_string_with_arg_1("T400006", line));
        return;
    }
    // The lambda returns nothing; returning its call merely shows the tip and leaves the method in
    // one statement.
    if (name == "ui_alliance_call_help_success") return tip("alliance_help_icon", "T200000");
    if (name == "ui_alliance_new_gift") return tip("star_icon", "T200002");
    if (isOneOf(name, {"ui_alliance_helped_by_others", "ui_alliance_raise_team_rally", "ui_alliance_be_team_rallied"})) {
        const ValueMap* map = mapWith(data, {"nickname"});
        // All three events carry the other player's name in the same key, so one check serves them
        // all.
        if (map == nullptr || !isPlain(map->at("nickname"))) return;
        const std::string nickname = map->at("nickname").asString();
        if (name == "ui_alliance_helped_by_others") tip("clock_icon", ui_get_string_with_arg_1("T200001", nickname));
        else if (name == "ui_alliance_raise_team_rally") tip("war_icon", ui_get_string_with_arg_1("T200003", nickname));
        else tip("train_icon", ui_get_string_with_arg_1("T200004", nickname));
        return;
    }
    if (name == "ui_alliance_stock_success") {
        // Icon and name key come ready in the event, so no item table is asked and an id is not
        // needed.
        if (const ValueMap* map = mapWith(data, {"item_icon", "item_name"}))
            tip(map->at("item_icon").asString(),
                ui_get_string_with_arg_1("T200005", language(map->at("item_name").asString())));
        return;
    }
    if (name == "ui_alliance_purchase_ok") {
        // Two texts are nested: the inner one joins count and name, the outer one is the common
        // frame T400006.
        if (const ValueMap* map = mapWith(data, {"item_icon", "item_name", "item_nums"}))
            tip(map->at("item_icon").asString(),
                ui_get_string_with_arg_1("T400006", ui_get_string_with_arg_2("900303", map->at("item_nums").asString(),
                                                                            language(map->at("item_name").asString()))));
        return;
    }
    if (name == notice::kUiAllianceGiftRewardOk) {
        const ValueMap* map = mapWith(data, {"gift_item"});
        if (map == nullptr || map->at("gift_item").getType() != Value::Type::MAP) return;
        const ValueMap& gift = map->at("gift_item").asValueMap();
        // The reward lies two maps deep, gift_item and then reward_content. Each level is checked
        // to be a map before it is opened, and an empty reward ends the branch.
        auto content = gift.find("reward_content");
        if (content == gift.end() || content->second.getType() != Value::Type::MAP || content->second.asValueMap().empty())
            return;
        // No icon is set here, unlike in the quest branches, so the tip shows what the content
        // gives by itself.
        InfoTipContent tips;
        addRewardItems(tips, *RewardContent::getRewardContent(content->second.asValueMap()));
        summary(tips);
        return;
    }
    if (name == UI_MARCH_QUEUES_UPDATED) {
        // A queue update without complete_marchtype gives no tip.
        const ValueMap* map = mapWith(data, {"complete_marchtype"});
        if (map == nullptr) return;
        const int kind = map->at("complete_marchtype").asInt();
        if (kReturnMarches.count(kind)) tip("recall_icon", "T300000");
        else if (kScoutMarches.count(kind)) tip("scout_icon", "T300001");
        else if (kAttackMarches.count(kind)) tip("attack_icon", "T300002");
        return;
    }
    if (name == UI_BE_SCOUTED) return tip("scout_icon", "T300003");
    if (name == "ui_add_bookmark_ok") return tip("bookmark_icon", "T300004");
    if (name == mail_notice::kWrite) return tip("send_icon", "T400000");
    if (name == mail_notice::kNewMailPushed) {
        const ValueMap* map = mapWith(data, {"subtype"});
        if (map != nullptr && kTipMailSubtypes.count(map->at("subtype").asInt())) tip("push_icon", "T400001");
        return;
    }
    if (name == kOnlinePrizeRewardOk) {
        const ValueMap* map = mapWith(data, {"item"});
        if (map == nullptr || map->at("item").getType() != Value::Type::MAP || map->at("item").asValueMap().empty())
            return;
        // The item map goes from id to count: {"1001": 5} means 5 pieces of id 1001. Only the
        // first entry is announced.
        const auto& first = *map->at("item").asValueMap().begin();
        const int id = std::atoi(first.first.c_str());
        // The prize can come from any of the four tables, so the id alone has to find the right
        // one.
        const auto [icon, itemName] = itemIconAndName(id);
        tip(icon, game::ui::getText("T400002", std::vector<std::string>{toThousandSeparatorString(first.second.asInt()),
                                                                        language(itemName)}));
        return;
    }
    // The quest kinds' icons are the task controller's: 0 daily, 1 alliance, 2 VIP.
    if (name == "ui_daily_task_complete") return tip(TaskController::getTaskTypeIcon(0), "T400003");
    if (name == "ui_alliance_task_complete") return tip(TaskController::getTaskTypeIcon(1), "T400004");
    if (name == "ui_vip_task_complete") return tip(TaskController::getTaskTypeIcon(2), "T400005");
    if (name == user_answer::kUseItemOk) {
        const ValueMap* map = mapWith(data, {"item_id"});
        if (map == nullptr || !isPlain(map->at("item_id"))) return;
        // Using several at once opens the result window with the whole event map instead of a tip.
        // A missing item_nums counts as 1 and takes the tip path below.
        if (try_get_int_value(*map, "item_nums", 1) > 1) {
            if (mainScene != nullptr) mainScene->showUseAllSuccessWindow(*map);
            return;
        }
        // Stays null when the event has no reward map; the item's tip is then made from the id
        // alone.
        std::shared_ptr<RewardContent> reward;
        auto content = map->find("reward_content");
        if (content != map->end() && content->second.getType() == Value::Type::MAP)
            reward = RewardContent::getRewardContent(content->second.asValueMap());
        const UseItemTip use = getUseItemTip(try_get_int_value(*map, "item_id", 0), reward);
        // getUseItemTip decides through show whether this item gets a tip at all.
        if (use.show) tip(use.icon, use.text);
        return;
    }
    if (name == "ui_quest_claim_reward_ok") {
        const ValueMap* map = mapWith(data, {"reward_content"});
        if (map == nullptr || map->at("reward_content").getType() != Value::Type::MAP) return;
        InfoTipContent tips;
        tips.setIcon("quest_city_icon");
        // Only the amounts named here are reported. Items in the quest's reward do not reach the
        // tip.
        addAmounts(tips, map->at("reward_content").asValueMap(),
                   {"wood", "stone", "iron", "food", "gold", "diamond", "exp", "power"});
        summary(tips);
        return;
    }
    if (name == notice::kUiTickTaskListRewardClaimed) {
        const ValueMap* map = mapWith(data, {"type", "reward"});
        if (map == nullptr || map->at("reward").getType() != Value::Type::MAP) return;
        const ValueMap& reward = map->at("reward").asValueMap();
        InfoTipContent tips;
        // The icon follows the task type sent with the event, so daily, alliance and VIP tasks
        // share this branch.
        tips.setIcon(TaskController::getTaskTypeIcon(map->at("type").asInt()));
        // This list differs from the quest one: diamond and power are not read, while the alliance
        // and VIP amounts are.
        addAmounts(tips, reward, {"wood", "stone", "iron", "food", "gold", "exp", "a_honor", "a_point", "point"});
        // The reward names a single item without a count, so one piece is added. With no itemid in
        // the map the id passed is 0.
        tips.addItem(try_get_int_value(reward, "itemid", 0), 1);
        summary(tips);
        return;
    }
    if (name == mail_notice::kAttachmentReward) {
        const ValueMap* map = mapWith(data, {"attachment"});
        if (map == nullptr || map->at("attachment").getType() != Value::Type::MAP) return;
        const ValueMap& attachment = map->at("attachment").asValueMap();
        InfoTipContent tips;
        addAmounts(tips, attachment, {"wood", "stone", "iron", "food", "gold", "diamond", "exp", "power"});
        auto items = attachment.find("item");
        // Attached items are a map from id to count, and all of them are added, not just the
        // first. An entry whose count is itself a container is skipped.
        if (items != attachment.end() && items->second.getType() == Value::Type::MAP)
            for (const auto& [id, count] : items->second.asValueMap())
                if (isPlain(count)) tips.addItem(std::atoi(id.c_str()), count.asInt());
        summary(tips);
        return;
    }
    if (name == notice::kUiFirstPurchaseRewardClaimed) {
        // The event's own data is not read. The reward is taken from the stored gift, so that gift
        // must still be there when this event is handled; otherwise no tip appears.
        UserDataManager* users = UserDataManager::getInstance();
        const auto gift = users != nullptr ? users->getFirstPurchaseGiftData() : nullptr;
        const auto reward = gift != nullptr ? gift->getRewardContent() : nullptr;
        if (reward == nullptr) return;
        InfoTipContent tips;
        addRewardItems(tips, *reward);
        summary(tips);
        return;
    }
    // Gifts sent and gifts received have the same data and icon, and only the text differs. In
    // both, nickname comes before the item's name.
    if (isOneOf(name, {"ui_send_gift_message_updated", "ui_be_send_gift_message_updated"})) {
        const ValueMap* map = mapWith(data, {"nickname", "item_id"});
        if (map == nullptr) return;
        auto desc = ItemDesc::getItemDesc(map->at("item_id").asInt());
        if (desc == nullptr) return;
        tip(desc->getIcon(),
            game::ui::getText(name == "ui_send_gift_message_updated" ? "T400007" : "T400008",
                              std::vector<std::string>{map->at("nickname").asString(), language(desc->getName())}));
        return;
    }
    if (name == notice::kUiAddGiftFavoriteUpdated) return tip("star_icon", "T400009");
    if (name == notice::kUiRemoveGiftFavoriteUpdated) return tip("star_icon", "T400010");
}

// Turns the server's numbered message tip into a UI_INFO_EVENT. That event comes back through
// onInfoUpdated, which hands name and data to showEventTip.
void UIManager::onMessageTipsUpdated(const engine::Notice& payload) {
    if (payload.map() == nullptr) return;
    const auto& map = *payload.map();
    auto type = map.find("type");
    if (type == map.end()) return;
    // The position is the meaning: type 1 is the first entry and type 5 is UI_BE_SCOUTED. Entries
    // must not be reordered, and a new one belongs at the end.
    static const char* const kEvents[] = {"ui_alliance_helped_by_others", "ui_alliance_new_gift",
                                          "ui_alliance_raise_team_rally",  "ui_alliance_be_team_rallied",
                                          UI_BE_SCOUTED,                   "ui_send_gift_message_updated",
                                          "ui_be_send_gift_message_updated"};
    if (!isPlain(type->second)) return;
    const int t = type->second.asInt();
    // Keeps the index within the table. The 7 is the table's length written by hand and has to
    // grow with it.
    if (t < 1 || t > 7) return;
    // Made on the heap because the queue receives the pointer; this method deletes the map only
    // when there is no queue to take it.
    auto* event = new (std::nothrow) ValueMap{{"name", Value(kEvents[t - 1])}};
    if (event == nullptr) return;
    // Parameters that are missing or not a map become an empty value, so that onInfoUpdated still
    // finds the "data" key. Types 2 and 5 need no data and show their tip even then, while the
    // others show nothing.
    auto params = map.find("params");
    (*event)["data"] = params != map.end() && params->second.getType() == Value::Type::MAP ? params->second : Value();
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance())
        queue->postUINotification(UI_INFO_EVENT, event);
    else delete event;
}
