/*
 * Holds a main quest's server state and turns it into what screens show. fromValueMap stores the
 * numbers, then uses the id to fetch the view order from the quest's description and builds the
 * reward object. Names and hints are looked up later, when asked for: getTips joins the
 * description's text key with the detail row's two parameters and keeps the finished text. The two
 * resource functions map an index to a text key and need no quest.
 */
#include "Data/Quest/QuestData.h"

#include "Config/Quest/QuestDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDetail.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "base/Log.h"

int QuestData::getId() const { return id_; }
void QuestData::setId(int id) { id_ = id; }
int QuestData::getStatus() const { return status_; }
void QuestData::setStatus(int status) { status_ = status; }
int QuestData::getClaimed() const { return claimed_; }
void QuestData::setClaimed(int claimed) { claimed_ = claimed; }
int QuestData::getCurrent() const { return current_; }
void QuestData::setCurrent(int current) { current_ = current; }
int QuestData::getTotal() const { return total_; }
void QuestData::setTotal(int total) { total_ = total; }
int QuestData::getViewOrder() const { return viewOrder_; }
void QuestData::setViewOrder(int viewOrder) { viewOrder_ = viewOrder; }

// Both values are compared exactly: status 1 with claimed 0 is claimable, while 1 with 1 and 0
// with 0 are not.
bool QuestData::isClaimable() const { return status_ == 1 && claimed_ == 0; }
std::shared_ptr<RewardContent> QuestData::getRewardContent() const { return rewardContent_; }

void QuestData::fromValueMap(const engine::ValueMap& record) {
    struct Field {
        std::string key;
        void (QuestData::*set)(int);
    };
    // Pairs each record key with its setter; a further whole-number field needs only a new row
    // here.
    static const Field kFields[] = {{"id", &QuestData::setId},
                                    {"st", &QuestData::setStatus},
                                    {"claim", &QuestData::setClaimed},
                                    {"p", &QuestData::setCurrent},
                                    {"p_max", &QuestData::setTotal}};
    // One look-up a key: an answer of many quests reads each of them.
    const RowView row(record);
    for (const Field& field : kFields) {
        const RowField value = row.field(field.key);
        if (value) {
            (this->*field.set)(value.asInt());
        } else if (field.set == &QuestData::setId) {
            // Of the five keys only a missing id is logged, since the description look-ups depend
            // on it; progress keys may be absent from a record.
            engine::Log::assertion("Classes/Data/Quest/QuestData", "fromValueMap", 42);
        }
    }
    // Must follow the loop, because it uses the id just stored. If the record had none, the id
    // already held is used.
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(id_);
    setViewOrder(desc ? desc->getViewOrder() : 0);
    static const engine::ValueMap none;
    const engine::ValueMap& reward = try_get_value_map(record, "reward_content", none);
    // The reward is replaced on each read, unlike the numbers: a record without "reward_content"
    // drops the reward held before.
    rewardContent_ = reward.empty() ? nullptr : RewardContent::getRewardContent(reward);
}

std::string QuestData::getName() const {
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(id_);
    // Returns a text key, so a caller that shows it has to translate it first.
    return desc ? desc->getName() : std::string();
}

namespace {
std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

// The hint of the quest's rows by the description's type view.
std::string buildTips(const QuestDesc& desc, const QuestDetail& detail) {
    // The key names a translated pattern. The first parameter says what the quest is about (an id,
    // a list of ids or an index, depending on the view) and the second is passed into the pattern
    // as it stands.
    const std::string key = desc.getTips();
    const std::string p1 = detail.getPara1();
    const std::string p2 = detail.getPara2();
    const int number = engine::Value(p1).asInt();
    switch (desc.getTypeView()) {
        case 0: {
            const auto building = BuildingConfigManager::getInstance()->getBuildingDesc(number);
            // An unknown building gives an empty hint, which getTips does not treat as kept, so
            // the look-up runs again next time; an unknown science below behaves the same.
            return building ? ui_get_string_with_arg_2(key, text(building->getName()), p2) : std::string();
        }
        case 1: {
            const ScienceDesc* science = ConfigManager::getInstance()->getScienceDesc(number);
            return science ? ui_get_string_with_arg_2(key, text(science->getName()), p2) : std::string();
        }
        case 2: {
            // Here the first parameter can name several troops, so it is split into ids instead of
            // using the single number above.
            const std::vector<int> ids = getIntVectorFromRegex(p1);
            if (ids.empty()) return ui_get_string_with_arg_1(key, p2);
            std::string names;
            for (int id : ids) {
                // Ids without a description are skipped. Each name found is followed by a blank,
                // and the last blank is removed after the loop: names A and B give "A B " and then
                // "A B".
                if (const ArmDesc* arm = ConfigManager::getInstance()->getArmDesc(id)) names += text(arm->getName()) + " ";
            }
            // The check matters because pop_back on an empty string is undefined, and names stays
            // empty when no id was found.
            if (!names.empty()) names.pop_back();
            return ui_get_string_with_arg_2(key, names, p2);
        }
        case 3: return ui_get_string_with_arg_2(key, text(QuestData::getResourceWithDiamondName(number)), p2);
        case 5:
        case 7: return ui_get_string_with_arg_1(key, p2);
        // For detail types 22 and 35 the text is used without an argument; the others of this view
        // get the second parameter.
        case 6: return detail.getType() == 22 || detail.getType() == 35 ? text(key) : ui_get_string_with_arg_1(key, p2);
        // Views without a case, 4 among them, show the plain text.
        default: return text(key);
    }
}
}  // namespace

std::string QuestData::getTips() {
    if (!tips_.empty()) return tips_;
    const QuestDetail* detail = ConfigManager::getInstance()->getQuestDetail(id_);
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(id_);
    // Both rows are dereferenced below, so either one missing ends the call before anything is
    // stored.
    if (!detail || !desc) return std::string();
    tips_ = buildTips(*desc, *detail);
    return tips_;
}

std::string QuestData::getResourceWithDiamondName(int index) {
    static const char* const kKeys[] = {"900401", "900402", "900403", "900404", "900405", "900400"};
    // The bound must equal the table's length. Index 0 gives "900401" and index 5 gives "900400";
    // -1 and 6 give an empty string.
    return index >= 0 && index < 6 ? kKeys[index] : "";
}

std::string QuestData::getResourceName(int index) {
    // Not interchangeable with the table above: index 4 is "900400" here but "900405" there, so an
    // index has to go to the function it was meant for.
    static const char* const kKeys[] = {"900401", "900402", "900403", "900404", "900400"};
    return index >= 0 && index < 5 ? kKeys[index] : "";
}
