#pragma once
// One world monster of the table "monster_des": level, texts, pictures and the
// ids of the items and materials shown as its rewards. The monsters are held by
// WorldConfigManager.
// Any thread: a record is filled once before WorldConfigManager shares it, then only read.

#include "Constants/RowTable.h"
#include <string>
#include <vector>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class MonsterDesc final {
public:
    static constexpr const char* TABLE_NAME = "monster_des";

    MonsterDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getImage() const;
    virtual void setImage(std::string image);
    virtual std::string getIconReward() const;
    virtual void setIconReward(std::string iconReward);
    virtual const std::vector<int>& getIconRewards() const;
    virtual void setIconRewards(const std::vector<int>& iconRewards);

    // The level comes from "level_monster"; the reward ids are the ";"-pieces
    // of "icon_reward" (an empty text gives the single id 0). Missing columns
    // read as 0 or "".
    void fromValueMap(RowView row);

private:
    int _id = 0;
    int _level = 0;
    std::string _name;
    std::string _icon;
    std::string _image;
    std::string _iconReward;
    std::vector<int> _iconRewards;
};
