#pragma once
// One step of the friend-invitation rewards, sent by the server in the
// configuration push (list "invite"): title, two descriptions and two rewards.
// GL thread only: pushes fill the table; no lock.

#include "Constants/RowTable.h"
#include <map>
#include <memory>
#include <string>

#include "Config/Reward/RewardContent.h"
#include "base/Value.h"

class InviteConfig;
using InviteConfigMap = std::map<int, std::shared_ptr<InviteConfig>>;

class InviteConfig final {
public:
    InviteConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription1() const;
    virtual void setDescription1(std::string description1);
    virtual std::string getDescription2() const;
    virtual void setDescription2(std::string description2);

    // Null when the map under "reward" / "reward_extra" is absent or empty.
    std::shared_ptr<RewardContent> getRewardContent() const;
    std::shared_ptr<RewardContent> getRewardContentExtra() const;

    void fromValueMap(RowView row);

    // A pushed step: replaces the record of its id.
    static void addInviteConfig(const engine::ValueMap& row);
    static std::shared_ptr<InviteConfig> getInviteConfig(int id);
    static const InviteConfigMap& getInviteConfigs();

private:
    int _id = 0;
    int _level = 0;
    std::string _name;
    std::string _description1;
    std::string _description2;
    std::shared_ptr<RewardContent> _rewardContent;
    std::shared_ptr<RewardContent> _rewardContentExtra;
};
