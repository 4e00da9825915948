#pragma once
// A reward as parsed from the reward value map ("exp", "power", the six
// resources, the two alliance scores and "item_array"), and its display lines:
// one per resource or item with icon, name key, amount and quality.
// Any thread: a plain value parsed from the map it is given; no shared state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

class RewardContent final {
public:
    struct ItemInfo {
        int id = 0;
        int nums = 0;
    };

    // One display line. type: 0 resource, 1 item, 2 material (also any unknown
    // id), 3 gem, 4 equipment, 5 alliance gift.
    struct RewardInfo {
        int id = 0;
        int type = 0;
        std::string icon;
        std::string name;
        int count = 0;
        int quality = 0;

        // The line's text: amount, grade and name for materials and gems,
        // amount and name for the others.
        std::string getDescription() const;
    };

    RewardContent() = default;

    // Never null; absent keys give 0, malformed item elements are skipped.
    static std::shared_ptr<RewardContent> getRewardContent(const engine::ValueMap& map);

    virtual int getEXP() const;
    virtual void setEXP(int exp);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual int getType() const;
    virtual void setType(int type);
    virtual double getWood() const;
    virtual void setWood(double wood);
    virtual double getIron() const;
    virtual void setIron(double iron);
    virtual double getFood() const;
    virtual void setFood(double food);
    virtual double getGold() const;
    virtual void setGold(double gold);
    virtual double getStone() const;
    virtual void setStone(double stone);
    virtual double getDiamond() const;
    virtual void setDiamond(double diamond);
    virtual int getAllianceContribution() const;
    virtual void setAllianceContribution(int allianceContribution);
    virtual int getAlliancePoint() const;
    virtual void setAlliancePoint(int alliancePoint);

    const std::vector<ItemInfo>& getItemInfos() const;
    // Built anew on each call: resources above 0 (stone, wood, iron, food,
    // gold), then items with an amount above 0 in list order.
    std::vector<RewardInfo> getRewardInfos() const;

private:
    int _exp = 0;
    int64_t _power = 0;
    int _type = 0;
    double _wood = 0;
    double _iron = 0;
    double _food = 0;
    double _gold = 0;
    double _stone = 0;
    double _diamond = 0;
    int _allianceContribution = 0;
    int _alliancePoint = 0;
    std::vector<ItemInfo> _itemInfos;
};
