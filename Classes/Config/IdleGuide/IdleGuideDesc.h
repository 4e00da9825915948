#pragma once
// One idle-time hint as the server sends it, all hints received by id, and the
// id of the one that arrived last (the current hint).
// GL thread only: the handler's answers fill it; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Config/ConfigController.h"
#include "Config/Reward/RewardContent.h"
#include "base/Value.h"

enum IdleGuideShowType : int32_t { IDLE_GUIDE_SHOW_DIALOGUE = 0, IDLE_GUIDE_SHOW_REWARD = 1, IDLE_GUIDE_SHOW_GIFT = 2 };

class IdleGuideDesc;
using IdleGuideDescMap = std::map<int, std::shared_ptr<IdleGuideDesc>>;

class IdleGuideDesc final {
public:
    static constexpr const char* TABLE_NAME = "idle_guide";

    IdleGuideDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getOpenIdleCity() const;
    virtual void setOpenIdleCity(int openIdleCity);
    virtual int getOpenIdleWorld() const;
    virtual void setOpenIdleWorld(int openIdleWorld);
    virtual int getOpenShake() const;
    virtual void setOpenShake(int openShake);
    virtual IdleGuideShowType getTypeShow() const;
    virtual void setTypeShow(IdleGuideShowType typeShow);
    virtual std::string getContent() const;
    virtual void setContent(std::string content);
    virtual std::string getRewardId() const;
    virtual void setRewardId(std::string rewardId);
    virtual std::string getButton() const;
    virtual void setButton(std::string button);
    virtual int getTutorialxId() const;
    virtual void setTutorialxId(int tutorialxId);
    virtual double getShade() const;
    virtual void setShade(double shade);
    virtual int getNum() const;
    virtual void setNum(int num);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getInterval() const;
    virtual void setInterval(int interval);
    virtual int getOrder() const;
    virtual void setOrder(int order);

    // Null when "reward_content" is absent or empty.
    std::shared_ptr<RewardContent> getRewardContent() const;
    bool isDialogue() const;

    void fromValueMap(RowView row);

    // Stores the hint under its id, replacing any hint of that id.
    static void addIdleGuideDesc(RowView row);
    // addIdleGuideDesc, then the hint becomes current.
    static void addCurrentIdleGuideDesc(const engine::ValueMap& row);
    static std::shared_ptr<IdleGuideDesc> getCurrentIdleGuideDesc();
    static std::shared_ptr<IdleGuideDesc> getIdleGuideDesc(int id);
    static const IdleGuideDescMap& getIdleGuideDescs();
    // Fills the table from "idle_guide", replacing hints by id.
    static void loadIdleGuideDesc();

private:
    static void loadIdleGuideDescFromTable(const ConfigController::ConfigData& table);
    int _id = 0;
    int _openIdleCity = 0;
    int _openIdleWorld = 0;
    int _openShake = 0;
    IdleGuideShowType _typeShow = IDLE_GUIDE_SHOW_DIALOGUE;
    std::string _content;
    std::string _rewardId;
    std::string _button;
    int _tutorialxId = 0;
    double _shade = 0.0;
    int _num = 0;
    int _level = 0;
    int _interval = 0;
    int _order = 0;
    std::shared_ptr<RewardContent> _rewardContent;
};
