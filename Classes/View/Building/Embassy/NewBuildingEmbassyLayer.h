#pragma once
// The embassy's child layer: the allied troops stationed in the city by troop
// type with the embassy's capacity, or a notice when there are none, and a
// fixed bar whose button sends them all home after a confirmation. While the
// record or the send-home is on its way a spinner turns and no second request
// goes out; the wait ends on the answer, its error or a time-out.
// GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/Building/BuildingChildLayer.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"

namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class NewBuildingEmbassyLayer : public ScrollLayer, public BuildingChildLayer {
public:
    struct Info {
        int armId = 0;
        std::string name;
        int count = 0;
    };

    static NewBuildingEmbassyLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingEmbassyLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void onEmbassyDataUpdated();
    void refreshView();
    engine::Widget* getCacheItem(int index);
    void setItemsVisible(bool visible);

    bool isRequesting() override { return wait.isWaiting(); }
    const std::vector<Info>& getTroops() const { return troops; }
    const std::vector<engine::Widget*>& getRowCache() const { return rowCache; }
    engine::Widget* getHeader() const { return header; }
    engine::Widget* getEmptyNotice() const { return emptyNotice; }
    engine::Widget* getCountBar() const { return countBar; }
    engine::Widget* getButtonBar() const { return buttonBar; }
    engine::Button* getSendHomeButton() const { return sendHomeButton; }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingEmbassyLayer() = default;

    void sendHome();

    engine::Widget* header = nullptr;
    engine::Widget* emptyNotice = nullptr;
    engine::Widget* countBar = nullptr;
    engine::Widget* listFrame = nullptr;
    engine::Widget* buttonBar = nullptr;
    engine::Button* sendHomeButton = nullptr;
    int buildingId = 0;
    int reinforcement = 0;
    int reinforcementMax = 0;
    std::vector<Info> troops;
    std::vector<engine::Widget*> rowCache;
    RequestWait wait{RequestWait::Spinner::Centred};
    // Expires with the layer: a confirmation answered later reaches nothing.
    LifeToken life;
};
