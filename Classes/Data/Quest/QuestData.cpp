#include "Data/Quest/QuestData.h"

#include "Config/Quest/QuestDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"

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

bool QuestData::isClaimable() const { return status_ == 1 && claimed_ == 0; }
std::shared_ptr<RewardContent> QuestData::getRewardContent() const { return rewardContent_; }

void QuestData::fromValueMap(const engine::ValueMap& record) {
    struct Field {
        const char* key;
        void (QuestData::*set)(int);
    };
    static const Field kFields[] = {{"id", &QuestData::setId},
                                    {"st", &QuestData::setStatus},
                                    {"claim", &QuestData::setClaimed},
                                    {"p", &QuestData::setCurrent},
                                    {"p_max", &QuestData::setTotal}};
    for (const Field& field : kFields) {
        if (valuemap_contains_key(record, field.key)) (this->*field.set)(try_get_int_value(record, field.key, 0));
    }
    const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(id_);
    setViewOrder(desc ? desc->getViewOrder() : 0);
    static const engine::ValueMap none;
    const engine::ValueMap& reward = try_get_value_map(record, "reward_content", none);
    rewardContent_ = reward.empty() ? nullptr : RewardContent::getRewardContent(reward);
}
