#pragma once
// The load list of the caravan screen: one row per caravan resource (name,
// icon, slider, number box). It keeps the gross load chosen per resource in
// load units (amount x the resource's carrying weight), caps each row by the
// trade hall's gross capacity and by the city's stock, cuts the other rows
// when a change pushes the total above the capacity, and after every change
// hands the total to the caravan screen (its parent). Loads are never
// negative; a weight, a stock or a capacity of 0, or a tax of 100 % or more,
// gives loads, amounts and percents of 0.
//
// Made by the caravan screen (create; null when init fails) only when the
// player has a trade hall; it lives as the screen's child and touch-chain
// node. Slider moves are applied on a later frame, at most one every 10 ms.
// GL thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Constants/ResourceType.h"
#include "View/ScrollLayer.h"
#include "ui/EditBox.h"

class NewAllianceCaravanLayer;
namespace engine {
class Slider;
class Touch;
class Widget;
}  // namespace engine

// One row of the list's resource table.
struct ResourceConfig {
    ResourceType type{};
    std::string nameKey;
    std::string icon;
};

// What the player's trade hall allows: its net capacity (para1), its tax
// (para2 / 100) and the gross load whose net after tax is the net capacity.
struct CaravanTerms {
    bool hasTradeHall = false;
    int netCapacity = 0;
    float taxRate = 0;
    int grossCapacity = 0;

    static constexpr int kTradeHallType = 101200;
    // The first trade hall of the city and its table row at its level; all
    // zero without a hall (or a row). A tax of 100 % or more, or a capacity
    // that is not a finite positive number, gives a gross capacity of 0.
    static CaravanTerms read();
};

class NewAllianceCaravanListLayer : public ScrollLayer, public engine::EditBoxDelegate {
public:
    struct Names {
        static constexpr const char* kRowLayout = "new/league_main_03_Resource_help05_1";
        static constexpr const char* kName = "Label_11";     // the resource's name
        static constexpr const char* kIcon = "Image_7";      // its icon
        static constexpr const char* kField = "TextField_10";  // where the number box goes
        static constexpr const char* kSlider = "Slider_4";   // the share of the row's cap
        static constexpr const char* kTapArea = "Image_8";   // takes taps, does nothing
    };
    static constexpr const char* kBoxBackground = "build_new_9patch_03.png";
    static constexpr float kRowHeight = 120;
    static constexpr float kBottomBorder = 425;
    static constexpr float kTopBandBelowMenu = 70;
    static constexpr int kRowTagBase = 100;
    static constexpr int kSliderTagBase = 300;
    static constexpr int kBoxTagBase = 400;
    static constexpr int64_t kSliderIntervalMs = 10;

    // Stone, wood, iron, food, gold (shown as silver), in display order.
    static const std::vector<ResourceConfig>& getResourceConfigs();

    static NewAllianceCaravanListLayer* create();
    ~NewAllianceCaravanListLayer() override;

    bool init() override;
    void onExit() override;
    void update(float elapsed) override;
    // A tap on a row's tap area is taken and does nothing; others are not.
    bool onClick(engine::Touch* touch) override;
    // The box's text read as an amount (its leading digits; none or a
    // negative number reads 0), capped, then the row refreshed.
    void editBoxReturn(engine::EditBox* box) override;

    // The gross capacity.
    int getCaravanLoad() const { return grossCapacity; }
    float getTaxRate() const { return taxRate; }
    // The amounts to send per kind (each load in resource units).
    std::map<ResourceType, int> getResources() const;
    int getTotalCurrentLoad() const;
    int getLoad(ResourceType type) const;
    // The smaller of the gross capacity and the stock's load; never negative.
    int getCap(ResourceType type) const;

    // Truncated toward zero; 0 for a weight of 0 or less, held within int.
    static int convertLoadToResource(ResourceType type, int load);
    static int convertResourceToLoad(ResourceType type, int amount);
    // The load's share of the kind's cap in whole percent; 0 for a cap of 0.
    int convertLoadToPercent(int load, ResourceType type) const;

    // Shows the kind's row, re-balances when the total is above capacity,
    // and hands the total to the caravan screen.
    void updateResources(ResourceType type);
    // Cuts the other rows (smallest first) until the total is within the
    // capacity; the changed row and rows at 0 are never changed.
    void adjustResourceLoads(ResourceType type);
    static void rebalance(std::map<ResourceType, int>& loads, ResourceType changed, int capacity);

    // Marks the slider as pending; the frame update applies it.
    void onSliderPercentChanged(engine::Slider* slider);
    void updateSlider(engine::Slider* slider);
    // Applies the slider's percent of the kind's cap at once.
    void applySlider(engine::Slider* slider);

    NewAllianceCaravanLayer* getAllianceCaravanLayer() const;
    engine::Widget* getRow(ResourceType type) const;
    engine::Slider* getSlider(ResourceType type) const;
    engine::EditBox* getNumberBox(ResourceType type) const;
    bool isSliderPending() const { return sliderPending; }

protected:
    NewAllianceCaravanListLayer() = default;

private:
    void showRow(ResourceType type);

    std::map<ResourceType, int> loads;
    std::map<ResourceType, engine::Widget*> rows;
    std::map<ResourceType, engine::Slider*> sliders;
    std::map<ResourceType, engine::EditBox*> numberBoxes;
    std::map<ResourceType, engine::Widget*> tapAreas;
    int grossCapacity = 0;
    float taxRate = 0;
    bool sliderPending = false;
    engine::Slider* pendingSlider = nullptr;
    int64_t lastApplied = 0;
    std::vector<engine::EditBox*> editBoxes;
};
