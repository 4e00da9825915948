#pragma once
// The gold store's child layer: one row per deposit offer of the building's
// level; the row of the player's deposit shows its progress and time left,
// or that it is finished, counting down every second. A row opens the
// deposit screen of its offer; the details bar opens the detail popup.
// The list comes with the bank record's answer. GL thread only.

#include <memory>
#include <vector>

#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"

struct DepositConfig;
class GoldStoreDepositData;
namespace engine {
class Button;
class Widget;
}  // namespace engine

class BuildingGoldStoreLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static BuildingGoldStoreLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~BuildingGoldStoreLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void updatePerSecond(float delta);
    void updateMoreInfo();
    void updateGoldStore();
    void updateDespoit(engine::Widget* row, const DepositConfig& offer, const GoldStoreDepositData* record);
    void updateDespoitInfo(engine::Widget* panel, const DepositConfig& offer);
    void updateIdleDespoit(engine::Widget* row, const DepositConfig& offer);
    void updateProcessingDespoit(engine::Widget* row, const DepositConfig& offer, const GoldStoreDepositData& record);
    void updateProcessingDespoit(engine::Widget* row, const GoldStoreDepositData& record);
    void updateFinishedDespoit(engine::Widget* row, const DepositConfig& offer);
    void updateFinishedDespoit(engine::Widget* row);

    const std::vector<engine::Widget*>& getRows() const { return rows; }
    engine::Button* getDetailsButton() const { return detailsButton; }
    engine::Widget* getDetailsBar() const { return detailsBar; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingGoldStoreLayer() = default;

    int buildingId = 0;
    int configId = 0;
    int descId = 0;
    std::vector<engine::Widget*> rows;
    engine::Widget* detailsBar = nullptr;
    engine::Button* detailsButton = nullptr;
};
