#pragma once
// One row of the table "quest_detail": a step of a quest with its kind, two
// parameters and its reward. Made by ConfigManager::getQuestDetail on the
// first lookup of its id and kept by the registry for the whole process.

#include <string>

class QuestDetail {
public:
    QuestDetail() = default;
    virtual ~QuestDetail() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getQuestId() const;
    virtual void setQuestId(int questId);
    virtual int getQuestIndex() const;
    virtual void setQuestIndex(int questIndex);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getPara1() const;
    virtual void setPara1(std::string para1);
    virtual std::string getPara2() const;
    virtual void setPara2(std::string para2);
    virtual int getReward() const;
    virtual void setReward(int reward);

private:
    int id_ = 0;
    int questId_ = 0;
    int questIndex_ = 0;
    int type_ = 0;
    std::string para1_;
    std::string para2_;
    int reward_ = 0;
};
