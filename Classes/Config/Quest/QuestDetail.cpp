#include "Config/Quest/QuestDetail.h"

#include <utility>

int QuestDetail::getId() const { return id_; }
void QuestDetail::setId(int id) { id_ = id; }
int QuestDetail::getQuestId() const { return questId_; }
void QuestDetail::setQuestId(int questId) { questId_ = questId; }
int QuestDetail::getQuestIndex() const { return questIndex_; }
void QuestDetail::setQuestIndex(int questIndex) { questIndex_ = questIndex; }
int QuestDetail::getType() const { return type_; }
void QuestDetail::setType(int type) { type_ = type; }
std::string QuestDetail::getPara1() const { return para1_; }
void QuestDetail::setPara1(std::string para1) { para1_ = std::move(para1); }
std::string QuestDetail::getPara2() const { return para2_; }
void QuestDetail::setPara2(std::string para2) { para2_ = std::move(para2); }
int QuestDetail::getReward() const { return reward_; }
void QuestDetail::setReward(int reward) { reward_ = reward; }
