#pragma once
// The list of the construction screen: a tip, then one row for every building
// type the lot accepts and the city may still build, unlocked types first.
// Filled once per screen; a row opens the construction form for its type.
// GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class BuildingConstructionItemsLayer : public ScrollLayer {
public:
    // A listed type and its row (owned by the container).
    struct BuildingItem {
        int buildingType = 0;
        engine::Widget* row = nullptr;
    };

    static constexpr int kTutorialRowType = 101800;

    static BuildingConstructionItemsLayer* create();

    ~BuildingConstructionItemsLayer() override;

    bool init() override;
    engine::Widget* getUIButton(int32_t* index) override;
    bool onClick(engine::Touch* touch) override;

    void updateBuildingItems(int positionId);
    // The lot's types, unlocked before locked, each group in table order.
    std::vector<int> getSortedBuildings() const;
    // Every prerequisite building of the type's first level stands high enough.
    static bool isBuidingUnlocked(int buildingType);
    void updateItem(engine::Widget* row, int buildingType);

    const std::vector<BuildingItem>& getRows() const { return rows; }
    engine::Widget* getTipWidget() const { return tipWidget; }
    int getPositionId() const { return positionId; }

protected:
    BuildingConstructionItemsLayer() = default;

    engine::Widget* tipWidget = nullptr;
    std::vector<BuildingItem> rows;
    int positionId = 2147483647;
    // Only its presence matters to the pooled reads.
    WidgetPoolList pool;
};
