#pragma once
// The smithy's part of the building screen: below the smithy's function tip
// the four smithy functions (forge recipes, combining, the equipment and the
// gem and material inventories), each opening its screen; above them, while
// a forge runs, a strip with the forged piece, its progress and time left, a
// cancel button (after a confirmation) and a speed-up button.
//
// The list is built once the smithy's sprite sheets have loaded. A cancel
// waits with a spinner on the dimmed cancel button and ends on its answer,
// its refusal or 30 s of server time; no second cancel goes out meanwhile.
//
// Made by create() (null when init fails); the building screen owns it once
// added. GL thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "View/Building/BuildingChildLayer.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImagesLoader;
class EquipmentForgeQueue;
namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class BuildingIronSmithItemsLayer : public ScrollLayer {
public:
    // The rows from the top.
    enum class ItemMode : int { RECIPES = 0, COMBINE = 1, INVENTORY = 2, GEM_MATERIAL_INVENTORY = 3 };
    static constexpr float kRowStep = 115;
    static constexpr float kBottomBorder = 150;
    static constexpr const char* kRowLayout = "new/forge_new_01_1";

    static BuildingIronSmithItemsLayer* create();
    ~BuildingIronSmithItemsLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The tip and the four rows; nothing without the smithy's description.
    void updateItems();
    // Lays the tip and rows out below the new top border.
    void setTopBorder(float top);

    engine::Widget* getTipWidget() const { return tipWidget; }
    const std::map<ItemMode, engine::Widget*>& getRows() const { return rows; }

protected:
    BuildingIronSmithItemsLayer() = default;

    engine::Widget* tipWidget = nullptr;
    std::map<ItemMode, engine::Widget*> rows;
    float tipHeight = 0;

private:
    // Opens the screen of the row.
    static void openMode(ItemMode mode);
};

class BuildingIronSmithLayer : public TouchChainMiddleLayer, public BuildingChildLayer {
public:
    static constexpr int kSmithyType = 101400;
    static constexpr float kHeaderBand = 160;
    static constexpr float kQueueHeight = 80;
    static constexpr int kItemsZOrder = 400;
    static constexpr const char* kQueueLayout = "new/science_new_04_1";

    static BuildingIronSmithLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }
    ~BuildingIronSmithLayer() override;

    bool init() override;
    void update(float delta) override;
    // The first call starts loading the sheets; later calls do nothing.
    void updateBuilding(std::shared_ptr<Building> building) override;
    bool onClick(engine::Touch* touch) override;

    void loadingResourceFinished();
    void onForgeQueueUpdated(const engine::Notice& object);
    void onCancelForgeSuccess(const engine::Notice& object);
    // The forge queue is there and forging.
    static bool hasForgeQueue();
    void initQueueWidget();
    void updateForgeQueue();
    void updateQueueProgress();

    BuildingIronSmithItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::Widget* getQueueWidget() const { return queueWidget; }
    engine::Button* getCancelButton() const { return cancelButton; }
    engine::Button* getSpeedupButton() const { return speedupButton; }
    engine::Sprite* getSpinner() const { return cancelWait.getSpinner(); }
    bool isCancelling() const { return cancelWait.isWaiting(); }
    const std::shared_ptr<AsyncImagesLoader>& getImagesLoader() const { return imagesLoader; }
    bool isSelfRequesting() override { return cancelWait.isWaiting(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingIronSmithLayer() = default;

    void confirmCancel();
    // The list's top border for the strip's presence.
    float listTopBorder(bool withQueue) const;

    BuildingIronSmithItemsLayer* itemsLayer = nullptr;
    engine::Widget* queueWidget = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* speedupButton = nullptr;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
    uint64_t frameCounter = 0;
    // The cancel, its spinner on the cancel button, until its answer, its
    // refusal (which ends it as the answer would) or its time-out.
    RequestWait cancelWait{RequestWait::Spinner::Halved};
    // Expires with the screen: a confirmation answered later does nothing.
    LifeToken life;
};
