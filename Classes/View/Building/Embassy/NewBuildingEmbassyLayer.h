#pragma once
// The embassy's child layer: the allied troops stationed in the city by troop
// type with the embassy's capacity, or a notice when there are none, and a
// fixed bar whose button sends them all home after a confirmation. While the
// record or the send-home is on its way a spinner turns and no second request
// goes out; the wait ends on the answer, its error or a time-out.
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "View/Building/BuildingChildLayer.h"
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

    // A wait longer than this ends as if answered with an error.
    static constexpr int64_t kRequestTimeoutMs = 30000;

    static NewBuildingEmbassyLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingEmbassyLayer() override;

    void update(float delta) override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void onEmbassyDataUpdated();
    void refreshView();
    engine::Widget* getCacheItem(int index);
    void setItemsVisible(bool visible);

    bool isRequesting() override { return requesting; }
    const std::vector<Info>& getTroops() const { return troops; }
    const std::vector<engine::Widget*>& getRowCache() const { return rowCache; }
    engine::Widget* getHeader() const { return header; }
    engine::Widget* getEmptyNotice() const { return emptyNotice; }
    engine::Widget* getCountBar() const { return countBar; }
    engine::Widget* getButtonBar() const { return buttonBar; }
    engine::Button* getSendHomeButton() const { return sendHomeButton; }
    engine::Sprite* getSpinner() const { return spinner; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingEmbassyLayer() = default;

    void startWaiting(engine::Node* host);
    void endWaiting();
    void sendHome();

    engine::Widget* header = nullptr;
    engine::Widget* emptyNotice = nullptr;
    engine::Widget* countBar = nullptr;
    engine::Widget* listFrame = nullptr;
    engine::Widget* buttonBar = nullptr;
    engine::Button* sendHomeButton = nullptr;
    int buildingId = 0;
    bool requesting = false;
    engine::Sprite* spinner = nullptr;
    int reinforcement = 0;
    int reinforcementMax = 0;
    std::vector<Info> troops;
    std::vector<engine::Widget*> rowCache;
    // When the pending request went out, by the server's clock.
    int64_t requestSentAt = 0;
};
