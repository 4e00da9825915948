#pragma once
// The list of the bonuses acting on one unit kind, by where they come from
// (skills, equipment, research, buildings, items, VIP, kingdom): per source
// one row for each effect group asked for, summing the source's part of every
// effect of the group that applies to the unit, with a signed value. Each
// showing clears the rows of the one before. It takes no taps. GL thread.

#include <map>
#include <string>
#include <vector>

#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class ArmInfoScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/army_build_new_9_1";
    static constexpr float kRowHeight = 32;
    static constexpr float kTopBorder = 400;
    static constexpr float kBottomBorder = 150;

    struct EffectInfo {
        std::string name;
        int paramType = -1;
        double value = 0;
    };

    static ArmInfoScrollLayer* create();
    ~ArmInfoScrollLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Groups are taken in key order; the caller gives each group as key and value.
    void updateView(const std::map<int, int>& groups, int soldierId);
    void updateEffectInfoVectors(const std::map<int, int>& groups);
    void updateEffectView(const std::vector<EffectInfo>& effects, const std::string& headingKey);
    engine::Widget* getItem();
    // "+12%", "-3%", "+1.5K": the sign of the value truncated toward zero.
    static std::string valueText(const EffectInfo& info);

    // The seven sources in order: skill, equipment, research, building, item, VIP, kingdom.
    const std::vector<EffectInfo>& getEffects(int source) const;
    const std::vector<engine::Widget*>& getRows() const { return rows_; }
    bool getHasEffects() const { return hasEffects; }
    float getContentHeight() const { return actualHeight; }

protected:
    ArmInfoScrollLayer() = default;

private:
    void clearRows();

    std::vector<EffectInfo> skillEffects;
    std::vector<EffectInfo> equipmentEffects;
    std::vector<EffectInfo> techEffects;
    std::vector<EffectInfo> buildingEffects;
    std::vector<EffectInfo> itemEffects;
    std::vector<EffectInfo> vipEffects;
    std::vector<EffectInfo> kingdomEffects;
    bool hasEffects = false;
    float cursorY = 0;
    int soldierId = 0;
    std::vector<engine::Widget*> rows_;
};
