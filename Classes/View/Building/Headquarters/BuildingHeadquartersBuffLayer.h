#pragma once
// The city statistics: the battle page (troop totals, then a section per
// troop group present) and the production page of each resource (its
// figures, the extra output of each bonus source, its producing buildings).
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. It takes no taps and observes nothing: a page shows the numbers of
// the moment it was opened, except the resource stock, redrawn every tenth
// frame. GL thread only.

#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Constants/ResourceType.h"
#include "View/ScrollLayer.h"
#include "core/Color.h"

namespace engine {
class Widget;
}

// One section of the battle page: the column header first, then the entries.
struct StrongHoldInfo {
    std::string title;
    std::vector<std::pair<std::string, std::string>> items;
};

class BuildingHeadquartersBuffLayer : public ScrollLayer {
public:
    static BuildingHeadquartersBuffLayer* create();
    ~BuildingHeadquartersBuffLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The shown page: the battle page, or a resource type's production page.
    static constexpr int kBattleCategory = 10;
    // The shown resource amount is redrawn once in this many frames.
    static constexpr int kFramesPerRefresh = 10;
    static constexpr float kRowHeight = 32;
    static constexpr float kHeaderDrop = 90 + 7;

    void updateBattle();
    // A type without a title entry changes nothing.
    void updateResource(ResourceType type);
    void resetWidgets();
    void updateSoldiers(float& y);
    void updateTraps(float& y);
    void updateHospital(float& y);
    void updateReinforce(float& y);
    void updateStrongholdInfos(StrongHoldInfo& info, float& y);
    int getShownCategory() const { return shownCategory; }

    void update(float dt) override;

    // The extra output of a bonus percentage over a base production: "0", or
    // the sign and the magnitude with separators and two cut decimals.
    static std::string bonusText(double base, double percent);

    engine::Widget* getHeader() const { return header; }
    const std::vector<engine::Widget*>& getValueRows() const { return valueRows; }
    const std::vector<engine::Widget*>& getSectionRows() const { return sectionRows; }
    const std::vector<engine::Widget*>& getSectionTitles() const { return sectionTitles; }

protected:
    BuildingHeadquartersBuffLayer() = default;

    // Redraws the shown resource's amount.
    virtual void refreshResourceAmount();

    using BattleRow = std::tuple<std::string, engine::Color3B, std::function<std::string()>>;
    using ResourceRow = std::tuple<std::string, engine::Color3B, std::function<std::string(ResourceType)>>;
    struct ResourceTitles {
        std::string title;
        std::string subtitle;
        std::string sectionTitle;
    };

    engine::Widget* addRow(float y, std::vector<engine::Widget*>& into);
    // Shows the category: the lists emptied, the bar's title and the header's
    // icon, title and subtitle.
    void openCategory(int category, const std::string& icon, const std::string& title, const std::string& subtitle);
    // A value row one row below y (white, no middle text): the name key on
    // the left, the value in its colour on the right. Returns its y.
    float addValueRow(float y, const std::string& nameKey, const engine::Color3B& colour, const std::string& value);
    void fillBattleTables();

    engine::Widget* background = nullptr;
    engine::Widget* header = nullptr;
    std::vector<engine::Widget*> valueRows;
    std::vector<engine::Widget*> sectionRows;
    std::vector<engine::Widget*> sectionTitles;
    std::vector<BattleRow> battleRows;
    std::unordered_map<int, ResourceTitles> resourceTitles;
    std::vector<ResourceRow> resourceRows;
    std::vector<ResourceRow> foodResourceRows;
    int frameCount = 0;
    int shownCategory = kBattleCategory;
};
