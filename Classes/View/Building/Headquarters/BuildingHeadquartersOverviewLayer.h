#pragma once
// The overview tab of the headquarters: under the headquarters' function
// text, every building of the city with its level, those outside the walls
// first, then those inside. The list is built once, when the page is made.
// GL thread only.

#include <memory>
#include <vector>

#include "View/ScrollLayer.h"

class Building;
namespace engine {
class Widget;
}

class BuildingHeadquartersOverviewLayer : public ScrollLayer {
public:
    static BuildingHeadquartersOverviewLayer* create();
    ~BuildingHeadquartersOverviewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The list keeps the buildings and levels of the moment it was made.
    void updateOverview(std::shared_ptr<Building> building);
    void initOuterBuildings();
    void initInnerBuildings();

    engine::Widget* getOuterHeader() const { return outerHeader; }
    engine::Widget* getInnerHeader() const { return innerHeader; }
    const std::vector<engine::Widget*>& getOuterRows() const { return outerRows; }
    const std::vector<engine::Widget*>& getInnerRows() const { return innerRows; }
    engine::Widget* getTip() const { return tip; }

protected:
    BuildingHeadquartersOverviewLayer() = default;

    // The header, the column-title row and one row per building on a lot of
    // that side; the rows alternate from the column-title row.
    void initSection(engine::Widget*& header, std::vector<engine::Widget*>& rows, float headerY, const char* title,
                     int outside);

    engine::Widget* outerHeader = nullptr;
    engine::Widget* innerHeader = nullptr;
    std::vector<engine::Widget*> outerRows;
    std::vector<engine::Widget*> innerRows;
    engine::Widget* tip = nullptr;
};
