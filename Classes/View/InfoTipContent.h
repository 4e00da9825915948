#pragma once
// The lines of a reward tip: one composed line and one icon per gained kind,
// in the order of adding, and an optional fixed icon for the whole tip. Made
// afresh for each event, filled, read once.
// GL thread only; no lock.

#include <memory>
#include <string>
#include <vector>

class RewardContent;

class InfoTipContent {
public:
    // At least one line, and as many icons as lines.
    bool isValid() const { return !texts.empty() && texts.size() == icons.size(); }
    void setIcon(const std::string& value) { icon = value; }
    // The fixed icon, else the first line's; only when valid.
    std::string getIcon() const;
    // The lines joined with ", "; only when valid.
    std::string getString() const;

    // Each adds nothing for an amount of 0 or below.
    void addWood(int amount);
    void addStone(int amount);
    void addIron(int amount);
    void addFood(int amount);
    void addGold(int amount);
    void addDiamond(int amount);
    void addExp(int amount);
    void addPower(int amount);
    void addAllianceContribution(int amount);
    void addAlliancePoint(int amount);
    void addVipPoint(int amount);
    // An item, forging material or gem; nothing for an unknown id or a count below 1.
    void addItem(int id, int count);

    std::vector<std::string> texts;
    std::vector<std::string> icons;
    std::string icon;

private:
    void addLine(int amount, const char* lineIcon, const std::string& nameKey);
};

// The tip after using one item.
struct UseItemTip {
    bool show = false;
    std::string icon;
    std::string text;
};
UseItemTip getUseItemTip(int itemId, const std::shared_ptr<RewardContent>& reward);
